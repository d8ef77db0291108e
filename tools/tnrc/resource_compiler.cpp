/*
 * Compiles a script of bitmap resources into the bytes of a .res file. Tokenize splits the text
 * into bare words, double-quoted file names and single-quoted hex data, each tagged with its line.
 * ParseResourceScript reads statements of the form name BITMAP, followed by either a file name or
 * a BEGIN…END block of hex strings. From either source it gets a bitmap file image, checks its
 * header and strips it. BuildResFile then lays the resources out in the 32-bit or 16-bit layout
 * through the little-endian Put helpers, and every script problem is thrown as a ScriptError
 * carrying a line number.
 */
#include "tools/tnrc/resource_compiler.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/text.h"

namespace tarnholt {

namespace {

// The bitmap file header that BitmapWithoutFileHeader checks and strips; "BM", the size dword at
// byte 2 and the pixel-offset dword at byte 10 all lie inside it.
constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::uint16_t kBitmapType = 2;  // RT_BITMAP
// MOVEABLE | PURE | DISCARDABLE, the resource compilers' default for bitmaps.
constexpr std::uint16_t kBitmapMemoryFlags = 0x1030;
constexpr std::uint16_t kLanguageUsEnglish = 0x0409;

// ---- Reading the script -------------------------------------------------

struct Token {
  // FileName comes from a double-quoted string and HexData from a single-quoted one, with the
  // quotes dropped; Word is any bare run of characters.
  enum Kind { Word, FileName, HexData } kind;
  std::string text;
  int line;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (IsBlank(c)) {
      ++i;
    } else if (c == '"' || c == '\'') {
      // A string must close on its own line: searching for the quote or a newline, then checking
      // which was found, rejects a string that runs past its line or past the text.
      const std::size_t close = text.find_first_of(std::string{c, '\n'}, i + 1);
      if (close == std::string_view::npos || text[close] != c)
        throw ScriptError(line, "unterminated string");
      tokens.push_back({c == '"' ? Token::FileName : Token::HexData,
                        std::string(text.substr(i + 1, close - i - 1)), line});
      i = close + 1;
    } else {
      std::size_t end = i;
      // A word also ends where a quote begins, so BITMAP"logo.bmp" gives two tokens.
      while (end < text.size() && !IsBlank(text[end]) && text[end] != '\n' && text[end] != '"' &&
             text[end] != '\'')
        ++end;
      tokens.push_back({Token::Word, std::string(text.substr(i, end - i)), line});
      i = end;
    }
  }
  return tokens;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Appends the bytes of one quoted data string: pairs of hexadecimal digits,
// blanks between them ignored.
void AppendHexBytes(const Token& token, std::string& data) {
  // high holds the first digit of a pair until the second arrives: "1F A0" gives 1*16+15 = 31 and
  // 10*16+0 = 160, and since blanks are skipped per character, "1 F" pairs up the same way.
  std::optional<int> high;
  for (const char c : token.text) {
    if (IsBlank(c)) continue;
    const int value = HexValue(c);
    if (value < 0)
      throw ScriptError(token.line, "'" + std::string(1, c) + "' is not a hexadecimal digit");
    if (high) {
      data.push_back(static_cast<char>(*high * 16 + value));
      high.reset();
    } else {
      high = value;
    }
  }
  if (high) throw ScriptError(token.line, "odd number of hexadecimal digits");
}

std::uint32_t ReadDword(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Little-endian: i runs from 3 down to 0, so bytes 36 00 00 00 give 0x36, that is 54.
  for (std::size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Checks a bitmap file image and returns it without its file header.
std::string BitmapWithoutFileHeader(const std::string& file, int line) {
  // This length check comes first so that both ReadDword calls, which reach byte 13 at most, stay
  // inside the image.
  if (file.size() < kBitmapFileHeaderSize)
    throw ScriptError(line, "bitmap of " + std::to_string(file.size()) +
                                " bytes is too short for a bitmap file header");
  if (file.compare(0, 2, "BM") != 0)
    throw ScriptError(line, "bitmap does not begin with \"BM\"");
  const std::uint32_t size = ReadDword(file, 2);
  // The size must match exactly, so a truncated or padded image is rejected.
  if (size != file.size())
    throw ScriptError(line, "bitmap header gives " + std::to_string(size) +
                                " bytes, the bitmap holds " + std::to_string(file.size()));
  const std::uint32_t offset = ReadDword(file, 10);
  // The pixel offset may range from the end of the file header up to the image size itself.
  if (offset < kBitmapFileHeaderSize || offset > size)
    throw ScriptError(line, "bitmap header gives the pixel data at byte " + std::to_string(offset) +
                                ", outside the bitmap's " + std::to_string(size) + " bytes");
  // Only the 14-byte file header is cut; the offset is not applied, so everything after it stays
  // in Data.
  return file.substr(kBitmapFileHeaderSize);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // The trailing slash is kept: "art/menu.rc" gives "art/", and a path without '/' gives an empty
  // folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ReadBitmapFile(const Token& token, const std::string& scriptPath) {
  const std::string path = !token.text.empty() && token.text[0] == '/'
                               ? token.text
                               : FolderOf(scriptPath) + token.text;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(token.line, "cannot open bitmap file \"" + token.text + "\"");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) throw ScriptError(token.line, "cannot read bitmap file \"" + token.text + "\"");
  return bytes.str();
}

// ---- Writing the .res file ----------------------------------------------

void PutWord(std::string& out, std::uint16_t value) {
  // Low byte first, so PutWord(out, 0x1030) appends 30 then 10.
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void PutDword(std::string& out, std::uint32_t value) {
  PutWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(out, static_cast<std::uint16_t>(value >> 16));
}

void AlignToDword(std::string& out) {
  while (out.size() % 4 != 0) out.push_back('\0');
}

void PutUtf16Name(std::string& out, std::string_view name) {
  // Each byte becomes one 16-bit unit through CharOfCp1252Byte, and a zero word ends the name.
  for (const char c : name) PutWord(out, CharOfCp1252Byte(c));
  PutWord(out, 0);
}

// One entry of the 32-bit format: the header (sizes, type, name, the fixed
// fields), then the data, each padded to a multiple of four bytes.
void PutEntry32(std::string& out, std::uint16_t type, std::string_view name,
                std::uint16_t memoryFlags, std::uint16_t language, std::string_view data) {
  std::string header;
  // 0xFFFF before a word marks a numeric type, and below a numeric name, instead of a
  // zero-terminated UTF-16 string.
  PutWord(header, 0xFFFF);
  PutWord(header, type);
  if (name.empty()) {
    PutWord(header, 0xFFFF);
    PutWord(header, 0);
  } else {
    PutUtf16Name(header, name);
  }
  // The fixed fields must start on a dword boundary, so the name is padded first.
  AlignToDword(header);
  PutDword(header, 0);  // data version
  PutWord(header, memoryFlags);
  PutWord(header, language);
  PutDword(header, 0);  // version
  PutDword(header, 0);  // characteristics

  PutDword(out, static_cast<std::uint32_t>(data.size()));
  // HeaderSize also counts the two size dwords, hence + 8. For the marker entry, type 4 + name 4 +
  // fixed fields 16 = 24, giving 32; for the name "LOGO", the 10 name bytes pad the header from 14
  // to 16, giving 40.
  PutDword(out, static_cast<std::uint32_t>(header.size() + 8));
  out += header;
  out += data;
  // Padding after the data keeps the next entry on a dword boundary, since each entry starts
  // aligned.
  AlignToDword(out);
}

std::string BuildRes32(const std::vector<BitmapResource>& resources) {
  std::string out;
  // The empty entry that marks a 32-bit file (type 0, name 0).
  PutEntry32(out, 0, {}, 0, 0, {});
  for (const BitmapResource& resource : resources)
    PutEntry32(out, kBitmapType, resource.Name, kBitmapMemoryFlags, kLanguageUsEnglish,
               resource.Data);
  return out;
}

std::string BuildRes16(const std::vector<BitmapResource>& resources) {
  std::string out;
  for (const BitmapResource& resource : resources) {
    // The 16-bit entry has no header sizes and no padding: 0xFF with the type word, the name's
    // bytes with a zero, the flags, the data size and the data follow back to back.
    out.push_back('\xFF');
    PutWord(out, kBitmapType);
    out += resource.Name;
    out.push_back('\0');
    PutWord(out, kBitmapMemoryFlags);
    PutDword(out, static_cast<std::uint32_t>(resource.Data.size()));
    out += resource.Data;
  }
  return out;
}

}  // namespace

std::vector<BitmapResource> ParseResourceScript(std::string_view text,
                                                const std::string& scriptPath) {
  const std::vector<Token> tokens = Tokenize(text);
  // The last line of the script, reported when END is missing: "a\nb\n" has two newlines and ends
  // with one, so 1 + 2 - 1 = 2; empty text gives 1.
  const int lastLine = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')) -
                       (!text.empty() && text.back() == '\n' ? 1 : 0);
  std::vector<BitmapResource> resources;
  std::size_t i = 0;
  // Reads i by reference: it gives the line of the next unread token, or token's own line at the
  // end of input, placing the error where the missing word belongs.
  auto lineAfter = [&](const Token& token) { return i < tokens.size() ? tokens[i].line : token.line; };

  while (i < tokens.size()) {
    const Token& name = tokens[i++];
    if (name.kind != Token::Word)
      throw ScriptError(name.line, "unknown statement: a resource name is expected");
    // In the ".res" a zero byte would end the name early, and names that
    // differ only after it would pass the duplicate check.
    if (HoldsControlCharacter(name.text))
      throw ScriptError(name.line, "control character in the resource name \"" +
                                       ShowControlCharacters(name.text) + "\"");
    if (i >= tokens.size() || tokens[i].kind != Token::Word)
      throw ScriptError(lineAfter(name), "unknown statement \"" + name.text + "\"");
    const Token& type = tokens[i++];
    if (!SameText(type.text, "BITMAP"))
      throw ScriptError(type.line, "unknown statement \"" + name.text + " " + type.text + "\"");

    BitmapResource resource;
    resource.Name = UpperCase(name.text);
    // Names are compared after UpperCase, so two names it maps alike are duplicates; each new name
    // is checked against every earlier one.
    for (const BitmapResource& earlier : resources)
      if (earlier.Name == resource.Name)
        throw ScriptError(name.line, "duplicate resource \"" + resource.Name + "\"");

    if (i >= tokens.size())
      throw ScriptError(type.line, "BEGIN or a bitmap file name expected");
    const Token& body = tokens[i++];
    std::string file;
    // A double-quoted body names a bitmap file; BEGIN opens single-quoted hex strings, appended in
    // order into one file image until END.
    if (body.kind == Token::FileName) {
      file = ReadBitmapFile(body, scriptPath);
    } else if (body.kind == Token::Word && SameText(body.text, "BEGIN")) {
      bool ended = false;
      while (i < tokens.size()) {
        const Token& token = tokens[i++];
        if (token.kind == Token::HexData) {
          AppendHexBytes(token, file);
        } else if (token.kind == Token::Word && SameText(token.text, "END")) {
          ended = true;
          break;
        } else {
          throw ScriptError(token.line, "quoted hexadecimal bytes or END expected");
        }
      }
      // The tokens ran out before END, so the error points at the script's last line.
      if (!ended) throw ScriptError(lastLine, "END expected");
    } else {
      throw ScriptError(body.line, "BEGIN or a bitmap file name expected");
    }
    // Both sources pass the same header check, which reports at the resource name's line.
    resource.Data = BitmapWithoutFileHeader(file, name.line);
    resources.push_back(std::move(resource));
  }
  return resources;
}

std::string BuildResFile(const std::vector<BitmapResource>& resources, ResFormat format) {
  // Any format other than Win16 gets the 32-bit layout.
  return format == ResFormat::Win16 ? BuildRes16(resources) : BuildRes32(resources);
}

}  // namespace tarnholt
