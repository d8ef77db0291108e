#pragma once
// Byte-string helpers with the ASCII rules that the Windows programs relied on:
// texts are single-byte Windows-1252 and only A-Z/a-z change case.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

// Locale-free character classes: a byte above 127 is never a letter.
inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// A Pascal identifier: a letter or "_", then letters, digits or "_".
bool IsIdentifier(std::string_view text);

// The Unicode character of one Windows-1252 byte, and back; a character the
// code page cannot hold becomes '?'.
char16_t CharOfCp1252Byte(char byte);
char Cp1252ByteOf(char32_t character);

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Whether Text is one of Names, without regard to case.
bool SameTextAsOneOf(std::string_view text, std::initializer_list<std::string_view> names);
// Removes blanks and control characters (bytes up to 32) at both ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// Whether Text holds a control character (a byte below 32).
bool HoldsControlCharacter(std::string_view text);
// Text for a message: each control character shown as "#" and its code, as
// a Pascal literal writes it, so that none can cut or break the message.
std::string ShowControlCharacters(std::string_view text);

// The system's reason for error number Error, to follow the name of the file
// in a message: ": No such file or directory"; empty for 0.
std::string SystemReason(int error);

// 1-based position of Needle in Text, 0 when absent (Pascal's Pos).
std::size_t Pos(std::string_view needle, std::string_view text);
// The integer Text holds, decimal or hexadecimal after "$" or "0x", with one
// optional sign; nothing when it holds anything else or leaves the int range.
std::optional<int> IntegerOf(std::string_view text);
// Splits on LF, dropping a CR before it; a final line end gives no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// Names for a message: "A", "A and B", "A, B and C"; of plain texts or of
// message texts.
template <class Text>
Text JoinedNames(const std::vector<Text>& names) {
  Text joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
    joined += names[i];
  }
  return joined;
}

}  // namespace tarnholt
