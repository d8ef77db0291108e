/*
 * Tests the help service, which turns contents, topic and keyword requests into files opened on
 * the desktop. The product's own help file maps to HTML pages in a page folder. Any other help
 * file is looked for along the configured folders and opened by the desktop opener. When a Wine
 * program is given and a prefix exists, it opens in Wine's help viewer instead. Each failure shows
 * one warning through the scripted UI, which must have an answer ready for it. The fixture builds
 * a temp tree with three pages, a program folder and a windows folder.
 */
#include "platform/desktop_help_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop_opener.h"
#include "platform/windows_paths.h"
#include "platform/wine_registry.h"
#include "tests/support/golden.h"
#include "tests/support/recording_desktop_opener.h"
#include "tests/support/recording_wine.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/wine_prefix.h"

namespace tarnholt {
namespace {

using testing::MakeTempFolder;
using testing::RecordingDesktopOpener;
using testing::ScopedEnv;
using testing::ScriptedUi;
using testing::WriteFileBytes;

void MakeFile(const std::string& path) {
  // Missing parent folders are made first, so a file can be placed at any depth of the temp tree.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  WriteFileBytes(path, "x");
}

class DesktopHelpServiceTest : public ::testing::Test {
 protected:
  // The configuration holds the product's help file name, its page folder and the search folders
  // in order, here program/ before windows/. service_ is declared after root_, opener_ and ui_, so
  // all three exist when it is built from them.
  DesktopHelpServiceTest()
      : root_(MakeTempFolder()),
        service_(
            {"Tarnholt.hlp", root_ + "program/help/", {root_ + "program/", root_ + "windows/"}},
            opener_, ui_) {
    for (const char* page : {"index.html", "301.html", "514.html"})
      MakeFile(root_ + "program/help/" + page);
    std::filesystem::create_directories(root_ + "windows");
  }
  // Each test must use every answer it scripted; an answer left over means an expected warning
  // never came.
  ~DesktopHelpServiceTest() override { EXPECT_TRUE(ui_.AllAnswersUsed()); }

  // The one warning the last request gave.
  void ExpectWarning(const std::string& text) {
    // Asserting first keeps back() from being called on an empty list of calls.
    ASSERT_FALSE(ui_.Calls().empty());
    const MessageRequest& shown = ui_.Calls().back().message;
    EXPECT_EQ(shown.type, MsgType::Warning);
    EXPECT_EQ(shown.text, text);
  }

