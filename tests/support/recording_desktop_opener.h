#pragma once
// A DesktopOpener for tests: it records every path and opens nothing.

#include <string>
#include <vector>

#include "platform/desktop_opener.h"

namespace tarnholt::testing {

class RecordingDesktopOpener : public DesktopOpener {
 public:
  bool Open(const std::string& path) override {
    opened.push_back(path);
    return result;
  }

  std::string LastFailure() const override { return result ? std::string() : failure; }

  std::vector<std::string> opened;
  bool result = true;  // what every Open answers
  std::string failure;  // why, when it answers false
};

}  // namespace tarnholt::testing
