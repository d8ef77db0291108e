#pragma once
// The type section of the component unit: the unit-wide declarations, the
// procedure types of new events and the class with its four sections.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "definition/component_def.h"
#include "platform/line_writer.h"

namespace tarnholt {

// Sets Text to the keyword of a scope number; any other value leaves it.
void ScopeName(std::uint8_t scope, std::string& text);
// An event's or method's declaration without its keyword, with its
// directives; empty for the other kinds.
std::string MethodDeclarationLine(const ItemDef& item);
// Whether a text may stand in a property's default clause: an identifier, a
// bracketed set or a 32-bit whole number.
bool IsValidDefaultLiteral(std::string_view text);
// Appends Text as a comment line (PascalComment) unless Text is empty.
void AddCommentLine(StringList& list, std::string_view text);

// Delphi allows a default clause only for ordinal, set and pointer types.
bool IsFloatOrStringType(std::string_view typeName);
// Whether a property of TypeName can take Value as its default (an empty
// value is no default and always fits). Judged only for the language's own
// types: a string takes one whole literal (StringLiteralValue) and nothing
// else; a Boolean True or False; a character a literal of one character; a
// whole-number type a whole number in its range; a real type a number; a
// colour a whole number; a class of the catalogue nothing but a name. A
// quoted text that never ends fits no type. Identifiers and expressions may
// be constants of any type (identifiers are judged with the definition,
// below), and other types are not judged.
bool TypeCanTakeDefault(std::string_view typeName, std::string_view value);
// The same for the default of an item of Kind in Def, where an identifier
// given to a Boolean, number, character, colour or catalogue class type must
// also be a constant the unit sees: True or False, MaxInt, MaxLongint, Pi for
// a real type, a Windows API constant (capitals with an underscore, VK_F1)
// for a number type in a unit that uses Windows, WinTypes, WinProcs or
// Messages, a colour's cl... constant, nil, or one of the
// definition's own declarations (a property's at the top of the interface
// part, a variable's there or at the top of the implementation part).
bool TypeCanTakeDefault(const ComponentDef& def, ItemKind kind, std::string_view typeName,
                        std::string_view value);
// The language's own number, truth, character and string types, and TColor:
// types whose values are no objects.
bool IsPlainValueType(std::string_view typeName);
// A property's declaration as one, two or three lines, without the class's
// indentation.
StringList PropertyDeclarationLines(const ItemDef& item);
// The names the generated Notification method clears: a component-link
// property's Link, or its storage field.
StringList NotificationList(const ComponentDef& def);

// The class's declarations sorted by section, each list indexed by scope
// number, and the Notification list.
struct ClassSections {
  std::array<StringList, 4> Data;
  std::array<StringList, 4> Methods;
  StringList Notification;
};
// Sorts every declaration of the definition into its section; normalises and
// keeps each new event's argument list.
ClassSections BuildClassSections(ComponentDef& def, bool fullComments);

// Writes the unit-wide declarations and the type section; returns the
// Notification list, which the implementation part needs.
StringList WriteTypeSection(LineWriter& out, ComponentDef& def, bool fullComments);

}  // namespace tarnholt
