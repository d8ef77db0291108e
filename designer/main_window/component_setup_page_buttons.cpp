// The main window's page buttons and the boxes that ask before they change
// something: the new parent class and target folder, the uses list's keys,
// the unit name's limit, the property editor choice, and a variable's
// object and sub-component boxes.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "definition/uses_list.h"
#include "designer/dialogs/ask_name_dlg.h"
#include "designer/dialogs/prop_editor_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/entries/data_value_combo.h"
#include "designer/forms.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "designer/settings.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/qt/form_focus.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

constexpr int kLimitedUnitNameLength = 8;
constexpr std::size_t kTargetDirWidth = decltype(MainInfoDef::TargetDir)::kCapacity;

}  // namespace

void TComponentSetupDlg::FillUnitList() {
  UnitList->clear();
  if (const OptionalList& units = CurrentDef->MainInfo.Units)
    for (const std::string& unit : *units) UnitList->addItem(Q(unit));
}

void TComponentSetupDlg::ChangeParentClassClick() {
  MainInfoDef& info = CurrentDef->MainInfo;
  TSelClassDlg3& dialog = *SelClassDlg3;
  dialog.ForNewDefinition = false;
  dialog.ShowClass(info.ParentClassName.str());
  dialog.TabbedNotebook1->setCurrentIndex(kOutlinePage);
  if (dialog.ShowModal() != mrOk) return;
  SetModified();
  if (UpperCase(dialog.SelectedClass) != UpperCase(info.ParentClassName))
    InformBox(UserInterface(),
              "Note that the parent class you selected may have different properties, methods, "
              "or events from the previous one.  You may need to alter this component "
              "definition accordingly.",
              "New parent class");
  // The items stay: nothing inherited is added or taken away.
  SetLabelText(ParentClass, Q(dialog.SelectedClass), ChangeParentClass->x() - 8);
  info.ParentClassName = dialog.SelectedClass;
  info.VCLAncestorName = dialog.SelectedAncestor;
  AddUsesUnit(info.Units, dialog.SelectedUnit);
  FillUnitList();
}

void TComponentSetupDlg::TargetDirBtnClick() {
  // The chooser opens where it was left, not on the target folder.
  if (!RzSelDirDialog1.Execute(UserInterface())) return;
  const std::string folder = FolderWithSlash(RzSelDirDialog1.Directory);
  MainInfoDef& info = CurrentDef->MainInfo;
  if (folder == info.TargetDir.str()) return;
  // A cut path would name another folder, where the next generation would write.
  if (folder.size() > kTargetDirWidth) {
    MessageDlg(UserInterface(),
               "The path of the folder " + MessageText::Path(folder) + " is longer than " +
                   std::to_string(kTargetDirWidth) + " characters.",
               MsgType::Error, mbOK);
    return;
  }
  SetModified();
  info.TargetDir = folder;
  SetLabelText(TargetDirLabel, QStringFromPath(folder));
}

void TComponentSetupDlg::UnitListKeyDown(int key, Qt::KeyboardModifiers /*shift*/) {
  OptionalList& units = CurrentDef->MainInfo.Units;
  if (key == Qt::Key_Insert) {
    TAskNameDlg& dialog = *AskNameDlg;
    dialog.setWindowTitle("Add unit to list");
    dialog.Instructions->setText("Enter the unit name:");
    dialog.FilterName = true;
    dialog.NamePrefix.clear();
    dialog.NewItemName->clear();
    dialog.ShowDataType = false;
    dialog.ShowMethodKind = false;
    if (dialog.ShowModal() != mrOk) return;
    const std::string unit = Text(dialog.NewItemName->text());
    // "uses Classes, Begin;" or "uses Classes, 3Way;" is no uses clause.
    if (const std::string problem = IdentifierProblem(unit); !problem.empty()) {
      MessageDlg(UserInterface(), problem, MsgType::Information, mbOK);
      return;
    }
    SetModified();
    AddUsesUnit(units, unit);
    FillUnitList();
  } else if (key == Qt::Key_Delete) {
    const int row = UnitList->currentRow();
    if (row < 0 || !UnitList->item(row)->isSelected() || !units) return;
    const std::string unit = Text(UnitList->item(row)->text());
    if (MessageDlg(UserInterface(), "Delete " + unit + " from unit list?", MsgType::Confirmation,
                   mbYes | mbNo) != mrYes)
      return;
    SetModified();
    units->erase(units->begin() + row);
    delete UnitList->takeItem(row);
  }
}

