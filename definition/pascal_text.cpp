#include "definition/pascal_text.h"

#include "platform/text.h"

namespace tarnholt {

namespace {

bool HoldsClosingBrace(std::string_view text) { return text.find('}') != std::string_view::npos; }

// The value of a digit of a control string's code; -1 for any other character.
int DigitOf(char c, bool hexadecimal) {
  if (IsAsciiDigit(c)) return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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

std::optional<std::string> StringLiteralValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string value;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\'') {
      // A quoted string; two apostrophes inside stand for one.
      for (++at;; ++at) {
        if (at == text.size()) return std::nullopt;
        if (text[at] != '\'') {
          value += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '\'') {
          value += text[++at];
        } else {
          break;
        }
      }
      ++at;
    } else if (text[at] == '#') {
      // A control string: a character by its code, decimal or after "$".
      ++at;
      const bool hexadecimal = at < text.size() && text[at] == '$';
      if (hexadecimal) ++at;
      const std::size_t digitsFrom = at;
      unsigned code = 0;
      for (int digit; at < text.size() && (digit = DigitOf(text[at], hexadecimal)) >= 0; ++at) {
        code = code * (hexadecimal ? 16 : 10) + static_cast<unsigned>(digit);
        if (code > 255) return std::nullopt;
      }
      if (at == digitsFrom) return std::nullopt;
      value += static_cast<char>(code);
    } else {
      return std::nullopt;
    }
  }
  return value;
}

std::string QuoteValue(std::string_view value) {
  if (value.empty() || StringLiteralValue(value)) return std::string(value);
  return PascalStringLiteral(value);
}

bool IsStringType(std::string_view typeName) {
  const std::string upper = UpperCase(Trim(typeName));
  if (upper == "STRING" || upper == "ANSISTRING" || upper == "SHORTSTRING" || upper == "WIDESTRING")
    return true;
  if (!upper.starts_with("STRING")) return false;
  // String[n], also with blanks before the bracket.
  const std::string size = TrimLeft(std::string_view(upper).substr(6));
  return size.starts_with('[') && size.ends_with(']');
}

namespace {

struct WholeNumberType {
  std::string_view name;
  std::int64_t lowest;
  std::int64_t highest;
};

constexpr WholeNumberType kWholeNumberTypes[] = {
    {"SHORTINT", -128, 127},
    {"SMALLINT", -32768, 32767},
    {"INTEGER", -2147483648LL, 2147483647LL},
    {"LONGINT", -2147483648LL, 2147483647LL},
    {"INT64", INT64_MIN, INT64_MAX},
    {"BYTE", 0, 255},
    {"WORD", 0, 65535},
    {"CARDINAL", 0, 4294967295LL},
    {"LONGWORD", 0, 4294967295LL},
};

const WholeNumberType* FindWholeNumberType(std::string_view typeName) {
  const std::string upper = UpperCase(Trim(typeName));
  for (const WholeNumberType& type : kWholeNumberTypes)
    if (upper == type.name) return &type;
  return nullptr;
}

}  // namespace

bool IsBooleanType(std::string_view typeName) {
  return SameTextAsOneOf(Trim(typeName), {"BOOLEAN", "BYTEBOOL", "WORDBOOL", "LONGBOOL"});
}

bool IsWholeNumberType(std::string_view typeName) {
  return FindWholeNumberType(typeName) != nullptr;
}

bool IsRealNumberType(std::string_view typeName) {
  return SameTextAsOneOf(Trim(typeName),
                         {"REAL", "REAL48", "SINGLE", "DOUBLE", "EXTENDED", "COMP", "CURRENCY"});
}

bool IsCharType(std::string_view typeName) {
  return SameTextAsOneOf(Trim(typeName), {"CHAR", "ANSICHAR", "WIDECHAR"});
}

bool WholeNumberTypeHolds(std::string_view typeName, std::int64_t value) {
  const WholeNumberType* type = FindWholeNumberType(typeName);
  return type != nullptr && value >= type->lowest && value <= type->highest;
}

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
