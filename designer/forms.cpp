/*
 * Defines the global form pointers and makes the start-up forms in a fixed order. It then wires
 * them together: one file viewer is shared by the editors and the command form, and the parent
 * class dialog's form-file dialog is handed to the command form. Each global is a QPointer, so it
 * becomes null once its form is destroyed with the main window. The property editor and data link
 * dialogs are made later, by accessors that create them whenever their pointer is null.
 */
#include "designer/forms.h"

#include <QMainWindow>
#include <QStatusBar>

#include "designer/commands/menu_actions.h"
#include "designer/dialogs/about_box3.h"
#include "designer/dialogs/add_data_link_dlg.h"
#include "designer/dialogs/ask_name_dlg.h"
#include "designer/dialogs/link_property_dlg.h"
#include "designer/dialogs/other_options_dlg.h"
#include "designer/dialogs/prop_editor_dlg.h"
#include "designer/dialogs/prop_read_wri_dlg.h"
#include "designer/dialogs/register_class_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/dialogs/text_kind_dlg.h"
#include "designer/dialogs/two_button_dlg.h"
#include "designer/editors/edit_code_dlg3.h"
#include "designer/editors/memo_file_view_dlg.h"
#include "designer/editors/text_editor_dlg.h"

namespace tarnholt {

// Because these are QPointers, code that reads them after the main window is gone sees null rather
// than a freed form.
QPointer<TAboutBox3> AboutBox3;
QPointer<TEditCodeDlg3> EditCodeDlg3;
QPointer<TAskNameDlg> AskNameDlg;
QPointer<TPropReadWriDlg> PropReadWriDlg;
QPointer<TMenuActions> MenuActions;
QPointer<TLinkPropertyDlg> LinkPropertyDlg;
QPointer<TMemoFileViewDlg> MemoFileViewDlg;
QPointer<TRegisterClassDlg> RegisterClassDlg;
QPointer<TSelClassDlg3> SelClassDlg3;
QPointer<TOtherOptionsDlg> OtherOptionsDlg;
QPointer<TTwoButtonDlg> TwoButtonDlg;
QPointer<TTextEditorDlg> TextEditorDlg;
QPointer<TTextKindDlg> TextKindDlg;
QPointer<TPropEditorDlg> PropEditorDlg;
QPointer<TAddDataLinkDlg> AddDataLinkDlg;

void CreateForms(QWidget* mainWindow, Ui& ui, const std::string& settingsFileName) {
  AboutBox3 = new TAboutBox3(mainWindow, ui);
  EditCodeDlg3 = new TEditCodeDlg3(ui, mainWindow);
  AskNameDlg = new TAskNameDlg(mainWindow, ui);
  PropReadWriDlg = new TPropReadWriDlg(mainWindow, ui);
  MenuActions = new TMenuActions(ui, mainWindow);
  // The command form is set up right after it is made, before its hints are routed.
  MenuActions->FormCreate();
  // The menu items' hints go to the main window's status bar.
  if (auto* window = qobject_cast<QMainWindow*>(mainWindow))
    MenuActions->ShowHintsIn(window->statusBar());
  LinkPropertyDlg = new TLinkPropertyDlg(mainWindow, ui);
  MemoFileViewDlg = new TMemoFileViewDlg(ui, mainWindow);
  // Before the parent class dialog, which lists its registry when made.
  RegisterClassDlg = new TRegisterClassDlg(mainWindow, ui, settingsFileName);
  // The registry dialog is passed as a reference through its QPointer, so it must already exist
  // here.
  SelClassDlg3 = new TSelClassDlg3(mainWindow, ui, *RegisterClassDlg);
  OtherOptionsDlg = new TOtherOptionsDlg(mainWindow, ui);
  TwoButtonDlg = new TTwoButtonDlg(mainWindow, ui);
  TextEditorDlg = new TTextEditorDlg(ui, mainWindow);
  TextKindDlg = new TTextKindDlg(mainWindow, ui);
  // The editors' View commands show files in the one viewer.
  EditCodeDlg3->FileViewer = MemoFileViewDlg;
  TextEditorDlg->FileViewer = MemoFileViewDlg;
  // The command form shows generated files in that viewer too; its editor
  // choice asks for forms in the parent class dialog's form-file dialog.
  MenuActions->FileViewer = MemoFileViewDlg;
  // This is the address of a member of the parent class dialog, so it points into that dialog for
  // as long as the dialog lives.
  MenuActions->DFMOpenDlg = &SelClassDlg3->DFMOpenDlg;
}

// The main window and Ui are used only when the pointer is null; otherwise the existing dialog and
// its state are returned.
TPropEditorDlg& PropEditorDialog(QWidget* mainWindow, Ui& ui) {
  if (PropEditorDlg == nullptr) PropEditorDlg = new TPropEditorDlg(mainWindow, ui);
  return *PropEditorDlg;
}

TAddDataLinkDlg& AddDataLinkDialog(QWidget* mainWindow, Ui& ui) {
  if (AddDataLinkDlg == nullptr) AddDataLinkDlg = new TAddDataLinkDlg(mainWindow, ui);
  return *AddDataLinkDlg;
}

}  // namespace tarnholt
