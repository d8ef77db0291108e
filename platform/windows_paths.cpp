#include "platform/windows_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/text.h"
#include "platform/user_folders.h"

namespace tarnholt {

namespace {

std::string FromEnvironment(const char* variable, std::string fallback) {
  std::string folder = fallback;
  if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') folder = value;
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string WindowsFolder() {
  return FromEnvironment("TARNHOLT_WINDOWS_DIR", ConfigHomeFolder() + "tarnholt/windows/");
}

std::string PrivateProfilePath(std::string_view name) {
  const std::string folder = WindowsFolder();
  return folder + FindEntryIgnoringCase(folder, name).value_or(std::string(name));
}

std::string WinePrefixFolder() { return FromEnvironment("WINEPREFIX", HomeFolder() + ".wine/"); }

std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name) {
  std::error_code error;
  const std::filesystem::path exact = std::filesystem::path(folder) / name;
  if (std::filesystem::exists(std::filesystem::symlink_status(exact, error))) return std::string(name);
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string entryName = entry->path().filename().string();
    if (SameText(entryName, name)) return entryName;
  }
  return std::nullopt;
}

std::optional<std::string> FindWindowsPath(std::string_view windowsPath) {
  if (windowsPath.size() < 2 || !SameText(windowsPath.substr(0, 2), "c:")) return std::nullopt;
  std::string path = WinePrefixFolder() + "drive_c";
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return std::nullopt;
  std::string_view rest = windowsPath.substr(2);
  while (!rest.empty()) {
    const std::size_t separator = rest.find_first_of("\\/");
    const std::string_view part = rest.substr(0, separator);
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
    if (part.empty() || part == ".") continue;
    // ".." would climb out of the prefix; no path the programs look for has it.
    if (part == "..") return std::nullopt;
    const auto found = FindEntryIgnoringCase(path, part);
    if (!found) return std::nullopt;
    path += "/" + *found;
  }
  return path;
}

}  // namespace tarnholt
