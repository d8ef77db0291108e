// What the Properties and Variables pages store for the generated unit, typed
// as a user types it: string defaults become Pascal literals, a default the
// type cannot take does not stay, a type change clears a default the new type
// cannot take and brings in the unit of a class, and method bodies the
// developer never edited follow the item's name, type, special kind, handler
// and arguments. Each unit made from the result compiles (with Free Pascal,
// where it is installed).

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>
#include <filesystem>

#include "definition/item_rules.h"
#include "designer/editors/edit_code_dlg3.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/forms.h"
#include "designer/settings.h"
#include "generation/component_unit.h"
#include "platform/line_writer.h"
#include "platform/qt/syntax_edit.h"
#include "platform/text.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/support/pascal_compiler.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Text;

class MainWindowTextsTest : public testing::MainWindowDriving {
 protected:
  void SetUp() override {
    MainWindowDriving::SetUp();
    settings_ = CurrentSettings;
    CurrentSettings.Codeview = cvNeverShow;
  }
  void TearDown() override {
    CurrentSettings = settings_;
    MainWindowDriving::TearDown();
  }

  // The unit Def gives now, dated at a fixed time.
  static std::string UnitOf(ComponentDef& def) {
    StringLineWriter out;
    WriteComponentUnit(out, def, false, CurrentSettings.FullComments, {2026, 1, 15, 10, 0});
    return out.Text();
  }
  static std::string Unit() { return UnitOf(*CurrentDef); }
  // The unit as its golden file holds it: from a definition file of a fixed name.
  static std::string GoldenUnit() {
    ComponentDef copy = *CurrentDef;
    copy.MainInfo.FileName = "defs/dials.cd";
    return UnitOf(copy);
  }
  // Component code by its shortcut; the unit it wrote.
  std::string GenerateByKeys() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9, Qt::ControlModifier);
    QApplication::processEvents();
    const std::string path = folder + "dials.pas";
    EXPECT_TRUE(std::filesystem::exists(path));
    return std::filesystem::exists(path) ? testing::ReadFileBytes(path) : std::string();
  }
  // A unit from its unit line on: what follows the dated banner.
  static std::string AfterBanner(const std::string& unit) {
    const std::size_t at = unit.find("unit ");
    return at == std::string::npos ? unit : unit.substr(at);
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
  std::vector<std::string> ListedUnits() const {
    std::vector<std::string> units;
    for (int i = 0; i < window->UnitList->count(); ++i) units.push_back(Text(window->UnitList->item(i)->text()));
    return units;
  }

 private:
  Settings settings_;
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

TEST_F(MainWindowTextsTest, ATypeChangeClearsADefaultOrInitialValueTheNewTypeCannotTake) {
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
      // A name or an expression may be a constant of any type, declared by
      // the definition or by a unit; an unknown type is not judged.
      {"TLevel", "MaxLevel", "Integer", "MaxLevel"},
      {"TLevel", "Hello", "Integer", "Hello"},
      {"TLevel", "not Quiet", "Boolean", "not Quiet"},
      {"Boolean", "False", "TLampState", "False"},
      {"TLevel", "MaxLevel", "Boolean", "MaxLevel"},
      {"TLevel", "MaxLevel", "AnsiString", "MaxLevel"},
      // A number is no text.
      {"TLevel", "3", "TCaption", ""},
  };
  ComponentDef def = testing::EmptyDefinition(folder);
  def.Global.Code = StringList{"const", "     MaxLevel = 9;"};
  Open(def);
  // A property's default and a variable's initial value alike.
  struct Page {
    int number;
    const char* prefix;
    QComboBox* type;
    QComboBox* value;
  };
  for (const Page& page : {Page{kPropertiesPage, "P", window->PropType, window->PropDefault},
                           Page{kVariablesPage, "V", window->VariableDataType, window->VariableDefault}}) {
    ClickTab(page.number);
    int number = 0;
    for (const Case& c : cases) {
      const std::string name = page.prefix + std::to_string(++number);
      SCOPED_TRACE(name + ": " + c.from + " " + c.value + " -> " + c.to);
      Add(name, c.from);
      Retype(page.value, c.value);
      Leave();
      Retype(page.type, c.to);
      EXPECT_EQ(Text(page.value->currentText()), c.kept);
      const ItemDef& item = Named(name);
      EXPECT_EQ(page.number == kPropertiesPage ? item.Prop.PropDefault.str() : item.Var.Default.str(), c.kept);
      Leave();
    }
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

// Component code stores the bodies; then the items are renamed by typing.
// The bodies never edited follow the new names, and the new event's
// arguments, in the form they were made in; the edited one stays.
TEST_F(MainWindowTextsTest, UneditedBodiesFollowARename) {
  ComponentDef def = testing::EmptyDefinition(folder);
  ItemDef click;
  InitMethodItem(click, "Click");
  click.Method.S = scProtected;
  click.Method.Ov = true;
  click.DefaultCode = 21;  // calls the parent's method
  def.Item(++def.Count) = click;
  Open(def);
  ClickTab(kPropertiesPage);
  Add("Glow", "Integer");
  testing::ClickBox(window->UseWriteMethod);
  Add("Lit", "Integer");
  testing::ClickBox(window->UseReadMethod);
  testing::ClickBox(window->UseWriteMethod);
  ClickTab(kEventsPage);
  QTest::mouseClick(window->ShowNewEventsBtn, Qt::LeftButton);
  Add("Toggle");
  CurrentSettings.FullComments = true;
  const std::string first = GenerateByKeys();
  EXPECT_TRUE(HasLine(first, "     FLit := Value;")) << first;
  EXPECT_TRUE(HasLine(first, "        FOnToggle(Sender);")) << first;

  ClickLine(kPropertiesPage, "Glow : Integer");
  WhenShown(EditCodeDlg3, [] {
    QTest::keyClick(EditCodeDlg3->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(EditCodeDlg3->Memo1, "begin Invalidate; end;");
    QTest::mouseClick(EditCodeDlg3->OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(window->CodeBtn, Qt::LeftButton);
  testing::Reactivate(window.get());
  const OptionalList edited = Named("Glow").Code;
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(*edited, StringList{"begin Invalidate; end;"});

  CurrentSettings.FullComments = false;  // the bodies keep the form they were made in
  ClickLine(kPropertiesPage, "Lit : Integer");
  Retype(window->PropName, "Lamp");
  Leave();
  ClickLine(kPropertiesPage, "Glow : Integer");
  Retype(window->PropName, "Gleam");
  Leave();
  ClickLine(kEventsPage, "OnToggle");
  Retype(window->EventName, "Switch");  // after the "On" the box keeps
  Leave();
  EXPECT_EQ(Named("OnSwitch").Kind, ItemKind::NewEvent);
  Retype(window->HandlerDecl, "Sender : TObject; Lit : Boolean");
  Leave();
  ClickLine(kMethodsPage, "Click");
  Retype(window->MethodHeader, "DblClick");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
  EXPECT_EQ(Named("Gleam").Code, edited);

  const std::string unit = GenerateByKeys();
  EXPECT_EQ(AfterBanner(unit), AfterBanner(GoldenUnit()));
  testing::ExpectMatchesGolden(GoldenUnit(), "designer/main_window/golden/renamed.pas");
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

// Types changed after the fact: a class brings in its unit as Add does, the
// bodies follow also after a rename, and an initial value the new type
// cannot take goes.
// A property taken over from the parent that becomes the class's own, and a
// variable the user makes an object, need their class's unit as Add gives it.
TEST_F(MainWindowTextsTest, APropertyMadeOwnOrAVariableMadeAnObjectBringsItsUnit) {
  ComponentDef def = testing::EmptyDefinition(folder);
  ItemDef item;
  InitPropertyItem(item, "Ticker");
  item.Prop.PropType = "TTimer";
  item.Prop.IN = true;
  def.Item(++def.Count) = item;
  InitVariableItem(item, "FPicker");
  item.Var.DataType = "TOpenDialog";
  def.Item(++def.Count) = item;
  Open(def);
  ClickLine(kPropertiesPage, "Ticker : TTimer");
  testing::ClickBox(window->InheritedProp);
  EXPECT_EQ(Named("Ticker").Prop.SP, psLinkComponent);
  ClickLine(kVariablesPage, "FPicker : TOpenDialog");
  testing::ClickBox(window->VariableIsObject);
  EXPECT_TRUE(Named("FPicker").Var.IsObject);
  EXPECT_TRUE(NewBoxes().empty());
  ClickTab(kMainPage);
  EXPECT_EQ(ListedUnits(), (std::vector<std::string>{"Classes", "Controls", "Extctrls", "Dialogs"}));
  const std::string unit = GenerateByKeys();
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

TEST_F(MainWindowTextsTest, AChangedTypeBringsItsUnitAndItsBodies) {
  ComponentDef def = testing::EmptyDefinition(folder);
  def.MainInfo.Units->push_back("StdCtrls");
  ItemDef knob;
  InitVariableItem(knob, "Knob");
  knob.Var.DataType = "TButton";
  knob.Var.IsObject = true;
  knob.Var.IsSubComponent = true;
  knob.Var.Sc = scPrivate;
  // A control's set-up as the code editor makes it.
  knob.Code = StringList{"begin", "{ Left := }", "{ Top := }",     "{ Width := }",
                         "{ Height := }", "", "Visible := True", "end;"};
  def.Item(++def.Count) = knob;
  Open(def);
  ClickTab(kPropertiesPage);
  Add("Lit", "Integer");
  testing::ClickBox(window->UseWriteMethod);
  ClickTab(kVariablesPage);
  Add("FFlag", "Boolean");
  Retype(window->VariableDefault, "False");
  Leave();
  const std::string first = GenerateByKeys();
  EXPECT_TRUE(HasLine(first, "     FLit := Value;")) << first;
  EXPECT_TRUE(HasLine(first, "     FFlag := False;")) << first;

  ClickLine(kPropertiesPage, "Lit : Integer");
  Retype(window->PropName, "Lamp");
  Leave();
  Retype(window->PropType, "TTimer");
  Leave();
  ClickLine(kVariablesPage, "Knob : TButton");
  Retype(window->VariableDataType, "TOpenDialog");
  Leave();
  ClickLine(kVariablesPage, "FFlag : Boolean");
  Retype(window->VariableDataType, "Integer");
  Leave();
  EXPECT_EQ(Text(window->VariableDefault->currentText()), "");
  EXPECT_EQ(Named("FFlag").Var.Default, "");
  EXPECT_TRUE(NewBoxes().empty());
  ClickTab(kMainPage);
  EXPECT_EQ(ListedUnits(), (std::vector<std::string>{"Classes", "Controls", "StdCtrls", "Extctrls", "Dialogs"}));

  const std::string unit = GenerateByKeys();
  EXPECT_EQ(AfterBanner(unit), AfterBanner(GoldenUnit()));
  testing::ExpectMatchesGolden(GoldenUnit(), "designer/main_window/golden/retyped.pas");
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

// Only a value that is one whole Pascal character string stays as typed;
// any other becomes one, its apostrophes doubled, for every string type.
// A type typed key by key brings the unit of the class it ends as, not of
// each class passed on the way (TImage on the way to TImageList), when its
// field is left or a command runs from it; so is a default being typed taken
// as when its field is left.
TEST_F(MainWindowTextsTest, TheFieldBeingEditedIsTakenAsLeftByTheCommands) {
  Open(testing::EmptyDefinition(folder));
  const std::vector<std::string> before = ListedUnits();
  const auto added = [&] {
    std::vector<std::string> units;
    for (const std::string& unit : ListedUnits())
      if (std::find(before.begin(), before.end(), unit) == before.end()) units.push_back(unit);
    return units;
  };
  ClickTab(kPropertiesPage);
  Add("Images", "Integer");
  Retype(window->PropType, "TImageList");
  Leave();
  ClickTab(kVariablesPage);
  Add("FStream", "Integer");
  Retype(window->VariableDataType, "TMemoryStream");
  Leave();
  EXPECT_EQ(added(), std::vector<std::string>{});

  Add("FTicker", "Integer");
  Retype(window->VariableDataType, "TTimer");
  const std::string unit = GenerateByKeys();
  EXPECT_EQ(added(), std::vector<std::string>{"Extctrls"});
  EXPECT_TRUE(IsActive(window->VariableDataType));
  ClickTab(kPropertiesPage);
  Add("Title", "String");
  Retype(window->PropDefault, "Bob's");
  Shortcut(Qt::Key_S);
  EXPECT_EQ(Named("Title").Prop.PropDefault, "'Bob''s'");
  EXPECT_NE(testing::ReadFileBytes(folder + "edited.cd").find("PropDefault='Bob''s'"),
            std::string::npos);
  EXPECT_TRUE(NewBoxes().empty());
  TARNHOLT_SKIP_WITHOUT_FPC();
  // TImageList came with Delphi 2.
  testing::ExpectCompiles({GenerateByKeys(), {}}, testing::kDelphi32Versions);
}

TEST_F(MainWindowTextsTest, AStringDefaultBecomesOneWholeLiteral) {
  struct Case {
    int page;
    const char* type;
    const char* typed;
    const char* left;
  };
  const Case cases[] = {
      {kPropertiesPage, "String", "The users'", "'The users'''"},
      {kPropertiesPage, "String", "'Hi' she said", "'''Hi'' she said'"},
      {kPropertiesPage, "String", "'open", "'''open'"},
      {kPropertiesPage, "String", "'a' 'b'", "'''a'' ''b'''"},  // a blank between two literals
      {kPropertiesPage, "String", "#300", "'#300'"},            // no character has that code
      {kPropertiesPage, "AnsiString", "Hello", "'Hello'"},
      {kPropertiesPage, "ANSISTRING", "''", "''"},
      {kPropertiesPage, "shortstring", "'Don''t'", "'Don''t'"},
      {kVariablesPage, "AnsiString", "Owner's", "'Owner''s'"},
      {kVariablesPage, "String[20]", "'Line'#13#10'two'", "'Line'#13#10'two'"},
      {kVariablesPage, "string [8]", "#$41#66", "#$41#66"},
      {kVariablesPage, "String[8]", "Tab's", "'Tab''s'"},
      {kPropertiesPage, "Char", "A", "'A'"},  // a character typed for a character
      {kVariablesPage, "Char", "'", "''''"},
      {kVariablesPage, "Char", "#9", "#9"},
  };
  // The type boxes take identifiers only: the sized types come from the file.
  ComponentDef def = testing::EmptyDefinition(folder);
  std::vector<std::string> lines;
  for (const Case& c : cases) {
    ItemDef item;
    const std::string name = "P" + std::to_string(def.Count + 1);
    if (c.page == kPropertiesPage) {
      InitPropertyItem(item, name);
      item.Prop.PropType = c.type;
    } else {
      InitVariableItem(item, name);
      item.Var.DataType = c.type;
    }
    def.Item(++def.Count) = item;
    lines.push_back(name + " : " + c.type);
  }
  Open(def);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(lines[i] + " = " + c.typed);
    QComboBox* field = c.page == kPropertiesPage ? window->PropDefault : window->VariableDefault;
    ClickLine(c.page, lines[i]);
    Retype(field, c.typed);
    Leave();
    EXPECT_EQ(Text(field->currentText()), c.left);
    const ItemDef& item = CurrentDef->Item(static_cast<int>(i) + 1);
    EXPECT_EQ(c.page == kPropertiesPage ? item.Prop.PropDefault.str() : item.Var.Default.str(), c.left);
  }
  EXPECT_TRUE(NewBoxes().empty());

  const std::string unit = GoldenUnit();
  testing::ExpectMatchesGolden(unit, "designer/main_window/golden/quoted.pas");
  TARNHOLT_SKIP_WITHOUT_FPC();
  // AnsiString and ShortString came with Delphi 2.
  testing::ExpectCompiles({unit, {}}, testing::kDelphi32Versions);
}

// A default typed that its type cannot take is refused when the field is
// left: a message says why, the field and the item are cleared, and the
// focus goes where it was going.
TEST_F(MainWindowTextsTest, ATypedDefaultItsTypeCannotTakeIsClearedWithAMessage) {
  struct Case {
    int page;
    const char* name;
    const char* type;
    const char* typed;
    const char* message;  // none when the value stays
  };
  const Case cases[] = {
      {kPropertiesPage, "Zeta", "Boolean", "1",
       "1 is not a Boolean value, so the default value is cleared."},
      {kPropertiesPage, "Greeting", "Boolean", "Hello World",
       "Hello World is no well-formed expression: World follows Hello without an operator between "
       "them, so the default value is cleared."},
      {kPropertiesPage, "Fine", "Boolean", "Hello", nullptr},  // a name the units may declare
      {kPropertiesPage, "Level", "Byte", "True",
       "True is not a Byte value, so the default value is cleared."},
      {kPropertiesPage, "Mark", "Char", "'ab'",
       "'ab' is not a Char value, so the default value is cleared."},
      {kPropertiesPage, "Tab", "Char", "#9", nullptr},
      {kPropertiesPage, "Shown", "Boolean", "True", nullptr},
      {kVariablesPage, "Quiet", "Integer", "a'b'c",
       "a'b'c is no well-formed expression: 'b' follows a without an operator between them, so the "
       "initial value is cleared."},
      {kVariablesPage, "Initial", "Char", "a b",
       "a b is no well-formed expression: b follows a "
       "without an operator between them, so the initial value is cleared."},
      {kVariablesPage, "Ratio", "Single", "'half'",
       "'half' is not a Single value, so the initial value is cleared."},
      {kVariablesPage, "Steps", "Byte", "MaxLevel", nullptr},  // a constant, maybe
  };
  ComponentDef def = testing::EmptyDefinition(folder);
  def.Global.Code = StringList{"const", "  MaxLevel = 9;"};
  Open(def);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " : " + c.type + " = " + c.typed);
    if (window->CurrentPage() != c.page) ClickTab(c.page);
    QComboBox* field = c.page == kPropertiesPage ? window->PropDefault : window->VariableDefault;
    Add(c.name, c.type);
    Retype(field, c.typed);
    if (c.message != nullptr) ui.AnswerMessage(mrOk);
    Leave();
    const std::string kept = c.message != nullptr ? "" : c.typed;
    std::vector<Box> expected;
    if (c.message != nullptr) expected.push_back({MsgType::Warning, "", c.message});
    EXPECT_EQ(NewBoxes(), expected);
    EXPECT_EQ(Text(field->currentText()), kept);
    const ItemDef& item = Named(c.name);
    EXPECT_EQ(c.page == kPropertiesPage ? item.Prop.PropDefault.str() : item.Var.Default.str(), kept);
    EXPECT_FALSE(IsActive(field));
  }
  // Left with its page: the same, once the other page shows.
  ClickTab(kPropertiesPage);
  Add("Lamp", "Boolean");
  Retype(window->PropDefault, "On Off");
  ui.AnswerMessage(mrOk);
  ClickTab(kMethodsPage);
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Warning, "",
                                           "On Off is no well-formed expression: Off follows On "
                                           "without an operator between them, so the default value "
                                           "is cleared."}}));
  EXPECT_EQ(Named("Lamp").Prop.PropDefault, "");
  ClickTab(kVariablesPage);
  Add("Caption", "String");
  Retype(window->VariableDefault, "Bob's");
  ClickTab(kPropertiesPage);
  EXPECT_EQ(Named("Caption").Var.Default, "'Bob''s'");

  const std::string unit = Unit();
  EXPECT_FALSE(HasLine(unit, "     FZeta := 1;")) << unit;
  EXPECT_TRUE(HasLine(unit, "     Steps := MaxLevel;")) << unit;
  EXPECT_TRUE(HasLine(unit, "     FFine := Hello;")) << unit;
  TARNHOLT_SKIP_WITHOUT_FPC();
  // Hello is declared by no unit: the developer's Delphi names it. The rest
  // compiles.
  ComponentDef declared = *CurrentDef;
  declared.Global.Code->push_back("  Hello = True;");
  testing::ExpectCompiles({UnitOf(declared), {}});
}

// What the units a component uses declare is the developer's: a name, a call
// or an expression typed as a default or initial value stays as typed, with
// no message, and so does a string expression written with its literals.
TEST_F(MainWindowTextsTest, NamesCallsAndExpressionsTypedStayAsTyped) {
  struct Case {
    int page;
    const char* name;
    const char* type;
    const char* typed;
  };
  const Case cases[] = {
      {kVariablesPage, "Started", "Longint", "GetTickCount"},
      {kVariablesPage, "Span", "Integer", "Width"},
      {kVariablesPage, "WasOn", "Boolean", "Enabled"},
      {kVariablesPage, "Half", "Integer", "Width div 2"},
      {kVariablesPage, "Slot", "Longint", "GetTickCount mod 10"},
      {kVariablesPage, "Bits", "Integer", "(1 shl 3) or 2"},
      {kVariablesPage, "Highest", "Integer", "High(Integer)"},
      {kVariablesPage, "Rate", "Double", "1.5e3"},
      {kVariablesPage, "Joined", "String", "'abc' + 'def'"},
      {kVariablesPage, "Line", "String", "'Line' + #13#10"},
      {kVariablesPage, "Named", "String", "'a' + XqSep"},
      {kPropertiesPage, "Capacity", "Longint", "MaxListSize"},
      {kPropertiesPage, "Answer", "Integer", "IDCANCEL"},
      {kPropertiesPage, "Styles", "TFontStyles", "[fsBold, fsItalic]"},
      {kPropertiesPage, "Step", "Integer", "-1"},
      {kPropertiesPage, "Heading", "String", "'abc' + 'def'"},
      {kPropertiesPage, "Sep", "Char", "XqSep"},
      {kPropertiesPage, "Small", "Byte", "5 "},
      {kPropertiesPage, "Medium", "SmallInt", "5 "},
      {kVariablesPage, "Large", "Cardinal", "5 "},
  };
  ComponentDef def = testing::EmptyDefinition(folder);
  def.MainInfo.Units = StringList{"WinTypes", "WinProcs", "Classes", "Controls", "Graphics"};
  def.Global.Code = StringList{"const", "  XqSep = ';';"};
  Open(def);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " : " + c.type + " = " + c.typed);
    if (window->CurrentPage() != c.page) ClickTab(c.page);
    QComboBox* field = c.page == kPropertiesPage ? window->PropDefault : window->VariableDefault;
    Add(c.name, c.type);
    Retype(field, c.typed);
    Leave();
    EXPECT_EQ(Text(field->currentText()), c.typed);
    // The definition keeps a value as a file saves it, without trailing blanks.
    const ItemDef& item = Named(c.name);
    EXPECT_EQ(c.page == kPropertiesPage ? item.Prop.PropDefault.str() : item.Var.Default.str(),
              TrimRight(c.typed));
  }
  EXPECT_TRUE(NewBoxes().empty());
  // A string type of the class library takes bare text as a literal.
  ClickTab(kPropertiesPage);
  Add("Title", "TCaption");
  Retype(window->PropDefault, "Hello");
  Leave();
  EXPECT_EQ(Named("Title").Prop.PropDefault, "'Hello'");
  EXPECT_TRUE(NewBoxes().empty());

  const std::string unit = GenerateByKeys();
  EXPECT_TRUE(NewBoxes().empty());
  for (const char* line :
       {"     Started := GetTickCount;", "     Half := Width div 2;",
        "     Joined := 'abc' + 'def';", "     FSep := XqSep;", "     FTitle := 'Hello';"})
    EXPECT_TRUE(HasLine(unit, line)) << line << "\n" << unit;
  for (const char* line :
       {"        property Sep : Char read FSep write FSep default XqSep;",
        "        property Title : TCaption read FTitle write FTitle;",
        "        property Small : Byte read FSmall write FSmall default 5;",
        "        property Capacity : Longint", "             default MaxListSize;"})
    EXPECT_TRUE(HasLine(unit, line)) << line << "\n" << unit;
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({unit, {}});
}

