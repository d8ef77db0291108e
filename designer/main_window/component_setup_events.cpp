// Which handler each control of the main window runs, with the old
// controls' event rules: change events of edits on every change, of combo
// boxes on the user's typing or pick; clicks of check boxes on every change
// of state; Enter and Exit as the focus moves between the window's controls.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/main_window/component_setup_dlg.h"
#include "platform/qt/control_events.h"
#include "platform/qt/form_focus.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"

namespace tarnholt {

namespace {

using Handler = void (TComponentSetupDlg::*)();

// A field's handlers; none where the field has no such handler.
template <class Field>
struct FieldEvents {
  // The control that this row's handlers are tied to.
  Field* field;
  // Runs on every change. Each row gives one, because the loops pass it to run without a null
  // check.
  Handler change;
  // A null Enter handler connects nothing.
  Handler enter;
  // A null Exit handler connects nothing.
  Handler exit;
};

}  // namespace

// Each control is wired through a table that the loops below walk, so a new control needs only a
// row with its handlers.
void TComponentSetupDlg::ConnectHandlers() {
  // Created before any table is walked, since connectFocus registers every Enter and Exit with it.
  focus_ = new FormFocus(this);
  // The handler pointer is copied into the returned closure, so it outlives the local tables it is
  // read from.
  auto run = [this](Handler handler) { return [this, handler] { (this->*handler)(); }; };
  // Connects only the focus handlers a row names; a field without Enter or Exit gets no focus
  // connection.
  auto connectFocus = [&](QWidget* field, Handler enter, Handler exit) {
    if (enter != nullptr) focus_->OnEnter(field, run(enter));
    if (exit != nullptr) focus_->OnExit(field, run(exit));
  };
  using T = TComponentSetupDlg;

  // Every edit has change and Enter handlers; the four description edits have no Exit.
  const FieldEvents<QLineEdit> edits[] = {
      {NewClassName, &T::NewClassNameChange, &T::NewClassNameEnter, &T::NewClassNameExit},
      {UnitName, &T::UnitNameChange, &T::UnitNameEnter, &T::UnitNameExit},
      {Description, &T::DescriptionChange, &T::DescriptionEnter, nullptr},
      {PropName, &T::PropNameChange, &T::PropNameEnter, &T::PropNameExit},
      {PropDescription, &T::PropDescriptionChange, &T::PropDescriptionEnter, nullptr},
      {MethodHeader, &T::MethodHeaderChange, &T::MethodHeaderEnter, &T::MethodHeaderExit},
      {MethodDescription, &T::MethodDescriptionChange, &T::MethodDescriptionEnter, nullptr},
      {EventName, &T::EventNameChange, &T::EventNameEnter, &T::EventNameExit},
      {EventDescription, &T::EventDescriptionChange, &T::EventDescriptionEnter, nullptr},
      {HandlerDecl, &T::HandlerDeclChange, &T::HandlerDeclEnter, &T::HandlerDeclExit},
      {VariableName, &T::VariableNameChange, &T::VariableNameEnter, &T::VariableNameExit},
      {VariableDescription, &T::VariableDescriptionChange, &T::VariableDescriptionEnter, nullptr},
  };
  for (const auto& [edit, change, enter, exit] : edits) {
    OnChange(edit, run(change));
    connectFocus(edit, enter, exit);
  }

  // No combo box has an Enter handler; only those checked or normalised when left have an Exit.
  const FieldEvents<QComboBox> combos[] = {
      {DefaultPalette, &T::DefaultPaletteChange, nullptr, &T::DefaultPaletteExit},
      {CopyrightLine, &T::CopyrightLineChange, nullptr, nullptr},
      {PropType, &T::PropTypeChange, nullptr, &T::PropTypeExit},
      {PropDefault, &T::PropDefaultChange, nullptr, &T::PropDefaultExit},
      {PropSpecialCombo, &T::PropSpecialComboChange, nullptr, nullptr},
      {MethodKind, &T::MethodKindChange, nullptr, nullptr},
      {DoOverride, &T::DoOverrideChange, nullptr, nullptr},
      {WinMessage, &T::WinMessageChange, nullptr, &T::WinMessageExit},
      {VariableDataType, &T::VariableDataTypeChange, nullptr, &T::VariableDataTypeExit},
      {VariableDefault, &T::VariableDefaultChange, nullptr, &T::VariableDefaultExit},
  };
  for (const auto& [combo, change, enter, exit] : combos) {
    OnChange(combo, run(change));
    connectFocus(combo, enter, exit);
  }

  const std::pair<QCheckBox*, Handler> boxes[] = {
      {UnitNameLimited, &T::UnitNameLimitedClick},
      {InheritedProp, &T::InheritedPropClick},
      {ReadOnly, &T::ReadOnlyClick},
      {UseReadMethod, &T::UseReadMethodClick},
      {UseWriteMethod, &T::UseWriteMethodClick},
      {UnpublishProp, &T::UnpublishPropClick},
      {PublishCheckBox, &T::PublishCheckBoxClick},
      {OverrideHandlerCheckBox, &T::OverrideHandlerCheckBoxClick},
      {VariableIsObject, &T::VariableIsObjectClick},
      {VariableIsSubComponent, &T::VariableIsSubComponentClick},
  };
  for (const auto& [box, click] : boxes) OnClick(box, run(click));
  // The radio groups take their one handler by assignment to their OnClick member.
  MethodScope->OnClick = run(&T::MethodScopeClick);
  VariableScope->OnClick = run(&T::VariableScopeClick);

  const std::pair<QPushButton*, Handler> buttons[] = {
      {AddBtn, &T::AddBtnClick},
      {DeleteBtn, &T::DeleteBtnClick},
      {ChangeParentClass, &T::ChangeParentClassClick},
      {TargetDirBtn, &T::TargetDirBtnClick},
      {PropEditorBtn, &T::PropEditorBtnClick},
      {CodeBtn, &T::CodeBtnClick},
      {HelpTextBtn, &T::HelpTextBtnClick},
  };
  // The dialog is the connection's context object, so Qt drops these connections when the dialog
  // is destroyed.
  for (const auto& [button, click] : buttons)
    QObject::connect(button, &QPushButton::clicked, this, run(click));

  const std::pair<SortedListBox*, Handler> lists[] = {
      {PropListBox, &T::PropListBoxDblClick},
      {MethodsListBox, &T::MethodsListBoxDblClick},
      {EventsListBox, &T::EventsListBoxDblClick},
      {VarListBox, &T::VarListBoxDblClick},
  };
  for (const auto& [list, dblClick] : lists) OnDblClick(list, run(dblClick));

  // The key is passed by reference so the handler can replace it: a space becomes '\0' and every
  // other key is upper-cased.
  OnKeyPress(WinMessage, [this](char& key) { WinMessageKeyPress(key); });
  // The modifier state is passed along with the key.
  OnKeyDown(UnitList,
            [this](int key, Qt::KeyboardModifiers shift) { UnitListKeyDown(key, shift); });
}

}  // namespace tarnholt
