/*
 * Tests the helpers that build desktop-entry files: turning group and title text into file-name
 * parts, quoting a program path as an Exec argument, escaping values, and the texts of every file,
 * checked against one golden file.
 */
#include "installer/desktop_entries.h"

#include <gtest/gtest.h>

#include "tests/support/golden.h"

namespace tarnholt {
namespace {

TEST(DesktopEntries, GroupsAndTitlesBecomeSafeFileNames) {
  struct Case {
    std::string text;
    std::string part;
  };
  // Slashes, spaces and other bytes become hyphens, leading dots are dropped, text left empty
  // falls back to Tarnholt, and the result is cut to 64 characters.
  for (const Case& c : std::initializer_list<Case>{
           {"Tarnholt", "Tarnholt"},
           {"Borland Delphi 2.0", "Borland-Delphi-2.0"},
           {"../../etc/passwd", "-..-etc-passwd"},
           {".hidden", "hidden"},
           {"...", "Tarnholt"},
           {"", "Tarnholt"},
           {"Caf\xe9/Tools", "Caf--Tools"},
           {std::string(100, 'a'), std::string(64, 'a')},
       })
    EXPECT_EQ(SafeFileNamePart(c.text), c.part) << c.text;
}

TEST(DesktopEntries, ExecArgumentsAreQuotedAndEscaped) {
  EXPECT_EQ(DesktopExecArgument("/home/ann/My Tools/tarnholt"), "\"/home/ann/My Tools/tarnholt\"");
  EXPECT_EQ(DesktopExecArgument("/a/$b`c\"d\\e%f"), "\"/a/\\$b\\`c\\\"d\\\\e%%f\"");
  // The value itself doubles every backslash of the quoting once more.
  EXPECT_EQ(DesktopValue(DesktopExecArgument("/a\\b")), "\"/a\\\\\\\\b\"");
  // A leading space becomes \s; tab, newline and carriage return become \t, \n and \r; and the
  // control byte is dropped.
  EXPECT_EQ(DesktopValue(" lead\ttab\nline\r\x01"), "\\slead\\ttab\\nline\\r");
}

// The texts of every file, for a program in a folder whose name needs quoting
// and a group named in Windows-1252.
TEST(DesktopEntries, FileTexts) {
  // A folder name with a space, a dollar sign and a percent sign, so every quoting rule shows in
  // the launcher texts.
  const std::string exe = "/home/ann/My $Tools 100%/tarnholt";
  std::string all;
  auto add = [&all](const std::string& name, const std::string& text) {
    all += "== " + name + "\n" + text;
  };
  add("directory", GroupDirectoryText("Caf\xe9 Tools"));
  add("group launcher", GroupLauncherText("Tarnholt", exe));
  add("menu", GroupMenuText("tarnholt-Caf--Tools", "tarnholt-Caf--Tools.directory",
                            "tarnholt-Caf--Tools-Tarnholt.desktop"));
  add("file class launcher", FileClassLauncherText(exe));
  add("MIME package", MimePackageText());
  testing::ExpectMatchesGolden(all, "installer/golden/desktop_files.txt");
}

}  // namespace
}  // namespace tarnholt
