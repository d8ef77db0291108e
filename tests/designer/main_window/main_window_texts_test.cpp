// What the Properties and Variables pages store for the generated unit, typed
// as a user types it: string defaults become Pascal literals, a type change
// clears a default the new type cannot take, and method bodies the developer
// never edited follow the property's type and special kind. Each unit made
// from the result compiles (with Free Pascal, where it is installed).

#include <gtest/gtest.h>

#include "definition/item_rules.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "generation/component_unit.h"
#include "platform/line_writer.h"
#include "platform/text.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/support/pascal_compiler.h"

namespace tarnholt {
namespace {

using testing::Text;

class MainWindowTextsTest : public testing::MainWindowDriving {
 protected:
  // The unit the open definition gives now.
  static std::string Unit() {
    StringLineWriter out;
    WriteComponentUnit(out, *CurrentDef, false, true, {2026, 1, 15, 10, 0});
    return out.Text();
  }
  static bool HasLine(const std::string& unit, const std::string& line) {
    for (const std::string& each : SplitLines(unit))
      if (each == line) return true;
    return false;
  }
  // The lines of the body of the method whose heading begins with Heading,
  // up to its "end;".
  static std::vector<std::string> Body(const std::string& unit, const std::string& heading) {
    std::vector<std::string> body;
    bool in = false;
    for (const std::string& line : SplitLines(unit)) {
      if (!in && line.starts_with(heading)) {
        in = true;
      } else if (in) {
        body.push_back(line);
        if (line == "end;") break;
      }
    }
    return body;
  }
  ItemDef& Named(const std::string& name) {
    for (int i = 1; i <= CurrentDef->Count; ++i)
      if (ItemName(Item(i)) == name) return Item(i);
    ADD_FAILURE() << "no item " << name;
    return Item(1);
  }
};

TEST_F(MainWindowTextsTest, AnApostropheInAStringDefaultIsDoubled) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  Add("Greeting", "String");
  Retype(window->PropDefault, "It's ok");
  Leave();
  EXPECT_EQ(Text(window->PropDefault->currentText()), "'It''s ok'");
  EXPECT_EQ(Named("Greeting").Prop.PropDefault, "'It''s ok'");
  // A value the developer quoted is Pascal already and stays as typed.
  Add("Motto", "String");
  Retype(window->PropDefault, "'Don''t'");
  Leave();
  EXPECT_EQ(Named("Motto").Prop.PropDefault, "'Don''t'");

  ClickTab(kVariablesPage);
  Add("FOwnerName", "String");
  Retype(window->VariableDefault, "Bob's");
  Leave();
  EXPECT_EQ(Text(window->VariableDefault->currentText()), "'Bob''s'");
  EXPECT_EQ(Named("FOwnerName").Var.Default, "'Bob''s'");

