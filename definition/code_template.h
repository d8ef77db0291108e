#pragma once
// Code that the item sets and the imports give their items, kept as tables of
// (indent, text) lines with %NAME% placeholders, so that each table reads
// like the code it becomes.

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "definition/component_def.h"

namespace tarnholt {

struct CodeLine {
  int indent;
  const char* text;
};
using CodeTemplate = std::span<const CodeLine>;
// Placeholder names with their percent signs ("%LINK%") and the texts that
// stand for them.
using CodeValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Appends each line of Code: its blanks, then its text with the placeholders
// filled in one pass, so that a value is never read as a placeholder itself;
// an unknown %WORD% stays as it is.
void AppendCode(StringList& lines, CodeTemplate code, CodeValues values = {});
StringList ExpandCode(CodeTemplate code, CodeValues values = {});

}  // namespace tarnholt
