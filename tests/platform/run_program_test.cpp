/*
 * Tests TRunProgram in its three ways of running a program. Execute starts it apart from this
 * process and returns at once. ExecuteAndWait collects its output and end, and stops it at a time
 * limit. ExecuteAndWatch waits up to a limit and otherwise reports it as started and leaves it
 * running. Each run fills a RunResult whose StatusText, FirstErrorLine and Succeeded the tests
 * compare, and calls ShowBusy with true and then false. The helpers write shell scripts and poll
 * for files or process ends.
 */
#include "platform/run_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/processes.h"
#include "tests/support/scoped_env.h"

namespace tarnholt {
namespace {

using namespace std::chrono_literals;
using testing::MakeTempFolder;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// An executable script in Folder; the runner starts it as a program of its own.
std::string MakeScript(const std::string& folder, const std::string& name,
                       const std::string& body) {
  // The script gets a "#!/bin/sh" line and mode 0755, so the system can run it directly through
  // its interpreter.
  const std::string path = folder + name;
  WriteFileBytes(path, "#!/bin/sh\n" + body);
  chmod(path.c_str(), 0755);
  return path;
}

// Polls every 10 ms; false once the limit passes without the file.
bool WaitForFile(const std::string& path, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Gone, or dead and waiting for its new parent to collect it.
bool ProcessIsGone(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    // kill with signal 0 only checks for the process; failure means it no longer exists.
    if (kill(pid, 0) != 0) return true;
    const std::string stat = ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
    // The state letter follows ") " after the command name in /proc/<pid>/stat; rfind finds the
    // last parenthesis even if the name itself holds one.
    const auto end = stat.rfind(')');
    if (end != std::string::npos && stat.substr(end + 2, 1) == "Z") return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

// Arguments that a shell would split, expand or run reach the program as they are.
const std::vector<std::string> kAwkwardArguments = {
    "two words", "$HOME", "a;touch injected", "`id`", "*", "", "quote\"s"};

TEST(RunProgramTest, DetachedStartReturnsAtOnceAndPassesEachArgumentWhole) {
  const std::string folder = MakeTempFolder();
  // The arguments go to a file of their own, renamed into place when whole.
  const std::string part = folder + "args.part";
  // The script sleeps one second before it writes anything, so an Execute that waited would take
  // longer than the 900 ms allowed below.
  const std::string program =
      MakeScript(folder, "slow",
                 "sleep 1\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + part + "\"\n" +
                     "mv \"" + part + "\" \"" + folder + "args\"\n");
  TRunProgram runner;
  runner.ExeFile = program;
  runner.Arguments = kAwkwardArguments;
  std::vector<bool> busy;
  runner.ShowBusy = [&busy](bool on) { busy.push_back(on); };

  const auto start = std::chrono::steady_clock::now();
  const RunResult& result = runner.Execute();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
  EXPECT_EQ(result.outcome, RunResult::Outcome::Started);
  // Nothing has been written yet: the run returned before the script got past its sleep.
  EXPECT_FALSE(std::filesystem::exists(folder + "args"));
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));

  // Not a child of ours: nothing is left for this process to collect.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);

  // The script is still running on its own; it gets five seconds to finish writing.
  ASSERT_TRUE(WaitForFile(folder + "args", 5s));
  EXPECT_EQ(ReadFileBytes(folder + "args"),
            "two words\n$HOME\na;touch injected\n`id`\n*\n\nquote\"s\n");
  // No shell parsed the arguments, so "a;touch injected" ran nothing.
  EXPECT_FALSE(std::filesystem::exists("injected"));
}

// Standard output and error output are kept apart; the empty argument comes back as an empty line.
TEST(RunProgramTest, WaitedRunPassesEachArgumentWholeAndKeepsTheOutput) {
  const std::string folder = MakeTempFolder();
  TRunProgram runner;
  runner.ExeFile = MakeScript(folder, "echoargs",
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
                              "echo 'to errors' >&2\n");
  runner.Arguments = kAwkwardArguments;
  const RunResult& result = runner.ExecuteAndWait(5s);
  EXPECT_TRUE(result.Succeeded());
  EXPECT_EQ(result.output, "two words\n$HOME\na;touch injected\n`id`\n*\n\nquote\"s\n");
  EXPECT_EQ(result.errorOutput, "to errors\n");
  EXPECT_EQ(result.StatusText(), "exit code 0");
}

// A program given an environment gets that one alone, however it is
// started; one given none gets this process's.
TEST(RunProgramTest, TheEnvironmentGivenIsTheProgramsWhole) {
  const std::string folder = MakeTempFolder();
  const testing::ScopedEnv ours("TARNHOLT_RUN_TEST", "ours");
  const testing::ScopedEnv other("TARNHOLT_RUN_OTHER", "other");
  const std::string program =
      MakeScript(folder, "env",
                 "printf '%s|%s\\n' \"$TARNHOLT_RUN_TEST\" \"$TARNHOLT_RUN_OTHER\" > \"$1.part\"\n"
                 "/bin/mv \"$1.part\" \"$1\"\n");
  // Each way of running has its own output file. The script writes to ".part" and renames it, so
  // WaitForFile sees only a whole file; mv is named by its full path, as the given environment
  // holds no PATH.
  const auto run = [&](const char* how, std::optional<std::vector<std::string>> environment) {
    const std::string out = folder + how;
    TRunProgram runner;
    runner.ExeFile = program;
    runner.Arguments = {out};
    runner.Environment = std::move(environment);
    if (std::string(how) == "detached")
      runner.Execute();
    else if (std::string(how) == "watched")
      runner.ExecuteAndWatch(5s);
    else
      runner.ExecuteAndWait(5s);
    EXPECT_TRUE(WaitForFile(out, 5s)) << how;
    const std::string text = ReadFileBytes(out);
    std::filesystem::remove(out);
    return text;
  };
  for (const char* how : {"detached", "watched", "waited"}) {
    SCOPED_TRACE(how);
    // TARNHOLT_RUN_OTHER is set in this process but prints empty, so nothing was inherited beside
    // the given list.
    EXPECT_EQ(run(how, std::vector<std::string>{"TARNHOLT_RUN_TEST=given"}), "given|\n");
    EXPECT_EQ(run(how, std::nullopt), "ours|other\n");
  }
}

// FirstErrorLine takes the first line of error output that is not blank, without its CR; with no
// error output it takes the first output line as it is, leading spaces included, and with neither
// it is empty.
TEST(RunProgramTest, HowAWaitedRunEnded) {
  struct Case {
    const char* name;
    const char* body;
    RunResult::Outcome outcome;
    int exitCode;
    int signal;
    const char* firstErrorLine;
    const char* status;
  };
  const Case cases[] = {
      {"success", "echo done\nexit 0\n", RunResult::Outcome::Exited, 0, 0, "done", "exit code 0"},
      {"failure",
       "echo 'Compiling x.rc'\n"
       "printf '\\n  \\nError x.rc 3: bad line\\r\\nmore\\n' >&2\n"
       "exit 3\n",
       RunResult::Outcome::Exited, 3, 0, "Error x.rc 3: bad line", "exit code 3"},
      {"only output", "echo '  first'\necho second\nexit 1\n", RunResult::Outcome::Exited, 1, 0,
       "  first", "exit code 1"},
      {"silent", "exit 2\n", RunResult::Outcome::Exited, 2, 0, "", "exit code 2"},
      {"signal", "kill -TERM $$\n", RunResult::Outcome::Signalled, 0, SIGTERM, "",
       "ended by signal 15"},
  };
  const std::string folder = MakeTempFolder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRunProgram runner;
    runner.ExeFile = MakeScript(folder, c.name, c.body);
    const RunResult& result = runner.ExecuteAndWait(5s);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.signal, c.signal);
    EXPECT_EQ(result.Succeeded(), c.outcome == RunResult::Outcome::Exited && c.exitCode == 0);
    EXPECT_EQ(result.FirstErrorLine(), c.firstErrorLine);
    EXPECT_EQ(result.StatusText(), c.status);
  }
}

