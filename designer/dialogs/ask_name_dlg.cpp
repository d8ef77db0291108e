/*
 * Builds and runs the dialog that asks for one name, with an optional method kind and data type.
 * At each activation the caller's flags decide whether the type and kind controls are shown. While
 * FilterName is set, every change to the name box is cleaned by FilterIdentifierEdit against
 * NamePrefix. OK keeps the dialog open with a message while the name is no longer than the prefix,
 * or while a visible type box is empty.
 */
#include "designer/dialogs/ask_name_dlg.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include "designer/designed_controls.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/entry_helpers.h"
#include "platform/qt/control_events.h"
#include "platform/qt/cp1252.h"

namespace tarnholt {

namespace {

constexpr int kHelpContext = 204;

// Tabbing into the box leaves the caret where it was instead of selecting
// the whole name, so a prefix is not typed over by accident.
class NoAutoSelectEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // The base handler selects the whole text on tab focus, so the caret is read before it runs and
  // put back afterwards; focus gained by mouse or by code keeps the base behaviour.
  void focusInEvent(QFocusEvent* event) override {
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
      deselect();
      setCursorPosition(caret);
    }
  }
};

}  // namespace

TAskNameDlg::TAskNameDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TAskNameDlg", {372, 140}, kHelpContext) {
  Instructions = Place<QLabel>(this, "Instructions", {12, 10, 348, 18});
  NewItemName = Place<NoAutoSelectEdit>(this, "NewItemName", {12, 30, 348, 22});
  MethodKind = Place<QComboBox>(this, "MethodKind", {12, 62, 112, 22});
  MethodKind->addItems({"procedure", "function", "constructor", "destructor"});
  DataTypeLabel = PlaceLabel(this, "DataTypeLabel", 136, 65, "Data type:");
  DataType = Place<TDataTypeCombo>(this, "DataType", {212, 62, 148, 22});
  DataType->setEditText("String");
  PlaceOkButton({92, 102, 84, 26}, [this] { OKBtnClick(); });
  PlaceCancelButton({184, 102, 84, 26});
  PlaceHelpButton({276, 102, 84, 26});
  OnChange(NewItemName, [this] { NewItemNameChange(); });
}

void TAskNameDlg::FormActivate() {
  DataType->setVisible(ShowDataType);
  DataTypeLabel->setVisible(ShowDataType);
  MethodKind->setVisible(ShowMethodKind);
  // Each showing starts from "procedure", the first kind, whatever was chosen last time.
  MethodKind->setCurrentIndex(0);
  CaretToEnd(NewItemName);
  Focus().SetActiveControl(NewItemName);
}

void TAskNameDlg::NewItemNameChange() {
  if (FilterName) FilterIdentifierEdit(NamePrefix, NewItemName);
}

void TAskNameDlg::OKBtnClick() {
  if (FilterName) {
    const std::string typed = Cp1252FromQString(NewItemName->text());
    // Its change handler gives the filtered name back.
    if (const std::string once = PrefixedOnce(NamePrefix, typed); once != typed)
      NewItemName->setText(QStringFromCp1252(once));
  }
  // The length is counted in Windows-1252 bytes. With the prefix "On", the text "On" is 2 bytes,
  // not more than 2, so it is reported missing; with no prefix, only an empty box is.
  if (Cp1252FromQString(NewItemName->text()).size() <= NamePrefix.size()) {
    // mrNone cancels the mrOk that the OK button would otherwise end the dialog with.
    SetModalResult(mrNone);
    ReportMissingEntry(ui(), "name");
    return;
  }
  // A type box the user cannot see is not asked for.
  if (ShowDataType && DataType->currentText().isEmpty()) {
    SetModalResult(mrNone);
    ReportMissingEntry(ui(), "data type");
  }
}

}  // namespace tarnholt
