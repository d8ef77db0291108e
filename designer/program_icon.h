#pragma once
// Tarnholt's icon: its windows' and the about box's.

#include <QIcon>

namespace tarnholt {

// Drawn at the sizes the desktop asks for: a palette button with the
// component's "T" on the designer's teal.
QIcon TarnholtIcon();

}  // namespace tarnholt
