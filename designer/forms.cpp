#include "designer/forms.h"

#include "designer/add_data_link_dlg.h"
#include "designer/ask_name_dlg.h"
#include "designer/edit_code_dlg3.h"
#include "designer/link_property_dlg.h"
#include "designer/memo_file_view_dlg.h"
#include "designer/other_options_dlg.h"
#include "designer/prop_editor_dlg.h"
#include "designer/prop_read_wri_dlg.h"
#include "designer/register_class_dlg.h"
#include "designer/sel_class_dlg3.h"
#include "designer/text_editor_dlg.h"
#include "designer/two_button_dlg.h"

namespace tarnholt {

QPointer<TEditCodeDlg3> EditCodeDlg3;
QPointer<TAskNameDlg> AskNameDlg;
QPointer<TPropReadWriDlg> PropReadWriDlg;
QPointer<TLinkPropertyDlg> LinkPropertyDlg;
QPointer<TMemoFileViewDlg> MemoFileViewDlg;
QPointer<TRegisterClassDlg> RegisterClassDlg;
QPointer<TSelClassDlg3> SelClassDlg3;
QPointer<TOtherOptionsDlg> OtherOptionsDlg;
QPointer<TTwoButtonDlg> TwoButtonDlg;
QPointer<TTextEditorDlg> TextEditorDlg;
QPointer<TPropEditorDlg> PropEditorDlg;
QPointer<TAddDataLinkDlg> AddDataLinkDlg;

void CreateForms(QWidget* mainWindow, Ui& ui, const std::string& settingsFileName) {
  EditCodeDlg3 = new TEditCodeDlg3(ui, mainWindow);
  AskNameDlg = new TAskNameDlg(mainWindow, ui);
  PropReadWriDlg = new TPropReadWriDlg(mainWindow, ui);
  LinkPropertyDlg = new TLinkPropertyDlg(mainWindow, ui);
  MemoFileViewDlg = new TMemoFileViewDlg(ui, mainWindow);
  // Before the parent class dialog, which lists its registry when made.
  RegisterClassDlg = new TRegisterClassDlg(mainWindow, ui, settingsFileName);
  SelClassDlg3 = new TSelClassDlg3(mainWindow, ui, *RegisterClassDlg);
  OtherOptionsDlg = new TOtherOptionsDlg(mainWindow, ui);
  TwoButtonDlg = new TTwoButtonDlg(mainWindow, ui);
  TextEditorDlg = new TTextEditorDlg(ui, mainWindow);
  // The editors' View commands show files in the one viewer.
  EditCodeDlg3->FileViewer = MemoFileViewDlg;
  TextEditorDlg->FileViewer = MemoFileViewDlg;
}

TPropEditorDlg& PropEditorDialog(QWidget* mainWindow, Ui& ui) {
  if (PropEditorDlg == nullptr) PropEditorDlg = new TPropEditorDlg(mainWindow, ui);
  return *PropEditorDlg;
}

TAddDataLinkDlg& AddDataLinkDialog(QWidget* mainWindow, Ui& ui) {
  if (AddDataLinkDlg == nullptr) AddDataLinkDlg = new TAddDataLinkDlg(mainWindow, ui);
  return *AddDataLinkDlg;
}

}  // namespace tarnholt
