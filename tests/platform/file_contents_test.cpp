#include "platform/file_contents.h"

#include <gtest/gtest.h>

#include "tests/support/golden.h"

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

}  // namespace
}  // namespace tarnholt
