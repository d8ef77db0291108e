/*
 * Chooses between the default and a custom property editor for one property, held in EditorChoice.
 * Activation fills the unit and class combos with the distinct editor names that the definition's
 * properties already use, then loads EditorChoice into the controls. Typing both names switches
 * the choice to custom. OK checks the names in three steps and keeps the dialog open with a
 * message at the first failure; only when all checks pass does it write the four fields of
 * EditorChoice back.
 */
#include "designer/dialogs/prop_editor_dlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <string>
#include <vector>

#include "definition/item_rules.h"
#include "designer/designed_controls.h"
#include "platform/qt/control_events.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/qt/radio_group.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

constexpr int kHelpContext = 210;
constexpr int kDefaultEditor = 0;
constexpr int kCustomEditor = 1;

// Unit and class names are identifiers; no other key gets in, not even the
// control keys.
void IdentifierKeysOnly(char& key) {
  // Setting the key to 0 drops it; backspace is the one control key let through, so typed text can
  // still be erased.
  if (key != '\b' && !IsAsciiLetter(key) && !IsAsciiDigit(key) && key != '_') key = 0;
}

// Skips empty names and names already present in any letter case, so "MyEdit" and "myedit" give
// one entry with the first spelling kept.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (name.empty()) return;
  for (const std::string& known : names)
    if (SameText(known, name)) return;
  names.push_back(name);
}

std::string TextOf(const QComboBox* combo) { return Cp1252FromQString(combo->currentText()); }

}  // namespace

TPropEditorDlg::TPropEditorDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TPropEditorDlg", {520, 262}, kHelpContext, LargeDialogFont()) {
  SetCaption("Property editor options");
  PropertyDescr = Place<QLabel>(this, "PropertyDescr", {12, 10, 496, 20});
  RadioGroup1 = Place<RadioGroup>(
      this, "RadioGroup1", {12, 36, 496, 66}, QString(),
      QStringList{"Use default property editor", "Use custom property editor specified below"});
  UnitPanel = PlacePanel(this, "UnitPanel", {12, 110, 496, 104});
  PlaceLabel(UnitPanel, "UnitNameLabel", 10, 14, "Editor unit name:");
  UnitName = Place<EditableComboBox>(UnitPanel, "UnitName", {160, 10, 280, 24});
  PlaceLabel(UnitPanel, "ClassNameLabel", 10, 46, "Editor class name:");
  ClassName = Place<EditableComboBox>(UnitPanel, "ClassName", {160, 42, 280, 24});
  ApplyCheckBox = Place<QCheckBox>(UnitPanel, "ApplyCheckBox", {10, 74, 476, 22},
                                   "Apply to all properties of this type");
  PlaceOkButton({240, 224, 84, 28}, [this] { OKBtnClick(); });
  PlaceCancelButton({332, 224, 84, 28});
  PlaceHelpButton({424, 224, 84, 28});
  for (EditableComboBox* combo : {UnitName, ClassName}) {
    OnChange(combo, [this] { NameChange(); });
    OnKeyPress(combo, IdentifierKeysOnly);
  }
}

void TPropEditorDlg::FormActivate() {
  std::vector<std::string> units, classes;
  for (int i = 1; i <= CurrentDef->Count; ++i) {
    const ItemDef& item = CurrentDef->Item(i);
    if (item.Kind != ItemKind::Property) continue;
    // Only property items count. EC goes to the unit list and EU to the class list, the same
    // pairing the edit texts below use.
    AddOnce(units, item.Prop.Editor.EC);
    AddOnce(classes, item.Prop.Editor.EU);
  }
  SetComboItems(UnitName, std::move(units), true);
  SetComboItems(ClassName, std::move(classes), true);
  RadioGroup1->SetItemIndex(EditorChoice.DefEdit ? kDefaultEditor : kCustomEditor);
  // The apply-to-all box is ticked only for a custom editor whose choice had All set.
  ApplyCheckBox->setChecked(!EditorChoice.DefEdit && EditorChoice.All);
  UnitName->setEditText(QStringFromCp1252(EditorChoice.EC));
  ClassName->setEditText(QStringFromCp1252(EditorChoice.EU));
}

// Filling both boxes selects the custom editor; clearing one of them never switches back to the
// default.
void TPropEditorDlg::NameChange() {
  if (!UnitName->currentText().isEmpty() && !ClassName->currentText().isEmpty())
    RadioGroup1->SetItemIndex(kCustomEditor);
}

void TPropEditorDlg::OKBtnClick() {
  const bool custom = RadioGroup1->ItemIndex() == kCustomEditor;
  // The check is on the text as typed, which need not be one of the listed names.
  if (custom && (UnitName->currentText().isEmpty() || ClassName->currentText().isEmpty())) {
    SetModalResult(mrNone);
    MessageDlg(ui(), "You have not provided the unit and class names for the editor.",
               MsgType::Information, mbOK);
    return;
  }
  // Even with the default choice the names still ask for an editor unit.
  for (const EditableComboBox* name : {UnitName, ClassName}) {
    const std::string text = TextOf(name);
    // IdentifierProblem's message is shown as it is. An empty box passes this check, since
    // emptiness is only refused for a custom editor above.
    if (const std::string problem = IdentifierProblem(text); !text.empty() && !problem.empty()) {
      SetModalResult(mrNone);
      MessageDlg(ui(), problem, MsgType::Information, mbOK);
      return;
    }
  }
  // A custom editor's unit is used by the component unit and its class is
  // registered there, where neither may be one of the unit's own names.
  if (custom) {
    const std::string unit = TextOf(UnitName);
    const std::string editorClass = TextOf(ClassName);
    std::string problem;
    // Compared case-insensitively with the component's own unit name.
    if (SameText(unit, CurrentDef->MainInfo.UnitName.view()))
      problem = unit + " is the component's own unit, so it cannot be the editor unit.  Name the "
                "unit that holds the editor class.";
    else if (const std::string what = ClassTheUnitNames(*CurrentDef, editorClass); !what.empty())
      problem = editorClass + " has the name of " + what + ", and the component unit would take "
                "it for that, not for the editor.  Give the editor a class name of its own.";
    if (!problem.empty()) {
      SetModalResult(mrNone);
      MessageDlg(ui(), problem, MsgType::Information, mbOK);
      return;
    }
  }
  // The names are kept with either choice, for a later change of mind.
  EditorChoice.DefEdit = RadioGroup1->ItemIndex() == kDefaultEditor;
  EditorChoice.All = ApplyCheckBox->isChecked();
  EditorChoice.EC = TextOf(UnitName);
  EditorChoice.EU = TextOf(ClassName);
}

}  // namespace tarnholt
