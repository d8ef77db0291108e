/*
 * Builds and reads Pascal source text: string literals with doubled apostrophes, the decoding of a
 * character string made of quoted parts and #codes, a syntax check of an expression with a rough
 * record of its value's form, tests of type names, and comments whose text cannot close them
 * early. ReadExpression trims its input and runs ExpressionReader, a recursive descent that pulls
 * tokens one at a time from Scanner; the first problem from either stops all reading and becomes
 * the result's Problem. Scanner and StringLiteralValue share ReadCharacterString, so a literal is
 * decoded the same way in both.
 */
#include "definition/pascal_text.h"

#include <cstdint>
#include <utility>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

bool HoldsClosingBrace(std::string_view text) { return text.find('}') != std::string_view::npos; }

// The value of a digit of a control string's code; -1 for any other character.
int DigitOf(char c, bool hexadecimal) {
  // Example: 'b' read as hexadecimal gives 11; read as decimal it gives -1.
  if (IsAsciiDigit(c)) return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Each apostrophe is written twice: It's becomes It''s; an empty text stays empty.
std::string DoubleApostrophes(std::string_view text) {
  std::string out;
  for (const char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

// Example: It's gives 'It''s'; an empty text gives ''.
std::string PascalStringLiteral(std::string_view text) { return "'" + DoubleApostrophes(text) + "'"; }

namespace {

// The character string at At (quoted strings and control strings side by
// side), At moved past it: its characters, or why it is none.
struct CharacterString {
  std::string Value;
  std::string Problem;
};
// If At is on neither an apostrophe nor #, Value stays empty and At does not move. On a problem At
// stays where reading stopped, so a caller must check Problem before using At.
CharacterString ReadCharacterString(std::string_view text, std::size_t& at) {
  CharacterString read;
  // Parts written directly side by side join, as 'a'#13'b'; a blank between them ends the
  // character string.
  while (at < text.size() && (text[at] == '\'' || text[at] == '#')) {
    if (text[at] == '\'') {
      // A quoted string; two apostrophes inside stand for one.
      for (++at;; ++at) {
        if (at == text.size()) {
          read.Problem = "a quoted text in it never ends";
          return read;
        }
        if (text[at] != '\'') {
          read.Value += text[at];
        } else if (at + 1 < text.size() && text[at + 1] == '\'') {
          read.Value += text[++at];
        } else {
          break;
        }
      }
      // Steps over the closing apostrophe.
      ++at;
      continue;
    }
    // A control string: a character by its code, decimal or after "$".
    const std::size_t hash = at++;
    const bool hexadecimal = at < text.size() && text[at] == '$';
    if (hexadecimal) ++at;
    const std::size_t digitsFrom = at;
    // Code stops growing once past 255, so a long run of digits cannot overflow yet still ends too
    // large: #300 and #999999 both fail.
    unsigned code = 0;
    for (int digit; at < text.size() && (digit = DigitOf(text[at], hexadecimal)) >= 0; ++at)
      if (code <= 255) code = code * (hexadecimal ? 16 : 10) + static_cast<unsigned>(digit);
    // Also fails on # or #$ with no digits; the message quotes the text from # to where the digits
    // ended.
    if (at == digitsFrom || code > 255) {
      read.Problem = std::string(text.substr(hash, at - hash)) +
                     " is no character: # takes a character's code, 0 to 255";
      return read;
    }
    read.Value += static_cast<char>(code);
  }
  return read;
}

}  // namespace

// Accepts only text that is exactly one character string: 'a'#9 gives a and a tab, while 'a' +
// 'b', a trailing blank or an empty text gives nothing.
std::optional<std::string> StringLiteralValue(std::string_view text) {
  std::size_t at = 0;
  CharacterString read = ReadCharacterString(text, at);
  if (text.empty() || !read.Problem.empty() || at != text.size()) return std::nullopt;
  return std::move(read.Value);
}

namespace {

// Word is a reserved word, Name any other identifier, Text a character string, Symbol an operator,
// bracket or punctuation.
enum class TokenKind { End, Name, Word, Number, Text, Symbol };

struct Token {
  TokenKind Kind = TokenKind::End;
  std::string Spelling;  // as written
  ValueForm Form = ValueForm::Other;  // of a Number: whole or real
  std::optional<std::int64_t> Whole;
  std::size_t Characters = 0;  // of a Text
};

bool IsNamePart(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; }

// The reserved words that may stand in an expression.
bool IsOperatorWord(std::string_view word) {
  return SameTextAsOneOf(word, {"AND", "OR", "XOR", "NOT", "DIV", "MOD", "SHL", "SHR", "IN", "IS",
                                "AS"});
}

// Splits an expression into tokens; the first that cannot be read ends it
// with a problem.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The next token, or nothing with Problem set.
  std::optional<Token> Next() {
    // At the end of the text an End token is returned, and again on every later call.
    if (!SkipBlanks()) return std::nullopt;
    Token token;
    if (at_ == text_.size()) return token;
    const std::size_t from = at_;
    const char c = text_[at_];
    if (IsAsciiLetter(c) || c == '_') {
      while (at_ < text_.size() && IsNamePart(text_[at_])) ++at_;
      token.Spelling = std::string(text_.substr(from, at_ - from));
      // Reserved words become Word tokens, which the reader matches by spelling; NOT, DIV and the
      // like are among them.
      token.Kind = IsReservedWord(token.Spelling) ? TokenKind::Word : TokenKind::Name;
      return token;
    }
    if (IsAsciiDigit(c) || c == '$') return ReadNumber(token);
    if (c == '\'' || c == '#') return ReadText(token);
    token.Kind = TokenKind::Symbol;
    // The two-character symbols are tried first so that <= is not read as < followed by =.
    for (std::string_view pair : {"<>", "<=", ">=", ".."})
      if (text_.substr(at_, 2) == pair) {
        at_ += 2;
        token.Spelling = std::string(pair);
        return token;
      }
    // Any other character, such as ; or :, ends the scan with a problem.
    if (std::string_view("+-*/=<>()[],.^@").find(c) == std::string_view::npos) {
      Problem = std::string(1, c) + " cannot stand in an expression";
      return std::nullopt;
    }
    ++at_;
    token.Spelling = std::string(1, c);
    return token;
  }

  std::string Problem;

 private:
  // Skips every character with a code up to 32 and whole { } or (* *) comments; returns false with
  // Problem set when a comment is unclosed or // appears.
  bool SkipBlanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (static_cast<unsigned char>(c) <= ' ') {
        ++at_;
      } else if (c == '{' || text_.substr(at_, 2) == "(*") {
        const std::string_view close = c == '{' ? "}" : "*)";
        const std::size_t end = text_.find(close, at_ + (c == '{' ? 1 : 2));
        if (end == std::string_view::npos) {
          Problem = "a comment in it never ends";
          return false;
        }
        at_ = end + close.size();
      } else if (text_.substr(at_, 2) == "//") {
        Problem = "// makes the rest of the line a comment, with the \";\" that follows the value";
        return false;
      } else {
        return true;
      }
    }
    return true;
  }

  std::optional<Token> ReadNumber(Token& token) {
    const std::size_t from = at_;
    token.Kind = TokenKind::Number;
    token.Form = ValueForm::WholeNumber;
    const bool hexadecimal = text_[at_] == '$';
    if (hexadecimal) ++at_;
    const std::size_t digitsFrom = at_;
    std::uint64_t value = 0;
    bool fits = true;
    for (int digit; at_ < text_.size() && (digit = DigitOf(text_[at_], hexadecimal)) >= 0; ++at_) {
      const unsigned base = hexadecimal ? 16 : 10;
      // Checked before multiplying: fits turns false once value * base + digit would pass
      // UINT64_MAX, and then Whole is never set.
      if (value > (UINT64_MAX - static_cast<unsigned>(digit)) / base) fits = false;
      value = value * base + static_cast<unsigned>(digit);
    }
    // Only a lone $ can get here without digits, since a decimal number begins with one.
    if (at_ == digitsFrom) {
      Problem = "$ must be followed by hexadecimal digits";
      return std::nullopt;
    }
    if (!hexadecimal) {
      // A point before a second point begins a range (1..9), not a fraction.
      if (at_ < text_.size() && text_[at_] == '.' && text_.substr(at_, 2) != "..") {
        token.Form = ValueForm::RealNumber;
        ++at_;
        while (at_ < text_.size() && IsAsciiDigit(text_[at_])) ++at_;
      }
      // An e counts only when digits follow, after an optional sign: 2e3 is real, while 2e falls
      // to the check below as a bad name.
      if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        std::size_t exponent = at_ + 1;
        if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-'))
          ++exponent;
        if (exponent < text_.size() && IsAsciiDigit(text_[exponent])) {
          token.Form = ValueForm::RealNumber;
          at_ = exponent;
          while (at_ < text_.size() && IsAsciiDigit(text_[at_])) ++at_;
        }
      }
    }
    // A letter, digit or underscore straight after the number is an error, as in 12abc or $FFG.
    if (at_ < text_.size() && IsNamePart(text_[at_])) {
      std::size_t end = at_;
      while (end < text_.size() && IsNamePart(text_[end])) ++end;
      Problem = std::string(text_.substr(from, end - from)) + " is neither a number nor a name";
      return std::nullopt;
    }
    token.Spelling = std::string(text_.substr(from, at_ - from));
    // Whole stays empty for real numbers and for values above INT64_MAX, such as
    // 9223372036854775808.
    if (token.Form == ValueForm::WholeNumber && fits &&
        value <= static_cast<std::uint64_t>(INT64_MAX))
      token.Whole = static_cast<std::int64_t>(value);
    return token;
  }

  // Quoted strings and control strings side by side make one character string.
  std::optional<Token> ReadText(Token& token) {
    const std::size_t from = at_;
    token.Kind = TokenKind::Text;
    const CharacterString read = ReadCharacterString(text_, at_);
    if (!read.Problem.empty()) {
      Problem = read.Problem;
      return std::nullopt;
    }
    // Characters counts decoded characters: 'It''s'#10 has 5.
    token.Characters = read.Value.size();
    token.Spelling = std::string(text_.substr(from, at_ - from));
    return token;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// A recursive descent over the expression grammar; each Read... leaves the
// form of what it read in its result and stops at the first problem.
class ExpressionReader {
 public:
  // The first token is read at construction, so current_ always holds the token being examined.
  explicit ExpressionReader(std::string_view text) : scanner_(text) { Advance(); }

  // On a problem every other field is reset, leaving only Problem set.
  PascalExpression ReadWhole() {
    PascalExpression result;
    if (Ok()) result = ReadRelation();
    if (Ok() && current_.Kind != TokenKind::End) Unexpected();
    if (!Ok()) {
      result = {};
      result.Problem = problem_;
    }
    return result;
  }

 private:
  bool Ok() const { return problem_.empty(); }

  void Advance() {
    if (!Ok()) return;
    // previous_ keeps the spelling of the token just passed, which the problem messages quote.
    previous_ = current_.Spelling;
    if (std::optional<Token> next = scanner_.Next())
      current_ = std::move(*next);
    else
      problem_ = scanner_.Problem;
  }

  // Only symbols and reserved words match, without regard to case, so a Name token never counts as
  // an operator.
  bool At(std::string_view spelling) const {
    return (current_.Kind == TokenKind::Symbol || current_.Kind == TokenKind::Word) &&
           SameText(current_.Spelling, spelling);
  }

  bool StartsOperand() const {
    switch (current_.Kind) {
      case TokenKind::Name:
      case TokenKind::Number:
      case TokenKind::Text:
        return true;
      case TokenKind::Word:
        return At("NIL") || At("NOT") || At("INHERITED") || At("STRING");
      case TokenKind::Symbol:
        return At("(") || At("[") || At("@") || At("+") || At("-");
      case TokenKind::End:
        break;
    }
    return false;
  }

  // The current token stands where it cannot: says why.
  void Unexpected() {
    if (!Ok()) return;
    // Examples: an empty text gives it is empty; A + gives it ends after +; A B gives B follows A
    // without an operator between them; A ) gives ) closes no bracket.
    if (current_.Kind == TokenKind::End)
      problem_ = previous_.empty()
                     ? "it is empty"
                     : "it ends after " + previous_ + ", where an operand must follow";
    else if (StartsOperand() && !previous_.empty() && !operandExpected_)
      problem_ = current_.Spelling + " follows " + previous_ + " without an operator between them";
    else if (current_.Kind == TokenKind::Word && !IsOperatorWord(current_.Spelling))
      problem_ = "the reserved word " + current_.Spelling + " cannot stand in an expression";
    else if (At(")") || At("]"))
      problem_ = current_.Spelling + " closes no bracket";
    else if (previous_.empty())
      problem_ = "it begins with " + current_.Spelling + ", where an operand must stand";
    else
      problem_ = current_.Spelling + " cannot follow " + previous_;
  }

  // Consumes Closing when it is current; at the end of the text the Opening bracket is named
  // instead: (A + 1 gives the bracket ( is never closed.
  void Expect(std::string_view closing, std::string_view opening) {
    if (!Ok()) return;
    if (At(closing)) return Advance();
    if (current_.Kind == TokenKind::End)
      problem_ = "the bracket " + std::string(opening) + " is never closed";
    else
      Unexpected();
  }

  // A comparison, IN or IS resets the result to a default PascalExpression; chains such as A = B =
  // C are read without further check.
  PascalExpression ReadRelation() {
    PascalExpression left = ReadSum();
    while (Ok() && (At("=") || At("<>") || At("<") || At(">") || At("<=") || At(">=") ||
                    At("IN") || At("IS"))) {
      Advance();
      ReadSum();
      left = {};
    }
    return left;
  }

  // Only + between two texts keeps a form, adding their lengths: 'ab' + 'c' is Text of 3
  // characters, while 1 + 2 or any mix is reset.
  PascalExpression ReadSum() {
    PascalExpression left = ReadTerm();
    while (Ok() && (At("+") || At("-") || At("OR") || At("XOR"))) {
      const bool plus = At("+");
      Advance();
      const PascalExpression right = ReadTerm();
      if (plus && left.Form == ValueForm::Text && right.Form == ValueForm::Text)
        left.Characters += right.Characters;
      else
        left = {};
    }
    return left;
  }

  // Every multiplying operator, including AND, SHL, SHR and AS, resets the result, so 2 * 3 has no
  // whole value.
  PascalExpression ReadTerm() {
    PascalExpression left = ReadFactor();
    while (Ok() && (At("*") || At("/") || At("DIV") || At("MOD") || At("AND") || At("SHL") ||
                    At("SHR") || At("AS"))) {
      Advance();
      ReadFactor();
      left = {};
    }
    return left;
  }

  PascalExpression ReadFactor() {
    PascalExpression result;
    // Stays true while the factor is read, so a misplaced token inside it is not reported as a
    // missing operator.
    operandExpected_ = true;
    if (!Ok()) return result;
    if (At("+") || At("-")) {
      const bool minus = At("-");
      Advance();
      result = ReadFactor();
      // A sign keeps a number's form and negates a known whole value: -5 gives Whole -5, -1.5
      // stays real, while -'a' and +X are reset.
      if (result.Form == ValueForm::WholeNumber) {
        if (minus && result.Whole) result.Whole = -*result.Whole;
      } else if (result.Form != ValueForm::RealNumber) {
        result = {};
      }
      return result;
    }
    // NOT and @ read their operand only for its syntax; the result has no form.
    if (At("NOT") || At("@")) {
      Advance();
      ReadFactor();
      return {};
    }
    switch (current_.Kind) {
      case TokenKind::Number:
        result.Form = current_.Form;
        result.Whole = current_.Whole;
        Advance();
        break;
      case TokenKind::Text:
        result.Form = ValueForm::Text;
        result.Characters = current_.Characters;
        Advance();
        break;
      case TokenKind::Name:
        // True and False give a truth value, but any selector after a name resets it, so True.X is
        // of no known form.
        if (SameTextAsOneOf(current_.Spelling, {"TRUE", "FALSE"})) result.Form = ValueForm::Truth;
        Advance();
        if (ReadSelectors()) result = {};
        break;
      default:
        if (At("NIL")) {
          Advance();
        } else if (At("INHERITED")) {
          // A member of the parent class: inherited Width.
          Advance();
          if (current_.Kind != TokenKind::Name) return Unexpected(), result;
          Advance();
          ReadSelectors();
        } else if (At("STRING")) {
          Advance();
          if (!At("(")) {
            problem_ =
                "the reserved word string stands in an expression only as a typecast, String(...)";
            return result;
          }
          ReadSelectors();
        } else if (At("(")) {
          Advance();
          result = ReadRelation();
          Expect(")", "(");
          // (5) keeps the inner form, while (5).X loses it.
          if (ReadSelectors()) result = {};
        } else if (At("[")) {
          Advance();
          // A set keeps the Set form whatever its elements: [] is empty, and [1..3, 5] takes
          // ranges.
          result.Form = ValueForm::Set;
          if (!At("]")) ReadList("]", "[", true);
          Expect("]", "[");
        } else {
          Unexpected();
        }
        break;
    }
    operandExpected_ = false;
    return result;
  }

  // Calls, indexes, members and dereferences after an operand; whether there
  // were any.
  bool ReadSelectors() {
    // Each pass reads one selector, so A.B[1]^(2) passes four times; a point must be followed by a
    // name.
    bool any = false;
    while (Ok()) {
      operandExpected_ = false;
      if (At("(")) {
        Advance();
        if (!At(")")) ReadList(")", "(", false);
        Expect(")", "(");
      } else if (At("[")) {
        Advance();
        ReadList("]", "[", false);
        Expect("]", "[");
      } else if (At(".")) {
        Advance();
        if (current_.Kind != TokenKind::Name) {
          operandExpected_ = true;
          Unexpected();
        }
        Advance();
      } else if (At("^")) {
        Advance();
      } else {
        break;
      }
      any = true;
    }
    operandExpected_ = false;
    return any;
  }

  // Expressions separated by commas up to Closing; a set's may be ranges.
  void ReadList(std::string_view closing, std::string_view opening, bool ranges) {
    // The list ends at the first element not followed by a comma; if the next token is not
    // Closing, Expect reports it.
    while (Ok()) {
      ReadRelation();
      if (ranges && Ok() && At("..")) {
        Advance();
        ReadRelation();
      }
      if (!Ok() || !At(",")) break;
      Advance();
    }
    if (Ok() && !At(closing)) Expect(closing, opening);
  }

  Scanner scanner_;
  Token current_;
  std::string previous_;
  // True while an operand is due; Unexpected uses it to tell a missing operator from a misplaced
  // token.
  bool operandExpected_ = true;
  std::string problem_;
};

}  // namespace

PascalExpression ReadExpression(std::string_view text) {
  // The trimmed copy is a local that outlives the reader, whose scanner keeps a view into it.
  const std::string trimmed = Trim(text);
  return ExpressionReader(trimmed).ReadWhole();
}

std::string QuoteValue(std::string_view value) {
  // An empty value, a single literal and an expression holding literals stay as typed; anything
  // else becomes a literal: abc gives 'abc', while 'a' + Suffix stays.
  if (value.empty() || StringLiteralValue(value)) return std::string(value);
  // An expression the developer wrote with its literals, such as 'a' + Suffix.
  if ((value.front() == '\'' || value.back() == '\'') && ReadExpression(value).Problem.empty())
    return std::string(value);
  return PascalStringLiteral(value);
}

bool IsStringType(std::string_view typeName) {
  // String[20] and String [20] count as well as the named string types; StringList does not,
  // because what follows String must be bracketed.
  const std::string upper = UpperCase(Trim(typeName));
  if (upper == "STRING" || upper == "ANSISTRING" || upper == "SHORTSTRING" ||
      upper == "WIDESTRING" || IsLibraryStringType(upper))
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

// Bounds used by WholeNumberTypeHolds; a type not listed here, such as Comp, holds no value.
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

// Example: Byte holds 255 but not 256 or -1; an unknown type holds nothing.
bool WholeNumberTypeHolds(std::string_view typeName, std::int64_t value) {
  const WholeNumberType* type = FindWholeNumberType(typeName);
  return type != nullptr && value >= type->lowest && value <= type->highest;
}

CommentMarks CommentMarksFor(std::string_view text) {
  // A text holding } must go in (* *), since } would end a { } comment early.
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

// Example: x} y gives (* x} y *), and plain text gives { plain text }.
std::string PascalComment(std::string_view text) {
  const CommentMarks marks = CommentMarksFor(text);
  return std::string(marks.Open) + " " + CommentBody(text) + " " + std::string(marks.Close);
}

}  // namespace tarnholt
