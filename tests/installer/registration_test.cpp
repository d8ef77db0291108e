#include "installer/registration.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "installer/desktop_entries.h"
#include "platform/ini_file.h"
#include "platform/registry_store.h"
#include "platform/run_program.h"
#include "platform/windows_paths.h"
#include "platform/wine_registry.h"
#include "tests/installer/install_environment.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/golden.h"
#include "tests/support/read_only_files.h"
#include "tests/support/recording_wine.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/wine_prefix.h"

namespace tarnholt {
namespace {

using testing::InstallEnvironment;
using testing::ReadFileBytes;
using testing::ScriptedUi;
using testing::WriteFileBytes;

constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
constexpr char kDelphi2[] = "software\\borland\\delphi\\2.0";
constexpr char kTransfer[] = "software\\borland\\delphi\\2.0\\Transfer";

// The values of Delphi 2's Tools list, one "name=text" a line.
std::string ToolsList(const RegistryStore& store) {
  std::string text;
  for (const RegistryValue& value : store.Values(kUser, kTransfer))
    text += value.name + "=" + value.data + "\n";
  return text;
}

struct ToolsCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> before;
  std::string after;  // the list afterwards; empty: as before, with the warning
};

// The Tools lists of the edge cases, in the registry and in Delphi 1's file.
const std::vector<ToolsCase> kToolsCases = {
    {"entry at index 4 is updated and Count kept",
     {{"Count", "6"}, {"Title4", "Tarnholt 3.0"}, {"Path4", "c:\\old\\tarnholt.exe"}},
     "Count=6\nTitle4=Tarnholt 4.0\nPath4=%DIR%/tarnholt\nWorkingDir4=%DIR%\nParams4=\n"},
    {"the later of two entries is updated",
     {{"Count", "4"}, {"Title1", "TARNHOLT"}, {"Title3", "tarnholt 2"}},
     "Count=4\nTitle1=TARNHOLT\nTitle3=Tarnholt 4.0\nPath3=%DIR%/tarnholt\nWorkingDir3=%DIR%\n"
     "Params3=\n"},
    {"an entry past Count is not Tarnholt's",
     {{"Count", "2"}, {"Title0", "Grep"}, {"Title2", "Tarnholt 3.0"}, {"Title01", "Tarnholt"}},
     "Count=3\nTitle0=Grep\nTitle2=Tarnholt 4.0\nTitle01=Tarnholt\nPath2=%DIR%/tarnholt\n"
     "WorkingDir2=%DIR%\nParams2=\n"},
    {"Count 0 gets the entry at 0",
     {{"Count", "0"}},
     "Count=1\nTitle0=Tarnholt 4.0\nPath0=%DIR%/tarnholt\nWorkingDir0=%DIR%\nParams0=\n"},
    {"Count abc is unreadable", {{"Count", "abc"}}, ""},
    {"Count -5 is unreadable", {{"Count", "-5"}}, ""},
    {"Count -1 is unreadable", {{"Count", "-1"}, {"Title0", "x"}}, ""},
    {"no Tools list at all", {}, ""},
};

std::string WithDir(std::string text, const std::string& dir) {
  for (std::size_t at; (at = text.find("%DIR%")) != std::string::npos;) text.replace(at, 5, dir);
  return text;
}

TEST(IdeTools, TheRegistryListsOfTheEdgeCases) {
  for (const ToolsCase& c : kToolsCases) {
    SCOPED_TRACE(c.name);
    InstallEnvironment env;
    RegistryStore store = env.Registry();
    for (const auto& [name, text] : c.before) store.WriteString(kUser, kTransfer, name, text);
    const std::string before = ToolsList(store);
    const std::string dir = env.root + "My Tarnholt";
    ScriptedUi ui;
    if (c.after.empty()) ui.AnswerMessage(mrOk);
    AddToIdeTools(store, ui, dir, kDelphi2, "Delphi 2");
    EXPECT_TRUE(ui.AllAnswersUsed());
    if (c.after.empty()) {
      EXPECT_EQ(ToolsList(store), before);
      // Looking for the IDE makes no key.
      EXPECT_EQ(store.KeyExists(kUser, kDelphi2), !c.before.empty());
      ASSERT_EQ(ui.Calls().size(), 1u);
      const MessageRequest& warning = ui.Calls()[0].message;
      EXPECT_EQ(warning.text,
                "Because the Windows Registry for Delphi 2 could not be read, Tarnholt could not "
                "be installed to the Delphi 2 Tools menu.");
      EXPECT_EQ(warning.type, MsgType::Warning);
      EXPECT_EQ(warning.buttons, unsigned(mbOK));
      EXPECT_FALSE(warning.captionAsGiven);
    } else {
      EXPECT_EQ(ToolsList(store), WithDir(c.after, dir));
      EXPECT_TRUE(ui.Calls().empty());
    }
  }
}

TEST(IdeTools, TheDelphi1ListsOfTheEdgeCases) {
  for (const ToolsCase& c : kToolsCases) {
    SCOPED_TRACE(c.name);
    InstallEnvironment env;
    const std::string ini = env.windows + "Delphi.ini";
    std::string before;
    if (!c.before.empty()) {
      before = "[Transfer]\r\n";
      for (const auto& [name, text] : c.before) before += std::string(name) + "=" + text + "\r\n";
      WriteFileBytes(ini, before);
    }
    const std::string dir = env.root + "Tarnholt";
    std::filesystem::create_directory(dir);
    if (c.before.empty()) {
      // No file: the IDE is named, and no file is made.
      try {
        AddToDelphi1Tools(ini, dir);
        ADD_FAILURE() << "no error";
      } catch (const WriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Because " + ini +
                      " does not exist, Tarnholt could not be installed to the Delphi 1 Tools "
                      "menu.");
      }
      EXPECT_FALSE(std::filesystem::exists(ini));
      continue;
    }
    AddToDelphi1Tools(ini, dir);
    if (c.after.empty()) {
      // A file without a readable list is skipped without a word.
      EXPECT_EQ(ReadFileBytes(ini), before);
    } else {
      std::string expected = "[Transfer]\n" + WithDir(c.after, dir);
      for (std::size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2)
        expected.insert(at, "\r");
      EXPECT_EQ(ReadFileBytes(ini), expected);
    }
  }
}

