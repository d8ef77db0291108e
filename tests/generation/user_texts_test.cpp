// The developer's own texts where the generators put them: a closing brace
// inside a comment, an apostrophe inside a string literal, more editors than
// an editor unit holds, and the characters a page reads as markup. Each unit
// is compared where the text lands and compiled with Free Pascal for Delphi 1
// to 4 (where it is installed).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "definition/item_rules.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "generation/component_unit.h"
#include "generation/documentation_page.h"
#include "generation/property_editor_unit.h"
#include "platform/line_writer.h"
#include "platform/text.h"
#include "tests/support/golden.h"
#include "tests/support/pascal_compiler.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

// A fixed write time, so every generated unit's banner is the same on each run.
const LocalDateTime kWritten = {2026, 1, 15, 10, 0};

// Finds an item by name among items 1 to Count. On a miss it records a failure and returns item 1,
// so the caller still gets a reference and the test goes on.
ItemDef& Named(ComponentDef& def, std::string_view name) {
  for (int i = 1; i <= def.Count; ++i)
    if (ItemName(def.Item(i)) == name) return def.Item(i);
  ADD_FAILURE() << "no item " << name;
  return def.Item(1);
}

// A lamp with a described property and a described method, as New and Add
// leave it.
ComponentDef LampDefinition() {
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  MainInfoDef& info = def.MainInfo;
  info.UnitName = "Lamp";
  info.NewClassName = "TLamp";
  info.ParentClassName = "TGraphicControl";
  info.VCLAncestorName = "TGraphicControl";
  info.DefaultPalette = "Samples";
  info.CopyrightLine = "Copyright (c) 2026 by Ann";
  info.FileName = "/home/ann/lamp.cd";
  SetStandardUses(info.Units);
  AddCreateDestroyLoaded(def);
  def.Global.Descr = "A lamp that is lit or not";
  // The same ItemDef is initialised again for the method, and its description is set afresh.
  ItemDef item;
  InitPropertyItem(item, "Level");
  item.Prop.PropType = "Integer";
  item.Descr = "How bright";
  // AddItem reports aiAdded for a new item; anything else fails the test here.
  EXPECT_EQ(AddItem(def, item), aiAdded);
  InitMethodItem(item, "Toggle");
  item.Method.S = scPublic;
  item.Descr = "Turns it on or off";
  EXPECT_EQ(AddItem(def, item), aiAdded);
  return def;
}

std::string UnitOf(ComponentDef& def) {
  StringLineWriter out;
  WriteComponentUnit(out, def, false, true, kWritten);
  return out.Text();
}

// Pads text to 66 characters between two markers; with two-character markers this makes the
// 70-character banner line the check below expects.
std::string Boxed(const std::string& open, const std::string& text, const std::string& close) {
  return open + text + std::string(66 - text.size(), ' ') + close;
}

// name labels the instance, change edits the lamp, and lines must each appear whole in the unit.
struct TextCase {
  const char* name;
  std::function<void(ComponentDef&)> change;
  std::vector<std::string> lines;  // each a whole line of the unit
  bool longBannerLine = false;      // one box line is written whole, past the edge
};

class UserTextInUnit : public ::testing::TestWithParam<TextCase> {};

