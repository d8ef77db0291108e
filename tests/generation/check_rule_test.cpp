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
#include "definition/item_rules.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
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

// Defaults, initial values and types.
std::vector<RuleCase> ValueCases() {
  return {};
}

// The index of the item named Name; the test fails without one.
int IndexNamed(const ComponentDef& def, const std::string& name) {
  for (int i = 1; i <= def.Count; ++i)
    if (ItemName(def.Item(i)) == name) return i;
  ADD_FAILURE() << "no item " << name;
  return 1;
}
ItemDef& Named(ComponentDef& def, const std::string& name) {
  return def.Item(IndexNamed(def, name));
}

// An inherited event as the table gives it, with Handler when given.
ItemDef InheritedEvent(const std::string& name, bool publish, bool override,
                       const std::string& handler = "") {
  const StandardEventEntry entry = LookupStandardEvent(name);
  ItemDef item;
  InitExistingEventItem(item, name);
  item.Event.P = publish;
  item.Event.Ov = override;
  item.Event.HandlerDecl = handler.empty() ? entry.Declaration.str() : handler;
  item.DefaultCode = entry.Template;
  return item;
}

void SetParent(ComponentDef& def, const char* parent, const char* ancestor) {
  def.MainInfo.ParentClassName = parent;
  def.MainInfo.VCLAncestorName = ancestor;
}

// A TButton sub-component FButton and a property Caption2 linked with Link.
void AddLinked(ComponentDef& def, const std::string& link) {
  ItemDef var;
  InitVariableItem(var, "FButton");
  var.Var.DataType = "TButton";
  var.Var.IsObject = true;
  var.Var.IsSubComponent = true;
  var.Var.Sc = scPrivate;
  Add(def, var);
  AddUsesUnit(def.MainInfo.Units, "StdCtrls");
  ItemDef prop;
  InitPropertyItem(prop, "Caption2");
  prop.Prop.PropType = "String";
  prop.Prop.Link = link;
  prop.Prop.RM = true;
  prop.Prop.WM = true;
  Add(def, prop);
}

// The led's Lit given the editor class Editor of DsgnIntf.
void GiveLitEditor(ComponentDef& def, const std::string& editor, bool custom = true) {
  EditorDef& choice = Named(def, "Lit").Prop.Editor;
  choice.DefEdit = !custom;
  choice.EC = "DsgnIntf";
  choice.EU = editor;
  AddUsesUnit(def.MainInfo.Units, "DsgnIntf");
}

