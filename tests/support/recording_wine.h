#pragma once
// A stand-in for the wine command, found first on the program path for a
// test's lifetime: every run adds its arguments to a log, and it ends with
// the exit code and error text the test gives it. Programs started and left
// to run write their log a moment later: Runs waits a little for them. With
// LiveWineServer it answers as Wine does while a wineserver runs.

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt::testing {

class RecordingWine {
 public:
  RecordingWine() {
    // Only the shell's own commands, besides cp and mkdir for a served
    // registry: the test's program path may hold nothing else. A run's
    // lines go in whole, after its last argument "--". A key the test
    // serves is a folder below "live", its backslashes slashes.
    WriteFileBytes(program, "#!/bin/sh\n"
                            "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo --; } >> '" +
                                log + "'\n"
                                "if [ -f '" + folder + "stderr' ]; then\n"
                                "  while IFS= read -r line; do printf '%s\\n' \"$line\" >&2; done < '" +
                                folder + "stderr'\n"
                                "fi\n"
                                "if [ -f '" + folder + "exit' ]; then read -r code < '" + folder +
                                "exit'; exit $code; fi\n"
                                "slashes() {\n"
                                "  rest=$1 out=\n"
                                "  while :; do case $rest in\n"
                                "    *\\\\*) out=$out${rest%%\\\\*}/ rest=${rest#*\\\\} ;;\n"
                                "    *) printf '%s' \"$out$rest\"; return ;;\n"
                                "  esac; done\n"
                                "}\n"
                                "if [ -d '" + folder + "live' ] && [ \"$1\" = reg ]; then\n"
                                "  key='" + folder + "live/'$(slashes \"$3\")\n"
                                "  case $2 in\n"
                                "  add) /bin/mkdir -p \"$key\" ;;\n"
                                "  query|export)\n"
                                "    if [ ! -d \"$key\" ]; then\n"
                                "      echo 'reg: Unable to find the specified registry key' >&2\n"
                                "      exit 1\n"
                                "    fi\n"
                                "    if [ \"$2\" = export ]; then\n"
                                "      file=${4#[Zz]:}\n"
                                "      /bin/cp \"$key/export.reg\" \"$(slashes \"$file\")\" ||\n"
                                "        exit 2\n"
                                "    fi ;;\n"
                                "  esac\n"
                                "fi\n"
                                "exit 0\n");
    std::filesystem::permissions(program, std::filesystem::perms(0755));
  }

  // From now on "reg query" and "reg export" answer as a wineserver that
  // holds FullKey ("HKEY_CURRENT_USER\\Software\\...", spelt as the
  // programs send it) with the values of ValueLines, each a line of the
  // export (REGEDIT5, in UTF-8 here; the export is UTF-16 as Wine's is).
  // Keys that are served by nobody are missing until "reg add" makes them
  // (with no values: the runs show what it wrote); an export goes to a Z: path.
  void Serve(const std::string& fullKey, const std::vector<std::string>& valueLines) const {
    std::string key = folder + "live/";
    for (char c : fullKey) key += c == '\\' ? '/' : c;
    std::filesystem::create_directories(key);
    std::string text = "Windows Registry Editor Version 5.00\r\n\r\n[" + fullKey + "]\r\n";
    for (const std::string& line : valueLines) text += line + "\r\n";
    WriteFileBytes(key + "/export.reg", Utf16File(text + "\r\n"));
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

  // UTF-8 Text as a UTF-16 file, little endian after its byte order mark.
  static std::string Utf16File(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (std::size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
      for (std::size_t k = 1; k < length; ++k) c = c << 6 | (text[i + k] & 0x3F);
      i += length;
      const auto unit = [&](char32_t u) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
      };
      if (c < 0x10000) {
        unit(c);
      } else {
        unit(0xD800 + ((c - 0x10000) >> 10));
        unit(0xDC00 + ((c - 0x10000) & 0x3FF));
      }
    }
    return bytes;
  }

  ScopedEnv path_{"PATH", folder + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "")};
};

// A stand-in for a wineserver that runs for the prefix in PrefixFolder: a
// process named "wineserver" that holds the folder open, as the real one
// does, for the object's lifetime.
class LiveWineServer {
 public:
  explicit LiveWineServer(const std::string& prefixFolder) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(stop_, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe for the wineserver stand-in";
      return;
    }
    const char* folder = prefixFolder.c_str();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only what a child of a threaded process may call. It keeps no
      // write end of the pipe it waits on, so the object's end closes it.
      ::close(ready[0]);
      ::close(stop_[1]);
      const int held = ::open(folder, O_RDONLY | O_DIRECTORY);
      ::prctl(PR_SET_NAME, "wineserver");
      const char answer = held >= 0 ? '1' : '0';
      (void)!::write(ready[1], &answer, 1);
      char byte;
      while (::read(stop_[0], &byte, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(stop_[0]);
    char answer = '0';
    if (pid_ < 0 || ::read(ready[0], &answer, 1) != 1 || answer != '1')
      ADD_FAILURE() << "the wineserver stand-in did not start";
    ::close(ready[0]);
  }
  ~LiveWineServer() {
    ::close(stop_[1]);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  LiveWineServer(const LiveWineServer&) = delete;
  LiveWineServer& operator=(const LiveWineServer&) = delete;

 private:
  int stop_[2] = {-1, -1};
  pid_t pid_ = -1;
};

}  // namespace tarnholt::testing
