/*
 * Picks a font family for each role: RoleFontFamily walks the role's fixed list of candidates
 * against the installed families. RoleFont falls back to the system's fixed font or the family Qt
 * resolves for a serif request, then sets the role's style hint and the pixel size.
 */
#include "platform/qt/font_roles.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tarnholt {

namespace {

// The designed font, then those made to its measures, then common ones.
const QStringList& Candidates(FontRole role) {
  static const QStringList monospaced = {"Courier New", "Liberation Mono", "Cousine",
                                         "Nimbus Mono PS", "FreeMono", "DejaVu Sans Mono",
                                         "Noto Sans Mono"};
  static const QStringList serif = {"Times New Roman", "Liberation Serif", "Tinos",
                                    "Nimbus Roman", "FreeSerif", "DejaVu Serif", "Noto Serif"};
  // Any role other than Monospaced gets the serif list.
  return role == FontRole::Monospaced ? monospaced : serif;
}

QString SystemFamily(FontRole role) {
  if (role == FontRole::Monospaced) return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  QFont serif("serif");
  serif.setStyleHint(QFont::Serif);
  // QFontInfo reports the family the request actually resolves to, not the name asked for.
  return QFontInfo(serif).family();
}

}  // namespace

QString RoleFontFamily(FontRole role, const QStringList& installed) {
  // List order decides. With "liberation mono" and "DejaVu Sans Mono" installed, the result is
  // "Liberation Mono", spelled as in the list.
  for (const QString& candidate : Candidates(role))
    if (installed.contains(candidate, Qt::CaseInsensitive)) return candidate;
  return {};
}

QFont RoleFont(FontRole role, int pixelSize) {
  QString family = RoleFontFamily(role, QFontDatabase::families());
  if (family.isEmpty()) family = SystemFamily(role);
  QFont font(family);
  font.setStyleHint(role == FontRole::Monospaced ? QFont::TypeWriter : QFont::Serif);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace tarnholt
