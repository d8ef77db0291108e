#pragma once
// The program runner: starts an outside program from its path and an argument
// vector, never through a shell, so no character of an argument can change
// what runs. A program is either started and left to itself, or waited for
// with a time limit, its output kept for the caller's messages. No program
// gets a descriptor of this process beyond the standard three (input, output,
// errors), nor keeps a copy of this process behind it.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnholt {

struct RunResult {
  enum class Outcome {
    NotStarted,  // the program could not be started; Error says why
    Started,     // started and left to run on its own
    Exited,      // ended with ExitCode
    Signalled,   // ended by signal Signal
    TimedOut,    // still running at the time limit: it was stopped
  };
  Outcome outcome = Outcome::NotStarted;
  int exitCode = 0;
  int signal = 0;
  std::string error;
  std::chrono::milliseconds timeLimit{0};  // of a waited run
  // What a waited run wrote to its standard output and its error output
  // (the first 64 KiB of each).
  std::string output;
  std::string errorOutput;

  bool Succeeded() const { return outcome == Outcome::Exited && exitCode == 0; }
  // The first line of the error output that is not blank, else that of the
  // standard output; empty when there is none.
  std::string FirstErrorLine() const;
  // How the run ended, for a message: "exit code 2", "ended by signal 11",
  // "still running after 30 seconds", "could not be started (No such file or directory)".
  std::string StatusText() const;
};

class TRunProgram {
 public:
  std::string ExeFile;                 // the program's path; no search along PATH
  std::vector<std::string> Arguments;  // passed to it one by one, as they are
  // Its environment, one "NAME=value" each; none: this process's own.
  std::optional<std::vector<std::string>> Environment;
  // Show the wait cursor (through ShowBusy) while a program is being started
  // or waited for.
  bool ShowHourglass = true;
  std::function<void(bool busy)> ShowBusy;

  // Starts the program in a session of its own and returns at once; nobody
  // waits for it and it outlives this process.
  const RunResult& Execute();
  // Runs the program to its end, or stops it (and every process it started in
  // its group) when TimeLimit passes. Its input is empty.
  const RunResult& ExecuteAndWait(std::chrono::milliseconds timeLimit);
  // Starts the program in a session of its own and waits up to TimeLimit
  // for its end, which is then the result (Exited or Signalled). A program
  // still running then is left to run (Started): it may be one that goes on
  // for long, such as a browser started in its place. It stays this
  // process's child, whose end a later run collects, and outlives this
  // process. Its output goes where this program's goes.
  const RunResult& ExecuteAndWatch(std::chrono::milliseconds timeLimit);

  const RunResult& LastResult() const { return result_; }

 private:
  RunResult result_;
};

// The program Name in a folder of PATH, as a shell would find it; nothing
// when no folder holds it.
std::optional<std::string> FindProgramOnPath(const std::string& name);

// Gives SIGCHLD back the system's default handling, for a program's start:
// some shells and service managers start programs with it ignored, and
// then the system takes every ended child away at once, so that no wait
// sees its end and the runner would report /bin/false as still running.
void RestoreDefaultChildSignal();

// The stand-in of the short (8.3) path: the absolute form of Path when it
// names an existing file or folder; empty when it does not.
std::string ShortPathName(const std::string& path);

}  // namespace tarnholt
