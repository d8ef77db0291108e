#include "platform/windows_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/cp1252_utf8.h"
#include "platform/locale_environment.h"
#include "platform/run_program.h"
#include "platform/text.h"
#include "platform/user_folders.h"

namespace tarnholt {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::optional<std::string> FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return WithSlash(value);
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The drive of "x:\..." in lower case, as Wine names its links; nothing for
// a path without one. "x:name" is relative to the drive's current folder,
// which no program here has.
std::optional<char> DriveOf(std::string_view windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != ':' || !IsAsciiLetter(windowsPath[0]))
    return std::nullopt;
  if (windowsPath.size() > 2 && windowsPath[2] != '\\' && windowsPath[2] != '/')
    return std::nullopt;
  return LowerCase(windowsPath.substr(0, 1))[0];
}

// The folder that Wine gives Drive: the target of its link in the prefix's
// "dosdevices", or drive_c for C: where the prefix has no link for it.
std::optional<std::string> DriveFolder(char drive) {
  const std::string prefix = WinePrefixFolder();
  const fs::path link = fs::path(prefix + "dosdevices") / std::string{drive, ':'};
  std::error_code error;
  const fs::path target = fs::read_symlink(link, error);
  std::string folder;
  if (!error) {
    const fs::path resolved = target.is_absolute() ? target : link.parent_path() / target;
    folder = resolved.lexically_normal().string();
  } else if (drive == 'c') {
    folder = prefix + "drive_c";
  }
  if (folder.empty() || !IsFolder(folder)) return std::nullopt;
  return folder;
}

bool FolderHolds(const std::string& folder, const std::string& path) {
  return folder == "/" || path == folder || path.starts_with(folder + "/");
}

// The Linux path of a Windows path in the local encoding, each part found
// without regard to case; with MustExist false the parts from the first
// one missing on are taken as given.
std::optional<std::string> MapLocalWindowsPath(std::string_view windowsPath, bool mustExist) {
  const std::optional<char> drive = DriveOf(windowsPath);
  if (!drive) return std::nullopt;
  std::optional<std::string> path = DriveFolder(*drive);
  if (!path) return std::nullopt;
  std::string_view rest = windowsPath.substr(2);
  bool missing = false;
  while (!rest.empty()) {
    const std::size_t separator = rest.find_first_of("\\/");
    const std::string_view part = rest.substr(0, separator);
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
    if (part.empty() || part == ".") continue;
    // ".." would climb out of the drive; no path the programs look for has it.
    if (part == "..") return std::nullopt;
    std::optional<std::string> found;
    if (!missing) found = FindEntryIgnoringCase(*path, part);
    if (!found && mustExist) return std::nullopt;
    missing = !found;
    *path = WithSlash(*path) + found.value_or(std::string(part));
  }
  return path;
}

// FindWindowsPath for a path in the local encoding.
std::optional<std::string> FindLocalWindowsPath(std::string_view windowsPath) {
  return MapLocalWindowsPath(windowsPath, true);
}

// The drive of the prefix whose folder holds a Linux path, the nearest one.
struct NearestDrive {
  bool found = false;
  char letter = 'z';
  std::string folder = "/";
  std::string path;  // the Linux path, absolute, links resolved as far as it exists
};

NearestDrive FindNearestDrive(const std::string& path) {
  NearestDrive nearest;
  std::error_code error;
  fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) full = fs::absolute(path, error).lexically_normal();
  nearest.path = full.string();
  for (fs::directory_iterator entry(WinePrefixFolder() + "dosdevices", error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() != 2 || name[1] != ':' || !IsAsciiLetter(name[0])) continue;
    std::error_code linkError;
    const std::string folder = fs::canonical(entry->path(), linkError).string();
    if (linkError || !FolderHolds(folder, nearest.path)) continue;
    const char letter = LowerCase(name.substr(0, 1))[0];
    // The nearest folder wins; of two drives for the same one, the first letter.
    if (!nearest.found || folder.size() > nearest.folder.size() ||
        (folder.size() == nearest.folder.size() && letter < nearest.letter)) {
      nearest.letter = letter;
      nearest.folder = folder;
      nearest.found = true;
    }
  }
  return nearest;
}

// The names of the path below the drive's folder.
std::string RestBelowDrive(const NearestDrive& drive) {
  return drive.folder == "/" ? drive.path : drive.path.substr(drive.folder.size());
}

std::string WindowsPathOnDrive(char letter, std::string rest) {
  for (char& c : rest)
    if (c == '/') c = '\\';
  if (rest.empty()) rest = "\\";
  return UpperCase(std::string(1, letter)) + ":" + rest;
}

