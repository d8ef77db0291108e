#include "platform/form_converter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text.h"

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
// No real form comes near this size; a larger file is refused unread.
constexpr std::uint64_t kMaxFormFileSize = 64u << 20;
// Enough of a file to check its resource header before the rest is read.
constexpr std::size_t kHeaderProbeSize = 4096;
// A form's text is a few times the size of its data, at every point of it:
// binary data doubles, deep objects indent each short property line by a
// few dozen blanks. Far more means damage, such as lists nested hundreds
// deep around one-byte values, each of which would be indented by the whole
// depth: that is refused as soon as its text outgrows the data read so far.
constexpr std::size_t kMaxTextSize = 256u << 20;
constexpr std::size_t kTextPerDataByte = 16;
constexpr std::size_t kTextSlack = 64u << 10;

MessageText NotAResource(const std::string& fileName) {
  return "Form file " + MessageText::Path(fileName) + " is not a component resource.";
}

struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

// Appends up to Count bytes of Fd to Bytes, fewer at the end of the file;
// false when a read fails.
bool ReadUpTo(int fd, std::uint64_t count, std::string& bytes) {
  char buffer[65536];
  while (count > 0) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof buffer));
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(got));
    count -= static_cast<std::uint64_t>(got);
  }
  return true;
}

// Little-endian reads over the whole file, each checked against its end.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::size_t position, const std::string& fileName)
      : bytes_(bytes), start_(position), position_(position), fileName_(fileName) {}

  // The bytes of component data read so far.
  std::size_t Consumed() const { return position_ - start_; }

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
    throw FormConvertError("Form file " + MessageText::Path(fileName_) +
                           " ends before its component data is complete.");
  }
  [[noreturn]] void Damaged() const {
    throw FormConvertError("Form file " + MessageText::Path(fileName_) +
                           " holds damaged component data.");
  }
  [[noreturn]] void UnknownValueType(std::uint8_t type) const {
    throw FormConvertError("Form file " + MessageText::Path(fileName_) +
                           " holds an unknown value type " + std::to_string(type) + ".");
  }

 private:
  void Need(std::size_t count) const {
    if (count > bytes_.size() - position_) EndedEarly();
  }

  std::string_view bytes_;
  std::size_t start_;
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
// RCDATA entry, past the empty entry that such files begin with. Head holds
// the first bytes of a file of FileSize bytes; npos when it ends before the
// entry is found.
std::size_t ComponentDataOf32BitResource(std::string_view head, std::uint64_t fileSize,
                                         const std::string& fileName) {
  std::uint64_t entry = 0;
  for (;;) {
    if (entry + 16 > head.size()) {
      if (entry + 16 <= fileSize) return std::string_view::npos;
      break;
    }
    const auto at = static_cast<std::size_t>(entry);
    const std::uint32_t dataSize = Unsigned32At(head, at);
    const std::uint32_t headerSize = Unsigned32At(head, at + 4);
    if (headerSize < 16 || headerSize > fileSize - entry) break;
    const bool ordinalType = Unsigned16At(head, at + 8) == 0xFFFF;
    if (ordinalType && Unsigned16At(head, at + 10) == kRcData) return at + headerSize;
    std::uint64_t next = entry + headerSize + dataSize;
    next = (next + 3) & ~static_cast<std::uint64_t>(3);
    if (next <= entry || next > fileSize) break;
    entry = next;
  }
  throw FormConvertError(NotAResource(fileName));
}

// Where the component data starts, past the resource header, checked as far
// as Head, the first bytes of a file of FileSize bytes, goes; npos when the
// header goes on past Head.
std::size_t ComponentDataStart(std::string_view head, std::uint64_t fileSize,
                               const std::string& fileName) {
  if (head.empty()) throw FormConvertError(NotAResource(fileName));
  if (static_cast<std::uint8_t>(head[0]) != 0xFF)
    return ComponentDataOf32BitResource(head, fileSize, fileName);
  // 16-bit header: 0xFF, the type word, the name ending in a zero byte, a
  // flags word and the data size.
  if (head.size() < 3 || Unsigned16At(head, 1) != kRcData)
    throw FormConvertError(NotAResource(fileName));
  const std::size_t nameEnd = head.find('\0', 3);
  if (nameEnd == std::string_view::npos) {
    if (head.size() < fileSize) return std::string_view::npos;
    throw FormConvertError(NotAResource(fileName));
  }
  const std::size_t start = nameEnd + 1 + 2 + 4;
  if (start > fileSize) throw FormConvertError(NotAResource(fileName));
  return start;
}