  const std::string unit = Unit();
  EXPECT_TRUE(HasLine(unit, "     FGreeting := 'It''s ok';")) << unit;
  EXPECT_TRUE(HasLine(unit, "     FMotto := 'Don''t';")) << unit;
  EXPECT_TRUE(HasLine(unit, "     FOwnerName := 'Bob''s';")) << unit;
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

TEST_F(MainWindowTextsTest, ATypeChangeClearsADefaultTheNewTypeCannotTake) {
  struct Case {
    const char* from;
    const char* value;
    const char* to;
    const char* kept;  // the default afterwards
  };
  const Case cases[] = {
      {"Boolean", "False", "Integer", ""},
      {"Integer", "3", "Boolean", ""},
      {"Integer", "3", "String", ""},
      {"String", "Hello", "Double", ""},  // left as 'Hello'
      {"Double", "2.5", "Longint", ""},
      {"Integer", "3", "Longint", "3"},
      {"Integer", "3", "Double", "3"},
      {"Boolean", "True", "WordBool", "True"},  // not lost on the way, at Word
      // A constant or an expression may be of any type; an unknown type is not judged.
      {"TLevel", "MaxLevel", "Boolean", "MaxLevel"},
      {"Boolean", "False", "TLampState", "False"},
  };
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  int number = 0;
  for (const Case& c : cases) {
    const std::string name = "P" + std::to_string(++number);
    SCOPED_TRACE(name + ": " + c.from + " " + c.value + " -> " + c.to);
    Add(name, c.from);
    Retype(window->PropDefault, c.value);
    Leave();
    Retype(window->PropType, c.to);
    EXPECT_EQ(Text(window->PropDefault->currentText()), c.kept);
    EXPECT_EQ(Named(name).Prop.PropDefault, c.kept);
    Leave();
  }
}

TEST_F(MainWindowTextsTest, ABooleanPropertyWithADefaultTurnedIntegerCompiles) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  Add("Lit", "Boolean");
  Retype(window->PropDefault, "False");
  Leave();
  Retype(window->PropType, "Integer");
  Leave();
  const std::string unit = Unit();
  EXPECT_TRUE(HasLine(unit, "        property Lit : Integer read FLit write FLit;")) << unit;
  EXPECT_FALSE(HasLine(unit, "     FLit := False;")) << unit;
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

TEST_F(MainWindowTextsTest, UneditedBodiesFollowTheTypeAndSpecialKind) {
  ComponentDef def = testing::EmptyDefinition(folder);
  def.MainInfo.Units->push_back("Graphics");  // for TFont
  Open(def);
  ClickTab(kPropertiesPage);
  // Added in name order, so that generating, which sorts, moves none.
  Add("Glow", "Integer");
  testing::ClickBox(window->UseWriteMethod);
  Add("Lamp", "Integer");
  testing::ClickBox(window->UseReadMethod);
  testing::ClickBox(window->UseWriteMethod);
  Add("Lit", "Integer");
  testing::ClickBox(window->UseWriteMethod);
  // Generating fills the bodies; the developer then edits Glow's.
  Unit();
  ASSERT_TRUE(Named("Lit").Code.has_value());
  Named("Glow").Code = StringList{"begin", "     FGlow := Value * 2;", "end;"};

  ClickLine(kPropertiesPage, "Lit : Integer");
  Retype(window->PropType, "TFont");
  EXPECT_EQ(Text(window->PropSpecialCombo->currentText()), "Object type (auto create and free)");
  ClickLine(kPropertiesPage, "Glow : Integer");
  Retype(window->PropType, "TFont");
  Leave();

  std::string unit = Unit();
  // As a property added as TFont: the created font is assigned to, and freed.
  EXPECT_EQ(Body(unit, "procedure TDial.SetLit(Value : TFont);"),
            (std::vector<std::string>{"begin", "     { Use Assign method because TFont is an object type",
                                      "       and FLit has been created. }", "     FLit.Assign(Value);",
                                      "", "     { If changing this property affects the appearance of",
                                      "       the component, call Invalidate here so the image will be",
                                      "       updated. }", "     { Invalidate; }", "end;"}));
  EXPECT_TRUE(HasLine(unit, "     FLit.Free;")) << unit;
  // An edited body stays the developer's.
  EXPECT_EQ(Body(unit, "procedure TDial.SetGlow(Value : TFont);"),
            (std::vector<std::string>{"begin", "     FGlow := Value * 2;", "end;"}));

  // The special kind changed by hand: the bodies made for it follow again.
  ClickLine(kPropertiesPage, "Lamp : Integer");
  PickRow(window->PropSpecialCombo, "Index with [I : Longint]");
  ASSERT_EQ(Named("Lamp").Prop.SP, psIndexedI);
  unit = Unit();
  const std::vector<std::string> write = Body(unit, "procedure TDial.SetLamp(");
  ASSERT_GE(write.size(), 2u) << unit;
  EXPECT_EQ(write[1], "     { Update the component based on argument I");
  const std::vector<std::string> read = Body(unit, "function TDial.GetLamp(");
  ASSERT_GE(read.size(), 2u) << unit;
  EXPECT_EQ(read[1], "     { Return Integer value based on I }");

  TARNHOLT_SKIP_WITHOUT_FPC();
  Named("Glow").Code = StringList{"begin", "     FGlow.Assign(Value);", "end;"};
  testing::ExpectCompiles({Unit(), {}});
}

}  // namespace
}  // namespace tarnholt
