#pragma once
// A user of one's own for an installer test: home, desktop folders, registry,
// Windows folder and Wine prefix all in a fresh temporary folder, and the
// desktop tools that check what the installer writes there.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt::testing {

struct InstallEnvironment {
  std::string root = MakeTempFolder();
  std::string home = root + "home/";
  std::string dataHome = home + ".local/share/";
  std::string configHome = home + ".config/";
  std::string registry = root + "registry/";
  std::string windows = root + "windows/";
  std::string winePrefix = home + ".wine/";
  ScopedEnv homeVariable{"HOME", home};
  ScopedEnv dataVariable{"XDG_DATA_HOME", dataHome};
  ScopedEnv configVariable{"XDG_CONFIG_HOME", configHome};
  ScopedEnv registryVariable{"TARNHOLT_REGISTRY_DIR", registry};
  ScopedEnv windowsVariable{"TARNHOLT_WINDOWS_DIR", windows};
  ScopedEnv wineVariable{"WINEPREFIX", std::nullopt};

  InstallEnvironment() {
    for (const std::string* folder : {&home, &windows}) std::filesystem::create_directories(*folder);
  }

  RegistryStore Registry() const { return RegistryStore(registry); }

  // A file under drive C: of the Wine prefix, as an installed Delphi has it.
  void InstallInWine(const std::string& pathUnderDriveC) const {
    const std::string path = winePrefix + "drive_c/" + pathUnderDriveC;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileBytes(path, "MZ");
  }
};

// Runs a shell command line and gives what it printed, "exit N" added when
// it failed.
inline std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return "cannot run " + command;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = ::pclose(pipe);
  if (status != 0) output += "exit " + std::to_string(status);
  return output;
}

// What desktop-file-validate or xmllint find wrong with Path; empty when
// nothing.
inline std::string DesktopFileProblems(const std::string& path) {
  return CommandOutput("desktop-file-validate '" + path + "'");
}
inline std::string XmlProblems(const std::string& path) {
  return CommandOutput("xmllint --noout --nonet '" + path + "'");
}

}  // namespace tarnholt::testing
