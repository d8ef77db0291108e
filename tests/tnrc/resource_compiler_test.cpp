/*
 * Tests the tnrc resource compiler by writing a script into a temporary folder, calling RunTnrc
 * in-process, and decoding its output with Read32 and Read16. Those readers are separate from the
 * compiler's code, so they check its layout rather than reuse it. TnrcTest gives each test the
 * fixed paths script_ and output_, and Compile expects a clean run. The cases cover both .res
 * layouts, padding, bitmaps given inline or by file name, errors with line numbers, and that
 * failed runs write no output.
 */
#include "tools/tnrc/resource_compiler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/golden.h"
#include "tools/tnrc/command_line.h"

namespace tarnholt {
namespace {

namespace fs = std::filesystem;

// ---- An independent reader of the two .res layouts ------------------------

struct ResEntry {
  // Only ordinal types are read: Read32 expects the 0xFFFF marker before the type, and Read16 the
  // 0xFF byte.
  std::uint16_t TypeId = 0;  // ordinal types only; the scripts make no others
  std::string Name;          // empty for an ordinal name
  std::uint16_t NameId = 0;
  std::uint16_t MemoryFlags = 0;
  std::uint16_t Language = 0;
  std::string Data;
};

// Reads little-endian. at() throws std::out_of_range on a file cut short, so a truncated header
// fails the test instead of reading past the end.
std::uint16_t Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                    static_cast<unsigned char>(bytes.at(at + 1)) << 8);
}

// Low word first: bytes 20 00 00 00 give 0x20.
std::uint32_t Dword(const std::string& bytes, std::size_t at) {
  return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

// Reads a 32-bit file; every entry must start on a four-byte boundary.
std::vector<ResEntry> Read32(const std::string& bytes) {
  std::vector<ResEntry> entries;
  std::size_t at = 0;
  while (at < bytes.size()) {
    EXPECT_EQ(at % 4, 0u);
    ResEntry entry;
    // Each entry holds the data size, the header size, the type, and the name. Sixteen fixed bytes
    // follow: data version, memory flags, language, then two dwords that must be zero.
    const std::uint32_t dataSize = Dword(bytes, at);
    const std::uint32_t headerSize = Dword(bytes, at + 4);
    EXPECT_EQ(headerSize % 4, 0u);
    std::size_t field = at + 8;
    EXPECT_EQ(Word(bytes, field), 0xFFFF);
    entry.TypeId = Word(bytes, field + 2);
    field += 4;
    // A name is either 0xFFFF and an ordinal, or a zero-terminated UTF-16 string; each unit must
    // be below 0x80 so that storing it as one char keeps it intact.
    if (Word(bytes, field) == 0xFFFF) {
      entry.NameId = Word(bytes, field + 2);
      field += 4;
    } else {
      for (; Word(bytes, field) != 0; field += 2) {
        EXPECT_LT(Word(bytes, field), 0x80);
        entry.Name.push_back(static_cast<char>(Word(bytes, field)));
      }
      field += 2;
    }
    // Rounds up to four bytes. The name TMYBUTTON is 9 units plus a terminator, 20 bytes from
    // offset 12, so the fixed fields start at 32 and the header is 48. The name X ends at 16; TABC
    // ends at 22, which rounds to 24.
    field = (field + 3) / 4 * 4;
    EXPECT_EQ(field + 16, at + headerSize) << "fixed fields must end the header";
    EXPECT_EQ(Dword(bytes, field), 0u);  // data version
    entry.MemoryFlags = Word(bytes, field + 4);
    entry.Language = Word(bytes, field + 6);
    EXPECT_EQ(Dword(bytes, field + 8), 0u);
    EXPECT_EQ(Dword(bytes, field + 12), 0u);
    entry.Data = bytes.substr(at + headerSize, dataSize);
    EXPECT_EQ(entry.Data.size(), dataSize) << "data cut short";
    // The next entry starts after the data, rounded up to four bytes. The X entry, with a 32-byte
    // header and 3 bytes of data, leaves one byte of padding, and that padding must be present
    // even after the last entry.
    at = (at + headerSize + dataSize + 3) / 4 * 4;
    EXPECT_LE(at, bytes.size()) << "padding missing after the last entry";
    entries.push_back(entry);
  }
  return entries;
}

// The 16-bit layout is a 0xFF byte, the type word, the name as zero-terminated bytes, the memory
// flags word and the data size dword. It has no language and no padding, so TMYBUTTON takes 3 + 10
// + 6 bytes of header.
std::vector<ResEntry> Read16(const std::string& bytes) {
  std::vector<ResEntry> entries;
  std::size_t at = 0;
  while (at < bytes.size()) {
    ResEntry entry;
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(at)), 0xFF);
    entry.TypeId = Word(bytes, at + 1);
    at += 3;
    const std::size_t end = bytes.find('\0', at);
    entry.Name = bytes.substr(at, end - at);
    at = end + 1;
    entry.MemoryFlags = Word(bytes, at);
    const std::uint32_t dataSize = Dword(bytes, at + 2);
    at += 6;
    entry.Data = bytes.substr(at, dataSize);
    EXPECT_EQ(entry.Data.size(), dataSize) << "data cut short";
    at += dataSize;
    entries.push_back(entry);
  }
  return entries;
}

