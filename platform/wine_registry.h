#pragma once
// The registry of the user's Wine prefix (WinePrefixFolder), the one that a
// Delphi under Wine reads and writes. It is read from the prefix's own
// files, "user.reg" for the current user and "system.reg" for the local
// machine (its classes below "Software\Classes"), in Wine's text format.
// Changes go through Wine's reg command: a running wineserver holds the
// registry in memory and saves it over those files, so a file written
// behind its back would be lost. The server saves some seconds later, so
// what this object wrote is read back from memory until the files have it.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace tarnholt {

class WineRegistry : public Registry {
 public:
  // WineCommand: the wine program; without it the registry is only read,
  // and every change throws WriteError.
  explicit WineRegistry(std::string wineCommand = {});

  // Shows the wait cursor while the reg command runs, when set.
  std::function<void(bool busy)> ShowBusy;

  bool KeyExists(RegistryRoot root, std::string_view key) const override;
  // In the files' order, then those written since in their order.
  std::vector<RegistryValue> Values(RegistryRoot root, std::string_view key) const override;

  // Each runs "wine reg add" and waits for it, up to a time limit (a key
  // that exists is not made again); a run that does not end with exit code
  // 0 throws WriteError naming the key.
  void CreateKey(RegistryRoot root, std::string_view key) override;
  void WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                   std::string_view text) override;

 private:
  struct Written {
    RegistryRoot root;
    std::string key;  // as the reg command names it, below the root
    std::optional<RegistryValue> value;
  };

  void RunReg(RegistryRoot root, const std::string& key, std::vector<std::string> valueArguments,
              std::string_view valueName);

  std::string prefix_;
  std::string wine_;
  std::vector<Written> written_;
};

// How long one reg command may take: the first after a while also starts
// the wineserver and may bring the prefix up to date.
inline constexpr std::chrono::seconds kWineRegTimeLimit{90};

}  // namespace tarnholt
