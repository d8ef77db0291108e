/*
 * Tests the Pascal text helpers in table-driven cases. StringLiteralValue decodes a whole literal,
 * and QuoteValue turns a value into a literal unless it already is one or is a well-formed
 * expression. ReadExpression classifies an expression's value form, and IsStringType recognises
 * string type names. Failures print the case text, bracketed where leading or trailing blanks
 * matter.
 */
#include "definition/pascal_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tarnholt {
namespace {

// A literal is a run of quoted pieces and #n character codes with nothing between them, and a
// doubled apostrophe inside quotes stands for one apostrophe. Codes may be decimal or $hex but
// must fit 0..255, so #256 and #$100 fail. Stray text, blanks, a trailing letter or an empty input
// all give nullopt.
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

// Text that is already one whole literal, or a well-formed expression beginning or ending with
// one, comes back unchanged. Anything else is wrapped in apostrophes with each inner apostrophe
// doubled, so The users' becomes 'The users'''. Empty input stays empty instead of becoming ''.
TEST(PascalTextTest, QuoteValueMakesOneWholeLiteral) {
  const std::pair<const char*, const char*> cases[] = {
      {"Hello", "'Hello'"},
      {"The users'", "'The users'''"},
      {"'Hi' she said", "'''Hi'' she said'"},
      {"'Tis fine", "'''Tis fine'"},
      {"'", "''''"},
      {"'Don''t'", "'Don''t'"},
      {"'a'#9'b'", "'a'#9'b'"},
      {"#13#10", "#13#10"},
      {"#1 fan", "'#1 fan'"},
      {" 'a' ", "' ''a'' '"},
      {"", ""},
      // A well-formed expression that begins or ends with a literal stays.
      {"'abc' + 'def'", "'abc' + 'def'"},
      {"'Line' + #13#10", "'Line' + #13#10"},
      {"'a' + SomeConst", "'a' + SomeConst"},
      {"SomeConst + 'a'", "SomeConst + 'a'"},
      {"'a' 'b'", "'''a'' ''b'''"},  // nothing joins the two literals
      {"'a' +", "'''a'' +'"},
      {"SomeConst", "'SomeConst'"},  // bare text is a text
      {"Copy(S, 1, 2)", "'Copy(S, 1, 2)'"},
  };
  for (const auto& [value, quoted] : cases) EXPECT_EQ(QuoteValue(value), quoted) << "[" << value << "]";
}

// Characters counts decoded characters: 'It''s' gives 4, and 'a' + #13#10 gives 3. Unary signs
// stack, so "- -2" is 2. A whole number too large to hold still reads as WholeNumber, but Whole
// stays nullopt. Comments are skipped, so the last row reads as 1 + 2.
TEST(PascalTextTest, WhatAnExpressionsFormTellsOfItsValue) {
  struct Case {
    const char* text;
    ValueForm form;
    std::size_t characters = 0;
    std::optional<std::int64_t> whole = std::nullopt;
  };
  const Case cases[] = {
      {"'abc'", ValueForm::Text, 3},
      {"'abc' + 'de'", ValueForm::Text, 5},
      {"('a' + #13#10)", ValueForm::Text, 3},
      {"'It''s'", ValueForm::Text, 4},
      {"'a' + X", ValueForm::Other},
      {"-5", ValueForm::WholeNumber, 0, -5},
      {" +$FF ", ValueForm::WholeNumber, 0, 255},
      {"- -2", ValueForm::WholeNumber, 0, 2},
      {"4294967295", ValueForm::WholeNumber, 0, 4294967295LL},
      {"99999999999999999999", ValueForm::WholeNumber},
      {"1 + 2", ValueForm::Other},
      {"1.5e3", ValueForm::RealNumber},
      {"1.", ValueForm::RealNumber},
      {"-2.5", ValueForm::RealNumber},
      {"1E-3", ValueForm::RealNumber},
      {"true", ValueForm::Truth},
      {"not True", ValueForm::Other},
      {"True.X", ValueForm::Other},
      {"[]", ValueForm::Set},
      {"[fsBold, fsItalic]", ValueForm::Set},
      {"['a'..'z', '_']", ValueForm::Set},
      {"nil", ValueForm::Other},
      {"Width", ValueForm::Other},
      {"P^.Next^.Value", ValueForm::Other},
      {"X is TButton", ValueForm::Other},
      {"(Owner as TForm).Width", ValueForm::Other},
      {"(* one *) 1 { and } + 2", ValueForm::Other},
  };
  // Every row must read without a Problem. Characters and Whole are compared only for the forms
  // that carry them.
  for (const Case& c : cases) {
    const PascalExpression read = ReadExpression(c.text);
    EXPECT_EQ(read.Problem, "") << c.text;
    EXPECT_EQ(read.Form, c.form) << c.text;
    if (c.form == ValueForm::Text) {
      EXPECT_EQ(read.Characters, c.characters) << c.text;
    }
    if (c.form == ValueForm::WholeNumber) {
      EXPECT_EQ(read.Whole, c.whole) << c.text;
    }
  }
  // Each of these texts must report a problem: incomplete syntax, operands with no operator
  // between them, a real with no leading digit, double quotes, or an assignment.
  for (const char* text : {"", "1..9", "a b", "'a' 'b'", "()", "[1,]", "F(1,)", "X.", "1 = = 2",
                           "not", "@", "inherited", "inherited 5", ".5", "\"a\"", "a := 1"})
    EXPECT_NE(ReadExpression(text).Problem, "") << "[" << text << "]";
}

// Names are matched ignoring case and surrounding blanks, and String[n] may have a blank before
// the bracket. A few named aliases also count. Character types, list types and look-alike names
// such as TCaptions are not string types.
TEST(PascalTextTest, StringTypes) {
  for (const char* type :
       {"String", "string", "ANSISTRING", "AnsiString", "ShortString", "shortstring", "WideString",
        "String[20]", "string[5]", "String [8]", " String ", "TCaption", "tfilename",
        "TComponentName", "TFontName", "TEditMask"})
    EXPECT_TRUE(IsStringType(type)) << type;
  for (const char* type : {"", "Char", "PChar", "TStrings", "TStringList", "Str", "String[", "StringGrid",
                           "AnsiChar", "TCaptions", "TMyCaption"})
    EXPECT_FALSE(IsStringType(type)) << type;
}

}  // namespace
}  // namespace tarnholt
