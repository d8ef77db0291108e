/*
 * Tests the file-name helpers. The extension is taken from the last point in the last name
 * component, and a point in a folder name does not count. ChangeFileExt swaps in the new
 * extension, or appends it when there is none. The editor backup puts a tilde in place of the
 * extension, followed by at most its first two letters.
 */
#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(FileNamesTest, TheExtensionIsTheNamesOwnLastPoint) {
  struct Case {
    const char* name;
    const char* ext;
    const char* asRtf;
  };
  const Case cases[] = {
      {"/a/unit1.pas", ".pas", "/a/unit1.rtf"},
      {"/a/Form.DFM", ".DFM", "/a/Form.rtf"},
      {"/a/unit1", "", "/a/unit1.rtf"},
      {"/a.b/unit1", "", "/a.b/unit1.rtf"},  // a point in a folder is no extension
      {"/a/x.tar.gz", ".gz", "/a/x.tar.rtf"},
      {"/a/name.", ".", "/a/name.rtf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
    EXPECT_EQ(ChangeFileExt(c.name, ".rtf"), c.asRtf) << c.name;
  }
}

TEST(FileNamesTest, TheEditorBackupKeepsTheExtensionsFirstTwoLettersAfterATilde) {
  // ".html" becomes ".~ht", ".p" keeps its one letter as ".~p", and a name with no extension gets
  // ".~".
  const std::pair<const char*, const char*> cases[] = {
      {"/c/dials.pas", "/c/dials.~pa"},   {"/c/Dials.html", "/c/Dials.~ht"},
      {"/c/dials.dcr", "/c/dials.~dc"},   {"/c/page.htm", "/c/page.~ht"},
      {"/c/unit.p", "/c/unit.~p"},        {"/c.d/unit", "/c.d/unit.~"},
  };
  for (const auto& [name, backup] : cases) EXPECT_EQ(EditorBackupName(name), backup) << name;
}

}  // namespace
}  // namespace tarnholt
