#pragma once
// What a component of a given kind always needs: the inherited events the
// designer knows, the standard methods, the fixed item sets for some parent
// classes, and data links. Every item goes in through AddItem; a set drops an
// item whose name is taken, or that finds the definition full, and goes on.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"
#include "definition/item_rules.h"

namespace tarnholt {

struct StandardEventEntry {
  FixedString<32> Name;
  FixedString<100> Declaration;  // the dispatch method, the item's HandlerDecl
  std::uint8_t Template = 13;    // default-code template number
};

// The inherited events the designer knows, 15 rows searched in order from
// OnClick to OnDrawDataCell. The declarations become generated source, blank
// for blank.
inline constexpr std::size_t kStandardEventCount = 15;
extern const std::array<StandardEventEntry, kStandardEventCount> StandardEventTable;

// The table's row for Name (any case; the row's spelling is returned), or
// Name cut to 32 characters with no declaration and template 13.
StandardEventEntry LookupStandardEvent(std::string_view name);
// The inherited event Name of a component whose standard ancestor is
// AncestorName: the table's row, except where the ancestor declares the
// event's dispatch method its own way (an up-down's Click takes the button
// pressed).
StandardEventEntry LookupInheritedEvent(std::string_view name, std::string_view ancestorName);
// Whether Declaration declares the method Other declares, as an override
// must: the same name and the same parameters in order, each with its kind
// (var, const, out) and type, and with WithNames its name too. Blanks,
// letter case and whether names share a type (X, Y: Integer) do not count;
// a parameter list that does not close matches nothing.
bool SameMethodDeclaration(std::string_view declaration, std::string_view other,
                           bool withNames);
// Why the inherited event Name cannot be an event of the parent of Info, as
// far as the catalogue knows the parent (a class it lists, or the standard
// ancestor of one it does not): a graphic control has no focus and key
// events. Empty when it may be.
std::string InheritedEventProblem(const MainInfoDef& info, std::string_view name);
// Why HandlerDecl cannot override the handling of the inherited event Name:
// the event's dispatch method, as LookupInheritedEvent gives it for the
// parent, is another; or, while the event's code is a template's that names
// the parameters itself (TemplateCode), they are named otherwise. Empty for
// an event the table does not know.
std::string OverriddenHandlerProblem(const MainInfoDef& info, std::string_view name,
                                     std::string_view handlerDecl, bool templateCode);
// Adds an inherited event made from Entry.
void AddExistingEvent(ComponentDef& def, const StandardEventEntry& entry, bool publish,
                      bool override);

// Create, Destroy and Loaded, overriding the inherited ones.
void AddCreateDestroyLoaded(ComponentDef& def);
// The media player's events and properties.
void AddMediaPlayerItems(ComponentDef& def);
// OnClick, OnEnter and OnExit of radio groups.
void AddClickEnterExitEvents(ComponentDef& def);
// The open and save dialogs' properties and Execute.
void AddFileDialogItems(ComponentDef& def);
// The thread components' event and methods.
void AddThreadItems(ComponentDef& def);
// The business component's four overridden methods.
void AddBusinessComponentMethods(ComponentDef& def);

// Items a data link adds at most.
inline constexpr int kReadOnlyDataLinkItems = 4;
inline constexpr int kReadWriteDataLinkItems = 7;
// True when Def has room for every item of a data link.
bool HasRoomForItems(const ComponentDef& def, bool readOnly);

// Adds what both data links share (the two properties and the data-change
// handler, and the units) and returns the link variable, not yet added.
ItemDef AddDataLinkBase(ComponentDef& def, std::string_view dataSourceName,
                        std::string_view dataFieldName, std::string_view linkName,
                        std::string_view dataChangeName);
void AddReadOnlyDataLink(ComponentDef& def, std::string_view dataSourceName,
                         std::string_view dataFieldName, std::string_view linkName,
                         std::string_view dataChangeName);
void AddReadWriteDataLink(ComponentDef& def, std::string_view dataSourceName,
                          std::string_view dataFieldName, std::string_view linkName,
                          std::string_view dataChangeName, std::string_view updateDataName,
                          std::string_view editingChangeName, std::string_view activeChangeName);

// A procedure whose one argument is the Sender: a data link can call it as
// one of its handlers as it stands.
bool IsNotifyHandler(const ItemDef& item);
// Whether a data link with Names may be added to Def: Names are the data
// source property, the data field property, the link variable and then the
// handlers entered so far. Each new item's names (its own and those it
// derives) must be free, in Def and among the link's other items, and no
// reserved word; a handler may also be a notify handler there already. The
// first refusal in CheckItemNames's words; Index -1 when all may be added.
NameCheck CheckDataLinkNames(const ComponentDef& def, const std::vector<std::string>& names);

}  // namespace tarnholt
