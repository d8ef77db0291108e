#include "platform/registry_store.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/file_contents.h"
#include "platform/save_file.h"
#include "platform/text.h"
#include "platform/user_folders.h"

namespace tarnholt {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";

// A value line: parsed, or kept as written so that a rewrite never loses
// what this store does not understand. A line read from the file is written
// back as it was read until the value is changed, so that it reads the same
// again.
struct Entry {
  RegistryValue value;
  bool parsed = true;
  std::string raw;  // the line(s) as read; empty for a value this store wrote
};

struct Key {
  std::string path;  // with the root, as first written
  std::vector<Entry> entries;
};

struct RegistryFile {
  std::vector<std::string> preamble;  // lines before the first key, header aside
  std::vector<Key> keys;
};

std::string JoinKey(const std::vector<std::string>& parts, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
    if (i > 0) path += '\\';
    path += parts[i];
  }
  return path;
}

std::string FullPath(RegistryRoot root, std::string_view key) {
  std::string path = RegistryRootName(root);
  const std::string rest = JoinKey(SplitRegistryKey(key), SIZE_MAX);
  if (!rest.empty()) path += '\\' + rest;
  return path;
}

constexpr std::string_view kLineBreak = "\r\n";

// Reads a quoted text starting at Pos (on the opening quote); Pos ends after
// the closing quote. A backslash that ends a line continues the text on the
// next one, past blank lines and its indentation, as in long binary values;
// a line that ends inside the quotes otherwise is no value. Nothing when the
// quote is not closed.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& pos) {
  std::string text;
  for (std::size_t i = pos + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && line.substr(i + 1, kLineBreak.size()) == kLineBreak) {
      i += kLineBreak.size();
      for (;;) {
        if (i + 1 < line.size() && (line[i + 1] == ' ' || line[i + 1] == '\t'))
          ++i;
        else if (line.substr(i + 1, kLineBreak.size()) == kLineBreak)
          i += kLineBreak.size();
        else
          break;
      }
    } else if (line.substr(i, kLineBreak.size()) == kLineBreak) {
      return std::nullopt;
    } else if (c == '\\' && i + 1 < line.size()) {
      text += line[++i];
    } else if (c == '"') {
      pos = i + 1;
      return text;
    } else {
      text += c;
    }
  }
  return std::nullopt;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

std::optional<RegistryValue> ParseValueLine(std::string_view line) {
  RegistryValue value;
  std::size_t pos = 0;
  if (line.empty()) return std::nullopt;
  if (line[0] == '@') {
    pos = 1;
  } else if (line[0] == '"') {
    auto name = ReadQuoted(line, pos);
    if (!name) return std::nullopt;
    value.name = std::move(*name);
  } else {
    return std::nullopt;
  }
  if (pos >= line.size() || line[pos] != '=') return std::nullopt;
  ++pos;
  const std::string_view data = line.substr(pos);
  if (!data.empty() && data[0] == '"') {
    std::size_t end = pos;
    auto text = ReadQuoted(line, end);
    if (!text || !Trim(line.substr(end)).empty()) return std::nullopt;
    value.type = RegistryValueType::String;
    value.data = std::move(*text);
  } else if (SameText(data.substr(0, 6), "dword:")) {
    const std::string digits = Trim(data.substr(6));
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    // Hexadecimal digits only, without sign or "0x", as regedit writes them.
    std::uint32_t number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number, 16);
    if (error != std::errc() || end != last) return std::nullopt;
    value.type = RegistryValueType::DWord;
    value.number = number;
  } else {
    value.type = RegistryValueType::Other;
    value.data = std::string(data);
  }
  return value;
}

std::string ValueLine(const RegistryValue& value) {
  std::string line = value.name.empty() ? "@" : Quoted(value.name);
  line += '=';
  switch (value.type) {
    case RegistryValueType::String:
      line += Quoted(value.data);
      break;
    case RegistryValueType::DWord: {
      char digits[16];
      std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(value.number));
      line += digits;
      break;
    }
    case RegistryValueType::Other:
      line += value.data;
      break;
  }
  return line;
}