// ---- Fixtures ---------------------------------------------------------------

// The script of the Palette bitmap command: its first line, then the block
// that the bitmap writer produces (kept as its golden file).
std::string PaletteScript() {
  return "TMYBUTTON BITMAP \r\n" +
         testing::ReadFileBytes(testing::TestDataPath("generation/bitmap/blank_bitmap.rc"));
}

// The image that the script's data lines spell out.
std::string PaletteImage() {
  std::istringstream lines(PaletteScript());
  std::string line, image;
  while (std::getline(lines, line)) {
    // Takes the text between the first and last quote on each line as space-separated hex pairs;
    // lines with no quote, such as BEGIN and END, add nothing.
    const auto open = line.find('\'');
    if (open == std::string::npos) continue;
    std::istringstream hex(line.substr(open + 1, line.rfind('\'') - open - 1));
    std::string pair;
    while (hex >> pair) image.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
  }
  return image;
}

// A bitmap file whose header agrees with its size; Payload follows the header.
std::string SmallBitmap(const std::string& payload) {
  // Builds the 14-byte file header: BM, the whole size little-endian, four zero bytes and the
  // pixel offset 14, so the payload is the pixel data. A 2-byte payload gives size 16.
  std::string file = "BM";
  const std::uint32_t size = static_cast<std::uint32_t>(14 + payload.size());
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>(size >> (8 * i)));
  file += std::string(4, '\0');
  file += std::string("\x0E\0\0\0", 4);
  return file + payload;
}

// Writes bytes as uppercase hex pairs, each followed by a space, inside quotes: 0x01 0xAB becomes
// '01 AB '.
std::string HexLine(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string line = "'";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    line += digits[b >> 4];
    line += digits[b & 15];
    line += ' ';
  }
  return line + "'";
}

struct RunResult {
  int ExitCode;
  std::string Errors;
};

RunResult RunWith(const std::vector<std::string>& arguments) {
  std::ostringstream errors;
  const int code = RunTnrc(arguments, errors);
  return {code, errors.str()};
}

class TnrcTest : public ::testing::Test {
 protected:
  std::string folder_ = testing::MakeTempFolder();
  std::string script_ = folder_ + "tn$$$.rc";
  std::string output_ = folder_ + "myunit.dcr";

  // Reads output_ whatever Arguments name, so they must give output_ after -fo and script_ as the
  // script.
  std::string Compile(const std::string& script, std::vector<std::string> arguments) {
    testing::WriteFileBytes(script_, script);
    const RunResult run = RunWith(arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Errors, "");
    return testing::ReadFileBytes(output_);
  }

  void TearDown() override { fs::remove_all(folder_); }
};

// ---- The script Tarnholt writes ---------------------------------------------

