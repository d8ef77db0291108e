#pragma once
// The one component definition the designer holds, its items and their
// defaults. Records are values: a copy carries its own lists.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "definition/fixed_string.h"

namespace tarnholt {

using StringList = std::vector<std::string>;
// No list (not written yet) is a different state from an empty list.
using OptionalList = std::optional<StringList>;

constexpr int kMaxItems = 230;

enum class ItemKind : std::uint8_t {
  Property = 0,
  ExistingEvent = 1,
  Method = 2,
  Variable = 3,
  NewEvent = 4,
  Main = 5,
};

enum PropSpecialType : std::uint8_t {
  psNone = 0,
  psLinkComponent = 1,
  psObjectAutoCreate = 2,
  psObjectManualCreate = 3,
  psIndexedI = 4,
  psIndexedIJ = 5,
  psIndexedString = 6,
};

// Scope numbers held by a Method's S, a Variable's Sc and PropertyScope.
enum Scope : std::uint8_t {
  scPublic = 0,
  scProtected = 1,
  scPrivate = 2,
  scPublished = 3,
};

// Method kinds of a Method item's MethodKind.
enum MethodKindValue : std::uint8_t {
  mkProcedure = 0,
  mkFunction = 1,
  mkConstructor = 2,
  mkDestructor = 3,
};

// Method dispatch modes of a Method item's Mode (meaningful when Ov is false).
enum MethodMode : std::uint8_t {
  mmVirtual = 0,
  mmDynamic = 1,
  mmStatic = 2,
};

struct FormDef {
  std::uint8_t FormMode = 0;  // 0 no form, 1 wraps a form, 2 imported from a form
  FixedString<32> FormClass;
  FixedString<32> FormName;
  FixedString<32> FormUnit;
  std::string FormFile;
};

struct MainInfoDef {
  SavedValue<127> UnitName;
  SavedValue<127> NewClassName;
  SavedValue<127> ParentClassName;
  SavedValue<127> VCLAncestorName;
  SavedValue<127> DefaultPalette;
  OptionalList Units;
  SavedValue<kUnlimited> CopyrightLine;
  FixedString<127> FileName;
  SavedValue<127> TargetDir;
  bool LimitName = false;
  FormDef Form;
};

struct EditorDef {
  bool DefEdit = false;
  bool All = false;
  SavedValue<32> EC;  // unit of the custom editor class
  SavedValue<32> EU;  // the custom editor class
  std::uint8_t EditorKind = 0;  // chosen when the editor unit is generated; never saved
};

struct PropertyDef {
  bool IN = false;
  bool RO = false;
  FixedString<32> Name;
  SavedValue<32> PropType;
  SavedValue<128> PropDefault;
  bool Hide = false;
  PropSpecialType SP = psNone;
  bool RM = false;
  bool WM = false;
  bool VIRT = false;
  OptionalList ReadCode;
  bool EditRead = false;  // transient: the code editor works on the read body
  EditorDef Editor;
  SavedValue<90> Link;
};

struct ExistingEventDef {
  FixedString<32> Name;
  bool Ov = false;
  bool P = false;
  SavedValue<100> HandlerDecl;
};

struct MethodDef {
  std::uint8_t MethodKind = 0;
  SavedValue<255> Header;
  std::uint8_t S = 0;
  bool Ov = false;
  std::uint8_t Mode = 0;
  SavedValue<32> WinMessage;
};

struct VariableDef {
  FixedString<32> Name;
  SavedValue<32> DataType;
  std::uint8_t Sc = 0;
  SavedValue<128> Default;
  bool IsObject = false;
  bool IsSubComponent = false;
};

struct NewEventDef {
  FixedString<32> Name;
  SavedValue<100> Arglist;
  bool P = false;
};

// One item. Only the part of the item's Kind has meaning; the others keep
// whatever they held.
struct ItemDef {
  OptionalList Code;
  std::uint8_t DefaultCode = 0;
  SavedValue<127> Keywords;
  OptionalList Help;
  SavedValue<65> Descr;
  ItemKind Kind = ItemKind::Property;

  PropertyDef Prop;
  ExistingEventDef Event;
  MethodDef Method;
  VariableDef Var;
  NewEventDef NewEvent;
};

struct ComponentDef {
  MainInfoDef MainInfo;
  ItemDef Global;     // saved as "GLOBAL$"
  ItemDef ImpGlobal;  // saved as "IMPGLOBAL$"
  int Count = 0;
  // Items 1..Count are Items[0..Count-1]; use Item(i) for the 1-based view.
  std::array<ItemDef, kMaxItems> Items{};

  ItemDef& Item(int index) { return Items.at(static_cast<std::size_t>(index - 1)); }
  const ItemDef& Item(int index) const { return Items.at(static_cast<std::size_t>(index - 1)); }
};

// The program's one definition, set once at start-up by AllocateCurrentDef.
extern ComponentDef* CurrentDef;

void AllocateCurrentDef();
// Prepares Def for a new or loaded definition; DefaultTargetDir is the
// setting of that name.
void ResetComponentDef(ComponentDef& def, const std::string& defaultTargetDir);
// Drops the uses list and every item's lists (Count stays).
void FreeComponentDef(ComponentDef& def);
void FreeItemLists(ItemDef& item);
int FreeItemSlots(const ComponentDef& def);

void InitItem(ItemDef& item, ItemKind kind);
void InitPropertyItem(ItemDef& item, std::string_view name);
void InitMethodItem(ItemDef& item, std::string_view header);
void InitNewEventItem(ItemDef& item, std::string_view name);
void InitExistingEventItem(ItemDef& item, std::string_view name);
void InitVariableItem(ItemDef& item, std::string_view name);

StringList NewStringList();
// Appends Text to List, creating the list when there is none.
void AddLine(OptionalList& list, std::string_view text);

}  // namespace tarnholt