RegistryFile Parse(std::string_view bytes) {
  RegistryFile file;
  std::vector<std::string> lines = SplitLines(bytes);
  // Long binary values go on over indented lines that follow a backslash,
  // past blank lines, as regedit reads them: the blank lines stay part of
  // the value, so that a rewrite keeps it whole. Blank lines that no
  // indented line follows end it.
  std::vector<std::string> joined;
  std::vector<std::string> blanks;  // after a backslash, waiting for what follows
  const auto continues = [&] {
    return !joined.empty() && !joined.back().empty() && joined.back().back() == '\\';
  };
  for (std::string& line : lines) {
    if (continues() && Trim(line).empty()) {
      blanks.push_back(std::move(line));
      continue;
    }
    if (continues() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      for (const std::string& blank : blanks) joined.back() += std::string(kLineBreak) + blank;
      joined.back() += std::string(kLineBreak) + line;
    } else {
      for (std::string& blank : blanks) joined.push_back(std::move(blank));
      joined.push_back(std::move(line));
    }
    blanks.clear();
  }
  for (std::string& blank : blanks) joined.push_back(std::move(blank));
  bool headerSeen = false;
  for (const std::string& line : joined) {
    const std::string trimmed = Trim(line);
    if (!headerSeen && trimmed == kHeader) {
      headerSeen = true;
      continue;
    }
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']' &&
        trimmed[1] != '-') {
      file.keys.push_back(Key{trimmed.substr(1, trimmed.size() - 2), {}});
      continue;
    }
    if (file.keys.empty()) {
      if (!trimmed.empty()) file.preamble.push_back(line);
      continue;
    }
    if (trimmed.empty()) continue;
    Entry entry;
    entry.raw = line;
    if (auto value = ParseValueLine(line))
      entry.value = std::move(*value);
    else
      entry.parsed = false;
    file.keys.back().entries.push_back(std::move(entry));
  }
  return file;
}

std::string Format(const RegistryFile& file) {
  std::string out = std::string(kHeader) + "\r\n";
  for (const std::string& line : file.preamble) out += line + "\r\n";
  for (const Key& key : file.keys) {
    out += "\r\n[" + key.path + "]\r\n";
    for (const Entry& entry : key.entries)
      out += (entry.raw.empty() ? ValueLine(entry.value) : entry.raw) + "\r\n";
  }
  return out;
}

bool IsBelow(std::string_view path, std::string_view ancestor) {
  return path.size() > ancestor.size() && path[ancestor.size()] == '\\' &&
         SameText(path.substr(0, ancestor.size()), ancestor);
}

Key* FindKey(RegistryFile& file, std::string_view path) {
  for (Key& key : file.keys)
    if (SameText(key.path, path)) return &key;
  return nullptr;
}

const Key* FindKey(const RegistryFile& file, std::string_view path) {
  return FindKey(const_cast<RegistryFile&>(file), path);
}

bool KeyOrSubkeyExists(const RegistryFile& file, std::string_view path) {
  for (const Key& k : file.keys)
    if (SameText(k.path, path) || IsBelow(k.path, path)) return true;
  return false;
}

// The key itself is written; a missing parent is written before it unless a
// subkey of the parent already stands for it.
Key& CreateKeyIn(RegistryFile& file, RegistryRoot root, std::string_view key) {
  const std::vector<std::string> parts = SplitRegistryKey(key);
  for (std::size_t depth = 1; depth < parts.size(); ++depth) {
    std::string path = RegistryRootName(root) + '\\' + JoinKey(parts, depth);
    if (!KeyOrSubkeyExists(file, path)) file.keys.push_back(Key{std::move(path), {}});
  }
  const std::string path = FullPath(root, key);
  if (Key* found = FindKey(file, path)) return *found;
  file.keys.push_back(Key{path, {}});
  return file.keys.back();
}

// The file form has no escape for a control character: a line break would
// end the line early and turn the rest into lines of their own.
void RefuseControlCharacters(const std::string& path, std::string_view key,
                             std::string_view name = {}, std::string_view text = {}) {
  if (HoldsControlCharacter(key))
    throw WriteError("The registry key " + ShowControlCharacters(key) +
                     " holds a control character and cannot be written to " +
                     MessageText::Path(path));
  if (HoldsControlCharacter(name) || HoldsControlCharacter(text))
    throw WriteError(
        "The registry value " + ShowControlCharacters(name) + " of " + ShowControlCharacters(key) +
        " holds a control character and cannot be written to " + MessageText::Path(path));
}

Entry* FindEntry(Key& key, std::string_view name) {
  for (Entry& entry : key.entries)
    if (entry.parsed && SameText(entry.value.name, name)) return &entry;
  return nullptr;
}

}  // namespace

std::string RegistryStore::DefaultFolder() {
  std::string folder;
  if (const char* dir = std::getenv("TARNHOLT_REGISTRY_DIR"); dir != nullptr && *dir != '\0')
    folder = dir;
  else
    folder = ConfigHomeFolder() + "tarnholt/registry";
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

RegistryStore::RegistryStore(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty() || folder_.back() != '/') folder_ += '/';
}

std::string RegistryStore::FilePath(RegistryRoot root) const {
  return folder_ + RegistryRootName(root) + ".reg";
}

