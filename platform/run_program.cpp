#include "platform/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/text.h"

namespace tarnholt {

namespace {

constexpr std::size_t kOutputKept = 64 * 1024;

// Signals whose handling the program gets back as the system's default, so
// that a setting of ours (such as an ignored SIGPIPE) never reaches it.
constexpr std::array kDefaultSignals = {SIGPIPE, SIGXFSZ, SIGINT,  SIGQUIT, SIGTERM,
                                        SIGHUP,  SIGCHLD, SIGUSR1, SIGUSR2, SIGALRM};

// The argv block of a program; it points into the strings given, which must outlive it.
std::vector<char*> ArgumentBlock(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> block;
  block.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) block.push_back(const_cast<char*>(arg.c_str()));
  block.push_back(nullptr);
  return block;
}

// Shows the wait cursor for its lifetime when the runner asks for it.
class BusyGuard {
 public:
  explicit BusyGuard(const TRunProgram& runner)
      : show_(runner.ShowHourglass && runner.ShowBusy ? &runner.ShowBusy : nullptr) {
    if (show_ != nullptr) (*show_)(true);
  }
  ~BusyGuard() {
    if (show_ != nullptr) (*show_)(false);
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  const std::function<void(bool)>* show_;
};

// The two ends of a pipe that no started program inherits; each is closed
// when its time comes or at the end.
class Pipe {
 public:
  Pipe() = default;
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  // False with errno set when the system gives no pipe.
  bool Open() { return pipe2(fds_, O_CLOEXEC) == 0; }
  int ReadEnd() const { return fds_[0]; }
  int WriteEnd() const { return fds_[1]; }
  void CloseRead() { CloseEnd(0); }
  void CloseWrite() { CloseEnd(1); }

 private:
  void CloseEnd(int end) {
    if (fds_[end] >= 0) close(fds_[end]);
    fds_[end] = -1;
  }
  int fds_[2] = {-1, -1};
};

RunResult NotStarted(int error) {
  RunResult result;
  result.outcome = RunResult::Outcome::NotStarted;
  result.error = std::strerror(error);
  return result;
}

pid_t WaitFor(pid_t pid, int* status, int options) {
  pid_t done;
  do {
    done = waitpid(pid, status, options);
  } while (done < 0 && errno == EINTR);
  return done;
}

void ResetSignalsInChild() {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (const int sig : kDefaultSignals) signal(sig, SIG_DFL);
}

// Reads what FD has now, keeping at most kOutputKept bytes in Text; false at
// the end of the stream.
bool ReadAvailable(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count > 0) {
      const std::size_t room = kOutputKept - std::min(kOutputKept, text.size());
      text.append(buffer, std::min(room, static_cast<std::size_t>(count)));
      continue;
    }
    if (count == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

void SetOutcomeFromStatus(RunResult& result, int status) {
  if (WIFEXITED(status)) {
    result.outcome = RunResult::Outcome::Exited;
    result.exitCode = WEXITSTATUS(status);
  } else {
    result.outcome = RunResult::Outcome::Signalled;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
}

std::string FirstNonBlankLine(const std::string& text) {
  for (const std::string& line : SplitLines(text))
    if (!Trim(line).empty()) return TrimRight(line);
  return "";
}

}  // namespace

std::string RunResult::FirstErrorLine() const {
  const std::string line = FirstNonBlankLine(errorOutput);
  return line.empty() ? FirstNonBlankLine(output) : line;
}

std::string RunResult::StatusText() const {
  switch (outcome) {
    case Outcome::NotStarted:
      return "could not be started (" + error + ")";
    case Outcome::Started:
      return "started";
    case Outcome::Exited:
      return "exit code " + std::to_string(exitCode);
    case Outcome::Signalled:
      return "ended by signal " + std::to_string(signal);
    case Outcome::TimedOut: {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeLimit).count();
      return "still running after " + std::to_string(seconds) +
             (seconds == 1 ? " second" : " seconds");
    }
  }
  return "";
}

namespace {

// The helpers below run in forked children of a program that has threads:
// they call only what is safe there.

// Writes what a child has to say to its parent; no fd (-1) takes nothing.
void Report(int fd, const void* data, std::size_t size) {
  if (fd < 0) return;
  [[maybe_unused]] const ssize_t written = write(fd, data, size);
}

// Runs the program with empty input in this process; when that fails, its
// error goes to ReportFd and the process ends.
[[noreturn]] void ExecProgram(const std::vector<char*>& argv, int nullInput, int reportFd) {
  ResetSignalsInChild();
  if (nullInput >= 0) dup2(nullInput, STDIN_FILENO);
  execv(argv[0], argv.data());
  const int error = errno;
  Report(reportFd, &error, sizeof error);
  _exit(127);
}

// The start error that ExecProgram reported through Fd; 0 when the program
// started (its end of the pipe closed at the exec).
int ReadStartError(int fd) {
  int error = 0;
  ssize_t count;
  do {
    count = read(fd, &error, sizeof error);
  } while (count < 0 && errno == EINTR);
  return count == static_cast<ssize_t>(sizeof error) ? error : 0;
}

// Forks twice and runs Body in the grandchild, in a session of its own: its
// parent ends at once, so it never becomes a zombie of ours and nobody has to
// wait for it. A failed second fork is reported through ForkFailureFd (none
// when it is -1). In this process NullInput and Report's write end are
// closed once the grandchild has them. Returns 0, or the first fork's error.
template <typename Body>
int RunDetached(Pipe& report, int nullInput, int forkFailureFd, Body body) {
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) body();
    if (grandchild < 0) {
      const int error = errno;
      Report(forkFailureFd, &error, sizeof error);
    }
    _exit(0);
  }
  const int forkError = errno;
  if (nullInput >= 0) close(nullInput);
  report.CloseWrite();
  if (child < 0) return forkError;
  WaitFor(child, nullptr, 0);
  return 0;
}

}  // namespace

