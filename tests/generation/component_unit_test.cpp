/*
 * Generates whole component units from definitions, built either in code or by the new-definition
 * setup, and compares each text with a golden file. NewDef gives every builder the same header and
 * standard uses, the item helpers go through AddItem, and UnitText runs WriteComponentUnit into a
 * StringLineWriter. Generation changes the definition it is given: it sorts the items, adds
 * Dsgnintf to the uses list and puts parentheses round arglists. So the tests that generate twice,
 * or inspect the definition afterwards, check that those changes stay and that the output repeats.
 * Smaller tests pin the banner box, the wrapping of the uses clause, the Register procedure, and
 * how write errors pass out.
 */
#include "generation/component_unit.h"

#include <gtest/gtest.h>

#include <string>

#include "definition/class_catalogue.h"
#include "definition/definition_reader.h"
#include "definition/definition_writer.h"
#include "definition/item_rules.h"
#include "definition/new_definition.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "generation/default_bodies.h"
#include "generation/property_editor_unit.h"
#include "platform/text.h"
#include "tests/platform/form_stream_builder.h"
#include "tests/support/golden.h"
#include "tests/support/pascal_compiler.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

// Fixed local times keep the banner's generation line the same on every run.
const LocalDateTime kSeptemberMorning = {1998, 9, 3, 9, 5};
const LocalDateTime kDecemberAfternoon = {1998, 12, 12, 14, 30};

// A definition as the new-definition setup leaves it: header, standard units,
// the parent's unit and Create, Destroy and Loaded.
ComponentDef NewDef(const char* unit, const char* className, const char* parent, const char* parentUnit) {
  // ResetComponentDef clears the definition with its folder. The header fields follow, with the
  // parent named as its own library ancestor.
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  def.MainInfo.UnitName = unit;
  def.MainInfo.NewClassName = className;
  def.MainInfo.ParentClassName = parent;
  def.MainInfo.VCLAncestorName = parent;
  def.MainInfo.DefaultPalette = "Samples";
  def.MainInfo.CopyrightLine = "Copyright (c) 1998 by Harbour Clocks";
  SetStandardUses(def.MainInfo.Units);
  // The parent's unit joins the standard list, so the uses clause covers the parent class.
  AddUsesUnit(def.MainInfo.Units, parentUnit);
  AddCreateDestroyLoaded(def);
  return def;
}

// An ASSERT inside a void helper ends only this helper on failure, and the test goes on. ItemName
// labels which item AddItem refused.
void Add(ComponentDef& def, const ItemDef& item) { ASSERT_EQ(AddItem(def, item), aiAdded) << ItemName(item); }

// By default the property has no special kind and no default value.
ItemDef Prop(const char* name, const char* type, PropSpecialType sp = psNone, const char* value = "") {
  ItemDef item;
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  item.Prop.SP = sp;
  item.Prop.PropDefault = value;
  return item;
}

ItemDef Method(const char* header, std::uint8_t kind, std::uint8_t scope, const char* descr = "") {
  ItemDef item;
  InitMethodItem(item, header);
  item.Method.MethodKind = kind;
  item.Method.S = scope;
  item.Descr = descr;
  return item;
}

ItemDef Variable(const char* name, const char* type, std::uint8_t scope) {
  ItemDef item;
  InitVariableItem(item, name);
  item.Var.DataType = type;
  item.Var.Sc = scope;
  return item;
}

ItemDef NewEvent(const char* name, const char* args, bool published, const char* descr = "") {
  ItemDef item;
  InitNewEventItem(item, name);
  item.NewEvent.Arglist = args;
  item.NewEvent.P = published;
  item.Descr = descr;
  return item;
}

// LookupStandardEvent finds the event by name. The override flag chooses whether the class
// overrides the event's method.
void AddEvent(ComponentDef& def, const char* name, bool override) {
  AddExistingEvent(def, LookupStandardEvent(name), true, override);
}