// Without a short form of the folder the full path serves, not an empty
// one; a 16-bit program would read a path with a blank as two words, so
// that path goes in quotes.
TEST(IdeTools, Delphi1TakesTheShortFormOrElseTheFullPath) {
  InstallEnvironment env;
  const std::string ini = env.windows + "Delphi.ini";
  std::filesystem::create_directories(env.root + "Program Files/Tarnholt");
  WriteFileBytes(ini, "[Transfer]\r\nCount=0\r\n");
  AddToDelphi1Tools(ini, env.root + "Program Files/Tarnholt/");
  EXPECT_EQ(IniFile(ini).ReadString("Transfer", "Path0", ""),
            "\"" + env.root + "Program Files/Tarnholt/tarnholt\"");
  WriteFileBytes(ini, "[Transfer]\r\nCount=0\r\n");
  AddToDelphi1Tools(ini, env.root + "not made");
  EXPECT_EQ(IniFile(ini).ReadString("Transfer", "Path0", ""),
            "\"" + env.root + "not made/tarnholt\"");
  EXPECT_EQ(IniFile(ini).ReadString("Transfer", "WorkingDir0", ""), env.root + "not made");
  WriteFileBytes(ini, "[Transfer]\r\nCount=0\r\n");
  std::filesystem::create_directories(env.root + "Tarnholt");
  AddToDelphi1Tools(ini, env.root + "Tarnholt");
  EXPECT_EQ(IniFile(ini).ReadString("Transfer", "Path0", ""), env.root + "Tarnholt/tarnholt");
}

