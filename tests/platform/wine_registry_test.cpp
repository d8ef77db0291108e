/*
 * Tests WineRegistry, which reads a Wine prefix's registry from its user.reg and system.reg files
 * and writes through Wine's reg command. Each write runs "reg add" and then reads the result back
 * with a query or an export. While a wineserver runs for the prefix, reads also go through the reg
 * command, and the same object sees its own writes before Wine saves the files. Failures become
 * exceptions that name the full key. RecordingWine supplies a wine program whose runs a test can
 * list and whose answers it sets with Serve and Fail; LiveWineServer makes IsWineServerRunning
 * true for the prefix while it exists.
 */
#include "platform/wine_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/line_writer.h"
#include "tests/support/golden.h"
#include "tests/support/read_only_files.h"
#include "tests/support/recording_wine.h"
#include "tests/support/scoped_env.h"
#include "tests/support/wine_prefix.h"

namespace tarnholt {
namespace {

using testing::LiveWineServer;
using testing::RecordingWine;
using testing::TestWinePrefix;

constexpr auto kUser = RegistryRoot::CurrentUser;
constexpr auto kMachine = RegistryRoot::LocalMachine;
constexpr char kPalette[] = "Software\\Borland\\Delphi\\3.0\\Palette";
constexpr char kTransfer[] = "software\\borland\\delphi\\3.0\\Transfer";

// Renders a value as name=data, with "#" before a DWORD's number and "other:" before the raw text
// of any other type, so whole lists compare as strings. The final return is reached only for a
// type outside the three cases.
std::string Describe(const RegistryValue& value) {
  switch (value.type) {
    case RegistryValueType::String:
      return value.name + "=" + value.data;
    case RegistryValueType::DWord:
      return value.name + "=#" + std::to_string(value.number);
    case RegistryValueType::Other:
      return value.name + "=other:" + value.data;
  }
  return "";
}

std::vector<std::string> Describe(const std::vector<RegistryValue>& values) {
  std::vector<std::string> lines;
  for (const RegistryValue& value : values) lines.push_back(Describe(value));
  return lines;
}

TEST(WineRegistry, ReadsTheFilesAsWineWritesThem) {
  TestWinePrefix prefix;
  const WineRegistry registry;
  // Names unescaped, characters beyond ASCII in Windows-1252, file order.
  EXPECT_EQ(Describe(registry.Values(kUser, kPalette)),
            (std::vector<std::string>{"Standard=TMainMenu;TPopupMenu;TLabel;TEdit",
                                      "Samples.Hidden=TGauge", "Caf\xE9 \"Pages\"=TCafe",
                                      "ActiveX=", "Win32=TTabControl"}));
  // An expandable string is text; a long binary value goes on over lines.
  EXPECT_EQ(Describe(registry.Values(kUser, "SOFTWARE\\BORLAND\\DELPHI\\3.0\\TRANSFER")),
            (std::vector<std::string>{"Count=1", "Title0=Image Editor",
                                      "Path0=%WINDIR%\\imagedit.exe", "Params0=",
                                      "WorkingDir0=C:\\Program Files\\Borland\\Delphi 3\\Bin\\"}));
  // Leading, trailing and doubled backslashes in a key path are ignored.
  EXPECT_EQ(Describe(registry.Values(kUser, "\\Software\\Borland\\\\Delphi\\3.0\\Globals\\")),
            (std::vector<std::string>{
                "Data=other:hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,"
                "16,17,18,19,1a",
                "Runs=#26", "Lines=other:str(7):\"first\\0second\\0\"", "=default"}));
  // Value names match without regard to case.
  EXPECT_EQ(registry.ReadString(kUser, kTransfer, "count"), "1");
  // A DWORD is read as a string in decimal.
  EXPECT_EQ(registry.ReadString(kUser, "Software\\Borland\\Delphi\\3.0\\Globals", "Runs"), "26");

  // A key exists when it or a key below it is written; the roots keep apart.
  EXPECT_TRUE(registry.KeyExists(kUser, "software\\borland\\DELPHI\\3.0"));
  EXPECT_TRUE(registry.KeyExists(kUser, "Software"));
  EXPECT_FALSE(registry.KeyExists(kUser, "Software\\Borland\\Delphi\\2.0"));
  // Key names match whole parts: "3" does not find "3.0".
  EXPECT_FALSE(registry.KeyExists(kUser, "Software\\Borland\\Delphi\\3"));
  EXPECT_FALSE(registry.KeyExists(kMachine, kPalette));
  EXPECT_TRUE(registry.Values(kUser, "Software\\Borland\\Delphi\\2.0").empty());
  // The classes are the local machine's "Software\Classes".
  EXPECT_EQ(registry.ReadString(RegistryRoot::ClassesRoot, ".PAS", ""), "DelphiUnit");
  EXPECT_EQ(registry.ReadString(kMachine, "Software\\Classes\\.pas", ""), "DelphiUnit");
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::ClassesRoot, ""));
}

