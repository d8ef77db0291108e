#include "definition/pascal_text.h"

namespace tarnholt {

namespace {

bool HoldsClosingBrace(std::string_view text) { return text.find('}') != std::string_view::npos; }

}  // namespace

std::string DoubleApostrophes(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

std::string PascalStringLiteral(std::string_view text) { return "'" + DoubleApostrophes(text) + "'"; }

CommentMarks CommentMarksFor(std::string_view text) {
  if (HoldsClosingBrace(text)) return {"(*", "*)"};
  return {"{", "}"};
}

std::string CommentBody(std::string_view text) {
  std::string body(text);
  if (!HoldsClosingBrace(text)) return body;
  // Neither comment form can hold both closings; the rarer one gets a blank.
  for (std::size_t at = body.find("*)"); at != std::string::npos; at = body.find("*)", at + 3))
    body.insert(at + 1, " ");
  return body;
}

std::string PascalComment(std::string_view text) {
  const CommentMarks marks = CommentMarksFor(text);
  return std::string(marks.Open) + " " + CommentBody(text) + " " + std::string(marks.Close);
}

}  // namespace tarnholt
