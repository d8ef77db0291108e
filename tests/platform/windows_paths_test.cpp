#include "platform/windows_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/user_folders.h"
#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt {
namespace {

using testing::ScopedEnv;

TEST(UserFolders, ComeFromTheEnvironmentWithTheirDefaults) {
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv data("XDG_DATA_HOME", "/data");
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg/");
    EXPECT_EQ(HomeFolder(), "/home/ann/");
    EXPECT_EQ(DataHomeFolder(), "/data/");
    EXPECT_EQ(ConfigHomeFolder(), "/cfg/");
  }
  // Unset, empty and relative values all give the defaults.
  ScopedEnv data("XDG_DATA_HOME", "");
  ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
  EXPECT_EQ(DataHomeFolder(), "/home/ann/.local/share/");
  EXPECT_EQ(ConfigHomeFolder(), "/home/ann/.config/");
}

TEST(WindowsPaths, TheWindowsFolderAndItsProfileFiles) {
  const std::string folder = testing::MakeTempFolder();
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    ScopedEnv windows("TARNHOLT_WINDOWS_DIR", std::nullopt);
    EXPECT_EQ(WindowsFolder(), "/cfg/tarnholt/windows/");
  }
  ScopedEnv windows("TARNHOLT_WINDOWS_DIR", folder);
  EXPECT_EQ(PrivateProfilePath("Delphi.ini"), folder + "Delphi.ini");
  testing::WriteFileBytes(folder + "DELPHI.INI", "[Transfer]\r\n");
  EXPECT_EQ(PrivateProfilePath("Delphi.ini"), folder + "DELPHI.INI");
}

TEST(WindowsPaths, DriveCIsFoundInTheWinePrefixWithoutRegardToCase) {
  const std::string prefix = testing::MakeTempFolder();
  std::filesystem::create_directories(prefix + "drive_c/Program Files/Borland/Delphi 4/BIN");
  testing::WriteFileBytes(prefix + "drive_c/Program Files/Borland/Delphi 4/BIN/DELPHI32.EXE", "MZ");
  ScopedEnv wine("WINEPREFIX", prefix);
  EXPECT_EQ(FindWindowsPath("c:\\Program Files\\Borland\\Delphi 4\\Bin\\Delphi32.exe"),
            prefix + "drive_c/Program Files/Borland/Delphi 4/BIN/DELPHI32.EXE");
  EXPECT_EQ(FindWindowsPath("C:\\program files\\borland"),
            prefix + "drive_c/Program Files/Borland");
  EXPECT_FALSE(FindWindowsPath("c:\\Program Files\\Borland\\Delphi 3\\Bin\\Delphi32.exe"));
  EXPECT_FALSE(FindWindowsPath("d:\\Program Files"));
  EXPECT_FALSE(FindWindowsPath("c:\\Program Files\\..\\..\\drive_c"));
}

TEST(WindowsPaths, WithoutAPrefixNothingIsFound) {
  const std::string home = testing::MakeTempFolder();
  ScopedEnv wine("WINEPREFIX", std::nullopt);
  ScopedEnv homeVariable("HOME", home);
  EXPECT_EQ(WinePrefixFolder(), home + ".wine/");
  EXPECT_FALSE(FindWindowsPath("c:\\"));
  EXPECT_FALSE(FindWindowsPath("c:\\delphi\\bin\\delphi.exe"));
}

}  // namespace
}  // namespace tarnholt