// Typing keeps brackets out of the type box, but a type may be pasted: one
// that is no type name is refused when the box is left, saying what to do,
// and the focus stays; generating refuses it too.
TEST_F(MainWindowTextsTest, APastedPropertyTypeThatIsNoTypeNameIsRefused) {
  Open(testing::EmptyDefinition(folder));
  ClickTab(kPropertiesPage);
  Add("Value", "Integer");
  Retype(window->PropType, "");
  QGuiApplication::clipboard()->setText("String[20]");
  QTest::keyClick(window->PropType, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Named("Value").Prop.PropType, "String[20]");
  const std::string message =
      "The type String[20] of property Value is no type name, and a property's type must be one.  "
      "Declare a named type for it (TValueType = String[20];) in a type section of the "
      "declarations at the top of the interface part (Code on the Main page), and give the "
      "property that name.";
  ui.AnswerMessage(mrOk);
  Leave();
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{{MsgType::Warning, "", message}}));
  EXPECT_TRUE(IsActive(window->PropType));
  ui.AnswerMessage(mrOk);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(std::filesystem::exists(folder + "dials.pas"));
  const std::vector<Box> boxes = NewBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().text, message);
  // A type name is left without a word.
  Retype(window->PropType, "TValueText");
  Leave();
  EXPECT_TRUE(NewBoxes().empty());
}

}  // namespace
}  // namespace tarnholt
