/*
 * Checks the resource script text that WriteBlankBitmapRc writes for the blank bitmap, first as
 * text against a golden file and line by line, then by decoding its quoted hex lines back into
 * bytes. DecodeDataLines turns the text back into the bitmap image, and Dword and Byte read
 * little-endian fields from it, so the second test can check the header, the palette and every
 * pixel against BlankBitmapImage and a 24 by 24 picture.
 */
#include "generation/bitmap_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

std::string WrittenScript() {
  StringLineWriter out;
  WriteBlankBitmapRc(out);
  return out.Text();
}

// Reads the bytes back out of the quoted data lines, as a resource compiler would.
std::string DecodeDataLines(const std::vector<std::string>& lines) {
  std::string bytes;
  // Starts at 1 and stops before the last line, skipping BEGIN and END; each data line is four
  // blanks, a quote, pairs of hex digits split by single blanks and a closing quote, and substr(5,
  // size - 6) keeps only the pairs.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_EQ(line.substr(0, 5), "    '") << line;
    EXPECT_EQ(line.back(), '\'') << line;
    const std::string hex = line.substr(5, line.size() - 6);
    // Steps three characters, two digits and a blank, at a time; a full line of 53 characters
    // leaves 47 hex characters and gives 16 bytes, and the last line's 17 characters give 6.
    for (std::size_t at = 0; at < hex.size(); at += 3) {
      bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
      if (at + 2 < hex.size()) {
        EXPECT_EQ(hex[at + 2], ' ') << line;
      }
    }
  }
  return bytes;
}

// Reads four bytes at At as little-endian, building from the highest byte down: bytes 01 02 00 00
// give 0x00000201, that is 513.
std::uint32_t Dword(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

unsigned Byte(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

TEST(BlankBitmapRc, WritesTheWholeBlock) {
  const std::string text = WrittenScript();
  testing::ExpectMatchesGolden(text, "generation/bitmap/blank_bitmap.rc");

  const std::vector<std::string> lines = SplitLines(text);
  // The 106 lines are BEGIN, 104 data lines and END; 103 full lines of 16 bytes and one line of 6
  // make 1654 bytes.
  ASSERT_EQ(lines.size(), 106u);
  EXPECT_EQ(lines.front(), "BEGIN");
  EXPECT_EQ(lines[1], "    '42 4D 76 06 00 00 00 00 00 00 36 04 00 00 28 00'");
  EXPECT_EQ(lines[2], "    '00 00 18 00 00 00 18 00 00 00 01 00 08 00 00 00'");
  EXPECT_EQ(lines[104], "    'FF FF FF FF FF FF'");
  EXPECT_EQ(lines.back(), "END");
  for (std::size_t i = 1; i < 104; ++i) EXPECT_EQ(lines[i].size(), 5u + 16 * 3) << i;
  // Every line ends with CR LF, the last one too.
  EXPECT_EQ(text.substr(text.size() - 5), "END\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 106);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 106);
}

TEST(BlankBitmapRc, DataDecodesToTheBitmapImage) {
  const std::string image = DecodeDataLines(SplitLines(WrittenScript()));
  // 1654 is the 14-byte file header, the 40-byte info header and 256 palette entries of 4 bytes,
  // together 1078 (the pixel offset checked below), plus 24 by 24 one-byte pixels, which make 576.
  ASSERT_EQ(image.size(), 1654u);
  EXPECT_EQ(image, BlankBitmapImage());

  EXPECT_EQ(image.substr(0, 2), "BM");
  EXPECT_EQ(Dword(image, 2), 1654u);
  EXPECT_EQ(Dword(image, 6), 0u);
  EXPECT_EQ(Dword(image, 10), 1078u);
  EXPECT_EQ(Dword(image, 14), 40u);
  EXPECT_EQ(Dword(image, 18), 24u);
  EXPECT_EQ(Dword(image, 22), 24u);
  EXPECT_EQ(Byte(image, 26) | Byte(image, 27) << 8, 1u);
  EXPECT_EQ(Byte(image, 28) | Byte(image, 29) << 8, 8u);
  EXPECT_EQ(Dword(image, 30), 0u);
  EXPECT_EQ(Dword(image, 34), 576u);
  EXPECT_EQ(Dword(image, 38), 3790u);
  EXPECT_EQ(Dword(image, 42), 3780u);
  EXPECT_EQ(Dword(image, 46), 0u);
  EXPECT_EQ(Dword(image, 50), 0u);

  // Palette entries as blue, green, red, 0.
  auto entry = [&](std::size_t index) { return Dword(image, 54 + 4 * index); };
  EXPECT_EQ(entry(1), 0x00800000u);   // 0,0,128: red
  EXPECT_EQ(entry(9), 0x00A6CAF0u);   // 240,202,166
  EXPECT_EQ(entry(74), 0x00000096u);  // 150,0,0: dark blue
  EXPECT_EQ(entry(246), 0x00FFFBF0u);
  EXPECT_EQ(entry(255), 0x00FFFFFFu);
  for (std::size_t index = 10; index < 246; ++index)
    if (index != 74) {
      EXPECT_EQ(entry(index), 0u) << index;
    }

  // The 16 by 16 outline from row and column 4 to 19 has 4 * 16 - 4 = 60 pixels of index 74
  // (0x4A); the other 516 of the 576 pixels are index 255.
  const std::string pixels = image.substr(1078);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), '\xFF'), 516);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), '\x4A'), 60);
  for (int row = 0; row < 24; ++row) {
    for (int column = 0; column < 24; ++column) {
      const bool outline = row >= 4 && row <= 19 && column >= 4 && column <= 19 &&
                           (row == 4 || row == 19 || column == 4 || column == 19);
      EXPECT_EQ(Byte(pixels, static_cast<std::size_t>(row * 24 + column)), outline ? 74u : 255u)
          << row << "," << column;
    }
  }
}

}  // namespace
}  // namespace tarnholt
