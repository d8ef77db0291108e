/*
 * Tests the INI reader and writer against files written byte by byte. Lookups ignore the case of
 * section and key names. Values are trimmed and lose one matched pair of quotes. Integers take
 * decimal, "$" or "0x" forms within 32 bits. Each write rewrites the file with CRLF line ends, or
 * LF when asked, keeping comments and other lines. A failed write raises IniFileError naming the
 * path and the system's reason, and leaves a folder or unreadable file in the file's place as it
 * was.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::MakeTempFolder;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

class IniFileTest : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary folder, so the file starts absent, as
  // MissingFileGivesDefaults needs, and no test sees another's file.
  std::string path_ = MakeTempFolder() + "Tarnholt.ini";
};

TEST_F(IniFileTest, ReadsSectionsAndKeysInAnyCaseWithTrimmedUnquotedValues) {
  // Mixed CRLF and LF ends, a comment, a padded "[ Other ]" header and malformed values share one
  // file, so each read below tests one parsing rule.
  WriteFileBytes(path_,
             "; first comment\n"
             "[Directories]\r\n"
             "  Definitions =  /home/ann/Defs/  \r\n"
             "PascalCode=\"/home/ann/Src/\"\n"
             "Quoted=' x '\n"
             "Half=\"open\n"
             "Empty=\n"
             "[ Other ]\n"
             "FullComments=0\n"
             "Codeview=2\n"
             "Hex=$1F\n"
             "Bad=12x\n");
  const IniFile ini(path_);
  EXPECT_EQ(ini.ReadString("DIRECTORIES", "definitions", "-"), "/home/ann/Defs/");
  EXPECT_EQ(ini.ReadString("directories", "PASCALCODE", "-"), "/home/ann/Src/");
  // Quotes come off only as a matched pair, and the blanks inside them stay: ' x ' reads as " x ".
  EXPECT_EQ(ini.ReadString("Directories", "Quoted", "-"), " x ");
  // An opening quote with no partner stays part of the value.
  EXPECT_EQ(ini.ReadString("Directories", "Half", "-"), "\"open");
  EXPECT_EQ(ini.ReadString("Directories", "Empty", "-"), "");
  EXPECT_EQ(ini.ReadString("Directories", "Missing", "-"), "-");
  EXPECT_EQ(ini.ReadString("Nowhere", "Definitions", "-"), "-");
  EXPECT_FALSE(ini.ReadBool("other", "fullcomments", true));
  EXPECT_TRUE(ini.ReadBool("Other", "Missing", true));
  EXPECT_EQ(ini.ReadInteger("Other", "Codeview", 1), 2);
  // A "$" prefix means hexadecimal: $1F is 1*16 + 15 = 31.
  EXPECT_EQ(ini.ReadInteger("Other", "Hex", 0), 31);
  // A trailing non-digit spoils the whole value, so the default 7 comes back rather than 12.
  EXPECT_EQ(ini.ReadInteger("Other", "Bad", 7), 7);
  // Sections come back in file order as written, with the padding of "[ Other ]" trimmed.
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Directories", "Other"}));
  EXPECT_EQ(ini.ReadSection("OTHER"),
            (std::vector<std::string>{"FullComments", "Codeview", "Hex", "Bad"}));
  EXPECT_TRUE(ini.SectionExists("other"));
}

TEST_F(IniFileTest, IntegersTakeOneSignAndNoMoreThan32Bits) {
  // The default is 99, so every case expecting 99 must be refused. "2147483648" is one past the
  // largest int32 and is refused. The minimum is written -2147483647 - 1 because the literal
  // 2147483648 does not fit an int.
  const std::pair<const char*, int> cases[] = {
      {"-12", -12},         {"+7", 7},           {"0x1f", 31},     {"$7FFFFFFF", 2147483647},
      {"-2147483648", -2147483647 - 1},          {"2147483648", 99}, {"99999999999999999999", 99},
      {"--5", 99},          {"+-5", 99},         {"$-5", 99},      {"-$-5", 99},
      {"0x-1", 99},         {"-", 99},           {"$", 99},        {" ", 99},
  };
  // Keys N0, N1 and so on index the cases, so a failure can report the input text.
  std::string text = "[Numbers]\n";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    text += "N" + std::to_string(i) + "=" + cases[i].first + "\n";
  WriteFileBytes(path_, text);
  const IniFile ini(path_);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ini.ReadInteger("Numbers", "N" + std::to_string(i), 99), cases[i].second)
        << cases[i].first;
}

TEST_F(IniFileTest, MissingFileGivesDefaults) {
  const IniFile ini(path_);
  EXPECT_EQ(ini.ReadString("Other", "Copyright", "none"), "none");
  EXPECT_EQ(ini.ReadInteger("Other", "Codeview", 1), 1);
  EXPECT_TRUE(ini.ReadSections().empty());
}

// Several writes go to one object: one to an existing key, one to a new key and one to a new
// section.
TEST_F(IniFileTest, WriteReplacesOneKeyAndKeepsEveryOtherLine) {
  WriteFileBytes(path_,
             "; settings\n"
             "[Directories]\n"
             "Definitions=/old/\n"
             "; keep me\n"
             "PascalCode=/src/\n"
             "\n"
             "[Other]\n"
             "Codeview=1\n");
  IniFile ini(path_);
  // The existing key is found despite the case difference, and the file's own spelling
  // "Definitions" is kept.
  ini.WriteString("DIRECTORIES", "definitions", "/new/");
  // A new key in an existing section is added after that section's last line. A new section goes
  // at the end, after a blank separator line.
  ini.WriteInteger("other", "Copyright", 5);
  ini.WriteBool("Resources", "Flag", true);
  // Every line, untouched comments included, comes back with CRLF, the writer's line end when none
  // is given.
  EXPECT_EQ(ReadFileBytes(path_),
            "; settings\r\n"
            "[Directories]\r\n"
            "Definitions=/new/\r\n"
            "; keep me\r\n"
            "PascalCode=/src/\r\n"
            "\r\n"
            "[Other]\r\n"
            "Codeview=1\r\n"
            "Copyright=5\r\n"
            "\r\n"
            "[Resources]\r\n"
            "Flag=1\r\n");
}

TEST_F(IniFileTest, NewKeyGoesBeforeTheBlankLineThatEndsItsSection) {
  WriteFileBytes(path_, "[A]\nx=1\n\n[B]\ny=2\n");
  IniFile ini(path_);
  ini.WriteString("a", "z", "3");
  // "z=3" lands after x=1 but before the blank line, so the blank line still separates [A] from
  // [B].
  EXPECT_EQ(ReadFileBytes(path_), "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
}

TEST_F(IniFileTest, ADesktopFileKeepsLfLineEnds) {
  WriteFileBytes(path_, "[Default Applications]\ntext/plain=editor.desktop;\n");
  // A temporary object is enough, because the write reaches the disk before the file is read back.
  IniFile(path_, LineEnd::Lf).WriteString("Default Applications", "text/x-a", "a.desktop;");
  EXPECT_EQ(ReadFileBytes(path_),
            "[Default Applications]\ntext/plain=editor.desktop;\ntext/x-a=a.desktop;\n");
}

TEST_F(IniFileTest, WriteCreatesTheFile) {
  IniFile ini(path_);
  ini.WriteBool("Other", "FullComments", false);
  // The first write creates the file with only the section and the key.
  EXPECT_EQ(ReadFileBytes(path_), "[Other]\r\nFullComments=0\r\n");
  EXPECT_FALSE(ini.ReadBool("Other", "FullComments", true));
}

TEST_F(IniFileTest, EraseSectionRemovesEverySectionOfThatName) {
  WriteFileBytes(path_, "[Class.TA]\nAncestor=TEdit\n[Other]\nx=1\n[class.ta]\nUnit=A\n");
  IniFile ini(path_);
  // Both "[Class.TA]" and "[class.ta]" go, each with its keys, because names match regardless of
  // case.
  ini.EraseSection("CLASS.TA");
  EXPECT_EQ(ReadFileBytes(path_), "[Other]\r\nx=1\r\n");
  // Erasing a section that is absent leaves the bytes unchanged.
  ini.EraseSection("Class.TMissing");
  EXPECT_EQ(ReadFileBytes(path_), "[Other]\r\nx=1\r\n");
}

TEST_F(IniFileTest, EraseOnMissingFileCreatesNothing) {
  IniFile ini(path_);
  ini.EraseSection("Other");
  EXPECT_FALSE(std::ifstream(path_).good());
}

TEST_F(IniFileTest, FailedWriteNamesTheFileAndTheSystemsReason) {
  // A plain file gives a path that runs through a file, and a folder sits where the INI file
  // should be.
  const std::string folder = MakeTempFolder();
  WriteFileBytes(folder + "plain", "");
  std::filesystem::create_directory(folder + "Tarnholt.ini");
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {"/nonexistent-folder/Tarnholt.ini", ": No such file or directory"},
      {folder + "plain/Tarnholt.ini", ": Not a directory"},
      // Read before it is written: a folder in the file's place is not replaced.
      {folder + "Tarnholt.ini", ": Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    IniFile ini(c.path);
    try {
      ini.WriteString("Other", "Codeview", "1");
      ADD_FAILURE() << "no error";
    } catch (const IniFileError& error) {
      // The message is "Unable to write to " plus the path and the system's error text.
      EXPECT_EQ(std::string(error.what()), "Unable to write to " + c.path + c.reason);
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder + "Tarnholt.ini"));
}

TEST_F(IniFileTest, UnreadableFileIsNotReplaced) {
  // Root ignores file permissions, so the file could not be made unreadable.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteFileBytes(path_, "[Other]\nCodeview=2\n");
  ::chmod(path_.c_str(), 0);
  IniFile ini(path_);
  // The write must read the old content first; it cannot, so it throws rather than replace the
  // file with only the new key.
  EXPECT_THROW(ini.WriteString("Other", "Codeview", "1"), IniFileError);
  ::chmod(path_.c_str(), 0600);
  // With permissions restored, the original bytes, LF ends included, read back unchanged.
  EXPECT_EQ(ReadFileBytes(path_), "[Other]\nCodeview=2\n");
}

}  // namespace
}  // namespace tarnholt
