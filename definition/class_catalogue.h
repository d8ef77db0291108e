#pragma once
// What the designer knows of the standard class library and a few other
// makers' classes, by name only: fixed lists and a unit/palette table, and
// pure functions over class names. Every function upper-cases its argument
// (ASCII letters only, blanks kept) and compares whole names.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "definition/component_def.h"

namespace tarnholt {

enum ClassCategory : std::uint8_t {
  ccNonVisual = 0,  // non-visual component, or data field
  ccGraphicControl = 1,
  ccWindowedControl = 2,
  ccDialog = 3,
  ccRadioGroup = 4,
  ccNotInCatalogue = 5,  // a custom or other maker's class, or no class at all
  ccListView = 6,        // list view, track bar, rich edit
  ccStatusBar = 7,       // status bar, up-down
  ccProducer = 8,        // HTML producer or socket
  ccOtherControl = 9,
};

// The catalogue lists, names in capitals.
extern const std::array<std::string_view, 23> NonVisualClasses;
extern const std::array<std::string_view, 19> FieldClasses;
extern const std::array<std::string_view, 9> GraphicControlClasses;
extern const std::array<std::string_view, 59> WindowedControlClasses;
extern const std::array<std::string_view, 11> DialogClasses;
extern const std::array<std::string_view, 3> RadioGroupClasses;
extern const std::array<std::string_view, 5> ListViewClasses;
extern const std::array<std::string_view, 3> StatusBarClasses;
extern const std::array<std::string_view, 12> OtherControlClasses;
extern const std::array<std::string_view, 10> ProducerClasses;
extern const std::array<std::string_view, 25> CanvasClasses;
extern const std::array<std::string_view, 26> OnChangeClasses;

// Palette page numbers of the table; kNotOnPalette marks a class that has no
// palette page of its own.
constexpr std::uint8_t kNotOnPalette = 11;
// Page names for 0..10.
extern const std::array<std::string_view, 11> PalettePageNames;
// The name of a page number; 11 and above give "Samples".
std::string PalettePageName(std::uint8_t page);

struct VclClassEntry {
  std::string_view UnitName;   // capitals, at most 8 characters
  std::string_view ClassName;  // capitals, at most 27 characters
  std::uint8_t PalettePage;    // 0..10, or kNotOnPalette
};
// Searched from the first row; the first matching row wins.
extern const std::array<VclClassEntry, 256> VclClassTable;

ClassCategory ClassCategoryOf(std::string_view className);
bool IsStandardComponentClass(std::string_view className);
// A name not in the catalogue counts as a control.
bool IsControlClass(std::string_view className);
// A windowed control (a TWinControl), the only kind of component that can be
// a control's Parent. A name not in the catalogue counts as one.
bool IsWinControlClass(std::string_view className);
bool IsFieldClass(std::string_view className);
bool HasCanvas(std::string_view className);
bool IsContainerClass(std::string_view className);
bool IsThreadComponentClass(std::string_view className);
bool HasOnClickEvent(std::string_view className);
bool IsButtonClass(std::string_view className);
bool HasOnKeyPressEvent(std::string_view className);
bool HasOnChangeEvent(std::string_view className);
bool HasOnResizeEvent(std::string_view className);
bool HasItemsList(std::string_view className);
bool HasLinesList(std::string_view className);
bool InheritsOnChangeEvent(std::string_view className);
bool IsPaintBaseClass(std::string_view className);
bool IsGridClass(std::string_view className);
// The grids that have OnDrawCell; TCustomGrid only declares the DrawCell it dispatches from.
bool HasOnDrawCellEvent(std::string_view className);
// The up-down controls, whose Click takes the button that was pressed.
bool IsUpDownClass(std::string_view className);
bool IsDBGridClass(std::string_view className);
bool IsSimpleDataType(std::string_view typeName);
// The string types the catalogue's units declare: TCaption (Controls),
// TFileName (SysUtils), TComponentName (Classes), TFontName (Graphics) and
// TEditMask (Mask).
bool IsLibraryStringType(std::string_view typeName);

bool InVclClassTable(std::string_view className);
// The declaring unit as written in a uses clause ("Dbtables"); empty when the
// class is not in the table.
std::string UnitOfVclClass(std::string_view className);
// The class's palette page name; "Samples" when the class is not in the table.
std::string PalettePageOfClass(std::string_view className);
// First character in capitals, the rest in small letters.
std::string CapitalizeWord(std::string_view text);
// A source literal for the zero value of a type; empty when there is none.
std::string DefaultValueLiteral(std::string_view typeName);
// The special kind that a property's type implies.
PropSpecialType DefaultSpecialType(const PropertyDef& prop);

}  // namespace tarnholt
