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
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/text.h"

namespace tarnholt {

namespace {

constexpr std::size_t kOutputKept = 64 * 1024;
// How often a watched run looks whether its program has ended.
constexpr std::chrono::milliseconds kWatchSlice{10};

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

// The envp block of a program: that of Environment, else this process's
// own. It points into Environment, which must outlive it.
std::vector<char*> EnvironmentBlock(const std::optional<std::vector<std::string>>& environment) {
  std::vector<char*> block;
  if (!environment) {
    for (char** entry = environ; *entry != nullptr; ++entry) block.push_back(*entry);
  } else {
    for (const std::string& entry : *environment) block.push_back(const_cast<char*>(entry.c_str()));
  }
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

// For its lifetime the ends of this process's children stay to be waited
// for, also where SIGCHLD is ignored (or SA_NOCLDWAIT set) in this process:
// then the system would take them away and every wait would fail. The
// handling found is put back at the end, that of the first of several runs
// at a time by the last.
class ChildEndsKept {
 public:
  ChildEndsKept() {
    const std::lock_guard<std::mutex> lock(Guard());
    if (runs_++ > 0) return;
    struct sigaction current {};
    if (sigaction(SIGCHLD, nullptr, &current) != 0) return;
    if (current.sa_handler != SIG_IGN && (current.sa_flags & SA_NOCLDWAIT) == 0) return;
    saved_ = current;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    changed_ = sigaction(SIGCHLD, &standard, nullptr) == 0;
  }
  ~ChildEndsKept() {
    const std::lock_guard<std::mutex> lock(Guard());
    if (--runs_ > 0 || !changed_) return;
    sigaction(SIGCHLD, &saved_, nullptr);
    changed_ = false;
  }
  ChildEndsKept(const ChildEndsKept&) = delete;
  ChildEndsKept& operator=(const ChildEndsKept&) = delete;

 private:
  static std::mutex& Guard() {
    static std::mutex guard;
    return guard;
  }
  static inline int runs_ = 0;
  static inline bool changed_ = false;
  static inline struct sigaction saved_ {};
};

// Programs that a watched run left running: children of this process until
// they end, when the next run collects them; a parent that ends first hands
// them to the system.
std::vector<pid_t>& LeftRunning() {
  static std::vector<pid_t> programs;
  return programs;
}

void CollectEndedPrograms() {
  std::erase_if(LeftRunning(), [](pid_t pid) {
    pid_t done;
    do {
      done = waitpid(pid, nullptr, WNOHANG);
    } while (done < 0 && errno == EINTR);
    return done != 0;
  });
}

// Starts Argv's program as a child of this process, with Envp, empty input,
// Output and Errors as its standard output and error output (-1 keeps this
// process's own), no other descriptor of this process and the system's
// default signals; Flags add POSIX_SPAWN_SETPGROUP (a group of its own) or
// POSIX_SPAWN_SETSID (a session of its own). Returns 0, or why it could not
// start.
int Spawn(const std::vector<char*>& argv, const std::vector<char*>& envp, int output, int errors,
          short flags, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  if (errors >= 0) posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  // Whatever this process holds (the second-copy lock, files, the display's
  // connection) stays with it, also where a descriptor lacks close-on-exec.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (flags & POSIX_SPAWN_SETPGROUP) posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  for (const int sig : kDefaultSignals) sigaddset(&signals, sig);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, flags | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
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

// Writes what a child has to say to its parent.
void Report(int fd, const void* data, std::size_t size) {
  [[maybe_unused]] const ssize_t written = write(fd, data, size);
}

// Runs the program with Envp and empty input in this process; when that fails, its
// error goes to ReportFd (close-on-exec) and the process ends. OpenMax: the
// descriptor limit, for a system that cannot mark them all at once.
[[noreturn]] void ExecProgram(const std::vector<char*>& argv, const std::vector<char*>& envp,
                              int nullInput, int reportFd, long openMax) {
  ResetSignalsInChild();
  if (nullInput >= 0) dup2(nullInput, STDIN_FILENO);
  // No descriptor of this process beyond the standard three reaches the program.
  if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
    for (int fd = STDERR_FILENO + 1; fd < openMax; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
  execve(argv[0], argv.data(), envp.data());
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
// wait for it. A failed second fork is reported through Report. In this
// process NullInput and Report's write end are closed once the grandchild
// has them. Returns 0, or the first fork's error.
template <typename Body>
int RunDetached(Pipe& report, int nullInput, Body body) {
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) body();
    if (grandchild < 0) {
      const int error = errno;
      Report(report.WriteEnd(), &error, sizeof error);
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
  const ChildEndsKept childEnds;
  CollectEndedPrograms();
  const std::vector<char*> argv = ArgumentBlock(ExeFile, Arguments);
  const std::vector<char*> envp = EnvironmentBlock(Environment);
  Pipe report;  // the grandchild's exec error; closed unread when exec works
  if (!report.Open()) return result_ = NotStarted(errno);
  const int nullInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const long openMax = sysconf(_SC_OPEN_MAX);
  const int forkError = RunDetached(
      report, nullInput, [&] { ExecProgram(argv, envp, nullInput, report.WriteEnd(), openMax); });
  if (forkError != 0) return result_ = NotStarted(forkError);
  if (const int error = ReadStartError(report.ReadEnd()); error != 0) return result_ = NotStarted(error);
  result_ = RunResult();
  result_.outcome = RunResult::Outcome::Started;
  return result_;
}

const RunResult& TRunProgram::ExecuteAndWatch(std::chrono::milliseconds timeLimit) {
  BusyGuard busy(*this);
  const ChildEndsKept childEnds;
  CollectEndedPrograms();
  const std::vector<char*> argv = ArgumentBlock(ExeFile, Arguments);
  const std::vector<char*> envp = EnvironmentBlock(Environment);
  pid_t pid = -1;
  // This process waits for the program itself, as its parent: no copy of it
  // stays behind to wait for a program that runs for hours.
  if (const int error = Spawn(argv, envp, -1, -1, POSIX_SPAWN_SETSID, pid); error != 0)
    return result_ = NotStarted(error);
  result_ = RunResult();
  result_.timeLimit = timeLimit;
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  for (;;) {
    int status = 0;
    if (WaitFor(pid, &status, WNOHANG) == pid) {
      SetOutcomeFromStatus(result_, status);
      return result_;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kWatchSlice);
  }
  LeftRunning().push_back(pid);
  result_.outcome = RunResult::Outcome::Started;
  return result_;
}

const RunResult& TRunProgram::ExecuteAndWait(std::chrono::milliseconds timeLimit) {
  BusyGuard busy(*this);
  const ChildEndsKept childEnds;
  CollectEndedPrograms();
  const std::vector<char*> argv = ArgumentBlock(ExeFile, Arguments);
  const std::vector<char*> envp = EnvironmentBlock(Environment);
  Pipe out;
  Pipe err;
  if (!out.Open() || !err.Open()) return result_ = NotStarted(errno);

  pid_t pid = -1;
  // A group of its own, so that a stop at the time limit reaches the
  // processes it started too.
  const int spawnError =
      Spawn(argv, envp, out.WriteEnd(), err.WriteEnd(), POSIX_SPAWN_SETPGROUP, pid);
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

void RestoreDefaultChildSignal() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGCHLD, &standard, nullptr);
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
