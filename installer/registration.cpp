#include "installer/registration.h"

#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "installer/desktop_entries.h"
#include "installer/file_helpers.h"
#include "installer/install_file_table.h"
#include "platform/cp1252_utf8.h"
#include "platform/file_contents.h"
#include "platform/ini_file.h"
#include "platform/line_writer.h"
#include "platform/registry.h"
#include "platform/save_file.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/windows_paths.h"

namespace tarnholt {

namespace {

constexpr char kTransferSection[] = "Transfer";
constexpr char kCountName[] = "Count";
constexpr std::size_t kDelphi1TitleWidth = 250;
constexpr char kClassesKey[] = "SOFTWARE\\Classes";
constexpr char kFileClassName[] = "Tarnholt";

using NamedText = std::pair<std::string, std::string>;

// A Count that names no list: missing or not a number (read as -1), below
// -1, or one that cannot take another entry.
bool IsUnreadableCount(int count) { return count < 0 || count == INT_MAX; }

bool IsTarnholtTitle(std::string_view title) {
  return UpperCase(title).starts_with(UpperCase(kFileClassName));
}

// N of a name "Title" + N, N in plain decimal as the entries are written;
// nothing for any other name.
std::optional<int> TitleIndexOf(std::string_view name) {
  constexpr std::string_view kTitle = "TITLE";
  if (name.size() <= kTitle.size() || !SameText(name.substr(0, kTitle.size()), kTitle))
    return std::nullopt;
  const std::string_view digits = name.substr(kTitle.size());
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  for (char c : digits)
    if (!IsAsciiDigit(c)) return std::nullopt;
  return IntegerOf(digits);
}

// The index of Tarnholt's entry among the first Count entries, the last one
// when there are several; -1 when there is none.
int FindTarnholtEntry(const std::vector<NamedText>& values, int count) {
  int found = -1;
  for (const auto& [name, text] : values) {
    const auto index = TitleIndexOf(name);
    if (index && *index < count && *index > found && IsTarnholtTitle(text)) found = *index;
  }
  return found;
}

std::string EntryName(const char* name, int index) { return name + std::to_string(index); }

// The start of the message on a folder that the entries cannot name.
MessageText CannotName(const std::string& dir, EntryPaths paths) {
  const MessageText folder = MessageText::Path(dir);
  if (paths == EntryPaths::Wine)
    return "A Delphi under Wine cannot start Tarnholt from " + folder + ": ";
  return "Tarnholt's Tools entries cannot name " + folder + ": ";
}

// A Linux or Windows path of the program, in the local encoding, as the
// entries' text.
std::string EntryText(const std::string& path, const std::string& dir, EntryPaths paths) {
  if (std::optional<std::string> text = Cp1252FromUtf8Exactly(path)) return std::move(*text);
  throw EntryPathError(CannotName(dir, paths) +
                       "Windows-1252, the character set of the Delphi's entries, cannot hold "
                       "every character of that name.");
}

// The Windows path of Dir as Wine reaches it, in the local encoding.
std::string WineFolderOf(const std::string& dir) {
  const WineWindowsPath windows = WindowsPathForWine(dir);
  switch (windows.problem) {
    case WineWindowsPath::Problem::None:
      break;
    case WineWindowsPath::Problem::NoDrive:
      throw EntryPathError(CannotName(dir, EntryPaths::Wine) + "no drive of the Wine prefix in " +
                           MessageText::Path(WinePrefixFolder()) + " leads to that folder.");
    case WineWindowsPath::Problem::NameNotAllowed:
      throw EntryPathError(
          CannotName(dir, EntryPaths::Wine) + "Windows does not allow the folder name \"" +
          MessageText::Path(windows.name) + "\" (a name there may not hold \\ : * ? \" < > |).");
  }
  return windows.path;
}

}  // namespace

EntryValues EntryValuesFor(const std::string& dir, EntryPaths paths) {
  if (paths == EntryPaths::Linux)
    return {EntryText(dir + "/" + kProgramFileName, dir, paths), EntryText(dir, dir, paths)};
  const std::string folder = WineFolderOf(dir);
  const std::string program = folder + (folder.ends_with('\\') ? "" : "\\") + kWineLinkName;
  return {EntryText(program, dir, paths), EntryText(folder, dir, paths)};
}

namespace {

// Path as Delphi 1 should read it: in double quotes where it holds a blank,
// which a 16-bit program takes for the end of a program's path. The
// profile service takes one pair of enclosing quotes off what it reads, so
// the file holds two.
std::string Delphi1ProgramPath(const std::string& path) {
  if (path.find(' ') == std::string::npos) return path;
  return "\"\"" + path + "\"\"";
}

struct Delphi1Values {
  std::string path;
  std::string workingDir;
  bool longPath = false;
};

// Delphi 1's Path and WorkingDir for the program in Dir: by the short form
// of Dir where Wine gives one; else (always with Linux paths, which have no
// short names) by the long path, the program's in quotes where it holds a
// blank.
Delphi1Values Delphi1ValuesFor(const std::string& dir, EntryPaths paths,
                               const WineShortPaths& shortPaths) {
  if (paths == EntryPaths::Linux) {
    std::string folder = ShortPathOf(dir);
    // Without it the full path serves; an empty one would make the entry
    // start a program in the root folder.
    if (folder.empty()) folder = dir;
    const EntryValues values = EntryValuesFor(folder, paths);
    // Linux has no short names: a blank stays, so the path goes in quotes.
    return {Delphi1ProgramPath(values.path), values.workingDir, true};
  }
  // Named as a Delphi under Wine names it, or refused, before Wine is asked.
  const EntryValues values = EntryValuesFor(dir, paths);
  const std::optional<std::string> shortFolder =
      WineShortPathOf(shortPaths.wineCommand, WindowsPathForWine(dir).path, shortPaths.timeLimit,
                      shortPaths.showBusy);
  if (shortFolder) {
    const std::string program =
        *shortFolder + (shortFolder->ends_with('\\') ? "" : "\\") + kWineLinkName;
    return {program, *shortFolder, false};
  }
  return {Delphi1ProgramPath(values.path), values.workingDir, true};
}

}  // namespace

void ProgmanAddGroupItem(ProgmanClient& conv, std::string_view group, std::string_view title,
                         std::string_view exePath) {
  // ShowGroup has nothing to show on the desktop: the menu shows itself.
  conv.CreateGroup(group);
  conv.AddItem(exePath, title);
}

void MakeWineLink(const std::string& dir) {
  namespace fs = std::filesystem;
  const std::string link = dir + "/" + kWineLinkName;
  // Made beside it and renamed over it, so that an old link or file of the
  // name is replaced whole.
  const std::string made = link + ".new";
  std::error_code error;
  fs::remove(made, error);
  fs::create_symlink(kProgramFileName, made, error);
  if (!error) fs::rename(made, link, error);
  if (!error) return;
  std::error_code ignored;
  fs::remove(made, ignored);
  throw WriteError("Could not make the link " + MessageText::Path(link) + " to " +
                   kProgramFileName + ": " + error.message() + ".");
}

Delphi1Entry AddToDelphi1Tools(const std::string& iniPath, const std::string& dir,
                               EntryPaths paths, const WineShortPaths& shortPaths) {
  // Without its file Delphi 1 is not where the entry would go: saying so
  // beats both silence and a file of our own that no Delphi reads.
  std::error_code missing;
  if (!std::filesystem::exists(iniPath, missing))
    throw WriteError("Because " + MessageText::Path(iniPath) +
                     " does not exist, Tarnholt could not be installed to the Delphi 1 Tools "
                     "menu.");
  IniFile ini(iniPath);
  const int count = ini.ReadInteger(kTransferSection, kCountName, -1);
  if (IsUnreadableCount(count)) return {};
  std::vector<NamedText> titles;
  for (const std::string& key : ini.ReadSection(kTransferSection)) {
    if (!TitleIndexOf(key)) continue;
    std::string title = ini.ReadString(kTransferSection, key, "");
    if (title.size() > kDelphi1TitleWidth) title.resize(kDelphi1TitleWidth);
    titles.emplace_back(key, std::move(title));
  }
  const Delphi1Values entry = Delphi1ValuesFor(dir, paths, shortPaths);
  const EntryValues values = {entry.path, entry.workingDir};
  // Each write replaces the file whole; one that fails after another took
  // puts back the file as it was, so that no half entry stays.
  const std::optional<std::string> before = ReadFileContents(iniPath);
  bool changed = false;
  try {
    int found = FindTarnholtEntry(titles, count);
    if (found == -1) {
      ini.WriteInteger(kTransferSection, kCountName, count + 1);
      changed = true;
      found = count;
    }
    ini.WriteString(kTransferSection, EntryName("Title", found), kToolsEntryTitle);
    changed = true;
    ini.WriteString(kTransferSection, EntryName("Path", found), values.path);
    ini.WriteString(kTransferSection, EntryName("WorkingDir", found), values.workingDir);
    ini.WriteString(kTransferSection, EntryName("Params", found), "");
  } catch (const IniFileError&) {
    if (changed && before) {
      try {
        WriteFileAtomically(iniPath, *before);
      } catch (const WriteError&) {
      }
    }
    throw WriteError("Because " + MessageText::Path(iniPath) +
                     " could not be written, Tarnholt could not be installed to the Delphi 1 "
                     "Tools menu.");
  }
  return {true, entry.longPath, entry.workingDir};
}

void AddToIdeTools(Registry& registry, Ui& ui, const std::string& dir, std::string_view key,
                   std::string_view ideName, EntryPaths paths) {
  constexpr RegistryRoot kRoot = RegistryRoot::CurrentUser;
  const EntryValues values = EntryValuesFor(dir, paths);
  // Only an IDE that is there has its key: looking for it makes none.
  const std::string transfer = std::string(key) + "\\" + kTransferSection;
  const std::string countText = registry.ReadString(kRoot, transfer, kCountName).value_or("-1");
  const int count = IntegerOf(Trim(countText)).value_or(-1);
  if (IsUnreadableCount(count)) {
    const std::string ide(ideName);
    MessageDlg(ui,
               "Because the Windows Registry for " + ide + " could not be read, " +
                   "Tarnholt could not be installed " + "to the " + ide + " Tools menu.",
               MsgType::Warning, mbOK);
    return;
  }
  std::vector<NamedText> titles;
  for (const RegistryValue& value : registry.Values(kRoot, transfer))
    if (value.type == RegistryValueType::String) titles.emplace_back(value.name, value.data);
  const int found = FindTarnholtEntry(titles, count);
  const int entry = found == -1 ? count : found;
  registry.WriteString(kRoot, transfer, EntryName("Title", entry), kToolsEntryTitle);
  registry.WriteString(kRoot, transfer, EntryName("Path", entry), values.path);
  registry.WriteString(kRoot, transfer, EntryName("WorkingDir", entry), values.workingDir);
  registry.WriteString(kRoot, transfer, EntryName("Params", entry), "");
  // Counted last, so that a value Wine did not keep as written leaves the
  // IDE no entry that cannot start the program.
  if (found == -1) registry.WriteString(kRoot, transfer, kCountName, std::to_string(count + 1));
}

void RegisterDefinitionFileClass(Registry& registry, const std::string& exePath, EntryPaths paths) {
  constexpr RegistryRoot kRoot = RegistryRoot::LocalMachine;
  // The desktop starts the program itself; Wine's shell starts it by its link.
  const std::string program = paths == EntryPaths::Linux
                                  ? EntryText(exePath, ExtractDirNoSlash(exePath), paths)
                                  : EntryValuesFor(ExtractDirNoSlash(exePath), paths).path;
  const std::string classes = kClassesKey;
  const std::string fileClass = classes + "\\" + kFileClassName;
  // A key that cannot be made is passed over, as on Windows.
  auto created = [&](const std::string& key) {
    try {
      registry.CreateKey(kRoot, key);
      return true;
    } catch (const WriteError&) {
      return false;
    }
  };
  if (created(classes)) registry.WriteString(kRoot, classes + "\\.cd", "", kFileClassName);
  // Quoted, so that a folder with a blank in its name still opens the file.
  if (created(fileClass + "\\Shell\\Open"))
    registry.WriteString(kRoot, fileClass + "\\Shell\\Open\\Command", "",
                         "\"" + program + "\" \"%1\"");
  if (registry.KeyExists(kRoot, classes))
    registry.WriteString(kRoot, fileClass, "", "Component Definition");
  if (registry.KeyExists(kRoot, fileClass))
    registry.WriteString(kRoot, fileClass + "\\DefaultIcon", "", program + ",0");
  RegisterDefinitionMimeType(exePath);
}

}  // namespace tarnholt
