#include "platform/message_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tarnholt {
namespace {

const std::string kFuer = "/home/ann/f\xC3\xBCr/";
const std::string kCyrillic = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80";  // Пример

// Each part keeps its encoding: the texts are Windows-1252, the paths
// UTF-8; each is counted and cut by the characters it shows.
TEST(MessageText, TextsAndPathsEachInTheirOwnEncoding) {
  const MessageText text = "Save " + MessageText::Path(kFuer + kCyrillic) + "? \xA9";
  EXPECT_EQ(text.Utf8(), "Save " + kFuer + kCyrillic + "? \xC2\xA9");
  EXPECT_EQ(text.Cp1252(), "Save /home/ann/f\xFCr/??????? \xA9");
  EXPECT_EQ(text.Length(), 5 + 14 + 6 + 3);
  EXPECT_EQ(text.Left(5 + 15).Utf8(), "Save " + kFuer + "\xD0\x9F");
  EXPECT_EQ(text.Left(100), text);
  EXPECT_EQ(text.LastCharacter(), U'\u00A9');
  EXPECT_EQ(MessageText::Path(kCyrillic).LastCharacter(), U'\u0440');
  EXPECT_EQ(MessageText().LastCharacter(), U'\0');
  // The same bytes as a text are another thing: the garbling of old.
  EXPECT_NE(MessageText(kFuer), MessageText::Path(kFuer));
  EXPECT_EQ(MessageText("a") + MessageText::Path("b") + "c", MessageText("abc"));
}

TEST(MessageText, AnErrorKeepsItsMessage) {
  const MessageError error("Could not open " + MessageText::Path(kFuer + kCyrillic));
  EXPECT_EQ(std::string(error.what()), "Could not open /home/ann/f\xFCr/??????");
  EXPECT_EQ(MessageOf(error).Utf8(), "Could not open " + kFuer + kCyrillic);
  EXPECT_EQ(MessageOf(std::runtime_error("Caf\xE9")).Utf8(), "Caf\xC3\xA9");
}

}  // namespace
}  // namespace tarnholt
