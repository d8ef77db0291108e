#pragma once
// Where a window opens.

class QWidget;

namespace tarnholt {

// Moves Window, frame and all, to the middle of the screen it is on.
void CenterOnScreen(QWidget& window);

}  // namespace tarnholt
