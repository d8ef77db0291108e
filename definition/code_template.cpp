#include "definition/code_template.h"

#include <string>

namespace tarnholt {

namespace {

std::string FillLine(const CodeLine& line, CodeValues values) {
  std::string out(static_cast<std::size_t>(line.indent), ' ');
  const std::string_view text = line.text;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '%') {
      const std::size_t close = text.find('%', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view name = text.substr(i, close - i + 1);
        bool replaced = false;
        for (const auto& [key, value] : values) {
          if (key == name) {
            out += value;
            replaced = true;
            break;
          }
        }
        if (replaced) {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace

void AppendCode(StringList& lines, CodeTemplate code, CodeValues values) {
  for (const CodeLine& line : code) lines.push_back(FillLine(line, values));
}

StringList ExpandCode(CodeTemplate code, CodeValues values) {
  StringList lines;
  AppendCode(lines, code, values);
  return lines;
}

}  // namespace tarnholt
