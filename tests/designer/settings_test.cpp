/*
 * Tests how the designer reads Tarnholt.ini from a folder into a Settings value, and how it picks
 * help-file names. ReadSettings takes the folder and a year and fills any missing key with a
 * default. Each Write function changes one field and rewrites only its own key in the file, so the
 * next ReadSettings returns the new value. LoadSettings fills the global CurrentSettings from the
 * program folder, or from a folder it is given, using this year. ReadHelpFiles takes a
 * path-existence check, so a test can choose which IDE seems installed; InitHelpFiles fills the
 * global CurrentHelpFiles and searches under the Wine prefix.
 */
#include "designer/settings.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt {
namespace {

using testing::MakeTempFolder;
using testing::ScopedEnv;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Reports every path as absent, so ReadHelpFiles finds no installed IDE and falls back to its
// plain file names.
bool NothingExists(const std::string&) { return false; }

TEST(SettingsTest, NoSettingsFileGivesTheDefaults) {
  const std::string folder = MakeTempFolder();
  const Settings s = ReadSettings(folder, 2026);
  EXPECT_EQ(s.SettingsPath, folder + "Tarnholt.ini");
  EXPECT_EQ(s.ApplicationHelpFile, folder + "Tarnholt.hlp");
  EXPECT_EQ(s.DefaultSourceDir, folder);
  EXPECT_EQ(s.DefaultTargetDir, folder);
  EXPECT_TRUE(s.FullComments);
  EXPECT_FALSE(s.UsingDelphi16);
  // Both compilers default to the same tnrc beside the settings, whatever UsingDelphi16 holds.
  EXPECT_EQ(s.Compiler16, folder + "tnrc");
  EXPECT_EQ(s.Compiler32, folder + "tnrc");
  EXPECT_EQ(s.Copyright, "Copyright \xA9 2026 by ...");
  EXPECT_EQ(s.Codeview, 1);
}

// The year comes from the local clock, so the test works it out the same way rather than fixing a
// number. tm_year counts from 1900, so 126 gives 2026.
TEST(SettingsTest, LoadSettingsUsesTheProgramFolderAndThisYear) {
  LoadSettings();
  EXPECT_EQ(CurrentSettings.SettingsPath, ProgramFolder() + "Tarnholt.ini");
  EXPECT_EQ(ProgramFolder().back(), '/');
  const std::string folder = MakeTempFolder();
  LoadSettings(folder);
  EXPECT_EQ(CurrentSettings.DefaultTargetDir, folder);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(CurrentSettings.Copyright,
            "Copyright \xA9 " + std::to_string(local.tm_year + 1900) + " by ...");
}

// The lines end in CR LF. Letter case in values is kept. A folder without a trailing slash gets
// one, so /home/Ann/Work becomes /home/Ann/Work/, and /home/Ann/Src/ is left as it is.
TEST(SettingsTest, ReadsEveryKeyAndKeepsTheFoldersCase) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "Tarnholt.ini",
                 "[Directories]\r\n"
                 "Definitions=/home/Ann/Work\r\n"
                 "PascalCode=/home/Ann/Src/\r\n"
                 "[Other]\r\n"
                 "FullComments=0\r\n"
                 "UsingDelphi16=1\r\n"
                 "Copyright=Copyright 1998 by Ann\r\n"
                 "Codeview=7\r\n"
                 "[Resources]\r\n"
                 "Compiler16=/opt/brcc\r\n"
                 "Compiler32=/opt/Brcc32\r\n");
  const Settings s = ReadSettings(folder, 2026);
  EXPECT_EQ(s.DefaultSourceDir, "/home/Ann/Work/");
  EXPECT_EQ(s.DefaultTargetDir, "/home/Ann/Src/");
  EXPECT_FALSE(s.FullComments);
  EXPECT_TRUE(s.UsingDelphi16);
  EXPECT_EQ(s.Copyright, "Copyright 1998 by Ann");
  // 7 is not one of the values written elsewhere in these tests, yet it is not clamped or reset to
  // the default of 1.
  EXPECT_EQ(s.Codeview, 7);  // kept as read
  EXPECT_EQ(s.Compiler16, "/opt/brcc");
  EXPECT_EQ(s.Compiler32, "/opt/Brcc32");
}

