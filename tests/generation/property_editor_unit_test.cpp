/*
 * Tests the generator of a property-editor unit. ChoosePropertyEditors walks the definition's
 * properties that name one editor unit and asks, through a ScriptedUi, for an editor kind per
 * class, plus a form file when the kind needs one. It records each chosen kind on its property and
 * returns an EditorSelection, or nothing when a dialog is cancelled. WritePropertyEditorUnit turns
 * that selection into Pascal text, which is compared with golden files. Each ScriptedUi answer is
 * queued before the call and used in order, and the recorded calls are read back afterwards to
 * check captions, presets and order.
 */
#include "generation/property_editor_unit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "generation/editor_templates.h"
#include "platform/text.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_ui.h"

namespace tarnholt {
namespace {

using testing::ScriptedUi;
using testing::TestDataPath;
using testing::UiCall;

// Five past nine on 3 September 1998.
const LocalDateTime kWritten{1998, 9, 3, 9, 5};

// Form files under the test data folder, queued as the developer's answers to the open-file
// dialog.
const std::string kValueForm = TestDataPath("generation/editors/valueform.dfm");
const std::string kTextForm = TestDataPath("generation/editors/textform.dfm");
// Each form's unit beside it declares Value of the type its editors hand in.
const std::string kFloatForm = TestDataPath("generation/editors/floatform.dfm");
// Only the kind 16 cases answer with this form; every other form-taking kind gets kValueForm.
const std::string kListForm = TestDataPath("generation/editors/listform.dfm");

ComponentDef NewDefinition() {
  ComponentDef def;
  def.MainInfo.UnitName = "Gauges2";
  def.MainInfo.NewClassName = "TGauge2";
  def.MainInfo.CopyrightLine = "Copyright 1998 Harrow Software";
  return def;
}

// Items are numbered from 1: Count is raised first and that index is filled, so the first call
// fills Item(1). DefEdit false gives the property its own editor. The unit goes into EC and the
// class into EU, and every test here reads them that way. The default unit matches the "MyEdits"
// the tests choose for.
ItemDef& AddEditorProperty(ComponentDef& def, std::string_view name, std::string_view type,
                           std::string_view editorClass, std::string_view editorUnit = "MyEdits") {
  ItemDef& item = def.Item(++def.Count);
  InitPropertyItem(item, name);
  item.Prop.PropType = type;
  item.Prop.Editor.DefEdit = false;
  item.Prop.Editor.EC = editorUnit;
  item.Prop.Editor.EU = editorClass;
  return item;
}

// Writes with the fixed kWritten time so the banner's date and hour match the golden files on
// every run.
std::string WriteUnit(const EditorSelection& selection, const ComponentDef& def) {
  StringLineWriter out;
  WritePropertyEditorUnit(out, selection, "MyEdits", def, kWritten);
  return out.Text();
}

// Keeps the recorded order and points into ui.Calls(), so the pointers stay valid only while ui
// lives and records nothing more; comparing two of them compares their positions.
std::vector<const UiCall*> CallsOf(const ScriptedUi& ui, UiCall::Kind kind) {
  std::vector<const UiCall*> calls;
  for (const UiCall& call : ui.Calls())
    if (call.kind == kind) calls.push_back(&call);
  return calls;
}

// Type names match in any case: Boolean gives 1, the integer types 2, the floating types 5,
// TStrings and TFont 16, TButton 17, and anything else 8. A kept kind of 18 survives for String,
// while a kept 4 falls back to 8.
TEST(PropertyEditorUnitTest, PresetKindFollowsThePropertyType) {
  struct Case {
    std::string_view type;
    int presetKind;
    int expected;
  };
  const Case cases[] = {
      {"Boolean", 0, 1},   {"BOOLEAN", 0, 1},  {"Longint", 0, 2},   {"integer", 0, 2},
      {"Byte", 0, 2},      {"Real", 0, 5},     {"Double", 0, 5},    {"Extended", 0, 5},
      {"TStrings", 0, 16}, {"TFont", 0, 16},   {"TButton", 0, 17},  {"tbutton", 0, 17},
      {"Word", 0, 8},      {"String", 0, 8},   {"String", 18, 18},  {"String", 4, 8},
      // The type's rule comes before a kind kept from an earlier run.
      {"Boolean", 18, 1},  {"TButton", 18, 17},
  };
  for (const Case& c : cases) {
    PropertyDef prop;
    prop.PropType = c.type;
    // EditorKind is a byte, so the kept kind is narrowed before the call.
    prop.Editor.EditorKind = static_cast<std::uint8_t>(c.presetKind);
    EXPECT_EQ(PresetEditorKind(prop), c.expected) << c.type << " kept " << c.presetKind;
  }
}

// One unit per kind, chosen through the dialogs as the developer would.
TEST(PropertyEditorUnitTest, SingleEditorUnitsMatchTheirGoldenFiles) {
  // kind is the list index answered in the kind dialog, which is also the kind expected on the
  // property afterwards.
  struct Case {
    int kind;
    std::string_view name;
    std::string_view type;
    std::string_view golden;
  };
  const Case cases[] = {
      {1, "Active", "Boolean", "kind01_boolean.pas"},
      {2, "Progress", "Longint", "kind02_integer_form.pas"},
      {11, "Style", "String", "kind11_value_list.pas"},
      {12, "Shape", "String", "kind12_typed_value_list.pas"},
      {16, "Items", "TStrings", "kind16_object_form.pas"},
      {17, "Partner", "TButton", "kind17_component_list.pas"},
      {18, "DataField", "String", "kind18_data_field.pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.golden));
    ComponentDef def = NewDefinition();
    // Only the object-form case gives the definition a file name, and its golden file was written
    // from a definition with that name.
    if (c.kind == 16) def.MainInfo.FileName = "/home/ann/components/gauges2.cd";
    // The editor class is built from the property name, for example TActiveEditor for Active.
    AddEditorProperty(def, c.name, c.type, "T" + std::string(c.name) + "Editor");
    ScriptedUi ui;
    ui.AnswerList(c.kind);
    // The form dialog is answered only for kinds that need a form, so AllAnswersUsed also proves
    // that no other kind asks for one.
    if (EditorKindNeedsForm(c.kind)) ui.AnswerFile(c.kind == 16 ? kListForm : kValueForm);
    FormFileDialog formDialog;
    const auto selection = ChoosePropertyEditors(ui, def, "MyEdits", formDialog);
    ASSERT_TRUE(selection.has_value());
    EXPECT_TRUE(ui.AllAnswersUsed());
    // The chosen kind is written back onto the property, item 1 being the only item.
    EXPECT_EQ(def.Item(1).Prop.Editor.EditorKind, c.kind);
    testing::ExpectMatchesGolden(WriteUnit(*selection, def),
                                 "generation/editors/" + std::string(c.golden));
  }
}

// Fifteen properties name the unit with fourteen classes (two share one);
// one class is declined, and a sixteenth property names another unit. The
// unit holds the first twelve classes by their properties' names; the last
// two, Title's and Weight's, are named first and not asked for.
TEST(PropertyEditorUnitTest, UnitWithManyEditorsMatchesItsGoldenFile) {
  ComponentDef def = NewDefinition();
  AddEditorProperty(def, "Alignment", "Integer", "TAlignmentEditor");
  AddEditorProperty(def, "Caption", "String", "TCaptionEditor");
  // Differs from Caption's class only in case, so it counts as the same class and is not asked for
  // again.
  AddEditorProperty(def, "Hint", "String", "TCAPTIONEDITOR");
  // Names OtherEds, so it is skipped entirely and no question is asked for it.
  AddEditorProperty(def, "Color", "TColor", "TColorEditor", "OtherEds");
  // A method item sits among the properties and is passed over.
  InitMethodItem(def.Item(++def.Count), "procedure Paint");
  AddEditorProperty(def, "Count", "Integer", "TCountEditor");
  AddEditorProperty(def, "Declined", "String", "TDeclinedEditor");
  AddEditorProperty(def, "Ratio", "Double", "TRatioEditor");
  AddEditorProperty(def, "Scale", "Extended", "TScaleEditor");
  AddEditorProperty(def, "Weight", "Real", "TWeightEditor");
  AddEditorProperty(def, "Title", "String", "TTitleEditor");
  // The unit name differs only in case and still counts as MyEdits.
  AddEditorProperty(def, "Note", "String", "TNoteEditor", "MYEDITS");
  // DefEdit is set after adding, yet TPromptEditor is still asked for, as the eighth preset shows.
  AddEditorProperty(def, "Prompt", "String", "TPromptEditor").Prop.Editor.DefEdit = true;
  AddEditorProperty(def, "FileName", "String", "TFileNameEditor");
  AddEditorProperty(def, "Folder", "String", "TFolderEditor");
  AddEditorProperty(def, "Flag", "Boolean", "TFlagEditor");
  AddEditorProperty(def, "Extra", "Longint", "TExtraEditor");

  ScriptedUi ui;
  ui.AnswerMessage(mrOk);
  // Answers in item order, skipping Hint, Color and the method: Alignment 3, Caption 9, Count 4,
  // Declined 0 (declined), Ratio 5, Scale 6, Note 10, Prompt 13, FileName 14, Folder 15, Flag 1
  // and Extra 2.
  for (int kind : {3, 9, 4, 0, 5, 6, 10, 13, 14, 15, 1, 2}) ui.AnswerList(kind);
  // One form for each form-taking answer, in the same order: kinds 3, 9, 4, 5, 6, 10 and 2.
  for (const std::string& form : {kValueForm, kTextForm, kValueForm, kFloatForm, kFloatForm, kTextForm, kValueForm})
    ui.AnswerFile(form);
  FormFileDialog formDialog;
  const auto selection = ChoosePropertyEditors(ui, def, "MyEdits", formDialog);
  ASSERT_TRUE(selection.has_value());
  EXPECT_TRUE(ui.AllAnswersUsed());
  // The dialog keeps the last file chosen, which is Extra's kValueForm.
  EXPECT_EQ(formDialog.FileName, kValueForm);

  const auto messages = CallsOf(ui, UiCall::Kind::Message);
  ASSERT_EQ(messages.size(), 1u);
  // The limit warning comes first, as the existing note describes; Title and Weight are listed
  // because they sort last by property name.
  EXPECT_EQ(messages[0]->message.caption, "Generate property editors");
  EXPECT_EQ(messages[0]->message.text,
            "MyEdits holds at most 12 property editors.  These are not written to it, and the component "
            "unit does not register them: TTitleEditor, TWeightEditor.  Name another editor unit for them.");
  EXPECT_EQ(messages[0]->message.buttons, mbOK);
  EXPECT_LT(messages[0], CallsOf(ui, UiCall::Kind::ChooseFromList).front());  // before any kind is asked

  // Asked once per class: not for Hint (Caption's class), Color or Paint.
  const auto lists = CallsOf(ui, UiCall::Kind::ChooseFromList);
  ASSERT_EQ(lists.size(), 12u);
  const ListChoiceRequest& first = lists[0]->list;
  EXPECT_EQ(first.caption, "Generate property editors");
  EXPECT_EQ(first.label, "Select editor type for TAlignmentEditor");
  // Every kind question carries help context 360.
  EXPECT_EQ(first.helpContext, 360);
  // The list items are exactly EditorKindCaptions, so an answered index is the kind itself.
  EXPECT_EQ(first.items, std::vector<std::string>(EditorKindCaptions().begin(), EditorKindCaptions().end()));
  std::vector<int> presets;
  for (const UiCall* call : lists) presets.push_back(call->list.selected);
  // Each preset is PresetEditorKind of the property's type: Integer 2, String 8, Double and
  // Extended 5, Boolean 1 and Longint 2.
  EXPECT_EQ(presets, (std::vector<int>{2, 8, 2, 8, 5, 5, 8, 8, 8, 8, 1, 2}));
  EXPECT_EQ(lists[11]->list.label, "Select editor type for TExtraEditor");

  // The form dialog starts with the file chosen last in it.
  const auto files = CallsOf(ui, UiCall::Kind::OpenFile);
  ASSERT_EQ(files.size(), 7u);
  EXPECT_EQ(files[0]->file.title, "Select form for editor TAlignmentEditor");
  EXPECT_EQ(files[0]->file.filter, "Delphi forms (*.dfm)|*.dfm");
  EXPECT_EQ(files[0]->file.defaultExt, "dfm");
  EXPECT_TRUE(files[0]->file.mustExist);
  // The first dialog opens empty because formDialog was default-constructed; each later one starts
  // with the answer before it.
  EXPECT_EQ(files[0]->file.fileName, "");
  EXPECT_EQ(files[1]->file.fileName, kValueForm);
  EXPECT_EQ(files[2]->file.fileName, kTextForm);

  // The declined class keeps its place among the twelve.
  ASSERT_EQ(selection->Editors.size(), 11u);
  EXPECT_EQ(selection->Editors[1].Form.FormClass, "TTextForm");
  // Caption's editor carries the form class and a unit name taken from textform.dfm.
  EXPECT_EQ(selection->Editors[1].Form.FormUnit, "Textform");
  // Item holds the definition index, and Extra is the seventeenth item.
  EXPECT_EQ(selection->Editors[10].Item, 17);  // Extra
  EXPECT_EQ(def.Item(3).Prop.Editor.EditorKind, 0);   // Hint shares Caption's editor
  EXPECT_EQ(def.Item(7).Prop.Editor.EditorKind, 0);   // declined
  EXPECT_EQ(def.Item(10).Prop.Editor.EditorKind, 0);  // Weight and Title are left out
  EXPECT_EQ(def.Item(11).Prop.Editor.EditorKind, 0);
  // These flags record which extra units the written unit uses. This mix of kinds needs Dialogs
  // and FileCtrl but not TypInfo or DB.
  EXPECT_FALSE(selection->NeedTypInfo);
  EXPECT_FALSE(selection->NeedDB);
  EXPECT_TRUE(selection->NeedDialogs);
  EXPECT_TRUE(selection->NeedFileCtrl);

  testing::ExpectMatchesGolden(WriteUnit(*selection, def), "generation/editors/many_editors.pas");
}

// Caption is declined with answer 0, and Color names another unit, so the selection is empty but
// still written.
TEST(PropertyEditorUnitTest, UnitWithoutEditorsHasNoTypeSection) {
  ComponentDef def = NewDefinition();
  AddEditorProperty(def, "Caption", "String", "TCaptionEditor");
  AddEditorProperty(def, "Color", "TColor", "TColorEditor", "OtherEds");
  ScriptedUi ui;
  ui.AnswerList(0);
  FormFileDialog formDialog;
  const auto selection = ChoosePropertyEditors(ui, def, "MyEdits", formDialog);
  ASSERT_TRUE(selection.has_value());
  EXPECT_TRUE(selection->Editors.empty());
  testing::ExpectMatchesGolden(WriteUnit(*selection, def), "generation/editors/no_editors.pas");

  // No property names the unit: nothing is asked and the unit is still written.
  ScriptedUi silent;
  // formDialog is reused; with no property naming "Unknown", the call returns a selection without
  // any dialog.
  EXPECT_TRUE(ChoosePropertyEditors(silent, def, "Unknown", formDialog).has_value());
  EXPECT_TRUE(silent.Calls().empty());
}

TEST(PropertyEditorUnitTest, CancellingTheKindOrTheFormEndsTheChoice) {
  struct Case {
    std::string_view what;
    std::optional<int> secondKind;
    std::optional<std::string> file;
    std::size_t messages;
  };
  // A missing second kind cancels the kind dialog. Kind 2 then needs a form: a missing file
  // cancels the form dialog, and a .txt file gets a warning that ends the run.
  const Case cases[] = {
      {"kind dialog cancelled", std::nullopt, std::nullopt, 0},
      {"form dialog cancelled", 2, std::nullopt, 0},
      {"no form file chosen", 2, "/home/ann/forms/value.txt", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    ComponentDef def = NewDefinition();
    AddEditorProperty(def, "Active", "Boolean", "TActiveEditor");
    AddEditorProperty(def, "Progress", "Longint", "TProgressEditor");
    AddEditorProperty(def, "Caption", "String", "TCaptionEditor");
    ScriptedUi ui;
    ui.AnswerList(1);
    // The first property's answer is always kind 1; this second answer decides how the run ends.
    ui.AnswerList(c.secondKind);
    if (c.secondKind) ui.AnswerFile(c.file);
    if (c.messages) ui.AnswerMessage(mrOk);
    // Starts from an earlier file, so the last case can show that a cancelled form dialog leaves
    // it unchanged.
    FormFileDialog formDialog{"/home/ann/forms/last.dfm"};
    EXPECT_FALSE(ChoosePropertyEditors(ui, def, "MyEdits", formDialog).has_value());
    EXPECT_TRUE(ui.AllAnswersUsed());
    // The run ends at once: the third property is not offered.
    EXPECT_EQ(CallsOf(ui, UiCall::Kind::ChooseFromList).size(), 2u);
    // Kinds recorded before the cancel stay with their properties.
    EXPECT_EQ(def.Item(1).Prop.Editor.EditorKind, 1);
    if (c.file) {
      // A chosen non-DFM file is still kept in the dialog even though the run fails.
      EXPECT_EQ(formDialog.FileName, *c.file);
      const auto messages = CallsOf(ui, UiCall::Kind::Message);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0]->message.text, "You did not select a form (DFM) file");
      EXPECT_EQ(messages[0]->message.type, MsgType::Warning);
      EXPECT_EQ(messages[0]->message.buttons, mbOK);
    } else {
      EXPECT_EQ(formDialog.FileName, "/home/ann/forms/last.dfm");
    }
  }
}

// The command chooses first and opens the output file only for a unit that is
// to be written, so a cancelled choice leaves an existing file as it was and
// creates none.
TEST(PropertyEditorUnitTest, CancelledChoiceLeavesTheOutputFileAlone) {
  // Two target files: one existing with hand-written text and one that must never come into being.
  const std::string folder = testing::MakeTempFolder();
  const std::string existing = folder + "myedits.pas";
  testing::WriteFileBytes(existing, "unit MyEdits; { edited by hand }\r\n");
  const std::string fresh = folder + "neweds.pas";

  // Opens the output only after a selection is returned; with no selection it returns before any
  // file is touched.
  auto generate = [&](const std::string& path, std::optional<int> answer) {
    ComponentDef def = NewDefinition();
    AddEditorProperty(def, "Active", "Boolean", "TActiveEditor");
    ScriptedUi ui;
    ui.AnswerList(answer);
    FormFileDialog formDialog;
    const auto selection = ChoosePropertyEditors(ui, def, "MyEdits", formDialog);
    if (!selection) return;
    FileLineWriter out;
    ASSERT_TRUE(out.Open(path));
    WritePropertyEditorUnit(out, *selection, "MyEdits", def, kWritten);
    out.Close();
  };

  // Both runs cancel the kind dialog, so neither file may be written.
  generate(existing, std::nullopt);
  generate(fresh, std::nullopt);
  EXPECT_EQ(testing::ReadFileBytes(existing), "unit MyEdits; { edited by hand }\r\n");
  EXPECT_FALSE(std::ifstream(fresh).good());

  // A real run through the file writer must give the same bytes as the golden file made through
  // the string writer, line endings included.
  generate(fresh, 1);
  EXPECT_EQ(testing::ReadFileBytes(fresh), testing::ReadFileBytes(
                                               TestDataPath("generation/editors/kind01_boolean.pas")));
}

TEST(PropertyEditorUnitTest, UnreadableFormFileStillRecordsTheEditor) {
  ComponentDef def = NewDefinition();
  AddEditorProperty(def, "Progress", "Longint", "TProgressEditor");
  ScriptedUi ui;
  ui.AnswerList(2);
  // The form file cannot be read, so two messages follow: a question whether to choose another
  // file, and the warning about substitute names.
  ui.AnswerFile("/nonexistent/Progress.DFM");
  ui.AnswerMessage(mrNo);  // do not pick another form file
  ui.AnswerMessage(mrOk);  // the substitute-names warning
  FormFileDialog formDialog;
  const auto selection = ChoosePropertyEditors(ui, def, "MyEdits", formDialog);
  ASSERT_TRUE(selection.has_value());
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_EQ(selection->Editors.size(), 1u);
  // The substitute names come from the file name: Progress.DFM gives class TProgress and unit
  // Progress.
  EXPECT_EQ(selection->Editors[0].Form.FormClass, "TProgress");
  EXPECT_EQ(selection->Editors[0].Form.FormUnit, "Progress");
}

// The same definition is written first untitled at 14:30, then with a file name at midnight.
TEST(PropertyEditorUnitTest, BannerNamesTheDefinitionFileAndPadsEachLine) {
  ComponentDef def = NewDefinition();
  StringLineWriter untitled;
  // FileName is still empty here, giving the untitled line.
  WriteEditorUnitBanner(untitled, "MyEdits", def, {1998, 12, 12, 14, 30});
  def.MainInfo.FileName = "/home/ann/components/gauges2.cd";
  StringLineWriter saved;
  WriteEditorUnitBanner(saved, "MyEdits", def, {1998, 12, 12, 0, 0});

  // Every banner line is 70 characters: two-character markers around 66 characters of text or
  // padding.
  const std::string border = "{ " + std::string(66, '*') + " }";
  auto boxed = [](std::string text) { return "{ " + text + std::string(66 - text.size(), ' ') + " }"; };
  const std::vector<std::string> expected = {
      border,
      boxed(""),
      boxed("  Property editor unit MyEdits"),
      boxed(""),
      boxed("  Code generated by Tarnholt for Delphi"),
      boxed(""),
      boxed("  Generated from untitled component definition "),
      boxed("  on 12 Dec 1998 at 14:30"),
      boxed(""),
      boxed("  Copyright 1998 Harrow Software"),
      boxed(""),
      border,
  };
  EXPECT_EQ(SplitLines(untitled.Text()), expected);
  const auto lines = SplitLines(saved.Text());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[6], boxed("  Generated from source file /home/ann/components/gauges2.cd"));
  // The hour is not zero-padded, while the minutes are: midnight prints as 0:00.
  EXPECT_EQ(lines[7], boxed("  on 12 Dec 1998 at 0:00"));
}

}  // namespace
}  // namespace tarnholt
