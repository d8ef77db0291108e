/*
 * Tests the class catalogue: the fixed lists of class names, the 256-row VclClassTable, and the
 * lookups and predicates that answer for a class name. Names are matched without regard to case
 * but exactly otherwise, so "tbutton" is found and "TButton " with its trailing space is not. A
 * name the catalogue does not know gets category 5, no unit and the page "Samples". Many
 * expectations here are exact counts of list members, table rows and rows per page, so any change
 * to the catalogue's lists or table must be matched by the numbers here.
 */
#include "definition/class_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarnholt {
namespace {

// Every member of List must be non-empty, at most Width characters long, and appear only once;
// Name only labels the failure messages.
template <typename List>
void ExpectFullList(const List& list, std::size_t width, const char* name) {
  std::set<std::string_view> seen;
  for (std::string_view member : list) {
    EXPECT_FALSE(member.empty()) << name;  // a short initialiser leaves empty slots
    EXPECT_LE(member.size(), width) << member;
    EXPECT_TRUE(seen.insert(member).second) << name << " holds " << member << " twice";
  }
}

// The sizes here and the widths given to ExpectFullList below must be changed together with the
// catalogue's lists.
TEST(ClassCatalogueTest, ListsAreComplete) {
  EXPECT_EQ(NonVisualClasses.size(), 23u);
  EXPECT_EQ(FieldClasses.size(), 19u);
  EXPECT_EQ(GraphicControlClasses.size(), 9u);
  EXPECT_EQ(WindowedControlClasses.size(), 59u);
  EXPECT_EQ(DialogClasses.size(), 11u);
  EXPECT_EQ(RadioGroupClasses.size(), 3u);
  EXPECT_EQ(ListViewClasses.size(), 5u);
  EXPECT_EQ(StatusBarClasses.size(), 3u);
  EXPECT_EQ(OtherControlClasses.size(), 12u);
  EXPECT_EQ(ProducerClasses.size(), 10u);
  EXPECT_EQ(CanvasClasses.size(), 25u);
  EXPECT_EQ(OnChangeClasses.size(), 26u);
  ExpectFullList(NonVisualClasses, 20, "NonVisualClasses");
  ExpectFullList(FieldClasses, 20, "FieldClasses");
  ExpectFullList(GraphicControlClasses, 20, "GraphicControlClasses");
  ExpectFullList(WindowedControlClasses, 20, "WindowedControlClasses");
  ExpectFullList(DialogClasses, 20, "DialogClasses");
  ExpectFullList(RadioGroupClasses, 20, "RadioGroupClasses");
  ExpectFullList(ListViewClasses, 20, "ListViewClasses");
  ExpectFullList(StatusBarClasses, 20, "StatusBarClasses");
  ExpectFullList(OtherControlClasses, 20, "OtherControlClasses");
  // ProducerClasses is the one list whose names may reach 25 characters; every other list allows
  // 20.
  ExpectFullList(ProducerClasses, 25, "ProducerClasses");
  ExpectFullList(CanvasClasses, 20, "CanvasClasses");
  ExpectFullList(OnChangeClasses, 20, "OnChangeClasses");
  EXPECT_EQ(PalettePageNames.size(), 11u);
}

TEST(ClassCatalogueTest, TableHasItsRowsAndOnlyTheTwoKnownRepeats) {
  // ASSERT rather than EXPECT: with another row count, the per-page counts below would fail in
  // ways that tell nothing more.
  ASSERT_EQ(VclClassTable.size(), 256u);
  std::map<std::string_view, int> rowsOfClass;
  std::map<std::uint8_t, int> rowsOnPage;
  std::set<std::string_view> units;
  for (const VclClassEntry& row : VclClassTable) {
    EXPECT_FALSE(row.ClassName.empty());
    EXPECT_FALSE(row.UnitName.empty()) << row.ClassName;
    // A row's unit may have at most 8 characters and its class name at most 27, and its page
    // number may not exceed kNotOnPalette.
    EXPECT_LE(row.UnitName.size(), 8u) << row.ClassName;
    EXPECT_LE(row.ClassName.size(), 27u) << row.ClassName;
    EXPECT_LE(row.PalettePage, kNotOnPalette) << row.ClassName;
    ++rowsOfClass[row.ClassName];
    ++rowsOnPage[row.PalettePage];
    units.insert(row.UnitName);
  }
  // rowsOfClass is a std::map, so the repeated names come out sorted; they are in upper case
  // because the table holds its class names that way.
  std::vector<std::string_view> repeated;
  for (const auto& [name, rows] : rowsOfClass)
    if (rows > 1) repeated.push_back(name);
  EXPECT_EQ(repeated, (std::vector<std::string_view>{"TCOLLECTION", "TCOMBOBUTTON"}));
  // Page 7 has no rows, yet PalettePageName(7) still answers (see Lookups).
  EXPECT_EQ(rowsOnPage.count(7), 0u);
  // The units of the table, plus Dbcgrids for TDBCTRLGRID.
  EXPECT_EQ(units.size(), 45u);
  // These counts add up to 256 (21+21+9+17+11+14+1+21+38+3+100), the table's size, so every row
  // lies on one of these pages.
  const std::map<std::uint8_t, int> expectedPages = {{0, 21}, {1, 21}, {2, 9},  {3, 17},
                                                     {4, 11}, {5, 14}, {6, 1},  {8, 21},
                                                     {9, 38}, {10, 3}, {11, 100}};
  EXPECT_EQ(rowsOnPage, expectedPages);
}

// Each case gives a name with its expected category, unit and page name; an empty unit means the
// name is not in the table.
TEST(ClassCatalogueTest, Lookups) {
  struct Case {
    std::string name;
    int category;
    std::string unit;
    std::string page;
  };
  const std::vector<Case> cases = {
      {"", 5, "", "Samples"},
      {"TMyButton", 5, "", "Samples"},
      {"TButton ", 5, "", "Samples"},
      {"tbutton", 2, "Stdctrls", "Standard"},
      {"TOleContainer", 2, "Toctrl", "System"},
      {"TTimer", 0, "Extctrls", "System"},
      {"TStringField", 0, "Dbtables", "Samples"},
      {"TSaveDialog", 3, "Dialogs", "Dialogs"},
      {"TDBRadioGroup", 4, "Dbctrls", "Data Controls"},
      {"TRichEdit", 6, "Comctrls", "Win95"},
      {"TUpDown", 7, "Comctrls", "Win95"},
      {"TServerSocket", 8, "Scktcomp", "Internet"},
      {"TImageList", 9, "Controls", "Win95"},
      {"TDataComboBox", 5, "", "Samples"},
      {"TToolWindow", 2, "", "Samples"},
      {"TComboButton", 5, "Dblookup", "Samples"},
      {"TDBEdit", 2, "Dbctrls", "Data Controls"},
      {"TDBCtrlGrid", 2, "Dbcgrids", "Data Controls"},
      {"TWeftThread", 0, "Tnthread", "Thread"},
      {"TForm", 2, "Forms", "Samples"},
      {"TComponent", 0, "Classes", "Samples"},
      {"TTreeView", 2, "Comctrls", "Win95"},
      {"TClientSocket", 8, "Scktcomp", "Internet"},
      {"TVBXControl", 5, "Vbxctrl", "VBX"},
      {"TTable", 0, "Dbtables", "Data Access"},
      {"TRzBusinessComponent", 0, "Rzbizcmp", "Data Access"},
  };
  // Being in the table does not fix the page: TForm, TComponent and TStringField have units but
  // still answer "Samples".
  for (const Case& c : cases) {
    EXPECT_EQ(ClassCategoryOf(c.name), c.category) << c.name;
    EXPECT_EQ(UnitOfVclClass(c.name), c.unit) << c.name;
    // InVclClassTable must agree with UnitOfVclClass: a unit is returned exactly for the names the
    // table holds.
    EXPECT_EQ(InVclClassTable(c.name), !c.unit.empty()) << c.name;
    EXPECT_EQ(PalettePageOfClass(c.name), c.page) << c.name;
    // Every category except 5 counts as a standard component class.
    EXPECT_EQ(IsStandardComponentClass(c.name), c.category != 5) << c.name;
  }
  // A page number with no rows (7) or beyond those the table uses (12) is named "Samples".
  EXPECT_EQ(PalettePageName(7), "Samples");
  EXPECT_EQ(PalettePageName(12), "Samples");
  EXPECT_EQ(PalettePageName(10), "Thread");
}

// Each predicate is held through a plain function pointer, so each one must take a
// std::string_view and return bool.
TEST(ClassCataloguePredicatesTest, AnswerAsListed) {
  using Predicate = bool (*)(std::string_view);
  struct Case {
    const char* what;
    Predicate predicate;
    std::string name;
    bool expected;
  };
  // An unknown name such as TMyButton counts as a control; TImageList does too, though the
  // dialogs, timers, sockets and fields do not. For IsSimpleDataType only the string types pass,
  // and numeric types such as Word and Cardinal do not.
  const std::vector<Case> cases = {
      {"IsControlClass", IsControlClass, "TMyButton", true},
      {"IsControlClass", IsControlClass, "TTimer", false},
      {"IsControlClass", IsControlClass, "TOpenDialog", false},
      {"IsControlClass", IsControlClass, "TClientSocket", false},
      {"IsControlClass", IsControlClass, "TImageList", true},
      {"IsControlClass", IsControlClass, "TStringField", false},
      {"HasCanvas", HasCanvas, "TLabel", true},
      {"HasCanvas", HasCanvas, "TPanel", true},
      {"HasCanvas", HasCanvas, "TEdit", false},
      {"HasOnClickEvent", HasOnClickEvent, "TImage", false},
      {"HasOnClickEvent", HasOnClickEvent, "TLabel", false},
      {"HasOnClickEvent", HasOnClickEvent, "TShape", true},
      {"HasOnClickEvent", HasOnClickEvent, "TStatusBar", true},
      {"HasOnClickEvent", HasOnClickEvent, "TListView", false},
      {"HasOnClickEvent", HasOnClickEvent, "TRadioGroup", true},
      {"HasOnKeyPressEvent", HasOnKeyPressEvent, "TEdit", true},
      {"HasOnKeyPressEvent", HasOnKeyPressEvent, "TCheckBox", false},
      {"HasOnKeyPressEvent", HasOnKeyPressEvent, "TButton", false},
      {"HasOnKeyPressEvent", HasOnKeyPressEvent, "TRichEdit", true},
      {"HasOnKeyPressEvent", HasOnKeyPressEvent, "TLabel", false},
      {"InheritsOnChangeEvent", InheritsOnChangeEvent, "TDataComboBox", true},
      {"InheritsOnChangeEvent", InheritsOnChangeEvent, "TMemo", false},
      {"HasOnChangeEvent", HasOnChangeEvent, "tfont", true},
      {"HasOnChangeEvent", HasOnChangeEvent, "TLabel", false},
      {"IsFieldClass", IsFieldClass, "TWordField", true},
      {"IsFieldClass", IsFieldClass, "TField ", false},
      {"IsContainerClass", IsContainerClass, "TScrollBox", true},
      {"IsContainerClass", IsContainerClass, "TForm", false},
      {"IsThreadComponentClass", IsThreadComponentClass, "TWeftSharer", true},
      {"IsThreadComponentClass", IsThreadComponentClass, "TWeftFlag", false},
      {"IsButtonClass", IsButtonClass, "TSpeedButton", true},
      {"HasOnResizeEvent", HasOnResizeEvent, "TCoolBar", true},
      {"HasItemsList", HasItemsList, "TDBRadioGroup", true},
      {"HasLinesList", HasLinesList, "TOutline", true},
      {"IsPaintBaseClass", IsPaintBaseClass, "TCustomControl", true},
      {"IsGridClass", IsGridClass, "TDBGrid", false},
      {"IsGridClass", IsGridClass, "TCustomGrid", true},
      {"HasOnDrawCellEvent", HasOnDrawCellEvent, "TStringGrid", true},
      {"HasOnDrawCellEvent", HasOnDrawCellEvent, "TDrawGrid", true},
      {"HasOnDrawCellEvent", HasOnDrawCellEvent, "TCustomGrid", false},
      {"IsUpDownClass", IsUpDownClass, "tupdown", true},
      {"IsUpDownClass", IsUpDownClass, "TCustomUpDown", true},
      {"IsUpDownClass", IsUpDownClass, "TStatusBar", false},
      {"IsDBGridClass", IsDBGridClass, "TCustomDBGrid", true},
      {"IsSimpleDataType", IsSimpleDataType, "ShortString", true},
      {"IsSimpleDataType", IsSimpleDataType, "String[40]", true},
      {"IsSimpleDataType", IsSimpleDataType, "Cardinal", false},
      {"IsSimpleDataType", IsSimpleDataType, "Word", false},
      {"IsSimpleDataType", IsSimpleDataType, "Single", false},
      {"IsSimpleDataType", IsSimpleDataType, "Extended", false},
  };
  // The message gives both the predicate and the name, so a failing row can be found.
  for (const Case& c : cases) EXPECT_EQ(c.predicate(c.name), c.expected) << c.what << " " << c.name;
}

// Only a windowed control can hold the controls it creates: TControl, the
// graphic TSplitter and the image lists of the "other controls" cannot.
TEST(ClassCatalogueTest, WindowedControlsOfEveryList) {
  // These are the members of OtherControlClasses that are expected not to be windowed; every other
  // member is.
  const std::set<std::string_view> notWindowed = {"TCONTROL", "TSPLITTER", "TIMAGELIST",
                                                  "TCUSTOMIMAGELIST"};
  for (auto name : GraphicControlClasses) EXPECT_FALSE(IsWinControlClass(name)) << name;
  // TOLECONTAINER stands in the windowed list too, which decides its category.
  for (auto name : NonVisualClasses) EXPECT_EQ(IsWinControlClass(name), name == "TOLECONTAINER") << name;
  for (auto name : FieldClasses) EXPECT_FALSE(IsWinControlClass(name)) << name;
  for (auto name : DialogClasses) EXPECT_FALSE(IsWinControlClass(name)) << name;
  for (auto name : ProducerClasses) EXPECT_FALSE(IsWinControlClass(name)) << name;
  for (auto name : WindowedControlClasses) EXPECT_TRUE(IsWinControlClass(name)) << name;
  for (auto name : RadioGroupClasses) EXPECT_TRUE(IsWinControlClass(name)) << name;
  for (auto name : ListViewClasses) EXPECT_TRUE(IsWinControlClass(name)) << name;
  for (auto name : StatusBarClasses) EXPECT_TRUE(IsWinControlClass(name)) << name;
  for (auto name : OtherControlClasses)
    EXPECT_EQ(IsWinControlClass(name), !notWindowed.contains(name)) << name;
  // The lookup ignores case, and a name the catalogue does not know counts as windowed.
  EXPECT_TRUE(IsWinControlClass("tpagecontrol"));
  EXPECT_TRUE(IsWinControlClass("TMyCustomThing"));
}

// CapitalizeWord returns the first letter in upper case and the rest in lower case; an empty word
// stays empty.
TEST(ClassCatalogueTest, WordsAndLiterals) {
  EXPECT_EQ(CapitalizeWord("DBTABLES"), "Dbtables");
  EXPECT_EQ(CapitalizeWord("x"), "X");
  EXPECT_EQ(CapitalizeWord(""), "");

  // A string type gives '' with or without a length and in any case; TFont gives nil, and an
  // unknown or empty type gives an empty literal.
  const std::vector<std::pair<std::string, std::string>> literals = {
      {"Integer", "0"},      {"string[20]", "''"}, {"STRING[20]", "''"},   {"String", "''"},
      {"Char", "#0"},        {"TColor", "clWhite"}, {"TFont", "nil"},      {"Boolean", "False"},
      {"TMyRecord", ""},     {"Word", "0"},        {"smallint", "0"},     {"Extended", "0"},
      {"Currency", "0"},     {"", ""},
  };
  for (const auto& [type, literal] : literals) EXPECT_EQ(DefaultValueLiteral(type), literal) << type;
}

// DefaultSpecialType chooses its answer from PropType: field classes give psObjectManualCreate,
// component classes psLinkComponent, TFont psObjectAutoCreate, and everything else psNone.
TEST(ClassCatalogueTest, DefaultSpecialTypeFollowsThePropertyType) {
  const std::vector<std::pair<std::string, PropSpecialType>> cases = {
      {"TStringField", psObjectManualCreate},
      {"TTimer", psLinkComponent},
      {"TFont", psObjectAutoCreate},
      {"Integer", psNone},
      {"TMyThing", psNone},
  };
  for (const auto& [type, expected] : cases) {
    // Only PropType and IN are set; all other members keep their defaults.
    PropertyDef prop;
    prop.PropType = type;
    EXPECT_EQ(DefaultSpecialType(prop), expected) << type;
    // With IN set to true the answer is psNone for every type, whatever PropType holds.
    prop.IN = true;
    EXPECT_EQ(DefaultSpecialType(prop), psNone) << type;
  }
}

}  // namespace
}  // namespace tarnholt
