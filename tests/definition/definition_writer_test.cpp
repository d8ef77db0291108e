/*
 * Tests how a component definition is written and saved. It checks the bytes of a sample
 * definition against a golden file, single item sections written through TExtIniFile into an
 * in-memory StringLineWriter, the refusal of definitions whose section names would clash, and the
 * rotation of the previous file to a .bak name. SaveDefinitionFile writes a hidden temporary file
 * beside the target and then passes the steps SyncFile, KeepPrevious, ReplaceBackup, ReplaceTarget
 * and SyncFolder. SetSaveStepHook, which stays set until it is given an empty function, lets a
 * test fail or crash the save at any one of them. Each test works in a fresh folder from
 * MakeTempFolder, and several count the folder's entries to show that no temporary file stays.
 */
#include "definition/definition_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "definition/ext_ini_file.h"
#include "platform/save_file.h"
#include "tests/definition/deffiles/sample_definition.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::MakeSampleDefinition;
using testing::MakeTempFolder;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Runs the action and returns the what() text of a std::exception it throws, or "(no exception)"
// if it returns, so each refusal can be checked as a plain string; an exception of another type is
// not caught here and fails the test.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no exception)";
}

// SaveDefinitionFile and SaveDefinition must give byte-identical output, and the first must also
// match the stored golden file.
TEST(DefinitionWriter, SampleDefinitionGivesTheGoldenFile) {
  const std::string folder = MakeTempFolder();
  const ComponentDef def = MakeSampleDefinition();
  SaveDefinitionFile(def, folder + "gauge2.cd");
  testing::ExpectMatchesGolden(ReadFileBytes(folder + "gauge2.cd"), "definition/deffiles/gauge2.cd");
  // The direct writer produces the same bytes.
  SaveDefinition(def, folder + "direct.cd");
  EXPECT_EQ(ReadFileBytes(folder + "direct.cd"), ReadFileBytes(folder + "gauge2.cd"));
  // Nothing but the file is left in the folder.
  int entries = 0;
  // Two entries, gauge2.cd and direct.cd, show that neither save left a temporary file and that a
  // first save of a name makes no .bak.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 2);
}

TEST(DefinitionWriter, DefinitionWithoutItemsHasNoItemList) {
  ComponentDef def;
  // After the reset Count is zero, as the item numbering in later tests shows, so only the fixed
  // sections are written; the folder argument does not appear in the expected text.
  ResetComponentDef(def, "/tmp/");
  StringLineWriter out;
  {
    // The ini object lives only in this block, so it is closed before out.Text() is read; every
    // line ends in CR LF, and the global section is followed by its [CODE$] and [HELP$] lists,
    // each holding Lines=0 when empty.
    TExtIniFile ini("x.cd", out);
    WriteItemSection(ini, def.Global, "GLOBAL$");
  }
  EXPECT_EQ(out.Text(),
            "[GLOBAL$]\r\nDescr=\r\nDefaultCode=1\r\nKeywords=\r\n[CODE$]\r\nLines=0\r\n"
            "[HELP$]\r\nLines=0\r\n");
  const std::string folder = MakeTempFolder();
  SaveDefinitionFile(def, folder + "empty.cd");
  const std::string text = ReadFileBytes(folder + "empty.cd");
  // Without items there is no [ITEMLIST$] section at all, and the empty [UNITS$] list comes
  // straight before [GLOBAL$].
  EXPECT_EQ(text.find("ITEMLIST$"), std::string::npos);
  EXPECT_NE(text.find("[UNITS$]\r\nLines=0\r\n[GLOBAL$]\r\n"), std::string::npos);
}

