/*
 * Builds the user's home, config and data folders from the environment, falling back to the
 * account entry and then to "/", with a slash at the end of each.
 */
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tarnholt {

namespace {

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string BaseFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  // An unset, empty or relative value falls back to the folder under home: XDG_CONFIG_HOME="cfg"
  // gives HomeFolder() + ".config/".
  if (value != nullptr && value[0] == '/') return WithSlash(value);
  return HomeFolder() + underHome;
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return WithSlash(home);
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
    return WithSlash(entry->pw_dir);
  return "/";
}

std::string ConfigHomeFolder() { return BaseFolder("XDG_CONFIG_HOME", ".config/"); }

std::string DataHomeFolder() { return BaseFolder("XDG_DATA_HOME", ".local/share/"); }

}  // namespace tarnholt