// The runs that were "reg add".
std::vector<std::vector<std::string>> RegAdds(const std::vector<std::vector<std::string>>& runs) {
  std::vector<std::vector<std::string>> adds;
  for (const auto& run : runs)
    if (run.size() > 1 && run[1] == "add") adds.push_back(run);
  return adds;
}

// Each write is read back from the server that Wine leaves running after
// it; the files are Wine's to write.
TEST(WineRegistry, WritesThroughWinesRegCommandAndReadsItsWritesBack) {
  TestWinePrefix prefix;
  // Kept so the test can show that the writes leave user.reg untouched.
  const std::string userReg = testing::ReadFileBytes(prefix.folder + "user.reg");
  const std::string user = "HKEY_CURRENT_USER\\software\\borland\\delphi\\";
  RecordingWine wine;
  wine.Serve(user + "3.0\\Transfer", {"\"Count\"=\"1\""});
  WineRegistry registry(wine.program);
  std::vector<bool> busy;
  // Records each call, so the test can check that calls come in true/false pairs, one pair per
  // run.
  registry.ShowBusy = [&](bool on) { busy.push_back(on); };
  {
    const LiveWineServer server(prefix.folder);
    registry.CreateKey(kUser, "software\\borland\\delphi\\4.0");
    // Not added again: only 4.0 appears among the reg adds below.
    registry.CreateKey(kUser, "software\\borland\\delphi\\3.0");  // there already
    registry.WriteString(kUser, kTransfer, "Count", "2");
    registry.WriteString(kUser, kTransfer, "Title1", "Tarnholt 4.0 \xA9");
    // The leading and doubled backslashes are cleaned from the key before it goes to reg.
    registry.WriteString(RegistryRoot::ClassesRoot, "\\Tarnholt\\\\DefaultIcon", "",
                         "\"Z:\\Tarnholt\\Tarnholt.exe\",0");
    // "/d" as data is passed as a literal argument after the /d switch.
    registry.WriteString(kMachine, "SOFTWARE\\Classes\\Tarnholt\\Shell\\Open\\Command", "", "/d");
    EXPECT_EQ(registry.ReadString(kUser, kTransfer, "Title1"), "Tarnholt 4.0 \xA9");
  }
  const std::string command = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Tarnholt\\Shell\\Open\\Command";
  const std::vector<std::vector<std::string>> runs = wine.Runs();
  EXPECT_EQ(
      RegAdds(runs),
      (std::vector<std::vector<std::string>>{
          {"reg", "add", user + "4.0", "/f"},
          {"reg", "add", user + "3.0\\Transfer", "/v", "Count", "/t", "REG_SZ", "/d", "2", "/f"},
          {"reg", "add", user + "3.0\\Transfer", "/v", "Title1", "/t", "REG_SZ", "/d",
           "Tarnholt 4.0 \xC2\xA9", "/f"},
          {"reg", "add", "HKEY_CLASSES_ROOT\\Tarnholt\\DefaultIcon", "/ve", "/t", "REG_SZ", "/d",
           "\"Z:\\Tarnholt\\Tarnholt.exe\",0", "/f"},
          {"reg", "add", command, "/ve", "/t", "REG_SZ", "/d", "/d", "/f"},
      }));
  // After each write, what Wine made of it.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (runs[i][1] != "add") continue;
    ASSERT_LT(i + 1, runs.size());
    // A key creation has four arguments and is checked with "reg query"; a value write is checked
    // by exporting its key.
    const std::string readBack = runs[i].size() == 4 ? "query" : "export";
    EXPECT_EQ(std::vector<std::string>(runs[i + 1].begin(), runs[i + 1].begin() + 3),
              (std::vector<std::string>{"reg", readBack, runs[i][2]}));
  }
  // The wait cursor while each runs.
  ASSERT_EQ(busy.size(), 2 * runs.size());
  for (std::size_t i = 0; i < busy.size(); ++i) EXPECT_EQ(busy[i], i % 2 == 0) << i;
  EXPECT_EQ(testing::ReadFileBytes(prefix.folder + "user.reg"), userReg);

  // Until Wine saves them, the writes are read back as made, in any case of
  // letters and through either name of the classes.
  EXPECT_TRUE(registry.KeyExists(kUser, "Software\\Borland\\Delphi\\4.0"));
  EXPECT_TRUE(registry.KeyExists(kMachine, "software\\classes\\tarnholt"));
  EXPECT_TRUE(registry.KeyExists(RegistryRoot::ClassesRoot, "Tarnholt\\Shell"));
  // The new Title1 follows the values from the file, and Count shows the written "2".
  EXPECT_EQ(Describe(registry.Values(kUser, kTransfer)),
            (std::vector<std::string>{"Count=2", "Title0=Image Editor",
                                      "Path0=%WINDIR%\\imagedit.exe", "Params0=",
                                      "WorkingDir0=C:\\Program Files\\Borland\\Delphi 3\\Bin\\",
                                      "Title1=Tarnholt 4.0 \xA9"}));
  // Written through ClassesRoot and read back through the local machine's Software\Classes.
  EXPECT_EQ(registry.ReadString(kMachine, "Software\\Classes\\Tarnholt\\DefaultIcon", ""),
            "\"Z:\\Tarnholt\\Tarnholt.exe\",0");
  // Another object reads the files alone.
  EXPECT_FALSE(WineRegistry().KeyExists(kUser, "Software\\Borland\\Delphi\\4.0"));
}

