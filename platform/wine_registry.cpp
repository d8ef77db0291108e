/*
 * Reads and writes the registry of the user's Wine prefix. While a wineserver holds the prefix,
 * reads go through "wine reg query" and "reg export"; otherwise they parse user.reg and system.reg
 * directly, undoing Wine's escapes and joining continued lines. Writes go only through "wine reg
 * add" and are read back through Wine before they count. Each write that reads back is logged in
 * written_, and file reads overlay that log so that values written by this object show even when
 * the files do not hold them.
 */
#include "platform/wine_registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/cp1252_utf8.h"
#include "platform/file_contents.h"
#include "platform/line_writer.h"
#include "platform/locale_environment.h"
#include "platform/run_program.h"
#include "platform/text.h"
#include "platform/windows_paths.h"

namespace tarnholt {

namespace {

// File names are joined to prefix_, which ends with "/".
constexpr char kUserFile[] = "user.reg";
constexpr char kMachineFile[] = "system.reg";
// ClassesRoot keys live under this key of system.reg.
constexpr char kClassesKey[] = "Software\\Classes";

// Joins with single backslashes and no leading one; no parts give "".
std::string JoinKey(const std::vector<std::string>& parts) {
  std::string path;
  for (const std::string& part : parts) path += (path.empty() ? "" : "\\") + part;
  return path;
}

// Where a key is kept: the file of its root and its path there.
struct Place {
  // Points at one of the two constants above, so SamePlace and KeyExists compare files by pointer.
  const char* file;
  std::string path;
};

// Key is rebuilt through SplitRegistryKey and JoinKey, as KeyOfLine rebuilds the file's key lines,
// so the two compare alike.
Place PlaceOf(RegistryRoot root, std::string_view key) {
  const std::string path = JoinKey(SplitRegistryKey(key));
  switch (root) {
    case RegistryRoot::CurrentUser:
      return {kUserFile, path};
    case RegistryRoot::LocalMachine:
      return {kMachineFile, path};
    case RegistryRoot::ClassesRoot:
      // ClassesRoot "x" becomes "Software\Classes\x" in system.reg; the root itself is
      // "Software\Classes".
      return {kMachineFile, path.empty() ? kClassesKey : std::string(kClassesKey) + "\\" + path};
  }
  // Reached only for a RegistryRoot value outside the three cases.
  return {kUserFile, path};
}

bool SamePlace(const Place& a, const Place& b) {
  return a.file == b.file && SameText(a.path, b.path);
}

// Whether Path is Ancestor or a key below it.
bool IsOrIsBelow(std::string_view path, std::string_view ancestor) {
  // An empty ancestor is the root, which holds every key.
  if (ancestor.empty()) return true;
  // The backslash test keeps "Software\Borlandx" from counting as below "Software\Borland".
  return SameText(path, ancestor) ||
         (path.size() > ancestor.size() && path[ancestor.size()] == '\\' &&
          SameText(path.substr(0, ancestor.size()), ancestor));
}

int HexDigit(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 marks a byte that is no hexadecimal digit; the "\x" loop stops there.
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
    // Pos moves before the End test, so on return it lies just past End.
    const char c = line[pos++];
    if (c == end) return text;
    // A backslash that is the line's last byte is kept as a plain backslash.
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
        // At most four digits are read: "\x00e9" gives U+00E9, which becomes byte 0xE9; "\x" with
        // no digit gives a plain 'x'.
        for (; digits < 4 && pos < line.size() && HexDigit(line[pos]) >= 0; ++digits)
          character = character * 16 + static_cast<char32_t>(HexDigit(line[pos++]));
        text += digits == 0 ? 'x' : Cp1252ByteOf(character);
        break;
      }
      default:
        if (IsOctalDigit(escape)) {
          // The escape itself is the first digit, so at most two more follow: "\101" gives 65,
          // 'A'.
          int character = escape - '0';
          for (int digits = 1; digits < 3 && pos < line.size() && IsOctalDigit(line[pos]); ++digits)
            character = character * 8 + (line[pos++] - '0');
          text += static_cast<char>(character);
        } else {
          // Any other escaped character stands for itself: "\\" gives "\", "\"" a quote, "\]" a
          // bracket.
          text += escape;
        }
    }
  }
  // Reached when the line ends before an unescaped End.
  return std::nullopt;
}