// Under Wine, Delphi 1's entry takes the short form that Wine's winepath
// gives the folder; where it gives none (nothing, a failure, no end, no
// Wine, an answer that is no short path) the long path serves, the
// program's in quotes where it holds a blank.
TEST(IdeTools, Delphi1UnderWineTakesWinesShortFormOrElseTheLongPathInQuotes) {
  const std::string programFiles = "C:\\Program Files\\Tarnholt";
  const std::string quoted = "\"C:\\Program Files\\Tarnholt\\Tarnholt.exe\"";
  struct Case {
    const char* name;
    std::string underDriveC;
    std::function<void(const testing::RecordingWine&)> wineDoes;
    bool noWine;  // or a wine command that is not there
    std::string path;
    std::string workingDir;
    bool asked = true;  // winepath was run
  };
  using Wine = const testing::RecordingWine&;
  const Case cases[] = {
      {"a short form", "Program Files/Tarnholt",
       [](Wine wine) { wine.AnswerWinepath("C:\\PROGRA~1\\Tarnholt\r\n"); }, false,
       "C:\\PROGRA~1\\Tarnholt\\Tarnholt.exe", "C:\\PROGRA~1\\Tarnholt"},
      {"a short form of a name beyond ASCII", "Komponenten f\xC3\xBCr Delphi",
       [](Wine wine) { wine.AnswerWinepath("C:\\KOMPON~1\n"); }, false,
       "C:\\KOMPON~1\\Tarnholt.exe", "C:\\KOMPON~1"},
      {"exit 0 and nothing", "Program Files/Tarnholt", [](Wine) {}, false, quoted, programFiles},
      {"a failure", "Program Files/Tarnholt",
       [](Wine wine) {
         wine.AnswerWinepath("C:\\PROGRA~1\\Tarnholt\n");
         wine.Fail(53, "winepath: cannot start");
       },
       false, quoted, programFiles},
      {"no end", "Program Files/Tarnholt", [](Wine wine) { wine.HangWinepath(); }, false, quoted,
       programFiles},
      {"no wine command", "Program Files/Tarnholt", [](Wine) {}, true, quoted, programFiles,
       false},
      {"the long path given back", "Program Files/Tarnholt",
       [](Wine wine) { wine.AnswerWinepath("C:\\Program Files\\Tarnholt\n"); }, false, quoted,
       programFiles},
      {"an answer in another character set", "Program Files/Tarnholt",
       [](Wine wine) { wine.AnswerWinepath("C:\\PROGRA~1\\T\xC4RNHOLT\n"); }, false, quoted,
       programFiles},
      {"an answer on another drive", "Program Files/Tarnholt",
       [](Wine wine) { wine.AnswerWinepath("Z:\\PROGRA~1\n"); }, false, quoted, programFiles},
      {"nothing for a path without a blank", "Tarnholt", [](Wine) {}, false,
       "C:\\Tarnholt\\Tarnholt.exe", "C:\\Tarnholt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallEnvironment env;
    testing::TestWinePrefix prefix;
    const std::string ini = env.windows + "Delphi.ini";
    WriteFileBytes(ini, "[Transfer]\r\nCount=0\r\n");
    const std::string dir = prefix.driveC + c.underDriveC;
    std::filesystem::create_directories(dir);
    testing::RecordingWine wine;
    c.wineDoes(wine);
    WineShortPaths shortPaths;
    shortPaths.wineCommand = c.noWine ? "" : wine.program;
    shortPaths.timeLimit = std::chrono::seconds(1);
    std::vector<bool> busy;
    shortPaths.showBusy = [&busy](bool on) { busy.push_back(on); };
    const auto start = std::chrono::steady_clock::now();
    const Delphi1Entry entry = AddToDelphi1Tools(ini, dir, EntryPaths::Wine, shortPaths);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // As Delphi 1 reads them, through the profile service, which takes one
    // pair of enclosing quotes off.
    EXPECT_EQ(IniFile(ini).ReadString("Transfer", "Path0", ""), c.path);
    EXPECT_EQ(IniFile(ini).ReadString("Transfer", "WorkingDir0", ""), c.workingDir);
    const std::string inFile = c.path.front() == '"' ? "\"" + c.path + "\"" : c.path;
    EXPECT_NE(ReadFileBytes(ini).find("\r\nPath0=" + inFile + "\r\n"), std::string::npos);
    EXPECT_TRUE(entry.written);
    EXPECT_EQ(entry.longPath, c.path.find('~') == std::string::npos);
    EXPECT_EQ(entry.workingDir, c.workingDir);
    if (!c.asked) {
      EXPECT_TRUE(wine.Runs().empty());
      EXPECT_TRUE(busy.empty());
      continue;
    }
    // Asked with an argument vector, the folder in UTF-8, under a UTF-8 locale.
    const std::string windowsFolder = WindowsPathForWine(dir).path;
    EXPECT_EQ(wine.Runs(1), (std::vector<std::vector<std::string>>{
                                {"winepath", "-s", windowsFolder}}));
    EXPECT_EQ(wine.Charmaps(), std::vector<std::string>{"UTF-8"});
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  }

  // A wine command that is not there gives no short form either.
  InstallEnvironment env;
  testing::TestWinePrefix prefix;
  const std::string ini = env.windows + "Delphi.ini";
  WriteFileBytes(ini, "[Transfer]\r\nCount=0\r\n");
  std::filesystem::create_directories(prefix.driveC + "Program Files/Tarnholt");
  WineShortPaths missing;
  missing.wineCommand = env.root + "no/wine";
  AddToDelphi1Tools(ini, prefix.driveC + "Program Files/Tarnholt", EntryPaths::Wine, missing);
  EXPECT_EQ(IniFile(ini).ReadString("Transfer", "Path0", ""), quoted);
}

// The entries are Windows-1252 texts; the folders have UTF-8 names. A
// folder the entries cannot name so that they lead there is refused,
// named, with the reason.
TEST(IdeTools, TheEntriesNameTheFolderInWindows1252OrSayWhyNot) {
  testing::TestWinePrefix prefix;
  const std::string outside = testing::MakeTempFolder();
  const std::string komponenten = prefix.driveC + "Komponenten f\xC3\xBCr Delphi";
  const std::string pawel = prefix.driveC + "Pawe\xC5\x82";
  const std::string onWine = "A Delphi under Wine cannot start Tarnholt from ";
  const std::string cannotHold =
      ": Windows-1252, the character set of the Delphi's entries, cannot hold every character "
      "of that name.";
  struct Case {
    std::string dir;
    EntryPaths paths;
    std::string path;  // or the message
    std::string workingDir;
  };
  const std::vector<Case> cases = {
      {komponenten, EntryPaths::Linux, prefix.driveC + "Komponenten f\xFCr Delphi/tarnholt",
       prefix.driveC + "Komponenten f\xFCr Delphi"},
      {komponenten, EntryPaths::Wine, "C:\\Komponenten f\xFCr Delphi\\Tarnholt.exe",
       "C:\\Komponenten f\xFCr Delphi"},
      {prefix.driveC, EntryPaths::Wine, "C:\\Tarnholt.exe", "C:\\"},
      {pawel, EntryPaths::Linux,
       "Tarnholt's Tools entries cannot name " + prefix.driveC + "Pawe?" + cannotHold, ""},
      {pawel, EntryPaths::Wine, onWine + prefix.driveC + "Pawe?" + cannotHold, ""},
      {prefix.driveC + "a\\b", EntryPaths::Wine,
       onWine + prefix.driveC +
           "a\\b: Windows does not allow the folder name \"a\\b\" (a name there may not hold \\ : "
           "* ? \" < > |).",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    try {
      const EntryValues values = EntryValuesFor(c.dir, c.paths);
      EXPECT_EQ(values.path, c.path);
      EXPECT_EQ(values.workingDir, c.workingDir);
    } catch (const EntryPathError& error) {
      EXPECT_EQ(error.what(), c.path);
      EXPECT_EQ(c.workingDir, "");
    }
  }
  std::filesystem::remove(prefix.folder + "dosdevices/z:");
  try {
    EntryValuesFor(outside, EntryPaths::Wine);
    ADD_FAILURE() << "no error";
  } catch (const EntryPathError& error) {
    EXPECT_EQ(std::string(error.what()), onWine + outside +
                                             ": no drive of the Wine prefix in " + prefix.folder +
                                             " leads to that folder.");
  }

  // Nothing is written for a folder the entries cannot name.
  InstallEnvironment env;
  RegistryStore store = env.Registry();
  store.WriteString(kUser, kTransfer, "Count", "0");
  ScriptedUi ui;
  EXPECT_THROW(AddToIdeTools(store, ui, pawel, kDelphi2, "Delphi 2"), EntryPathError);
  EXPECT_THROW(RegisterDefinitionFileClass(store, pawel + "/tarnholt"), EntryPathError);
  EXPECT_EQ(ToolsList(store), "Count=0\n");
  EXPECT_FALSE(store.KeyExists(RegistryRoot::LocalMachine, "SOFTWARE\\Classes"));
  EXPECT_FALSE(std::filesystem::exists(env.dataHome + "applications/tarnholt.desktop"));
  RegisterDefinitionFileClass(store, komponenten + "/tarnholt");
  EXPECT_EQ(store.ReadString(RegistryRoot::LocalMachine,
                             "SOFTWARE\\Classes\\Tarnholt\\Shell\\Open\\Command", ""),
            "\"" + prefix.driveC + "Komponenten f\xFCr Delphi/tarnholt\" \"%1\"");
}

// Delphi 1 reads its file in Windows-1252; a path that cannot be held there
// is refused before anything is written, and a write that fails is
// reported with the file as it was.
TEST(IdeTools, Delphi1sFileGetsTheWholeEntryOrNone) {
  InstallEnvironment env;
  const std::string ini = env.windows + "Delphi.ini";
  const std::string before = "[Transfer]\r\nCount=0\r\n";
  const std::string komponenten = env.root + "Komponenten f\xC3\xBCr Delphi";
  std::filesystem::create_directories(komponenten);
  WriteFileBytes(ini, before);
  AddToDelphi1Tools(ini, komponenten);
  const std::string folder = env.root + "Komponenten f\xFCr Delphi";
  // The program's path holds blanks: it goes in quotes (two pairs, of which
  // Delphi 1's profile service takes one off).
  EXPECT_EQ(ReadFileBytes(ini), "[Transfer]\r\nCount=1\r\nTitle0=Tarnholt 4.0\r\nPath0=\"\"" +
                                    folder + "/tarnholt\"\"\r\nWorkingDir0=" + folder +
                                    "\r\nParams0=\r\n");

  const std::string pawel = env.root + "Pawe\xC5\x82";
  std::filesystem::create_directories(pawel);
  WriteFileBytes(ini, before);
  EXPECT_THROW(AddToDelphi1Tools(ini, pawel), EntryPathError);
  EXPECT_EQ(ReadFileBytes(ini), before);

  const std::string failed = "Because " + ini +
                             " could not be written, Tarnholt could not be installed to the "
                             "Delphi 1 Tools menu.";
  for (const bool fullAfterCount : {false, true}) {
    SCOPED_TRACE(fullAfterCount ? "the disk fills after Count" : "the folder is read-only");
    try {
      std::optional<testing::ReadOnlyFiles> readOnly;
      std::optional<testing::FileSizeLimit> full;
      if (fullAfterCount) {
        // Count fits, the title does not; the old file fits again.
        full.emplace(before.size() + 8);
      } else {
        readOnly.emplace(std::vector<std::string>{env.windows});
        if (!readOnly->Held()) GTEST_SKIP() << "folders cannot be made read-only here";
      }
      AddToDelphi1Tools(ini, komponenten);
      ADD_FAILURE() << "no error";
    } catch (const WriteError& error) {
      EXPECT_EQ(std::string(error.what()), failed);
    }
    EXPECT_EQ(ReadFileBytes(ini), before);
  }
}

// Runs Wine's server program with Arguments and waits for it.
void RunWineServer(const std::string& wine, std::vector<std::string> arguments) {
  TRunProgram server;
  server.ExeFile = wine + "server";
  server.Arguments = std::move(arguments);
  ASSERT_TRUE(server.ExecuteAndWait(std::chrono::seconds(120)).Succeeded())
      << server.LastResult().StatusText();
}

// Waits until the wineserver has ended, when it has saved the registry
// over the prefix's files.
void WaitForWineServer(const std::string& wine) { RunWineServer(wine, {"-w"}); }

// With the real Wine, in a prefix that Wine makes: a Delphi 3 and a Delphi 4
// whose palette and Tools lists were written with "wine reg add", as the
// IDE keeps them. Tarnholt's entry goes in through the reg command, names
// the program as Wine starts it and reads back from the prefix's files once
// the wineserver has saved them; a second install leaves one entry. While
// the server runs, an entry the IDE has just added, which the files do not
// have yet, is kept; a folder named beyond ASCII reaches Wine's registry
// as itself, also from an installer under LANG=C.
TEST(IdeTools, UnderTheRealWine) {
  const std::optional<std::string> wine = FindWineCommand();
  if (!wine) GTEST_SKIP() << "Wine is not installed";
  InstallEnvironment env;
  const std::string prefix = env.root + "prefix/";
  testing::ScopedEnv prefixVariable("WINEPREFIX", prefix);
  testing::ScopedEnv quiet("WINEDEBUG", "-all");
  testing::ScopedEnv noDisplay("DISPLAY", std::nullopt);
  const auto regAdd = [&](const char* key, const char* name, const char* data) {
    TRunProgram reg;
    reg.ExeFile = *wine;
    reg.Arguments = {"reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", data, "/f"};
    const RunResult& result = reg.ExecuteAndWait(std::chrono::seconds(120));
    EXPECT_TRUE(result.Succeeded()) << result.StatusText() << ": " << result.FirstErrorLine();
  };
  regAdd("HKCU\\Software\\Borland\\Delphi\\3.0\\Palette", "Caf\xC3\xA9 \"Dials\"", "TDial");
  regAdd("HKCU\\Software\\Borland\\Delphi\\3.0\\Palette", "Standard", "C:\\x\\ \"y\" \\");
  regAdd("HKCU\\Software\\Borland\\Delphi\\3.0\\Transfer", "Count", "0");
  regAdd("HKCU\\Software\\Borland\\Delphi\\4.0\\Transfer", "Count", "0");
  WaitForWineServer(*wine);
  ASSERT_EQ(FindWinePrefix(), prefix);

  // The values of a Tools list, one "name=text" a line.
  const auto entries = [](const WineRegistry& registry, const char* ide,
                          std::initializer_list<const char*> names) {
    std::string text;
    const std::string key = std::string("Software\\Borland\\Delphi\\") + ide + "\\Transfer";
    for (const char* name : names)
      text += std::string(name) + "=" + registry.ReadString(kUser, key, name).value_or("(none)") +
              "\n";
    return text;
  };
  const std::string dir = prefix + "drive_c/Tarnholt";
  std::filesystem::create_directories(dir);
  for (int install = 1; install <= 2; ++install) {
    SCOPED_TRACE(install);
    WineRegistry registry(*wine);
    ScriptedUi ui;
    AddToIdeTools(registry, ui, dir, "software\\borland\\delphi\\3.0", "Delphi 3",
                  EntryPaths::Wine);
    EXPECT_TRUE(ui.Calls().empty());
    WaitForWineServer(*wine);
    EXPECT_EQ(entries(WineRegistry(), "3.0",
                      {"Count", "Title0", "Path0", "WorkingDir0", "Params0", "Title1"}),
              "Count=1\nTitle0=Tarnholt 4.0\nPath0=C:\\Tarnholt\\Tarnholt.exe\n"
              "WorkingDir0=C:\\Tarnholt\nParams0=\nTitle1=(none)\n");
  }
  // What the reg command wrote, as Wine's files hold it.
  const WineRegistry saved;
  EXPECT_EQ(saved.ReadString(kUser, "Software\\Borland\\Delphi\\3.0\\Palette", "Caf\xE9 \"DIALS\""),
            "TDial");
  EXPECT_EQ(saved.ReadString(kUser, "Software\\Borland\\Delphi\\3.0\\Palette", "Standard"),
            "C:\\x\\ \"y\" \\");

  // A server that stays until it is told to go, as with an IDE open: the
  // entry the IDE adds is in its memory only.
  RunWineServer(*wine, {"-p"});
  // Told to go however the test ends, so that no server outlives it.
  struct ServerEnd {
    std::string wine;
    ~ServerEnd() {
      TRunProgram server;
      server.ExeFile = wine + "server";
      server.Arguments = {"-k"};
      server.ExecuteAndWait(std::chrono::seconds(120));
    }
  } serverEnd{*wine};
  const auto added = std::chrono::steady_clock::now();
  regAdd("HKCU\\Software\\Borland\\Delphi\\4.0\\Transfer", "Title0", "Gr\xC3\xBC\xC3\x9F" "e");
  regAdd("HKCU\\Software\\Borland\\Delphi\\4.0\\Transfer", "Count", "1");
  ASSERT_TRUE(IsWineServerRunning(prefix));
  // The server saves its registry every 30 s: on a slower run the files may
  // have caught up already.
  if (std::chrono::steady_clock::now() - added < std::chrono::seconds(20)) {
    EXPECT_EQ(entries(WineRegistry(), "4.0", {"Count", "Title0"}), "Count=0\nTitle0=(none)\n");
  }
  const std::string komponenten = prefix + "drive_c/Komponenten f\xC3\xBCr Delphi";
  std::filesystem::create_directories(komponenten);
  // Delphi 1 reads a blank as the end of the path: Wine gives the folder its
  // short form.
  const std::optional<std::string> shortForm =
      WineShortPathOf(*wine, "C:\\Komponenten f\xC3\xBCr Delphi", std::chrono::seconds(120),
                      nullptr);
  ASSERT_TRUE(shortForm.has_value());
  EXPECT_TRUE(shortForm->starts_with("C:\\KOMP~")) << *shortForm;
  EXPECT_EQ(shortForm->find(' '), std::string::npos) << *shortForm;
  {
    // From an installer under an ASCII locale, whose Wine would take "ü"
    // for two other characters.
    const testing::ScopedEnv all("LC_ALL", std::nullopt);
    const testing::ScopedEnv characterType("LC_CTYPE", std::nullopt);
    const testing::ScopedEnv lang("LANG", "C");
    WineRegistry registry(*wine);
    ScriptedUi ui;
    AddToIdeTools(registry, ui, komponenten, "software\\borland\\delphi\\4.0", "Delphi 4",
                  EntryPaths::Wine);
    EXPECT_TRUE(ui.Calls().empty());
  }
  const std::string expected =
      "Count=2\nTitle0=Gr\xFC\xDF" "e\nTitle1=Tarnholt 4.0\n"
      "Path1=C:\\Komponenten f\xFCr Delphi\\Tarnholt.exe\n"
      "WorkingDir1=C:\\Komponenten f\xFCr Delphi\n";
  const auto delphi4 = {"Count", "Title0", "Title1", "Path1", "WorkingDir1"};
  // Queried back from the running server, then from the files it saves.
  EXPECT_EQ(entries(WineRegistry(*wine), "4.0", delphi4), expected);
  RunWineServer(*wine, {"-k"});
  WaitForWineServer(*wine);
  EXPECT_EQ(entries(WineRegistry(), "4.0", delphi4), expected);
  EXPECT_NE(ReadFileBytes(prefix + "user.reg")
                .find("\"Path1\"=\"C:\\\\Komponenten f\\xfcr Delphi\\\\Tarnholt.exe\""),
            std::string::npos);
}

TEST(ShellRegistration, TheFileClassInTheRegistryAndOnTheDesktop) {
  InstallEnvironment env;
  RegistryStore store = env.Registry();
  std::filesystem::create_directories(env.configHome);
  WriteFileBytes(env.configHome + "mimeapps.list",
                 "[Default Applications]\ntext/plain=editor.desktop;\n");
  const std::string exe = env.root + "My Tools/tarnholt";
  RegisterDefinitionFileClass(store, exe);

  constexpr RegistryRoot kMachine = RegistryRoot::LocalMachine;
  EXPECT_EQ(store.ReadString(kMachine, "SOFTWARE\\Classes\\.cd", ""), "Tarnholt");
  EXPECT_EQ(store.ReadString(kMachine, "SOFTWARE\\Classes\\Tarnholt", ""), "Component Definition");
  // The command quotes the program and the file, so blanks in either work.
  EXPECT_EQ(store.ReadString(kMachine, "SOFTWARE\\Classes\\Tarnholt\\Shell\\Open\\Command", ""),
            "\"" + exe + "\" \"%1\"");
  EXPECT_EQ(store.ReadString(kMachine, "SOFTWARE\\Classes\\Tarnholt\\DefaultIcon", ""), exe + ",0");

  const std::string launcher = env.dataHome + "applications/tarnholt.desktop";
  EXPECT_EQ(ReadFileBytes(launcher), FileClassLauncherText(exe));
  EXPECT_EQ(testing::DesktopFileProblems(launcher), "");
  const std::string package = env.dataHome + "mime/packages/tarnholt.xml";
  EXPECT_EQ(ReadFileBytes(package), MimePackageText());
  EXPECT_EQ(testing::XmlProblems(package), "");
  EXPECT_EQ(ReadFileBytes(env.configHome + "mimeapps.list"),
            "[Default Applications]\ntext/plain=editor.desktop;\n"
            "application/x-tarnholt-definition=tarnholt.desktop;\n");
  // update-mime-database took the package in.
  EXPECT_NE(ReadFileBytes(env.dataHome + "mime/globs2").find("application/x-tarnholt-definition:*.cd"),
            std::string::npos);
}

TEST(ProgmanGroup, ALauncherInAMenuFolderNamedAfterTheGroup) {
  InstallEnvironment env;
  ProgmanClient conv;
  const std::string exe = env.root + "My Tools/tarnholt";
  ProgmanAddGroupItem(conv, "Borland Delphi 2.0", "Tarnholt", exe);

  const std::string directory = env.dataHome + "desktop-directories/tarnholt-Borland-Delphi-2.0.directory";
  const std::string launcher = env.dataHome + "applications/tarnholt-Borland-Delphi-2.0-Tarnholt.desktop";
  const std::string menu = env.configHome + "menus/applications-merged/tarnholt-Borland-Delphi-2.0.menu";
  EXPECT_EQ(ReadFileBytes(directory), GroupDirectoryText("Borland Delphi 2.0"));
  EXPECT_EQ(ReadFileBytes(launcher), GroupLauncherText("Tarnholt", exe));
  EXPECT_EQ(ReadFileBytes(menu), GroupMenuText("tarnholt-Borland-Delphi-2.0",
                                               "tarnholt-Borland-Delphi-2.0.directory",
                                               "tarnholt-Borland-Delphi-2.0-Tarnholt.desktop"));
  EXPECT_EQ(testing::DesktopFileProblems(directory), "");
  EXPECT_EQ(testing::DesktopFileProblems(launcher), "");
  EXPECT_EQ(testing::XmlProblems(menu), "");
}

TEST(ProgmanGroup, AGroupNameCannotLeaveTheMenuFolders) {
  InstallEnvironment env;
  ProgmanClient conv;
  ProgmanAddGroupItem(conv, "../../../escaped", "../Title", env.root + "tarnholt");
  EXPECT_FALSE(std::filesystem::exists(env.root + "escaped.directory"));
  EXPECT_TRUE(std::filesystem::exists(env.dataHome + "desktop-directories/tarnholt--..-..-escaped.directory"));
  EXPECT_TRUE(std::filesystem::exists(env.dataHome + "applications/tarnholt--..-..-escaped--Title.desktop"));
}

// The conversation's outcome is not examined: folders that cannot be made
// cost the install nothing.
TEST(ProgmanGroup, FailuresAreNotReported) {
  InstallEnvironment env;
  std::filesystem::create_directories(env.home + ".local");
  WriteFileBytes(env.dataHome.substr(0, env.dataHome.size() - 1), "");
  ProgmanClient conv;
  EXPECT_NO_THROW(ProgmanAddGroupItem(conv, "Tarnholt", "Tarnholt", env.root + "tarnholt"));
  // No menu entry points at a launcher that is not there.
  EXPECT_FALSE(std::filesystem::exists(env.configHome + "menus"));
}

}  // namespace
}  // namespace tarnholt
