#pragma once
// Whether the read method or the write method of a property is to be edited.
// The caller fills PropItem with a copy of the property item and, after
// mrOk, copies it back: its EditRead flag tells which method was chosen.

#include "definition/component_def.h"
#include "designer/dialogs/designer_dialog.h"

class QFrame;

namespace tarnholt {

class TPropReadWriDlg : public DesignerDialog {
 public:
  TPropReadWriDlg(QWidget* parent, Ui& ui);

  ItemDef PropItem;

  QFrame* Bevel1 = nullptr;
  QPushButton* EditReadBtn = nullptr;
  QPushButton* EditWriteBtn = nullptr;

 protected:
  void FormActivate() override;
};

}  // namespace tarnholt
