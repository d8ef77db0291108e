/*
 * Tests the startup helpers. They cover reading IDE palette page names from a registry store or a
 * Wine prefix, building the list of help folders, the second-copy check on a lock file, and that
 * the real program restores default SIGCHLD handling. IsAnotherInstanceRunning both checks the
 * lock and takes it when it is free. So the order of calls across processes decides each answer.
 */
#include "designer/startup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/registry_store.h"
#include "platform/wine_registry.h"
#include "tests/support/golden.h"
#include "tests/support/processes.h"
#include "tests/support/scoped_env.h"
#include "tests/support/wine_prefix.h"

namespace tarnholt {
namespace {

// Every test value is written under this root.
constexpr auto kUser = RegistryRoot::CurrentUser;

// Any key under 3.0 hides 2.0 entirely, even one holding no palette values. Pages ending in
// ".Hidden" in any case are skipped, names keep the order they were written in, and empty data or
// an empty name is dropped.
TEST(PalettePageNames, TakesTheNamesOfTheNewestIdeAndSkipsHiddenPages) {
  struct Value {
    const char* key;
    const char* name;
    const char* data;
  };
  struct Case {
    const char* title;
    std::vector<Value> values;
    std::vector<std::string> names;
  };
  const char* d3 = "Software\\Borland\\Delphi\\3.0\\Palette";
  const char* d2 = "Software\\Borland\\Delphi\\2.0\\cmplib32.dcl.Palette";
  const Case cases[] = {
      {"no IDE", {}, {}},
      {"hidden pages in any case",
       {{d3, "Standard", "TMainMenu"}, {d3, "Samples.Hidden", "TGauge"}, {d3, "ActiveX.hidden", "TChart"}},
       {"Standard"}},
      {"Delphi 3 in file order",
       {{d3, "Win32", "TTabControl"}, {d3, "Additional", "TBitBtn"}, {d3, "QReport", "TQuickRep"}},
       {"Win32", "Additional", "QReport"}},
      {"Delphi 2", {{d2, "Standard", "TMainMenu"}, {d2, "Dialogs", "TOpenDialog"}}, {"Standard", "Dialogs"}},
      {"Delphi 3 wins over Delphi 2", {{d2, "Standard", "TMainMenu"}, {d3, "Internet", "TFTP"}}, {"Internet"}},
      {"Delphi 3 without palette values hides Delphi 2",
       {{d2, "Standard", "TMainMenu"}, {"Software\\Borland\\Delphi\\3.0\\Globals", "x", "1"}},
       {}},
      {"values without data and the default value give nothing",
       {{d3, "Empty", ""}, {d3, "", "TButton"}, {d3, "Data Controls", "TDBGrid"}},
       {"Data Controls"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case gets an empty store in a folder of its own.
    RegistryStore store(testing::MakeTempFolder());
    for (const Value& v : c.values) store.WriteString(kUser, v.key, v.name, v.data);
    EXPECT_EQ(PalettePageNames(store), c.names);
  }
  // A line with nothing before "=" is dropped. The name is the text before the first "=", so
  // "A=B=C" gives "A", and a line with no "=" is kept whole.
  EXPECT_EQ(PalettePageNamesFromLines({"=TButton", "A=B=C", "Plain"}),
            (std::vector<std::string>{"A", "Plain"}));
}

// Under Wine the names are those the user's Delphi wrote into the prefix.
TEST(PalettePageNames, ComeFromTheWinePrefixAsTheIdeWroteThem) {
  testing::TestWinePrefix prefix;
  // The expected list fixes both the order and the exact bytes of each name, including the one
  // with quotes.
  EXPECT_EQ(PalettePageNames(WineRegistry()),
            (std::vector<std::string>{"Standard", "Caf\xE9 \"Pages\"", "Win32"}));
}

TEST(HelpLocations, UnderWineTheFoldersThatThePrefixsRegistryListsToo) {
  const std::string program = testing::MakeTempFolder();
  // With TARNHOLT_WINDOWS_DIR unset, the windows folder comes from XDG_CONFIG_HOME, so /cfg gives
  // /cfg/tarnholt/windows/.
  const testing::ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
  {
    const testing::ScopedEnv noPrefix("WINEPREFIX", testing::MakeTempFolder());
    const testing::ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    const HelpLocations plain = DesignerHelpLocations(program);
    EXPECT_EQ(plain.pagesFolder, program + "help/");
    EXPECT_EQ(plain.searchFolders,
              (std::vector<std::string>{program, "/cfg/tarnholt/windows/"}));
  }
  testing::TestWinePrefix prefix;
  prefix.AddFile("Program Files/Borland/Delphi 3/Help/Delphi3.hlp");
  // Inside a prefix, the prefix's windows folder replaces the config one, and the folder of the
  // added help file follows it.
  EXPECT_EQ(DesignerHelpLocations(program).searchFolders,
            (std::vector<std::string>{program, prefix.driveC + "windows/",
                                      prefix.driveC + "Program Files/Borland/Delphi 3/Help/"}));
}

TEST(SecondCopy, DetectedWhileTheFirstRunsAndFreeAgainWhenItEnds) {
  const std::string lock = testing::MakeTempFolder() + "tarnholt.lock";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The forked child takes the lock first and sends back a byte with what it saw. The parent
  // blocks on that byte, so it checks only after the child holds the lock.
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    const char answer = IsAnotherInstanceRunning(lock) ? 'y' : 'n';
    (void)!write(ready[1], &answer, 1);
    // The child sleeps here, holding the lock, until it is killed.
    pause();
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'n');  // the first copy sees no other
  EXPECT_TRUE(IsAnotherInstanceRunning(lock));
  EXPECT_TRUE(IsAnotherInstanceRunning(lock));
  kill(first, SIGKILL);
  // Waiting for the child makes sure it is gone, and its lock freed, before the next check.
  waitpid(first, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_FALSE(IsAnotherInstanceRunning(lock));  // this process holds it now
  // A lock in a folder that does not exist gives false, so startup goes on rather than reporting a
  // second copy.
  EXPECT_FALSE(IsAnotherInstanceRunning(testing::MakeTempFolder() + "no/folder/tarnholt.lock"));
}

// Started with SIGCHLD ignored, as some shells and service managers start
// programs, the real program gives it back its default handling at once.
TEST(ChildSignal, TarnholtStartedWithItIgnoredRestoresTheDefault) {
  // Every folder the program uses points into a fresh temp tree, so nothing outside it is read or
  // changed.
  const std::string root = testing::MakeTempFolder();
  for (const char* folder : {"run", "home", "registry", "windows"})
    std::filesystem::create_directories(root + folder);
  const testing::ScopedEnv runtime("XDG_RUNTIME_DIR", root + "run");
  const testing::ScopedEnv home("HOME", root + "home");
  const testing::ScopedEnv config("XDG_CONFIG_HOME", root + "home/.config");
  const testing::ScopedEnv registry("TARNHOLT_REGISTRY_DIR", root + "registry");
  const testing::ScopedEnv windows("TARNHOLT_WINDOWS_DIR", root + "windows");
  const testing::ScopedEnv wine("WINEPREFIX", root + "no-wine");
  const testing::ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  const pid_t tarnholt = testing::StartWithChildSignalIgnored(TARNHOLT_DESIGNER);
  ASSERT_GT(tarnholt, 0);
  // This waits up to 30 seconds for the process to go back to the default SIGCHLD handling.
  EXPECT_TRUE(testing::StopsIgnoringChildSignal(tarnholt, TARNHOLT_DESIGNER,
                                                std::chrono::seconds(30)));
  testing::StopChild(tarnholt);
}

}  // namespace
}  // namespace tarnholt
