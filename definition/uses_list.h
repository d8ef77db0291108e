#pragma once
// The uses list of the component unit: one unit name per line, unsorted,
// each unit once (compared without regard to case).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"

namespace tarnholt {

// The units every component unit uses, in this order.
inline constexpr std::array<const char*, 8> kStandardUnits = {
    "WinTypes", "WinProcs", "Messages", "SysUtils", "Classes", "Controls", "Forms", "Graphics"};

// False when there is no list. A line may hold several units, separated by
// commas, and compiler directives ("{$IFDEF WIN32}Windows{$ELSE}WinTypes,
// WinProcs{$ENDIF}"): it holds each unit named in any of its branches.
bool UsesListContains(const OptionalList& list, std::string_view unitName);
// The unit names Line holds, in every branch of its directives, as typed.
std::vector<std::string> UsesLineUnits(std::string_view line);
// The first fault of the uses list as the uses clause writes it (its lines
// joined by commas), as the message to show; empty when there is none. Each
// name is an identifier and no reserved word; the directives pair; with the
// conditions of the directives taken every way, the clause names units
// separated by single commas, none twice and none OwnUnit.
std::string UsesListProblem(const OptionalList& list, std::string_view ownUnit);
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
