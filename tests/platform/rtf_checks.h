#pragma once
// What a word processor's RTF reader needs before it reads a word: the
// document is one group, its braces balance, and it has a colour table.

#include <string>

namespace tarnholt::testing {

// Empty when Rtf passes; else what is wrong with it.
inline std::string RtfStructureFault(const std::string& rtf) {
  if (rtf.rfind("{\\rtf1", 0) != 0) return "does not begin with {\\rtf1";
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '\\') {
      ++i;  // an escaped brace or backslash, or the first letter of a control word
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) return "a group closes that was never opened";
    if (depth == 0 && c == '}' && rtf.find_first_not_of("\r\n", i + 1) != std::string::npos)
      return "text after the document's group";
  }
  if (depth != 0) return "groups left open: " + std::to_string(depth);
  if (rtf.find("{\\colortbl ;") == std::string::npos) return "no colour table";
  return {};
}

}  // namespace tarnholt::testing
