#pragma once
// The about box: the program's icon, name and version, and OK.

#include "designer/dialogs/designer_dialog.h"

class QFrame;
class QLabel;

namespace tarnholt {

class TAboutBox3 : public DesignerDialog {
 public:
  TAboutBox3(QWidget* parent, Ui& ui);

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
};

}  // namespace tarnholt
