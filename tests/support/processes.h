#pragma once
// What the system shows of other processes, for tests of programs that
// start programs: which processes run a program, a process's parent and the
// descriptors it holds.

#include <sys/types.h>

#include <filesystem>
#include <string>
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

}  // namespace tarnholt::testing