// Checks the resource header and the stream signature of the whole file in
// Bytes and returns where the component data begins, past "TPF0".
std::size_t ComponentStreamStart(std::string_view bytes, const std::string& fileName) {
  const std::size_t start = ComponentDataStart(bytes, bytes.size(), fileName);
  if (bytes.substr(start, 4) != "TPF0") throw FormConvertError(NotAResource(fileName));
  return start + 4;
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
    Put("end\r\n");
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

  // Every piece of text goes through Room first, so that damaged data is
  // refused before its text outgrows the bound.
  void Room(std::size_t count) {
    const std::size_t limit =
        std::min(kMaxTextSize, kTextSlack + kTextPerDataByte * in_.Consumed());
    if (out_.size() > limit || count > limit - out_.size()) in_.Damaged();
  }
  void Put(std::string_view text) {
    Room(text.size());
    out_ += text;
  }
  void Put(char c) {
    Room(1);
    out_ += c;
  }

  void WriteIndent() {
    const std::size_t blanks = static_cast<std::size_t>(level_) * 2;
    Room(blanks);
    out_.append(blanks, ' ');
  }
  void NewLine() {
    Put("\r\n");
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
      Put("inherited ");
    else if (flags & ffInline)
      Put("inline ");
    else
      Put("object ");
    if (!objectName.empty()) Put(objectName + ": ");
    Put(className);
    if (flags & ffChildPos) Put(" [" + std::to_string(position) + "]");
    Put("\r\n");
  }

  void ConvertProperty() {
    WriteIndent();
    Put(in_.ReadShortString());
    Put(" = ");
    ConvertValue();
    Put("\r\n");
  }

  void ConvertValue() {
    Enter();
    const std::uint8_t type = in_.ReadByte();
    switch (type) {
      case vaList:
        Put('(');
        ++level_;
        while (!EndOfList()) {
          NewLine();
          ConvertValue();
        }
        ReadListEnd();
        --level_;
        Put(')');
        break;
      case vaInt8:
        Put(std::to_string(in_.ReadInt8()));
        break;
      case vaInt16:
        Put(std::to_string(in_.ReadInt16()));
        break;
      case vaInt32:
        Put(std::to_string(in_.ReadInt32()));
        break;
      case vaInt64:
        Put(std::to_string(in_.ReadInt64()));
        break;
      case vaExtended:
        Put(FormatFloatGeneral(DecodeExtended(in_.ReadBytes(10))));
        break;
      case vaSingle:
        Put(FormatFloatGeneral(DecodeSingle(static_cast<std::uint32_t>(in_.ReadUnsigned(4)))));
        Put('s');
        break;
      case vaCurrency:
        // Stored as the value times 10000, and written so.
        Put(FormatFloatGeneral(static_cast<long double>(in_.ReadInt64())));
        Put('c');
        break;
      case vaDate:
        Put(FormatFloatGeneral(DecodeDouble(in_.ReadUnsigned(8))));
        Put('d');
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
        Put(in_.ReadShortString());
        break;
      case vaFalse:
        Put("False");
        break;
      case vaTrue:
        Put("True");
        break;
      case vaNil:
        Put("nil");
        break;
      case vaNull:
        Put("Null");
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
      Put("''");
      return;
    }
    std::size_t i = 0;
    while (i < text.size()) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= ' ' && c != '\'') {
        const std::size_t start = i;
        while (i < text.size() && static_cast<unsigned char>(text[i]) >= ' ' && text[i] != '\'')
          ++i;
        Put('\'');
        Put(text.substr(start, i - start));
        Put('\'');
      } else {
        Put('#' + std::to_string(c));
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
      Put("''");
      return;
    }
    auto at = [&](std::size_t i) { return Unsigned16At(data, i * 2); };
    auto plain = [](std::uint16_t c) { return c >= ' ' && c != '\'' && c <= 127; };
    const auto count = static_cast<std::size_t>(length);
    std::size_t i = 0;
    while (i < count) {
      if (plain(at(i))) {
        Put('\'');
        while (i < count && plain(at(i))) Put(static_cast<char>(at(i++)));
        Put('\'');
      } else {
        Put('#' + std::to_string(at(i++)));
      }
    }
  }

  // Short data stays on the property's line; from 32 bytes on, each line
  // holds 32 bytes and the closing brace ends the last one.
  void ConvertBinary() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::int32_t count = in_.ReadInt32();
    if (count < 0) in_.Damaged();
    Put('{');
    ++level_;
    const bool multiLine = count >= static_cast<std::int32_t>(kBinaryBytesPerLine);
    while (count > 0) {
      if (multiLine) NewLine();
      const std::size_t chunk =
          std::min(static_cast<std::size_t>(count), kBinaryBytesPerLine);
      for (const char byte : in_.ReadBytes(chunk)) {
        const auto b = static_cast<unsigned char>(byte);
        Put(kHex[b >> 4]);
        Put(kHex[b & 0x0F]);
      }
      count -= static_cast<std::int32_t>(chunk);
    }
    --level_;
    Put('}');
  }

  void ConvertSet() {
    Put('[');
    for (bool first = true;; first = false) {
      const std::string element = in_.ReadShortString();
      if (element.empty()) break;
      if (!first) Put(", ");
      Put(element);
    }
    Put(']');
  }

  void ConvertCollection() {
    Put('<');
    ++level_;
    while (!EndOfList()) {
      NewLine();
      Put("item");
      const std::uint8_t next = in_.PeekByte();
      if (next == vaInt8 || next == vaInt16 || next == vaInt32) {
        Put(" [");
        ConvertValue();
        Put(']');
      }
      Put("\r\n");
      if (in_.ReadByte() != vaList) in_.Damaged();
      ++level_;
      while (!EndOfList()) ConvertProperty();
      ReadListEnd();
      --level_;
      WriteIndent();
      Put("end");
    }
    ReadListEnd();
    --level_;
    Put('>');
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
  ByteReader in(bytes, ComponentStreamStart(bytes, fileName), fileName);
  TextFormWriter writer(in);
  writer.ConvertObject();
  return writer.TakeText();
}