void TComponentSetupDlg::UnitNameLimitedClick() {
  // Runs also while a page is filled: the box shows the definition's limit.
  SetModified();
  const bool limited = UnitNameLimited->isChecked();
  if (limited) UnitName->setText(UnitName->text().left(kLimitedUnitNameLength));
  LimitUnitName();
  CurrentDef->MainInfo.LimitName = limited;
}

void TComponentSetupDlg::LimitUnitName() {
  UnitName->setMaxLength(UnitNameLimited->isChecked() ? kLimitedUnitNameLength : kUnitNameWidth);
}

void TComponentSetupDlg::PropEditorBtnClick() {
  ItemDef* item = PageItem(kPropertiesPage);
  if (item == nullptr) return;
  Ui& ui = UserInterface();
  if (item->Prop.Hide) {
    MessageDlg(ui, "You cannot select a custom property editor for a hidden property.",
               MsgType::Information, mbOK);
    return;
  }
  TPropEditorDlg& dialog = PropEditorDialog(this, ui);
  dialog.PropertyDescr->setText(Q(ListEntryText(*item)));
  dialog.EditorChoice = item->Prop.Editor;
  if (dialog.ShowModal() != mrOk) return;
  SetModified();
  item->Prop.Editor = dialog.EditorChoice;
  if (!item->Prop.Editor.DefEdit) {
    AddUsesUnit(CurrentDef->MainInfo.Units, Text(dialog.UnitName->currentText()));
    FillUnitList();
  }
}

bool TComponentSetupDlg::ConfirmBoxClick(QCheckBox* box, const std::string& question) {
  // Only the user's own click asks; a box set by the program or another
  // handler goes on.
  if (question.empty() || !Focus().IsActiveControl(box)) return true;
  if (MessageDlg(UserInterface(), question + "  Are you sure you want to " +
                                      (box->isChecked() ? "check" : "un-check") + " this box?",
                 MsgType::Confirmation, mbYes | mbNo) == mrYes)
    return true;
  box->setChecked(!box->isChecked());  // runs the box's handler again
  return false;
}

void TComponentSetupDlg::VariableIsObjectClick() {
  ItemDef* item = ChangedItem(kVariablesPage);
  if (item == nullptr) return;
  VariableDef& var = item->Var;
  const std::string& type = var.DataType;
  if (VariableIsObject->isChecked()) {
    if (!ConfirmBoxClick(VariableIsObject,
                         IsSimpleDataType(type) ? type + " is not an object type." : ""))
      return;
    var.IsObject = true;
    // Made an object by the user: its class's unit comes as with Add. (A
    // type change sets the box itself and brings the unit of the new type.)
    if (Focus().IsActiveControl(VariableIsObject)) AddUnitOfItemClass(*item);
  } else {
    if (!ConfirmBoxClick(VariableIsObject,
                         InVclClassTable(type) ? type + " is a Delphi object type." : ""))
      return;
    var.IsObject = false;
    var.IsSubComponent = false;
    VariableIsSubComponent->setChecked(false);
  }
  VariableDefault->setEnabled(!VariableIsObject->isChecked());
  VarCreateFreeLabel->setVisible(VariableIsObject->isChecked());
}

void TComponentSetupDlg::VariableIsSubComponentClick() {
  ItemDef* item = ChangedItem(kVariablesPage);
  if (item == nullptr) return;
  VariableDef& var = item->Var;
  const std::string& type = var.DataType;
  std::string question;
  if (VariableIsSubComponent->isChecked()) {
    if (IsSimpleDataType(type))
      question = type + " is not an object type.";
    else if (InVclClassTable(type) && !IsStandardComponentClass(type))
      question = type + " is a Delphi object type, but not a component type.";
  } else if (IsStandardComponentClass(type)) {
    question = type + " is a Delphi component type.";
  }
  if (!ConfirmBoxClick(VariableIsSubComponent, question)) return;
  var.IsSubComponent = VariableIsSubComponent->isChecked();
  // A sub-component is an object the component makes; that box's own
  // handler then asks nothing.
  if (var.IsSubComponent) VariableIsObject->setChecked(true);
}

}  // namespace tarnholt
