#pragma once
// Where the Windows folders the programs know live on Linux: the Windows
// folder that holds private profile files such as "Delphi.ini", and drive C:
// of the Wine prefix, where Delphi 1 to 4 are installed.

#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

// TARNHOLT_WINDOWS_DIR, else $XDG_CONFIG_HOME/tarnholt/windows/; ends with "/".
std::string WindowsFolder();
// The private profile file Name in the Windows folder: an existing file whose
// name differs only in letter case, else Name as given.
std::string PrivateProfilePath(std::string_view name);

// $WINEPREFIX, else ~/.wine/; ends with "/".
std::string WinePrefixFolder();
// The file or folder that a "c:\..." path names, each part found without
// regard to case under drive_c of the Wine prefix; nothing when it does not
// exist or the path is not on drive C:.
std::optional<std::string> FindWindowsPath(std::string_view windowsPath);

// The entry of Folder whose name is Name, exactly or else without regard to
// case; nothing when there is none.
std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace tarnholt
