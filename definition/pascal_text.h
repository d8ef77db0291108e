#pragma once
// The developer's texts where generated Pascal puts them: inside comments and
// inside string literals, written so that the comment or the literal ends
// where it is meant to.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

// Text with each apostrophe doubled, as a Pascal string literal holds it.
std::string DoubleApostrophes(std::string_view text);
// Text as a Pascal string literal: between apostrophes, each inner one doubled.
std::string PascalStringLiteral(std::string_view text);
// The characters of Text when it is one whole Pascal character string:
// quoted strings (each inner apostrophe doubled) and control strings (#65,
// #$41, up to 255) written side by side with nothing between them; nothing
// for any other text.
std::optional<std::string> StringLiteralValue(std::string_view text);
// Value as typed when it is empty or already one whole character string;
// otherwise Value as a string literal, its apostrophes doubled.
std::string QuoteValue(std::string_view value);
// The string types of Delphi 1 to 4, in any case: String, AnsiString,
// ShortString, WideString and the sized String[n].
bool IsStringType(std::string_view typeName);
// The language's own Boolean, whole-number, real-number and character types
// of Delphi 1 to 4, in any case.
bool IsBooleanType(std::string_view typeName);
bool IsWholeNumberType(std::string_view typeName);
bool IsRealNumberType(std::string_view typeName);
bool IsCharType(std::string_view typeName);
// Whether a whole-number type holds Value; a type not sized alike in every
// version (Integer, Cardinal) is taken at its 32-bit range.
bool WholeNumberTypeHolds(std::string_view typeName, std::int64_t value);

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
