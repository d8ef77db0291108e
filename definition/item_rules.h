#pragma once
// The rules every part applies to a definition's items: naming, adding,
// deleting, sorting, and the names and texts derived from an item.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"
#include "platform/line_writer.h"

namespace tarnholt {

// A method's name is its header up to the first blank, "(", ":" or ";".
std::string ItemName(const ItemDef& item);

struct NameCheck {
  // -1 the name is free, 0 a generated method's name, else the item that
  // holds the name or from which it is derived.
  int Index = -1;
  std::string Msg;
};
NameCheck CheckItemName(const ComponentDef& def, std::string_view name);
// The same check for renaming item IgnoredIndex to Name: the item itself
// is left out, so only a reserved name or one that another item holds or
// derives is reported.
NameCheck CheckItemName(const ComponentDef& def, std::string_view name, int ignoredIndex);

// A name an item gives the unit besides its own: the message of a clash with
// it is Name + " " + Verb + " " + What + ".".
struct DerivedName {
  std::string name;
  std::string verb;  // "is the name of" or "is reserved for"
  std::string what;  // "the storage variable for property Color"
};
// The names Item derives, in the order the naming messages test them: the
// storage field and the read and write methods of a property that is not
// inherited (the storage field alone of a hidden inherited one, which is
// declared anew); an inherited event's handler; a new event's storage field
// and dispatch method. Methods and variables derive none.
std::vector<DerivedName> DerivedNames(const ItemDef& item);
// Its own name and the names it derives that are not empty, in that order.
std::vector<std::string> ItemNames(const ItemDef& item);
// "property", "inherited event", "method", "variable" or "new event".
const char* ItemKindWord(ItemKind kind);
// "the property Color", "the inherited event OnClick", ...
std::string ItemDescription(const ItemDef& item);
// AutoInitialize, AutoDestroy and Notification, in any case.
bool IsGeneratedMethodName(std::string_view name);

// True for the reserved words of Object Pascal in Delphi 1 to 4 (begin, end,
// type, ...), in any case; the directives (read, default, index, message,
// ...) are not reserved.
bool IsReservedWord(std::string_view name);
// "<Name> is a reserved word of Object Pascal."
std::string ReservedWordMessage(std::string_view name);
// Why Name cannot name a unit or a class: it is no Object Pascal identifier
// (a letter or an underscore, then letters, digits and underscores) or it is
// a reserved word. Empty when it can.
std::string IdentifierProblem(std::string_view name);
// The same for a name inside the class, where private, protected, public,
// published and automated open a section.
std::string MemberNameProblem(std::string_view name);

// Each of Names checked to be a member's name (MemberNameProblem, Index 0)
// and, with CheckItemName, to be no name or derived name of another item
// (all but IgnoredIndex). The first refusal; Index -1 when all are free.
NameCheck CheckNames(const ComponentDef& def, const std::vector<std::string>& names,
                     int ignoredIndex = -1);
// CheckNames of every name Item would give the unit (ItemNames). So an item
// is refused beside another whichever of the two comes first.
NameCheck CheckItemNames(const ComponentDef& def, const ItemDef& item, int ignoredIndex = -1);

enum AddItemStatus : std::uint8_t {
  aiAdded = 0,
  aiFull = 1,
  aiNameTaken = 2,
};
// Copies Item into the next free slot unless the definition is full or the
// item's own name is taken. The names it derives are not looked at: the
// standard sets and the import drop a refused item without a word, so they
// keep every item that only CheckItemNames would refuse.
AddItemStatus AddItem(ComponentDef& def, const ItemDef& item);
// Index is 1..Count.
void DeleteItem(ComponentDef& def, int index);
// Orders items 1..Count by name, byte-wise (capitals before small letters);
// items already in order stay where they are. Returns, for each index
// 1..Count in turn, the index its item had before.
std::vector<int> SortItems(ComponentDef& def);

std::string EventDispatchName(std::string_view eventName);
std::string HandlerNameOf(std::string_view declaration);
bool IsNotifyArgList(std::string_view args);
std::string EventTypeName(std::string_view eventName);
std::string NormalizeArgList(std::string_view args);
// The three array kinds, indexed by one or two Longints or by a string.
bool IsIndexedKind(PropSpecialType kind);
// The kinds whose value is an object: a linked component or an owned object.
bool IsObjectKind(PropSpecialType kind);
std::string IndexParamText(const PropertyDef& prop);
std::string ReadMethodHeader(const ItemDef& item);
std::string WriteMethodHeader(const ItemDef& item);
// Writes each line with Indent blanks before it; no list writes nothing.
void WriteLinesIndented(LineWriter& out, int indent, const OptionalList& lines);
bool HasSubComponentVariable(const ComponentDef& def);
// The variable a property's Link names: the text before its first ".".
std::string LinkedVariableName(std::string_view link);
// Link naming VariableName instead, the rest as it was.
std::string RenamedLink(std::string_view link, std::string_view variableName);
// The properties whose Link names the variable VariableName (any case).
std::vector<int> PropertiesLinkedWith(const ComponentDef& def, std::string_view variableName);
// What the component unit declares or uses under Name besides its members:
// "the component class", "the parent class" or "the type of the new event
// OnTurn". Empty for any other name.
std::string ClassTheUnitNames(const ComponentDef& def, std::string_view name);
std::uint8_t PropertyScope(const PropertyDef& prop);
bool NeedsStorageField(const PropertyDef& prop);
// Sets Text to the keyword of MethodKind; any other value leaves Text as it was.
void MethodKindKeyword(std::uint8_t methodKind, std::string& text);

}  // namespace tarnholt
