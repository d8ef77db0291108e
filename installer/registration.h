#pragma once
// How the install makes Tarnholt known: a launcher in a menu group, an entry
// in the Tools menu of each chosen IDE, and the file class of ".cd".

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/line_writer.h"
#include "platform/windows_paths.h"

namespace tarnholt {

class ProgmanClient;
class Registry;
class Ui;

// Title of Tarnholt's Tools-menu entry; an entry whose title begins with
// "Tarnholt" in any case is taken for Tarnholt's own.
inline constexpr char kToolsEntryTitle[] = "Tarnholt 4.0";
// Wine starts a Linux program natively when it is reached through a name
// ending in ".exe": the link that the entries for an IDE under Wine name.
inline constexpr char kWineLinkName[] = "Tarnholt.exe";

// How the registrations name the program and its folder: as Linux paths,
// or, for a Delphi under Wine, as Wine sees the link "Tarnholt.exe" and its
// folder (Windows paths through the prefix's drives).
enum class EntryPaths { Linux, Wine };

// Path and WorkingDir of Tarnholt's entries for the program in the folder
// Dir, as the entries hold them: Windows-1252 texts (Dir is a Linux path,
// in the local encoding).
struct EntryValues {
  std::string path;
  std::string workingDir;
};

// A folder that Tarnholt's entries cannot name so that they lead there; the
// message names it and says why.
class EntryPathError : public WriteError {
 public:
  using WriteError::WriteError;
};

// Throws EntryPathError for a folder that no drive of the Wine prefix leads
// to or whose name Windows does not allow (for Paths Wine), and for a name
// that Windows-1252 cannot hold.
EntryValues EntryValuesFor(const std::string& dir, EntryPaths paths);

// The link "Tarnholt.exe" in Dir to the program beside it, made anew;
// throws WriteError when it cannot be made.
void MakeWineLink(const std::string& dir);

// The group and item macros: Group made, then an item titled Title that
// starts ExePath.
void ProgmanAddGroupItem(ProgmanClient& conv, std::string_view group, std::string_view title,
                         std::string_view exePath);

// Where Delphi 1's entry under Wine gets the short (8.3) form of its
// folder: from Wine's winepath (platform/windows_paths.h).
struct WineShortPaths {
  std::string wineCommand;  // empty: Wine gives none
  std::chrono::milliseconds timeLimit = kWinePathTimeLimit;
  std::function<void(bool busy)> showBusy;
};

// What Delphi 1's entry got.
struct Delphi1Entry {
  bool written = false;
  // No short form was given: the entry names the folder by its long path,
  // the program's path in double quotes where it holds a blank (a 16-bit
  // program would read two words).
  bool longPath = false;
  std::string workingDir;  // as the entry holds it, Windows-1252
};

// Tarnholt's entry in the Tools list of Delphi 1's settings file IniPath,
// starting the program in Dir, by the short form of Dir's path where there
// is one. A file without a readable list is left alone.
// Throws EntryPathError, before anything is written, when the entry cannot
// name Dir, WriteError naming the IDE when there is no such file (none is
// made), and WriteError, the file put back as it was, when it cannot be
// written.
Delphi1Entry AddToDelphi1Tools(const std::string& iniPath, const std::string& dir,
                               EntryPaths paths = EntryPaths::Linux,
                               const WineShortPaths& shortPaths = {});

// Tarnholt's entry in the Tools list under the current user's key Key of the
// IDE IdeName. A list that cannot be read, also that of a key which is not
// there (and is not made), is reported on Ui and left alone.
// Throws EntryPathError, before anything is written, when the entry cannot
// name Dir.
void AddToIdeTools(Registry& registry, Ui& ui, const std::string& dir, std::string_view key,
                   std::string_view ideName, EntryPaths paths = EntryPaths::Linux);

// The class registration of ".cd" under the local machine's classes, and its
// MIME type and launcher on the desktop, which start ExePath itself. Throws
// WriteError when a value or file cannot be written, and EntryPathError,
// before anything is written, when the registry's values cannot name it.
void RegisterDefinitionFileClass(Registry& registry, const std::string& exePath,
                                 EntryPaths paths = EntryPaths::Linux);

}  // namespace tarnholt