// ReplaceLeadingChars changes only the unbroken run of from at the start: "    x := 1;" with ' '
// to '~' gives "~~~~x := 1;", a line of nothing but from ("   " or "~") comes back empty, a tab
// ends the run ("\t x" stays), and inner or trailing ones are kept (" a b " gives "~a b ").
TEST(DefinitionWriter, ReplaceLeadingChars) {
  struct Case {
    const char* text;
    char from, to;
    const char* expected;
  } cases[] = {
      {"    x := 1;", ' ', '~', "~~~~x := 1;"},
      {"   ", ' ', '~', ""},
      {" ", ' ', '~', ""},
      {"", ' ', '~', ""},
      {"x  ", ' ', '~', "x  "},
      {"\t x", ' ', '~', "\t x"},
      {"~x", ' ', '~', "~x"},
      {"~~x", '~', ' ', "  x"},
      {"~", '~', ' ', ""},
      {" a b ", ' ', '~', "~a b "},
  };
  // The failing input is streamed in brackets so that an empty case can be told apart from a blank
  // one.
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceLeadingChars(c.text, c.from, c.to), c.expected) << "[" << c.text << "]";
}

// Quote=1 is written when the default both begins and ends with a single quote; a lone "'" counts
// because its one character is both, while "'abc" and an empty default give Quote=0. Property and
// variable follow the same rule.
TEST(DefinitionWriter, QuoteFollowsTheDefault) {
  struct Case {
    const char* value;
    const char* quote;
  } cases[] = {{"'a'", "1"}, {"'", "1"}, {"''", "1"}, {"abc", "0"}, {"", "0"}, {"'abc", "0"}};
  for (const Case& c : cases) {
    ItemDef prop;
    InitPropertyItem(prop, "P");
    prop.Prop.PropDefault = c.value;
    ItemDef var;
    InitVariableItem(var, "V");
    var.Var.Default = c.value;
    StringLineWriter out;
    {
      TExtIniFile ini("x.cd", out);
      WriteItemSection(ini, prop, "P");
      WriteItemSection(ini, var, "V");
    }
    const std::string quote = std::string("\r\nQuote=") + c.quote + "\r\n";
    const std::string& text = out.Text();
    // Both sections go into one text, so the second search starts past the first hit to require
    // the Quote line in each of them.
    const auto first = text.find(quote);
    ASSERT_NE(first, std::string::npos) << c.value;
    EXPECT_NE(text.find(quote, first + 1), std::string::npos) << c.value;
  }
}

TEST(ExtIniFile, RefusalsCarryTheirMessages) {
  const std::string folder = MakeTempFolder();
  // The file mixes a CR LF line end with a bare LF.
  WriteFileBytes(folder + "old.cd", "[A]\r\nx=1\n");
  {
    TExtIniFile reader(folder + "old.cd", true);
    // Read mode loads the lines without their CR or LF, whichever ending the file used.
    EXPECT_EQ(reader.LoadedLines(), (std::vector<std::string>{"[A]", "x=1"}));
    EXPECT_EQ(MessageOf([&] { reader.WriteString("A", "x", "2"); }),
              "Attempted to write to " + folder + "old.cd in read mode");
  }
  // The three open failures carry different messages: a missing file in read mode, a folder opened
  // as a file, and a file that cannot be made because its folder does not exist.
  EXPECT_EQ(MessageOf([&] { TExtIniFile("/nonexistent-folder/x.cd", true); }),
            "/nonexistent-folder/x.cd not found");
  EXPECT_EQ(MessageOf([&] { TExtIniFile(folder, true); }), folder + " could not be opened");
  EXPECT_EQ(MessageOf([&] { TExtIniFile("/nonexistent-folder/x.cd", false); }),
            "/nonexistent-folder/x.cd could not be created");

  StringLineWriter out;
  TExtIniFile ini("x.cd", out);
  // Section names match without regard to case: "One" and "ONE" are one section, written under the
  // spelling first used and listed in upper case by WrittenSections.
  ini.WriteString("One", "a", "1");
  ini.WriteBool("ONE", "b", true);
  ini.WriteInteger("two", "c", -3);
  EXPECT_EQ(ini.WrittenSections(), (std::vector<std::string>{"[ONE]", "[TWO]"}));
  // Going back to a section after another one has begun throws, and, as the text checked below
  // shows, nothing is written; the message names both sections in upper case.
  EXPECT_EQ(MessageOf([&] { ini.WriteString("one", "d", "x"); }),
            "Writing of section [ONE] interrupted by section [TWO] in x.cd");
  EXPECT_EQ(out.Text(), "[One]\r\na=1\r\nb=1\r\n[two]\r\nc=-3\r\n");
}

