/*
 * Builds one 24 by 24 eight-bit bitmap file in memory and writes it as the hexadecimal data block
 * of a resource script. BuildImage lays down the file header, the info header, a 256-entry palette
 * filled from kPalette and the pixel rows, storing multi-byte fields low byte first through
 * PutWord and PutDword. BlankBitmapImage caches the result and WriteBlankBitmapRc prints it
 * sixteen bytes to a line.
 */
#include "generation/bitmap_script.h"

#include <array>
#include <cstdint>

namespace tarnholt {

namespace {

constexpr int kSide = 24;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 256 * 4;
// Pixels start after the 14-byte file header, the 40-byte info header and 1,024 palette bytes, at
// offset 1,078; with 576 pixel bytes the whole file is 1,654 bytes.
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
constexpr std::uint32_t kPixelSize = kSide * kSide;  // 24 is a multiple of 4: no row fill
constexpr std::uint32_t kFileSize = kPixelOffset + kPixelSize;

// A palette index, not a colour: pixels with it take the kPalette entry whose index is 74.
constexpr std::uint8_t kOutline = 74;
constexpr std::uint8_t kWhite = 255;
constexpr int kBytesPerLine = 16;

struct PaletteEntry {
  int index;
  std::uint8_t blue, green, red;
};

// The twenty static colours of the Windows system palette and the outline's
// dark blue; no pixel refers to any other entry, which stays zero.
constexpr std::array<PaletteEntry, 21> kPalette = {{
    {0, 0, 0, 0},       {1, 0, 0, 128},       {2, 0, 128, 0},       {3, 0, 128, 128},
    {4, 128, 0, 0},     {5, 128, 0, 128},     {6, 128, 128, 0},     {7, 192, 192, 192},
    {8, 192, 220, 192}, {9, 240, 202, 166},   {74, 150, 0, 0},      {246, 240, 251, 255},
    {247, 164, 160, 160}, {248, 128, 128, 128}, {249, 0, 0, 255},   {250, 0, 255, 0},
    {251, 0, 255, 255}, {252, 255, 0, 0},     {253, 255, 0, 255},   {254, 255, 255, 0},
    {255, 255, 255, 255},
}};

// Low byte first, as the bitmap format stores numbers: 1,654 (0x0676) becomes the bytes 0x76 then
// 0x06.
void PutWord(std::string& image, std::uint16_t value) {
  image.push_back(static_cast<char>(value & 0xFF));
  image.push_back(static_cast<char>(value >> 8));
}

void PutDword(std::string& image, std::uint32_t value) {
  PutWord(image, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(image, static_cast<std::uint16_t>(value >> 16));
}

// The border of the square spanning rows 4 to 19 and columns 4 to 19: row 4, column 10 is on it,
// while row 5, column 10 lies inside and stays white. The square is symmetric, so the bottom-first
// row order does not change the picture.
bool OnOutline(int row, int column) {
  const bool inSquare = row >= 4 && row <= 19 && column >= 4 && column <= 19;
  return inSquare && (row == 4 || row == 19 || column == 4 || column == 19);
}

std::string BuildImage() {
  std::string image;
  image.reserve(kFileSize);
  image += "BM";
  PutDword(image, kFileSize);
  PutWord(image, 0);
  PutWord(image, 0);
  PutDword(image, kPixelOffset);

  PutDword(image, kInfoHeaderSize);
  PutDword(image, kSide);  // width
  PutDword(image, kSide);  // height; positive: bottom row first
  PutWord(image, 1);       // planes
  PutWord(image, 8);       // bits per pixel
  PutDword(image, 0);      // no compression
  PutDword(image, kPixelSize);
  PutDword(image, 3790);   // horizontal pixels per metre
  PutDword(image, 3780);   // vertical pixels per metre
  PutDword(image, 0);      // colours used: all 256
  PutDword(image, 0);      // important colours

  std::string palette(kPaletteSize, '\0');
  for (const PaletteEntry& entry : kPalette) {
    // Each entry fills four bytes, blue, green, red and a fourth that stays zero; index 74 lands
    // at byte 296.
    const std::size_t at = static_cast<std::size_t>(entry.index) * 4;
    palette[at] = static_cast<char>(entry.blue);
    palette[at + 1] = static_cast<char>(entry.green);
    palette[at + 2] = static_cast<char>(entry.red);
  }
  image += palette;

  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      image.push_back(static_cast<char>(OnOutline(row, column) ? kOutline : kWhite));
  return image;
}

}  // namespace

const std::string& BlankBitmapImage() {
  // Built on the first call only; the returned reference stays valid for the rest of the program.
  static const std::string image = BuildImage();
  return image;
}

void WriteBlankBitmapRc(LineWriter& out) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  const std::string& image = BlankBitmapImage();
  out.WriteLine("BEGIN");
  // 1,654 bytes at 16 per line give 104 lines, the last one six bytes long; the inner test stops
  // that short line at the image's end.
  for (std::size_t start = 0; start < image.size(); start += kBytesPerLine) {
    std::string line = "    '";
    for (std::size_t i = start; i < image.size() && i < start + kBytesPerLine; ++i) {
      const auto byte = static_cast<unsigned char>(image[i]);
      if (i != start) line += ' ';
      line += kHexDigits[byte >> 4];
      line += kHexDigits[byte & 0x0F];
    }
    line += '\'';
    out.WriteLine(line);
  }
  out.WriteLine("END");
}

}  // namespace tarnholt
