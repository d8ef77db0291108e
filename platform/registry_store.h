#pragma once
// The stand-in for the Windows registry: one REGEDIT4 text file per root in
// one folder, keys and value names found without regard to case (the case
// first written is kept). Every call reads the file afresh and every change
// rewrites it at once, atomically, so two programs see each other's writes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace tarnholt {

// Each root's file is named after it: RegistryRootName + ".reg".
class RegistryStore : public Registry {
 public:
  // TARNHOLT_REGISTRY_DIR, else $XDG_CONFIG_HOME/tarnholt/registry (with
  // ~/.config for an unset XDG_CONFIG_HOME); ends with "/".
  static std::string DefaultFolder();

  RegistryStore() : RegistryStore(DefaultFolder()) {}
  explicit RegistryStore(std::string folder);

  const std::string& Folder() const { return folder_; }
  std::string FilePath(RegistryRoot root) const;

  bool KeyExists(RegistryRoot root, std::string_view key) const override;
  std::vector<std::string> SubKeyNames(RegistryRoot root, std::string_view key) const;
  // In file order.
  std::vector<RegistryValue> Values(RegistryRoot root, std::string_view key) const override;

  // The changes throw WriteError when the file cannot be read or replaced;
  // the file is then left as it was.
  void CreateKey(RegistryRoot root, std::string_view key) override;
  void WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                   std::string_view text) override;
  void WriteDWord(RegistryRoot root, std::string_view key, std::string_view name,
                  std::uint32_t number);
  // Both return whether something was there to delete; a key goes with its
  // subkeys.
  bool DeleteValue(RegistryRoot root, std::string_view key, std::string_view name);
  bool DeleteKey(RegistryRoot root, std::string_view key);

 private:
  std::string folder_;
};

}  // namespace tarnholt
