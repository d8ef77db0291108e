// The check before every generator against what Delphi compiles: each case
// edits the led sample; a case the check lets through generates a unit that
// compiles with Free Pascal for the versions that have its construct, and a
// case the check refuses names its item and says why.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "definition/definition_reader.h"
#include "generation/component_unit.h"
#include "generation/definition_check.h"
#include "platform/line_writer.h"
#include "tests/support/golden.h"
#include "tests/support/pascal_compiler.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::DelphiVersion;
using testing::kAllDelphiVersions;
using testing::kDelphi32Versions;

// Default parameters and the overload directive came with Delphi 4.
constexpr DelphiVersion kDelphi4Only[] = {DelphiVersion::Delphi4};

struct RuleCase {
  const char* what;
  std::function<void(ComponentDef&)> edit;
  // Empty: the check lets the case through and its unit compiles for
  // Versions. Else a part of the check's message, naming the item.
  std::string refusal;
  std::span<const DelphiVersion> versions = kAllDelphiVersions;
};

std::unique_ptr<ComponentDef> LedSample() {
  auto def = std::make_unique<ComponentDef>();
  testing::ScriptedUi ui;
  EXPECT_TRUE(LoadDefinition(*def, testing::TestDataPath("../samples/led/led.cd"), ui, "/tmp/"));
  def->MainInfo.FileName = "led.cd";
  return def;
}

[[maybe_unused]] void Add(ComponentDef& def, const ItemDef& item) {
  ++def.Count;
  def.Item(def.Count) = item;
}

// Headers, argument lists and the uses list.
std::vector<RuleCase> HeaderCases() {
  return {};
}

ItemDef Property(const char* name, const char* type, const char* value) {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  item.Prop.PropDefault = value;
  return item;
}

ItemDef Variable(const char* name, const char* type, const char* value) {
  ItemDef item;
  InitVariableItem(item, name);
  item.Var.DataType = type;
  item.Var.Default = value;
  return item;
}

// A case that adds Items to the sample; Declarations, when given, go at the
// top of the interface part.
std::function<void(ComponentDef&)> Adding(std::vector<ItemDef> items, StringList declarations = {}) {
  return [items = std::move(items), declarations = std::move(declarations)](ComponentDef& def) {
    if (!declarations.empty()) def.Global.Code = declarations;
    for (const ItemDef& item : items) Add(def, item);
  };
}

