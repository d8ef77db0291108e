/*
 * Routes help requests. A request for the product help file, matched by file name alone, opens an
 * HTML page from the pages folder. Any other help file is located by FindHelpFile and opened in
 * Wine's help viewer when a wine command and a prefix exist, otherwise through the DesktopOpener.
 * Each failure to find or open something ends in Report, a warning dialog through Ui.
 * HelpPageName, FindHelpFile and RegisteredHelpFolders also work on their own.
 */
#include "platform/desktop_help_service.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/desktop_opener.h"
#include "platform/locale_environment.h"
#include "platform/registry.h"
#include "platform/run_program.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "platform/windows_paths.h"

namespace tarnholt {

namespace {

constexpr char kContentsPage[] = "index.html";

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

constexpr char kHelpFoldersKey[] = "SOFTWARE\\Microsoft\\Windows\\Help";

// "c:\delphi\bin\DELPHI.HLP", as a Delphi 1 install names its help files.
bool IsWindowsPath(std::string_view name) {
  // Needs a drive letter, a colon and a separator, so "c:" alone or "c:a.hlp" is not taken as a
  // Windows path.
  return name.size() >= 3 && IsAsciiLetter(name[0]) && name[1] == ':' &&
         (name[2] == '\\' || name[2] == '/');
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Folder must end with "/", as the entry is appended directly; a matching entry that is not a
// regular file gives nothing.
std::optional<std::string> FindInFolder(const std::string& folder, std::string_view name) {
  const std::optional<std::string> entry = FindEntryIgnoringCase(folder, name);
  if (!entry) return std::nullopt;
  std::string path = folder + *entry;
  if (!IsFile(path)) return std::nullopt;
  return path;
}

std::string FileNamePart(std::string_view path) {
  // Both separators count, so "c:\delphi\bin\DELPHI.HLP" gives "DELPHI.HLP" just as
  // "/x/DELPHI.HLP" does.
  const std::size_t slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

MessageText FolderList(const std::vector<std::string>& folders) {
  std::vector<MessageText> paths;
  for (const std::string& folder : folders) paths.push_back(MessageText::Path(folder));
  return JoinedNames(paths);
}

}  // namespace

std::string HelpPageName(int context) {
  // Context 301 gives "301.html"; any other number is formatted the same way.
  return context == 0 ? std::string(kContentsPage) : std::to_string(context) + ".html";
}

std::optional<std::string> FindHelpFile(const std::string& name,
                                        const std::vector<std::string>& folders) {
  if (IsWindowsPath(name)) {
    std::optional<std::string> path = FindWindowsPath(name);
    if (path && !IsFile(*path)) path.reset();
    return path;
  }
  // A name with "/" is looked up only in its own folder, never in Folders: "/opt/h/X.HLP" also
  // finds "/opt/h/x.hlp".
  if (const std::size_t slash = name.rfind('/'); slash != std::string::npos)
    return FindInFolder(name.substr(0, slash + 1), name.substr(slash + 1));
  if (name.empty()) return std::nullopt;
  // The first folder that holds the name wins, so the order of Folders sets precedence.
  for (const std::string& folder : folders)
    if (std::optional<std::string> path = FindInFolder(folder, name)) return path;
  return std::nullopt;
}

std::vector<std::string> RegisteredHelpFolders(const Registry& registry) {
  std::vector<std::string> folders;
  for (const RegistryValue& value : registry.Values(RegistryRoot::LocalMachine, kHelpFoldersKey)) {
    // Only string values are used, and each value's data, not its name, is taken as the Windows
    // folder.
    if (value.type != RegistryValueType::String) continue;
    const std::optional<std::string> folder = FindWindowsPath(value.data);
    if (!folder || !IsFolder(*folder)) continue;
    // Folders get a trailing "/" for FindInFolder; this one form also makes "a" and "a/" collapse
    // into a single entry.
    const std::string withSlash = folder->ends_with('/') ? *folder : *folder + "/";
    if (std::find(folders.begin(), folders.end(), withSlash) == folders.end())
      folders.push_back(withSlash);
  }
  return folders;
}

DesktopHelpService::DesktopHelpService(HelpLocations locations, DesktopOpener& opener, Ui& ui,
                                       std::string wineCommand)
    : locations_(std::move(locations)), opener_(opener), ui_(ui), wine_(std::move(wineCommand)) {}

void DesktopHelpService::ShowContents(const std::string& helpFile) {
  // Only the file name is compared, so the product help with any folder in front of it still goes
  // to the pages.
  if (IsProductHelp(helpFile))
    ShowPage(0);
  else
    OpenHelpFile(helpFile);
}

void DesktopHelpService::ShowTopic(const std::string& helpFile, int context) {
  if (IsProductHelp(helpFile))
    ShowPage(context);
  else
    OpenHelpFile(helpFile);
}

// The pages have no search of their own: their contents list every topic.
void DesktopHelpService::SearchKeyword(const std::string& helpFile, const std::string&) {
  ShowContents(helpFile);
}

bool DesktopHelpService::IsProductHelp(const std::string& helpFile) const {
  return SameText(FileNamePart(helpFile), locations_.productHelpFile);
}

void DesktopHelpService::ShowPage(int context) {
  // pagesFolder ends with "/", so the page name is joined to it directly.
  const std::string page = locations_.pagesFolder + HelpPageName(context);
  if (IsFile(page))
    Open(page);
  else
    Report("Cannot find the help page " + MessageText::Path(page) + ".");
}

void DesktopHelpService::OpenHelpFile(const std::string& helpFile) {
  if (const std::optional<std::string> path = FindHelpFile(helpFile, locations_.searchFolders)) {
    // Wine without a prefix would first make one in ~/.wine, which nobody
    // asked for: the desktop opens the file then.
    if (wine_.empty() || !FindWinePrefix())
      Open(*path);
    else
      OpenInWine(*path);
    return;
  }
  // A name with "/" is a Linux path; a Windows path, as the settings and
  // the IDE's files give it, is a text.
  const bool linuxPath = helpFile.find('/') != std::string::npos;
  MessageText text = "Cannot find the help file " +
                     (linuxPath ? MessageText::Path(helpFile) : MessageText(helpFile)) + ".";
  // The search folders are listed only for a bare name, the only kind looked for in them; an empty
  // name or one with a separator gets the plain message.
  if (!helpFile.empty() && helpFile.find_first_of("/\\") == std::string::npos &&
      !locations_.searchFolders.empty())
    text += "  It is looked for in " + FolderList(locations_.searchFolders) + ".";
  Report(text);
}

void DesktopHelpService::Open(const std::string& path) {
  // The message reads the opener's LastFailure, so it has to be built straight after the failed
  // Open.
  if (!opener_.Open(path)) Report(DesktopOpenFailure(opener_, path));
}

// Wine's viewer takes no keyword on its command line (only a topic's name,
// which the requests here do not have): it opens the file at its contents.
void DesktopHelpService::OpenInWine(const std::string& path) {
  TRunProgram viewer;
  viewer.ExeFile = wine_;
  // The Linux path is handed to winhlp32 in its Windows form.
  viewer.Arguments = {"winhlp32", WindowsPathOf(path)};
  // The path is in UTF-8, which Wine reads only under a UTF-8 locale.
  viewer.Environment = Utf8LocaleEnvironment();
  viewer.ShowHourglass = false;
  // Only a failure to start is reported; the viewer's later exit status is not checked.
  const RunResult& result = viewer.Execute();
  if (result.outcome == RunResult::Outcome::NotStarted)
    Report("Wine's help viewer for " + MessageText::Path(path) + " " + result.StatusText() + ".");
}

void DesktopHelpService::Report(const MessageText& text) {
  MessageDlg(ui_, text, MsgType::Warning, mbOK);
}

}  // namespace tarnholt