TEST_F(TnrcTest, PaletteScriptGivesThe32BitResource) {
  const std::string image = PaletteImage();
  // 14 bytes of bitmap file header plus the 1640 that the resource keeps, as the substr(14) below
  // checks.
  ASSERT_EQ(image.size(), 1654u);
  const std::string res = Compile(PaletteScript(), {"-fo" + output_, script_});

  const std::vector<ResEntry> entries = Read32(res);
  ASSERT_EQ(entries.size(), 2u);
  // The empty leading entry that marks the 32-bit format.
  EXPECT_EQ(res.substr(0, 32), std::string("\0\0\0\0\x20\0\0\0\xFF\xFF\0\0\xFF\xFF\0\0", 16) +
                                   std::string(16, '\0'));
  const ResEntry& bitmap = entries[1];
  EXPECT_EQ(bitmap.TypeId, 2);  // RT_BITMAP
  EXPECT_EQ(bitmap.Name, "TMYBUTTON");
  EXPECT_EQ(bitmap.MemoryFlags, 0x1030);
  EXPECT_EQ(bitmap.Language, 0x0409);
  EXPECT_EQ(bitmap.Data, image.substr(14));
  // 32 for the leading entry, 48 for the header traced in Read32 and 1640 of data; 1720 is a
  // multiple of four, so no padding follows.
  EXPECT_EQ(res.size(), 32u + 48u + 1640u);
  // What the designer takes for a 32-bit resource file, and only that.
  EXPECT_TRUE(IsResourceFile(res, ResFormat::Win32));
  EXPECT_FALSE(IsResourceFile(res, ResFormat::Win16));

  struct stat info {};
  ASSERT_EQ(::stat(output_.c_str(), &info), 0);
  // The group read bit stands for the usual permissions; a file created with mode 0600 would fail
  // here.
  EXPECT_NE(info.st_mode & S_IRGRP, 0u) << "the output keeps the usual permissions";
}

TEST_F(TnrcTest, PaletteScriptGivesThe16BitResource) {
  // Tarnholt's Delphi 1 command line, with the file name apart from -fo as well.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-fo" + output_, "-31", script_},
        std::vector<std::string>{"-fo", output_, "-31", script_}}) {
    // Removed so the second command line must write the file itself rather than leave the first
    // run's output in place.
    fs::remove(output_);
    const std::string res = Compile(PaletteScript(), arguments);
    const std::vector<ResEntry> entries = Read16(res);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].TypeId, 2);
    EXPECT_EQ(entries[0].Name, "TMYBUTTON");
    EXPECT_EQ(entries[0].MemoryFlags, 0x1030);
    EXPECT_EQ(entries[0].Data, PaletteImage().substr(14));
    // 3 bytes of marker and type, 10 of TMYBUTTON and its terminator, 6 of flags and size, then
    // the data with no padding.
    EXPECT_EQ(res.size(), 3u + 10u + 6u + 1640u);
    EXPECT_TRUE(IsResourceFile(res, ResFormat::Win16));
    EXPECT_FALSE(IsResourceFile(res, ResFormat::Win32));
  }
}

TEST_F(TnrcTest, ReplacesTheEmptyFileTheDesignerMadeFirst) {
  testing::WriteFileBytes(output_, "");
  const std::string res = Compile(PaletteScript(), {"-fo" + output_, script_});
  EXPECT_EQ(Read32(res).size(), 2u);
}

// ---- Names, padding and bitmap files ----------------------------------------

