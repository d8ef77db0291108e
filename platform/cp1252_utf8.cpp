/*
 * Converts between Windows-1252 bytes and UTF-8 directly, one character at a time, using the
 * byte-to-character mappings from the text helpers. Encoding copies ASCII bytes and writes two or
 * three UTF-8 bytes for the rest. Decoding goes through one shared converter: the lenient form
 * ignores its exactness flag, and the exact form turns a false flag into no result.
 */
#include "platform/cp1252_utf8.h"

#include "platform/text.h"

namespace tarnholt {

std::string Utf8FromCp1252(std::string_view bytes) {
  std::string utf8;
  // Room for every byte plus an eighth more, so a text with few non-ASCII bytes seldom
  // reallocates.
  utf8.reserve(bytes.size() + bytes.size() / 8);
  for (char byte : bytes) {
    if (static_cast<unsigned char>(byte) < 0x80) {
      utf8 += byte;
      continue;
    }
    const char16_t c = CharOfCp1252Byte(byte);
    // A character below 0x800 takes two bytes: 0xE9 gives 0xC3, then 0xA9 from the shared last
    // byte; higher ones take three, as a char16_t never needs four.
    if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return utf8;
}

namespace {

// Windows-1252 bytes of Utf8; false when a character is malformed or has no
// byte there ('?' stands in for it).
bool ConvertToCp1252(std::string_view utf8, std::string& bytes) {
  bytes.reserve(utf8.size());
  bool exact = true;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The lead byte sets the length; a stray continuation byte (0x80 to 0xBF) gets length 1 and so
    // is never well formed.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : lead & 0x1F;
    bool wellFormed = length > 1 && i + length <= utf8.size();
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      wellFormed = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    const char byte = wellFormed ? Cp1252ByteOf(c) : '?';
    // Below 0x80 only an overlong form gives a byte: it is no character here.
    if (!wellFormed || byte == '?' || static_cast<unsigned char>(byte) < 0x80) exact = false;
    bytes += byte;
    // A malformed sequence skips only its lead byte, so the bytes after it are read again as
    // characters of their own.
    i += wellFormed ? length : 1;
  }
  return exact;
}

}  // namespace

std::string Cp1252FromUtf8(std::string_view utf8) {
  std::string bytes;
  // The exactness flag is dropped, and any '?' replacements stay in the result.
  ConvertToCp1252(utf8, bytes);
  return bytes;
}

std::optional<std::string> Cp1252FromUtf8Exactly(std::string_view utf8) {
  std::string bytes;
  if (!ConvertToCp1252(utf8, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace tarnholt
