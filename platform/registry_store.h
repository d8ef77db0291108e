#pragma once
// The stand-in for the Windows registry: one REGEDIT4 text file per root in
// one folder, keys and value names found without regard to case (the case
// first written is kept). Every call reads the file afresh and every change
// rewrites it at once, atomically, so two programs see each other's writes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

enum class RegistryRoot { CurrentUser, LocalMachine, ClassesRoot };

// "HKEY_CURRENT_USER" and so on; also the file's name without ".reg".
std::string RegistryRootName(RegistryRoot root);

enum class RegistryValueType { String, DWord, Other };

struct RegistryValue {
  std::string name;  // empty: the key's default value ("@")
  RegistryValueType type = RegistryValueType::String;
  std::string data;         // String: the text; Other: the text after "=" as written
  std::uint32_t number = 0;  // DWord
};

class RegistryStore {
 public:
  // TARNHOLT_REGISTRY_DIR, else $XDG_CONFIG_HOME/tarnholt/registry (with
  // ~/.config for an unset XDG_CONFIG_HOME); ends with "/".
  static std::string DefaultFolder();

  RegistryStore() : RegistryStore(DefaultFolder()) {}
  explicit RegistryStore(std::string folder);

  const std::string& Folder() const { return folder_; }
  std::string FilePath(RegistryRoot root) const;

  // Key paths are separated by backslashes; a leading or doubled backslash
  // is ignored. A key exists when it was written or a subkey of it was.
  bool KeyExists(RegistryRoot root, std::string_view key) const;
  std::vector<std::string> SubKeyNames(RegistryRoot root, std::string_view key) const;
  // The key's values in file order; none for a missing key.
  std::vector<RegistryValue> Values(RegistryRoot root, std::string_view key) const;
  std::optional<RegistryValue> ReadValue(RegistryRoot root, std::string_view key,
                                         std::string_view name) const;
  // A string value's text, or a DWord's number in decimal.
  std::optional<std::string> ReadString(RegistryRoot root, std::string_view key,
                                        std::string_view name) const;

  // Creating writes the key and every missing parent; the writes create the
  // key as needed. All throw WriteError when the file cannot be read or
  // replaced; the file is then left as it was.
  void CreateKey(RegistryRoot root, std::string_view key);
  void WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                   std::string_view text);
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
