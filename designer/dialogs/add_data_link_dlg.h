#pragma once
// The names of the items of a new data link; on OK the dialog adds the link
// to the definition itself. The caller sets SecondLink (a link is present
// already: the proposed names end in 2) and ReadOnlyLink.

#include <string>
#include <vector>

#include "designer/dialogs/designer_dialog.h"

class QLineEdit;

namespace tarnholt {

class TAddDataLinkDlg : public DesignerDialog {
 public:
  TAddDataLinkDlg(QWidget* parent, Ui& ui);

  bool SecondLink = false;
  bool ReadOnlyLink = false;

  QLineEdit* DataSourceName = nullptr;
  QLineEdit* DataFieldName = nullptr;
  QLineEdit* FieldDataLinkName = nullptr;
  QLineEdit* DataChangeName = nullptr;

 protected:
  void FormActivate() override;

 private:
  void OKBtnClick();
  // The names in the four boxes.
  std::vector<std::string> EnteredNames() const;
  // False after telling the user why the names cannot be used.
  bool NamesAreUsable();
  // The same for the handler just entered, the last of Names (the four
  // names, then the handlers so far); Missing names it when it is empty.
  bool HandlerIsUsable(const std::vector<std::string>& names, const char* missing);
  // False after telling the user which of Names the new items cannot take.
  bool NamesFit(const std::vector<std::string>& names);
  // False after telling the user which name two new items would share.
  bool AllNamesDiffer(const std::vector<std::string>& names);
};

}  // namespace tarnholt