// A TComponent descendant with every kind of property, method, variable and
// new event.
ComponentDef AlarmClockDef() {
  ComponentDef def = NewDef("Alarmclk", "TAlarmClock", "TComponent", "Classes");
  def.MainInfo.FileName = "/home/ann/components/alarmclk.cd";
  def.Global.Descr = "An alarm clock that rings at the times it is given";
  // The global code declares DefaultTitle, which Title's default below names.
  def.Global.Code = StringList{"const", "  DefaultTitle = 'Wake up';", "", "type", "  TTuneName = String[40];"};
  DefaultMethodBody(def.ImpGlobal, def, true);
  AddUsesUnit(def.MainInfo.Units, "StdCtrls");
  // TTimer's unit, which the designer adds when the Ticker variable gets its type.
  AddUsesUnit(def.MainInfo.Units, "ExtCtrls");
  AddUsesUnit(def.MainInfo.Units, "DBTables");
  AddUsesUnit(def.MainInfo.Units, "DB");
  AddUsesUnit(def.MainInfo.Units, "AlarmEdt");

  ItemDef execute = Method("Execute : Boolean", mkFunction, scPublic, "Starts the clock");
  execute.DefaultCode = 15;
  Add(def, execute);
  ItemDef snooze = Method("Snooze(Minutes : Integer)", mkProcedure, scPrivate, "Puts the alarm off");
  // Snooze's body uses the Snoozes and Ticker items added further down. Adding order does not
  // matter, since generation sorts the items.
  snooze.Code = StringList{"begin", "     Inc(Snoozes);", "     Ticker.Interval := Minutes * 60000;", "end;"};
  Add(def, snooze);
  ItemDef reset = Method("Reset", mkProcedure, scProtected);
  reset.Method.Mode = mmVirtual;
  Add(def, reset);
  ItemDef next = Method("NextAlarm : TDateTime", mkFunction, scProtected, "Time of the next alarm");
  next.Method.Mode = mmDynamic;
  next.Code = StringList{"begin", "     Result := Now;", "end;"};
  Add(def, next);
  Add(def, Method("Ring", mkProcedure, scPublished, "Rings at once"));

  // Active reads and writes through methods, and Volume writes through a method but reads its
  // field.
  ItemDef active = Prop("Active", "Boolean", psNone, "False");
  active.Prop.RM = active.Prop.WM = true;
  active.Descr = "Whether the alarm is set";
  Add(def, active);
  ItemDef volume = Prop("Volume", "Byte", psNone, "5");
  volume.Prop.WM = true;
  Add(def, volume);
  // String is a string type, so this constant's name gets no default clause in the declaration.
  ItemDef title = Prop("Title", "String", psNone, "DefaultTitle");
  title.Descr = "Text shown when the alarm rings";
  Add(def, title);
  ItemDef count = Prop("Count", "Integer");
  count.Prop.RO = count.Prop.RM = true;
  Add(def, count);
  // Secret is a hidden new property with a hex default.
  ItemDef secret = Prop("Secret", "Longint", psNone, "$FF");
  secret.Prop.Hide = true;
  Add(def, secret);
  // Display links to another component, so the class gets a Notification override for it.
  ItemDef display = Prop("Display", "TLabel", psLinkComponent);
  display.Prop.WM = true;
  display.Descr = "Label that shows the time";
  Add(def, display);
  // Two auto-created objects and one manually created one test the different creation paths in
  // Create and Destroy.
  ItemDef notes = Prop("Notes", "TStrings", psObjectAutoCreate);
  notes.Prop.WM = true;
  Add(def, notes);
  ItemDef font = Prop("DisplayFont", "TFont", psObjectAutoCreate);
  font.Prop.WM = true;
  Add(def, font);
  ItemDef field = Prop("AlarmField", "TDateTimeField", psObjectManualCreate);
  field.Prop.WM = true;
  Add(def, field);
  // The three indexed forms are one Integer index, two indexes, and a string index on a hidden
  // object property.
  ItemDef alarms = Prop("Alarms", "Integer", psIndexedI);
  alarms.Prop.RM = alarms.Prop.WM = true;
  Add(def, alarms);
  ItemDef grid = Prop("Grid", "String", psIndexedIJ);
  grid.Prop.RM = grid.Prop.WM = true;
  Add(def, grid);
  ItemDef chimes = Prop("Chimes", "TFont", psIndexedString);
  chimes.Prop.RM = chimes.Prop.WM = true;
  chimes.Prop.Hide = true;
  Add(def, chimes);
  // Interval is stored through Ticker.Interval rather than a field of its own.
  ItemDef interval = Prop("Interval", "Cardinal", psNone, "1000");
  interval.Prop.Link = "Ticker.Interval";
  interval.Prop.RM = interval.Prop.WM = true;
  Add(def, interval);
  // Sound and Tune use editors from AlarmEdt. Tune also sets Editor.All.
  ItemDef sound = Prop("Sound", "TFileName");
  sound.Prop.WM = true;
  sound.Prop.Editor.DefEdit = false;
  sound.Prop.Editor.EC = "AlarmEdt";
  sound.Prop.Editor.EU = "TSoundProperty";
  Add(def, sound);
  ItemDef tune = Prop("Tune", "TTuneName");
  tune.Prop.WM = true;
  tune.Prop.Editor.DefEdit = false;
  tune.Prop.Editor.All = true;
  tune.Prop.Editor.EC = "AlarmEdt";
  tune.Prop.Editor.EU = "TTuneProperty";
  Add(def, tune);
  // The inherited flag is set on the definition's stored item, which is the last one, not on the
  // copy passed to Add.
  Add(def, Prop("Tag", "Longint", psNone, "0"));
  def.Item(def.Count).Prop.IN = true;

  ItemDef ticker = Variable("Ticker", "TTimer", scPrivate);
  ticker.Var.IsObject = ticker.Var.IsSubComponent = true;
  ticker.Code = StringList{"begin", "Enabled := False;", "end;"};
  ticker.Descr = "Counts the minutes";
  Add(def, ticker);
  ItemDef history = Variable("History", "TStringList", scProtected);
  history.Var.IsObject = true;
  // History gets a body that is present but empty, unlike Snoozes, which gets none.
  history.Code = StringList{};
  Add(def, history);
  ItemDef snoozes = Variable("Snoozes", "Integer", scPublic);
  snoozes.Var.Default = "0";
  Add(def, snoozes);

  // The arglists come without parentheses, empty, and with them. Generation later stores OnAlarm's
  // in parentheses.
  Add(def, NewEvent("OnAlarm", "Sender : TObject; var Postpone : Boolean", true, "Occurs when the alarm rings"));
  Add(def, NewEvent("OnTick", "", false));
  Add(def, NewEvent("OnStop", "(Sender : TObject)", true));
  return def;
}

