#include "definition/method_header.h"

#include "definition/component_def.h"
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
  } else if (result.empty() || result.front() != ':' || Trim(result.substr(1)).empty()) {
    return Quoted(whole) + " is not a valid function header: it has no result type";
  }
  return "";
}

}  // namespace tarnholt
