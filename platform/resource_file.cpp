#include "platform/resource_file.h"

#include <cstddef>
#include <cstdint>

namespace tarnholt {

namespace {

constexpr std::uint16_t kOrdinalMark16 = 0xFFFF;  // a 32-bit type or name given by number
constexpr unsigned char kOrdinalMark8 = 0xFF;     // the same in a 16-bit file
// Data version, memory flags, language, version and characteristics.
constexpr std::size_t kFixedHeaderFields = 16;

std::uint16_t WordAt(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t DwordAt(std::string_view bytes, std::size_t at) {
  return WordAt(bytes, at) | static_cast<std::uint32_t>(WordAt(bytes, at + 2)) << 16;
}

std::size_t AlignedToDword(std::size_t size) { return (size + 3) / 4 * 4; }

// Skips a 32-bit entry's type or name at Pos within the header's End: the
// ordinal mark and a number, or a UTF-16 name ended by a zero. False when it
// does not end inside the header.
bool SkipIdentifier32(std::string_view bytes, std::size_t& pos, std::size_t end) {
  if (pos + 4 <= end && WordAt(bytes, pos) == kOrdinalMark16) {
    pos += 4;
    return true;
  }
  for (; pos + 2 <= end; pos += 2)
    if (WordAt(bytes, pos) == 0) {
      pos += 2;
      return true;
    }
  return false;
}

bool IsResourceFile32(std::string_view bytes) {
  std::size_t pos = 0;
  std::size_t resources = 0;
  bool first = true;
  while (pos < bytes.size()) {
    if (bytes.size() - pos < 8) return false;
    const std::uint32_t dataSize = DwordAt(bytes, pos);
    const std::uint32_t headerSize = DwordAt(bytes, pos + 4);
    if (headerSize < 8 || headerSize % 4 != 0 || headerSize > bytes.size() - pos ||
        dataSize > bytes.size() - pos - headerSize)
      return false;
    const std::size_t headerEnd = pos + headerSize;
    std::size_t field = pos + 8;
    const std::size_t type = field;
    if (!SkipIdentifier32(bytes, field, headerEnd)) return false;
    const std::size_t name = field;
    if (!SkipIdentifier32(bytes, field, headerEnd)) return false;
    if (AlignedToDword(field) + kFixedHeaderFields > headerEnd) return false;
    if (first) {
      // The mark of the 32-bit layout: an entry of type 0 and name 0, without data.
      const bool empty = dataSize == 0 && WordAt(bytes, type) == kOrdinalMark16 &&
                         WordAt(bytes, type + 2) == 0 && WordAt(bytes, name) == kOrdinalMark16 &&
                         WordAt(bytes, name + 2) == 0;
      if (!empty) return false;
      first = false;
    } else {
      ++resources;
    }
    const std::size_t end = headerEnd + dataSize;
    // Each entry is padded to a multiple of four; the last one's padding may be missing.
    pos = AlignedToDword(end);
    if (pos > bytes.size()) pos = bytes.size();
  }
  return resources > 0;
}

// Skips a 16-bit entry's type or name: the ordinal mark and a number, or a
// name of one or more characters ended by a zero.
bool SkipIdentifier16(std::string_view bytes, std::size_t& pos) {
  if (pos >= bytes.size()) return false;
  if (static_cast<unsigned char>(bytes[pos]) == kOrdinalMark8) {
    if (bytes.size() - pos < 3) return false;
    pos += 3;
    return true;
  }
  const std::size_t zero = bytes.find('\0', pos);
  if (zero == std::string_view::npos || zero == pos) return false;
  pos = zero + 1;
  return true;
}

bool IsResourceFile16(std::string_view bytes) {
  std::size_t pos = 0;
  std::size_t resources = 0;
  while (pos < bytes.size()) {
    if (!SkipIdentifier16(bytes, pos) || !SkipIdentifier16(bytes, pos)) return false;
    // The memory flags, then the data's size and the data.
    if (bytes.size() - pos < 6) return false;
    const std::uint32_t dataSize = DwordAt(bytes, pos + 2);
    pos += 6;
    if (dataSize > bytes.size() - pos) return false;
    pos += dataSize;
    ++resources;
  }
  return resources > 0;
}

}  // namespace

bool IsResourceFile(std::string_view bytes, ResFormat format) {
  return format == ResFormat::Win16 ? IsResourceFile16(bytes) : IsResourceFile32(bytes);
}

}  // namespace tarnholt
