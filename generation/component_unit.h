#pragma once
// The component unit: banner, unit heading, interface part with the uses
// clause and type section, and the implementation part. Generating sorts the
// definition's items, adds "Dsgnintf" for custom property editors and stores
// the default bodies it makes; the next save keeps all of it.

#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"
#include "platform/line_writer.h"

namespace tarnholt {

// Local date and time of the clock, as the banner shows it.
struct LocalDateTime {
  int Year = 0;
  int Month = 1;  // 1..12
  int Day = 1;
  int Hour = 0;  // 0..23
  int Minute = 0;
};
LocalDateTime CurrentLocalDateTime();

// Writes the whole unit, or with InterfaceOnly its head and interface part.
void WriteComponentUnit(LineWriter& out, ComponentDef& def, bool interfaceOnly, bool fullComments,
                        const LocalDateTime& now);
// The printed interface part: two empty lines, the interface-only unit, one
// empty line.
void WriteComponentInterface(LineWriter& out, ComponentDef& def, bool fullComments, const LocalDateTime& now);

// From the empty line after the banner to the one after "interface".
void WriteUnitHeading(LineWriter& out, std::string_view unitName);
// A uses clause wrapped after 60 characters; no list or an empty one writes
// nothing.
void WriteUsesClause(LineWriter& out, const OptionalList& units);

// "{ " + Text padded to 66 characters + " }"; a longer text is written whole.
// A text that holds a closing brace is boxed as "(*" + Text padded to 66
// characters + "*)" (a longer one followed by " *)"): the same columns, the
// same right edge.
void WriteBannerLine(LineWriter& out, std::string_view text);
// The comment box at the top of a generated unit: Headings, each followed by
// an empty line, then the definition it came from, the date and the
// copyright line.
void WriteBanner(LineWriter& out, const std::vector<std::string>& headings, const ComponentDef& def,
                 const LocalDateTime& now);
// The banner of the component unit.
void WriteUnitBanner(LineWriter& out, const ComponentDef& def, const LocalDateTime& now);
// "on 3 Sept 1998 at 9:05".
std::string BannerDateText(const LocalDateTime& now);

// The Register procedure. A property editor is registered only when the
// editor unit its property names holds it (EditorUnitHolds).
void WriteRegisterProc(LineWriter& out, const ComponentDef& def);

}  // namespace tarnholt