const RunResult& TRunProgram::Execute() {
  BusyGuard busy(*this);
  const std::vector<char*> argv = ArgumentBlock(ExeFile, Arguments);
  Pipe report;  // the grandchild's exec error; closed unread when exec works
  if (!report.Open()) return result_ = NotStarted(errno);
  const int nullInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int forkError = RunDetached(report, nullInput, report.WriteEnd(), [&] {
    ExecProgram(argv, nullInput, report.WriteEnd());
  });
  if (forkError != 0) return result_ = NotStarted(forkError);
  if (const int error = ReadStartError(report.ReadEnd()); error != 0) return result_ = NotStarted(error);
  result_ = RunResult();
  result_.outcome = RunResult::Outcome::Started;
  return result_;
}

namespace {

// What the watching process reports about the program: first whether it
// started, then, when it ends, its wait status.
struct WatchReport {
  enum Kind : int { kNotStarted, kStarted, kEnded };
  int kind = kNotStarted;
  int value = 0;  // the start error, or the wait status
};

// Reads one report, waiting until Deadline; false when none came by then or
// the watcher is gone without one.
bool ReadReport(int fd, WatchReport& report, std::chrono::steady_clock::time_point deadline) {
  char* into = reinterpret_cast<char*>(&report);
  std::size_t got = 0;
  while (got < sizeof report) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd stream{fd, POLLIN, 0};
    const int ready = poll(&stream, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) continue;
    const ssize_t count = read(fd, into + got, sizeof report - got);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    got += static_cast<std::size_t>(count);
  }
  return true;
}

// The watching process: starts the program, reports its start, waits for it
// and reports its end.
[[noreturn]] void WatchProgram(const std::vector<char*>& argv, int nullInput, int reportFd) {
  // The caller may have stopped listening when the program ends.
  signal(SIGPIPE, SIG_IGN);
  WatchReport report;
  int execError[2];
  if (pipe2(execError, O_CLOEXEC) != 0) {
    report.value = errno;
    Report(reportFd, &report, sizeof report);
    _exit(0);
  }
  const pid_t program = fork();
  if (program == 0) ExecProgram(argv, nullInput, execError[1]);
  const int forkError = errno;
  close(execError[1]);
  report.value = program < 0 ? forkError : ReadStartError(execError[0]);
  if (report.value != 0) {
    Report(reportFd, &report, sizeof report);
    _exit(0);
  }
  report.kind = WatchReport::kStarted;
  Report(reportFd, &report, sizeof report);
  int status = 0;
  WaitFor(program, &status, 0);
  report.kind = WatchReport::kEnded;
  report.value = status;
  Report(reportFd, &report, sizeof report);
  _exit(0);
}

}  // namespace

