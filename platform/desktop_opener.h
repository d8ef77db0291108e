#pragma once
// The desktop's "open" action: a file opens in the program that the desktop
// gives its type (an HTML page in the browser). The Qt back end lives in
// platform/qt/qt_desktop_opener.h; tests record the paths
// (tests/support/recording_desktop_opener.h).

#include <string>

namespace tarnholt {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // False when the desktop could not open Path.
  virtual bool Open(const std::string& path) = 0;
};

}  // namespace tarnholt
