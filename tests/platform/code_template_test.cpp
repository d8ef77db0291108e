/*
 * Checks three code-template helpers: picking the templates whose names begin with a typed word,
 * expanding a template's code into text with a caret position, and finding where the word before a
 * column starts.
 */
#include "platform/code_template.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(CodeTemplateTest, NamesBeginningWithTheWordInTheGivenOrder) {
  // Matching ignores case and only looks at the start of the name. "w" finds Width, WriteData and
  // w, "WR" finds only WriteData, and "egin" finds nothing. The empty word finds every template,
  // listed by index.
  const std::vector<CodeTemplate> templates = {
      {"begin", "begin...end", ""}, {"Width", "", ""}, {"WriteData", "", ""}, {"w", "", ""}};
  const struct {
    std::string word;
    std::vector<std::size_t> found;
  } cases[] = {
      {"", {0, 1, 2, 3}},
      {"w", {1, 2, 3}},
      {"WR", {2}},
      {"Widths", {}},
      {"egin", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TemplatesStartingWith(templates, c.word), c.found) << c.word;
}

TEST(CodeTemplateTest, ExpansionPlacesTheCaretAndIndentsLaterLines) {
  // Each line break in the code, whether CR LF, LF or a lone CR, becomes the given line break, and
  // every later line gets the indent. In the first case the caret is 9: "begin\r\n" is 7 bytes,
  // plus the two-blank indent.
  const struct {
    std::string code, indent, text;
    std::size_t caret;
  } cases[] = {
      {"begin\r\n|\r\nend;", "  ", "begin\r\n  \r\n  end;", 9},
      {"begin\n|\rend;", "", "begin\r\n\r\nend;", 7},
      {"Paint(Canvas)", "    ", "Paint(Canvas)", 13},  // no bar: caret after the code
      {"a|b|c", "", "ab|c", 1},                        // only the first bar marks
      {"|", "", "", 0},
  };
  for (const auto& c : cases) {
    const ExpandedTemplate expanded = ExpandTemplate(c.code, "\r\n", c.indent);
    EXPECT_EQ(expanded.text, c.text) << c.code;
    EXPECT_EQ(expanded.caret, c.caret) << c.code;
  }
}

TEST(CodeTemplateTest, WordStartBeforeAColumn) {
  // The scan from column 16 stops at the point, so the word "Brush_2" starts at 9; the underscore
  // and the digit count as word characters.
  EXPECT_EQ(WordStartBefore("  Canvas.Brush_2", 16), 9u);
  EXPECT_EQ(WordStartBefore("  Canvas.Brush", 8), 2u);
  EXPECT_EQ(WordStartBefore("  Canvas.", 9), 9u);  // nothing before the caret
  EXPECT_EQ(WordStartBefore("x\xe9y", 3), 2u);     // é is no word character
  EXPECT_EQ(WordStartBefore("abc", 10), 0u);
}

}  // namespace
}  // namespace tarnholt
