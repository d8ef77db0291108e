#pragma once
// The desktop's "open" action: a file opens in the program that the desktop
// gives its type (an HTML page in the browser). The Qt program's opener
// lives in platform/qt/qt_desktop_opener.h; tests record the paths
// (tests/support/recording_desktop_opener.h).

#include <chrono>
#include <functional>
#include <string>

#include "platform/message_text.h"
#include "platform/run_program.h"

namespace tarnholt {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // False when the desktop could not open Path.
  virtual bool Open(const std::string& path) = 0;
  // Why the last Open that answered false could not open its file, for a
  // message ("xdg-open: exit code 3"), in the local encoding (it names the
  // opener's program); empty when not known.
  virtual std::string LastFailure() const { return {}; }
};

// The message for a Path that Opener could not open, with the reason when
// there is one: "The desktop could not open /x/a.html (xdg-open: exit code 3)."
MessageText DesktopOpenFailure(const DesktopOpener& opener, const std::string& path);

// The desktop's own opener program, "xdg-open" found along PATH, run with
// the file as its one argument. Its exit status says whether the file
// opened; one still running after TimeLimit (a browser it runs in its own
// place) counts as opened and is left to run.
class XdgDesktopOpener : public DesktopOpener {
 public:
  explicit XdgDesktopOpener(std::string program = "xdg-open",
                            std::chrono::milliseconds timeLimit = std::chrono::seconds(3));
  bool Open(const std::string& path) override;
  std::string LastFailure() const override { return failure_; }

  // Shows the wait cursor while the opener runs.
  std::function<void(bool busy)> ShowBusy;

 private:
  std::string program_;  // a name looked up along PATH, or a path
  std::chrono::milliseconds timeLimit_;
  std::string failure_;
};

}  // namespace tarnholt
