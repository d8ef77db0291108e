#include "definition/pascal_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnholt {
namespace {

TEST(PascalTextTest, WholeCharacterStrings) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"'abc'", "abc"},
      {"''", ""},
      {"'It''s'", "It's"},
      {"''''", "'"},
      {"'a'#13#10'b'", "a\r\nb"},
      {"#65", "A"},
      {"#$41#$6a", "Aj"},
      {"#0#255", std::string("\0\xff", 2)},
      {"'a''", std::nullopt},       // the closing apostrophe is doubled away
      {"'abc", std::nullopt},
      {"abc'", std::nullopt},
      {"'Hi' she said", std::nullopt},
      {"'a' 'b'", std::nullopt},     // nothing may stand between the pieces
      {" 'a'", std::nullopt},
      {"'a' + 'b'", std::nullopt},
      {"#", std::nullopt},
      {"#$", std::nullopt},
      {"#256", std::nullopt},
      {"#$100", std::nullopt},
      {"#65x", std::nullopt},
      {"#$4G", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, characters] : cases) EXPECT_EQ(StringLiteralValue(text), characters) << "[" << text << "]";
}

TEST(PascalTextTest, QuoteValueMakesOneWholeLiteral) {
  const std::pair<const char*, const char*> cases[] = {
      {"Hello", "'Hello'"},
      {"The users'", "'The users'''"},
      {"'Hi' she said", "'''Hi'' she said'"},
      {"'", "''''"},
      {"'Don''t'", "'Don''t'"},
      {"'a'#9'b'", "'a'#9'b'"},
      {"#13#10", "#13#10"},
      {"#1 fan", "'#1 fan'"},
      {" 'a' ", "' ''a'' '"},
      {"", ""},
  };
  for (const auto& [value, quoted] : cases) EXPECT_EQ(QuoteValue(value), quoted) << "[" << value << "]";
}

TEST(PascalTextTest, StringTypes) {
  for (const char* type : {"String", "string", "ANSISTRING", "AnsiString", "ShortString", "shortstring",
                           "WideString", "String[20]", "string[5]", "String [8]", " String "})
    EXPECT_TRUE(IsStringType(type)) << type;
  for (const char* type : {"", "Char", "PChar", "TStrings", "TStringList", "Str", "String[", "StringGrid",
                           "AnsiChar", "TCaption"})
    EXPECT_FALSE(IsStringType(type)) << type;
}

}  // namespace
}  // namespace tarnholt
