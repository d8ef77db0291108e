#pragma once
// The program's forms after the main window, each reached through its global
// form object. CreateForms makes those of start-up once, in the program's
// order; the property editor and data link dialogs are made on first use.
// Every form is reused, so it keeps its state from one use to the next; all
// belong to the main window and go with it (their globals are then empty).

#include <QPointer>
#include <string>

class QWidget;

namespace tarnholt {

class TAboutBox3;
class TAddDataLinkDlg;
class TAskNameDlg;
class TEditCodeDlg3;
class TLinkPropertyDlg;
class TMemoFileViewDlg;
class TMenuActions;
class TOtherOptionsDlg;
class TPropEditorDlg;
class TPropReadWriDlg;
class TRegisterClassDlg;
class TSelClassDlg3;
class TTextEditorDlg;
class TTextKindDlg;
class TTwoButtonDlg;
class Ui;

extern QPointer<TAboutBox3> AboutBox3;
extern QPointer<TEditCodeDlg3> EditCodeDlg3;
extern QPointer<TAskNameDlg> AskNameDlg;
extern QPointer<TPropReadWriDlg> PropReadWriDlg;
extern QPointer<TMenuActions> MenuActions;
extern QPointer<TLinkPropertyDlg> LinkPropertyDlg;
extern QPointer<TMemoFileViewDlg> MemoFileViewDlg;
extern QPointer<TRegisterClassDlg> RegisterClassDlg;
// Its form-file dialog is the property editor chooser's too.
extern QPointer<TSelClassDlg3> SelClassDlg3;
extern QPointer<TOtherOptionsDlg> OtherOptionsDlg;
extern QPointer<TTwoButtonDlg> TwoButtonDlg;
extern QPointer<TTextEditorDlg> TextEditorDlg;
extern QPointer<TTextKindDlg> TextKindDlg;
extern QPointer<TPropEditorDlg> PropEditorDlg;
extern QPointer<TAddDataLinkDlg> AddDataLinkDlg;

// Run once the main window exists. SettingsFileName keeps the custom class
// registry; Ui takes the forms' messages.
void CreateForms(QWidget* mainWindow, Ui& ui, const std::string& settingsFileName);

// The dialog, made as the main window's own the first time it is asked for.
TPropEditorDlg& PropEditorDialog(QWidget* mainWindow, Ui& ui);
TAddDataLinkDlg& AddDataLinkDialog(QWidget* mainWindow, Ui& ui);

}  // namespace tarnholt