// Every clash is found before any file is touched: for each case both save functions must throw
// the same message, and the old x.cd and x.bak must keep their text. Section names are item names
// in upper case, and a property's read code takes the section of its name plus "READCODE$", which
// is where the clashes come from.
TEST(DefinitionWriter, SectionClashesAreFoundBeforeWriting) {
  struct Case {
    const char* what;
    std::function<void(ComponentDef&)> change;
    std::string message;
  };
  const std::string tail = ".  Rename one of the items and save again.";
  const std::vector<Case> cases = {
      {"read code beside an item XREAD",
       [](ComponentDef& def) {
         ItemDef item;
         InitPropertyItem(item, "X");
         item.Prop.ReadCode = StringList{"begin", "end;"};
         // Items are numbered from 1: Count is raised first and the item is stored under the new
         // number.
         def.Item(++def.Count) = item;
         // The method's code needs the section of its name plus "CODE$", so XRead's code and X's
         // read code both claim [XREADCODE$].
         InitMethodItem(item, "XRead");
         def.Item(++def.Count) = item;
       },
       "the items X and XRead both need the section [XREADCODE$]" + tail},
      {"an item named after the read-code list of a property without one",
       [](ComponentDef& def) {
         ItemDef item;
         InitPropertyItem(item, "X");
         def.Item(++def.Count) = item;
         // X has no read code here, yet a section named after XReadCode$ would still be taken by a
         // reader as X's list.
         InitVariableItem(item, "XReadCode$");
         def.Item(++def.Count) = item;
       },
       "the section [XREADCODE$] of the item XReadCode$ would be read as a list of the item X" +
           tail},
      {"the same, wherever the two stand",
       [](ComponentDef& def) {
         ItemDef item;
         // The order of the items does not matter: the list's item comes first and Y last, with
         // another item between them.
         InitMethodItem(item, "YReadCode$");
         def.Item(++def.Count) = item;
         InitVariableItem(item, "Z");
         def.Item(++def.Count) = item;
         InitMethodItem(item, "Y");
         def.Item(++def.Count) = item;
       },
       "the section [YREADCODE$] of the item YReadCode$ would be read as a list of the item Y" +
           tail},
      {"an item named after a list of the implementation declarations",
       [](ComponentDef& def) {
         ItemDef item;
         // Fixed sections have lists too, so an item named after one of them is refused just as
         // one named after an item's list is.
         InitVariableItem(item, "ImpGlobal$ReadCode$");
         def.Item(++def.Count) = item;
       },
       "the section [IMPGLOBAL$READCODE$] of the item ImpGlobal$ReadCode$ would be read as a "
       "list of the section [IMPGLOBAL$]" +
           tail},
      {"the same name twice",
       [](ComponentDef& def) {
         ItemDef item;
         InitVariableItem(item, "FLevel");
         def.Item(++def.Count) = item;
         // Names that differ only in case need one section.
         InitPropertyItem(item, "flevel");
         def.Item(++def.Count) = item;
       },
       "the items FLevel and flevel both need the section [FLEVEL]" + tail},
      {"an item named like a fixed section",
       [](ComponentDef& def) {
         ItemDef item;
         InitVariableItem(item, "MainInfo$");
         def.Item(++def.Count) = item;
       },
       "the item MainInfo$ needs the section [MAININFO$], which the definition itself uses" +
           tail},
      {"a method name that the item list cannot hold",
       [](ComponentDef& def) {
         ItemDef item;
         // Only the part of a method header before "(" is its name, as the message's "[Draw"
         // shows; a name holding "=" or beginning with "[" is refused because a line of the item
         // list could not hold it.
         InitMethodItem(item, "[Draw(X : Integer)");
         def.Item(++def.Count) = item;
       },
       "the name of the item [Draw holds \"=\" or begins with \"[\""},
      {"a method name with an equals sign",
       [](ComponentDef& def) {
         ItemDef item;
         InitMethodItem(item, "A=B");
         def.Item(++def.Count) = item;
       },
       "the name of the item A=B holds \"=\" or begins with \"[\""},
      {"an item without a name",
       [](ComponentDef& def) {
         ItemDef item;
         InitVariableItem(item, "FOk");
         def.Item(++def.Count) = item;
         // The unnamed item is reported by its number and kind; here it is the second.
         InitMethodItem(item, "");
         def.Item(++def.Count) = item;
       },
       "item 2 (Method) has no name"},
  };
  for (const Case& c : cases) {
    const std::string folder = MakeTempFolder();
    const std::string target = folder + "x.cd";
    // Old files are laid down first so that the checks after a refused save can show that neither
    // was changed.
    WriteFileBytes(target, "old definition");
    WriteFileBytes(folder + "x.bak", "old backup");
    ComponentDef def;
    ResetComponentDef(def, "/tmp/");
    c.change(def);
    EXPECT_EQ(MessageOf([&] { SaveDefinitionFile(def, target); }), "Cannot save " + target + ": " + c.message)
        << c.what;
    EXPECT_EQ(MessageOf([&] { SaveDefinition(def, target); }), "Cannot save " + target + ": " + c.message)
        << c.what;
    EXPECT_EQ(ReadFileBytes(target), "old definition") << c.what;
    EXPECT_EQ(ReadFileBytes(folder + "x.bak"), "old backup") << c.what;
  }

  // Without a read-code list X leaves XREADCODE$ to the code of XRead, whose
  // own section comes before it: the pair saves.
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  ItemDef item;
  InitPropertyItem(item, "X");
  def.Item(++def.Count) = item;
  InitMethodItem(item, "XRead");
  def.Item(++def.Count) = item;
  EXPECT_EQ(MessageOf([&] { SaveDefinitionFile(def, MakeTempFolder() + "x.cd"); }),
            "(no exception)");
}

