#pragma once
// The whole definition looked over before a generator writes from it: what
// the main window's fields check while they are edited, for every item at
// once, so that a definition read from a file, or left so by an edit that
// no field looks at, gives no unit that Delphi would refuse.

#include <string>

#include "definition/component_def.h"

namespace tarnholt {

// The first problem of Def, as the message to show; empty when Def may be
// generated. The unit and class names, the units used and the names of the
// property editors are identifiers and no reserved words; so is every name
// an item gives the unit, and no two items give one name; the uses list
// holds each unit once and not the unit itself, and the class is not its
// own parent; a custom property editor that is registered has a class name;
// method headers, their messages, the handler declarations of overridden
// inherited events and the argument lists of new events parse; a variable
// made an object is of no value type; a property's type is a type name; no
// default or initial value is malformed or of another kind than its type
// (JudgeDefault: names and expressions are the developer's). What
// contradicts what the designer knows is refused too: a focus or key event
// of a parent the catalogue knows as a graphic control, an overridden
// standard event whose handler is not its dispatch method, a link naming no
// variable of the definition, and a registered editor class named as the
// component class, its parent or a new event's type.
std::string DefinitionProblem(const ComponentDef& def);

}  // namespace tarnholt
