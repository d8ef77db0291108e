#pragma once
// Where a window opens, and how wide.

class QWidget;

namespace tarnholt {

// Moves Window, frame and all, to the middle of the screen it is on.
void CenterOnScreen(QWidget& window);

// Widens Window, before it shows, to the width at which the window
// manager's title bar shows its caption whole beside the frame's icon and
// buttons; a window already that wide keeps its size.
void WidenForCaption(QWidget& window);

}  // namespace tarnholt
