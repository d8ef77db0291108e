#pragma once
// Default or custom property editor of a property. The caller sets
// PropertyDescr's text and fills EditorChoice; after mrOk it stores
// EditorChoice in the property.

#include "definition/component_def.h"
#include "designer/dialogs/designer_dialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

namespace tarnholt {

class RadioGroup;
class EditableComboBox;

class TPropEditorDlg : public DesignerDialog {
 public:
  TPropEditorDlg(QWidget* parent, Ui& ui);

  EditorDef EditorChoice;

  QLabel* PropertyDescr = nullptr;
  RadioGroup* RadioGroup1 = nullptr;  // 0 default editor, 1 custom editor
  QFrame* UnitPanel = nullptr;
  EditableComboBox* UnitName = nullptr;   // sorted
  EditableComboBox* ClassName = nullptr;  // sorted
  QCheckBox* ApplyCheckBox = nullptr;

 protected:
  void FormActivate() override;

 private:
  void NameChange();
  void OKBtnClick();
};

}  // namespace tarnholt
