#pragma once
// Where a window opens, and how wide.

class QWidget;

namespace tarnholt {

// Moves Window, frame and all, to the middle of the screen it is on.
void CenterOnScreen(QWidget& window);

// The width at which the window manager's title bar shows Window's caption
// whole beside the frame's icon and buttons.
int WidthForCaption(const QWidget& window);

// Widens Window, before it shows, to WidthForCaption; a window already that
// wide keeps its size.
void WidenForCaption(QWidget& window);

}  // namespace tarnholt
