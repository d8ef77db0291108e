#pragma once
// Code and generated text kept as tables of (indent, text) lines with %NAME%
// placeholders, so that each table reads like the code it becomes. The item
// sets and imports fill them here; the generators write them through
// generation/line_template.h.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"

namespace tarnholt {

struct TemplateLine {
  int Indent;
  std::string_view Text;
};

struct Placeholder {
  Placeholder(std::string_view name, std::string_view value) : Name(name), Value(value) {}
  std::string_view Name;  // with its percent signs, e.g. "%NAME%"
  std::string Value;
};
using Placeholders = std::vector<Placeholder>;

// Replaces every known placeholder in Text in one pass; a value is never
// searched for placeholders itself, and an unknown %WORD% stays as it is.
std::string FillPlaceholders(std::string_view text, const Placeholders& values);
// The line's blanks followed by its filled text.
std::string ExpandTemplateLine(const TemplateLine& line, const Placeholders& values);

void AppendTemplate(StringList& out, std::span<const TemplateLine> lines, const Placeholders& values = {});
StringList ExpandTemplate(std::span<const TemplateLine> lines, const Placeholders& values = {});

}  // namespace tarnholt
