#pragma once
// Builds binary form files byte by byte for the converter's tests.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnholt::testing {

class FormBytes {
 public:
  FormBytes& Byte(int value) {
    bytes_ += static_cast<char>(static_cast<std::uint8_t>(value));
    return *this;
  }
  FormBytes& Word(unsigned value) { return Byte(value & 0xFF).Byte((value >> 8) & 0xFF); }
  FormBytes& Long(std::uint32_t value) { return Word(value & 0xFFFF).Word(value >> 16); }
  FormBytes& Quad(std::uint64_t value) {
    return Long(static_cast<std::uint32_t>(value)).Long(static_cast<std::uint32_t>(value >> 32));
  }
  FormBytes& Raw(std::string_view text) {
    bytes_ += text;
    return *this;
  }
  // A length byte and the characters.
  FormBytes& Short(std::string_view text) { return Byte(static_cast<int>(text.size())).Raw(text); }

  // The 16-bit resource header that every form file carries, then "TPF0".
  FormBytes& Header16(std::string_view upperName, std::uint32_t size = 0) {
    return Byte(0xFF).Word(10).Raw(upperName).Byte(0).Word(0x1030).Long(size).Raw("TPF0");
  }
  // An object's prefix (when Flags is not 0) with its child position (the
  // bytes of an integer value), class and name.
  FormBytes& Object(std::string_view className, std::string_view name, int flags = 0,
                    std::string_view position = {}) {
    if (flags) Byte(0xF0 | flags).Raw(position);
    return Short(className).Short(name);
  }
  FormBytes& Property(std::string_view name) { return Short(name); }
  FormBytes& Int8(int value) { return Byte(2).Byte(value); }
  FormBytes& Int16(int value) { return Byte(3).Word(static_cast<unsigned>(value) & 0xFFFF); }
  FormBytes& Int32(std::int32_t value) { return Byte(4).Long(static_cast<std::uint32_t>(value)); }
  FormBytes& String(std::string_view text) { return Byte(6).Short(text); }
  FormBytes& Ident(std::string_view text) { return Byte(7).Short(text); }
  FormBytes& End() { return Byte(0); }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace tarnholt::testing