// Lines end in LF only. An empty value and a value of two spaces both count as unset, so both
// folders fall back to the folder passed in, as when there is no file.
TEST(SettingsTest, EmptyFolderValueGivesTheProgramFolder) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "Tarnholt.ini", "[Directories]\nDefinitions=\nPascalCode=  \n");
  const Settings s = ReadSettings(folder, 2026);
  EXPECT_EQ(s.DefaultSourceDir, folder);
  EXPECT_EQ(s.DefaultTargetDir, folder);
}

// Each writer changes its own key and no other line of the file.
TEST(SettingsTest, EachOptionWriterChangesOnlyItsKey) {
  // A comment line, blank lines and the [Class.TMyGrid] section that no writer knows must all
  // survive every write byte for byte.
  const std::string original =
      "; Tarnholt settings\r\n"
      "[Directories]\r\n"
      "Definitions=/a/\r\n"
      "PascalCode=/b/\r\n"
      "\r\n"
      "[Other]\r\n"
      "FullComments=1\r\n"
      "UsingDelphi16=0\r\n"
      "Copyright=Old\r\n"
      "Codeview=1\r\n"
      "\r\n"
      "[Resources]\r\n"
      "Compiler16=/c16\r\n"
      "Compiler32=/c32\r\n"
      "\r\n"
      "[Class.TMyGrid]\r\n"
      "Ancestor=TDrawGrid\r\n";
  // Each case names a writer call, the exact line it must replace, the line it must leave, and a
  // check on the field in memory.
  struct Case {
    const char* name;
    std::function<void(Settings&)> write;
    const char* before;
    const char* after;
    std::function<bool(const Settings&)> inMemory;
  };
  // The source writer adds a trailing slash: "/New/Defs" is stored and written as "/New/Defs/".
  // The target writer keeps "/Out/" as given.
  const Case cases[] = {
      {"source", [](Settings& s) { WriteDefaultSourceDir(s, "/New/Defs"); }, "Definitions=/a/",
       "Definitions=/New/Defs/", [](const Settings& s) { return s.DefaultSourceDir == "/New/Defs/"; }},
      {"target", [](Settings& s) { WriteDefaultTargetDir(s, "/Out/"); }, "PascalCode=/b/",
       "PascalCode=/Out/", [](const Settings& s) { return s.DefaultTargetDir == "/Out/"; }},
      {"comments", [](Settings& s) { WriteFullComments(s, false); }, "FullComments=1",
       "FullComments=0", [](const Settings& s) { return !s.FullComments; }},
      {"delphi16", [](Settings& s) { WriteUsingDelphi16(s, true); }, "UsingDelphi16=0",
       "UsingDelphi16=1", [](const Settings& s) { return s.UsingDelphi16; }},
      {"copyright", [](Settings& s) { WriteCopyright(s, "Copyright 2027 by Bo"); },
       "Copyright=Old", "Copyright=Copyright 2027 by Bo",
       [](const Settings& s) { return s.Copyright == "Copyright 2027 by Bo"; }},
      {"codeview", [](Settings& s) { WriteCodeview(s, 2); }, "Codeview=1", "Codeview=2",
       [](const Settings& s) { return s.Codeview == 2; }},
      {"compiler16", [](Settings& s) { WriteCompiler16(s, "/x/brcc"); }, "Compiler16=/c16",
       "Compiler16=/x/brcc", [](const Settings& s) { return s.Compiler16 == "/x/brcc"; }},
      {"compiler32", [](Settings& s) { WriteCompiler32(s, "/x/brcc32"); }, "Compiler32=/c32",
       "Compiler32=/x/brcc32", [](const Settings& s) { return s.Compiler32 == "/x/brcc32"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder and a fresh copy of the file, so the writes do not pile up.
    const std::string folder = MakeTempFolder();
    WriteFileBytes(folder + "Tarnholt.ini", original);
    Settings settings = ReadSettings(folder, 2026);
    c.write(settings);
    EXPECT_TRUE(c.inMemory(settings));
    std::string expected = original;
    // find takes the first match, and each before text occurs once in original. So the expected
    // file is the original with just that one line swapped.
    expected.replace(expected.find(c.before), std::string(c.before).size(), c.after);
    EXPECT_EQ(ReadFileBytes(folder + "Tarnholt.ini"), expected);
    // What was written is what the next start reads.
    const Settings reread = ReadSettings(folder, 2026);
    EXPECT_TRUE(c.inMemory(reread));
  }
}

// With no file, a writer creates one that holds only its section and key, with CR LF line ends.
TEST(SettingsTest, WriterCreatesTheFileWhenThereIsNone) {
  const std::string folder = MakeTempFolder();
  Settings settings = ReadSettings(folder, 2026);
  WriteCodeview(settings, 0);
  EXPECT_EQ(ReadFileBytes(folder + "Tarnholt.ini"), "[Other]\r\nCodeview=0\r\n");
}

// The folder does not exist, so the write throws IniFileError. Yet FullComments already holds
// false, so the field changes in memory before the file write is tried.
TEST(SettingsTest, WriterFailureRaisesAndKeepsTheChoiceInMemory) {
  Settings settings = ReadSettings("/nonexistent-folder/", 2026);
  EXPECT_THROW(WriteFullComments(settings, false), IniFileError);
  EXPECT_FALSE(settings.FullComments);
}

// With nothing found, the plain names are used and the thread help name is empty. When the check
// reports the version 3 executable, the two names gain a 3, while "CWG.HLP" stays the same.
TEST(HelpFilesTest, ThirtyTwoBitNamesDependOnTheInstalledIde) {
  const std::string folder = MakeTempFolder();
  HelpFileSettings help = ReadHelpFiles(folder, NothingExists);
  EXPECT_FALSE(help.HelpUsingDelphi16);
  EXPECT_EQ(help.DelphiHelpFile.str(), "DELPHI.HLP");
  EXPECT_EQ(help.CwgHelpFile.str(), "CWG.HLP");
  EXPECT_EQ(help.VclHelpFile.str(), "VCL.HLP");
  EXPECT_EQ(help.ThreadHelpFile.str(), "");
  // The lambda says yes to only one exact path, which fixes the path ReadHelpFiles must ask about.
  help = ReadHelpFiles(folder, [](const std::string& path) {
    return path == "c:\\Program Files\\Borland\\Delphi 3\\Bin\\Delphi32.exe";
  });
  EXPECT_EQ(help.DelphiHelpFile.str(), "DELPHI3.HLP");
  EXPECT_EQ(help.CwgHelpFile.str(), "CWG.HLP");
  EXPECT_EQ(help.VclHelpFile.str(), "VCL3.HLP");
}

// With UsingDelphi16=1 and both keys set in [HelpFiles], both names are taken as written.
TEST(HelpFilesTest, DelphiOneTakesBothNamesFromTheSettingsWhenBothAreSet) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "Tarnholt.ini",
                 "[Other]\nUsingDelphi16=1\n[HelpFiles]\nDelphiHelp=/d1/DELPHI.HLP\n"
                 "CWGHelp=/d1/CWG.HLP\n");
  const HelpFileSettings help = ReadHelpFiles(folder, NothingExists);
  EXPECT_TRUE(help.HelpUsingDelphi16);
  EXPECT_EQ(help.DelphiHelpFile.str(), "/d1/DELPHI.HLP");
  EXPECT_EQ(help.CwgHelpFile.str(), "/d1/CWG.HLP");
}