// Wine reads its command line in the locale's character set: whatever this
// process's locale, it runs under a UTF-8 one. A Wine that still stores
// another text than the one given, or none, is a failed write.
TEST(WineRegistry, WineRunsUnderAUtf8LocaleAndWhatItStoresIsChecked) {
  TestWinePrefix prefix;
  const std::string path = "C:\\Komponenten f\xFCr Delphi\\Tarnholt.exe";
  struct Locale {
    const char* name;
    std::optional<std::string> lang;
  };
  // LC_ALL and LC_CTYPE are unset so that only LANG, or nothing, decides the locale.
  for (const Locale& locale : {Locale{"LANG=C", "C"}, Locale{"POSIX", "POSIX"},
                               Locale{"no locale variables", std::nullopt}}) {
    SCOPED_TRACE(locale.name);
    testing::ScopedEnv all("LC_ALL", std::nullopt);
    testing::ScopedEnv characterType("LC_CTYPE", std::nullopt);
    testing::ScopedEnv lang("LANG", locale.lang);
    RecordingWine wine;
    wine.StartServing();
    const LiveWineServer server(prefix.folder);
    WineRegistry registry(wine.program);
    registry.WriteString(kUser, kTransfer, "Path1", path);
    EXPECT_EQ(registry.ReadString(kUser, kTransfer, "Path1"), path);
    // All three runs of wine in this round were given UTF-8 as their character map.
    EXPECT_EQ(wine.Charmaps(), (std::vector<std::string>(3, "UTF-8")));
  }

  RecordingWine wine;
  wine.StartServing();
  // The recorded wine now reads its arguments as ASCII, so what it stores differs from what was
  // given.
  wine.ReadArgumentsAsAscii();
  const LiveWineServer server(prefix.folder);
  WineRegistry registry(wine.program);
  const std::string transfer = "HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer";
  try {
    registry.WriteString(kUser, kTransfer, "Path1", path);
    ADD_FAILURE() << "no error";
  } catch (const WriteError& error) {
    // The stored text is quoted beside the intended one.
    EXPECT_EQ(std::string(error.what()),
              "Could not write " + transfer +
                  ", value Path1 through Wine's reg command: it reads "
                  "back as \"C:\\Komponenten fC<r Delphi\\Tarnholt.exe\", not \"" +
                  path + "\".");
  }
  try {
    // A value name beyond ASCII is lost entirely, so nothing reads back at all.
    registry.WriteString(kUser, kTransfer, "Pfad\xFC", "x");
    ADD_FAILURE() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Could not write " + transfer +
                  ", value Pfad\xFC through Wine's reg command: it does not read back.");
  }
  // A key Wine did not make.
  testing::WriteFileBytes(wine.folder + "wine",
                          "#!/bin/sh\n"
                          "[ \"$2\" = query ] && exit 1\n"
                          "exit 0\n");
  try {
    registry.CreateKey(kUser, "Software\\Tarnholt");
    ADD_FAILURE() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Could not write HKEY_CURRENT_USER\\Software\\Tarnholt through Wine's reg command: "
              "the key does not read back.");
  }
  // The failed creation is not kept as a write made.
  EXPECT_FALSE(registry.KeyExists(kUser, "Software\\Tarnholt"));
}