// A name that Windows would read otherwise, or not at all.
bool IsNameWindowsAllows(std::string_view name) {
  constexpr std::string_view kNotAllowed = "\\:*?\"<>|";
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || kNotAllowed.find(c) != std::string_view::npos)
      return false;
  return true;
}

}  // namespace

std::string WinePrefixFolder() {
  return FromEnvironment("WINEPREFIX").value_or(HomeFolder() + ".wine/");
}

std::optional<std::string> FindWinePrefix() {
  std::string prefix = WinePrefixFolder();
  if (!IsFile(prefix + "system.reg") || !IsFile(prefix + "user.reg")) return std::nullopt;
  return prefix;
}

std::optional<std::string> FindWineCommand() { return FindProgramOnPath("wine"); }

std::string WindowsFolder() {
  if (auto folder = FromEnvironment("TARNHOLT_WINDOWS_DIR")) return *folder;
  if (auto folder = FindWindowsPath("c:\\windows"); folder && IsFolder(*folder))
    return WithSlash(*folder);
  return ConfigHomeFolder() + "tarnholt/windows/";
}

std::string PrivateProfilePath(std::string_view name) {
  const std::string folder = WindowsFolder();
  return folder + FindEntryIgnoringCase(folder, name).value_or(std::string(name));
}

std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name) {
  std::error_code error;
  const fs::path exact = fs::path(folder) / name;
  if (fs::exists(fs::symlink_status(exact, error))) return std::string(name);
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string entryName = entry->path().filename().string();
    if (SameText(entryName, name)) return entryName;
  }
  return std::nullopt;
}

std::optional<std::string> FindWindowsPath(std::string_view windowsPath) {
  return FindLocalWindowsPath(Utf8FromCp1252(windowsPath));
}

std::string WindowsPathOf(const std::string& path) {
  const NearestDrive drive = FindNearestDrive(path);
  return WindowsPathOnDrive(drive.letter, RestBelowDrive(drive));
}

WineWindowsPath WindowsPathForWine(const std::string& path) {
  const NearestDrive drive = FindNearestDrive(path);
  WineWindowsPath result;
  if (!drive.found) {
    result.problem = WineWindowsPath::Problem::NoDrive;
    return result;
  }
  const std::string rest = RestBelowDrive(drive);
  for (std::size_t start = 0; start < rest.size();) {
    std::size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    const std::string name = rest.substr(start, end - start);
    if (!IsNameWindowsAllows(name)) {
      result.problem = WineWindowsPath::Problem::NameNotAllowed;
      result.name = name;
      return result;
    }
    start = end + 1;
  }
  result.path = WindowsPathOnDrive(drive.letter, rest);
  return result;
}

std::optional<std::string> LinuxPathOfWindowsPath(std::string_view windowsPath) {
  return MapLocalWindowsPath(windowsPath, false);
}

std::optional<char> WindowsDriveOf(std::string_view path) {
  const std::optional<char> drive = DriveOf(path);
  if (!drive) return std::nullopt;
  return UpperCase(std::string(1, *drive))[0];
}

std::optional<std::string> WineShortPathOf(const std::string& wineCommand,
                                           const std::string& windowsPath,
                                           std::chrono::milliseconds timeLimit,
                                           const std::function<void(bool busy)>& showBusy) {
  const std::optional<char> drive = DriveOf(windowsPath);
  if (wineCommand.empty() || !drive) return std::nullopt;
  TRunProgram winepath;
  winepath.ExeFile = wineCommand;
  winepath.Arguments = {"winepath", "-s", windowsPath};
  // Wine takes its arguments, and writes its answer, in the locale's
  // character set: UTF-8, whatever this program's locale.
  winepath.Environment = Utf8LocaleEnvironment();
  winepath.ShowBusy = showBusy;
  const RunResult& result = winepath.ExecuteAndWait(timeLimit);
  if (!result.Succeeded()) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(result.output);
  if (lines.empty()) return std::nullopt;
  const std::string answer = TrimRight(lines.front());
  // A 16-bit program reads a blank as the end of the path: an answer that
  // holds one is the long path given back, not a short one.
  if (answer.find_first_of(" \t") != std::string::npos || DriveOf(answer) != drive)
    return std::nullopt;
  return Cp1252FromUtf8Exactly(answer);
}

std::string LinuxPathOfArgument(const std::string& argument) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(argument, error))) return argument;
  return FindLocalWindowsPath(argument).value_or(argument);
}

}  // namespace tarnholt
