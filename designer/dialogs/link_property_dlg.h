#pragma once
// The sub-component property that a new property is linked with. The caller
// sets Explanation ("<name> links with"); after mrOk it reads SubcompName
// and SubcompProp. The sub-components offered are the definition's.

#include "designer/dialogs/designer_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarnholt {

class TLinkPropertyDlg : public DesignerDialog {
 public:
  TLinkPropertyDlg(QWidget* parent, Ui& ui);

  QLabel* Explanation = nullptr;
  QLineEdit* SubcompProp = nullptr;
  QComboBox* SubcompName = nullptr;  // sorted

 protected:
  void FormActivate() override;

 private:
  void OKBtnClick();
  void HelpBtnClick();
};

}  // namespace tarnholt