// What Tarnholt knows of the items: the catalogue's classes, the standard
// events, links and editors.
std::vector<RuleCase> ItemCases() {
  return {
      // The focus and key events belong to windowed controls.
      {"OnEnter published on a graphic control",
       [](ComponentDef& def) { Add(def, InheritedEvent("OnEnter", true, false)); },
       "The inherited event OnEnter is not an event of TGraphicControl: it is a graphic control, "
       "which takes neither the focus nor keys"},
      {"OnKeyPress overridden, not published, on a graphic control",
       [](ComponentDef& def) { Add(def, InheritedEvent("onkeypress", false, true)); },
       "The inherited event onkeypress is not an event of TGraphicControl"},
      {"OnKeyUp on a graphic control of the class library",
       [](ComponentDef& def) {
         SetParent(def, "TLabel", "TLabel");
         Add(def, InheritedEvent("OnKeyUp", true, false));
       },
       "The inherited event OnKeyUp is not an event of TLabel: it is a graphic control,"},
      {"OnExit on a custom class registered with a graphic ancestor",
       [](ComponentDef& def) {
         SetParent(def, "TLedBase", "TShape");
         Add(def, InheritedEvent("OnExit", true, false));
       },
       "The inherited event OnExit is not an event of TLedBase: it is a graphic control, as its "
       "ancestor TShape is,"},
      {"OnExit on a graphic control, neither published nor overridden, writes nothing",
       [](ComponentDef& def) { Add(def, InheritedEvent("OnExit", false, false)); }, ""},
      {"the focus and key events of a windowed control, handlers spelt otherwise",
       [](ComponentDef& def) {
         SetParent(def, "TCustomControl", "TCustomControl");
         Add(def, InheritedEvent("OnEnter", true, true));
         Add(def, InheritedEvent("OnKeyDown", true, true,
                                 "KeyDown(var Key : Word; Shift : TShiftState)"));
         Add(def, InheritedEvent("OnKeyPress", true, true, " keypress( VAR key: char ) "));
         Add(def, InheritedEvent("OnKeyUp", true, false));
       },
       ""},
      {"the key events of a parent the catalogue does not list are the developer's",
       [](ComponentDef& def) {
         SetParent(def, "TScrollingWinControl", "TScrollingWinControl");
         DeleteItem(def, IndexNamed(def, "Paint"));  // a TWinControl has no Paint
         Add(def, InheritedEvent("OnEnter", true, false));
         Add(def, InheritedEvent("OnKeyDown", true, true));
       },
       ""},

      // An overridden standard event is handled by its dispatch method.
      {"OnClick overridden with another method",
       [](ComponentDef& def) { Named(def, "OnClick").Event.HandlerDecl = "Clicked"; },
       "The handler Clicked of the inherited event OnClick is not the method that dispatches "
       "the event.  Put Click in the \"Handler\" box, or uncheck \"Override handler in parent "
       "class\"."},
      {"OnClick overridden with a Click that takes a parameter",
       [](ComponentDef& def) { Named(def, "OnClick").Event.HandlerDecl = "Click(X : Integer)"; },
       "The handler Click(X : Integer) of the inherited event OnClick is not the method"},
      {"OnMouseUp overridden with a parameter renamed, its template calling it by the new name",
       [](ComponentDef& def) {
         ItemDef& event = Named(def, "OnMouseUp");
         event.Event.Ov = true;
         event.Event.HandlerDecl = "MouseUp(Btn: TMouseButton; Shift: TShiftState; X, Y: Integer)";
         event.Code.reset();
       },
       ""},
      {"OnKeyPress overridden with its parameter renamed, its template naming Key",
       [](ComponentDef& def) {
         SetParent(def, "TCustomControl", "TCustomControl");
         Add(def, InheritedEvent("OnKeyPress", true, true, "KeyPress(var Ch : Char)"));
       },
       "The handler KeyPress(var Ch : Char) of the inherited event OnKeyPress names its "
       "parameters otherwise than its default code, which uses those of KeyPress(var Key : "
       "Char)."},
      {"OnKeyPress overridden with its parameter renamed, its code written for it",
       [](ComponentDef& def) {
         SetParent(def, "TCustomControl", "TCustomControl");
         ItemDef event = InheritedEvent("OnKeyPress", true, true, "KeyPress(var Ch : Char)");
         event.Code = StringList{"begin", "     inherited KeyPress(Ch);", "end;"};
         Add(def, event);
       },
       ""},
      {"OnMouseDown overridden with var where the table has a value",
       [](ComponentDef& def) {
         ItemDef& event = Named(def, "OnMouseDown");
         event.Event.Ov = true;
         event.Event.HandlerDecl =
             "MouseDown(var Button: TMouseButton; Shift: TShiftState; X, Y: Integer)";
       },
       "of the inherited event OnMouseDown is not the method"},
      {"a media player's OnClick overridden with the plain Click",
       [](ComponentDef& def) {
         SetParent(def, "TMediaPlayer", "TMediaPlayer");
         Named(def, "OnClick").DefaultCode = 13;
       },
       "Put Click(Button: TMPBtnType; var DoDefault : Boolean) in the"},
      {"the handler of an overridden mouse event spelt otherwise",
       [](ComponentDef& def) {
         ItemDef& event = Named(def, "OnMouseDown");
         event.Event.Ov = true;
         event.Event.HandlerDecl =
             "mousedown(Button : TMouseButton;Shift : TShiftState; X : Integer; y : integer)";
       },
       ""},
      {"a media player's OnClick overridden with its own Click",
       [](ComponentDef& def) {
         SetParent(def, "TMediaPlayer", "TMediaPlayer");
         AddUsesUnit(def.MainInfo.Units, "MPlayer");
         ItemDef& click = Named(def, "OnClick");
         click.Event.HandlerDecl = "Click(Button: TMPBtnType; var DoDefault: Boolean)";
         click.DefaultCode = 13;
       },
       ""},
      {"an event outside the table is the developer's",
       [](ComponentDef& def) {
         Add(def, InheritedEvent("OnDragOver", true, true,
                                 "DragOver(Source : TObject; X, Y : Integer; State : TDragState; "
                                 "var Accept : Boolean)"));
       },
       ""},

      // A link names a variable of the definition.
      {"a property linked with a sub-component's property",
       [](ComponentDef& def) { AddLinked(def, "FButton.Caption"); }, ""},
      {"a link naming its variable in another case",
       [](ComponentDef& def) { AddLinked(def, "fbutton.Caption"); }, ""},
      {"a link naming no variable of the definition",
       [](ComponentDef& def) { AddLinked(def, "FKnob.Caption"); },
       "The property Caption2 links with FKnob.Caption, but the definition has no variable "
       "FKnob."},
      {"a link naming a variable only by the start of its name",
       [](ComponentDef& def) { AddLinked(def, "FBut.Caption"); },
       "The property Caption2 links with FBut.Caption"},

      // A registered editor's class is no class the component unit names.
      {"an editor class of another unit",
       [](ComponentDef& def) { GiveLitEditor(def, "TEnumProperty"); }, ""},
      {"an editor class named as the component class, not registered",
       [](ComponentDef& def) { GiveLitEditor(def, "TLed", false); }, ""},
      {"an editor class named as the component class",
       [](ComponentDef& def) { GiveLitEditor(def, "tled"); },
       "The editor class tled of property Lit has the name of the component class, and the "
       "component unit would take it for that"},
      {"an editor class named as the parent class",
       [](ComponentDef& def) { GiveLitEditor(def, "TGraphicControl"); },
       "The editor class TGraphicControl of property Lit has the name of the parent class"},
      {"an editor class named as a new event's type",
       [](ComponentDef& def) {
         ItemDef event;
         InitNewEventItem(event, "OnFlash");
         event.NewEvent.Arglist = "(Sender : TObject; Count : Integer)";
         event.NewEvent.P = true;
         Add(def, event);
         GiveLitEditor(def, "TFlashEvent");
       },
       "The editor class TFlashEvent of property Lit has the name of the type of the new event "
       "OnFlash"},
  };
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