// A graphic control that draws itself: the set a graphic control receives.
ComponentDef LedDef() {
  ComponentDef def = NewDef("Led", "TLed", "TGraphicControl", "Controls");
  ItemDef wmSize = Method("WMSize(var Message: TWMSize)", mkProcedure, scPrivate);
  wmSize.Method.WinMessage = "WM_SIZE";
  wmSize.DefaultCode = 12;
  Add(def, wmSize);
  ItemDef paint = Method("Paint", mkProcedure, scProtected);
  // Paint overrides the ancestor's, and its body is chosen by DefaultCode.
  paint.Method.Ov = true;
  paint.DefaultCode = 5;
  Add(def, paint);
  // Of the six mouse events, only OnClick is overridden.
  for (const char* event : {"OnClick", "OnDblClick", "OnDragDrop", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
    AddEvent(def, event, std::string_view(event) == "OnClick");
  ItemDef lit = Prop("Lit", "Boolean", psNone, "False");
  lit.Prop.WM = true;
  Add(def, lit);
  // Color is inherited with a new default, and ShowHint is an inherited property hidden.
  ItemDef color = Prop("Color", "TColor", psNone, "clRed");
  color.Prop.IN = true;
  Add(def, color);
  ItemDef hint = Prop("ShowHint", "Boolean", psNone, "False");
  hint.Prop.IN = hint.Prop.Hide = true;
  Add(def, hint);
  return def;
}

// A wrapper of a password form.
ComponentDef PasswordDialogDef() {
  ComponentDef def = NewDef("Pwdlg", "TPasswordDialog", "TComponent", "Passwd");
  // FormClass and FormUnit name the form the component wraps. Passwd was given to NewDef as the
  // parent's unit, so it is already in the uses list.
  def.MainInfo.Form.FormMode = 1;
  def.MainInfo.Form.FormClass = "TPasswordDlg";
  def.MainInfo.Form.FormUnit = "Passwd";
  def.MainInfo.DefaultPalette = "Dialogs";
  ItemDef execute = Method("Execute : Boolean", mkFunction, scPublic);
  execute.DefaultCode = 16;
  Add(def, execute);
  // A quoted string default, which a string property does not print as a default clause.
  ItemDef caption = Prop("Caption", "String", psNone, "'A simple caption'");
  caption.Descr = "Form's caption";
  Add(def, caption);
  ItemDef help = Prop("HelpContext", "THelpContext", psNone, "0");
  help.Descr = "Form's help context";
  Add(def, help);
  ItemDef result = Prop("ModalResult", "TModalResult", psNone, "mrNone");
  // ModalResult is read-only, so it gets no write clause and no default.
  result.Prop.RO = true;
  result.Descr = "Form's return value";
  Add(def, result);
  return def;
}

// A panel that shows a field of a dataset through a read-write data link.
ComponentDef DataPanelDef() {
  ComponentDef def = NewDef("Datapnl", "TDataPanel", "TCustomPanel", "ExtCtrls");
  AddUsesUnit(def.MainInfo.Units, "StdCtrls");
  ItemDef paint = Method("Paint", mkProcedure, scProtected);
  paint.Method.Ov = true;
  paint.DefaultCode = 5;
  Add(def, paint);
  AddEvent(def, "OnClick", true);
  AddEvent(def, "OnResize", false);
  // The data link's property, field and object names come first, then its four handler names.
  AddReadWriteDataLink(def, "DataSource", "DataField", "FDataLink", "DataChange", "UpdateData", "EditingChange",
                       "ActiveChange");
  ItemDef button = Variable("Button1", "TButton", scPrivate);
  button.Var.IsObject = button.Var.IsSubComponent = true;
  // Button1 gets its default body before it is added.
  DefaultMethodBody(button, def, true);
  Add(def, button);
  ItemDef caption = Prop("Caption", "String");
  caption.Prop.IN = true;
  Add(def, caption);
  return def;
}

// A thread component of Weftline, generated with short comments.
ComponentDef AlarmThreadDef() {
  ComponentDef def = NewDef("Alarmthd", "TAlarmThread", "TWeftSharer", "Tnthread");
  def.MainInfo.DefaultPalette = "Thread";
  // AddThreadItems supplies the thread component's standard items before the variables and the
  // property.
  AddThreadItems(def);
  ItemDef timer = Variable("Timer", "TTimer", scPrivate);
  timer.Var.IsObject = timer.Var.IsSubComponent = true;
  Add(def, timer);
  ItemDef button = Variable("Button", "TButton", scPrivate);
  button.Var.IsObject = button.Var.IsSubComponent = true;
  Add(def, button);
  AddUsesUnit(def.MainInfo.Units, "ExtCtrls");
  AddUsesUnit(def.MainInfo.Units, "StdCtrls");
  AddUsesUnit(def.MainInfo.Units, "Tnthread");
  ItemDef rings = Prop("Rings", "Integer", psNone, "3");
  rings.Prop.WM = true;
  Add(def, rings);
  return def;
}

// Generates into memory and returns the whole text; interfaceOnly is off unless asked.
std::string UnitText(ComponentDef& def, bool fullComments, const LocalDateTime& when = kSeptemberMorning,
                     bool interfaceOnly = false) {
  StringLineWriter out;
  WriteComponentUnit(out, def, interfaceOnly, fullComments, when);
  return out.Text();
}

TEST(ComponentUnit, PlainComponentWithEveryKindOfItem) {
  ComponentDef def = AlarmClockDef();
  testing::ExpectMatchesGolden(UnitText(def, true), "generation/unit/alarmclk.pas");
}

// The editor unit that the alarm clock's unit uses, generated from the same
// definition: a file-name dialog for Sound, a value list for Tune.
TEST(ComponentUnit, EditorUnitOfThePlainComponent) {
  ComponentDef def = AlarmClockDef();
  testing::ScriptedUi ui;
  // Scripted answers for the two list prompts ChoosePropertyEditors makes, used in order.
  // AllAnswersUsed confirms neither prompt was skipped.
  ui.AnswerList(14);
  ui.AnswerList(12);
  FormFileDialog formDialog;
  const auto selection = ChoosePropertyEditors(ui, def, "AlarmEdt", formDialog);
  // Without a selection there is nothing to write, so the test stops here.
  ASSERT_TRUE(selection.has_value());
  EXPECT_TRUE(ui.AllAnswersUsed());
  StringLineWriter out;
  WritePropertyEditorUnit(out, *selection, "AlarmEdt", def, kSeptemberMorning);
  testing::ExpectMatchesGolden(out.Text(), "generation/unit/alarmedt.pas");
}

TEST(ComponentUnit, GraphicControlThatPaints) {
  ComponentDef def = LedDef();
  testing::ExpectMatchesGolden(UnitText(def, true, kDecemberAfternoon), "generation/unit/led.pas");
}

TEST(ComponentUnit, FormWrapper) {
  ComponentDef def = PasswordDialogDef();
  testing::ExpectMatchesGolden(UnitText(def, true), "generation/unit/pwdlg.pas");
}

TEST(ComponentUnit, DataAwareControl) {
  ComponentDef def = DataPanelDef();
  testing::ExpectMatchesGolden(UnitText(def, true), "generation/unit/datapnl.pas");
}

TEST(ComponentUnit, ThreadComponentWithShortComments) {
  ComponentDef def = AlarmThreadDef();
  testing::ExpectMatchesGolden(UnitText(def, false), "generation/unit/alarmthd.pas");
}

// A unit generated at once from a new definition must compile as it stands.
TEST(ComponentUnit, NewButtonDefinition) {
  ComponentDef def;
  testing::ScriptedUi ui;
  NewComponentDef(def, "TButton", "TButton", "StdCtrls", ccWindowedControl, FormDef{},
                  {"Copyright (c) 1998 by Harbour Clocks", "/tmp/"}, ui);
  testing::ExpectMatchesGolden(UnitText(def, true, kDecemberAfternoon), "generation/unit/mybutton.pas");
}

// New definitions of the parents whose standard sets once gave units that do
// not compile: a field class (declared in DB from Delphi 3 on), an up-down
// (whose Click takes the pressed button), TCustomGrid (which has no
// OnDrawCell) and an image list holding a control (which it cannot parent).
TEST(ComponentUnit, NewDefinitionsOfParentsWithTheirOwnRules) {
  struct Case {
    const char* parent;
    const char* unit;
    ClassCategory category;
    const char* golden;
  };
  const Case cases[] = {
      {"TStringField", "Dbtables", ccNonVisual, "generation/unit/myfield.pas"},
      {"TUpDown", "Comctrls", ccStatusBar, "generation/unit/myupdown.pas"},
      {"TCustomGrid", "Grids", ccWindowedControl, "generation/unit/mygrid.pas"},
      {"TImageList", "Controls", ccOtherControl, "generation/unit/myimagelist.pas"},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels every failure with the parent it came from.
    SCOPED_TRACE(c.parent);
    ComponentDef def;
    testing::ScriptedUi ui;
    NewComponentDef(def, c.parent, c.parent, c.unit, c.category, FormDef{},
                    {"Copyright (c) 1998 by Harbour Clocks", "/tmp/"}, ui);
    // The image list case adds a sub-component variable, with the unit UnitOfVclClass gives for
    // TButton.
    if (std::string_view(c.parent) == "TImageList") {
      // As the main window sets up a variable typed with a component class.
      ItemDef button = Variable("Button1", "TButton", scPrivate);
      button.Var.IsObject = button.Var.IsSubComponent = true;
      Add(def, button);
      AddUsesUnit(def.MainInfo.Units, UnitOfVclClass("TButton"));
    }
    testing::ExpectMatchesGolden(UnitText(def, true, kDecemberAfternoon), c.golden);
  }
}

// A panel imported from a form whose hint names the panel, with a colon,
// before the panel's own object line: the unit has the panel's size and every
// child.
TEST(ComponentUnit, ContainerImportedFromAForm) {
  testing::FormBytes form;
  // The stream holds the form object with its hint, then the panel with Height 90 stored as Int8
  // and Width 240 as Int16, then four children. Each object is closed by End.
  form.Header16("SETTINGSFORM")
      .Object("TSettingsForm", "SettingsForm")
      .Property("Hint").String("See SettingsPanel: Width = 10")
      .Property("ShowHint").Byte(9)
      .End()
      .Object("TPanel", "SettingsPanel")
      .Property("Height").Int8(90)
      .Property("Width").Int16(240)
      .End()
      .Object("TLabel", "NameLabel").Property("Caption").String("Name:").End().End()
      .Object("TEdit", "NameEdit").Property("Left").Int8(60).Property("Text").String("").End().End()
      .Object("TCheckBox", "AutoSave")
      .Property("Caption").String("Save on exit")
      .Property("Checked").Byte(9)
      .End().End()
      .Object("TButton", "ApplyButton").Property("Caption").String("Apply").End().End()
      .End()
      .End()
      .End();
  FormDef formDef;
  formDef.FormMode = 2;
  // The form file is written to a fresh temporary folder, so runs do not share it.
  formDef.FormFile = testing::MakeTempFolder() + "Settings.dfm";
  testing::WriteFileBytes(formDef.FormFile, form.Bytes());
  testing::ScriptedUi ui;
  ui.AnswerMessage(mrYes);  // publish NameEdit's OnChange
  ui.AnswerMessage(mrNo);   // and ApplyButton's OnClick
  ComponentDef def;
  NewComponentDef(def, "TPanel", "TPanel", "Extctrls", ccWindowedControl, formDef,
                  {"Copyright (c) 1998 by Harbour Clocks", "/tmp/"}, ui);
  // Both scripted answers must be used, one per child event offered.
  EXPECT_TRUE(ui.AllAnswersUsed());
  testing::ExpectMatchesGolden(UnitText(def, true, kDecemberAfternoon), "generation/unit/settingspanel.pas");
}

TEST(ComponentUnit, InterfaceOnly) {
  ComponentDef def = AlarmClockDef();
  // The last argument makes WriteComponentUnit write only the interface part.
  const std::string text = UnitText(def, true, kSeptemberMorning, true);
  testing::ExpectMatchesGolden(text, "generation/unit/alarmclk_interface.pas");
  // An interface-only unit ends at Register's declaration and a blank line.
  EXPECT_TRUE(text.ends_with("\r\nprocedure Register;\r\n\r\n"));
  // The run still sorts the items and adds the design-time unit.
  EXPECT_EQ(ItemName(def.Item(1)), "Active");
  EXPECT_TRUE(UsesListContains(def.MainInfo.Units, "Dsgnintf"));

  // A fresh definition is used, since the first run has already changed def.
  ComponentDef printed = AlarmClockDef();
  StringLineWriter out;
  WriteComponentInterface(out, printed, true, kSeptemberMorning);
  // WriteComponentInterface writes the same interface text, with two CR LF pairs before it and one
  // after.
  EXPECT_EQ(out.Text(), "\r\n\r\n" + text + "\r\n");
}

TEST(ComponentUnit, SecondGenerationWritesTheSameText) {
  for (ComponentDef (*make)() : {AlarmClockDef, LedDef, PasswordDialogDef, DataPanelDef, AlarmThreadDef}) {
    ComponentDef def = make();
    const std::string first = UnitText(def, true);
    // The copy after the first run lets the second run be checked for changing the uses list
    // again, for example by adding a second Dsgnintf.
    const ComponentDef afterFirst = def;
    EXPECT_EQ(UnitText(def, true), first);
    EXPECT_EQ(def.MainInfo.Units, afterFirst.MainInfo.Units);
  }
}

TEST(ComponentUnit, GenerationKeepsItsChangesInTheDefinition) {
  ComponentDef def = AlarmClockDef();
  UnitText(def, true);
  // Items are numbered from 1 to Count. After generation their names rise strictly.
  for (int i = 1; i < def.Count; ++i) EXPECT_LT(ItemName(def.Item(i)), ItemName(def.Item(i + 1)));
  int dsgnintf = 0;
  for (const std::string& unit : *def.MainInfo.Units) dsgnintf += unit == "Dsgnintf";
  EXPECT_EQ(dsgnintf, 1);
  // After generation, every method and new event carries a body.
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (item.Kind == ItemKind::Method || item.Kind == ItemKind::NewEvent) {
      EXPECT_TRUE(item.Code) << ItemName(item);
    }
    if (item.Kind == ItemKind::NewEvent && ItemName(item) == "OnAlarm") {
      EXPECT_EQ(item.NewEvent.Arglist, "(Sender : TObject; var Postpone : Boolean)");
    }
  }
}

TEST(ComponentUnit, BannerDates) {
  // The day and hour have no leading zero and the minutes have two digits. Month names are
  // abbreviated or written in full, as the cases show.
  const std::pair<LocalDateTime, const char*> cases[] = {
      {{1998, 9, 3, 9, 5}, "on 3 Sept 1998 at 9:05"},
      {{1998, 12, 12, 14, 30}, "on 12 Dec 1998 at 14:30"},
      {{1999, 1, 1, 0, 0}, "on 1 Jan 1999 at 0:00"},
      {{2026, 3, 31, 23, 59}, "on 31 March 2026 at 23:59"},
      {{2026, 7, 4, 12, 10}, "on 4 July 2026 at 12:10"},
  };
  for (const auto& [when, expected] : cases) EXPECT_EQ(BannerDateText(when), expected);
}

TEST(ComponentUnit, BannerLinesAndBox) {
  StringLineWriter lines;
  WriteBannerLine(lines, "");
  // "{ " plus 66 characters plus " }" is 70. An empty line is padded to 66 blanks, and a
  // 67-character line is not cut and runs to 71, so only the first two are checked for 70.
  WriteBannerLine(lines, std::string(66, 'x'));
  WriteBannerLine(lines, std::string(67, 'y'));
  const StringList written = SplitLines(lines.Text());
  EXPECT_EQ(written[0], "{ " + std::string(66, ' ') + " }");
  EXPECT_EQ(written[1], "{ " + std::string(66, 'x') + " }");
  EXPECT_EQ(written[2], "{ " + std::string(67, 'y') + " }");
  for (const std::string& line : {written[0], written[1]}) EXPECT_EQ(line.size(), 70u);

  // Twelve lines without a description and fourteen with one: the box as its
  // steps build it.
  ComponentDef def = NewDef("Plain", "TPlain", "TComponent", "Classes");
  StringLineWriter untitled;
  WriteUnitBanner(untitled, def, kDecemberAfternoon);
  const StringList box = SplitLines(untitled.Text());
  EXPECT_EQ(box.size(), 12u);
  // Each box line pads its text after "{   " so the box closes at 70: 4 + 44 + 20 + 2.
  EXPECT_EQ(box[6], "{   Generated from untitled component definition" + std::string(20, ' ') + " }");
  // 4 + 23 + 41 + 2 = 70.
  EXPECT_EQ(box[7], "{   on 12 Dec 1998 at 14:30" + std::string(41, ' ') + " }");
  def.Global.Descr = "Plain";
  def.MainInfo.FileName = "/tmp/plain.cd";
  StringLineWriter titled;
  WriteUnitBanner(titled, def, kDecemberAfternoon);
  const StringList titledBox = SplitLines(titled.Text());
  // With a description and a file name, the box grows to 14 lines: the description is at 4 and the
  // source file at 8.
  EXPECT_EQ(titledBox.size(), 14u);
  EXPECT_EQ(titledBox[4], "{   Plain" + std::string(59, ' ') + " }");
  // 4 + 40 + 24 + 2 = 70.
  EXPECT_EQ(titledBox[8], "{   Generated from source file /tmp/plain.cd" + std::string(24, ' ') + " }");
  // The path in Windows-1252, what it cannot hold as "?", the edge in place.
  def.MainInfo.FileName = "/tmp/\xD0\x9F\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80/plain.cd";
  StringLineWriter cyrillic;
  WriteUnitBanner(cyrillic, def, kDecemberAfternoon);
  // Padding is counted on the converted path: 4 + 47 characters of text + 17 blanks + 2 = 70.
  EXPECT_EQ(SplitLines(cyrillic.Text())[8],
            "{   Generated from source file /tmp/" + std::string(6, '?') + "/plain.cd" +
                std::string(17, ' ') + " }");
}

// A definition in a folder named beyond ASCII: the banner names it in
// Windows-1252, as the rest of the unit is written (the copyright's "\xA9"
// beside it), and its box keeps its right edge.
TEST(ComponentUnit, SourceFileInAFolderNamedBeyondAscii) {
  ComponentDef def = NewDef("Lamp", "TLamp", "TGraphicControl", "Controls");
  def.MainInfo.FileName = "/home/ann/f\xC3\xBCr/lamp.cd";
  def.MainInfo.CopyrightLine = "Copyright \xA9 1998 by Harbour Clocks";
  const std::string text = UnitText(def, true, kDecemberAfternoon);
  testing::ExpectMatchesGolden(text, "generation/unit/lamp.pas");
  // Without FPC the test ends after the golden check. With it, the unit must also compile.
  TARNHOLT_SKIP_WITHOUT_FPC();
  testing::ExpectCompiles({text, {}});
}

TEST(ComponentUnit, UsesClauseWrapsAfterSixtyCharacters) {
  // "uses " plus "Abcdefghijklmnopqrstuvwxyz, " twice is 5 + 28 + 28 = 61, so Last moves to a new
  // line five blanks in. With the second name one letter shorter the total is 60 and Last stays.
  // Names are never split, so a long name stays whole on its line. Names are written unchecked, so
  // a trailing ";" doubles, and an empty list writes nothing.
  struct Case {
    StringList units;
    StringList expected;
  };
  // "uses " and the names with separators: 60 characters stay, 61 break.
  const Case cases[] = {
      {{"WinTypes", "WinProcs", "Messages", "SysUtils", "Classes", "ControlsX"},
       {"uses WinTypes, WinProcs, Messages, SysUtils, Classes, ControlsX;"}},
      {{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwxy", "Last"},
       {"uses Abcdefghijklmnopqrstuvwxyz, Abcdefghijklmnopqrstuvwxy, Last;"}},
      {{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwxyz", "Last"},
       {"uses Abcdefghijklmnopqrstuvwxyz, Abcdefghijklmnopqrstuvwxyz, ", "     Last;"}},
      {{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwxyzabc;"},
       {"uses Abcdefghijklmnopqrstuvwxyz, Abcdefghijklmnopqrstuvwxyzabc;;"}},
      {{"WinTypes", "WinProcs", "Messages", "SysUtils", "Classes", "Controls", "Forms", "Graphics", "Dsgnintf"},
       {"uses WinTypes, WinProcs, Messages, SysUtils, Classes, Controls, ", "     Forms, Graphics, Dsgnintf;"}},
      {{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvw"},
       {"uses Abcdefghijklmnopqrstuvwxyz, Abcdefghijklmnopqrstuvwxyz, ",
        "     Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvw;"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    StringLineWriter out;
    WriteUsesClause(out, c.units);
    // The failure label is the last unit of the case.
    EXPECT_EQ(SplitLines(out.Text()), c.expected) << (c.units.empty() ? "" : c.units.back());
  }
  StringLineWriter none;
  // No list at all writes nothing either.
  WriteUsesClause(none, std::nullopt);
  EXPECT_EQ(none.Text(), "");
}

TEST(ComponentUnit, EmptyUsesListLeavesTheEmptyLines) {
  ComponentDef def = NewDef("Bare", "TBare", "TComponent", "Classes");
  def.MainInfo.Units = StringList{};
  const std::string text = UnitText(def, true);
  // With an empty list no uses clause is written, but the blank lines around where it would stand
  // remain.
  EXPECT_NE(text.find("\r\ninterface\r\n\r\n\r\ntype\r\n"), std::string::npos);
}

TEST(ComponentUnit, RegisterProcedureAndEditors) {
  ComponentDef def = NewDef("Plain", "TPlain", "TComponent", "Classes");
  // A hidden property with its own editor class gets no editor registration.
  ItemDef hidden = Prop("Secret", "String");
  hidden.Prop.Hide = true;
  hidden.Prop.Editor.DefEdit = false;
  hidden.Prop.Editor.EU = "TSecretProperty";
  Add(def, hidden);
  const std::string text = UnitText(def, true);
  EXPECT_TRUE(UsesListContains(def.MainInfo.Units, "Dsgnintf"));
  EXPECT_EQ(text.find("Register property editors"), std::string::npos);
  // Register's comment names the class and its default palette page before the RegisterComponents
  // call.
  EXPECT_NE(text.find("procedure Register;\r\nbegin\r\n     { Register TPlain with Samples as its\r\n"
                      "       default page on the Delphi component palette }\r\n"
                      "     RegisterComponents('Samples', [TPlain]);\r\nend;\r\n"),
            std::string::npos);

  ItemDef shown = Prop("Shown", "String");
  shown.Prop.Editor.DefEdit = false;
  // A shown property with DefEdit off and EU empty.
  Add(def, shown);
  StringLineWriter out;
  WriteRegisterProc(out, def);
  // The continuation indent is 28, which is 5 blanks plus "RegisterPropertyEditor(" at 23
  // characters, so it stands under the first argument. The argument after the property name is
  // empty, as EU is.
  EXPECT_NE(out.Text().find("\r\n\r\n     { Register property editors }\r\n"
                            "     RegisterPropertyEditor(TypeInfo(String), TPlain, \r\n" +
                            std::string(28, ' ') + "'Shown', );\r\nend;\r\n"),
            std::string::npos)
      << out.Text();
}

TEST(ComponentUnit, WriteErrorsTravelOut) {
  class FailingWriter : public LineWriter {
   protected:
    // Every Put throws, so the first line written fails.
    void Put(std::string_view) override { throw WriteError("disk full"); }
  };
  ComponentDef def = AlarmClockDef();
  FailingWriter out;
  // The WriteError passes out of WriteComponentUnit with its type intact.
  EXPECT_THROW(WriteComponentUnit(out, def, false, true, kSeptemberMorning), WriteError);
}

// Generated, saved, reopened and generated again: the same unit, byte for
// byte, also where values were typed with blanks around them or cut to
// their field's width, and where the default bodies' lines end in blanks.
TEST(ComponentUnit, GeneratedSavedReopenedAndGeneratedAgainIsTheSame) {
  for (const bool fullComments : {true, false}) {
    SCOPED_TRACE(fullComments);
    ComponentDef def;
    testing::ScriptedUi ui;
    NewComponentDef(def, "TButton", "TButton", "StdCtrls", ccWindowedControl, FormDef{},
                    {"  Copyright (c) 1998 by Harbour Clocks ", "/tmp/"}, ui);
    def.MainInfo.FileName = testing::MakeTempFolder() + "mybutton.cd";
    // Descr trims on assignment, as the check after Add shows.
    def.Global.Descr = "  A button that counts  ";
    ItemDef count = Prop("Count", "Integer", psNone, " 0 ");
    // Cut to 65 characters, the last kept one a blank.
    count.Descr = std::string(64, 'c') + " and more";
    count.Prop.WM = true;
    Add(def, count);
    Add(def, Method("Paint", mkProcedure, scProtected, "\tDraws it\t"));
    // DefaultCode is set on the stored item, the last added.
    def.Item(def.Count).DefaultCode = 5;
    EXPECT_EQ(def.Global.Descr, "A button that counts");
    EXPECT_EQ(count.Descr.str(), std::string(64, 'c'));

    const std::string before = UnitText(def, fullComments, kDecemberAfternoon);
    // The definition is saved to the temporary folder and loaded into a fresh one. Both runs must
    // give the same text, with and without full comments.
    SaveDefinitionFile(def, def.MainInfo.FileName);
    ComponentDef reopened;
    ASSERT_TRUE(LoadDefinition(reopened, def.MainInfo.FileName, ui, "/tmp/"));
    EXPECT_EQ(UnitText(reopened, fullComments, kDecemberAfternoon), before);
  }
}

}  // namespace
}  // namespace tarnholt
