#pragma once
// A stand-in for the wine command, found first on the program path for a
// test's lifetime: every run adds its arguments, and the character set of
// the locale it got, to a log, and it ends with the exit code and error
// text the test gives it; "winepath" answers what the test gives it.
// Programs started and left to run write their log a moment later: Runs
// waits a little for them. Serving, with a
// LiveWineServer, it answers as Wine does while a wineserver runs.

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
    std::string script = kScript;
    for (std::size_t at; (at = script.find("%FOLDER%")) != std::string::npos;)
      script.replace(at, 8, folder);
    WriteFileBytes(program, script);
    std::filesystem::permissions(program, std::filesystem::perms(0755));
  }

  // From now on the stand-in keeps what "reg add" writes and answers "reg
  // query" and "reg export" from it, as a wineserver does; keys that
  // nobody served or wrote are missing. Run a LiveWineServer beside it, so
  // that the programs ask it.
  void StartServing() const { std::filesystem::create_directories(folder + "live"); }

  // Serves FullKey ("HKEY_CURRENT_USER\\Software\\...", spelt as the
  // programs send it) with the values of ValueLines, each a line of the
  // export (REGEDIT5, in UTF-8 here; the export is UTF-16 as Wine's is).
  void Serve(const std::string& fullKey, const std::vector<std::string>& valueLines) const {
    std::string key = folder + "live/";
    for (char c : fullKey) key += c == '\\' ? '/' : c;
    std::filesystem::create_directories(key);
    std::string text;
    for (const std::string& line : valueLines) text += line + "\n";
    WriteFileBytes(key + "/values", text);
  }

  // From now on "reg add" stores what an ASCII locale makes of its
  // arguments, whatever the locale it runs under: each byte beyond ASCII
  // loses its top bit, "f\xC3\xBCr" becoming "fC<r".
  void ReadArgumentsAsAscii() const { WriteFileBytes(folder + "ascii", ""); }

  // From now on "winepath" prints Answer, as it is, and ends with exit code
  // 0; until then it prints nothing, as Wine's does for a path that has no
  // short form.
  void AnswerWinepath(const std::string& answer) const {
    WriteFileBytes(folder + "winepath", answer);
  }
  // From now on "winepath" never ends, as a Wine that waits for a server.
  void HangWinepath() const { WriteFileBytes(folder + "winepath.hang", ""); }

  // Every later run prints ErrorText and ends with ExitCode.
  void Fail(int exitCode, const std::string& errorText) const {
    WriteFileBytes(folder + "exit", std::to_string(exitCode) + "\n");
    WriteFileBytes(folder + "stderr", errorText + "\n");
  }

  // The runs so far, each its arguments; waits up to a second for Count.
  std::vector<std::vector<std::string>> Runs(std::size_t count = 0) const {
    std::vector<std::vector<std::string>> runs;
    // Runs started without waiting may take a while on a loaded machine.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      runs = ReadRuns();
      if (runs.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return runs;
  }

  // The character set of each run's locale so far, as the C library took
  // its environment: "UTF-8", "ANSI_X3.4-1968". Noted before the run's
  // arguments, so it is there for each run that Runs gives.
  std::vector<std::string> Charmaps() const {
    std::vector<std::string> charmaps;
    if (!std::filesystem::exists(charmapLog)) return charmaps;
    const std::string text = ReadFileBytes(charmapLog);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      charmaps.push_back(text.substr(start, end - start));
    return charmaps;
  }

  const std::string folder = MakeTempFolder();
  const std::string program = folder + "wine";
  const std::string log = folder + "wine.log";
  const std::string charmapLog = folder + "charmap.log";

 private:
  // Only the shell's own commands and a few of the base system's, named by
  // their paths: the test's program path may hold nothing else. A run's
  // lines go in whole, after its last argument "--". A key it serves is a
  // folder below "live", its backslashes slashes, whose file "values"
  // holds its lines of the export.
  static constexpr char kScript[] = R"sh(#!/bin/sh
folder='%FOLDER%'
charmap=$(/usr/bin/locale charmap 2>/dev/null)
printf '%s\n' "$charmap" >> "${folder}charmap.log"
# A run's lines go in one write, so that runs started side by side, without
# waiting, never mix them.
run=$(for a in "$@"; do printf '%s\n' "$a"; done; echo --)
printf '%s\n' "$run" >> "${folder}wine.log"
if [ -f "${folder}stderr" ]; then
  while IFS= read -r line; do printf '%s\n' "$line" >&2; done < "${folder}stderr"
fi
if [ -f "${folder}exit" ]; then read -r code < "${folder}exit"; exit $code; fi
if [ "$1" = winepath ]; then
  [ -f "${folder}winepath.hang" ] && exec /bin/sleep 600
  [ -f "${folder}winepath" ] && /bin/cat "${folder}winepath"
  exit 0
fi
slashes() {
  rest=$1 out=
  while :; do case $rest in
    *\\*) out=$out${rest%%\\*}/ rest=${rest#*\\} ;;
    *) printf '%s' "$out$rest"; return ;;
  esac; done
}
# A name or text as the export writes it; read under a locale that is not
# UTF-8, each byte beyond ASCII loses its top bit, as with Wine.
quoted() {
  text=$1
  if [ "$charmap" != UTF-8 ] || [ -f "${folder}ascii" ]; then
    text=$(printf '%s' "$text" | LC_ALL=C /usr/bin/tr '\200-\377' '\000-\177')
  fi
  printf '"%s"' "$(printf '%s' "$text" | LC_ALL=C /bin/sed 's/[\\"]/\\&/g')"
}
[ -d "${folder}live" ] && [ "$1" = reg ] || exit 0
key="${folder}live/$(slashes "$3")"
case $2 in
add)
  /bin/mkdir -p "$key"
  shift 3
  name= data=
  while [ $# -gt 0 ]; do
    case $1 in
      /v) name=$(quoted "$2"); shift ;;
      /ve) name=@ ;;
      /d) data=$(quoted "$2"); shift ;;
    esac
    shift
  done
  [ -n "$name" ] || exit 0
  {
    if [ -f "$key/values" ]; then
      while IFS= read -r line; do
        case $line in "$name="*) ;; *) printf '%s\n' "$line" ;; esac
      done < "$key/values"
    fi
    printf '%s=%s\n' "$name" "$data"
  } > "$key/values.new" && /bin/mv "$key/values.new" "$key/values" ;;
query|export)
  if [ ! -d "$key" ]; then
    echo 'reg: Unable to find the specified registry key' >&2
    exit 1
  fi
  if [ "$2" = export ]; then
    {
      printf '\377\376'
      {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n' "$3"
        if [ -f "$key/values" ]; then
          while IFS= read -r line; do printf '%s\r\n' "$line"; done < "$key/values"
        fi
        printf '\r\n'
      } | /usr/bin/iconv -f UTF-8 -t UTF-16LE
    } > "$(slashes "${4#[Zz]:}")" || exit 2
  fi ;;
esac
exit 0
)sh";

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
