#include <gtest/gtest.h>

#include "platform/html_export.h"
#include "platform/rtf_export.h"
#include "tests/platform/rtf_checks.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

// Every kind of look and every character the formats must escape: braces and
// backslashes, markup, a TAB, a control character, bytes above 127 (é, €),
// the three forms of line break, an empty first and an empty middle line.
StyledText Sample() {
  StyledText text;
  text.fontFamily = "Courier New";
  text.fontPoints = 9.75;
  text.fixedPitch = true;
  text.plain = {{0, 0, 0}, {255, 255, 255}};
  text.styles = {
      {{0, 0, 0}, {255, 255, 255}},                   // plain
      {{0, 0, 0}, {255, 255, 255}, true},             // keyword
      {{0, 0, 128}, {255, 255, 255}, false, true},    // comment
      {{0, 0, 255}, {255, 255, 255}},                 // string
      {{128, 0, 0}, {255, 255, 192}, false, false, true},  // marked
  };
  text.runs = {
      {0, "\r\n"},
      {1, "unit"},
      {0, " Caf\xe9;\r\n\r\n"},
      {2, "{ a \\ b }\n"},
      {1, "const"},
      {0, "\tPrice = "},
      {3, "'\x80 <5> & \"x\"'"},
      {0, ";\r"},
      {4, "bell\x07"},
  };
  return text;
}

TEST(StyledTextExport, RtfMatchesGoldenAndIsWellFormed) {
  const std::string rtf = RtfFromStyledText(Sample());
  testing::ExpectMatchesGolden(rtf, "platform/export/sample.rtf");
  EXPECT_EQ(testing::RtfStructureFault(rtf), "");
}

TEST(StyledTextExport, HtmlMatchesGolden) {
  testing::ExpectMatchesGolden(HtmlFromStyledText(Sample(), "unit1 <draft>.pas"),
                               "platform/export/sample.htm");
}

TEST(StyledTextExport, SerifTextAndEmptyText) {
  StyledText text;
  text.fontFamily = "Times New Roman";
  text.fontPoints = 12;
  text.fixedPitch = false;
  const std::string rtf = RtfFromStyledText(text);
  EXPECT_EQ(testing::RtfStructureFault(rtf), "");
  EXPECT_NE(rtf.find("\\froman\\fprq2\\fcharset0 Times New Roman;"), std::string::npos);
  EXPECT_NE(rtf.find("\\fs24"), std::string::npos);
  const std::string html = HtmlFromStyledText(text, "");
  EXPECT_NE(html.find("font-family: \"Times New Roman\", serif; font-size: 12pt;"), std::string::npos);
  EXPECT_NE(html.find("<pre>\r\n</pre>"), std::string::npos);
}

}  // namespace
}  // namespace tarnholt