// The path of a key line "[Software\\Borland] 1797404604"; nothing for
// any other line.
std::optional<std::string> KeyOfLine(std::string_view line) {
  // Only a line starting with '[' is a key line; whatever follows the closing ']' is ignored.
  if (line.empty() || line.front() != '[') return std::nullopt;
  std::size_t pos = 1;
  auto path = ReadEscaped(line, pos, ']');
  if (!path) return std::nullopt;
  return JoinKey(SplitRegistryKey(*path));
}

std::optional<RegistryValue> ValueOfLine(std::string_view line) {
  RegistryValue value;
  // Position 1 skips the opening quote, or the '@' that names the default value, whose name stays
  // empty.
  std::size_t pos = 1;
  if (line.starts_with('"')) {
    auto name = ReadEscaped(line, pos, '"');
    if (!name) return std::nullopt;
    value.name = std::move(*name);
  } else if (!line.starts_with('@')) {
    return std::nullopt;
  }
  // The '=' must follow the name directly, with no blank.
  if (pos >= line.size() || line[pos] != '=') return std::nullopt;
  std::string_view data = line.substr(pos + 1);
  // An expandable string is a string to us: nothing here expands it.
  for (std::string_view text : {std::string_view("\""), std::string_view("str(2):\"")}) {
    // Plain quoted text is tried first, then the "str(2):" form; text after the closing quote is
    // ignored.
    if (!data.starts_with(text)) continue;
    std::size_t at = text.size();
    auto read = ReadEscaped(data, at, '"');
    if (!read) return std::nullopt;
    value.data = std::move(*read);
    return value;
  }
  // "dword:0000002a" gives 42; any byte after the digits refuses the line.
  if (data.starts_with("dword:")) {
    const std::string_view digits = data.substr(6);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value.number, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    value.type = RegistryValueType::DWord;
    return value;
  }
  // Any other form, such as hex data, keeps its raw text after '=', already joined over its
  // continuation lines.
  value.type = RegistryValueType::Other;
  value.data = std::string(data);
  return value;
}

std::vector<std::string> FileLines(const std::string& path) {
  const std::optional<std::string> bytes = ReadFileContents(path);
  // A missing or unreadable file reads as no lines, so its keys are absent rather than an error.
  return bytes ? SplitLines(*bytes) : std::vector<std::string>{};
}

// True when any key line is Key or below it, so a key that only holds subkeys still exists.
bool FileHasKey(const std::string& path, const std::string& key) {
  for (const std::string& line : FileLines(path))
    if (const auto found = KeyOfLine(line); found && IsOrIsBelow(*found, key)) return true;
  return false;
}

// The values on the lines from First on, up to the next key's line; a long
// value goes on over the lines that follow a backslash at a line's end.
std::vector<RegistryValue> SectionValues(const std::vector<std::string>& lines, std::size_t first) {
  std::vector<RegistryValue> values;
  std::string pending;
  // A line ValueOfLine refuses, such as one starting with '#', is dropped rather than ending the
  // section.
  auto take = [&] {
    if (auto value = ValueOfLine(pending)) values.push_back(std::move(*value));
    pending.clear();
  };
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // While a value is pending, the next line is its continuation even if it looks like a key
    // line; its leading blanks are dropped.
    if (!pending.empty())
      pending += TrimLeft(line);
    else if (KeyOfLine(line))
      break;
    else if (!line.empty())
      pending = line;
    else
      continue;
    // "hex:01,02,\" followed by "  03" gives "hex:01,02,03".
    if (pending.ends_with('\\'))
      pending.pop_back();
    else
      take();
  }
  // A value whose last line still ended with a backslash at the end of the file is taken as it
  // stands.
  if (!pending.empty()) take();
  return values;
}

std::vector<RegistryValue> FileValues(const std::string& path, const std::string& key) {
  const std::vector<std::string> lines = FileLines(path);
  // The first key line that matches wins; a later section with the same key is not read.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (const auto found = KeyOfLine(lines[i]); found && SameText(*found, key))
      return SectionValues(lines, i + 1);
  return {};
}

