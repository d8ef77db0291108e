#pragma once
// How the install makes Tarnholt known: a launcher in a menu group, an entry
// in the Tools menu of each chosen IDE, and the file class of ".cd".

#include <string>
#include <string_view>

namespace tarnholt {

class ProgmanClient;
class RegistryStore;
class Ui;

// Title of Tarnholt's Tools-menu entry; an entry whose title begins with
// "Tarnholt" in any case is taken for Tarnholt's own.
inline constexpr char kToolsEntryTitle[] = "Tarnholt 4.0";

// The group and item macros: Group made, then an item titled Title that
// starts ExePath.
void ProgmanAddGroupItem(ProgmanClient& conv, std::string_view group, std::string_view title,
                         std::string_view exePath);

// Tarnholt's entry in the Tools list of Delphi 1's settings file IniPath,
// starting the program in Dir. A file without a readable list is left alone.
void AddToDelphi1Tools(const std::string& iniPath, const std::string& dir);

// Tarnholt's entry in the Tools list under the current user's key Key of the
// IDE IdeName. A list that cannot be read is reported on Ui and left alone.
void AddToIdeTools(RegistryStore& store, Ui& ui, const std::string& dir, std::string_view key,
                   std::string_view ideName);

// The class registration of ".cd" under the local machine's classes, and its
// MIME type and launcher on the desktop. Throws WriteError when a value or
// file cannot be written.
void RegisterDefinitionFileClass(RegistryStore& store, const std::string& exePath);

}  // namespace tarnholt