// BackupDefinitionFile renames the given file to its backup name, which keeps the stem's case and
// replaces only the last extension with ".bak": Gauge.CD becomes Gauge.bak over the older one, and
// no lower-case gauge.bak appears.
TEST(DefinitionBackup, RenamesThePreviousFileKeepingItsCase) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "Gauge.CD", "previous");
  WriteFileBytes(folder + "Gauge.bak", "older");
  BackupDefinitionFile(folder + "Gauge.CD");
  EXPECT_FALSE(std::filesystem::exists(folder + "Gauge.CD"));
  EXPECT_EQ(ReadFileBytes(folder + "Gauge.bak"), "previous");
  EXPECT_FALSE(std::filesystem::exists(folder + "gauge.bak"));

  // A name that does not exist yet: the stale backup goes, none is made.
  BackupDefinitionFile(folder + "Gauge.CD");
  EXPECT_FALSE(std::filesystem::exists(folder + "Gauge.bak"));

  // No extension: ".bak" is appended.
  WriteFileBytes(folder + "plain", "p");
  BackupDefinitionFile(folder + "plain");
  EXPECT_EQ(ReadFileBytes(folder + "plain.bak"), "p");
  // Dots in folder names are not taken as an extension: "/a.b/c" gains ".bak", while "/a/c.x.cd"
  // loses only ".cd".
  EXPECT_EQ(BackupFileName("/a.b/c"), "/a.b/c.bak");
  EXPECT_EQ(BackupFileName("/a/c.x.cd"), "/a/c.x.bak");

  // A file that is its own backup name survives.
  WriteFileBytes(folder + "restored.bak", "keep me");
  BackupDefinitionFile(folder + "restored.bak");
  EXPECT_EQ(ReadFileBytes(folder + "restored.bak"), "keep me");
}