TEST(WineRegistry, AFailedRegCommandIsAWriteErrorNamingTheKey) {
  TestWinePrefix prefix;
  RecordingWine wine;
  // Every run of wine now exits with code 1 and prints this text.
  wine.Fail(1, "reg: Unable to add the value");
  WineRegistry registry(wine.program);
  try {
    registry.WriteString(kUser, kTransfer, "Count", "1");
    FAIL() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Could not write HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer, value "
              "Count through Wine's reg command: exit code 1 (reg: Unable to add the value).");
  }
  // Nothing that failed is read back.
  EXPECT_EQ(registry.ReadString(kUser, kTransfer, "Count"), "1");
  EXPECT_THROW(registry.CreateKey(kUser, "Software\\Tarnholt"), WriteError);
  EXPECT_FALSE(registry.KeyExists(kUser, "Software\\Tarnholt"));

  // Without Wine the prefix is still read.
  WineRegistry readOnly;
  EXPECT_EQ(readOnly.ReadString(kUser, kTransfer, "Title0"), "Image Editor");
  try {
    // An empty value name is reported as the key's default value.
    readOnly.WriteString(kUser, kTransfer, "", "x");
    FAIL() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Could not write HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer, its "
              "default value: Wine is not installed.");
  }
}

// While a wineserver runs, the files lag behind it: what is read comes from
// the server, exactly, through the reg command; once it has ended, from the
// files again.
TEST(WineRegistry, WhileItsServerRunsTheRegistryIsReadFromIt) {
  TestWinePrefix prefix;
  RecordingWine wine;
  const std::string transfer = "HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer";
  // The served export holds escapes, a hex(2) value continued on a second line, and a DWORD.
  wine.Serve(transfer, {"@=\"def\"", "\"Count\"=\"2\"", "\"Title0\"=\"Image Editor\"",
                        "\"Title1\"=\"Gr\xC3\xBC\xC3\x9F   \\\\ \\\"x\\\"\"",
                        "\"Path1\"=hex(2):25,00,\\", "  57,00", "\"Runs\"=dword:0000001a"});
  wine.Serve(transfer + "\\Sub", {"\"Title9\"=\"not this key's\""});
  WineRegistry registry(wine.program);
  // No server runs yet, so the file's value is read and wine is never started.
  EXPECT_EQ(registry.ReadString(kUser, kTransfer, "Count"), "1");
  EXPECT_TRUE(wine.Runs().empty());
  {
    const LiveWineServer server(prefix.folder);
    EXPECT_TRUE(IsWineServerRunning(prefix.folder));
    // UTF-8 from the export becomes Windows-1252 and the escapes are undone. hex(2) stays raw text
    // with its continuation joined, and dword 0x1a reads as 26.
    EXPECT_EQ(Describe(registry.Values(kUser, kTransfer)),
              (std::vector<std::string>{"=def", "Count=2", "Title0=Image Editor",
                                        "Title1=Gr\xFC\xDF   \\ \"x\"",
                                        "Path1=other:hex(2):25,00,57,00", "Runs=#26"}));
    EXPECT_TRUE(registry.KeyExists(kUser, "software\\borland\\delphi\\3.0"));
    EXPECT_FALSE(registry.KeyExists(kUser, "software\\borland\\delphi\\4.0"));
    EXPECT_TRUE(registry.Values(kUser, "software\\borland\\delphi\\4.0").empty());
    const auto runs = wine.Runs();
    // One export for Values, then one run each for the two KeyExists calls and for Values of 4.0.
    ASSERT_EQ(runs.size(), 4u);
    ASSERT_EQ(runs[0].size(), 5u);
    EXPECT_EQ(std::vector<std::string>(runs[0].begin(), runs[0].begin() + 3),
              (std::vector<std::string>{"reg", "export", transfer}));
    // The export goes to a file of its own, gone afterwards.
    EXPECT_TRUE(runs[0][3].starts_with("Z:\\")) << runs[0][3];
    EXPECT_EQ(runs[0][4], "/y");
    // Dropping "Z:" and turning the backslashes round gives the Linux path of the export file.
    std::string exported = runs[0][3].substr(2);
    std::replace(exported.begin(), exported.end(), '\\', '/');
    EXPECT_FALSE(std::filesystem::exists(exported));
    EXPECT_EQ(runs[1], (std::vector<std::string>{
                           "reg", "query", "HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0"}));
    // Another prefix's server is not this one's.
    const std::string other = testing::MakeTempFolder();
    EXPECT_FALSE(IsWineServerRunning(other));
  }
  // Once the server's scope ends, reads come from the files again.
  EXPECT_FALSE(IsWineServerRunning(prefix.folder));
  EXPECT_EQ(registry.ReadString(kUser, kTransfer, "Count"), "1");
  // Without the wine command the files are all there is.
  const LiveWineServer server(prefix.folder);
  // A server runs, but this object has no wine program, so it reads the files.
  EXPECT_EQ(WineRegistry().ReadString(kUser, kTransfer, "Count"), "1");
}

