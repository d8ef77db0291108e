#include "platform/form_converter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/file_contents.h"

namespace tarnholt {

namespace {

enum ValueType : std::uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
};

enum FilerFlag : std::uint8_t {
  ffInherited = 1,
  ffChildPos = 2,
  ffInline = 4,
};

constexpr std::uint16_t kRcData = 10;
// Deeper nesting than any form has; stops damaged data from exhausting the stack.
constexpr int kMaxNesting = 1000;
constexpr std::size_t kBinaryBytesPerLine = 32;

std::string NotAResource(const std::string& fileName) {
  return "Form file " + fileName + " is not a component resource.";
}

// Little-endian reads over the whole file, each checked against its end.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::size_t position, const std::string& fileName)
      : bytes_(bytes), position_(position), fileName_(fileName) {}

  std::uint8_t PeekByte() const {
    Need(1);
    return static_cast<std::uint8_t>(bytes_[position_]);
  }
  std::uint8_t ReadByte() {
    const std::uint8_t b = PeekByte();
    ++position_;
    return b;
  }
  std::string_view ReadBytes(std::size_t count) {
    Need(count);
    const std::string_view part = bytes_.substr(position_, count);
    position_ += count;
    return part;
  }
  std::uint64_t ReadUnsigned(std::size_t size) {
    const std::string_view part = ReadBytes(size);
    std::uint64_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = (value << 8) | static_cast<std::uint8_t>(part[i]);
    return value;
  }
  std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadByte()); }
  std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUnsigned(2)); }
  std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
  std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUnsigned(8)); }
  // A length byte and that many characters.
  std::string ReadShortString() {
    const std::size_t length = ReadByte();
    return std::string(ReadBytes(length));
  }

  [[noreturn]] void EndedEarly() const {
    throw FormConvertError("Form file " + fileName_ +
                           " ends before its component data is complete.");
  }
  [[noreturn]] void Damaged() const {
    throw FormConvertError("Form file " + fileName_ + " holds damaged component data.");
  }
  [[noreturn]] void UnknownValueType(std::uint8_t type) const {
    throw FormConvertError("Form file " + fileName_ + " holds an unknown value type " +
                           std::to_string(type) + ".");
  }

 private:
  void Need(std::size_t count) const {
    if (count > bytes_.size() - position_) EndedEarly();
  }

  std::string_view bytes_;
  std::size_t position_;
  const std::string& fileName_;
};

