#pragma once
// Where the Windows folders and paths the programs know live on Linux: in
// the user's Wine prefix, where Delphi 1 to 4 run, as Wine itself finds
// them, each part of a path without regard to case; elsewhere in folders
// of Tarnholt's own.
//
// Encodings: a Linux path is the file system's bytes, in the local encoding
// (UTF-8, as Qt 6 takes file names). A Windows path that the programs read
// or write as text (the registry, ini files, settings) is Windows-1252, as
// every text of theirs; one on Wine's command line is in the local
// encoding, UTF-8, which Wine reads under the UTF-8 locale its commands get
// (platform/locale_environment.h). Each function says which it takes.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnholt {

// $WINEPREFIX, else ~/.wine/; ends with "/".
std::string WinePrefixFolder();
// That folder when it holds Wine's registry, "system.reg" and "user.reg";
// nothing when there is no prefix.
std::optional<std::string> FindWinePrefix();
// The wine command on the program path; nothing when Wine is not installed.
std::optional<std::string> FindWineCommand();

// TARNHOLT_WINDOWS_DIR, else the prefix's "c:\windows" where it exists,
// else $XDG_CONFIG_HOME/tarnholt/windows/; ends with "/".
std::string WindowsFolder();
// The private profile file Name in the Windows folder: an existing file whose
// name differs only in letter case, else Name as given.
std::string PrivateProfilePath(std::string_view name);

// The file or folder that the Windows path "x:\..." names, a Windows-1252
// text, through the prefix's drive mapping ("dosdevices"; drive C: is
// "drive_c" without one), each part found without regard to case; nothing
// when it does not exist.
std::optional<std::string> FindWindowsPath(std::string_view windowsPath);
// The Windows path under which Wine sees the Linux path Path, in the local
// encoding, for Wine's command line: on the drive whose folder holds it,
// the one nearest to it, else on Z:.
std::string WindowsPathOf(const std::string& path);
// The Linux path that the Windows path "x:\..." in the local encoding maps
// to through the prefix's drives, whether or not it exists: the parts that
// exist as found without regard to case, the others as given. Nothing for
// a path without a drive, a drive that leads nowhere, or one with "..".
std::optional<std::string> LinuxPathOfWindowsPath(std::string_view windowsPath);
// The drive letter, in upper case, of a Windows path "x:\..."; nothing for
// any other path.
std::optional<char> WindowsDriveOf(std::string_view path);
// A command-line argument, in the local encoding, as a Linux path: a
// Windows path that names no Linux file becomes the file it names in the
// prefix, when there is one.
std::string LinuxPathOfArgument(const std::string& argument);

// How long Wine may take to give a short path: its first command in a
// prefix may have to start its server.
inline constexpr std::chrono::seconds kWinePathTimeLimit{60};

// The short (8.3) form that Wine gives the Windows path WindowsPath (in the
// local encoding), as a Windows-1252 text: "wine winepath -s", run through
// WineCommand under a UTF-8 locale and waited for up to TimeLimit. Nothing
// when Wine gives none: no wine command, a run that cannot start, fails,
// ends without an answer or does not end in time, or an answer that is no
// short path of that drive (in another character set, or with a blank).
// ShowBusy, when set, shows the wait cursor meanwhile.
std::optional<std::string> WineShortPathOf(const std::string& wineCommand,
                                           const std::string& windowsPath,
                                           std::chrono::milliseconds timeLimit = kWinePathTimeLimit,
                                           const std::function<void(bool busy)>& showBusy = {});

// How a program under Wine would name a Linux path, for an entry that must
// lead it there.
struct WineWindowsPath {
  enum class Problem {
    None,
    NoDrive,         // no drive of the prefix's "dosdevices" leads to it
    NameNotAllowed,  // a name below the drive that Windows does not allow
  };
  Problem problem = Problem::None;
  std::string path;  // the Windows path, in the local encoding
  std::string name;  // for NameNotAllowed: that name
};
// Path through the drive nearest to it, with no Z: taken for granted.
WineWindowsPath WindowsPathForWine(const std::string& path);

// The entry of Folder whose name is Name, exactly or else without regard to
// case; nothing when there is none. Both in the local encoding.
std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace tarnholt
