#pragma once
// Method header texts: the syntax check of a method header, and the call of
// an inherited method made from its declaration.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

// Identifiers joined by dots, as a unit-qualified name; none a reserved word.
bool IsQualifiedName(std::string_view text);
// A type identifier, possibly qualified by its unit; String is one too. Delphi
// takes only such a name as a result or property type, not "string[20]".
bool IsTypeName(std::string_view text);

// 1-based position of the first "var " (any case) when it begins a parameter,
// that is stands after "(", a blank, "," or ";"; else 0. Only the first
// occurrence is examined.
std::size_t FindVarKeyword(std::string_view text);
// The same for "const ".
std::size_t FindConstKeyword(std::string_view text);

// The call form of a dispatch declaration: "KeyPress(var Key : Char)" gives
// "KeyPress(Key)", "Foo(A : Integer; B : Integer = High(Integer))" gives
// "Foo(A, B)". Ends for every input, well-formed or not.
std::string DeclarationToCall(std::string_view declaration);
// The call form of a function header: "Find(const S: String): Integer" gives
// "Find(S)"; a header without ":" gives an empty text.
std::string FunctionHeaderToCall(std::string_view header);

// Empty when Header is acceptable for a method of MethodKind, else the
// message to show (it ends without a full stop). The parameter list ends at
// its matching ")" (a quoted string holds none that counts); each parameter
// has a name and a type, unless it is var, const or out. A function's list,
// or its name, is followed by ":" and its result type, one type name. Then
// may come directives after ";" that the unit writes as typed: overload,
// reintroduce, stdcall, cdecl, pascal, register, safecall; those it writes
// from the method's boxes (override, virtual, dynamic, message) and
// abstract are refused, naming the box.
std::string CheckMethodHeader(std::string_view header, std::uint8_t methodKind);

// Empty unless Message names a message and Header, which parses, has other
// than exactly one var parameter: then the message to show.
std::string MessageMethodProblem(std::string_view header, std::string_view message);

// The directives after a parsing header's parameter list or result type, as
// typed ("overload", "stdcall"); none for a header that does not parse.
std::vector<std::string> HeaderDirectives(std::string_view header);
// Header without its directives, trimmed; a header that does not parse as it is.
std::string HeaderWithoutDirectives(std::string_view header);
// The heading of the method's body in the implementation part: Header
// without its default values and without "reintroduce", which Delphi takes
// only in the class declaration.
std::string ImplementationHeading(std::string_view header);
// The type names of Header's parameters, then its result type.
std::vector<std::string> HeaderTypeNames(std::string_view header);

// Empty when Message may follow "message" in a method's declaration, or is
// empty (the method handles none), else the message to show (it ends without
// a full stop). A message is a well-formed expression whose form shows no
// text, real number, truth value or set, nor a real division, as "WM_SIZE",
// "$0400" or "WM_USER + 1"; which constant it names is the units' to say.
std::string CheckMessageConstant(std::string_view message);

}  // namespace tarnholt
