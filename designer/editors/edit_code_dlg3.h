#pragma once
// The code editor: the modal window in which one piece of an item's Object
// Pascal is written (a method body, a property's read or write method, an
// event's dispatch or handler body, an object variable's initialisation, or
// the unit-wide declarations of a Main item). One instance serves every edit.
//
// Calling order: set the caption and HelpClassName, fill
// Memo1->CodeTemplates(), LoadItemCode, ShowModal; only on mrOk mark the
// definition modified and store EditedCode in the item's ReadCode when
// EditsReadCode, else in its Code. mrOk comes only with a changed text.

#include <string>

#include "designer/editors/item_editor_form.h"

namespace tarnholt {

// The declaration line above the code: the method's heading, "with <name>
// do" for a variable, empty for a Main item. ReadMethod chooses a
// property's read method over its write method.
std::string CodeHeaderText(const ItemDef& item, bool readMethod);

class TEditCodeDlg3 : public ItemEditorForm {
 public:
  explicit TEditCodeDlg3(Ui& ui, QWidget* parent = nullptr);
  ~TEditCodeDlg3() override;

  // Takes a copy of Item and shows the code to edit; an item without that
  // code shows its default body (the copy gets it, the item does not).
  void LoadItemCode(const ItemDef& item);
  // Hands the edited list over, its lines as the definition file keeps them;
  // call after ShowModal returned mrOk.
  OptionalList EditedCode();
  // The item is a property whose read method is being edited.
  bool EditsReadCode() const;

  QPushButton* RestoreDefault = nullptr;
  QPushButton* PasteBtn = nullptr;
  QPushButton* ViewBtn = nullptr;
  QAction* Restoredefaultcode1 = nullptr;

  void RestoreDefaultClick();
  void Restoredefaultcode1Click() { RestoreDefaultClick(); }
  void Helpindex1Click() override;

 protected:
  void CreateControls() override;
  OptionalList& EditedList() override;
};

}  // namespace tarnholt
