#pragma once
// The registry of the user's Wine prefix (WinePrefixFolder), the one that a
// Delphi under Wine reads and writes. It is read from the prefix's own
// files, "user.reg" for the current user and "system.reg" for the local
// machine (its classes below "Software\Classes"), in Wine's text format.
// Changes go through Wine's reg command: a running wineserver holds the
// registry in memory and saves it over those files, so a file written
// behind its back would be lost. The server saves some seconds later, so
// while one runs for the prefix the files lag behind it: what is read then
// comes from the server itself, through the reg command, where one is given.
//
// Encodings: every key, value name and text given or returned here is
// Windows-1252, as the programs hold texts (platform/registry.h). Wine
// keeps UTF-16: its files hold ASCII with "\x" escapes for the characters
// beyond, its reg command takes its arguments in the locale's character
// set (given UTF-8 here, whatever this program's locale) and exports UTF-16
// files; this class converts at each of these borders. A character that
// Windows-1252 cannot hold reads as '?'.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace tarnholt {

struct RunResult;

class WineRegistry : public Registry {
 public:
  // WineCommand: the wine program; without it the registry is only read,
  // from the files, and every change throws WriteError.
  explicit WineRegistry(std::string wineCommand = {});

  // Shows the wait cursor while the reg command runs, when set.
  std::function<void(bool busy)> ShowBusy;

  // While a wineserver runs for the prefix: what it holds, through "wine
  // reg query" and "wine reg export", each waited for up to a time limit;
  // a run that fails otherwise than on a missing key throws
  // std::runtime_error naming the key. Else from the files, with what this
  // object wrote laid over them.
  bool KeyExists(RegistryRoot root, std::string_view key) const override;
  // In the order the server or the files keep them, then (from the files)
  // those written since in their order.
  std::vector<RegistryValue> Values(RegistryRoot root, std::string_view key) const override;

  // Each runs "wine reg add" and waits for it, up to a time limit (a key
  // that exists is not made again), then reads back what Wine holds; a run
  // that does not end with exit code 0, or a key or text that does not
  // read back as it was given, throws WriteError naming the key.
  void CreateKey(RegistryRoot root, std::string_view key) override;
  void WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                   std::string_view text) override;

 private:
  struct Written {
    RegistryRoot root;
    std::string key;  // as the reg command names it, below the root
    std::optional<RegistryValue> value;
  };

  bool ReadsTheServer() const;
  // What Wine holds, without what this object wrote: the server's registry
  // while one runs, else the files.
  bool WineHasKey(RegistryRoot root, std::string_view key) const;
  std::vector<RegistryValue> WineValues(RegistryRoot root, std::string_view key) const;
  // "reg add" of FullKey with ValueArguments; Where names the key or value
  // in its error.
  void RunReg(const std::string& fullKey, const std::string& where,
              std::vector<std::string> valueArguments);
  // One reg command, waited for; its result left to the caller.
  RunResult RunRegCommand(std::vector<std::string> arguments) const;
  std::vector<RegistryValue> ExportedValues(const std::string& fullKey) const;

  std::string prefix_;
  std::string wine_;
  std::vector<Written> written_;
};

// Whether a wineserver runs for the prefix in PrefixFolder: a process of
// the user's named "wineserver" (or "wineserver64") that holds that folder
// open, as each server does with the prefix it serves.
bool IsWineServerRunning(const std::string& prefixFolder);

// What of the prefix in PrefixFolder cannot be written, though Wine needs
// to write it to keep a change (the folder, where the server saves, and
// its registry files), with the system's reason: "/p/user.reg: Read-only
// file system"; nothing when all can be.
std::optional<std::string> PrefixWriteProblem(const std::string& prefixFolder);

// How long one reg command may take: the first after a while also starts
// the wineserver and may bring the prefix up to date.
inline constexpr std::chrono::seconds kWineRegTimeLimit{90};

}  // namespace tarnholt