// The Windows-1252 text of a UTF-16 file as "reg export" writes it, little
// endian after its byte order mark.
std::string Cp1252FromUtf16File(std::string_view bytes) {
  // A file without the byte order mark is read as little endian too.
  if (bytes.starts_with("\xFF\xFE")) bytes.remove_prefix(2);
  std::string text;
  text.reserve(bytes.size() / 2);
  // A lone final byte is ignored.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = [&](std::size_t at) -> char32_t {
      return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    char32_t c = unit(i);
    // A high surrogate followed by a low one is combined: D83D DE00 gives 0x1F600, which
    // Cp1252ByteOf turns into '?', as it does an unpaired surrogate.
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    text += Cp1252ByteOf(c);
  }
  return text;
}

std::string FullKeyName(RegistryRoot root, const std::string& key) {
  // The root's name alone for an empty key, else the root's name, a backslash and the key.
  return RegistryRootName(root) + (key.empty() ? "" : "\\" + key);
}

// A message on a failed reg command: What it was to do, then how it ended.
std::string RegFailure(const std::string& what, const RunResult& result) {
  const std::string line = result.FirstErrorLine();
  return what + " through Wine's reg command: " + result.StatusText() +
         (line.empty() ? "" : " (" + line + ")") + ".";
}

// The reg command's answer for a key it cannot find.
bool IsMissingKey(const RunResult& result) {
  // Only a normal exit with code 1 counts as a missing key; every other failure is left to the
  // callers' errors.
  return result.outcome == RunResult::Outcome::Exited && result.exitCode == 1;
}

// A file for "reg export" to write, in a folder that Wine reaches; gone with
// the object.
class ExportFile {
 public:
  // Tries the system temporary folder, then the prefix's own Windows temp folder; the first file
  // that Wine can name is kept and the others are removed.
  explicit ExportFile(const std::string& prefix) {
    std::error_code error;
    // When temp_directory_path fails, its path is empty and the first pattern starts at "/".
    const std::string folders[] = {std::filesystem::temp_directory_path(error).string(),
                                   prefix + "drive_c/windows/temp"};
    for (const std::string& folder : folders) {
      std::string pattern = folder + "/tarnholt-registry-XXXXXX";
      // mkstemp replaces the X's inside pattern and creates the file, so pattern then names it.
      const int fd = ::mkstemp(pattern.data());
      if (fd < 0) continue;
      ::close(fd);
      // Only the name is kept; reg export later writes the file through its Windows path.
      const WineWindowsPath windows = WindowsPathForWine(pattern);
      if (windows.problem == WineWindowsPath::Problem::None) {
        path = pattern;
        windowsPath = windows.path;
        return;
      }
      ::unlink(pattern.c_str());
    }
  }
  ~ExportFile() {
    // Runs on every way out of ExportedValues, including its throws, so the export never outlives
    // the read.
    if (!path.empty()) ::unlink(path.c_str());
  }
  // A copy would unlink the same file a second time.
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;

  std::string path;  // empty when no folder would do
  std::string windowsPath;
};

