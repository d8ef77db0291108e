/*
 * Implements IniFile by loading the whole file as lines on every call and searching them. A
 * section is the run of lines after a matching heading, up to the next heading, and keys are
 * looked up only inside that run. Names compare with SameText. A write loads the lines, replaces
 * one line or inserts a few, and rewrites the whole file atomically with the chosen line ending.
 * Reads of a missing or unreadable file see no lines, while writes refuse to replace an existing
 * file they cannot read.
 */
#include "platform/ini_file.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/file_contents.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

struct Lines {
  bool exists = false;
  bool readable = false;
  std::vector<std::string> lines;
};

Lines LoadLines(const std::string& fileName) {
  Lines result;
  std::error_code error;
  // A failed existence check counts as a missing file. A file that exists but cannot be read
  // leaves readable false and the lines empty.
  result.exists = std::filesystem::exists(fileName, error);
  if (!result.exists) return result;
  const auto bytes = ReadFileContents(fileName);
  if (!bytes) return result;
  result.readable = true;
  result.lines = SplitLines(*bytes);
  return result;
}

// The name of a "[Section]" line; a heading without its closing bracket runs
// to the end of the line.
std::optional<std::string> SectionNameOf(std::string_view line) {
  // Leading blanks before "[" are allowed, e.g. "  [ Fonts ] ;x" gives "Fonts" (close is 10, so
  // the name is the 9 characters after "["), and "[]" gives an empty name.
  const std::string trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
  const auto close = trimmed.find(']');
  return Trim(std::string_view(trimmed).substr(1, close == std::string::npos ? std::string::npos
                                                                            : close - 1));
}

// The key of a "Key=Value" line; comments and lines without "=" have none.
std::optional<std::string> KeyOf(std::string_view line) {
  const std::string trimmed = TrimLeft(line);
  // A line starting with ";" or "[" is never a key, and "=x" has an empty key and so none. Only
  // the first "=" splits, so "a=b=c" has key "a".
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  const auto equals = trimmed.find('=');
  if (equals == std::string::npos) return std::nullopt;
  std::string key = Trim(std::string_view(trimmed).substr(0, equals));
  if (key.empty()) return std::nullopt;
  return key;
}

std::string ValueOf(std::string_view line) {
  // Only called on lines that KeyOf accepted, so an "=" is always found. One matching pair of
  // quotes is stripped, e.g. "\"x\"" gives x, while "\"x'" and a lone quote stay as they are.
  std::string value = Trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

// Lines [first, end) of a section: its heading is first - 1.
struct Range {
  std::size_t first = 0;
  std::size_t end = 0;
};

std::optional<Range> FindSection(const std::vector<std::string>& lines, std::string_view section,
                                 std::size_t from = 0) {
  // The first matching heading at or after From wins, so keys in a later section of the same name
  // are never seen by reads or writes.
  for (std::size_t i = from; i < lines.size(); ++i) {
    const auto name = SectionNameOf(lines[i]);
    if (!name || !SameText(*name, section)) continue;
    Range range{i + 1, i + 1};
    while (range.end < lines.size() && !SectionNameOf(lines[range.end])) ++range.end;
    return range;
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, Range range,
                                   std::string_view key) {
  // Only the first matching key in the range counts; a later duplicate is neither read nor
  // rewritten.
  for (std::size_t i = range.first; i < range.end; ++i) {
    const auto name = KeyOf(lines[i]);
    if (name && SameText(*name, key)) return i;
  }
  return std::nullopt;
}

// Lines for writing; a file that exists but cannot be read is not replaced.
std::vector<std::string> LinesForWrite(const std::string& fileName) {
  Lines loaded = LoadLines(fileName);
  // A missing file gives no lines, so the write creates it; an unreadable one throws instead of
  // being overwritten with only the new entry.
  if (loaded.exists && !loaded.readable)
    throw IniFileError("Unable to write to " + MessageText::Path(fileName) +
                       OpenFailureReason(fileName));
  return std::move(loaded.lines);
}

void Store(const std::string& fileName, const std::vector<std::string>& lines, LineEnd lineEnd) {
  const char* end = lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
  std::string bytes;
  // Every line, the last included, gets the line ending, so the file always ends with a line
  // break.
  for (const auto& line : lines) {
    bytes += line;
    bytes += end;
  }
  try {
    WriteFileAtomically(fileName, bytes);
  } catch (const WriteError& error) {
    // The system's error code is kept on the IniFileError.
    throw IniFileError("Unable to write to " + MessageText::Path(fileName), error.SystemError());
  }
}

}  // namespace

IniFile::IniFile(std::string fileName, LineEnd lineEnd)
    : fileName_(std::move(fileName)), lineEnd_(lineEnd) {}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const Lines loaded = LoadLines(fileName_);
  const auto range = FindSection(loaded.lines, section);
  if (!range) return std::string(defaultValue);
  const auto at = FindKey(loaded.lines, *range, key);
  if (!at) return std::string(defaultValue);
  return ValueOf(loaded.lines[*at]);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  // A missing key reads as an empty string, which goes through the same IntegerOf test as a stored
  // value.
  const auto value = IntegerOf(ReadString(section, key, ""));
  return value ? *value : defaultValue;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  // The default becomes 1 or 0 so that it passes through ReadInteger unchanged.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) {
  std::vector<std::string> lines = LinesForWrite(fileName_);
  const auto range = FindSection(lines, section);
  if (!range) {
    // A new section goes at the end, after a blank line unless the file is empty or already ends
    // with one, e.g. ["[A]", "x=1"] becomes ["[A]", "x=1", "", "[B]", "k=v"].
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(std::string(key) + "=" + std::string(value));
  } else if (const auto at = FindKey(lines, *range, key)) {
    // The key keeps the spelling it has in the file.
    lines[*at] = *KeyOf(lines[*at]) + "=" + std::string(value);
  } else {
    // After the section's last non-blank line, so that a blank line before
    // the next heading stays where it is.
    std::size_t insertAt = range->end;
    while (insertAt > range->first && Trim(lines[insertAt - 1]).empty()) --insertAt;
    // E.g. section lines "a=1", "" before the next heading: range end is the heading's index, the
    // walk steps back over the blank line, and the new key lands right after "a=1".
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                 std::string(key) + "=" + std::string(value));
  }
  Store(fileName_, lines, lineEnd_);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::EraseSection(std::string_view section) {
  std::vector<std::string> lines = LinesForWrite(fileName_);
  bool erased = false;
  // The search restarts from the top after each erase, because erasing shifts later indexes. The
  // heading sits at first - 1. An unreadable file still throws here even when there is nothing to
  // erase.
  while (const auto range = FindSection(lines, section)) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->first - 1),
                lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    erased = true;
  }
  if (erased) Store(fileName_, lines, lineEnd_);
}

std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> names;
  // Every heading is listed, duplicates included; an unreadable file gives an empty list.
  for (const auto& line : LoadLines(fileName_).lines)
    if (auto name = SectionNameOf(line)) names.push_back(std::move(*name));
  return names;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  const Lines loaded = LoadLines(fileName_);
  std::vector<std::string> keys;
  const auto range = FindSection(loaded.lines, section);
  if (!range) return keys;
  // Only keys of the first matching section are listed; comments and lines without "=" are
  // skipped.
  for (std::size_t i = range->first; i < range->end; ++i)
    if (auto key = KeyOf(loaded.lines[i])) keys.push_back(std::move(*key));
  return keys;
}

bool IniFile::SectionExists(std::string_view section) const {
  return FindSection(LoadLines(fileName_).lines, section).has_value();
}

}  // namespace tarnholt
