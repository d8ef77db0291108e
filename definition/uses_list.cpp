#include "definition/uses_list.h"

#include "platform/text.h"

namespace tarnholt {

bool UsesListContains(const OptionalList& list, std::string_view unitName) {
  if (!list) return false;
  for (const auto& line : *list)
    if (SameText(line, unitName)) return true;
  return false;
}

void AddUsesUnit(OptionalList& list, std::string_view unitName) {
  if (unitName.empty()) return;
  if (!list) list = NewStringList();
  std::string name;
  for (char c : unitName)
    if (c != ' ') name += c;
  const auto open = name.find('{');
  const auto close = name.find('}');
  if (open != std::string::npos && close != std::string::npos && open < close)
    name.erase(open, close - open + 1);
  if (!name.empty() && !UsesListContains(list, name)) list->push_back(name);
}

void SetStandardUses(OptionalList& list) {
  list.reset();
  for (const char* unit : kStandardUnits) AddUsesUnit(list, unit);
}

void SetUsesFromCommaText(OptionalList& list, std::string_view text) {
  SetStandardUses(list);
  while (!text.empty()) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
      AddUsesUnit(list, text);
      text = {};
    } else {
      AddUsesUnit(list, text.substr(0, comma));
      text.remove_prefix(comma + 1);
    }
  }
}

std::string TrimText(std::string_view text) { return Trim(text); }

}  // namespace tarnholt
