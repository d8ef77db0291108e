/*
 * Tests the conversion of binary form resources into their text form. It covers the property line
 * of each value type, float formatting, nesting and indentation checked against golden files, and
 * object flags. It also covers 16- and 32-bit resource headers and errors that name the file.
 * Limits on file kind, file size and text growth are checked too. FormBytes builds the binary
 * stream; OnePropertyForm wraps a value in one object, so each case compares a single line.
 */
#include "platform/form_converter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>

#include "tests/platform/form_stream_builder.h"
#include "tests/support/golden.h"
#include "tests/support/time_limit.h"

namespace tarnholt {
namespace {

using testing::FormBytes;

// A form holding one property whose value bytes are Value.
std::string OnePropertyForm(const std::string& value) {
  FormBytes form;
  // The first End closes the object's property list and the second closes its children.
  form.Header16("FORM1").Object("TForm1", "Form1").Property("P").Raw(value).End().End();
  return form.Bytes();
}

// The bit pattern of a double, written as the eight bytes of a date value.
std::uint64_t DoubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

struct ValueCase {
  const char* what;
  std::string value;     // the value's bytes, type byte first
  std::string expected;  // what follows "P = " up to the line end
};

TEST(FormConverterTest, EveryValueTypeOnItsPropertyLine) {
  const std::string hex40 = std::string(40, '\x5A');
  const std::string longText(300, 'x');
  // An extended value is a 64-bit mantissa with an explicit integer bit, then a sign and exponent
  // word. Mantissa 0xC000… is binary 1.1, and exponent 0x3FFF is the bias, which gives 1.5. A
  // single carries the suffix s, currency c (kept scaled, 15000 for 1.5) and a date d. Quotes
  // become #39 and control characters their codes. Wide characters above 127 are written as #codes
  // (233, 9786), while narrow bytes above 127 stay as they are. Lists and binary lines are
  // indented two blanks past the property, and binary breaks after 32 bytes. A collection item's
  // index shows as "[2]".
  const ValueCase cases[] = {
      {"int8", FormBytes().Int8(-5).Bytes(), "-5"},
      {"int16", FormBytes().Int16(-300).Bytes(), "-300"},
      {"int32", FormBytes().Int32(100000).Bytes(), "100000"},
      {"int64", FormBytes().Byte(19).Quad(5000000000ull).Bytes(), "5000000000"},
      {"extended 1.5", FormBytes().Byte(5).Quad(0xC000000000000000ull).Word(0x3FFF).Bytes(),
       "1.5"},
      {"extended -2.25", FormBytes().Byte(5).Quad(0x9000000000000000ull).Word(0xC000).Bytes(),
       "-2.25"},
      {"extended zero", FormBytes().Byte(5).Quad(0).Word(0).Bytes(), "0"},
      {"single 2.5", FormBytes().Byte(15).Long(0x40200000).Bytes(), "2.5s"},
      {"single 0.1 shown as its extended value", FormBytes().Byte(15).Long(0x3DCCCCCD).Bytes(),
       "0.100000001490116s"},
      {"currency 1.5 kept scaled", FormBytes().Byte(16).Quad(15000).Bytes(), "15000c"},
      {"date", FormBytes().Byte(17).Quad(DoubleBits(36526.5)).Bytes(), "36526.5d"},
      {"string", FormBytes().String("OK").Bytes(), "'OK'"},
      {"empty string", FormBytes().String("").Bytes(), "''"},
      {"quote and control characters", FormBytes().String("Don't\r\nstop").Bytes(),
       "'Don'#39't'#13#10'stop'"},
      {"characters above 127 stay", FormBytes().String("caf\xe9").Bytes(), "'caf\xe9'"},
      {"long string on one line",
       FormBytes().Byte(12).Long(300).Raw(longText).Bytes(), "'" + longText + "'"},
      {"wide string", FormBytes().Byte(18).Long(4).Word('A').Word('b').Word(0xE9).Word(0x263A)
                          .Bytes(),
       "'Ab'#233#9786"},
      {"empty wide string", FormBytes().Byte(18).Long(0).Bytes(), "''"},
      {"identifier", FormBytes().Ident("clWindow").Bytes(), "clWindow"},
      {"false", FormBytes().Byte(8).Bytes(), "False"},
      {"true", FormBytes().Byte(9).Bytes(), "True"},
      {"nil", FormBytes().Byte(13).Bytes(), "nil"},
      {"set", FormBytes().Byte(11).Short("fsBold").Short("fsItalic").Byte(0).Bytes(),
       "[fsBold, fsItalic]"},
      {"empty set", FormBytes().Byte(11).Byte(0).Bytes(), "[]"},
      {"list", FormBytes().Byte(1).String("One").String("Two").End().Bytes(),
       "(\r\n    'One'\r\n    'Two')"},
      {"nested list", FormBytes().Byte(1).Int8(1).Byte(1).Int8(2).End().End().Bytes(),
       "(\r\n    1\r\n    (\r\n      2))"},
      {"empty list", FormBytes().Byte(1).End().Bytes(), "()"},
      {"short binary", FormBytes().Byte(10).Long(3).Byte(0x0A).Byte(0x0B).Byte(0xFF).Bytes(),
       "{0A0BFF}"},
      {"binary in lines of 32 bytes", FormBytes().Byte(10).Long(40).Raw(hex40).Bytes(),
       "{\r\n    " + Repeat("5A", 32) + "\r\n    " + Repeat("5A", 8) + "}"},
      {"collection",
       FormBytes().Byte(14).Byte(1).Property("Caption").String("A").End()
           .Int8(2).Byte(1).Property("Width").Int16(300).End().End().Bytes(),
       "<\r\n    item\r\n      Caption = 'A'\r\n    end\r\n    item [2]\r\n"
       "      Width = 300\r\n    end>"},
      {"empty collection", FormBytes().Byte(14).End().Bytes(), "<>"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole text is compared, so an extra or missing line fails the case as well.
    EXPECT_EQ(ConvertFormToText(OnePropertyForm(c.value), "Form1.dfm"),
              "object Form1: TForm1\r\n  P = " + c.expected + "\r\nend\r\n");
  }
}

TEST(FormConverterTest, FloatsAreWrittenAsTheClassLibraryDoes) {
  // Values carry 15 significant digits. The exponent form is used from 1E15 upward and below
  // 0.0001, so 1e14 is written out and 0.00001 becomes 1E-5. 2/3 rounds its last digit up to 7.
  const std::pair<long double, const char*> cases[] = {
      {0.0L, "0"},
      {1e14L, "100000000000000"},
      {1e15L, "1E15"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {-1234.5L, "-1234.5"},
      {1.0L / 3.0L, "0.333333333333333"},
      {2.0L / 3.0L, "0.666666666666667"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {-2.5e-7L, "-2.5E-7"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(FormatFloatGeneral(value), expected);
}

// A form with a panel that holds a button and a list box with items, the
// shape of the forms the import reads.
std::string NestedForm() {
  FormBytes form;
  form.Header16("FORM1")
      .Object("TForm1", "Form1")
      .Property("Left").Int16(200)
      .Property("Caption").String("Main form")
      .Property("Font.Style").Byte(11).Short("fsBold").Byte(0)
      .End()
      .Object("TPanel", "Panel1")
      .Property("Height").Int8(100)
      .Property("Width").Int16(250)
      .End()
      .Object("TButton", "Button1")
      .Property("Caption").String("OK")
      .Property("OnClick").Ident("Button1Click")
      .End()
      .End()
      .Object("TListBox", "ListBox1")
      .Property("Items.Strings").Byte(1).String("One").String("Two").End()
      .End()
      .End()
      .End()
      .End();
  return form.Bytes();
}

TEST(FormConverterTest, NestedObjectsIndentTwoBlanksPerLevel) {
  testing::ExpectMatchesGolden(ConvertFormToText(NestedForm(), "nested.dfm"),
                               "platform/forms/nested.txt");
}

TEST(FormConverterTest, InheritedInlineAndChildPositions) {
  FormBytes form;
  // The third argument of Object sets flag bits, and the fourth gives the bytes of the child
  // position. A TTimer with an empty name checks an unnamed object.
  form.Header16("FORM2")
      .Object("TForm2", "Form2", 1)
      .Property("Caption").String("Derived")
      .End()
      .Object("TButton", "Button1", 1 | 2, FormBytes().Int8(3).Bytes())
      .Property("Left").Int8(8)
      .End()
      .End()
      .Object("TFrame1", "Frame11", 4)
      .End()
      .End()
      .Object("TLabel", "Label1", 2, FormBytes().Int16(1000).Bytes())
      .End()
      .End()
      .Object("TTimer", "")
      .End()
      .End()
      .End()
      .End();
  testing::ExpectMatchesGolden(ConvertFormToText(form.Bytes(), "inherited.dfm"),
                               "platform/forms/inherited.txt");
}

TEST(FormConverterTest, AcceptsA32BitResourceHeader) {
  FormBytes body;
  body.Raw("TPF0").Object("TForm1", "Form1").End().End();
  FormBytes file;
  // The empty entry that 32-bit resource files begin with.
  file.Long(0).Long(32).Word(0xFFFF).Word(0).Word(0xFFFF).Word(0).Long(0).Word(0).Word(0)
      .Long(0).Long(0);
  // The form's entry: named FORM1 in wide characters, padded to four bytes.
  const std::uint32_t headerSize = 8 + 4 + 12 + 16;
  file.Long(static_cast<std::uint32_t>(body.Bytes().size())).Long(headerSize)
      .Word(0xFFFF).Word(10)
      .Word('F').Word('O').Word('R').Word('M').Word('1').Word(0)
      .Long(0).Word(0x1030).Word(0x0409).Long(0).Long(0)
      .Raw(body.Bytes());
  EXPECT_EQ(ConvertFormToText(file.Bytes(), "Form1.res"), "object Form1: TForm1\r\nend\r\n");
}

void ExpectConversionError(const std::string& bytes, const std::string& message) {
  // The case passes only if FormConvertError carries exactly this message. No throw records a
  // failure, and any other exception escapes and fails the test.
  try {
    ConvertFormToText(bytes, "/forms/Bad.dfm");
    ADD_FAILURE() << "no error for: " << message;
  } catch (const FormConvertError& error) {
    EXPECT_EQ(error.what(), message);
  }
}

TEST(FormConverterTest, DamagedAndForeignFilesGiveAnErrorNamingTheFile) {
  const std::string nested = NestedForm();
  const std::string notAResource = "Form file /forms/Bad.dfm is not a component resource.";
  const std::string endsEarly =
      "Form file /forms/Bad.dfm ends before its component data is complete.";
  // Every cut through the data ends early, never out of bounds.
  for (std::size_t length = 19; length < nested.size(); ++length) {
    SCOPED_TRACE(length);
    ExpectConversionError(nested.substr(0, length), endsEarly);
  }
  // Text is refused, and so is an empty file. The rest are a header of type 3 instead of 10, a
  // name without its terminator, and the signature TPF1.
  ExpectConversionError("object Form1: TForm1\r\nend\r\n", notAResource);
  ExpectConversionError("", notAResource);
  ExpectConversionError(FormBytes().Byte(0xFF).Word(3).Raw("X").Byte(0).Bytes(), notAResource);
  ExpectConversionError(FormBytes().Byte(0xFF).Word(10).Raw("FORM1").Bytes(), notAResource);
  ExpectConversionError(FormBytes().Byte(0xFF).Word(10).Raw("FORM1").Byte(0).Word(0).Long(9)
                            .Raw("TPF1").Bytes(),
                        notAResource);
  ExpectConversionError(OnePropertyForm(FormBytes().Byte(20).Short("x").Bytes()),
                        "Form file /forms/Bad.dfm holds an unknown value type 20.");
  // A negative length is damage, whatever the value's type.
  for (const int type : {10, 12, 18}) {
    SCOPED_TRACE(type);
    // A length of 0xFFFFFFFF is negative when read as signed, for binary (10), long string (12)
    // and wide string (18) alike.
    ExpectConversionError(OnePropertyForm(FormBytes().Byte(type).Long(0xFFFFFFFF).Bytes()),
                          "Form file /forms/Bad.dfm holds damaged component data.");
  }
}

TEST(FormConverterTest, ConvertsAFileOnDisk) {
  const std::string folder = testing::MakeTempFolder();
  const std::string path = folder + "Nested.DFM";
  std::ofstream(path, std::ios::binary) << NestedForm();
  // The file's path becomes the name used in the conversion's messages.
  EXPECT_EQ(ConvertFormFileToText(path), ConvertFormToText(NestedForm(), path));
  try {
    ConvertFormFileToText(folder + "Missing.dfm");
    ADD_FAILURE() << "a missing file converted";
  } catch (const FormConvertError& error) {
    // An open failure adds the system's error text; a folder opens but cannot be read.
    EXPECT_EQ(error.what(),
              "Could not open form file " + folder + "Missing.dfm: No such file or directory.");
  }
  try {
    ConvertFormFileToText(folder);  // opens, but cannot be read
    ADD_FAILURE() << "a folder converted";
  } catch (const FormConvertError& error) {
    EXPECT_EQ(error.what(), "Could not read form file " + folder + ".");
  }
}

std::string ConversionErrorOf(const std::string& path) {
  try {
    ConvertFormFileToText(path);
  } catch (const FormConvertError& error) {
    return error.what();
  }
  return "(converted)";
}

TEST(FormConverterTest, OnlyARegularFileOfAFormsSizeIsRead) {
  const testing::TimeLimit limit(20);
  const std::string folder = testing::MakeTempFolder();
  const std::string fifo = folder + "Fifo.dfm";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Larger than any form, but made of holes: refused before it is read.
  const std::string huge = folder + "Huge.dfm";
  // The file is set to one byte past 64 MiB by ftruncate, so it is mostly holes and costs no disk
  // space.
  const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, (64 << 20) + 1), 0);
  ::close(fd);
  // Within the size, but its header shows at once that it is no form.
  const std::string text = folder + "Notes.dfm";
  testing::WriteFileBytes(text, std::string(1 << 20, 'x'));
  // /dev/zero, the FIFO, the oversized file and a megabyte of text all get the same refusal.
  for (const std::string& path : {std::string("/dev/zero"), fifo, huge, text}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ConversionErrorOf(path), "Form file " + path + " is not a component resource.");
  }
  // A form whose data stands past the header's first look still converts.
  FormBytes padded;
  const std::string body = FormBytes().Raw("TPF0").Object("TForm1", "Form1").End().End().Bytes();
  const std::size_t padding = 1 << 20;
  // An empty first entry, then a 1 MiB entry of another type (2), then the form's entry of type
  // 10. The form data therefore begins past the first megabyte.
  padded.Long(0).Long(32).Word(0xFFFF).Word(0).Word(0xFFFF).Word(0).Long(0).Word(0).Word(0)
      .Long(0).Long(0);
  padded.Long(static_cast<std::uint32_t>(padding)).Long(32).Word(0xFFFF).Word(2).Word(0xFFFF)
      .Word(1).Long(0).Word(0).Word(0).Long(0).Long(0).Raw(std::string(padding, '\0'));
  padded.Long(static_cast<std::uint32_t>(body.size())).Long(32).Word(0xFFFF).Word(10)
      .Word(0xFFFF).Word(1).Long(0).Word(0).Word(0).Long(0).Long(0).Raw(body);
  testing::WriteFileBytes(folder + "Padded.dfm", padded.Bytes());
  EXPECT_EQ(ConvertFormFileToText(folder + "Padded.dfm"), "object Form1: TForm1\r\nend\r\n");
}

// A form as the IDE writes large ones: panels of group boxes nested six
// deep, each with its edits and a list box, and a megabyte picture; about
// FormSize bytes.
std::string RealLookingForm(std::size_t formSize) {
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").Property("Caption").String("Order entry")
      .Property("ClientHeight").Int16(480).Property("ClientWidth").Int16(640).End();
  const std::size_t picture = 1 << 20;
  // Panels are added until the data plus the picture reaches formSize. Each panel holds six group
  // boxes nested inside one another, and each box has four edits and a list box.
  for (int n = 1; form.Bytes().size() + picture < formSize; ++n) {
    const std::string panel = std::to_string(n);
    form.Object("TPanel", "Panel" + panel).Property("Left").Int8(8).Property("Top").Int16(8 * n % 400)
        .Property("Width").Int16(300).Property("Height").Int16(120).End();
    for (int depth = 0; depth < 6; ++depth) {
      const std::string box = panel + "_" + std::to_string(depth);
      form.Object("TGroupBox", "GroupBox" + box).Property("Left").Int8(4).Property("Top").Int8(4)
          .Property("Caption").String("Details").End();
      for (int k = 0; k < 4; ++k) {
        form.Object("TEdit", "Edit" + box + "_" + std::to_string(k)).Property("Left").Int8(8)
            .Property("Top").Int8(16 + 24 * k).Property("TabOrder").Int8(k).Property("Text")
            .String("").End().End();
      }
      form.Object("TListBox", "ListBox" + box).Property("Items.Strings").Byte(1).String("First")
          .String("Second").End().End().End();
    }
    // Seven Ends close the six open group boxes and then the panel.
    for (int depth = 0; depth <= 6; ++depth) form.End();
  }
  form.Object("TImage", "Image1").Property("Picture.Data").Byte(10)
      .Long(static_cast<std::uint32_t>(picture)).Raw(std::string(picture, '\x42')).End().End();
  form.End().End();
  return form.Bytes();
}

TEST(FormConverterTest, TextFarLargerThanItsDataIsRefusedAsSoonAsItShows) {
  // A megabyte of one-byte values inside lists nested 990 deep: each value
  // would be indented by the whole depth, some 2 GB of text. It is refused
  // at once, long before that.
  const testing::TimeLimit limit(20);
  constexpr int kDepth = 990;
  FormBytes value;
  // 990 list openers, then a megabyte of values, then 990 list ends.
  for (int i = 0; i < kDepth; ++i) value.Byte(1);
  value.Raw(std::string(1 << 20, '\x09'));
  for (int i = 0; i < kDepth; ++i) value.End();
  const auto start = std::chrono::steady_clock::now();
  ExpectConversionError(OnePropertyForm(value.Bytes()),
                        "Form file /forms/Bad.dfm holds damaged component data.");
  // The refusal within one second shows that the text was not built before the refusal.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  // Data whose text is a few times its size is no damage, however large.
  const std::string blob = FormBytes().Byte(10).Long(4 << 20).Raw(std::string(4 << 20, '\x5A'))
                               .Bytes();
  EXPECT_GT(ConvertFormToText(OnePropertyForm(blob), "Blob.dfm").size(), 8u << 20);
  const std::string real = RealLookingForm(4 << 20);
  const std::string text = ConvertFormToText(real, "Real.dfm");
  EXPECT_GT(text.size(), 2 * real.size());
  EXPECT_TRUE(text.ends_with("end\r\n"));
}

// Objects nested forty deep, each with a property line, lie far within the
// bound at every point: the deeper lines are long, but so is their data.
TEST(FormConverterTest, DeeplyNestedObjectsConvert) {
  FormBytes form;
  form.Header16("FORM1").Object("TForm1", "Form1").End();
  // 200 chains of panels, each 40 deep, all inside Form1, whose children stay open until the final
  // End.
  for (int copy = 0; copy < 200; ++copy) {
    for (int depth = 0; depth < 40; ++depth)
      form.Object("TPanel", "P" + std::to_string(copy) + "_" + std::to_string(depth))
          .Property("Tag").Int8(1).End();
    for (int depth = 0; depth < 40; ++depth) form.End();
  }
  form.End();
  const std::string text = ConvertFormToText(form.Bytes(), "Deep.dfm");
  // Each level adds two blanks, so a panel 39 deep has its Tag line indented 80 blanks. The search
  // also matches deeper lines, since 80 blanks lie within longer indents.
  EXPECT_NE(text.find(std::string(80, ' ') + "Tag = 1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tarnholt
