/*
 * Sets the inherited ShowBusy hook to the Qt wait cursor.
 */
#include "platform/qt/qt_desktop_opener.h"

#include "platform/qt/wait_cursor.h"

namespace tarnholt {

QtDesktopOpener::QtDesktopOpener() { ShowBusy = ShowWaitCursor; }

}  // namespace tarnholt