TEST_F(TnrcTest, PadsNamesAndDataToFourBytes) {
  // Names of odd and even length; payloads that leave 1 to 3 bytes over.
  const std::string script = "tab bitmap\nbegin\n" + HexLine(SmallBitmap("\x01")) +
                             "\nend\nTABC BITMAP\nBEGIN\n" + HexLine(SmallBitmap("\x01\x02")) +
                             "\nEND\nX BITMAP BEGIN " + HexLine(SmallBitmap("\x01\x02\x03")) +
                             " END\n";
  // Lowercase keywords are accepted, and so is a whole BITMAP BEGIN ... END block written on one
  // line.
  const std::string res = Compile(script, {"-fo" + output_, script_});
  EXPECT_TRUE(IsResourceFile(res, ResFormat::Win32));
  const std::vector<ResEntry> entries = Read32(res);
  ASSERT_EQ(entries.size(), 4u);
  // Names come out in upper case; entry 0 is the empty leading entry, so the 16-bit file below,
  // which has none, holds three.
  EXPECT_EQ(entries[1].Name, "TAB");
  EXPECT_EQ(entries[1].Data, "\x01");
  EXPECT_EQ(entries[2].Name, "TABC");
  EXPECT_EQ(entries[2].Data, "\x01\x02");
  EXPECT_EQ(entries[3].Name, "X");
  EXPECT_EQ(entries[3].Data, "\x01\x02\x03");

  const std::string res16 = Compile(script, {"-fo" + output_, "-31", script_});
  EXPECT_TRUE(IsResourceFile(res16, ResFormat::Win16));
  const std::vector<ResEntry> old = Read16(res16);
  ASSERT_EQ(old.size(), 3u);
  EXPECT_EQ(old[0].Name, "TAB");
  EXPECT_EQ(old[2].Data, entries[3].Data);
}

TEST_F(TnrcTest, ReadsABitmapFileNamedBesideTheScript) {
  testing::WriteFileBytes(folder_ + "Blank.bmp", PaletteImage());
  // Blank.bmp is found beside the script, and its stored data drops the 14-byte file header, as
  // inline bytes do.
  const std::string res = Compile("TMYBUTTON BITMAP \"Blank.bmp\"\r\n", {"-fo" + output_, script_});
  const std::vector<ResEntry> entries = Read32(res);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].Name, "TMYBUTTON");
  EXPECT_EQ(entries[1].Data, PaletteImage().substr(14));
}

// ---- Scripts that do not compile --------------------------------------------