// Each save moves the file it replaces to .bak and gives the new file that file's permission bits;
// saving the same definition twice leaves the same text under both names.
TEST(DefinitionSave, RotatesThePreviousFileToBak) {
  const std::string folder = MakeTempFolder();
  const std::string target = folder + "Gauge2.cd";
  const ComponentDef def = MakeSampleDefinition();
  WriteFileBytes(folder + "Gauge2.bak", "oldest");
  WriteFileBytes(target, "previous");
  std::filesystem::permissions(target, std::filesystem::perms(0640));
  SaveDefinitionFile(def, target);
  EXPECT_EQ(ReadFileBytes(folder + "Gauge2.bak"), "previous");
  // The new file keeps the mode of the one it replaced.
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
  const std::string first = ReadFileBytes(target);
  EXPECT_EQ(first, ReadFileBytes(testing::TestDataPath("definition/deffiles/gauge2.cd")));

  SaveDefinitionFile(def, target);
  EXPECT_EQ(ReadFileBytes(folder + "Gauge2.bak"), first);
  EXPECT_EQ(ReadFileBytes(target), first);

  // The first save of a name keeps an unrelated backup that may be the only copy.
  const std::string fresh = folder + "fresh.cd";
  WriteFileBytes(folder + "fresh.bak", "only copy");
  // The umask is fixed at 022 for this one save so that the new file's mode is predictable, and
  // the old mask is restored right after; under it the first save of fresh.cd gets 0644.
  const mode_t mask = ::umask(022);
  SaveDefinitionFile(def, fresh);
  ::umask(mask);
  // Unlike BackupDefinitionFile on a missing name, which removes the stale backup, the save leaves
  // fresh.bak as it was.
  EXPECT_EQ(ReadFileBytes(folder + "fresh.bak"), "only copy");
  EXPECT_EQ(std::filesystem::status(fresh).permissions(), std::filesystem::perms(0644));

  // A definition loaded from its backup is saved in place.
  WriteFileBytes(folder + "restored.bak", "old text");
  SaveDefinitionFile(def, folder + "restored.bak");
  EXPECT_EQ(ReadFileBytes(folder + "restored.bak"), first);

  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 5);  // Gauge2.cd, Gauge2.bak, fresh.cd, fresh.bak, restored.bak
}

// Every refusal or failure must leave the old x.cd and x.bak with their text and nothing else in
// the folder.
TEST(DefinitionSave, FailedSavesLeaveOldFilesUntouched) {
  const ComponentDef sample = MakeSampleDefinition();
  auto prepare = [](const std::string& folder) {
    WriteFileBytes(folder + "x.cd", "old definition");
    WriteFileBytes(folder + "x.bak", "old backup");
  };
  auto untouched = [](const std::string& folder, const char* what) {
    EXPECT_EQ(ReadFileBytes(folder + "x.cd"), "old definition") << what;
    EXPECT_EQ(ReadFileBytes(folder + "x.bak"), "old backup") << what;
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 2) << what << ": a temporary file was left behind";
  };

  {  // A value that would break the file into other entries.
    const std::string folder = MakeTempFolder();
    prepare(folder);
    ComponentDef def = sample;
    // A line holding "\n" would break into two lines in the file and let "[MAININFO$]" open a
    // section of its own, so the writer refuses it and names the entry and the section it would go
    // to.
    def.Item(1).Code->push_back("x := 1;\n[MAININFO$]");
    EXPECT_EQ(MessageOf([&] { SaveDefinitionFile(def, folder + "x.cd"); }),
              "The entry L5 of section [CAPTIONCODE$] holds a line break and cannot be written to " +
                  folder + "x.cd");
    untouched(folder, "refused value");
  }
  {  // The disk fills up: the file size limit stands in for it.
    const std::string folder = MakeTempFolder();
    prepare(folder);
    std::string message;
    {
      // The 200-byte limit makes the write fail with the system's text for that error; the limit
      // is scoped so that it is lifted before the files are read back.
      const testing::FileSizeLimit limit(200);
      message = MessageOf([&] { SaveDefinitionFile(sample, folder + "x.cd"); });
    }
    EXPECT_EQ(message, "Could not write to " + folder + "x.cd: File too large");
    untouched(folder, "disk full");
  }
  {  // The target folder has been replaced by a file.
    const std::string folder = MakeTempFolder();
    WriteFileBytes(folder + "sub", "a file now");
    // A path that runs through a file cannot be created, and the file in the way is left alone.
    EXPECT_EQ(MessageOf([&] { SaveDefinitionFile(sample, folder + "sub/x.cd"); }),
              folder + "sub/x.cd could not be created");
    EXPECT_EQ(ReadFileBytes(folder + "sub"), "a file now");
  }
  {  // A folder stands where the file should go.
    const std::string folder = MakeTempFolder();
    WriteFileBytes(folder + "x.bak", "old backup");
    std::filesystem::create_directory(folder + "x.cd");
    // Only that some message comes is checked; the folder stays and the backup keeps its text.
    EXPECT_NE(MessageOf([&] { SaveDefinitionFile(sample, folder + "x.cd"); }), "(no exception)");
    EXPECT_TRUE(std::filesystem::is_directory(folder + "x.cd"));
    EXPECT_EQ(ReadFileBytes(folder + "x.bak"), "old backup");
  }
}

