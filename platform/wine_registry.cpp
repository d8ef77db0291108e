#include "platform/wine_registry.h"

#include <charconv>
#include <utility>

#include "platform/cp1252_utf8.h"
#include "platform/file_contents.h"
#include "platform/line_writer.h"
#include "platform/run_program.h"
#include "platform/text.h"
#include "platform/windows_paths.h"

namespace tarnholt {

namespace {

constexpr char kUserFile[] = "user.reg";
constexpr char kMachineFile[] = "system.reg";
constexpr char kClassesKey[] = "Software\\Classes";

std::string JoinKey(const std::vector<std::string>& parts) {
  std::string path;
  for (const std::string& part : parts) path += (path.empty() ? "" : "\\") + part;
  return path;
}

// Where a key is kept: the file of its root and its path there.
struct Place {
  const char* file;
  std::string path;
};

Place PlaceOf(RegistryRoot root, std::string_view key) {
  const std::string path = JoinKey(SplitRegistryKey(key));
  switch (root) {
    case RegistryRoot::CurrentUser:
      return {kUserFile, path};
    case RegistryRoot::LocalMachine:
      return {kMachineFile, path};
    case RegistryRoot::ClassesRoot:
      return {kMachineFile, path.empty() ? kClassesKey : std::string(kClassesKey) + "\\" + path};
  }
  return {kUserFile, path};
}

bool SamePlace(const Place& a, const Place& b) {
  return a.file == b.file && SameText(a.path, b.path);
}

// Whether Path is Ancestor or a key below it.
bool IsOrIsBelow(std::string_view path, std::string_view ancestor) {
  if (ancestor.empty()) return true;
  return SameText(path, ancestor) ||
         (path.size() > ancestor.size() && path[ancestor.size()] == '\\' &&
          SameText(path.substr(0, ancestor.size()), ancestor));
}

int HexDigit(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// A text of the file from Pos up to the unescaped End, with Wine's escapes
// undone: "\\" and "\"" and the C letters, "\x" with up to four hexadecimal
// digits for a character beyond ASCII, up to three octal digits for a
// control character. Characters that Windows-1252 cannot hold become '?'.
// Pos ends after End; nothing when End does not come.
std::optional<std::string> ReadEscaped(std::string_view line, std::size_t& pos, char end) {
  std::string text;
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c == end) return text;
    if (c != '\\' || pos == line.size()) {
      text += c;
      continue;
    }
    const char escape = line[pos++];
    switch (escape) {
      case 'a': text += '\a'; break;
      case 'b': text += '\b'; break;
      case 'e': text += '\x1b'; break;
      case 'f': text += '\f'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 't': text += '\t'; break;
      case 'v': text += '\v'; break;
      case 'x': {
        char32_t character = 0;
        int digits = 0;
        for (; digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0; ++digits)
          character = character * 16 + static_cast<char32_t>(HexDigit(line[pos++]));
        text += digits == 0 ? 'x' : Cp1252ByteOf(character);
        break;
      }
      default:
        if (IsOctalDigit(escape)) {
          int character = escape - '0';
          for (int digits = 1; digits < 3 && pos < line.size() && IsOctalDigit(line[pos]); ++digits)
            character = character * 8 + (line[pos++] - '0');
          text += static_cast<char>(character);
        } else {
          text += escape;
        }
    }
  }
  return std::nullopt;
}

// The path of a key line "[Software\\Borland] 1797404604"; nothing for
// any other line.
std::optional<std::string> KeyOfLine(std::string_view line) {
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::size_t pos = 1;
  auto path = ReadEscaped(line, pos, ']');
  if (!path) return std::nullopt;
  return JoinKey(SplitRegistryKey(*path));
}

std::optional<RegistryValue> ValueOfLine(std::string_view line) {
  RegistryValue value;
  std::size_t pos = 1;
  if (line.starts_with('"')) {
    auto name = ReadEscaped(line, pos, '"');
    if (!name) return std::nullopt;
    value.name = std::move(*name);
  } else if (!line.starts_with('@')) {
    return std::nullopt;
  }
  if (pos >= line.size() || line[pos] != '=') return std::nullopt;
  std::string_view data = line.substr(pos + 1);
  // An expandable string is a string to us: nothing here expands it.
  for (std::string_view text : {std::string_view("\""), std::string_view("str(2):\"")}) {
    if (!data.starts_with(text)) continue;
    std::size_t at = text.size();
    auto read = ReadEscaped(data, at, '"');
    if (!read) return std::nullopt;
    value.data = std::move(*read);
    return value;
  }
  if (data.starts_with("dword:")) {
    const std::string_view digits = data.substr(6);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value.number, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    value.type = RegistryValueType::DWord;
    return value;
  }
  value.type = RegistryValueType::Other;
  value.data = std::string(data);
  return value;
}

std::vector<std::string> FileLines(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileContents(path);
  return bytes ? SplitLines(*bytes) : std::vector<std::string>{};
}

bool FileHasKey(const std::string& path, const std::string& key) {
  for (const std::string& line : FileLines(path))
    if (const auto found = KeyOfLine(line); found && IsOrIsBelow(*found, key)) return true;
  return false;
}

// The values of Key in the file; a long value goes on over the lines that
// follow a backslash at a line's end.
std::vector<RegistryValue> FileValues(const std::string& path, const std::string& key) {
  std::vector<RegistryValue> values;
  bool inKey = false;
  std::string pending;
  auto take = [&] {
    if (auto value = ValueOfLine(pending)) values.push_back(std::move(*value));
    pending.clear();
  };
  for (const std::string& line : FileLines(path)) {
    if (!pending.empty()) {
      pending += TrimLeft(line);
    } else if (const auto found = KeyOfLine(line)) {
      if (inKey) break;
      inKey = SameText(*found, key);
      continue;
    } else if (inKey && !line.empty()) {
      pending = line;
    } else {
      continue;
    }
    if (pending.ends_with('\\'))
      pending.pop_back();
    else
      take();
  }
  if (!pending.empty()) take();
  return values;
}

}  // namespace

