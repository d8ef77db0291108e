#pragma once
// The default copyright line and what follows a generation. The caller sets
// DefaultCopyright's text and CodeViewOptions' index (the code-view setting)
// and, unless the result is mrCancel, stores both back.

#include "designer/dialogs/designer_dialog.h"

namespace tarnholt {

class RadioGroup;
class TCopyrightCombo;

class TOtherOptionsDlg : public DesignerDialog {
 public:
  TOtherOptionsDlg(QWidget* parent, Ui& ui);

  TCopyrightCombo* DefaultCopyright = nullptr;
  RadioGroup* CodeViewOptions = nullptr;  // 0 ask, 1 always show, 2 never show
};

}  // namespace tarnholt
