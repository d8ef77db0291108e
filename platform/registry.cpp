/*
 * Holds the parts of the registry that both back ends share. Values reads a key's values, and
 * ReadValue and ReadString are built on top of it. The file also names the roots and splits key
 * paths into their parts.
 */
#include "platform/registry.h"

#include "platform/text.h"

namespace tarnholt {

std::string RegistryRootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::CurrentUser:
      return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
      return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::ClassesRoot:
      return "HKEY_CLASSES_ROOT";
  }
  // This is reached only for a value outside the enum, and it is named as the current user.
  return "HKEY_CURRENT_USER";
}

std::optional<RegistryValue> Registry::ReadValue(RegistryRoot root, std::string_view key,
                                                 std::string_view name) const {
  for (RegistryValue& value : Values(root, key))
    if (SameText(value.name, name)) return std::move(value);
  return std::nullopt;
}

std::optional<std::string> Registry::ReadString(RegistryRoot root, std::string_view key,
                                                std::string_view name) const {
  auto value = ReadValue(root, key, name);
  if (!value) return std::nullopt;
  // A DWord of 255 reads as "255". Other types give back their data as it was written.
  if (value->type == RegistryValueType::DWord) return std::to_string(value->number);
  return std::move(value->data);
}

std::vector<std::string> SplitRegistryKey(std::string_view key) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : key) {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(std::move(part));
      // A moved-from string is in an unspecified state, so it is cleared before it gathers the
      // next part. For example, "\\a\\\\b\\" gives {"a", "b"}.
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

}  // namespace tarnholt