namespace {

// A missing file is an empty registry; one that exists but cannot be read
// reads as empty too.
RegistryFile Load(const std::string& path) {
  const auto bytes = ReadFileContents(path);
  return bytes ? Parse(*bytes) : RegistryFile{};
}

// Before a change: a file that exists but cannot be read must not be
// replaced by one that holds only the change.
RegistryFile LoadForChange(const std::string& path) {
  const auto bytes = ReadFileContents(path);
  if (bytes) return Parse(*bytes);
  std::error_code error;
  if (std::filesystem::exists(path, error))
    throw WriteError("Could not read " + MessageText::Path(path));
  return {};
}

void Store(const std::string& folder, const std::string& path, const RegistryFile& file) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  WriteFileAtomically(path, Format(file));
}

}  // namespace

bool RegistryStore::KeyExists(RegistryRoot root, std::string_view key) const {
  const RegistryFile file = Load(FilePath(root));
  return KeyOrSubkeyExists(file, FullPath(root, key));
}

std::vector<std::string> RegistryStore::SubKeyNames(RegistryRoot root, std::string_view key) const {
  const RegistryFile file = Load(FilePath(root));
  const std::string path = FullPath(root, key);
  std::vector<std::string> names;
  for (const Key& k : file.keys) {
    if (!IsBelow(k.path, path)) continue;
    const std::vector<std::string> rest =
        SplitRegistryKey(std::string_view(k.path).substr(path.size()));
    if (rest.empty()) continue;
    bool known = false;
    for (const std::string& name : names) known = known || SameText(name, rest.front());
    if (!known) names.push_back(rest.front());
  }
  return names;
}

std::vector<RegistryValue> RegistryStore::Values(RegistryRoot root, std::string_view key) const {
  const RegistryFile file = Load(FilePath(root));
  std::vector<RegistryValue> values;
  if (const Key* k = FindKey(file, FullPath(root, key))) {
    for (const Entry& entry : k->entries)
      if (entry.parsed) values.push_back(entry.value);
  }
  return values;
}

void RegistryStore::CreateKey(RegistryRoot root, std::string_view key) {
  RefuseControlCharacters(FilePath(root), key);
  RegistryFile file = LoadForChange(FilePath(root));
  const std::size_t before = file.keys.size();
  CreateKeyIn(file, root, key);
  if (file.keys.size() != before) Store(folder_, FilePath(root), file);
}

namespace {

void WriteValue(RegistryFile& file, RegistryRoot root, std::string_view key, RegistryValue value) {
  Key& k = CreateKeyIn(file, root, key);
  if (Entry* entry = FindEntry(k, value.name)) {
    value.name = entry->value.name;  // the case first written stays
    entry->value = std::move(value);
    entry->raw.clear();
  } else {
    k.entries.push_back(Entry{std::move(value), true, {}});
  }
}

}  // namespace

void RegistryStore::WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                                std::string_view text) {
  RefuseControlCharacters(FilePath(root), key, name, text);
  RegistryFile file = LoadForChange(FilePath(root));
  RegistryValue value;
  value.name = std::string(name);
  value.type = RegistryValueType::String;
  value.data = std::string(text);
  WriteValue(file, root, key, std::move(value));
  Store(folder_, FilePath(root), file);
}

void RegistryStore::WriteDWord(RegistryRoot root, std::string_view key, std::string_view name,
                               std::uint32_t number) {
  RefuseControlCharacters(FilePath(root), key, name);
  RegistryFile file = LoadForChange(FilePath(root));
  RegistryValue value;
  value.name = std::string(name);
  value.type = RegistryValueType::DWord;
  value.number = number;
  WriteValue(file, root, key, std::move(value));
  Store(folder_, FilePath(root), file);
}

bool RegistryStore::DeleteValue(RegistryRoot root, std::string_view key, std::string_view name) {
  RegistryFile file = LoadForChange(FilePath(root));
  Key* k = FindKey(file, FullPath(root, key));
  if (k == nullptr) return false;
  for (auto it = k->entries.begin(); it != k->entries.end(); ++it) {
    if (it->parsed && SameText(it->value.name, name)) {
      k->entries.erase(it);
      Store(folder_, FilePath(root), file);
      return true;
    }
  }
  return false;
}

bool RegistryStore::DeleteKey(RegistryRoot root, std::string_view key) {
  RegistryFile file = LoadForChange(FilePath(root));
  const std::string path = FullPath(root, key);
  const std::size_t before = file.keys.size();
  std::erase_if(file.keys,
                [&](const Key& k) { return SameText(k.path, path) || IsBelow(k.path, path); });
  if (file.keys.size() == before) return false;
  Store(folder_, FilePath(root), file);
  return true;
}

}  // namespace tarnholt
