#pragma once
// The name, header or data type of a new item (or a unit for the uses list).
// The caller sets the caption, the instructions, the start text of the name
// box, the fields below and the type list of DataType; after mrOk it reads
// NewItemName, MethodKind and DataType.

#include <string>

#include "designer/dialogs/designer_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarnholt {

class TDataTypeCombo;

class TAskNameDlg : public DesignerDialog {
 public:
  TAskNameDlg(QWidget* parent, Ui& ui);

  // Clean the name as an identifier while it is typed.
  bool FilterName = false;
  // The fixed beginning of a filtered name ("On" for events); a name no
  // longer than it counts as missing.
  std::string NamePrefix;
  bool ShowDataType = false;
  bool ShowMethodKind = false;

  QLabel* Instructions = nullptr;
  QLineEdit* NewItemName = nullptr;
  QComboBox* MethodKind = nullptr;  // procedure, function, constructor, destructor
  QLabel* DataTypeLabel = nullptr;
  TDataTypeCombo* DataType = nullptr;

 protected:
  void FormActivate() override;

 private:
  void NewItemNameChange();
  void OKBtnClick();
};

}  // namespace tarnholt
