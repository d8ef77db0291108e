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
// What the form of an expression alone tells of its value, whatever the
// units declare: one character string or several joined by "+" (Text), a
// whole or real number with or without its sign, True or False, a set
// constructor; Other for everything else (names, calls, operators).
enum class ValueForm { Other, Text, WholeNumber, RealNumber, Truth, Set };

struct PascalExpression {
  // Why the text is no well-formed expression; empty when it is one.
  std::string Problem;
  ValueForm Form = ValueForm::Other;
  // Of a Text: how many characters it holds.
  std::size_t Characters = 0;
  // Of a WholeNumber: its value; nothing when it lies beyond 64 bits.
  std::optional<std::int64_t> Whole;
};
// Text read as an Object Pascal expression of Delphi 1 to 4, for its syntax
// only: operands (numbers, character strings, names, calls, qualified names,
// indexes, set constructors, nil, inherited members) joined by the
// language's operators, every bracket and literal closed, comments taken as
// blanks. Blanks around it do not count.
PascalExpression ReadExpression(std::string_view text);

// Value as typed when it is empty, already one whole character string, or
// begins or ends with an apostrophe and is a well-formed expression ('a' +
// Suffix); otherwise Value as a string literal, its apostrophes doubled.
std::string QuoteValue(std::string_view value);
// The string types of Delphi 1 to 4, in any case: String, AnsiString,
// ShortString, WideString, the sized String[n], and those the class
// library's units declare (TCaption, TFileName, ...).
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
