/*
 * Runs an external opener program on a file and keeps the reason its last attempt failed, which
 * DesktopOpenFailure adds to a warning message.
 */
#include "platform/desktop_opener.h"

#include <utility>

namespace tarnholt {

MessageText DesktopOpenFailure(const DesktopOpener& opener, const std::string& path) {
  MessageText text = "The desktop could not open " + MessageText::Path(path);
  // The reason is added only when the opener knows one; otherwise the message ends after the path.
  if (const std::string reason = opener.LastFailure(); !reason.empty())
    text += " (" + MessageText::Path(reason) + ")";
  return text + ".";
}

XdgDesktopOpener::XdgDesktopOpener(std::string program, std::chrono::milliseconds timeLimit)
    : program_(std::move(program)), timeLimit_(timeLimit) {}

bool XdgDesktopOpener::Open(const std::string& path) {
  // Cleared first so that a success never leaves an earlier call's reason behind.
  failure_.clear();
  const std::optional<std::string> found =
      program_.find('/') == std::string::npos ? FindProgramOnPath(program_) : program_;
  if (!found) {
    failure_ = program_ + " was not found";
    return false;
  }
  TRunProgram runner;
  runner.ExeFile = *found;
  runner.Arguments = {path};
  runner.ShowBusy = ShowBusy;
  const RunResult& result = runner.ExecuteAndWatch(timeLimit_);
  // The Started outcome means the time limit ran out with the program still running, and that
  // counts as success.
  if (result.Succeeded() || result.outcome == RunResult::Outcome::Started) return true;
  failure_ = program_ + ": " + result.StatusText();
  return false;
}

}  // namespace tarnholt
