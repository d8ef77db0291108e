#pragma once
// The registry as the programs use it: keys below a root, found without
// regard to case, holding named values. Two back ends: the Wine prefix's own
// registry, which the Delphi under Wine reads too (platform/wine_registry.h),
// and Tarnholt's own store where there is no prefix
// (platform/registry_store.h).
//
// Encoding: every string here (key paths, value names, texts) is
// Windows-1252, as every text of the programs. A path that goes into a value
// is converted to it from the file system's encoding by whoever writes it,
// and back by whoever takes a file from it; each back end converts to and
// from what its own files and programs hold.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

enum class RegistryRoot { CurrentUser, LocalMachine, ClassesRoot };

// "HKEY_CURRENT_USER" and so on.
std::string RegistryRootName(RegistryRoot root);

enum class RegistryValueType { String, DWord, Other };

struct RegistryValue {
  std::string name;  // empty: the key's default value ("@")
  RegistryValueType type = RegistryValueType::String;
  std::string data;         // String: the text; Other: the text after "=" as written
  std::uint32_t number = 0;  // DWord
};

class Registry {
 public:
  virtual ~Registry() = default;

  // Key paths are separated by backslashes; a leading or doubled backslash
  // is ignored. A key exists when it was written or a subkey of it was.
  virtual bool KeyExists(RegistryRoot root, std::string_view key) const = 0;
  // The key's values in the order they are kept; none for a missing key.
  virtual std::vector<RegistryValue> Values(RegistryRoot root, std::string_view key) const = 0;
  std::optional<RegistryValue> ReadValue(RegistryRoot root, std::string_view key,
                                         std::string_view name) const;
  // A string value's text, or a DWord's number in decimal.
  std::optional<std::string> ReadString(RegistryRoot root, std::string_view key,
                                        std::string_view name) const;

  // Creating writes the key and every missing parent; a write creates the
  // key as needed. Both throw WriteError when the change cannot be made.
  virtual void CreateKey(RegistryRoot root, std::string_view key) = 0;
  virtual void WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                           std::string_view text) = 0;
};

// The parts of a key path, without empty ones.
std::vector<std::string> SplitRegistryKey(std::string_view key);

}  // namespace tarnholt