// The files of a folder, each with its text.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
  // A std::map is ordered by name, so two snapshots compare equal whatever order the folder lists
  // its entries in.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
  return files;
}

// The steps of a save in the order it passes them; the failure test below fails each one in turn.
constexpr SaveStep kSaveSteps[] = {SaveStep::SyncFile, SaveStep::KeepPrevious,
                                   SaveStep::ReplaceBackup, SaveStep::ReplaceTarget,
                                   SaveStep::SyncFolder};

// Each case forks so that the crash is a real exit of a child process in the middle of the save:
// the hook calls _exit(0) when the save reaches the chosen step, which skips destructors and any
// cleanup, and the parent then reads what is on disk. At every step x.cd and x.bak each still hold
// a whole file.
TEST(DefinitionSave, ACrashAtAnyStepLeavesACdAndABak) {
  const ComponentDef def = MakeSampleDefinition();
  const std::string saved =
      ReadFileBytes(testing::TestDataPath("definition/deffiles/gauge2.cd"));
  struct Case {
    SaveStep crash;
    const char* cd;
    const char* bak;
  };
  // "new" stands for the saved text.
  const Case cases[] = {
      {SaveStep::SyncFile, "old", "older"},
      {SaveStep::KeepPrevious, "old", "older"},
      {SaveStep::ReplaceBackup, "old", "older"},  // before the backup's rename
      {SaveStep::ReplaceTarget, "old", "old"},    // after it, before the file's
      {SaveStep::SyncFolder, "new", "old"},       // after both
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE tags each failure with the step's number.
    SCOPED_TRACE(static_cast<int>(c.crash));
    const std::string folder = MakeTempFolder();
    WriteFileBytes(folder + "x.cd", "old");
    WriteFileBytes(folder + "x.bak", "older");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The hook is consulted as each step is reached, before it is carried out; returning true
      // lets the step go ahead.
      SetSaveStepHook([&](SaveStep step) {
        if (step == c.crash) _exit(0);
        return true;
      });
      SaveDefinitionFile(def, folder + "x.cd");
      // Exit code 1 means the save finished without reaching the step, which the parent reports as
      // a crash that did not come.
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the crash did not come";
    auto text = [&](const char* expected) {
      // "new" in the table stands for the golden text, and any other word stands for itself.
      return std::string(expected) == "new" ? saved : std::string(expected);
    };
    EXPECT_EQ(ReadFileBytes(folder + "x.cd"), text(c.cd));
    EXPECT_EQ(ReadFileBytes(folder + "x.bak"), text(c.bak));
    // What the crash left are hidden temporary files of x.cd only.
    for (const auto& [name, bytes] : FolderContents(folder)) {
      if (name != "x.cd" && name != "x.bak") {
        // rfind starting at position 0 can only match at the start, so this is a prefix test:
        // every leftover name must begin with ".x.cd.tn-save-".
        EXPECT_EQ(name.rfind(".x.cd.tn-save-", 0), 0u) << name;
      }
    }
  }
}

