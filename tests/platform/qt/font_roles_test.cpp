/*
 * Tests how a font role chooses its family and builds its font. RoleFontFamily gets the role and
 * the installed families, and returns the designed family if it is installed, else an installed
 * one of the same kind, else an empty string. RoleFont builds a font at a given pixel size, and
 * the machine must draw it with a family of the role's kind.
 */
#include "platform/qt/font_roles.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

// A listed "dejavu sans mono" gives "DejaVu Sans Mono", so the match ignores case; a list without
// a family of the kind gives an empty string.
TEST(FontRoles, TheDesignedFontFirstThenOneOfTheSameKind) {
  const struct {
    FontRole role;
    QStringList installed;
    QString family;
  } cases[] = {
      {FontRole::Monospaced, {"DejaVu Sans", "Courier New", "Liberation Mono"}, "Courier New"},
      {FontRole::Monospaced, {"DejaVu Sans Mono", "Liberation Mono"}, "Liberation Mono"},
      {FontRole::Monospaced, {"dejavu sans mono"}, "DejaVu Sans Mono"},
      {FontRole::Monospaced, {"DejaVu Serif", "Times New Roman"}, ""},
      {FontRole::Serif, {"Courier New", "Times New Roman"}, "Times New Roman"},
      {FontRole::Serif, {"DejaVu Sans", "DejaVu Serif"}, "DejaVu Serif"},
      {FontRole::Serif, {}, ""},
  };
  // The installed list goes into the failure message to tell the cases apart.
  for (const auto& c : cases)
    EXPECT_EQ(RoleFontFamily(c.role, c.installed), c.family) << c.installed.join(",").toStdString();
}

TEST(FontRoles, RoleFontsAreInstalledFontsOfTheirKind) {
  testing::WidgetTestApp();
  const QFont monospaced = RoleFont(FontRole::Monospaced, 13);
  const QFont serif = RoleFont(FontRole::Serif, 16);
  EXPECT_EQ(monospaced.pixelSize(), 13);
  EXPECT_EQ(serif.pixelSize(), 16);
  // What the machine draws with: the fallback when the designed font is missing.
  EXPECT_TRUE(QFontInfo(monospaced).fixedPitch()) << QFontInfo(monospaced).family().toStdString();
  EXPECT_NE(QFontInfo(monospaced).family(), QFontInfo(serif).family());
  // Only when Courier New is missing can the font be checked for having taken a fallback.
  if (!QFontDatabase::families().contains("Courier New")) {
    EXPECT_NE(monospaced.family(), "Courier New");
  }
}

}  // namespace
}  // namespace tarnholt
