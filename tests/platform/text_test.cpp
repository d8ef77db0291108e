/*
 * Tests the text helpers. Case changes and case-blind comparison touch only ASCII letters, so
 * bytes above 127 stay as they are and do not match. Pos is 1-based: "(" is the sixth character of
 * "Paint(Canvas)", and 0 means not found.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(TextTest, CaseRulesAreAscii) {
  EXPECT_EQ(UpperCase("abc\xe9z"), "ABC\xe9Z");
  EXPECT_TRUE(SameText("OnClick", "ONCLICK"));
  EXPECT_FALSE(SameText("\xe9", "\xc9"));
  EXPECT_EQ(Trim(" \t x y \r"), "x y");
  EXPECT_EQ(Pos("(", "Paint(Canvas)"), 6u);
  EXPECT_EQ(Pos("[", "Paint"), 0u);
}

TEST(TextTest, SplitLinesAcceptsBothLineEnds) {
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  // A final line break adds no empty line after it, and empty input gives no lines at all.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextTest, IdentifiersAreAsciiLettersDigitsAndUnderscores) {
  for (const char* name : {"TMyGrid", "_x", "T2", "a"}) EXPECT_TRUE(IsIdentifier(name)) << name;
  // The empty name, a leading digit, a space, punctuation and a byte beyond ASCII each make a name
  // fail.
  for (const char* name : {"", "2T", "TMy Grid", "TMy]", "TMy.Grid", "T\xe9", " TButton"})
    EXPECT_FALSE(IsIdentifier(name)) << name;
}

}  // namespace
}  // namespace tarnholt