WineRegistry::WineRegistry(std::string wineCommand)
    : prefix_(WinePrefixFolder()), wine_(std::move(wineCommand)) {}

bool WineRegistry::KeyExists(RegistryRoot root, std::string_view key) const {
  const Place place = PlaceOf(root, key);
  for (const Written& written : written_) {
    const Place writtenPlace = PlaceOf(written.root, written.key);
    if (writtenPlace.file == place.file && IsOrIsBelow(writtenPlace.path, place.path)) return true;
  }
  return FileHasKey(prefix_ + place.file, place.path);
}

std::vector<RegistryValue> WineRegistry::Values(RegistryRoot root, std::string_view key) const {
  const Place place = PlaceOf(root, key);
  std::vector<RegistryValue> values = FileValues(prefix_ + place.file, place.path);
  for (const Written& written : written_) {
    if (!written.value || !SamePlace(PlaceOf(written.root, written.key), place)) continue;
    bool replaced = false;
    for (RegistryValue& value : values) {
      if (!SameText(value.name, written.value->name)) continue;
      value.type = written.value->type;
      value.data = written.value->data;
      replaced = true;
    }
    if (!replaced) values.push_back(*written.value);
  }
  return values;
}

void WineRegistry::CreateKey(RegistryRoot root, std::string_view key) {
  // Wine's reg command gives a key it makes an empty default value: one that
  // is there is left as it is.
  if (KeyExists(root, key)) return;
  const std::string path = JoinKey(SplitRegistryKey(key));
  RunReg(root, path, {}, {});
  written_.push_back({root, path, std::nullopt});
}

void WineRegistry::WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                               std::string_view text) {
  const std::string path = JoinKey(SplitRegistryKey(key));
  std::vector<std::string> arguments;
  if (name.empty())
    arguments.push_back("/ve");
  else
    arguments.insert(arguments.end(), {"/v", Utf8FromCp1252(name)});
  arguments.insert(arguments.end(), {"/t", "REG_SZ", "/d", Utf8FromCp1252(text)});
  RunReg(root, path, std::move(arguments), name);
  RegistryValue value;
  value.name = std::string(name);
  value.data = std::string(text);
  written_.push_back({root, path, std::move(value)});
}

void WineRegistry::RunReg(RegistryRoot root, const std::string& key,
                          std::vector<std::string> valueArguments, std::string_view valueName) {
  const std::string fullKey = RegistryRootName(root) + (key.empty() ? "" : "\\" + key);
  std::string where = fullKey;
  if (!valueArguments.empty())
    where += valueName.empty() ? ", its default value" : ", value " + std::string(valueName);
  if (wine_.empty()) throw WriteError("Could not write " + where + ": Wine is not installed.");
  TRunProgram reg;
  reg.ExeFile = wine_;
  reg.Arguments = {"reg", "add", Utf8FromCp1252(fullKey)};
  reg.Arguments.insert(reg.Arguments.end(), valueArguments.begin(), valueArguments.end());
  reg.Arguments.push_back("/f");
  reg.ShowBusy = ShowBusy;
  const RunResult& result = reg.ExecuteAndWait(kWineRegTimeLimit);
  if (result.Succeeded()) return;
  const std::string line = result.FirstErrorLine();
  throw WriteError("Could not write " + where + " through Wine's reg command: " +
                   result.StatusText() + (line.empty() ? "" : " (" + line + ")") + ".");
}

}  // namespace tarnholt
