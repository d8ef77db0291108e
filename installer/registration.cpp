#include "installer/registration.h"

#include <climits>
#include <utility>
#include <vector>

#include "installer/desktop_entries.h"
#include "installer/file_helpers.h"
#include "installer/install_file_table.h"
#include "platform/ini_file.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "platform/ui.h"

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

std::string ProgramPath(const std::string& dir) { return dir + "/" + kProgramFileName; }

}  // namespace

void ProgmanAddGroupItem(ProgmanClient& conv, std::string_view group, std::string_view title,
                         std::string_view exePath) {
  // ShowGroup has nothing to show on the desktop: the menu shows itself.
  conv.CreateGroup(group);
  conv.AddItem(exePath, title);
}

void AddToDelphi1Tools(const std::string& iniPath, const std::string& dir) {
  IniFile ini(iniPath);
  const int count = ini.ReadInteger(kTransferSection, kCountName, -1);
  if (IsUnreadableCount(count)) return;
  std::vector<NamedText> titles;
  for (const std::string& key : ini.ReadSection(kTransferSection)) {
    if (!TitleIndexOf(key)) continue;
    std::string title = ini.ReadString(kTransferSection, key, "");
    if (title.size() > kDelphi1TitleWidth) title.resize(kDelphi1TitleWidth);
    titles.emplace_back(key, std::move(title));
  }
  // Private profile writes fail silently, as they did on Windows.
  try {
    int found = FindTarnholtEntry(titles, count);
    if (found == -1) {
      ini.WriteInteger(kTransferSection, kCountName, count + 1);
      found = count;
    }
    std::string folder = ShortPathOf(dir);
    // Without a short form the full path serves; an empty one would make
    // the entry start a program in the root folder.
    if (folder.empty()) folder = dir;
    ini.WriteString(kTransferSection, EntryName("Title", found), kToolsEntryTitle);
    ini.WriteString(kTransferSection, EntryName("Path", found), ProgramPath(folder));
    ini.WriteString(kTransferSection, EntryName("WorkingDir", found), folder);
    ini.WriteString(kTransferSection, EntryName("Params", found), "");
  } catch (const IniFileError&) {
  }
}

void AddToIdeTools(RegistryStore& store, Ui& ui, const std::string& dir, std::string_view key,
                   std::string_view ideName) {
  constexpr RegistryRoot kRoot = RegistryRoot::CurrentUser;
  try {
    store.CreateKey(kRoot, key);
  } catch (const WriteError&) {
    return;
  }
  const std::string transfer = std::string(key) + "\\" + kTransferSection;
  const std::string countText = store.ReadString(kRoot, transfer, kCountName).value_or("-1");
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
  for (const RegistryValue& value : store.Values(kRoot, transfer))
    if (value.type == RegistryValueType::String) titles.emplace_back(value.name, value.data);
  int found = FindTarnholtEntry(titles, count);
  if (found == -1) {
    store.WriteString(kRoot, transfer, kCountName, std::to_string(count + 1));
    found = count;
  }
  store.WriteString(kRoot, transfer, EntryName("Title", found), kToolsEntryTitle);
  store.WriteString(kRoot, transfer, EntryName("Path", found), ProgramPath(dir));
  store.WriteString(kRoot, transfer, EntryName("WorkingDir", found), dir);
  store.WriteString(kRoot, transfer, EntryName("Params", found), "");
}

void RegisterDefinitionFileClass(RegistryStore& store, const std::string& exePath) {
  constexpr RegistryRoot kRoot = RegistryRoot::LocalMachine;
  const std::string classes = kClassesKey;
  const std::string fileClass = classes + "\\" + kFileClassName;
  // A key that cannot be made is passed over, as on Windows.
  auto created = [&](const std::string& key) {
    try {
      store.CreateKey(kRoot, key);
      return true;
    } catch (const WriteError&) {
      return false;
    }
  };
  if (created(classes)) store.WriteString(kRoot, classes + "\\.cd", "", kFileClassName);
  // Quoted, so that a folder with a blank in its name still opens the file.
  if (created(fileClass + "\\Shell\\Open"))
    store.WriteString(kRoot, fileClass + "\\Shell\\Open\\Command", "",
                      "\"" + exePath + "\" \"%1\"");
  if (store.KeyExists(kRoot, classes)) store.WriteString(kRoot, fileClass, "", "Component Definition");
  if (store.KeyExists(kRoot, fileClass))
    store.WriteString(kRoot, fileClass + "\\DefaultIcon", "", exePath + ",0");
  RegisterDefinitionMimeType(exePath);
}

}  // namespace tarnholt