// Defaults, initial values and types.
std::vector<RuleCase> ValueCases() {
  return {
      // A variable's initial value is set in the constructor, which sees the
      // component's members and every unit it uses.
      {"names and calls as initial values",
       Adding({Variable("Started", "Longint", "GetTickCount"), Variable("Span", "Integer", "Width"),
               Variable("WasOn", "Boolean", "Enabled")}),
       ""},
      {"the class library's constants as property defaults",
       Adding({Property("Capacity", "Longint", "MaxListSize"),
               Property("Answer", "Integer", "IDCANCEL")}),
       ""},
      {"well-formed expressions of every kind",
       Adding({Variable("Half", "Integer", "Width div 2"),
               Variable("Slot", "Longint", "GetTickCount mod 10"),
               Variable("Bits", "Integer", "(1 shl 3) or 2"),
               Variable("Top", "Integer", "High(Integer)"),
               Property("Styles", "TFontStyles", "[fsBold, fsItalic]"),
               Property("Step", "Integer", "-1"), Variable("Rate", "Double", "1.5e3"),
               Variable("Code", "Byte", "Ord('A') { a letter }")}),
       ""},
      {"string expressions", Adding({Variable("Joined", "String", "'abc' + 'def'"),
                                     Property("Heading", "String", "'abc' + 'def'"),
                                     Variable("Line", "String", "'Line' + #13#10"),
                                     Variable("Named", "String", "'a' + Separator")},
                                    {"const", "  Separator = '; ';"}),
       ""},
      // Nothing cuts the constant's value at its ";".
      {"a character constant whose value is a semicolon",
       Adding({Property("Sep", "Char", "XqSep")}, {"const", "  XqSep = ';';"}), ""},
      {"whole numbers followed by a blank",
       Adding({Property("Small", "Byte", "5 "), Property("Medium", "SmallInt", "5 "),
               Variable("Large", "Cardinal", "5 ")}),
       ""},
      // Cardinal holds 32 bits from Delphi 4 on.
      {"Cardinal at its maximum", Adding({Variable("Most", "Cardinal", "4294967295"),
                                           Property("AllBits", "Cardinal", "$FFFFFFFF")}),
       "", kDelphi4Only},
      {"a variable of a type that is no type name",
       Adding({Variable("FBuf", "String[20]", "'abc'"), Variable("FDigit", "0..9", "5"),
               Variable("FRgb", "array[1..3] of Byte", "")}),
       ""},
      // No default clause, and the constant assigned as it is.
      {"string types of the class library",
       Adding({Property("Title", "TCaption", "'Hello'"), Property("Greeting", "TCaption", "Hello"),
               Property("Path", "TFileName", "'led.ini'")},
              {"const", "  Hello = 'Hi';"}),
       ""},

      // Its type is the parent's, which only the units declare.
      {"an inherited property given a default of another type than it says",
       [](ComponentDef& def) {
         ItemDef visible = Property("Visible", "Integer", "True");
         visible.Prop.IN = true;
         Add(def, visible);
       },
       ""},
      {"a malformed default of an inherited property",
       [](ComponentDef& def) {
         ItemDef visible = Property("Visible", "Boolean", "True False");
         visible.Prop.IN = true;
         Add(def, visible);
       },
       "The default True False of property Visible is no well-formed expression: False follows "
       "True without an operator between them."},

      {"a property of a sized string type",
       Adding({Property("Value", "String[20]", "'abc'")}),
       "The type String[20] of property Value is no type name, and a property's type must be one.  "
       "Declare a named type for it (TValueType = String[20];)"},
      {"a property of a subrange", Adding({Property("Digit", "0..9", "")}),
       "The type 0..9 of property Digit is no type name"},
      {"a property of an array type", Adding({Property("Rgb", "array[1..3] of Byte", "")}),
       "The type array[1..3] of Byte of property Rgb is no type name"},
      {"a text run into names", Adding({Variable("Odd", "Integer", "a'b'c")}),
       "The initial value a'b'c of variable Odd is no well-formed expression: 'b' follows a "
       "without an operator between them."},
      {"two words", Adding({Property("Greeting2", "String", "Hello World")}),
       "The default Hello World of property Greeting2 is no well-formed expression: World "
       "follows Hello without an operator between them."},
      {"a quoted text for a number", Adding({Property("Count", "Integer", "'5'")}),
       "The default '5' of property Count does not suit its type Integer."},
      {"a number for a Boolean", Adding({Variable("Shown", "Boolean", "1")}),
       "The initial value 1 of variable Shown does not suit its type Boolean."},
      {"True for a whole number", Adding({Property("Level", "Byte", "True")}),
       "The default True of property Level does not suit its type Byte."},
      {"a number for a string type of the class library", Adding({Property("Title", "TCaption", "5")}),
       "The default 5 of property Title does not suit its type TCaption."},
      {"a whole number beyond Cardinal", Adding({Variable("Most", "Cardinal", "4294967296")}),
       "The initial value 4294967296 of variable Most does not suit its type Cardinal."},
  };
}

// What Tarnholt knows of the items: the catalogue's classes, the standard
// events, links and editors.
std::vector<RuleCase> ItemCases() {
  return {};
}

TEST(CheckRule, WhatTheCheckLetsThroughCompilesAndWhatItRefusesIsNamed) {
  std::vector<RuleCase> cases = {{"the sample as shipped", [](ComponentDef&) {}, ""}};
  for (std::vector<RuleCase> more : {HeaderCases(), ValueCases(), ItemCases()})
    cases.insert(cases.end(), more.begin(), more.end());
  const bool compile = testing::FreePascalCompiler().has_value();
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ComponentDef> def = LedSample();
    c.edit(*def);
    const std::string problem = DefinitionProblem(*def);
    if (!c.refusal.empty()) {
      EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
      continue;
    }
    ASSERT_EQ(problem, "");
    if (!compile) continue;
    StringLineWriter out;
    WriteComponentUnit(out, *def, false, true, {2026, 1, 15, 10, 0});
    testing::ExpectCompiles({out.Text(), {}}, c.versions);
  }
  if (!compile) GTEST_SKIP() << "fpc is not installed; the units were not compiled";
}

}  // namespace
}  // namespace tarnholt