std::uint32_t Unsigned32At(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::uint16_t Unsigned16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Where the component data of a 32-bit resource file starts: the first
// RCDATA entry, past the empty entry that such files begin with.
std::size_t ComponentDataOf32BitResource(std::string_view bytes, const std::string& fileName) {
  std::size_t entry = 0;
  while (entry + 16 <= bytes.size()) {
    const std::uint32_t dataSize = Unsigned32At(bytes, entry);
    const std::uint32_t headerSize = Unsigned32At(bytes, entry + 4);
    if (headerSize < 16 || headerSize > bytes.size() - entry) break;
    const bool ordinalType = Unsigned16At(bytes, entry + 8) == 0xFFFF;
    if (ordinalType && Unsigned16At(bytes, entry + 10) == kRcData) return entry + headerSize;
    std::uint64_t next = static_cast<std::uint64_t>(entry) + headerSize + dataSize;
    next = (next + 3) & ~static_cast<std::uint64_t>(3);
    if (next <= entry || next > bytes.size()) break;
    entry = static_cast<std::size_t>(next);
  }
  throw FormConvertError(NotAResource(fileName));
}

// Where the component data starts, past the resource header.
std::size_t ComponentDataStart(std::string_view bytes, const std::string& fileName) {
  if (bytes.empty()) throw FormConvertError(NotAResource(fileName));
  if (static_cast<std::uint8_t>(bytes[0]) != 0xFF)
    return ComponentDataOf32BitResource(bytes, fileName);
  // 16-bit header: 0xFF, the type word, the name ending in a zero byte, a
  // flags word and the data size.
  if (bytes.size() < 3 || Unsigned16At(bytes, 1) != kRcData)
    throw FormConvertError(NotAResource(fileName));
  const std::size_t nameEnd = bytes.find('\0', 3);
  if (nameEnd == std::string_view::npos) throw FormConvertError(NotAResource(fileName));
  const std::size_t start = nameEnd + 1 + 2 + 4;
  if (start > bytes.size()) throw FormConvertError(NotAResource(fileName));
  return start;
}

long double DecodeExtended(std::string_view tenBytes) {
  std::uint64_t mantissa = 0;
  for (std::size_t i = 8; i-- > 0;)
    mantissa = (mantissa << 8) | static_cast<std::uint8_t>(tenBytes[i]);
  const unsigned signAndExponent = Unsigned16At(tenBytes, 8);
  const bool negative = (signAndExponent & 0x8000u) != 0;
  const int exponent = static_cast<int>(signAndExponent & 0x7FFFu);
  long double value;
  if (exponent == 0x7FFF) {
    value = (mantissa << 1) == 0 ? HUGE_VALL : std::nanl("");
  } else {
    // The integer bit is explicit in the 80-bit form, so the mantissa is
    // the whole significand; a zero exponent means a denormal.
    const int unbiased = (exponent == 0 ? 1 : exponent) - 16383 - 63;
    value = std::ldexp(static_cast<long double>(mantissa), unbiased);
  }
  return negative ? -value : value;
}

float DecodeSingle(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double DecodeDouble(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Writes the text form while reading the stream.
class TextFormWriter {
 public:
  explicit TextFormWriter(ByteReader& in) : in_(in) {}

  void ConvertObject() {
    Enter();
    ConvertHeader();
    ++level_;
    while (!EndOfList()) ConvertProperty();
    ReadListEnd();
    while (!EndOfList()) ConvertObject();
    ReadListEnd();
    --level_;
    WriteIndent();
    out_ += "end\r\n";
    Leave();
  }

  std::string TakeText() { return std::move(out_); }

 private:
  void Enter() {
    if (++depth_ > kMaxNesting) in_.Damaged();
  }
  void Leave() { --depth_; }

  bool EndOfList() const { return in_.PeekByte() == vaNull; }
  void ReadListEnd() {
    if (in_.ReadByte() != vaNull) in_.Damaged();
  }

  void WriteIndent() { out_.append(static_cast<std::size_t>(level_) * 2, ' '); }
  void NewLine() {
    out_ += "\r\n";
    WriteIndent();
  }

  std::int64_t ReadIntegerValue() {
    switch (in_.ReadByte()) {
      case vaInt8:
        return in_.ReadInt8();
      case vaInt16:
        return in_.ReadInt16();
      case vaInt32:
        return in_.ReadInt32();
      default:
        in_.Damaged();
    }
  }

  void ConvertHeader() {
    std::uint8_t flags = 0;
    std::int64_t position = 0;
    if ((in_.PeekByte() & 0xF0) == 0xF0) {
      flags = in_.ReadByte() & 0x0F;
      if (flags & ffChildPos) position = ReadIntegerValue();
    }
    const std::string className = in_.ReadShortString();
    const std::string objectName = in_.ReadShortString();
    WriteIndent();
    if (flags & ffInherited)
      out_ += "inherited ";
    else if (flags & ffInline)
      out_ += "inline ";
    else
      out_ += "object ";
    if (!objectName.empty()) out_ += objectName + ": ";
    out_ += className;
    if (flags & ffChildPos) out_ += " [" + std::to_string(position) + "]";
    out_ += "\r\n";
  }

  void ConvertProperty() {
    WriteIndent();
    out_ += in_.ReadShortString();
    out_ += " = ";
    ConvertValue();
    out_ += "\r\n";
  }

  void ConvertValue() {
    Enter();
    const std::uint8_t type = in_.ReadByte();
    switch (type) {
      case vaList:
        out_ += '(';
        ++level_;
        while (!EndOfList()) {
          NewLine();
          ConvertValue();
        }
        ReadListEnd();
        --level_;
        out_ += ')';
        break;
      case vaInt8:
        out_ += std::to_string(in_.ReadInt8());
        break;
      case vaInt16:
        out_ += std::to_string(in_.ReadInt16());
        break;
      case vaInt32:
        out_ += std::to_string(in_.ReadInt32());
        break;
      case vaInt64:
        out_ += std::to_string(in_.ReadInt64());
        break;
      case vaExtended:
        out_ += FormatFloatGeneral(DecodeExtended(in_.ReadBytes(10)));
        break;
      case vaSingle:
        out_ += FormatFloatGeneral(DecodeSingle(static_cast<std::uint32_t>(in_.ReadUnsigned(4))));
        out_ += 's';
        break;
      case vaCurrency:
        // Stored as the value times 10000, and written so.
        out_ += FormatFloatGeneral(static_cast<long double>(in_.ReadInt64()));
        out_ += 'c';
        break;
      case vaDate:
        out_ += FormatFloatGeneral(DecodeDouble(in_.ReadUnsigned(8)));
        out_ += 'd';
        break;
      case vaString:
        WriteStringLiteral(in_.ReadShortString());
        break;
      case vaLString: {
        const std::int32_t length = in_.ReadInt32();
        if (length < 0) in_.Damaged();
        WriteStringLiteral(in_.ReadBytes(static_cast<std::size_t>(length)));
        break;
      }
      case vaWString:
        WriteWideStringLiteral();
        break;
      case vaIdent:
        out_ += in_.ReadShortString();
        break;
      case vaFalse:
        out_ += "False";
        break;
      case vaTrue:
        out_ += "True";
        break;
      case vaNil:
        out_ += "nil";
        break;
      case vaNull:
        out_ += "Null";
        break;
      case vaBinary:
        ConvertBinary();
        break;
      case vaSet:
        ConvertSet();
        break;
      case vaCollection:
        ConvertCollection();
        break;
      default:
        in_.UnknownValueType(type);
    }
    Leave();
  }

  // Quoted runs of printable characters, "#nn" for control characters and
  // for the quote itself, as the class library writes them.
  void WriteStringLiteral(std::string_view text) {
    if (text.empty()) {
      out_ += "''";
      return;
    }
    std::size_t i = 0;
    while (i < text.size()) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= ' ' && c != '\'') {
        const std::size_t start = i;
        while (i < text.size() && static_cast<unsigned char>(text[i]) >= ' ' && text[i] != '\'')
          ++i;
        out_ += '\'';
        out_.append(text.substr(start, i - start));
        out_ += '\'';
      } else {
        out_ += '#' + std::to_string(c);
        ++i;
      }
    }
  }

  // Wide characters outside printable ASCII become "#n" with their code.
  void WriteWideStringLiteral() {
    const std::int32_t length = in_.ReadInt32();
    if (length < 0) in_.Damaged();
    const std::string_view data = in_.ReadBytes(static_cast<std::size_t>(length) * 2);
    if (length == 0) {
      out_ += "''";
      return;
    }
    auto at = [&](std::size_t i) { return Unsigned16At(data, i * 2); };
    auto plain = [](std::uint16_t c) { return c >= ' ' && c != '\'' && c <= 127; };
    const auto count = static_cast<std::size_t>(length);
    std::size_t i = 0;
    while (i < count) {
      if (plain(at(i))) {
        out_ += '\'';
        while (i < count && plain(at(i))) out_ += static_cast<char>(at(i++));
        out_ += '\'';
      } else {
        out_ += '#' + std::to_string(at(i++));
      }
    }
  }

  // Short data stays on the property's line; from 32 bytes on, each line
  // holds 32 bytes and the closing brace ends the last one.
  void ConvertBinary() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::int32_t count = in_.ReadInt32();
    if (count < 0) in_.Damaged();
    out_ += '{';
    ++level_;
    const bool multiLine = count >= static_cast<std::int32_t>(kBinaryBytesPerLine);
    while (count > 0) {
      if (multiLine) NewLine();
      const std::size_t chunk =
          std::min(static_cast<std::size_t>(count), kBinaryBytesPerLine);
      for (const char byte : in_.ReadBytes(chunk)) {
        const auto b = static_cast<unsigned char>(byte);
        out_ += kHex[b >> 4];
        out_ += kHex[b & 0x0F];
      }
      count -= static_cast<std::int32_t>(chunk);
    }
    --level_;
    out_ += '}';
  }

  void ConvertSet() {
    out_ += '[';
    for (bool first = true;; first = false) {
      const std::string element = in_.ReadShortString();
      if (element.empty()) break;
      if (!first) out_ += ", ";
      out_ += element;
    }
    out_ += ']';
  }

  void ConvertCollection() {
    out_ += '<';
    ++level_;
    while (!EndOfList()) {
      NewLine();
      out_ += "item";
      const std::uint8_t next = in_.PeekByte();
      if (next == vaInt8 || next == vaInt16 || next == vaInt32) {
        out_ += " [";
        ConvertValue();
        out_ += ']';
      }
      out_ += "\r\n";
      if (in_.ReadByte() != vaList) in_.Damaged();
      ++level_;
      while (!EndOfList()) ConvertProperty();
      ReadListEnd();
      --level_;
      WriteIndent();
      out_ += "end";
    }
    ReadListEnd();
    --level_;
    out_ += '>';
  }

  ByteReader& in_;
  std::string out_;
  int level_ = 0;
  int depth_ = 0;
};

}  // namespace

