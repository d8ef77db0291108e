/*
 * Tests the uses-list helpers on OptionalList, a list that may be absent. AddUsesUnit cleans a
 * unit name and appends it only when the list does not already name it, ignoring case.
 * UsesListContains looks through every unit a line names, including lines with conditional
 * directives. SetStandardUses and SetUsesFromCommaText rebuild the list starting from the eight
 * standard units.
 */
#include "definition/uses_list.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

// The standard units, in the order SetStandardUses writes them.
const StringList kStandard = {"WinTypes", "WinProcs", "Messages", "SysUtils",
                              "Classes",  "Controls", "Forms",    "Graphics"};

StringList StandardPlus(std::initializer_list<const char*> more) {
  StringList result = kStandard;
  result.insert(result.end(), more.begin(), more.end());
  return result;
}

TEST(UsesListTest, AddUsesUnitCases) {
  struct Case {
    const char* name;
    const char* unit;
    StringList expected;
  };
  // The name is cleaned before the presence check: blanks are removed, and a {…} comment is
  // dropped only when its braces come in that order. So "Sys Utils" becomes SysUtils, which is
  // already present, and a name that is only a comment adds nothing.
  const Case cases[] = {
      {"blank inside is removed", "Sys Utils", StandardPlus({})},
      {"braced comment is removed", "DB {data access}", StandardPlus({"DB"})},
      {"braces in the wrong order stay", "A}x{", StandardPlus({"A}x{"})},
      {"present in another case", "sysutils", StandardPlus({})},
      {"new unit goes last", "Grids", StandardPlus({"Grids"})},
      {"only a comment adds nothing", "{ nothing }", StandardPlus({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionalList list;
    SetStandardUses(list);
    AddUsesUnit(list, c.unit);
    EXPECT_EQ(list, c.expected);
  }
}

TEST(UsesListTest, EmptyNameCreatesNoList) {
  // An empty name leaves an absent list absent, and the first real unit creates the list.
  OptionalList list;
  AddUsesUnit(list, "");
  EXPECT_FALSE(list.has_value());
  EXPECT_FALSE(UsesListContains(list, ""));
  AddUsesUnit(list, "Sys Utils");
  EXPECT_EQ(list, StringList{"SysUtils"});
  EXPECT_TRUE(UsesListContains(list, "SYSUTILS"));
}

// A line may hold several units and directives: a unit named in any of its
// branches is in the list, and is not added again.
TEST(UsesListTest, ALineHoldsEachUnitItNames) {
  EXPECT_EQ(UsesLineUnits("{$IFDEF WIN32}Windows{$ELSE}WinTypes, (* 16 bit *) WinProcs{$ENDIF}"),
            (std::vector<std::string>{"Windows", "WinTypes", "WinProcs"}));
  EXPECT_EQ(UsesLineUnits("Grids"), std::vector<std::string>{"Grids"});
  // The first entry holds conditional directives: the units in each branch count as present, but
  // the directive words themselves do not.
  OptionalList list = StringList{"{$IFDEF WIN32}Windows{$ELSE}WinTypes, WinProcs{$ENDIF}", "DB"};
  for (const char* unit : {"windows", "WinProcs", "db"}) {
    SCOPED_TRACE(unit);
    EXPECT_TRUE(UsesListContains(list, unit));
    AddUsesUnit(list, unit);
    // The size stays at 2 because each unit is found, so nothing is appended.
    EXPECT_EQ(list->size(), 2u);
  }
  EXPECT_FALSE(UsesListContains(list, "WIN32"));
  EXPECT_FALSE(UsesListContains(list, "IFDEF"));
  AddUsesUnit(list, "ExtCtrls");
  EXPECT_EQ(list->back(), "ExtCtrls");
}

TEST(UsesListTest, SetStandardUsesReplacesTheList) {
  OptionalList list = StringList{"Old"};
  SetStandardUses(list);
  EXPECT_EQ(list, kStandard);
}

TEST(UsesListTest, CommaTextGivesStandardUnitsThenEachPartOnce) {
  OptionalList list;
  // Empty parts and repeats are dropped, and a part that is already a standard unit, like Forms,
  // is not added again. An empty text leaves just the standard units.
  SetUsesFromCommaText(list, " Grids , DB,, Grids");
  EXPECT_EQ(list, StandardPlus({"Grids", "DB"}));
  SetUsesFromCommaText(list, "");
  EXPECT_EQ(list, kStandard);
  SetUsesFromCommaText(list, "Forms,Mygrid,");
  EXPECT_EQ(list, StandardPlus({"Mygrid"}));
}

TEST(UsesListTest, TrimTextDropsBlanksAndControlCharacters) {
  // Blanks and control characters are removed only at the two ends; inner characters are kept.
  EXPECT_EQ(TrimText("\t Find(S) \r\n"), "Find(S)");
}

}  // namespace
}  // namespace tarnholt
