#pragma once

#include "platform/desktop_opener.h"

namespace tarnholt {

// The desktop's "open" action as the Qt program runs it: the desktop's
// opener program, with the wait cursor while it starts.
class QtDesktopOpener : public XdgDesktopOpener {
 public:
  QtDesktopOpener();
};

}  // namespace tarnholt
