/*
 * Tests the file helpers the installer uses, each against real files in a fresh temporary folder.
 * CopyFileKeepDate must bring over content, modification date and mode. When a copy fails, the
 * destination must keep its old bytes and no stray file may be left beside it. A source that
 * cannot be read throws FileReadError and a write that runs out of room throws WriteError, while
 * an empty source or a destination it cannot make only returns false. The path helpers are checked
 * case by case on the edge spellings: trailing and doubled slashes, ".." segments, links and empty
 * input.
 */
#include "installer/file_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/line_writer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Four hundred days back, so a copy that stamps the current time fails the date check.
const fs::file_time_type kOldDate = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);

TEST(CopyFileKeepDate, CopiesContentDateAndMode) {
  const std::string folder = testing::MakeTempFolder();
  // Eleven bytes with an embedded NUL, so the length is given explicitly; "\x7f" stands as its own
  // literal so the hex escape does not swallow the "E".
  WriteFileBytes(folder + "tarnholt", std::string("\x7f" "ELF\0program", 11));
  fs::permissions(folder + "tarnholt", fs::perms(0755));
  fs::last_write_time(folder + "tarnholt", kOldDate);
  // Longer than the new content, so a copy that did not truncate would leave a tail behind.
  WriteFileBytes(folder + "copy", "an older version, longer than the new one");

  EXPECT_TRUE(CopyFileKeepDate(folder + "tarnholt", folder + "copy"));
  EXPECT_EQ(ReadFileBytes(folder + "copy"), std::string("\x7f" "ELF\0program", 11));
  EXPECT_EQ(fs::last_write_time(folder + "copy"), kOldDate);
  EXPECT_EQ(fs::status(folder + "copy").permissions(), fs::perms(0755));
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// A failed copy leaves the file it would have replaced as it was.
TEST(CopyFileKeepDate, AFailedCopyKeepsTheDestination) {
  const std::string folder = testing::MakeTempFolder();
  WriteFileBytes(folder + "installed", "the installed program");
  WriteFileBytes(folder + "empty", "");
  fs::create_directory(folder + "unreadable");  // opens, but gives no bytes

  // An empty source gives false, while the two unreadable sources below throw.
  EXPECT_FALSE(CopyFileKeepDate(folder + "empty", folder + "installed"));
  EXPECT_THROW(CopyFileKeepDate(folder + "unreadable", folder + "installed"), FileReadError);
  EXPECT_THROW(CopyFileKeepDate(folder + "missing", folder + "installed"), FileReadError);
  EXPECT_EQ(ReadFileBytes(folder + "installed"), "the installed program");
  // No folder to take the copy, or a folder in the way of its name.
  WriteFileBytes(folder + "source", "x");
  fs::create_directory(folder + "taken");
  // Neither a missing parent folder nor a folder already at the name throws; both only return
  // false.
  EXPECT_FALSE(CopyFileKeepDate(folder + "source", folder + "nofolder/copy"));
  EXPECT_FALSE(CopyFileKeepDate(folder + "source", folder + "taken"));
  EXPECT_TRUE(fs::is_directory(folder + "taken"));
  // Five entries: installed, empty, unreadable, source and taken; no nofolder and no leftover
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);
}

TEST(CopyFileKeepDate, AFullDiskIsAWriteErrorAndKeepsTheDestination) {
  const std::string folder = testing::MakeTempFolder();
  WriteFileBytes(folder + "source", std::string(4096, 'x'));
  WriteFileBytes(folder + "dest", "kept");
  {
    // The 4096-byte source is larger than the 1024-byte limit, so the write fails partway.
    testing::FileSizeLimit full(1024);
    EXPECT_THROW(CopyFileKeepDate(folder + "source", folder + "dest"), WriteError);
  }
  EXPECT_EQ(ReadFileBytes(folder + "dest"), "kept");
  // Only source and dest remain, so the partly written copy was removed.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(MakeInstallDir, MakesEveryMissingParent) {
  const std::string folder = testing::MakeTempFolder();
  EXPECT_TRUE(MakeInstallDir(folder + "a/b/c"));
  EXPECT_TRUE(fs::is_directory(folder + "a/b/c"));
  // A folder that already exists still counts as success.
  EXPECT_TRUE(MakeInstallDir(folder + "a/b/c"));
  WriteFileBytes(folder + "file", "");
  EXPECT_FALSE(MakeInstallDir(folder + "file"));
  EXPECT_FALSE(MakeInstallDir(folder + "file/sub"));
  EXPECT_FALSE(MakeInstallDir(""));
}

TEST(ExtractDirNoSlash, TakesThePartBeforeTheLastSlash) {
  struct Case {
    const char* path;
    const char* dir;
  };
  // Only the last slash is cut, so "a//b" keeps one slash, and a lone leading slash leaves "".
  for (const Case& c : std::initializer_list<Case>{{"/home/ann/dist/tninst30", "/home/ann/dist"},
                                                   {"/tninst30", ""},
                                                   {"tninst30", ""},
                                                   {"", ""},
                                                   {"dist/", "dist"},
                                                   {"a//b", "a/"}})
    EXPECT_EQ(ExtractDirNoSlash(c.path), c.dir) << c.path;
}

TEST(ShortPathOf, IsTheAbsolutePathOfAnExistingFile) {
  const std::string folder = testing::MakeTempFolder();
  fs::create_directory(folder + "Program Files");
  EXPECT_EQ(ShortPathOf(folder + "Program Files"), folder + "Program Files");
  // A trailing slash is dropped.
  EXPECT_EQ(ShortPathOf(folder + "Program Files/"), folder + "Program Files");
  // Not normalised: ".." after a linked folder would name another one.
  EXPECT_EQ(ShortPathOf(folder + "./Program Files"), folder + "./Program Files");
  EXPECT_EQ(ShortPathOf(folder + "missing"), "");
  EXPECT_EQ(ShortPathOf(""), "");
}

TEST(CanonicalPath, SeesThroughOtherSpellingsOfAFolder) {
  const std::string folder = testing::MakeTempFolder();
  fs::create_directories(folder + "dist/sub");
  fs::create_directory_symlink(folder + "dist", folder + "link");
  const std::string dist = CanonicalPath(folder + "dist");
  EXPECT_EQ(CanonicalPath(folder + "link"), dist);
  EXPECT_EQ(CanonicalPath(folder + "dist/sub/.."), dist);
  EXPECT_EQ(CanonicalPath(folder + "dist/"), dist);
  // The ".." resolves even though "new" does not exist under the link.
  EXPECT_EQ(CanonicalPath(folder + "link/new/.."), dist);
  // An empty path resolves to the root.
  EXPECT_EQ(CanonicalPath(""), "/");
}

}  // namespace
}  // namespace tarnholt
