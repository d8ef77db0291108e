#pragma once
// A Wine prefix of one's own for a test, laid out as wineboot makes one: the
// registry files (a few keys, as Wine writes them), drive C: with its
// Windows folder, and the drive links C: and Z:. WINEPREFIX names it for
// the test's lifetime.

#include <filesystem>
#include <string>

#include "tests/support/golden.h"
#include "tests/support/scoped_env.h"

namespace tarnholt::testing {

struct TestWinePrefix {
  std::string folder = MakeTempFolder();
  std::string driveC = folder + "drive_c/";
  ScopedEnv variable{"WINEPREFIX", folder};

  TestWinePrefix() {
    std::filesystem::create_directories(driveC + "windows");
    std::filesystem::create_directories(folder + "dosdevices");
    std::filesystem::create_symlink("../drive_c", folder + "dosdevices/c:");
    std::filesystem::create_symlink("/", folder + "dosdevices/z:");
    WriteFileBytes(folder + "user.reg", ReadFileBytes(TestDataPath("support/wine/user.reg")));
    WriteFileBytes(folder + "system.reg", ReadFileBytes(TestDataPath("support/wine/system.reg")));
  }

  // A file below drive C:, its folders made; PathUnderDriveC with "/".
  std::string AddFile(const std::string& pathUnderDriveC, const std::string& bytes = "x") const {
    const std::string path = driveC + pathUnderDriveC;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileBytes(path, bytes);
    return path;
  }
};

}  // namespace tarnholt::testing