std::string FormatFloatGeneral(long double value) {
  constexpr int kPrecision = 15;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kPrecision - 1, value);
  // buffer: [-]d.dddddddddddddde[+-]x
  std::string text(buffer);
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  // Decimal exponent of the form 0.ddd times 10 to the exponent.
  const int exponent = std::atoi(text.c_str() + e + 1) + 1;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string result = negative ? "-" : "";
  if (exponent > kPrecision || exponent < -3) {
    result += digits[0];
    if (digits.size() > 1) result += '.' + digits.substr(1);
    const int shown = exponent - 1;
    result += 'E';
    if (shown < 0) result += '-';
    result += std::to_string(std::abs(shown));
  } else if (exponent <= 0) {
    result += "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
  } else {
    const auto whole = static_cast<std::size_t>(exponent);
    if (digits.size() <= whole) {
      result += digits + std::string(whole - digits.size(), '0');
    } else {
      result += digits.substr(0, whole) + '.' + digits.substr(whole);
    }
  }
  return result;
}

std::string ConvertFormToText(std::string_view bytes, const std::string& fileName) {
  const std::size_t start = ComponentDataStart(bytes, fileName);
  if (bytes.substr(start, 4) != "TPF0") throw FormConvertError(NotAResource(fileName));
  ByteReader in(bytes, start + 4, fileName);
  TextFormWriter writer(in);
  writer.ConvertObject();
  return writer.TakeText();
}

std::string ConvertFormFileToText(const std::string& formFile) {
  if (!std::ifstream(formFile, std::ios::binary))
    throw FormConvertError("Could not open form file " + formFile + ".");
  const std::optional<std::string> bytes = ReadFileContents(formFile);
  if (!bytes) throw FormConvertError("Could not read form file " + formFile + ".");
  return ConvertFormToText(*bytes, formFile);
}

}  // namespace tarnholt
