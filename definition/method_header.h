#pragma once
// Method header texts: the syntax check of a method header, and the call of
// an inherited method made from its declaration.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarnholt {

// 1-based position of the first "var " (any case) when it begins a parameter,
// that is stands after "(", a blank, "," or ";"; else 0. Only the first
// occurrence is examined.
std::size_t FindVarKeyword(std::string_view text);
// The same for "const ".
std::size_t FindConstKeyword(std::string_view text);

// The call form of a dispatch declaration: "KeyPress(var Key : Char)" gives
// "KeyPress(Key)". Ends for every input, well-formed or not.
std::string DeclarationToCall(std::string_view declaration);
// The call form of a function header: "Find(const S: String): Integer" gives
// "Find(S)"; a header without ":" gives an empty text.
std::string FunctionHeaderToCall(std::string_view header);

// Empty when Header is acceptable for a method of MethodKind, else the
// message to show (it ends without a full stop). A function's header ends
// with ":" and its result type, one type name; nothing follows another
// kind's parameter list, or its name when it has none.
std::string CheckMethodHeader(std::string_view header, std::uint8_t methodKind);

// Empty when Message may follow "message" in a method's declaration, or is
// empty (the method handles none), else the message to show (it ends without
// a full stop). A message is a constant expression of identifiers, possibly
// unit-qualified, and whole numbers, decimal or $hex, with the integer
// operators and parentheses, as "WM_SIZE", "$0400" or "WM_USER + 1".
std::string CheckMessageConstant(std::string_view message);

}  // namespace tarnholt
