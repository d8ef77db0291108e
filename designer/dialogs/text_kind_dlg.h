#pragma once
// The reader of the documentation: application developers, developers of
// descendant classes, or the component's own developer. The dialog keeps the
// last choice; it opens on the component's developer the first time.

#include "designer/dialogs/designer_dialog.h"
#include "generation/documentation_page.h"

class QLabel;
class QRadioButton;

namespace tarnholt {

class TTextKindDlg : public DesignerDialog {
 public:
  TTextKindDlg(QWidget* parent, Ui& ui);

  // The items the checked reader's page shows.
  DocumentationAudience Audience() const;

  QRadioButton* ApplicationDeveloperRadioBtn = nullptr;
  QRadioButton* DescendantDeveloperRadioBtn = nullptr;
  QRadioButton* ComponentDeveloperRadioBtn = nullptr;
  QLabel* ApplicationDeveloperNote = nullptr;
  QLabel* DescendantDeveloperNote = nullptr;
  QLabel* ComponentDeveloperNote = nullptr;

 protected:
  void FormActivate() override;
};

}  // namespace tarnholt
