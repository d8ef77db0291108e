/*
 * Tests how paths are found and translated between Linux and Windows under Wine. The covered areas
 * are the XDG user folders and their defaults, the Windows folder that holds profile files, what
 * counts as a Wine prefix, case-blind lookup of Windows paths under drive_c, and mapping back to
 * drive letters through the prefix's dosdevices links. ScopedEnv sets a variable for its block, or
 * unsets it when given std::nullopt. TestWinePrefix builds a prefix with drive_c and drive links,
 * so each test controls exactly what these functions read.
 */
#include "platform/windows_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/user_folders.h"
#include "tests/support/golden.h"
#include "tests/support/recording_wine.h"
#include "tests/support/scoped_env.h"
#include "tests/support/wine_prefix.h"

namespace tarnholt {
namespace {

using testing::ScopedEnv;

TEST(UserFolders, ComeFromTheEnvironmentWithTheirDefaults) {
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv data("XDG_DATA_HOME", "/data");
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg/");
    // A trailing slash is added to each folder, and one already present is not doubled.
    EXPECT_EQ(HomeFolder(), "/home/ann/");
    EXPECT_EQ(DataHomeFolder(), "/data/");
    EXPECT_EQ(ConfigHomeFolder(), "/cfg/");
  }
  // Unset, empty and relative values all give the defaults.
  ScopedEnv data("XDG_DATA_HOME", "");
  // A relative value is ignored just like an empty one.
  ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
  EXPECT_EQ(DataHomeFolder(), "/home/ann/.local/share/");
  EXPECT_EQ(ConfigHomeFolder(), "/home/ann/.config/");
}

TEST(WindowsPaths, TheWindowsFolderAndItsProfileFiles) {
  const std::string folder = testing::MakeTempFolder();
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
    ScopedEnv wine("WINEPREFIX", testing::MakeTempFolder());
    // The prefix here is an empty folder with no windows folder, so the default under the config
    // folder is used.
    EXPECT_EQ(WindowsFolder(), "/cfg/tarnholt/windows/");
  }
  ScopedEnv windows("TARNHOLT_WINDOWS_DIR", folder);
  // With no file present, the spelling asked for is returned; once a file of another case exists,
  // its own spelling is returned.
  EXPECT_EQ(PrivateProfilePath("Delphi.ini"), folder + "Delphi.ini");
  testing::WriteFileBytes(folder + "DELPHI.INI", "[Transfer]\r\n");
  EXPECT_EQ(PrivateProfilePath("Delphi.ini"), folder + "DELPHI.INI");
}

TEST(WindowsPaths, DriveCIsFoundInTheWinePrefixWithoutRegardToCase) {
  const std::string prefix = testing::MakeTempFolder();
  std::filesystem::create_directories(prefix + "drive_c/Program Files/Borland/Delphi 4/BIN");
  testing::WriteFileBytes(prefix + "drive_c/Program Files/Borland/Delphi 4/BIN/DELPHI32.EXE", "MZ");
  ScopedEnv wine("WINEPREFIX", prefix);
  // Each part of the path is matched on disk without regard to case, and the disk's spelling is
  // returned.
  EXPECT_EQ(FindWindowsPath("c:\\Program Files\\Borland\\Delphi 4\\Bin\\Delphi32.exe"),
            prefix + "drive_c/Program Files/Borland/Delphi 4/BIN/DELPHI32.EXE");
  EXPECT_EQ(FindWindowsPath("C:\\program files\\borland"),
            prefix + "drive_c/Program Files/Borland");
  EXPECT_FALSE(FindWindowsPath("c:\\Program Files\\Borland\\Delphi 3\\Bin\\Delphi32.exe"));
  // This bare prefix has only drive_c, so D: is not found.
  EXPECT_FALSE(FindWindowsPath("d:\\Program Files"));
  // A ".." that would climb out of drive_c is refused rather than resolved.
  EXPECT_FALSE(FindWindowsPath("c:\\Program Files\\..\\..\\drive_c"));
}

TEST(WindowsPaths, APrefixIsOneWithWinesRegistryFiles) {
  const std::string folder = testing::MakeTempFolder();
  ScopedEnv wine("WINEPREFIX", folder);
  std::filesystem::create_directories(folder + "drive_c");
  // drive_c alone does not make a prefix; system.reg and user.reg are both required.
  EXPECT_EQ(FindWinePrefix(), std::nullopt);
  testing::WriteFileBytes(folder + "system.reg", "WINE REGISTRY Version 2\n");
  EXPECT_EQ(FindWinePrefix(), std::nullopt);
  testing::WriteFileBytes(folder + "user.reg", "WINE REGISTRY Version 2\n");
  EXPECT_EQ(FindWinePrefix(), folder);

  ScopedEnv path("PATH", folder);
  // PATH holds only the prefix folder, which has no wine program; once a RecordingWine exists, its
  // program is the one found.
  EXPECT_EQ(FindWineCommand(), std::nullopt);
  testing::RecordingWine recording;
  EXPECT_EQ(FindWineCommand(), recording.program);
}