// A hook that returns false fails that step, for each step and with or without an older backup.
// The error reads like a disk failure, with the system's text for EIO, and afterwards the folder
// must equal its snapshot exactly, so no temporary file and no renamed file stay.
TEST(DefinitionSave, AFailedStepLeavesTheOldFilesAndNoTemporaryOne) {
  const ComponentDef def = MakeSampleDefinition();
  for (const SaveStep failing : kSaveSteps) {
    SCOPED_TRACE(static_cast<int>(failing));
    for (const bool withBackup : {true, false}) {
      const std::string folder = MakeTempFolder();
      WriteFileBytes(folder + "x.cd", "old");
      if (withBackup) WriteFileBytes(folder + "x.bak", "older");
      const std::map<std::string, std::string> before = FolderContents(folder);
      SetSaveStepHook([failing](SaveStep step) { return step != failing; });
      const std::string message = MessageOf([&] { SaveDefinitionFile(def, folder + "x.cd"); });
      // The hook stays in force until it is cleared with an empty function, so each run clears it
      // before the next run sets another.
      SetSaveStepHook({});
      // Failures in the two steps that move the previous file report the rename; the others report
      // a failed write.
      const bool ofTheBackup =
          failing == SaveStep::KeepPrevious || failing == SaveStep::ReplaceBackup;
      // A failed step fails as a disk that cannot be written does.
      EXPECT_EQ(message, (ofTheBackup ? "Could not rename " + folder + "x.cd to " + folder + "x.bak"
                                      : "Could not write to " + folder + "x.cd") +
                             ": Input/output error");
      EXPECT_EQ(FolderContents(folder), before);
    }
  }
  // A first save of a name that fails leaves no file of that name.
  const std::string folder = MakeTempFolder();
  // SyncFolder is the last step, after the new file already stands under its name, yet a failure
  // there still removes that file, so the folder ends empty.
  SetSaveStepHook([](SaveStep step) { return step != SaveStep::SyncFolder; });
  EXPECT_EQ(MessageOf([&] { SaveDefinitionFile(def, folder + "new.cd"); }),
            "Could not write to " + folder + "new.cd: Input/output error");
  SetSaveStepHook({});
  EXPECT_TRUE(FolderContents(folder).empty());
}

// Saving through a symbolic link writes the file at the end of the chain and puts the backup
// beside that file, so both links stay links and the links folder gains nothing.
TEST(DefinitionSave, ASymbolicLinkIsSavedThrough) {
  const ComponentDef def = MakeSampleDefinition();
  const std::string saved =
      ReadFileBytes(testing::TestDataPath("definition/deffiles/gauge2.cd"));
  const std::string folder = MakeTempFolder();
  std::filesystem::create_directory(folder + "real");
  std::filesystem::create_directory(folder + "links");
  WriteFileBytes(folder + "real/Gauge2.cd", "old");
  WriteFileBytes(folder + "real/Gauge2.bak", "older");
  // A link to a link, the first relative to its own folder.
  std::filesystem::create_symlink("../real/Gauge2.cd", folder + "links/Mid.cd");
  // Mid.cd's relative target is resolved against its own folder, links/, and Gauge.cd points at
  // Mid.cd, so the save has to follow two links.
  std::filesystem::create_symlink(folder + "links/Mid.cd", folder + "links/Gauge.cd");
  SaveDefinitionFile(def, folder + "links/Gauge.cd");
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "links/Gauge.cd"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "links/Mid.cd"));
  EXPECT_EQ(ReadFileBytes(folder + "real/Gauge2.cd"), saved);
  EXPECT_EQ(ReadFileBytes(folder + "real/Gauge2.bak"), "old");
  EXPECT_EQ(FolderContents(folder + "links").size(), 2u) << "a backup beside the link";
  EXPECT_EQ(FolderContents(folder + "real").size(), 2u);

  // A link whose file is gone makes that file.
  std::filesystem::create_symlink("Fresh.cd", folder + "real/Dangling.cd");
  // The dangling link's target does not exist, so it is created in real/ beside the link, and the
  // link stays a link.
  SaveDefinitionFile(def, folder + "real/Dangling.cd");
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "real/Dangling.cd"));
  EXPECT_EQ(ReadFileBytes(folder + "real/Fresh.cd"), saved);

  // A loop of links is refused and left as it is.
  std::filesystem::create_symlink("Loop2.cd", folder + "real/Loop1.cd");
  std::filesystem::create_symlink("Loop1.cd", folder + "real/Loop2.cd");
  // A loop cannot be resolved to a file, so the save fails with the same message as any target
  // that cannot be made.
  EXPECT_EQ(MessageOf([&] { SaveDefinitionFile(def, folder + "real/Loop1.cd"); }),
            folder + "real/Loop1.cd could not be created");
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "real/Loop1.cd"));
}

}  // namespace
}  // namespace tarnholt