// With only DelphiHelp set, neither name from the settings is used. Both come from multihlp.ini in
// TARNHOLT_WINDOWS_DIR, and a MultiHlp.Ini beside the program is ignored.
TEST(HelpFilesTest, DelphiOneWithOneNameMissingTakesBothFromTheHelpIndexInTheWindowsFolder) {
  const std::string folder = MakeTempFolder();
  const std::string windows = MakeTempFolder();
  const ScopedEnv windowsFolder("TARNHOLT_WINDOWS_DIR", windows);
  WriteFileBytes(folder + "Tarnholt.ini",
                 "[Other]\nUsingDelphi16=1\n[HelpFiles]\nDelphiHelp=/d1/DELPHI.HLP\n");
  // Beside the program the index is no longer looked at.
  WriteFileBytes(folder + "MultiHlp.Ini", "[Index Path]\ndelphi.hlp=/Beside/Program\n");
  struct Case {
    const char* index;
    const char* delphiHelp;
    const char* cwgHelp;
  };
  const Case cases[] = {
      {nullptr, "c:\\delphi\\bin\\DELPHI.HLP", "c:\\delphi\\bin\\CWG.HLP"},
      {"[Index Path]\ndelphi.hlp=/Delphi/Bin\n", "/Delphi/Bin/DELPHI.HLP",
       "c:\\delphi\\bin\\CWG.HLP"},
      {"[INDEX PATH]\nDELPHI.HLP=C:\\DELPHI\\BIN\nCWG.HLP=D:\\Help\\\n",
       "C:\\DELPHI\\BIN\\DELPHI.HLP", "D:\\Help\\CWG.HLP"},
      {"[Index Path]\nDELPHI.HLP=\nCWG.HLP=/Help/\n", "DELPHI.HLP", "/Help/CWG.HLP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delphiHelp);
    // This stops one case's index from carrying over into a case that expects none.
    std::filesystem::remove(windows + "multihlp.ini");
    // The index is found by its name in any case of letters.
    if (c.index != nullptr) WriteFileBytes(windows + "multihlp.ini", c.index);
    const HelpFileSettings help = ReadHelpFiles(folder, NothingExists);
    EXPECT_EQ(help.DelphiHelpFile.str(), c.delphiHelp);
    EXPECT_EQ(help.CwgHelpFile.str(), c.cwgHelp);
  }
}

// An empty prefix gives the plain name. The executable is then added under "program
// files/Borland/DELPHI 3/bin" with letters in a different case from the Windows path, and it is
// still found. CurrentHelpFiles is global, so the test saves it and puts it back afterwards.
TEST(HelpFilesTest, TheInstalledIdeIsFoundUnderTheWinePrefix) {
  const std::string folder = MakeTempFolder();
  const std::string wine = MakeTempFolder();
  const ScopedEnv prefix("WINEPREFIX", wine);
  const HelpFileSettings saved = CurrentHelpFiles;
  InitHelpFiles(folder);
  EXPECT_EQ(CurrentHelpFiles.DelphiHelpFile.str(), "DELPHI.HLP");
  std::filesystem::create_directories(wine + "drive_c/program files/Borland/DELPHI 3/bin");
  WriteFileBytes(wine + "drive_c/program files/Borland/DELPHI 3/bin/delphi32.exe", "");
  InitHelpFiles(folder);
  EXPECT_EQ(CurrentHelpFiles.DelphiHelpFile.str(), "DELPHI3.HLP");
  EXPECT_EQ(CurrentHelpFiles.VclHelpFile.str(), "VCL3.HLP");
  CurrentHelpFiles = saved;
}

// The slash and 250 letters make 251 characters, and only the first 200 are kept.
TEST(HelpFilesTest, HelpFileNamesAreCutTo200Characters) {
  const std::string folder = MakeTempFolder();
  const std::string longName = "/" + std::string(250, 'h');
  WriteFileBytes(folder + "Tarnholt.ini", "[Other]\nUsingDelphi16=1\n[HelpFiles]\nDelphiHelp=" +
                                              longName + "\nCWGHelp=/c\n");
  const HelpFileSettings help = ReadHelpFiles(folder, NothingExists);
  EXPECT_EQ(help.DelphiHelpFile.str(), longName.substr(0, 200));
}

}  // namespace
}  // namespace tarnholt
