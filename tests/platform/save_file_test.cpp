#include "platform/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/file_size_limit.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

TEST(SaveFileTest, ReplacesOnlyOnCommit) {
  const std::string folder = testing::MakeTempFolder();
  const std::string path = folder + "Unit1.cd";
  WriteFileAtomically(path, "old");
  {
    SaveFile file(path);
    file.Writer().Write("new");
    file.Close();
    EXPECT_EQ(testing::ReadFileBytes(path), "old");
  }  // dropped without Commit
  EXPECT_EQ(testing::ReadFileBytes(path), "old");
  SaveFile file(path);
  file.Writer().WriteLine("new");
  file.Commit();
  EXPECT_EQ(testing::ReadFileBytes(path), "new\r\n");
  EXPECT_THROW(SaveFile("/nonexistent-folder/x.cd"), WriteError);
}

TEST(SaveFileTest, AFailedWriteNamesTheTargetNotTheTemporaryFile) {
  const std::string folder = testing::MakeTempFolder();
  const std::string path = folder + "Big.cd";
  std::string message = "(no exception)";
  try {
    const testing::FileSizeLimit limit(1000);
    // More than the stream buffers, so that the failure comes from a write.
    SaveFile file(path);
    for (int i = 0; i < 10000; ++i) file.Writer().WriteLine("0123456789");
    file.Commit();
  } catch (const WriteError& error) {
    message = error.what();
  }
  EXPECT_EQ(message, "Could not write to " + path);
}

TEST(SaveFileTest, SavedFilesKeepTheUsualMode) {
  const std::string folder = testing::MakeTempFolder();
  const std::string fresh = folder + "new.pas";
  WriteFileAtomically(fresh, "x");
  struct stat info {};
  ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);

  const std::string kept = folder + "script.sh";
  WriteFileAtomically(kept, "x");
  ::chmod(kept.c_str(), 0750);
  WriteFileAtomically(kept, "y");
  ASSERT_EQ(::stat(kept.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0750u);
}

}  // namespace
}  // namespace tarnholt
