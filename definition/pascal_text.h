#pragma once
// The developer's texts where generated Pascal puts them: inside comments and
// inside string literals, written so that the comment or the literal ends
// where it is meant to.

#include <string>
#include <string_view>

namespace tarnholt {

// Text with each apostrophe doubled, as a Pascal string literal holds it.
std::string DoubleApostrophes(std::string_view text);
// Text as a Pascal string literal: between apostrophes, each inner one doubled.
std::string PascalStringLiteral(std::string_view text);

// The marks of a comment that is to hold a text: a brace comment, unless the
// text holds a closing brace; then a "(* ... *)" comment.
struct CommentMarks {
  std::string_view Open;   // "{" or "(*"
  std::string_view Close;  // "}" or "*)"
};
CommentMarks CommentMarksFor(std::string_view text);
// Text as it goes between the marks CommentMarksFor gives: unchanged, except
// that a "*)" in a text that needs the "(* ... *)" form is written "* )".
std::string CommentBody(std::string_view text);
// "{ " + Text + " }", or "(* " + Text + " *)" when Text holds a closing brace.
std::string PascalComment(std::string_view text);

}  // namespace tarnholt