TEST_P(UserTextInUnit, LandsWhereMeantAndCompiles) {
  // Each case starts from a fresh lamp and applies its own change.
  ComponentDef def = LampDefinition();
  GetParam().change(def);
  const std::string unit = UnitOf(def);
  const std::vector<std::string> lines = SplitLines(unit);
  for (const std::string& expected : GetParam().lines)
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << unit;
  // The box keeps its right edge.
  int pastTheEdge = 0;
  // The banner is every line before the first empty one, and each must be exactly 70 characters
  // long.
  for (std::size_t i = 0; i < lines.size() && !lines[i].empty(); ++i)
    if (lines[i].size() != 70u) ++pastTheEdge;
  EXPECT_EQ(pastTheEdge, GetParam().longBannerLine ? 1 : 0);
  // The text checks run first, so they still count where Free Pascal is missing.
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

// A comment whose text holds a closing brace is written as (* *) instead of braces, and only that
// line changes in the banner. A *) inside such text becomes "* )" so it cannot close the comment
// early. A line too long for the box is written whole with no padding. Apostrophes are doubled
// inside string literals but left single in comments.
INSTANTIATE_TEST_SUITE_P(
    Texts, UserTextInUnit,
    ::testing::Values(
        TextCase{"BraceInPropertyDescription",
                 [](ComponentDef& def) { Named(def, "Level").Descr = "Level (0..9, see {Max})"; },
                 {"        (* Level (0..9, see {Max}) *)"}},
        TextCase{"BraceInMethodDescription",
                 [](ComponentDef& def) { Named(def, "Toggle").Descr = "Turns it on} or off"; },
                 {"        (* Turns it on} or off *)", "(* Turns it on} or off *)"}},
        TextCase{"BraceInCopyrightLine",
                 [](ComponentDef& def) { def.MainInfo.CopyrightLine = "Copyright {c} 2026 by Ann"; },
                 {Boxed("(*", "  Copyright {c} 2026 by Ann", "*)")}},
        TextCase{"BraceInComponentDescription",
                 [](ComponentDef& def) { def.Global.Descr = "A lamp {lit} or not"; },
                 {Boxed("(*", "  A lamp {lit} or not", "*)"), Boxed("{ ", "  VCL component TLamp", " }")}},
        TextCase{"BraceInTheDefinitionsFolder",
                 [](ComponentDef& def) { def.MainInfo.FileName = "/home/ann/dir{x}/lamp.cd"; },
                 {Boxed("(*", "  Generated from source file /home/ann/dir{x}/lamp.cd", "*)")}},
        TextCase{"LongTextWithABrace",
                 [](ComponentDef& def) { def.MainInfo.FileName = "/home/ann/" + std::string(50, 'd') + "}/lamp.cd"; },
                 {"(*  Generated from source file /home/ann/" + std::string(50, 'd') + "}/lamp.cd *)"},
                 true},
        TextCase{"BothClosingsInOneText",
                 [](ComponentDef& def) { Named(def, "Level").Descr = "Level} (*0..9*)"; },
                 {"        (* Level} (*0..9* ) *)"}},
        TextCase{"BraceInPalettePage",
                 [](ComponentDef& def) { def.MainInfo.DefaultPalette = "Lamps}"; },
                 {"     (* Register TLamp with Lamps} as its",
                  "       default page on the Delphi component palette *)",
                  "     RegisterComponents('Lamps}', [TLamp]);"}},
        TextCase{"ApostropheInPalettePage",
                 [](ComponentDef& def) { def.MainInfo.DefaultPalette = "Bob's Tools"; },
                 {"     { Register TLamp with Bob's Tools as its",
                  "     RegisterComponents('Bob''s Tools', [TLamp]);"}},
        TextCase{"ApostropheInStringDefaults",
                 [](ComponentDef& def) {
                   // As the main window stores them: literals with doubled apostrophes.
                   ItemDef item;
                   InitPropertyItem(item, "Greeting");
                   item.Prop.PropType = "String";
                   // Stored as a ready Pascal literal, doubled apostrophe included; the expected
                   // line shows it copied unchanged.
                   item.Prop.PropDefault = "'It''s ok'";
                   ASSERT_EQ(AddItem(def, item), aiAdded);
                   // The same ItemDef is reused for a variable whose default is also a literal.
                   InitVariableItem(item, "FOwner");
                   item.Var.DataType = "String";
                   item.Var.Default = "'Bob''s'";
                   ASSERT_EQ(AddItem(def, item), aiAdded);
                 },
                 {"     FGreeting := 'It''s ok';", "     FOwner := 'Bob''s';"}},
        TextCase{"ApostropheInACommentStaysAsItIs",
                 [](ComponentDef& def) { Named(def, "Level").Descr = "The lamp's level"; },
                 {"        { The lamp's level }"}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Two choices the developer may make whose code needs more than the
// template's plain form: a component the new one does not own is still made
// with an owner argument, and an array of Words returns Word's 0.
TEST(ChoicesInUnit, AnUnownedComponentAndAWordArrayCompile) {
  ComponentDef def = LampDefinition();
  // Gives the unit TTimer's unit, so the unit can compile.
  AddUsesUnit(def.MainInfo.Units, "ExtCtrls");
  ItemDef item;
  InitVariableItem(item, "FSpare");
  item.Var.DataType = "TTimer";
  // An object variable is created with a nil owner in the constructor and freed in the destructor,
  // as the expected lines show.
  item.Var.IsObject = true;
  ASSERT_EQ(AddItem(def, item), aiAdded);
  InitPropertyItem(item, "Levels");
  item.Prop.PropType = "Word";
  item.Prop.SP = psIndexedI;
  // A Word property with SP psIndexedI and both RM and WM set; its generated method returns 0.
  item.Prop.RM = true;
  item.Prop.WM = true;
  ASSERT_EQ(AddItem(def, item), aiAdded);
  const std::string unit = UnitOf(def);
  const std::vector<std::string> lines = SplitLines(unit);
  for (const char* expected : {"     FSpare := TTimer.Create(nil);", "     FSpare.Free;",
                               "     Result := 0;"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << unit;
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

// Thirteen editor classes for one editor unit: the unit holds twelve, the
// component unit registers those twelve and an editor of no editor unit, and
// both units compile together.
TEST(EditorUnitLimit, TheComponentUnitRegistersOnlyTheEditorsTheUnitHolds) {
  ComponentDef def = LampDefinition();
  // The component unit uses LampEds, so it can register the editors that unit holds.
  AddUsesUnit(def.MainInfo.Units, "LampEds");
  auto addEditor = [&def](const std::string& name, const std::string& editorClass, const std::string& unit) {
    ItemDef item;
    InitPropertyItem(item, name);
    item.Prop.PropType = "String";
    item.Prop.Editor.DefEdit = false;
    item.Prop.Editor.EC = unit;
    item.Prop.Editor.EU = editorClass;
    ASSERT_EQ(AddItem(def, item), aiAdded);
  };
  for (int i = 1; i <= 13; ++i) {
    // Zero-padding keeps name order the same as number order, so S13 sorts last and TSEd13 is the
    // one left out.
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    addEditor("S" + number, "TSEd" + number, "LampEds");
  }
  // An empty unit names no editor unit, so this editor is registered without being asked for.
  addEditor("Title", "TCaptionProperty", "");  // DsgnIntf's own

  testing::ScriptedUi ui;
  // One OK for the limit warning, then twelve answers of kind 11, which needs no form file.
  ui.AnswerMessage(mrOk);
  for (int i = 0; i < 12; ++i) ui.AnswerList(11);
  FormFileDialog formDialog;
  const std::optional<EditorSelection> selection = ChoosePropertyEditors(ui, def, "LampEds", formDialog);
  ASSERT_TRUE(selection.has_value());
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"LampEds holds at most 12 property editors.  These are not written to it, "
                                     "and the component unit does not register them: TSEd13.  Name another "
                                     "editor unit for them."});
  StringLineWriter editors;
  WritePropertyEditorUnit(editors, *selection, "LampEds", def, kWritten);

  const std::string unit = UnitOf(def);
  std::vector<std::string> registered;
  // Registration calls continue on lines with this indentation; trimming leaves the property name
  // and editor class of each.
  for (const std::string& line : SplitLines(unit))
    if (line.starts_with("                            ")) registered.push_back(Trim(line));
  std::vector<std::string> expected;
  for (int i = 1; i <= 12; ++i) {
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    expected.push_back("'S" + number + "', TSEd" + number + ");");
  }
  expected.push_back("'Title', TCaptionProperty);");
  // Twelve editors from LampEds in order, then Title's; TSEd13 is not registered.
  EXPECT_EQ(registered, expected);
  EXPECT_EQ(editors.Text().find("TSEd13"), std::string::npos);

  TARNHOLT_SKIP_WITHOUT_FPC();
  // Both units compile together, the editor unit under the file name the component unit uses.
  testing::ExpectCompiles({unit, {{"lampeds.pas", editors.Text()}}});
}

// Titles, summaries and the copyright line are text; help lines are HTML.
TEST(DocumentationPageText, EscapesWhatIsNotAHelpLine) {
  ComponentDef def = LampDefinition();
  def.MainInfo.CopyrightLine = "Ann & Co <smith@example.com>";
  def.Global.Descr = "Lit when Min < Max";
  Named(def, "Level").Descr = "From Min to Max, as 0 < Level <= 9";
  Named(def, "Level").Prop.PropDefault = "'<none>'";
  ItemDef item;
  InitPropertyItem(item, "Hint");
  item.Prop.PropType = "String";
  // A help line is written as it stands, markup and ampersand included.
  item.Help = StringList{"Shown <B>bold</B> & plain"};
  ASSERT_EQ(AddItem(def, item), aiAdded);

  StringLineWriter out;
  WriteDocumentation(out, kDocTextHtml, kApplicationDevelopers, def);
  const std::vector<std::string> lines = SplitLines(out.Text());
  for (const std::string& expected : {
           std::string("<P>Lit when Min &lt; Max.  </P>"),
           std::string("<P><I>Ann &amp; Co &lt;smith@example.com&gt;</I></P>"
                       "<HR><A NAME=\"_Properties\"><H2>Properties</H2></A>"),
           std::string("<P>Shown <B>bold</B> & plain"),
           std::string("<P>From Min to Max, as 0 &lt; Level &lt;= 9.  Default is '&lt;none&gt;'.  </P>"),
       })
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << out.Text();
}

}  // namespace
}  // namespace tarnholt