std::string ProcessName(const std::filesystem::path& process) {
  // An unreadable comm file gives an empty name.
  std::ifstream comm(process / "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

}  // namespace

// prefix_ is read from WINEPREFIX once; a later change of the variable does not move this object.
WineRegistry::WineRegistry(std::string wineCommand)
    : prefix_(WinePrefixFolder()), wine_(std::move(wineCommand)) {}

bool WineRegistry::ReadsTheServer() const {
  // With no wine command every read comes from the files; with one, only while no wineserver holds
  // this prefix.
  return !wine_.empty() && IsWineServerRunning(prefix_);
}

bool WineRegistry::KeyExists(RegistryRoot root, std::string_view key) const {
  // written_ is consulted only for file reads; while the server is read, Wine already knows what
  // reg add wrote.
  if (!ReadsTheServer()) {
    const Place place = PlaceOf(root, key);
    for (const Written& written : written_) {
      const Place writtenPlace = PlaceOf(written.root, written.key);
      // A written key at or below the asked one in the same file counts, so creating "A\B" makes
      // "A" exist too.
      if (writtenPlace.file == place.file && IsOrIsBelow(writtenPlace.path, place.path))
        return true;
    }
  }
  return WineHasKey(root, key);
}

bool WineRegistry::WineHasKey(RegistryRoot root, std::string_view key) const {
  // A successful query gives true, a missing key false, any other outcome throws runtime_error.
  if (ReadsTheServer()) {
    const std::string fullKey = FullKeyName(root, JoinKey(SplitRegistryKey(key)));
    // The key goes from Windows-1252 to UTF-8 because RunRegCommand gives Wine a UTF-8 locale.
    const RunResult result = RunRegCommand({"reg", "query", Utf8FromCp1252(fullKey)});
    if (result.Succeeded()) return true;
    if (IsMissingKey(result)) return false;
    throw std::runtime_error(RegFailure("Could not read " + fullKey, result));
  }
  const Place place = PlaceOf(root, key);
  return FileHasKey(prefix_ + place.file, place.path);
}

std::vector<RegistryValue> WineRegistry::WineValues(RegistryRoot root, std::string_view key) const {
  // Unlike Values, written_ is never consulted, so the callers' read-backs see only what Wine or
  // its files hold.
  if (ReadsTheServer()) return ExportedValues(FullKeyName(root, JoinKey(SplitRegistryKey(key))));
  const Place place = PlaceOf(root, key);
  return FileValues(prefix_ + place.file, place.path);
}

std::vector<RegistryValue> WineRegistry::Values(RegistryRoot root, std::string_view key) const {
  if (ReadsTheServer()) return ExportedValues(FullKeyName(root, JoinKey(SplitRegistryKey(key))));
  const Place place = PlaceOf(root, key);
  std::vector<RegistryValue> values = FileValues(prefix_ + place.file, place.path);
  for (const Written& written : written_) {
    if (!written.value || !SamePlace(PlaceOf(written.root, written.key), place)) continue;
    bool replaced = false;
    // Written values are applied in order, so a later write to a name overrides an earlier one; a
    // name not in the file is appended.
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

// The export holds the key and then its subkeys: its own values are those
// of the first key's lines.
std::vector<RegistryValue> WineRegistry::ExportedValues(const std::string& fullKey) const {
  const ExportFile file(prefix_);
  if (file.path.empty())
    throw std::runtime_error("Could not read " + fullKey +
                             " through Wine's reg command: no folder for its export that Wine "
                             "reaches.");
  const RunResult result =
      RunRegCommand({"reg", "export", Utf8FromCp1252(fullKey), file.windowsPath, "/y"});
  // A missing key gives no values rather than an error.
  if (IsMissingKey(result)) return {};
  const std::optional<std::string> bytes =
      result.Succeeded() ? ReadFileContents(file.path) : std::nullopt;
  if (!bytes) throw std::runtime_error(RegFailure("Could not read " + fullKey, result));
  const std::vector<std::string> lines = SplitLines(Cp1252FromUtf16File(*bytes));
  // The first key line of the export is the asked key, so lines before it are skipped and its
  // subkeys' values are not read.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (KeyOfLine(lines[i])) return SectionValues(lines, i + 1);
  return {};
}

void WineRegistry::CreateKey(RegistryRoot root, std::string_view key) {
  // Wine's reg command gives a key it makes an empty default value: one that
  // is there is left as it is.
  if (KeyExists(root, key)) return;
  // The path is normalised once so written_ entries match the paths PlaceOf builds.
  const std::string path = JoinKey(SplitRegistryKey(key));
  const std::string where = FullKeyName(root, path);
  // With no value arguments reg add only makes the key.
  RunReg(where, where, {});
  // The read-back asks Wine or its files, not written_, so a key the command did not make is
  // caught.
  if (!WineHasKey(root, path))
    throw WriteError("Could not write " + where +
                     " through Wine's reg command: the key does not read back.");
  // Recorded only after the read-back; a failed write throws first and leaves written_ as it was.
  written_.push_back({root, path, std::nullopt});
}

void WineRegistry::WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                               std::string_view text) {
  const std::string path = JoinKey(SplitRegistryKey(key));
  std::vector<std::string> arguments;
  // "/ve" names the default value, whose name is empty.
  if (name.empty())
    arguments.push_back("/ve");
  else
    arguments.insert(arguments.end(), {"/v", Utf8FromCp1252(name)});
  arguments.insert(arguments.end(), {"/t", "REG_SZ", "/d", Utf8FromCp1252(text)});
  const std::string fullKey = FullKeyName(root, path);
  // For messages: e.g. the full key followed by ", value Path".
  const std::string where =
      fullKey + (name.empty() ? ", its default value" : ", value " + std::string(name));
  RunReg(fullKey, where, std::move(arguments));
  // A Wine that reads its command line otherwise than meant (under a locale
  // it lacks) stores another text and still reports success.
  std::optional<RegistryValue> kept;
  // The last value read back with a matching name, compared without regard to case, is the one
  // checked.
  for (RegistryValue& value : WineValues(root, path))
    if (SameText(value.name, name)) kept = std::move(value);
  if (!kept)
    throw WriteError("Could not write " + where +
                     " through Wine's reg command: it does not read back.");
  // Text is compared byte for byte, so a character that came back as '?' fails the write.
  if (kept->type != RegistryValueType::String || kept->data != text)
    throw WriteError("Could not write " + where + " through Wine's reg command: it reads back as " +
                     "\"" + kept->data + "\", not \"" + std::string(text) + "\".");
  RegistryValue value;
  value.name = std::string(name);
  value.data = std::string(text);
  written_.push_back({root, path, std::move(value)});
}

void WineRegistry::RunReg(const std::string& fullKey, const std::string& where,
                          std::vector<std::string> valueArguments) {
  // Writes need Wine, though reads can fall back to the files.
  if (wine_.empty()) throw WriteError("Could not write " + where + ": Wine is not installed.");
  std::vector<std::string> arguments = {"reg", "add", Utf8FromCp1252(fullKey)};
  arguments.insert(arguments.end(), valueArguments.begin(), valueArguments.end());
  // "/f" keeps reg from asking before it replaces a value.
  arguments.push_back("/f");
  const RunResult result = RunRegCommand(std::move(arguments));
  if (!result.Succeeded()) throw WriteError(RegFailure("Could not write " + where, result));
}

RunResult WineRegistry::RunRegCommand(std::vector<std::string> arguments) const {
  TRunProgram reg;
  reg.ExeFile = wine_;
  reg.Arguments = std::move(arguments);
  // Wine takes its arguments in the locale's character set: under an ASCII
  // one every character beyond it would reach the registry as another.
  reg.Environment = Utf8LocaleEnvironment();
  reg.ShowBusy = ShowBusy;
  // Each run is bounded by kWineRegTimeLimit; ShowBusy, when set, is handed on for the wait.
  return reg.ExecuteAndWait(kWineRegTimeLimit);
}

bool IsWineServerRunning(const std::string& prefixFolder) {
  namespace fs = std::filesystem;
  // The prefix is matched by device and inode, so a server holding it under another path, such as
  // through a link, still counts.
  struct stat prefix {};
  if (::stat(prefixFolder.c_str(), &prefix) != 0) return false;
  std::error_code error;
  for (fs::directory_iterator process("/proc", error), end; !error && process != end;
       process.increment(error)) {
    const std::string pid = process->path().filename().string();
    // Only numeric names in /proc are processes.
    if (pid.empty() || !IsAsciiDigit(pid.front())) continue;
    // The kernel cuts comm to 15 characters; starts_with still accepts a longer name beginning
    // with "wineserver".
    if (!ProcessName(process->path()).starts_with("wineserver")) continue;
    std::error_code fdError;
    for (fs::directory_iterator fd(process->path() / "fd", fdError), fdEnd;
         !fdError && fd != fdEnd; fd.increment(fdError)) {
      struct stat held {};
      // A server counts as this prefix's when one of its open descriptors is that very folder;
      // processes whose fd folder cannot be read are skipped.
      if (::stat(fd->path().c_str(), &held) == 0 && S_ISDIR(held.st_mode) &&
          held.st_dev == prefix.st_dev && held.st_ino == prefix.st_ino)
        return true;
    }
  }
  return false;
}

std::optional<std::string> PrefixWriteProblem(const std::string& prefixFolder) {
  // The empty part checks the prefix folder itself; the first path not writable is reported with
  // errno's reason, e.g. "…/user.reg: Permission denied".
  for (const char* part : {"", kUserFile, kMachineFile}) {
    const std::string path = prefixFolder + part;
    if (::access(path.c_str(), W_OK) != 0) return path + ": " + std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace tarnholt
