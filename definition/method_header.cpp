#include "definition/method_header.h"

#include <cctype>
#include <optional>
#include <vector>

#include "definition/component_def.h"
#include "definition/item_rules.h"
#include "definition/uses_list.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

std::size_t FindKeyword(std::string_view text, std::string_view keyword) {
  const std::size_t p = Pos(keyword, LowerCase(text));
  if (p < 2) return 0;
  const char before = text[p - 2];
  return (before == '(' || before == ' ' || before == ',' || before == ';') ? p : 0;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The text before the 1-based Position; the whole text when Position lies past it.
std::string_view Before(std::string_view text, std::size_t position) {
  return text.substr(0, position == 0 ? 0 : position - 1);
}

// Identifiers joined by dots, as a unit-qualified name; none a reserved word.
bool IsQualifiedName(std::string_view text) {
  while (true) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    if (!IsIdentifier(part) || IsReservedWord(part)) return false;
    if (dot == std::string_view::npos) return true;
    text.remove_prefix(dot + 1);
  }
}

// Delphi takes only a type identifier as a result type, not "string[20]".
bool IsTypeName(std::string_view text) { return SameText(text, "String") || IsQualifiedName(text); }

// The tokens of a constant expression as its syntax sees them.
enum class Token { Operand, UnaryOperator, Sign, BinaryOperator, Open, Close };

// The tokens of Text; nothing when it holds what no constant expression does.
std::optional<std::vector<Token>> ConstantTokens(std::string_view text) {
  auto isNameChar = [](char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '.';
  };
  auto isHexDigit = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    const std::size_t from = at++;
    if (c == ' ' || c == '\t') continue;
    if (IsAsciiLetter(c) || c == '_') {
      while (at < text.size() && isNameChar(text[at])) ++at;
      const std::string word = UpperCase(text.substr(from, at - from));
      if (word == "NOT")
        tokens.push_back(Token::UnaryOperator);
      else if (word == "DIV" || word == "MOD" || word == "SHL" || word == "SHR" || word == "AND" ||
               word == "OR" || word == "XOR")
        tokens.push_back(Token::BinaryOperator);
      else if (IsQualifiedName(word))
        tokens.push_back(Token::Operand);
      else
        return std::nullopt;
    } else if (IsAsciiDigit(c) || c == '$') {
      while (at < text.size() && (c == '$' ? isHexDigit(text[at]) : IsAsciiDigit(text[at]))) ++at;
      if (at == from + 1 && c == '$') return std::nullopt;
      tokens.push_back(Token::Operand);
    } else if (c == '+' || c == '-') {
      tokens.push_back(Token::Sign);
    } else if (c == '*') {
      tokens.push_back(Token::BinaryOperator);
    } else if (c == '(') {
      tokens.push_back(Token::Open);
    } else if (c == ')') {
      tokens.push_back(Token::Close);
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

bool IsConstantExpression(std::string_view text) {
  const std::optional<std::vector<Token>> tokens = ConstantTokens(text);
  if (!tokens) return false;
  // Operands and operators alternate; a sign or "not" may stand before an
  // operand, and parentheses pair.
  bool operandNext = true;
  int depth = 0;
  for (Token token : *tokens) {
    switch (token) {
      case Token::Operand:
        if (!operandNext) return false;
        operandNext = false;
        break;
      case Token::UnaryOperator:
      case Token::Open:
        if (!operandNext) return false;
        if (token == Token::Open) ++depth;
        break;
      case Token::Sign:
        operandNext = true;
        break;
      case Token::BinaryOperator:
        if (operandNext) return false;
        operandNext = true;
        break;
      case Token::Close:
        if (operandNext || depth == 0) return false;
        --depth;
        break;
    }
  }
  return !operandNext && depth == 0;
}

}  // namespace

std::size_t FindVarKeyword(std::string_view text) { return FindKeyword(text, "var "); }

std::size_t FindConstKeyword(std::string_view text) { return FindKeyword(text, "const "); }

std::string DeclarationToCall(std::string_view declaration) {
  std::string s(declaration);
  while (const std::size_t p = FindVarKeyword(s)) s.erase(p - 1, 4);
  while (const std::size_t p = FindConstKeyword(s)) s.erase(p - 1, 6);
  // Each pass removes the first ":" or turns one ";" into ",", so it ends.
  while (std::size_t c = Pos(":", s)) {
    if (c > 1 && s[c - 2] == ' ') {
      s.erase(c - 2, 1);
      --c;
    }
    const std::size_t sc = Pos(";", s);
    // A missing ")" counts as standing at the end.
    const std::size_t rp = Pos(")", s) == 0 ? s.size() + 1 : Pos(")", s);
    if (sc == 0 || rp < sc) {
      // The type runs to the closing parenthesis; when that stands before the
      // colon (a result type after the parameter list) it runs to the end.
      if (rp > c)
        s.erase(c - 1, rp - c);
      else
        s.erase(c - 1);
    } else {
      s[sc - 1] = ',';
      if (sc > c) s.erase(c - 1, sc - c);
    }
  }
  return s;
}

std::string FunctionHeaderToCall(std::string_view header) {
  const auto colon = header.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return "";
  const std::string before = TrimText(header.substr(0, colon));
  return before.empty() ? std::string() : DeclarationToCall(before);
}

std::string CheckMethodHeader(std::string_view header, std::uint8_t methodKind) {
  const std::string whole = Trim(header);
  std::string h = whole;
  const std::size_t lp = Pos("(", h);
  const std::size_t rp = Pos(")", h);
  const std::size_t c = Pos(":", h);
  if (methodKind == mkFunction) {
    if (rp > 0)
      h = h.substr(0, rp);
    else if (c > 0)
      h = Trim(Before(h, c));
  } else if ((lp == 0 || lp == 1) && c > 0) {
    return Quoted(h) + " is not a valid procedure header";
  }
  const std::string name = lp == 0 ? h : Trim(Before(h, lp));
  if (lp == 1) return Quoted(h) + " does not begin with a method name";
  if (!IsIdentifier(name)) return Quoted(name) + " is not a valid method name";
  if (rp < lp) return Quoted(h) + " is not a valid method header";
  // What follows the parameter list, or the name when there is none: the
  // result type, which a function needs and nothing else may have.
  const std::size_t resultFrom = rp > 0 ? rp : (c > 0 ? c - 1 : whole.size());
  const std::string result = Trim(std::string_view(whole).substr(resultFrom));
  if (methodKind != mkFunction) {
    if (result.find(':') != std::string::npos)
      return Quoted(whole) + " is not a valid procedure header: only a function has a result type";
    if (!result.empty())
      return Quoted(whole) +
             " is not a valid procedure header: nothing may follow its parameter list";
    return "";
  }
  if (result.empty() || result.front() != ':' || Trim(result.substr(1)).empty())
    return Quoted(whole) + " is not a valid function header: it has no result type";
  if (const std::string type = Trim(result.substr(1)); !IsTypeName(type))
    return Quoted(whole) + " is not a valid function header: its result type " + Quoted(type) +
           " is not a type name";
  return "";
}

std::string CheckMessageConstant(std::string_view message) {
  if (message.empty() || IsConstantExpression(message)) return "";
  return Quoted(message) +
         " is not a message constant: a message is an identifier, a number or a constant "
         "expression of them";
}

}  // namespace tarnholt