TEST(RunProgramTest, TimeLimitStopsTheProgramAndWhatItStarted) {
  const std::string folder = MakeTempFolder();
  TRunProgram runner;
  // The script starts a background sleep and records its own and the sleep's process IDs before it
  // waits on it.
  runner.ExeFile = MakeScript(folder, "hang",
                              "sleep 30 &\n"
                              "echo $! > \"" + folder + "child\"\n"
                              "echo $$ > \"" + folder + "self\"\n"
                              "echo 'partial output'\n"
                              "wait\n");
  const auto start = std::chrono::steady_clock::now();
  // A limit of 1500 ms is reported as "1 second", whole seconds rounded down.
  const RunResult& result = runner.ExecuteAndWait(1500ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  EXPECT_EQ(result.outcome, RunResult::Outcome::TimedOut);
  EXPECT_FALSE(result.Succeeded());
  EXPECT_EQ(result.StatusText(), "still running after 1 second");
  // Output written before the limit is kept.
  EXPECT_EQ(result.output, "partial output\n");
  for (const char* pidFile : {"self", "child"}) {
    SCOPED_TRACE(pidFile);
    const std::string pid = ReadFileBytes(folder + pidFile);
    ASSERT_FALSE(pid.empty());
    // The time limit stops the background sleep as well as the script.
    EXPECT_TRUE(ProcessIsGone(std::stoi(pid), 2s));
  }

  // StatusText for a timeout depends only on timeLimit; 30 seconds takes the plural.
  RunResult minutes;
  minutes.outcome = RunResult::Outcome::TimedOut;
  minutes.timeLimit = 30s;
  EXPECT_EQ(minutes.StatusText(), "still running after 30 seconds");
}

TEST(RunProgramTest, TheProgramsEndEndsTheWaitThoughALeftoverHoldsItsOutput) {
  const std::string folder = MakeTempFolder();
  TRunProgram runner;
  // The background sleep inherits the output pipe and keeps it open for five seconds after the
  // script exits.
  runner.ExeFile = MakeScript(folder, "leaves", "sleep 5 &\necho started\nexit 0\n");
  const auto start = std::chrono::steady_clock::now();
  const RunResult& result = runner.ExecuteAndWait(10s);
  // The wait ends at the script's exit and does not wait for the pipe to close.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_TRUE(result.Succeeded());
  EXPECT_EQ(result.output, "started\n");
}

TEST(RunProgramTest, MuchOutputNeitherBlocksTheProgramNorGrowsWithoutEnd) {
  const std::string folder = MakeTempFolder();
  TRunProgram runner;
  // 20000 lines of "line N of output" come to 408890 bytes, far over the 64 KiB that is kept.
  runner.ExeFile = MakeScript(folder, "chatty",
                              "i=0\nwhile [ $i -lt 20000 ]; do echo \"line $i of output\"; "
                              "i=$((i+1)); done\necho failed >&2\nexit 4\n");
  const RunResult& result = runner.ExecuteAndWait(20s);
  EXPECT_EQ(result.outcome, RunResult::Outcome::Exited);
  EXPECT_EQ(result.exitCode, 4);
  // Output is cut to exactly 65536 bytes and keeps its beginning; the error output, written after
  // it, is still read.
  EXPECT_EQ(result.output.size(), 64u * 1024u);
  EXPECT_EQ(result.output.substr(0, 18), "line 0 of output\nl");
  EXPECT_EQ(result.FirstErrorLine(), "failed");
}

TEST(RunProgramTest, ProgramsThatCannotStart) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "plain", "#!/bin/sh\nexit 0\n");  // not executable
  // No "#!" line: only a shell would run it, and the runner uses none.
  const std::string noInterpreter = folder + "bare";
  // Executable but without an interpreter line, so exec fails with ENOEXEC and no shell is tried;
  // "ran" would show otherwise.
  WriteFileBytes(noInterpreter, "touch \"" + folder + "ran\"\n");
  chmod(noInterpreter.c_str(), 0755);
  struct Case {
    std::string program;
    std::string status;
  };
  // An empty program name fails like a missing file.
  const Case cases[] = {
      {folder + "missing", "could not be started (No such file or directory)"},
      {folder + "plain", "could not be started (Permission denied)"},
      {noInterpreter, "could not be started (Exec format error)"},
      {"", "could not be started (No such file or directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    TRunProgram runner;
    runner.ExeFile = c.program;
    std::vector<bool> busy;
    runner.ShowBusy = [&busy](bool on) { busy.push_back(on); };
    // The same runner is started twice; LastResult reports the most recent run.
    EXPECT_EQ(runner.Execute().outcome, RunResult::Outcome::NotStarted);
    EXPECT_EQ(runner.LastResult().StatusText(), c.status);
    EXPECT_EQ(runner.ExecuteAndWait(5s).outcome, RunResult::Outcome::NotStarted);
    EXPECT_EQ(runner.LastResult().StatusText(), c.status);
    EXPECT_FALSE(runner.LastResult().Succeeded());
    // The wait cursor goes back also when nothing started.
    EXPECT_EQ(busy, (std::vector<bool>{true, false, true, false}));
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "ran"));
}