// A server that cannot be asked must not pass for an empty registry.
TEST(WineRegistry, AReadFromTheServerThatFailsNamesTheKey) {
  TestWinePrefix prefix;
  RecordingWine wine;
  wine.Fail(3, "wine: could not load kernel32.dll");
  const LiveWineServer server(prefix.folder);
  const WineRegistry registry(wine.program);
  const std::string key = "HKEY_CURRENT_USER\\software\\borland\\delphi\\3.0\\Transfer";
  try {
    registry.Values(kUser, kTransfer);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "Could not read " + key +
                                             " through Wine's reg command: exit code 3 (wine: "
                                             "could not load kernel32.dll).");
  }
  // KeyExists throws as well instead of answering false.
  EXPECT_THROW(registry.KeyExists(kUser, kTransfer), std::runtime_error);
}

TEST(WineRegistry, APrefixThatCannotBeWrittenIsNamed) {
  TestWinePrefix prefix;
  // A fresh prefix has no problem.
  EXPECT_EQ(PrefixWriteProblem(prefix.folder), std::nullopt);
  // The prefix folder itself (the empty part), then each registry file, is made read-only in turn.
  for (const char* part : {"", "user.reg", "system.reg"}) {
    SCOPED_TRACE(part);
    const std::string path = prefix.folder + part;
    const testing::ReadOnlyFiles readOnly({path});
    if (!readOnly.Held()) GTEST_SKIP() << "files cannot be made read-only here";
    const std::optional<std::string> problem = PrefixWriteProblem(prefix.folder);
    ASSERT_TRUE(problem);
    // The message starts with the path at fault and a colon.
    EXPECT_TRUE(problem->starts_with(path + ": ")) << *problem;
  }
  // After the loop, the prefix again reports no problem.
  EXPECT_EQ(PrefixWriteProblem(prefix.folder), std::nullopt);
}

// The files are read afresh: a prefix that loses its registry reads as empty.
TEST(WineRegistry, MissingFilesReadAsAnEmptyRegistry) {
  TestWinePrefix prefix;
  const WineRegistry registry;
  std::filesystem::remove(prefix.folder + "user.reg");
  // The object was made before the removal, yet it finds the key gone.
  EXPECT_FALSE(registry.KeyExists(kUser, "Software"));
  EXPECT_TRUE(registry.Values(kUser, kPalette).empty());
  // The machine's keys come from system.reg, which is still there.
  EXPECT_TRUE(registry.KeyExists(kMachine, "Software\\Microsoft"));
}

}  // namespace
}  // namespace tarnholt
