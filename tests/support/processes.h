#pragma once
// What the system shows of other processes, for tests of programs that
// start programs: which processes run a program, a process's parent and the
// descriptors it holds.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/golden.h"

namespace tarnholt::testing {

// The processes whose program is Program.
inline std::vector<pid_t> ProcessesOf(const std::string& program) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ignored;
    if (std::filesystem::read_symlink(entry.path() / "exe", ignored) == program)
      found.push_back(std::stoi(name));
  }
  return found;
}

// Pid's parent; 0 when Pid is gone.
inline pid_t ParentOf(pid_t pid) {
  const std::string stat = ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
  // "pid (name) state ppid ...": the name may hold blanks and parentheses.
  const auto end = stat.rfind(')');
  if (end == std::string::npos || stat.size() < end + 4) return 0;
  return std::stoi(stat.substr(end + 4));
}

// What Pid's descriptors beyond the standard three lead to ("5 -> /tmp/x").
inline std::vector<std::string> DescriptorsBeyondTheStandardThree(pid_t pid) {
  std::vector<std::string> targets;
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const std::string fd = entry.path().filename().string();
    if (std::stoi(fd) <= 2) continue;
    std::error_code ignored;
    targets.push_back(fd + " -> " + std::filesystem::read_symlink(entry.path(), ignored).string());
  }
  return targets;
}

// Starts Program with Arguments as a shell or service manager may start it:
// with SIGCHLD ignored, which the program inherits. Returns its pid (a
// child of this process), or -1.
inline pid_t StartWithChildSignalIgnored(const std::string& program,
                                         const std::vector<std::string>& arguments = {}) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only what a child of a threaded process may call.
    ::signal(SIGCHLD, SIG_IGN);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// Whether Pid ignores Signal, as the system shows it ("SigIgn:" in its status).
inline bool IgnoresSignal(pid_t pid, int signal) {
  std::istringstream status(ReadFileBytes("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("SigIgn:")) continue;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    return (mask >> (signal - 1)) & 1u;
  }
  return false;
}

// Waits up to Limit until Pid runs Program (its exec done) and no longer
// ignores SIGCHLD; true when it came to that.
inline bool StopsIgnoringChildSignal(pid_t pid, const std::string& program,
                                     std::chrono::milliseconds limit) {
  std::error_code error;
  const std::string running = std::filesystem::canonical(program, error).string();
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string exe =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error).string();
    // Before its exec the child is a copy of this process, which does not ignore it.
    if (exe == running && !IgnoresSignal(pid, SIGCHLD)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Stops the child Pid and collects it.
inline void StopChild(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

}  // namespace tarnholt::testing