TEST(RunProgramTest, AWatchedRunEndsWithinItsLimitOrIsLeftToRun) {
  const std::string folder = MakeTempFolder();
  struct Case {
    const char* name;
    std::string body;
    RunResult::Outcome outcome;
    const char* status;
  };
  // Every script gets the awkward arguments; only "opened" writes them out.
  const Case cases[] = {
      {"opened", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + folder + "args\"\n",
       RunResult::Outcome::Exited, "exit code 0"},
      {"failed", "exit 3\n", RunResult::Outcome::Exited, "exit code 3"},
      {"signal", "kill -TERM $$\n", RunResult::Outcome::Signalled, "ended by signal 15"},
      // A browser that the opener runs in its own place goes on after the limit.
      {"goes on", "echo $$ > \"" + folder + "pid\"\nexec sleep 30\n", RunResult::Outcome::Started,
       "started"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRunProgram runner;
    runner.ExeFile = MakeScript(folder, c.name, c.body);
    runner.Arguments = kAwkwardArguments;
    std::vector<bool> busy;
    runner.ShowBusy = [&busy](bool on) { busy.push_back(on); };
    const auto start = std::chrono::steady_clock::now();
    // Each script either ends within the one-second limit or, for "goes on", is still running when
    // it expires.
    const RunResult& result = runner.ExecuteAndWatch(1s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.StatusText(), c.status);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    // A program that ended is collected at once.
    if (c.outcome != RunResult::Outcome::Started) {
      EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    }
  }
  EXPECT_EQ(ReadFileBytes(folder + "args"),
            "two words\n$HOME\na;touch injected\n`id`\n*\n\nquote\"s\n");
  const std::string pidText = ReadFileBytes(folder + "pid");
  ASSERT_FALSE(pidText.empty());
  const pid_t left = std::stoi(pidText);
  // Still alive after ExecuteAndWatch returned: the watch did not kill it.
  EXPECT_EQ(kill(left, 0), 0) << "the program left to run was stopped";
  // This process itself is the parent that waits, not a copy of it.
  EXPECT_EQ(testing::ParentOf(left), getpid());
  // This process is its parent, so the dead sleep stays a zombie until it is collected;
  // ProcessIsGone accepts that state.
  kill(left, SIGKILL);
  ASSERT_TRUE(ProcessIsGone(left, 2s));

  // The next run collects the one that ended meanwhile.
  TRunProgram missing;
  missing.ExeFile = folder + "missing";
  EXPECT_EQ(missing.ExecuteAndWatch(1s).StatusText(),
            "could not be started (No such file or directory)");
  // ECHILD: the failed run's collection of ended children has already reaped the killed one.
  EXPECT_EQ(waitpid(left, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// Whatever this process holds (here a file opened without close-on-exec, as
// a library may leave one) stays with it: a program of each kind of run
// gets its standard three descriptors only.
TEST(RunProgramTest, NoDescriptorOfThisProcessReachesTheProgram) {
  const std::string folder = MakeTempFolder();
  // Opened without O_CLOEXEC, so only the runner can keep it away from the program.
  const int held = open((folder + "held").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  // The script records its process ID and then becomes "sleep 3", which keeps it alive long enough
  // to be examined and lets the waited run finish.
  const std::string program =
      MakeScript(folder, "stays", "echo $$ > \"" + folder + "pid.part\"\nmv \"" + folder +
                                      "pid.part\" \"" + folder + "pid\"\nexec sleep 3\n");
  struct Case {
    const char* name;
    std::function<void(TRunProgram&)> run;
  };
  const Case cases[] = {
      {"started", [](TRunProgram& runner) { runner.Execute(); }},
      {"watched", [](TRunProgram& runner) { runner.ExecuteAndWatch(100ms); }},
      {"waited", [](TRunProgram& runner) { runner.ExecuteAndWait(10s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder + "pid");
    TRunProgram runner;
    runner.ExeFile = program;
    // A waited run returns only at the program's end: it is looked at meanwhile.
    std::thread running([&] { c.run(runner); });
    const bool started = WaitForFile(folder + "pid", 5s);
    std::vector<std::string> descriptors = {"none seen"};
    if (started) {
      // Looked at once the shell has become the program it runs, and the
      // system has closed what the shell's own descriptors were.
      const std::string pid = ReadFileBytes(folder + "pid");
      const std::string name = "/proc/" + std::to_string(std::stoi(pid)) + "/comm";
      // Polls /proc/<pid>/comm until the process is the sleep, for at most five seconds.
      for (auto deadline = std::chrono::steady_clock::now() + 5s;
           ReadFileBytes(name) != "sleep\n" && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(5ms);
      // A further 100 ms before the descriptors are listed.
      std::this_thread::sleep_for(100ms);
      descriptors = testing::DescriptorsBeyondTheStandardThree(std::stoi(pid));
    }
    // A waited run returns only after the three-second sleep ends.
    running.join();
    ASSERT_TRUE(started);
    EXPECT_EQ(descriptors, std::vector<std::string>{});
  }
  close(held);
}

// Started by a shell or service manager that ignores SIGCHLD, the program
// would lose every child's end to the system: a wait then failed, and
// /bin/false was reported as still running. The runner sees each end all
// the same and leaves the handling as it found it.
TEST(RunProgramTest, EndsAndTimeLimitsAreSeenAlsoWithSIGCHLDIgnored) {
  // Sets SIGCHLD to ignored for the whole test and puts the earlier handling back when the test
  // ends, whatever the checks found.
  struct Ignored {
    struct sigaction before {};
    Ignored() {
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      sigemptyset(&ignore.sa_mask);
      sigaction(SIGCHLD, &ignore, &before);
    }
    ~Ignored() { sigaction(SIGCHLD, &before, nullptr); }
  } ignored;
  // True while SIGCHLD is still ignored in this process, that is, the runner put the setting back
  // after changing it.
  const auto stillIgnored = [] {
    struct sigaction now {};
    sigaction(SIGCHLD, nullptr, &now);
    return now.sa_handler == SIG_IGN;
  };
  const std::string folder = MakeTempFolder();
  struct Case {
    const char* name;
    std::string program;
    std::vector<std::string> arguments;
    bool watched;
    std::chrono::milliseconds limit;
    RunResult::Outcome outcome;
    const char* status;
  };
  const Case cases[] = {
      {"false, waited", "/bin/false", {}, false, 10s, RunResult::Outcome::Exited, "exit code 1"},
      {"true, waited", "/bin/true", {}, false, 10s, RunResult::Outcome::Exited, "exit code 0"},
      {"exit 3, waited", "/bin/sh", {"-c", "exit 3"}, false, 10s, RunResult::Outcome::Exited,
       "exit code 3"},
      {"hang, waited", "/bin/sleep", {"30"}, false, 1s, RunResult::Outcome::TimedOut,
       "still running after 1 second"},
      {"false, watched", "/bin/false", {}, true, 10s, RunResult::Outcome::Exited, "exit code 1"},
      {"signal, watched", "/bin/sh", {"-c", "kill -TERM $$"}, true, 10s,
       RunResult::Outcome::Signalled, "ended by signal 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRunProgram runner;
    runner.ExeFile = c.program;
    runner.Arguments = c.arguments;
    const auto start = std::chrono::steady_clock::now();
    const RunResult& result =
        c.watched ? runner.ExecuteAndWatch(c.limit) : runner.ExecuteAndWait(c.limit);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.StatusText(), c.status);
    // An end is seen at once, not at the time limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, c.limit == 1s ? 4s : 5s);
    EXPECT_TRUE(stillIgnored());
  }
  // A program left to run on its own still starts and reports.
  TRunProgram detached;
  detached.ExeFile = MakeScript(folder, "note", "echo started > \"" + folder + "noted\"\n");
  EXPECT_EQ(detached.Execute().StatusText(), "started");
  EXPECT_TRUE(WaitForFile(folder + "noted", 5s));
  EXPECT_TRUE(stillIgnored());
}

// The programs' start gives SIGCHLD back its default handling.
TEST(RunProgramTest, RestoringTheDefaultChildSignalUndoesAnInheritedIgnore) {
  // Sets SIGCHLD to ignored, calls the function in this process and puts the earlier handling back
  // right after reading the result, so later tests are unaffected.
  struct sigaction before {};
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGCHLD, &ignore, &before);
  RestoreDefaultChildSignal();
  struct sigaction now {};
  sigaction(SIGCHLD, nullptr, &now);
  sigaction(SIGCHLD, &before, nullptr);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

// Ahead of the executable in b, PATH holds a relative entry and a file of the same name in a that
// is not executable; the one found is in b.
TEST(FindProgramOnPathTest, TheFirstExecutableOfThatNameInTheFoldersOfPath) {
  const std::string folder = MakeTempFolder();
  std::filesystem::create_directories(folder + "a");
  std::filesystem::create_directories(folder + "b");
  WriteFileBytes(folder + "a/tool", "not executable");
  const std::string tool = MakeScript(folder + "b/", "tool", "exit 0\n");
  const testing::ScopedEnv path("PATH", "relative:" + folder + "a:" + folder + "b");
  EXPECT_EQ(FindProgramOnPath("tool"), tool);
  // No file of that name in any folder gives nullopt.
  EXPECT_EQ(FindProgramOnPath("none"), std::nullopt);
}

// With ShowHourglass off, neither kind of run calls ShowBusy at all.
TEST(RunProgramTest, NoWaitCursorWhenTheHourglassIsOff) {
  const std::string folder = MakeTempFolder();
  TRunProgram runner;
  runner.ExeFile = MakeScript(folder, "quick", "exit 0\n");
  runner.ShowHourglass = false;
  int calls = 0;
  runner.ShowBusy = [&calls](bool) { ++calls; };
  runner.Execute();
  runner.ExecuteAndWait(5s);
  EXPECT_EQ(calls, 0);
}

// ShortPathName gives an existing path as an absolute path, otherwise an empty string; the folder
// itself counts as existing.
TEST(ShortPathNameTest, AbsolutePathOfAnExistingFileElseEmpty) {
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "My Unit.dcr", "");
  EXPECT_EQ(ShortPathName(folder + "My Unit.dcr"), folder + "My Unit.dcr");
  EXPECT_EQ(ShortPathName(folder), folder);
  EXPECT_EQ(ShortPathName(folder + "missing.rc"), "");
  EXPECT_EQ(ShortPathName(folder + "my unit.dcr"), "");  // names keep their case
  EXPECT_EQ(ShortPathName(""), "");

  const std::filesystem::path saved = std::filesystem::current_path();
  // A relative name is resolved against the current folder, which is set back afterwards.
  std::filesystem::current_path(folder);
  EXPECT_EQ(ShortPathName("My Unit.dcr"), folder + "My Unit.dcr");
  std::filesystem::current_path(saved);
}

}  // namespace
}  // namespace tarnholt
