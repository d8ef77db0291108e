#pragma once
// The default method bodies, by an item's template number (DefaultCode).
// A body is made once and then belongs to the item; FullComments chooses the
// short form of some templates at the moment the body is made.

#include "definition/component_def.h"

namespace tarnholt {

// Template numbers above this one give the empty body.
constexpr int kLastTemplateNumber = 24;

// Appends the empty method body to Lines, creating the list when there is
// none; lines already there stay.
void EmptyMethodBody(OptionalList& lines, bool fullComments);
// Replaces the item's Code by the body of its template number. Def gives the
// parent, ancestor and form class some templates name. A new event's Arglist
// is normalised and kept.
void DefaultMethodBody(ItemDef& item, const ComponentDef& def, bool fullComments);
// Replaces a property's ReadCode by its read-method body; other kinds: nothing.
void DefaultReadBody(ItemDef& item);
// DefaultMethodBody when the item has no Code list yet (an empty list stays).
void EnsureDefaultCode(ItemDef& item, const ComponentDef& def, bool fullComments);
// DefaultReadBody when the item is a property without a ReadCode list.
void EnsureDefaultReadCode(ItemDef& item);

// Whether the item's Code is missing or is the body its template gives now:
// a body the developer never edited. Such a body may be dropped when the item
// changes, to be made again from the changed item.
bool IsDefaultCode(const ItemDef& item, const ComponentDef& def, bool fullComments);
// The same for a property's ReadCode.
bool IsDefaultReadCode(const ItemDef& item);

}  // namespace tarnholt
