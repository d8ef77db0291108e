#pragma once

#include "platform/desktop_opener.h"

namespace tarnholt {

// The desktop's "open" action through QDesktopServices.
class QtDesktopOpener : public DesktopOpener {
 public:
  bool Open(const std::string& path) override;
};

}  // namespace tarnholt
