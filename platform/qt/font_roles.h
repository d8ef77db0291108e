#pragma once
// The two fonts the windows were designed with, Courier New and Times New
// Roman, are seldom installed here: each role falls back to a font of the
// same kind that is.

#include <QFont>
#include <QStringList>

namespace tarnholt {

enum class FontRole {
  Monospaced,  // designed with Courier New
  Serif,       // designed with Times New Roman
};

// The first family of the role's list of candidates, the designed font
// first, that Installed holds (case ignored); empty when it holds none.
QString RoleFontFamily(FontRole role, const QStringList& installed);

// The role's font at PixelSize: the first installed candidate, else the
// system's monospaced font or its serif font.
QFont RoleFont(FontRole role, int pixelSize);

}  // namespace tarnholt
