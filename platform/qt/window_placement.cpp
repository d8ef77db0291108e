#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

namespace tarnholt {

namespace {

// Beside the caption a title bar holds the window's icon and up to three
// buttons, and a margin on either side: room for six buttons.
constexpr int kTitleBarButtons = 6;
// A title bar button is about a line high, with its border.
constexpr int kTitleBarButtonBorder = 6;

}  // namespace

void CenterOnScreen(QWidget& window) {
  QScreen* screen = window.screen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

int WidthForCaption(const QWidget& window) {
  // Window managers draw the caption in their own font, most in bold at
  // the desktop's size.
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  return metrics.horizontalAdvance(window.windowTitle()) +
         kTitleBarButtons * (metrics.height() + kTitleBarButtonBorder);
}

void WidenForCaption(QWidget& window) {
  const int needed = WidthForCaption(window);
  // Until it is resized, a window opens at its size hint.
  const QSize size = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
  if (size.width() < needed) window.resize(needed, size.height());
}

}  // namespace tarnholt