TEST_F(TnrcTest, BrokenScriptsFailWithTheirLineAndLeaveNoFile) {
  // A 16-byte bitmap: 14 bytes of header and the payload 01 02.
  const std::string good = HexLine(SmallBitmap("\x01\x02"));
  struct Case {
    const char* what;
    std::string script;
    std::string message;
  };
  // Lexical errors give the line of the bad token, while errors in a bitmap's bytes give the line
  // of its statement. Cutting four characters from good drops the byte 02, leaving 15 bytes under
  // a header that gives 16. Control characters in a name show as # and their decimal code.
  const std::vector<Case> cases = {
      {"unknown statement", "TMYBUTTON ICON\nBEGIN\nEND\n", "1: unknown statement \"TMYBUTTON ICON\""},
      {"name alone", "\n\nTMYBUTTON\n", "3: unknown statement \"TMYBUTTON\""},
      {"text where a name belongs", "'00'\n", "1: unknown statement: a resource name is expected"},
      {"odd hex digit", "A BITMAP\nBEGIN\n" + good + "\n'42 4'\nEND\n",
       "4: odd number of hexadecimal digits"},
      {"not a hex digit", "A BITMAP\nBEGIN\n'42 4G'\nEND\n", "3: 'G' is not a hexadecimal digit"},
      {"unterminated data", "A BITMAP\nBEGIN\n'42 4D\nEND\n", "3: unterminated string"},
      {"no BEGIN", "A BITMAP\nSTART\n", "2: BEGIN or a bitmap file name expected"},
      {"nothing after BITMAP", "A BITMAP\n", "1: BEGIN or a bitmap file name expected"},
      {"no END", "A BITMAP\nBEGIN\n" + good + "\n\n", "4: END expected"},
      {"word inside the block", "A BITMAP\nBEGIN\n" + good + "\nFINISH\n",
       "4: quoted hexadecimal bytes or END expected"},
      {"size in the header too large", "A BITMAP\nBEGIN\n" + good.substr(0, good.size() - 4) + "'\nEND\n",
       "1: bitmap header gives 16 bytes, the bitmap holds 15"},
      {"no bitmap file header", "A BITMAP\nBEGIN\n'42 4D 10'\nEND\n",
       "1: bitmap of 3 bytes is too short for a bitmap file header"},
      {"empty block", "A BITMAP BEGIN END", "1: bitmap of 0 bytes is too short for a bitmap file header"},
      {"not a bitmap", "A BITMAP\nBEGIN\n'51 4D 0E 00 00 00 00 00 00 00 0E 00 00 00'\nEND\n",
       "1: bitmap does not begin with \"BM\""},
      {"pixel data beyond the end", "A BITMAP\nBEGIN\n'42 4D 0E 00 00 00 00 00 00 00 20 00 00 00'\nEND\n",
       "1: bitmap header gives the pixel data at byte 32, outside the bitmap's 14 bytes"},
      {"missing bitmap file", "A BITMAP \"none.bmp\"\n", "1: cannot open bitmap file \"none.bmp\""},
      {"same name twice", "A BITMAP BEGIN " + good + " END\na BITMAP BEGIN " + good + " END\n",
       "2: duplicate resource \"A\""},
      {"zero byte in a name",
       "A BITMAP BEGIN " + good + " END\n" + std::string("A\0B", 3) + " BITMAP BEGIN " + good +
           " END\n",
       "2: control character in the resource name \"A#0B\""},
      {"escape in a name", "\x1b[2J BITMAP BEGIN " + good + " END\n",
       "1: control character in the resource name \"#27[2J\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::WriteFileBytes(script_, c.script);
    const RunResult run = RunWith({"-fo" + output_, script_});
    // A failed compile exits with 1 and prints the script path, a colon, the line number and the
    // message.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Errors, script_ + ":" + c.message + "\n");
    EXPECT_FALSE(fs::exists(output_));
    // The 16-bit format reads the same script.
    EXPECT_EQ(RunWith({"-fo" + output_, "-31", script_}).ExitCode, 1);
    EXPECT_FALSE(fs::exists(output_));
  }
  // Nothing but the script is left in the folder: no temporary file either.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(TnrcTest, AFailedRunLeavesAnEarlierOutputAlone) {
  testing::WriteFileBytes(output_, "earlier");
  // The odd hex digit makes the compile fail while an output file already exists.
  testing::WriteFileBytes(script_, "A BITMAP\nBEGIN\n'42 4'\nEND\n");
  EXPECT_EQ(RunWith({"-fo" + output_, script_}).ExitCode, 1);
  EXPECT_EQ(testing::ReadFileBytes(output_), "earlier");
}

TEST_F(TnrcTest, MissingScriptAndUnwritableOutputFail) {
  RunResult run = RunWith({"-fo" + output_, folder_ + "none.rc"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Errors, folder_ + "none.rc: cannot open the script\n");

  testing::WriteFileBytes(script_, PaletteScript());
  // The output's folder does not exist; only that the message names the path is checked.
  run = RunWith({"-fo" + folder_ + "no/such/folder/x.dcr", script_});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Errors.find("no/such/folder/x.dcr"), std::string::npos) << run.Errors;
}

TEST_F(TnrcTest, BadCommandLinesShowTheUsage) {
  testing::WriteFileBytes(script_, PaletteScript());
  // Command-line errors exit with 2, against 1 for a failing script, and print the problem after
  // tnrc: followed by this usage line.
  const std::string usage = "\nusage: tnrc -fo<file> [-31] <script>\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string problem;
  };
  // -fo followed by -31 counts as a missing name, because an option is not taken for the output
  // file.
  const std::vector<Case> cases = {
      {{script_}, "no output file given"},
      {{"-fo" + output_}, "no script given"},
      {{"-fo"}, "-fo needs the name of the output file"},
      {{"-fo", "-31", script_}, "-fo needs the name of the output file"},
      {{"-fo" + output_, "-r", script_}, "unknown option -r"},
      {{"-fo" + output_, script_, "b.rc"}, "more than one script: " + script_ + " and b.rc"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunWith(c.arguments);
    EXPECT_EQ(run.ExitCode, 2) << c.problem;
    EXPECT_EQ(run.Errors, "tnrc: " + c.problem + usage);
    EXPECT_FALSE(fs::exists(output_)) << c.problem;
  }
}

}  // namespace
}  // namespace tarnholt
