/*
 * Builds resource files byte by byte in the 32-bit and the 16-bit layout and checks IsResourceFile
 * against each. A file must be entries of the asked layout from its first byte to its last. A
 * 32-bit file needs its leading empty entry and at least one entry after it. Cut-short files,
 * trailing bytes and the other layout are all rejected.
 */
#include "platform/resource_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarnholt {
namespace {

// Little-endian: the low byte goes first, so 0x1030 is written as 0x30 then 0x10.
void PutWord(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

// Also little-endian, as the low word and then the high word.
void PutDword(std::string& out, std::uint32_t value) {
  PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

// A 32-bit entry of a numbered type; Name empty gives a numbered name too.
std::string Entry32(std::uint16_t type, const std::string& name, const std::string& data) {
  // The header starts with a 0xFFFF word and the type. A name is written as 16-bit characters
  // closed by a zero word; an empty name gives 0xFFFF and 1 instead. The header is padded to a
  // multiple of 4 and followed by 16 zero bytes.
  std::string header;
  PutWord(header, 0xFFFF);
  PutWord(header, type);
  if (name.empty()) {
    PutWord(header, 0xFFFF);
    PutWord(header, 1);
  } else {
    for (const char c : name) PutWord(header, static_cast<unsigned char>(c));
    PutWord(header, 0);
  }
  while (header.size() % 4 != 0) header.push_back('\0');
  header += std::string(16, '\0');
  std::string entry;
  PutDword(entry, static_cast<std::uint32_t>(data.size()));
  // The header size counts the two leading size fields as well. For "TAB": 4 + 8 name bytes = 12,
  // plus 16 = 28, so 36 is stored; with one data byte the entry is 8 + 28 + 1 = 37, padded to 40.
  PutDword(entry, static_cast<std::uint32_t>(header.size() + 8));
  entry += header + data;
  while (entry.size() % 4 != 0) entry.push_back('\0');
  return entry;
}

// The empty entry that begins every 32-bit file.
std::string Mark32() {
  return std::string("\0\0\0\0\x20\0\0\0\xFF\xFF\0\0\xFF\xFF\0\0", 16) + std::string(16, '\0');
}

// A 16-bit entry of a numbered type and a named or (empty Name) numbered name.
std::string Entry16(std::uint16_t type, const std::string& name, const std::string& data) {
  // Unlike Entry32, there is no size prefix and no padding: the 16-bit type and name fields are
  // followed by a word, the data size and the data.
  std::string entry = "\xFF";
  PutWord(entry, type);
  if (name.empty()) {
    entry.push_back('\xFF');
    PutWord(entry, 1);
  } else {
    entry += name + std::string(1, '\0');
  }
  PutWord(entry, 0x1030);
  PutDword(entry, static_cast<std::uint32_t>(data.size()));
  return entry + data;
}

TEST(ResourceFileTest, AWholeFileOfTheAskedLayoutWithAResource) {
  const std::string bitmap32 = Mark32() + Entry32(2, "TMYBUTTON", std::string(1640, '\x55'));
  const std::string bitmap16 = Entry16(2, "TMYBUTTON", std::string(1640, '\x55'));
  // The last entry has 3 data bytes after a 24-byte header, so it is 35 bytes padded to 36, and
  // dropping one byte removes only that padding.
  const std::string odd32 = Mark32() + Entry32(2, "TAB", "\x01") + Entry32(14, "", "\x02\x03\x04");
  struct Case {
    const char* name;
    std::string bytes;
    bool win32;
    bool win16;
  };
  const Case cases[] = {
      {"32-bit bitmap", bitmap32, true, false},
      {"32-bit, odd sizes and a numbered name", odd32, true, false},
      // The last entry's padding may be left off.
      {"32-bit without the last padding", odd32.substr(0, odd32.size() - 1), true, false},
      {"16-bit bitmap", bitmap16, false, true},
      {"16-bit, two entries", bitmap16 + Entry16(14, "", "\x01\x02"), false, true},
      {"empty", "", false, false},
      {"text", "Compiled.\n", false, false},
      {"only the 32-bit mark", Mark32(), false, false},
      {"32-bit without its mark", Entry32(2, "TMYBUTTON", "\x01\x02\x03\x04"), false, false},
      {"32-bit cut short", bitmap32.substr(0, 100), false, false},
      {"32-bit with bytes after it", bitmap32 + std::string(4, '\0'), false, false},
      {"16-bit cut short", bitmap16.substr(0, 100), false, false},
      {"16-bit with a byte after it", bitmap16 + "x", false, false},
      {"16-bit with an empty type name", std::string("\0\xFF\x01\0", 4) + bitmap16.substr(4), false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsResourceFile(c.bytes, ResFormat::Win32), c.win32);
    EXPECT_EQ(IsResourceFile(c.bytes, ResFormat::Win16), c.win16);
  }
}

}  // namespace
}  // namespace tarnholt
