#pragma once
// A choice between two buttons. The caller sets the caption and the two
// buttons' captions; after mrOk, TopChosen tells which button was pressed.

#include "designer/dialogs/designer_dialog.h"

namespace tarnholt {

class TTwoButtonDlg : public DesignerDialog {
 public:
  TTwoButtonDlg(QWidget* parent, Ui& ui);

  bool TopChosen = false;

  QPushButton* TopBtn = nullptr;
  QPushButton* BottomBtn = nullptr;

 protected:
  void FormActivate() override;
};

}  // namespace tarnholt
