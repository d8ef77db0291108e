/*
 * Checks that writers end each line with CRLF and throw WriteError when output cannot be written,
 * including to a file that failed to open.
 */
#include "platform/line_writer.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

TEST(LineWriterTest, LinesEndWithCrLf) {
  StringLineWriter out;
  out.WriteLine("unit A;");
  out.Write("x");
  out.WriteLine();
  EXPECT_EQ(out.Text(), "unit A;\r\nx\r\n");
}

TEST(LineWriterTest, FailedWritesThrow) {
  FileLineWriter out;
  EXPECT_FALSE(out.Open("/nonexistent-folder/x.pas"));
  EXPECT_THROW(out.WriteLine("x"), WriteError);
  FileLineWriter full;
  ASSERT_TRUE(full.Open("/dev/full"));
  // /dev/full opens but refuses the data, so enough lines and a Close must reach it and raise the
  // error.
  EXPECT_THROW(
      {
        for (int i = 0; i < 100000; ++i) full.WriteLine("0123456789");
        full.Close();
      },
      WriteError);
}

}  // namespace
}  // namespace tarnholt
