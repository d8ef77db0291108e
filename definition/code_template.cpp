/*
 * Expands template lines by filling %NAME% placeholders and prefixing each line with its indent in
 * blanks. AppendTemplate passes every expanded line through LineAsSaved before storing it, and
 * ExpandTemplate collects those lines into a new list.
 */
#include "definition/code_template.h"

#include "definition/definition_writer.h"

namespace tarnholt {

// At each '%' it takes the text up to the next '%' as a candidate and uses the first value with
// that name. When nothing matches, only the '%' is copied, so "50% %N%" with N = x becomes "50%
// x".
std::string FillPlaceholders(std::string_view text, const Placeholders& values) {
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '%') {
      const std::size_t close = text.find('%', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view name = text.substr(i, close - i + 1);
        const Placeholder* match = nullptr;
        for (const Placeholder& p : values) {
          if (p.Name == name) {
            match = &p;
            break;
          }
        }
        if (match) {
          result += match->Value;
          i = close + 1;
          continue;
        }
      }
    }
    result += text[i];
    ++i;
  }
  return result;
}

std::string ExpandTemplateLine(const TemplateLine& line, const Placeholders& values) {
  return std::string(static_cast<std::size_t>(line.Indent), ' ') + FillPlaceholders(line.Text, values);
}

void AppendTemplate(StringList& out, std::span<const TemplateLine> lines, const Placeholders& values) {
  // The lines go into an item's lists, which hold them as the file keeps them.
  for (const TemplateLine& line : lines) out.push_back(LineAsSaved(ExpandTemplateLine(line, values)));
}

StringList ExpandTemplate(std::span<const TemplateLine> lines, const Placeholders& values) {
  StringList out;
  AppendTemplate(out, lines, values);
  return out;
}

}  // namespace tarnholt