TEST(WindowsPaths, ThePrefixsWindowsFolderHoldsTheProfileFiles) {
  testing::TestWinePrefix prefix;
  ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
  // The rename shows that the windows folder is found whatever the case of its name.
  std::filesystem::rename(prefix.driveC + "windows", prefix.driveC + "WINDOWS");
  EXPECT_EQ(WindowsFolder(), prefix.driveC + "WINDOWS/");
  testing::WriteFileBytes(prefix.driveC + "WINDOWS/DELPHI.INI", "");
  testing::WriteFileBytes(prefix.driveC + "WINDOWS/multihlp.ini", "");
  EXPECT_EQ(PrivateProfilePath("Delphi.ini"), prefix.driveC + "WINDOWS/DELPHI.INI");
  EXPECT_EQ(PrivateProfilePath("MultiHlp.Ini"), prefix.driveC + "WINDOWS/multihlp.ini");
  {
    ScopedEnv other("TARNHOLT_WINDOWS_DIR", "/elsewhere");
    // TARNHOLT_WINDOWS_DIR takes precedence over the prefix's folder.
    EXPECT_EQ(WindowsFolder(), "/elsewhere/");
  }
  std::filesystem::remove_all(prefix.driveC + "WINDOWS");
  ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
  // With the folder gone from the prefix, the XDG default applies again.
  EXPECT_EQ(WindowsFolder(), "/cfg/tarnholt/windows/");
}

// Both ways through the prefix's drive links, as Wine maps them.
TEST(WindowsPaths, TheDriveMappingOfThePrefix) {
  testing::TestWinePrefix prefix;
  const std::string other = testing::MakeTempFolder();
  std::filesystem::create_directories(other + "Comps/Dials");
  // D: links to a folder outside the prefix.
  std::filesystem::create_symlink(other, prefix.folder + "dosdevices/d:");
  // A device, not a drive.
  std::filesystem::create_symlink("/dev/null", prefix.folder + "dosdevices/d::");
  prefix.AddFile("Program Files/Borland/Delphi 3/HELP/delphi3.hlp");

  struct ToLinux {
    std::string windows;
    std::optional<std::string> path;
  };
  // `other` holds forward slashes, so the Z: case mixes both separators; Z: is the root of the
  // Linux file system. A drive-relative "c:" path and a path with no drive find nothing.
  const ToLinux toLinux[] = {
      {"C:\\PROGRAM FILES\\borland\\Delphi 3\\Help\\DELPHI3.HLP",
       prefix.driveC + "Program Files/Borland/Delphi 3/HELP/delphi3.hlp"},
      {"c:/program files/", prefix.driveC + "Program Files"},
      {"d:\\comps\\DIALS", other + "Comps/Dials"},
      {"Z:" + ("\\" + other.substr(1)) + "COMPS", other + "Comps"},
      {"z:\\", "/"},
      {"e:\\Comps", std::nullopt},
      {"c:\\Program Files\\..\\..\\user.reg", std::nullopt},
      {"c:Program Files", std::nullopt},
      {"Program Files", std::nullopt},
  };
  for (const ToLinux& c : toLinux) {
    SCOPED_TRACE(c.windows);
    EXPECT_EQ(FindWindowsPath(c.windows), c.path);
  }

  struct ToWindows {
    std::string path;
    std::string windows;
  };
  // The paths need not exist, and a path reached through the c: link itself maps to C:.
  const ToWindows toWindows[] = {
      {prefix.driveC + "Program Files/Borland", "C:\\Program Files\\Borland"},
      {prefix.driveC, "C:\\"},
      {prefix.driveC + "Tarnholt/not made yet", "C:\\Tarnholt\\not made yet"},
      // The nearest drive wins over Z:, which holds every folder.
      {other + "Comps/Dials/", "D:\\Comps\\Dials"},
      {prefix.folder + "dosdevices/c:/Tarnholt", "C:\\Tarnholt"},
      {"/opt/Tarnholt", "Z:\\opt\\Tarnholt"},
      {"/", "Z:\\"},
  };
  for (const ToWindows& c : toWindows) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WindowsPathOf(c.path), c.windows);
  }
  // Without drive links everything is on Z:.
  std::string onZ = std::filesystem::weakly_canonical(prefix.driveC + "Tarnholt").string();
  std::replace(onZ.begin(), onZ.end(), '/', '\\');
  // The new prefix is an empty folder with no dosdevices links.
  ScopedEnv none("WINEPREFIX", testing::MakeTempFolder());
  EXPECT_EQ(WindowsPathOf(prefix.driveC + "Tarnholt"), "Z:" + onZ);
}

