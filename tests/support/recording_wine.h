#pragma once
// A stand-in for the wine command, found first on the program path for a
// test's lifetime: every run adds its arguments to a log, and it ends with
// the exit code and error text the test gives it. Programs started and left
// to run write their log a moment later: Runs waits a little for them.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt::testing {

class RecordingWine {
 public:
  RecordingWine() {
    // Only the shell's own commands: the test's program path may hold
    // nothing else. A run's lines go in whole, after its last argument "--".
    WriteFileBytes(program, "#!/bin/sh\n"
                            "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo --; } >> '" +
                                log + "'\n"
                                "if [ -f '" + folder + "stderr' ]; then\n"
                                "  while IFS= read -r line; do printf '%s\\n' \"$line\" >&2; done < '" +
                                folder + "stderr'\n"
                                "fi\n"
                                "code=0\n"
                                "if [ -f '" + folder + "exit' ]; then read -r code < '" + folder +
                                "exit'; fi\n"
                                "exit $code\n");
    std::filesystem::permissions(program, std::filesystem::perms(0755));
  }

  // Every later run prints ErrorText and ends with ExitCode.
  void Fail(int exitCode, const std::string& errorText) const {
    WriteFileBytes(folder + "exit", std::to_string(exitCode) + "\n");
    WriteFileBytes(folder + "stderr", errorText + "\n");
  }

  // The runs so far, each its arguments; waits up to a second for Count.
  std::vector<std::vector<std::string>> Runs(std::size_t count = 0) const {
    std::vector<std::vector<std::string>> runs;
    for (int attempt = 0; attempt < 100; ++attempt) {
      runs = ReadRuns();
      if (runs.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return runs;
  }

  const std::string folder = MakeTempFolder();
  const std::string program = folder + "wine";
  const std::string log = folder + "wine.log";

 private:
  std::vector<std::vector<std::string>> ReadRuns() const {
    std::vector<std::vector<std::string>> runs;
    if (!std::filesystem::exists(log)) return runs;
    std::vector<std::string> run;
    const std::string text = ReadFileBytes(log);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      std::string line = text.substr(start, end - start);
      if (line == "--") {
        runs.push_back(std::move(run));
        run.clear();
      } else {
        run.push_back(std::move(line));
      }
    }
    return runs;
  }

  ScopedEnv path_{"PATH", folder + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
};

}  // namespace tarnholt::testing
