#include "platform/qt/window_placement.h"

#include <QScreen>
#include <QWidget>

namespace tarnholt {

void CenterOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace tarnholt
