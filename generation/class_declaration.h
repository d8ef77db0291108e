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
// How a default or initial value suits its type, whatever the units a
// component uses declare. A malformed expression suits no type. A name, a
// call or an expression with operators is the developer's and fits. What
// its form alone shows (a character string, a number, True or False, a set
// constructor) is judged for the language's own types, TColor and the
// catalogue's classes: a string takes a character string, a character one
// of one character, a Boolean True or False, a whole-number type a whole
// number in its range, a real type a number, a colour a whole number, an
// object none of them. Other types are not judged. An empty value is no
// default and fits. Blanks around the value do not count.
enum class DefaultFit { Fits, Malformed, OtherKind };
struct DefaultJudgement {
  DefaultFit Fit = DefaultFit::Fits;
  std::string Why;  // of a malformed value: what is wrong with it
};
DefaultJudgement JudgeDefault(std::string_view typeName, std::string_view value);
bool TypeCanTakeDefault(std::string_view typeName, std::string_view value);
// Why Prop's type cannot stand in its declaration: Delphi takes only a type
// identifier there (String, TCaption, Graphics.TColor), not String[20],
// 0..9 or array[1..3] of Byte. Empty when it can, and for an empty type.
std::string PropertyTypeNameProblem(const PropertyDef& prop);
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
