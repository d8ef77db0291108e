/*
 * Tests ReadFileContents. A regular file gives all its bytes, NUL and CR included, and an empty
 * file gives an empty string. A missing path, a folder, a FIFO or a device gives nullopt.
 */
#include "platform/file_contents.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/support/golden.h"
#include "tests/support/time_limit.h"

namespace tarnholt {
namespace {

TEST(FileContentsTest, TheWholeFileOrNothing) {
  const std::string folder = testing::MakeTempFolder();
  const std::string bytes("a\r\n\0b\xff\n", 7);
  testing::WriteFileBytes(folder + "x.bin", bytes);
  testing::WriteFileBytes(folder + "empty", "");
  EXPECT_EQ(ReadFileContents(folder + "x.bin"), bytes);
  EXPECT_EQ(ReadFileContents(folder + "empty"), "");
  EXPECT_EQ(ReadFileContents(folder + "missing"), std::nullopt);
  EXPECT_EQ(ReadFileContents(folder), std::nullopt);  // a folder opens but cannot be read
}

TEST(FileContentsTest, NothingFromAFifoOrADevice) {
  // A read left waiting on the FIFO, which has no writer, or reading /dev/zero without end would
  // not return; the limit bounds the test.
  const testing::TimeLimit limit(20);
  const std::string fifo = testing::MakeTempFolder() + "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadFileContents(fifo), std::nullopt);
  EXPECT_EQ(ReadFileContents("/dev/zero"), std::nullopt);
}

}  // namespace
}  // namespace tarnholt