  const std::string root_;
  RecordingDesktopOpener opener_;
  ScriptedUi ui_;
  DesktopHelpService service_;
};

// The product file is matched by its last name component in any case, wherever its folder is.
// Topic N opens N.html, while topic 0 and any keyword open index.html, which gives the five pages
// in order.
TEST_F(DesktopHelpServiceTest, TheProductHelpIsItsPagesWhateverItsFolderAndCase) {
  service_.ShowContents("Tarnholt.hlp");
  service_.ShowTopic("/opt/tarnholt/Tarnholt.hlp", 301);
  service_.ShowTopic("TARNHOLT.HLP", 514);
  service_.ShowTopic("Tarnholt.hlp", 0);
  // The pages have no search: a keyword opens their contents.
  service_.SearchKeyword("tarnholt.hlp", "Save");
  const std::string pages = root_ + "program/help/";
  EXPECT_EQ(opener_.opened,
            (std::vector<std::string>{pages + "index.html", pages + "301.html", pages + "514.html",
                                      pages + "index.html", pages + "index.html"}));
  EXPECT_TRUE(ui_.Calls().empty());
}

TEST_F(DesktopHelpServiceTest, AMissingPageIsNamed) {
  // The warning waits for an answer, so one is scripted before the request.
  ui_.AnswerMessage(mrOk);
  service_.ShowTopic("Tarnholt.hlp", 999);
  EXPECT_TRUE(opener_.opened.empty());
  ExpectWarning("Cannot find the help page " + root_ + "program/help/999.html.");
}

// Each form of name resolves in its own way. A bare name is looked for along the folders and
// matched in any case, which finds windows/delphi.hlp. A full path keeps its folder but matches
// its name in any case (Cwg.Hlp). A drive-letter path maps into the prefix's drive_c with folders
// matched in any case. A topic for a help file other than the product's still opens the whole
// file.
TEST_F(DesktopHelpServiceTest, OtherHelpFilesOpenOnTheDesktopWhereverTheyAreFound) {
  MakeFile(root_ + "windows/delphi.hlp");
  MakeFile(root_ + "program/Weftline/Weftline.hlp");
  MakeFile(root_ + "d1/BIN/Cwg.Hlp");
  // The prefix only lasts for this scope, and drive-letter paths resolve under it.
  const ScopedEnv wine("WINEPREFIX", root_ + "wine");
  MakeFile(root_ + "wine/drive_c/DELPHI/bin/delphi.hlp");

  service_.SearchKeyword("DELPHI.HLP", "TButton component");  // bare: along the search folders
  service_.ShowContents(root_ + "program/Weftline/Weftline.hlp");
  service_.SearchKeyword(root_ + "d1/BIN/CWG.HLP", "");  // a folder as given, its name in any case
  service_.SearchKeyword("c:\\delphi\\bin\\DELPHI.HLP", "VCL");  // Delphi 1 under Wine
  service_.ShowTopic("DELPHI.HLP", 12);
  EXPECT_EQ(opener_.opened, (std::vector<std::string>{
                                root_ + "windows/delphi.hlp",
                                root_ + "program/Weftline/Weftline.hlp",
                                root_ + "d1/BIN/Cwg.Hlp",
                                root_ + "wine/drive_c/DELPHI/bin/delphi.hlp",
                                root_ + "windows/delphi.hlp",
                            }));
  EXPECT_TRUE(ui_.Calls().empty());

  // The first folder that holds it wins.
  MakeFile(root_ + "program/DELPHI.HLP");
  service_.SearchKeyword("DELPHI.HLP", "");
  EXPECT_EQ(opener_.opened.back(), root_ + "program/DELPHI.HLP");
}

TEST_F(DesktopHelpServiceTest, AMissingHelpFileIsNamed) {
  const ScopedEnv wine("WINEPREFIX", root_ + "wine");
  // A folder carrying a help file's name is not taken as the file, so VCL.HLP still counts as
  // missing.
  std::filesystem::create_directories(root_ + "program/VCL.HLP");  // a folder is no help file
  struct Case {
    std::string helpFile;
    std::string text;
  };
  // A bare name's warning lists the search folders, here two joined by "and". A name with a
  // folder, Unix or drive-letter, is only named. The empty name still gets its sentence.
  const Case cases[] = {
      {"VCL.HLP", "Cannot find the help file VCL.HLP.  It is looked for in " + root_ +
                      "program/ and " + root_ + "windows/."},
      {"Weftline.hlp", "Cannot find the help file Weftline.hlp.  It is looked for in " + root_ +
                           "program/ and " + root_ + "windows/."},
      {"/nowhere/CWG.HLP", "Cannot find the help file /nowhere/CWG.HLP."},
      {"c:\\delphi\\bin\\DELPHI.HLP", "Cannot find the help file c:\\delphi\\bin\\DELPHI.HLP."},
      {"", "Cannot find the help file ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helpFile);
    ui_.AnswerMessage(mrOk);
    service_.SearchKeyword(c.helpFile, "TButton");
    ExpectWarning(c.text);
  }
  EXPECT_TRUE(opener_.opened.empty());
}

TEST_F(DesktopHelpServiceTest, ADesktopThatCannotOpenThePageSaysSo) {
  // With the recording opener failing, the warning ends at the page path with no detail in
  // parentheses.
  opener_.result = false;
  ui_.AnswerMessage(mrOk);
  service_.ShowContents("Tarnholt.hlp");
  ExpectWarning("The desktop could not open " + root_ + "program/help/index.html.");
}

TEST(DesktopHelpService, AnOpenerThatFailsIsNamedWithThePage) {
  const std::string root = MakeTempFolder();
  MakeFile(root + "help/301.html");
  // PATH holds only this folder, so this script is the xdg-open that runs; owner_all makes it
  // executable. Its exit code 3 shows up in parentheses after the page.
  WriteFileBytes(root + "xdg-open", "#!/bin/sh\nexit 3\n");
  std::filesystem::permissions(root + "xdg-open", std::filesystem::perms::owner_all);
  const ScopedEnv path("PATH", root);
  XdgDesktopOpener opener;
  ScriptedUi ui;
  DesktopHelpService service({"Tarnholt.hlp", root + "help/", {}}, opener, ui);
  ui.AnswerMessage(mrOk);
  service.ShowTopic("Tarnholt.hlp", 301);
  ASSERT_EQ(ui.Calls().size(), 1u);
  EXPECT_EQ(ui.Calls()[0].message.type, MsgType::Warning);
  EXPECT_EQ(ui.Calls()[0].message.text,
            "The desktop could not open " + root + "help/301.html (xdg-open: exit code 3).");
}

// The help's messages name the files and folders as the file system has
// them, in folders named beyond ASCII as in any other.
TEST(DesktopHelpService, MessagesNameFilesAsTheyAre) {
  // The folder names hold bytes beyond ASCII, and the messages must repeat those bytes unchanged.
  const std::string root = MakeTempFolder() + "f\xC3\xBCr/";
  const std::string cyrillic =
      MakeTempFolder() + "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80/";
  MakeFile(root + "DELPHI3.HLP");
  std::filesystem::create_directories(cyrillic);
  RecordingDesktopOpener opener;
  opener.result = false;
  ScriptedUi ui;
  DesktopHelpService service({"Tarnholt.hlp", root + "help/", {root, cyrillic}}, opener, ui);
  // Three requests fail in three ways, a missing page, a failed open and a missing file, so three
  // answers are scripted.
  for (int i = 0; i < 3; ++i) ui.AnswerMessage(mrOk);
  service.ShowTopic("Tarnholt.hlp", 301);
  service.SearchKeyword("DELPHI3.HLP", "TButton component");
  service.SearchKeyword("VCL3.HLP", "");
  EXPECT_EQ(ui.MessageTexts(),
            (std::vector<std::string>{"Cannot find the help page " + root + "help/301.html.",
                                      "The desktop could not open " + root + "DELPHI3.HLP.",
                                      "Cannot find the help file VCL3.HLP.  It is looked for in " +
                                          root + " and " + cyrillic + "."}));
}

// Under Wine the IDE's help files are found where WinHelp looks, the
// folders its registry lists among them, and open in Wine's help viewer.
TEST(WineHelp, WinHelpFilesOpenInWinesViewerFromTheFoldersWinHelpSearches) {
  testing::TestWinePrefix prefix;
  // The registry names the folder "HELP"; it is found in any case.
  prefix.AddFile("Program Files/Borland/Delphi 3/Help/Delphi3.hlp");
  prefix.AddFile("windows/help/winhelp.hlp");
  prefix.AddFile("DELPHI/BIN/cwg.hlp");
  const std::string helpFolder = prefix.driveC + "Program Files/Borland/Delphi 3/Help/";
  // The registered folders come back as Unix paths under drive_c, spelled as the disk has them
  // ("Help"), in registry order.
  const std::vector<std::string> registered = RegisteredHelpFolders(WineRegistry());
  EXPECT_EQ(registered, (std::vector<std::string>{helpFolder, prefix.driveC + "windows/help/"}));

  const std::string program = MakeTempFolder() + "program/";
  MakeFile(program + "help/index.html");
  MakeFile(program + "Weftline/Weftline.hlp");
  // The search order is the program folder, the Windows folder, then the registry's help folders,
  // as the warning below lists them.
  std::vector<std::string> folders = {program, WindowsFolder()};
  folders.insert(folders.end(), registered.begin(), registered.end());
  testing::RecordingWine wine;
  RecordingDesktopOpener opener;
  ScriptedUi ui;
  // Passing wine.program sends help files other than the product's to winhlp32 under Wine rather
  // than to the desktop opener.
  DesktopHelpService service({"Tarnholt.hlp", program + "help/", folders}, opener, ui,
                             wine.program);
  service.SearchKeyword("DELPHI3.HLP", "TButton component");
  service.ShowContents("c:\\delphi\\bin\\CWG.HLP");
  service.ShowContents(program + "Weftline/Weftline.hlp");
  service.ShowContents("Tarnholt.hlp");
  // A file outside drive_c reaches the viewer through the Z: drive, as the check below confirms.
  std::string weftline = WindowsPathOf(program + "Weftline/Weftline.hlp");
  // The viewers are not waited for: they may start in any order.
  std::vector<std::vector<std::string>> runs = wine.Runs(3);
  // Both lists are sorted, so the comparison does not depend on the order the viewers started in.
  std::sort(runs.begin(), runs.end());
  std::vector<std::vector<std::string>> expected = {
      {"winhlp32", "C:\\Program Files\\Borland\\Delphi 3\\Help\\Delphi3.hlp"},
      {"winhlp32", "C:\\DELPHI\\BIN\\cwg.hlp"},
      {"winhlp32", weftline},
  };
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(runs, expected);
  EXPECT_TRUE(weftline.starts_with("Z:\\")) << weftline;
  // The product's own pages are still the browser's.
  EXPECT_EQ(opener.opened, std::vector<std::string>{program + "help/index.html"});
  EXPECT_TRUE(ui.Calls().empty());

  // A viewer that cannot be started says so.
  DesktopHelpService broken({"Tarnholt.hlp", program + "help/", folders}, opener, ui,
                            wine.folder + "no-wine");
  ui.AnswerMessage(mrOk);
  broken.SearchKeyword("VCL3.HLP", "");
  ASSERT_EQ(ui.Calls().size(), 1u);
  // With four folders the list is joined by commas, with "and" before the last.
  EXPECT_EQ(ui.Calls()[0].message.text, "Cannot find the help file VCL3.HLP.  It is looked for in " +
                                            program + ", " + prefix.driveC + "windows/, " +
                                            helpFolder + " and " + prefix.driveC + "windows/help/.");
  ui.AnswerMessage(mrOk);
  broken.SearchKeyword("DELPHI3.HLP", "");
  ASSERT_EQ(ui.Calls().size(), 2u);
  // The file is named by its Unix path, and the start failure adds the system's error text.
  EXPECT_EQ(ui.Calls()[1].message.text,
            "Wine's help viewer for " + helpFolder +
                "Delphi3.hlp could not be started (No such file or directory).");
  EXPECT_TRUE(ui.AllAnswersUsed());
}

// The registry names the folder as Windows-1252 text, Wine's file escaping
// its "\xfc"; the folder on the disk has its UTF-8 name, and so has the path
// on Wine's command line.
TEST(WineHelp, AHelpFolderNamedBeyondAsciiIsFound) {
  testing::TestWinePrefix prefix;
  std::string machine = testing::ReadFileBytes(prefix.folder + "system.reg");
  const std::string help = "[Software\\\\Microsoft\\\\Windows\\\\Help] 1797404604\n";
  // The registry value is added right after the Help key's header line. The value writes the
  // folder with Wine's escape for a byte beyond ASCII, while the folder on disk is made with its
  // UTF-8 name.
  machine.insert(machine.find(help) + help.size(),
                 "\"HILFE.HLP\"=\"C:\\\\Hilfe f\\xfcr Delphi\\\\\"\n");
  WriteFileBytes(prefix.folder + "system.reg", machine);
  const std::string folder = prefix.driveC + "Hilfe f\xC3\xBCr Delphi/";
  MakeFile(folder + "Hilfe.hlp");
  const std::vector<std::string> registered = RegisteredHelpFolders(WineRegistry());
  ASSERT_NE(std::find(registered.begin(), registered.end(), folder), registered.end());

  testing::RecordingWine wine;
  RecordingDesktopOpener opener;
  ScriptedUi ui;
  DesktopHelpService service({"Tarnholt.hlp", MakeTempFolder(), registered}, opener, ui,
                             wine.program);
  // The viewer reads its UTF-8 path under a UTF-8 locale, whatever ours.
  {
    // Clearing LC_ALL and LC_CTYPE and setting LANG to C leaves this process without a UTF-8
    // locale. Wine's run is still recorded with the UTF-8 charmap.
    const ScopedEnv all("LC_ALL", std::nullopt);
    const ScopedEnv characterType("LC_CTYPE", std::nullopt);
    const ScopedEnv lang("LANG", "C");
    service.SearchKeyword("HILFE.HLP", "TButton component");
  }
  EXPECT_EQ(wine.Runs(1), (std::vector<std::vector<std::string>>{
                              {"winhlp32", "C:\\Hilfe f\xC3\xBCr Delphi\\Hilfe.hlp"}}));
  EXPECT_EQ(wine.Charmaps(), std::vector<std::string>{"UTF-8"});
  EXPECT_TRUE(ui.Calls().empty());
}

// Wine run without a prefix would first make one in ~/.wine: with Wine
// installed but no prefix, the desktop opens the IDE's help file.
TEST(WineHelp, WithoutAPrefixTheDesktopOpensTheIdesHelpAndNoPrefixIsMade) {
  const std::string home = MakeTempFolder();
  // HOME points at an empty temp folder and WINEPREFIX is unset, so no prefix exists.
  ScopedEnv homeVariable("HOME", home);
  ScopedEnv noPrefix("WINEPREFIX", std::nullopt);
  const std::string folder = MakeTempFolder();
  MakeFile(folder + "DELPHI3.HLP");
  testing::RecordingWine wine;
  RecordingDesktopOpener opener;
  ScriptedUi ui;
  DesktopHelpService service({"Tarnholt.hlp", folder + "help/", {folder}}, opener, ui,
                             wine.program);
  // Without a prefix, both requests go to the desktop opener, named as on the disk (DELPHI3.HLP
  // for "delphi3.hlp"). Wine never runs, so no ~/.wine appears.
  service.SearchKeyword("delphi3.hlp", "TButton component");
  service.ShowContents(folder + "DELPHI3.HLP");
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{folder + "DELPHI3.HLP", folder + "DELPHI3.HLP"}));
  EXPECT_TRUE(wine.Runs().empty());
  EXPECT_FALSE(std::filesystem::exists(home + ".wine"));
  EXPECT_TRUE(ui.Calls().empty());
}

}  // namespace
}  // namespace tarnholt
