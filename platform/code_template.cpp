/*
 * Matches a typed word against code templates by name prefix, expands a chosen template's code
 * into the editor's line breaks and indent while taking out its caret marker, and finds where the
 * word before a column begins.
 */
#include "platform/code_template.h"

#include "platform/styled_text.h"
#include "platform/text.h"

namespace tarnholt {

std::vector<std::size_t> TemplatesStartingWith(const std::vector<CodeTemplate>& templates,
                                               std::string_view word) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const std::string& name = templates[i].name;
    // The length check comes first, so a name shorter than the word never matches; an empty word
    // matches every name.
    if (name.size() >= word.size() && SameText(std::string_view(name).substr(0, word.size()), word))
      found.push_back(i);
  }
  return found;
}

ExpandedTemplate ExpandTemplate(std::string_view code, std::string_view lineBreak,
                                std::string_view indent) {
  ExpandedTemplate result;
  bool caretPlaced = false;
  ForEachLinePiece(
      code,
      [&](std::string_view piece) {
        // Only the first bar counts: once caretPlaced is set, later bars stay as text, so "a|b|c"
        // gives "ab|c" with the caret at 1.
        const std::size_t bar = caretPlaced ? std::string_view::npos : piece.find('|');
        if (bar == std::string_view::npos) {
          result.text += piece;
          return;
        }
        result.text += piece.substr(0, bar);
        // The caret is a byte offset into the text built so far, so it already counts the line
        // breaks and indents added before it.
        result.caret = result.text.size();
        caretPlaced = true;
        result.text += piece.substr(bar + 1);
      },
      [&] {
        result.text += lineBreak;
        result.text += indent;
      });
  if (!caretPlaced) result.caret = result.text.size();
  return result;
}

std::size_t WordStartBefore(std::string_view line, std::size_t column) {
  // A column past the end is clamped, so the scan starts at the end of the line.
  if (column > line.size()) column = line.size();
  std::size_t start = column;
  // Walks left over word characters: "x := fo" with column 7 stops at 5, the start of "fo"; the
  // result equals column when no word character precedes it.
  while (start > 0) {
    const char c = line[start - 1];
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') break;
    --start;
  }
  return start;
}

}  // namespace tarnholt
