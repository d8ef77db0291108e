#pragma once
// The uses list of the component unit: one unit name per line, unsorted,
// each unit once (compared without regard to case).

#include <array>
#include <string>
#include <string_view>

#include "definition/component_def.h"

namespace tarnholt {

// The units every component unit uses, in this order.
inline constexpr std::array<const char*, 8> kStandardUnits = {
    "WinTypes", "WinProcs", "Messages", "SysUtils", "Classes", "Controls", "Forms", "Graphics"};

// False when there is no list.
bool UsesListContains(const OptionalList& list, std::string_view unitName);
// Adds UnitName once, without blanks and without a braced comment; creates the
// list when there is none (an empty name creates nothing).
void AddUsesUnit(OptionalList& list, std::string_view unitName);
// Replaces List with the standard units.
void SetStandardUses(OptionalList& list);
// The standard units, then every comma-separated part of Text (the uses list
// of old definition files).
void SetUsesFromCommaText(OptionalList& list, std::string_view text);
// Text without leading and trailing blanks and control characters.
std::string TrimText(std::string_view text);

}  // namespace tarnholt
