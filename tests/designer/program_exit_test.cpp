// Tarnholt run as a user runs it, in a home of its own: F1 opens the help
// through the desktop's opener, which goes on running as a browser does;
// after File|Exit nothing of Tarnholt's is left, neither a process nor its
// second-copy lock, and the opener holds no descriptor of Tarnholt's.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/instance_lock.h"
#include "platform/run_program.h"
#include "tests/support/golden.h"
#include "tests/support/processes.h"
#include "tests/support/scoped_env.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::DescriptorsBeyondTheStandardThree;
using testing::ProcessesOf;
using testing::ReadFileBytes;
using testing::ScopedEnv;
using testing::WriteFileBytes;

TEST(ProgramExitTest, AfterF1AndExitNothingOfTarnholtIsLeftWhileTheOpenerGoesOn) {
  const std::string root = testing::MakeTempFolder();
  // The program beside its help pages, as installed; no settings file yet.
  const std::string program = root + "tarnholt/tarnholt";
  fs::create_directories(root + "tarnholt");
  fs::copy_file(TARNHOLT_DESIGNER, program);
  fs::copy(testing::TestDataPath("../help"), root + "tarnholt/help");
  // The desktop's opener: it notes what it was given and runs on, as a
  // browser that xdg-open runs in its own place.
  fs::create_directories(root + "bin");
  const std::string opener = root + "bin/xdg-open";
  WriteFileBytes(opener, "#!/bin/sh\nprintf '%s' \"$*\" > \"" + root +
                             "opened.part\"\necho $$ > \"" + root + "opener.pid\"\nmv \"" + root +
                             "opened.part\" \"" + root + "opened\"\nexec sleep 600\n");
  ::chmod(opener.c_str(), 0755);
  for (const char* folder : {"run", "home", "registry", "windows"})
    fs::create_directories(root + folder);
  fs::permissions(root + "run", fs::perms::owner_all);  // as a runtime folder is

  const ScopedEnv path("PATH", root + "bin:/usr/bin:/bin");
  const ScopedEnv runtime("XDG_RUNTIME_DIR", root + "run");
  const ScopedEnv home("HOME", root + "home");
  const ScopedEnv config("XDG_CONFIG_HOME", root + "home/.config");
  const ScopedEnv registry("TARNHOLT_REGISTRY_DIR", root + "registry");
  const ScopedEnv windows("TARNHOLT_WINDOWS_DIR", root + "windows");
  const ScopedEnv wine("WINEPREFIX", root + "no-wine");
  const ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  // The user who presses F1 and exits, loaded as a plugin of the program's.
  const ScopedEnv plugins("QT_PLUGIN_PATH", TARNHOLT_TEST_PLUGINS);
  const ScopedEnv user("QT_QPA_GENERIC_PLUGINS", "f1exituser");

  TRunProgram tarnholt;
  tarnholt.ExeFile = program;
  const RunResult& result = tarnholt.ExecuteAndWait(180s);
  const std::string pidText = ReadFileBytes(root + "opener.pid");
  const pid_t openerPid = pidText.empty() ? 0 : std::stoi(pidText);
  EXPECT_EQ(result.StatusText(), "exit code 0") << result.errorOutput;
  EXPECT_EQ(result.errorOutput.find("unexpected"), std::string::npos) << result.errorOutput;
  EXPECT_EQ(result.errorOutput.find("No such plugin"), std::string::npos) << result.errorOutput;
  EXPECT_EQ(ReadFileBytes(root + "opened"), root + "tarnholt/help/index.html");
  ASSERT_NE(openerPid, 0) << "F1 started no opener";

  // No copy of Tarnholt waits for the opener; the lock is free for the next one.
  for (auto deadline = std::chrono::steady_clock::now() + 5s;
       !ProcessesOf(program).empty() && std::chrono::steady_clock::now() < deadline;)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(ProcessesOf(program), std::vector<pid_t>{});
  InstanceLock next(root + "run/tarnholt.lock");
  EXPECT_EQ(next.TryAcquire(), InstanceLock::Outcome::Acquired);

  // The opener runs on, with nothing of Tarnholt's but its standard streams.
  EXPECT_EQ(::kill(openerPid, 0), 0) << "the opener was stopped";
  EXPECT_EQ(DescriptorsBeyondTheStandardThree(openerPid), std::vector<std::string>{});
  ::kill(openerPid, SIGKILL);
  for (const pid_t left : ProcessesOf(program)) ::kill(left, SIGKILL);
}

}  // namespace
}  // namespace tarnholt
