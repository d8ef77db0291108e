#pragma once
// The Linux desktop's forms of what the installer registers on Windows: a
// Program Manager group with its item becomes a menu folder with a launcher,
// laid out as the freedesktop menu rules and xdg-desktop-menu do it; the
// shell's file class for ".cd" becomes a MIME type with a launcher that is
// its default application. The files are UTF-8 with LF line ends, as the
// desktop's readers expect.

#include <string>
#include <string_view>

namespace tarnholt {

inline constexpr char kDefinitionMimeType[] = "application/x-tarnholt-definition";
// The launcher that opens definition files, and the MIME package that names them.
inline constexpr char kFileClassLauncherName[] = "tarnholt.desktop";
inline constexpr char kMimePackageName[] = "tarnholt.xml";
// Prefix of every menu file the installer makes, as xdg-desktop-menu asks.
inline constexpr char kMenuVendorPrefix[] = "tarnholt-";

// Text (Windows-1252) as part of a file name: letters, digits, "-", "_" and
// "." are kept, every other byte ("/", blanks, letters above 127) becomes
// "-"; leading points go and at most 64 characters stay. "Tarnholt" when
// nothing is left.
std::string SafeFileNamePart(std::string_view text);

// One argument of an Exec line, in double quotes with the characters the
// rules name escaped; "%" is doubled.
std::string DesktopExecArgument(std::string_view argument);
// A value as a desktop entry line holds it: backslashes and line breaks
// escaped, other control characters left out.
std::string DesktopValue(std::string_view text);

// The texts of the files; Group and Title are Windows-1252 texts, the paths
// the file system's bytes.
std::string GroupDirectoryText(std::string_view group);
std::string GroupLauncherText(std::string_view title, std::string_view exePath);
std::string GroupMenuText(std::string_view menuName, std::string_view directoryFile,
                          std::string_view launcherFile);
std::string FileClassLauncherText(std::string_view exePath);
std::string MimePackageText();

// Where the files go.
std::string ApplicationsFolder();       // $XDG_DATA_HOME/applications/
std::string DesktopDirectoriesFolder();  // $XDG_DATA_HOME/desktop-directories/
std::string MenusMergedFolder();         // $XDG_CONFIG_HOME/menus/applications-merged/
std::string MimeFolder();                // $XDG_DATA_HOME/mime/
std::string MimeAppsListPath();          // $XDG_CONFIG_HOME/mimeapps.list

// Replaces Folder + Name with Text, making Folder as needed; throws
// WriteError when it cannot.
void WriteDesktopFile(const std::string& folder, const std::string& name, std::string_view text);

// The Program Manager conversation on Linux: carries out the group and item
// macros as menu files. Its outcome is not examined, as with the
// conversation it stands for, so nothing it does reports a failure.
class ProgmanClient {
 public:
  // Makes (or renews) the menu folder Group and makes it the current group.
  void CreateGroup(std::string_view group);
  // Puts a launcher of ExePath titled Title into the current group.
  void AddItem(std::string_view exePath, std::string_view title);

 private:
  std::string group_;
};

// The MIME type of "*.cd", its launcher and its default in mimeapps.list,
// then the MIME database brought up to date when update-mime-database is
// there. Throws WriteError when a file cannot be written.
void RegisterDefinitionMimeType(const std::string& exePath);

}  // namespace tarnholt