// A Windows path read as text is Windows-1252; the folder it names has the
// file system's UTF-8 name; Wine's command line is UTF-8 again.
TEST(WindowsPaths, NamesBeyondAsciiCrossEachBorderOnce) {
  testing::TestWinePrefix prefix;
  const std::string help = prefix.AddFile("Hilfe f\xC3\xBCr Delphi/HILFE.HLP");
  // The one-byte Windows-1252 spelling finds the file whose name on disk is in UTF-8.
  EXPECT_EQ(FindWindowsPath("C:\\hilfe f\xFCr delphi\\Hilfe.hlp"), help);
  // "\xFC" in UTF-8 would be malformed: no name on the disk is spelt so.
  EXPECT_FALSE(FindWindowsPath("C:\\Hilfe f\xC3\xBCr Delphi\\HILFE.HLP"));
  // A command-line argument is read as UTF-8, so the two-byte spelling finds the file there.
  EXPECT_EQ(LinuxPathOfArgument("C:\\Hilfe f\xC3\xBCr Delphi\\HILFE.HLP"), help);
  // The way back yields the disk's UTF-8 bytes unchanged.
  EXPECT_EQ(WindowsPathOf(help), "C:\\Hilfe f\xC3\xBCr Delphi\\HILFE.HLP");
}

// A path an entry gives a program under Wine must lead it there: Z: is
// only taken where the prefix has it, and a name Windows would read
// otherwise is named.
TEST(WindowsPaths, APathForWineLeadsThereOrSaysWhyNot) {
  testing::TestWinePrefix prefix;
  using Problem = WineWindowsPath::Problem;
  struct Case {
    std::string path;
    Problem problem;
    std::string windows;  // or the name not allowed
  };
  const std::string outside = testing::MakeTempFolder();
  // The names that are not allowed hold a backslash, a question mark, a colon and a TAB; each is
  // reported alone, without the rest of its path.
  const std::vector<Case> cases = {
      {prefix.driveC + "Komponenten f\xC3\xBCr Delphi", Problem::None,
       "C:\\Komponenten f\xC3\xBCr Delphi"},
      {"/opt/Tarnholt", Problem::None, "Z:\\opt\\Tarnholt"},
      {prefix.driveC + "a\\b/Tarnholt", Problem::NameNotAllowed, "a\\b"},
      {"/opt/what?/Tarnholt", Problem::NameNotAllowed, "what?"},
      {"/opt/C:", Problem::NameNotAllowed, "C:"},
      {"/opt/tab\there", Problem::NameNotAllowed, "tab\there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const WineWindowsPath windows = WindowsPathForWine(c.path);
    EXPECT_EQ(windows.problem, c.problem);
    EXPECT_EQ(c.problem == Problem::None ? windows.path : windows.name, c.windows);
  }
  // With the z: link removed only C: remains, so a path outside drive_c has no drive.
  std::filesystem::remove(prefix.folder + "dosdevices/z:");
  EXPECT_EQ(WindowsPathForWine("/opt/Tarnholt").problem, Problem::NoDrive);
  EXPECT_EQ(WindowsPathForWine(outside + "Tarnholt").problem, Problem::NoDrive);
  EXPECT_EQ(WindowsPathForWine(prefix.driveC + "Tarnholt").path, "C:\\Tarnholt");
  // Wine's command line still gets a Z: path, whatever comes of it.
  EXPECT_EQ(WindowsPathOf("/opt/Tarnholt"), "Z:\\opt\\Tarnholt");
}

TEST(WindowsPaths, ACommandLineArgumentThatIsAWindowsPath) {
  testing::TestWinePrefix prefix;
  const std::string dials = prefix.AddFile("comps/DIALS.CD");
  const std::string here = testing::MakeTempFolder();
  testing::WriteFileBytes(here + "plain.cd", "");
  struct Case {
    std::string argument;
    std::string path;
  };
  // An argument that names an existing file through a drive becomes its Linux path; anything else
  // is returned as given.
  const Case cases[] = {
      {"C:\\comps\\dials.cd", dials},
      {here + "plain.cd", here + "plain.cd"},
      {"C:\\comps\\missing.cd", "C:\\comps\\missing.cd"},  // the reader then names it
      {"relative.cd", "relative.cd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(LinuxPathOfArgument(c.argument), c.path);
  }
}

TEST(WindowsPaths, WithoutAPrefixNothingIsFound) {
  const std::string home = testing::MakeTempFolder();
  ScopedEnv wine("WINEPREFIX", std::nullopt);
  ScopedEnv homeVariable("HOME", home);
  // Without WINEPREFIX the prefix is ~/.wine/, here missing, so not even "c:\" is found.
  EXPECT_EQ(WinePrefixFolder(), home + ".wine/");
  EXPECT_FALSE(FindWindowsPath("c:\\"));
  EXPECT_FALSE(FindWindowsPath("c:\\delphi\\bin\\delphi.exe"));
}

}  // namespace
}  // namespace tarnholt
