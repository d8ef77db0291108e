#include "platform/qt/qt_desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt/cp1252.h"

namespace tarnholt {

bool QtDesktopOpener::Open(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QStringFromPath(path)));
}

}  // namespace tarnholt
