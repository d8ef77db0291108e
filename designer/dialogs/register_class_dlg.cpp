/*
 * Asks for a class's standard ancestor and unit, and owns the registry of custom classes, which it
 * hands out through ClassRegistration. Register stores the three inputs, runs the dialog modally
 * and returns the chosen pair only on mrOk. Activation rebuilds all texts from ClassToRegister and
 * fills the boxes from the stored choices. OK passes the typed unit, the ancestor and the
 * unknown-parent tick to AcceptRegistration, which either gives the final choice or leaves the
 * dialog open.
 */
#include "designer/dialogs/register_class_dlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "designer/designed_controls.h"
#include "platform/qt/control_events.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/editable_combo_box.h"

namespace tarnholt {

// The registry is built here from the settings file name and lives as long as the dialog.
TRegisterClassDlg::TRegisterClassDlg(QWidget* parent, Ui& ui, std::string settingsFileName)
    : DesignerDialog(parent, ui, "TRegisterClassDlg", {540, 272}, kRegisterClassHelpContext),
      registry_(std::move(settingsFileName)) {
  SetCaption(kRegisterClassCaption);
  ClassUnknownLabel = Place<QLabel>(this, "ClassUnknownLabel", {12, 10, 516, 18});
  // Three lines: the prompt names the class, whose name may be long.
  PromptLabel = Place<QLabel>(this, "PromptLabel", {12, 30, 516, 46});
  PromptLabel->setWordWrap(true);
  PromptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AncestorPanel = PlacePanel(this, "AncestorPanel", {12, 82, 516, 64});
  AncestorLabel = PlaceLabel(AncestorPanel, "AncestorLabel", 10, 11, "VCL ancestor:");
  AncestorName = Place<EditableComboBox>(AncestorPanel, "AncestorName", {112, 8, 220, 22});
  UnknownParentCheckBox =
      Place<QCheckBox>(AncestorPanel, "UnknownParentCheckBox", {10, 36, 496, 20});
  UnitPanel = PlacePanel(this, "UnitPanel", {12, 154, 516, 68});
  UnitLabel = Place<QLabel>(UnitPanel, "UnitLabel", {10, 8, 496, 18});
  UnitName = Place<QLineEdit>(UnitPanel, "UnitName", {10, 32, 360, 22});
  BrowseBtn = Place<QPushButton>(UnitPanel, "BrowseBtn", {382, 30, 100, 26}, "&Browse...");
  PlaceOkButton({260, 232, 84, 28}, [this] { OKBtnClick(); });
  PlaceCancelButton({352, 232, 84, 28});
  PlaceHelpButton({444, 232, 84, 28});
  OnClick(UnknownParentCheckBox, [this] { UnknownParentCheckBoxClick(); });
  OnButtonClick(BrowseBtn, [this] { BrowseBtnClick(); });
}

bool TRegisterClassDlg::HasAncestorItems() const { return AncestorName->count() > 0; }

void TRegisterClassDlg::SetAncestorItems(const std::vector<std::string>& names) {
  SetComboItems(AncestorName, names, false);
}

std::optional<RegistrationChoice> TRegisterClassDlg::Register(const std::string& classToRegister,
                                                              const std::string& ancestor,
                                                              const std::string& unit) {
  ClassToRegister = classToRegister;
  ChosenAncestor = ancestor;
  ChosenUnit = unit;
  // Any result other than mrOk gives no choice, and the three fields keep what was put in them.
  if (ShowModal() != mrOk) return std::nullopt;
  return RegistrationChoice{ChosenAncestor, ChosenUnit};
}

void TRegisterClassDlg::FormActivate() {
  const RegisterClassTexts texts = RegisterClassTextsFor(ClassToRegister);
  ClassUnknownLabel->setText(QStringFromCp1252(texts.ClassUnknownLabel));
  PromptLabel->setText(QStringFromCp1252(texts.PromptLabel));
  // Each showing starts with the unknown-parent box unticked, even if it was ticked last time.
  UnknownParentCheckBox->setChecked(false);
  UnknownParentCheckBox->setText(QStringFromCp1252(texts.UnknownParentCheckBox));
  UnitLabel->setText(QStringFromCp1252(texts.UnitLabel));
  UnitName->setText(QStringFromCp1252(ChosenUnit));
  AncestorName->setEditText(QStringFromCp1252(ChosenAncestor));
}

void TRegisterClassDlg::UnknownParentCheckBoxClick() {
  // Ticking clears the ancestor; unticking leaves the box as it is.
  if (UnknownParentCheckBox->isChecked()) AncestorName->setEditText(QString());
}

void TRegisterClassDlg::BrowseBtnClick() {
  // A cancelled browse keeps the unit typed so far.
  if (const auto unit = BrowseForUnit(ui())) UnitName->setText(QStringFromCp1252(*unit));
}

void TRegisterClassDlg::OKBtnClick() {
  const auto choice = AcceptRegistration(ui(), Cp1252FromQString(UnitName->text()),
                                         Cp1252FromQString(AncestorName->currentText()),
                                         UnknownParentCheckBox->isChecked());
  // Without a choice the dialog stays open; no message is shown from here.
  if (!choice) {
    SetModalResult(mrNone);
    return;
  }
  // Only an accepted choice replaces the fields that Register returns.
  ChosenAncestor = choice->ChosenAncestor;
  ChosenUnit = choice->ChosenUnit;
}

}  // namespace tarnholt