const RunResult& TRunProgram::ExecuteAndWatch(std::chrono::milliseconds timeLimit) {
  BusyGuard busy(*this);
  const std::vector<char*> argv = ArgumentBlock(ExeFile, Arguments);
  Pipe report;
  if (!report.Open()) return result_ = NotStarted(errno);
  const int nullInput = open("/dev/null", O_RDONLY | O_CLOEXEC);

  // The watcher outlives the wait when the program does; a watcher that
  // could not be made reports nothing.
  const int forkError = RunDetached(report, nullInput, -1, [&] {
    close(report.ReadEnd());
    WatchProgram(argv, nullInput, report.WriteEnd());
  });
  if (forkError != 0) return result_ = NotStarted(forkError);

  result_ = RunResult();
  result_.timeLimit = timeLimit;
  WatchReport start;
  // The start is reported at once.
  if (!ReadReport(report.ReadEnd(), start, std::chrono::steady_clock::now() + std::chrono::seconds(10)))
    return result_ = NotStarted(ECHILD);
  if (start.kind == WatchReport::kNotStarted) return result_ = NotStarted(start.value);
  WatchReport end;
  if (ReadReport(report.ReadEnd(), end, std::chrono::steady_clock::now() + timeLimit)) {
    SetOutcomeFromStatus(result_, end.value);
  } else {
    result_.outcome = RunResult::Outcome::Started;
  }
  return result_;
}

const RunResult& TRunProgram::ExecuteAndWait(std::chrono::milliseconds timeLimit) {
  BusyGuard busy(*this);
  const std::vector<char*> argv = ArgumentBlock(ExeFile, Arguments);
  Pipe out;
  Pipe err;
  if (!out.Open() || !err.Open()) return result_ = NotStarted(errno);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.WriteEnd(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.WriteEnd(), STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own, so that a stop at the time limit reaches the
  // processes it started too.
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  for (const int sig : kDefaultSignals) sigaddset(&signals, sig);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int spawnError = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  out.CloseWrite();
  err.CloseWrite();
  if (spawnError != 0) return result_ = NotStarted(spawnError);

  result_ = RunResult();
  result_.timeLimit = timeLimit;
  fcntl(out.ReadEnd(), F_SETFL, O_NONBLOCK);
  fcntl(err.ReadEnd(), F_SETFL, O_NONBLOCK);
  std::array<pollfd, 2> streams = {pollfd{out.ReadEnd(), POLLIN, 0},
                                   pollfd{err.ReadEnd(), POLLIN, 0}};
  std::array<std::string*, 2> texts = {&result_.output, &result_.errorOutput};
  const auto readStreams = [&] {
    for (std::size_t i = 0; i < streams.size(); ++i)
      if (streams[i].fd >= 0 && !ReadAvailable(streams[i].fd, *texts[i])) streams[i].fd = -1;
  };

  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  for (;;) {
    int status = 0;
    // The program's end, not that of its output, ends the wait: a process it
    // left behind may hold the pipes open for long.
    if (WaitFor(pid, &status, WNOHANG) == pid) {
      readStreams();
      SetOutcomeFromStatus(result_, status);
      return result_;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(-pid, SIGKILL);
      WaitFor(pid, &status, 0);
      readStreams();
      result_.outcome = RunResult::Outcome::TimedOut;
      return result_;
    }
    const int slice = static_cast<int>(std::min<long long>(left.count(), 20));
    if (poll(streams.data(), streams.size(), slice) > 0) readStreams();
  }
}

std::optional<std::string> FindProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string_view folders = path;
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string folder(folders.substr(0, colon));
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    if (folder.empty() || folder.front() != '/') continue;
    const std::string candidate = folder + (folder.ends_with('/') ? "" : "/") + name;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return std::nullopt;
}

std::string ShortPathName(const std::string& path) {
  if (path.empty()) return "";
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return "";
  // Not normalised: ".." after a linked folder would name another file.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? "" : absolute.string();
}

}  // namespace tarnholt
