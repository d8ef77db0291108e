#pragma once
// The default method bodies, by an item's template number (DefaultCode).
// A body is made once and then belongs to the item, except that one the
// developer never edited follows a change of its item (UneditedBodies);
// FullComments chooses the short form of some templates at the moment the
// body is made.

#include <optional>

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

// Whether a property's ReadCode is missing or is the body its template
// gives now: a body the developer never edited.
bool IsDefaultReadCode(const ItemDef& item);
// Whether the item's Code is missing or is the body its template gives, in
// either comment form: code the developer never edited.
bool IsTemplateCode(const ItemDef& item, const ComponentDef& def);
// Whether an inherited event's Code is its template's and names the
// handler's parameters itself (inherited KeyPress(Key)) rather than from the
// handler's declaration, so that the declaration must name them alike.
bool CodeNamesHandlerParameters(const ItemDef& item, const ComponentDef& def);

// The item's bodies that are still as their templates made them, taken
// before a change of the item; after the change they are made again, each in
// the form it had, so that they follow the item as it is now (its name, type,
// special kind, handler or arguments). Bodies the developer edited, and
// bodies not made yet, stay as they are.
class UneditedBodies {
 public:
  UneditedBodies(const ItemDef& item, const ComponentDef& def);
  void FollowChange(ItemDef& item, const ComponentDef& def) const;

 private:
  // The FullComments setting that made the Code; none when the item has no
  // Code or its Code was edited.
  std::optional<bool> codeForm_;
  bool readCode_ = false;
};

// Applies Change to Item; the bodies the developer never edited follow it.
template <typename Change>
void ChangeWithBodies(ItemDef& item, const ComponentDef& def, Change&& change) {
  const UneditedBodies bodies(item, def);
  change(item);
  bodies.FollowChange(item, def);
}

}  // namespace tarnholt
