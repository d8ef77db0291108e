/*
 * Byte-string helpers that change case, compare, trim and split under ASCII rules only, so every
 * byte above 127 is neither a letter nor a blank. The Windows-1252 conversions share one 32-entry
 * table for bytes 0x80 to 0x9F, searched forwards for decoding and backwards for encoding; every
 * other byte maps to the character of the same number. Each function takes a string_view and
 * returns a new value, leaving its input as it is.
 */
#include "platform/text.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace tarnholt {

namespace {
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
// The cast makes bytes 128 to 255 count as large values; as a signed char they would be negative
// and be trimmed as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }
// The characters of bytes 0x80..0x9F; the unused bytes keep their own number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

char16_t CharOfCp1252Byte(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  // Bytes outside 0x80..0x9F, including 0xA0..0xFF, give the Latin-1 character of the same number,
  // e.g. 0xE9 gives U+00E9.
  return b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t{b};
}

char Cp1252ByteOf(char32_t character) {
  // Below 0x80 and from 0xA0 to 0xFF a character is its own byte; only what remains needs the
  // search of the table.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
  // A character found at index i comes back as byte 0x80 + i, the reverse of CharOfCp1252Byte.
  for (std::size_t i = 0; i < 32; ++i)
    if (kHighControls[i] == character) return static_cast<char>(0x80 + i);
  // Any other character, such as one above 0xFF that the table lacks, becomes '?'.
  return '?';
}

bool IsIdentifier(std::string_view text) {
  // An empty text or one beginning with a digit is refused before the loop.
  if (text.empty() || !(IsAsciiLetter(text.front()) || text.front() == '_')) return false;
  for (char c : text)
    if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_')) return false;
  return true;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperChar(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = LowerChar(c);
  return result;
}

// Length is compared first; then bytes are compared after upper-casing A-Z only, so two bytes
// above 127 match only when equal.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

bool SameTextAsOneOf(std::string_view text, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (SameText(text, name)) return true;
  return false;
}

std::string TrimLeft(std::string_view text) {
  // Stops at the first byte above 32; an all-blank text gives an empty string.
  std::size_t start = 0;
  while (start < text.size() && IsBlankOrControl(text[start])) ++start;
  return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlankOrControl(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::size_t Pos(std::string_view needle, std::string_view text) {
  // An empty needle gives 0, as if absent, although std::string_view::find would find it at 0.
  if (needle.empty()) return 0;
  const auto at = text.find(needle);
  // Turns find's 0-based index into a 1-based one: "b" in "abc" is found at 1 and returned as 2.
  return at == std::string_view::npos ? 0 : at + 1;
}

bool HoldsControlCharacter(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 32) return true;
  return false;
}

std::string ShowControlCharacters(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // A tab (9) becomes "#9"; CR LF becomes "#13#10".
    if (code < 32)
      shown += "#" + std::to_string(code);
    else
      shown += c;
  }
  return shown;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Testing start here means a final LF pushes no empty line and an empty text gives none:
  // "a\r\nb\n" gives "a" and "b", but "a\n\nb" keeps the empty middle line.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Only one CR just before the LF is dropped; a CR elsewhere stays in the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::optional<int> IntegerOf(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // from_chars would take a second sign as the number's own.
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  long long value = 0;
  // Parsing into long long lets values just past the int range reach the range check below; one
  // too large even for long long gives an error here.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Negating after parsing lets "-$80000000" parse as 2147483648 and become INT32_MIN, which
  // passes the range check.
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::string SystemReason(int error) {
  // Error 0 gives an empty text, so the caller's message ends right after the file name.
  if (error == 0) return "";
  return std::string(": ") + std::strerror(error);
}

}  // namespace tarnholt