std::string ConvertFormFileToText(const std::string& formFile) {
  // Without O_NONBLOCK opening a FIFO would wait for a writer.
  const int fd = ::open(formFile.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    throw FormConvertError("Could not open form file " + MessageText::Path(formFile) +
                           SystemReason(errno) + ".");
  const FileCloser closer{fd};
  const MessageText cannotRead = "Could not read form file " + MessageText::Path(formFile) + ".";
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) throw FormConvertError(cannotRead);
  // A device or a FIFO never ends; a file larger than any form is no form.
  if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > kMaxFormFileSize)
    throw FormConvertError(NotAResource(formFile));
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);

  std::string bytes;
  if (!ReadUpTo(fd, kHeaderProbeSize, bytes)) throw FormConvertError(cannotRead);
  // The header first: a file that is plainly no form is not read on.
  const std::size_t start = ComponentDataStart(bytes, fileSize, formFile);
  if (start != std::string::npos && start + 4 <= bytes.size() &&
      bytes.compare(start, 4, "TPF0") != 0)
    throw FormConvertError(NotAResource(formFile));
  if (!ReadUpTo(fd, kMaxFormFileSize + 1 - bytes.size(), bytes)) throw FormConvertError(cannotRead);
  if (bytes.size() > kMaxFormFileSize) throw FormConvertError(NotAResource(formFile));
  return ConvertFormToText(bytes, formFile);
}

}  // namespace tarnholt
