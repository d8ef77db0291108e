#pragma once
// The program's forms after the main window, each reached through its global
// form object. CreateForms makes those of start-up once, in the program's
// order; the property editor and data link dialogs are made on first use.
// Every form is reused, so it keeps its state from one use to the next; all
// belong to the main window and go with it (their globals are then empty).

#include <QPointer>
#include <string>

#include "designer/add_data_link_dlg.h"
#include "designer/ask_name_dlg.h"
#include "designer/link_property_dlg.h"
#include "designer/other_options_dlg.h"
#include "designer/prop_editor_dlg.h"
#include "designer/prop_read_wri_dlg.h"
#include "designer/register_class_dlg.h"
#include "designer/two_button_dlg.h"

namespace tarnholt {

extern QPointer<TAskNameDlg> AskNameDlg;
extern QPointer<TPropReadWriDlg> PropReadWriDlg;
extern QPointer<TLinkPropertyDlg> LinkPropertyDlg;
extern QPointer<TRegisterClassDlg> RegisterClassDlg;
extern QPointer<TOtherOptionsDlg> OtherOptionsDlg;
extern QPointer<TTwoButtonDlg> TwoButtonDlg;
extern QPointer<TPropEditorDlg> PropEditorDlg;
extern QPointer<TAddDataLinkDlg> AddDataLinkDlg;

// Run once the main window exists. SettingsFileName keeps the custom class
// registry; Ui takes the forms' messages.
void CreateForms(QWidget* mainWindow, Ui& ui, const std::string& settingsFileName);

// The dialog, made as the main window's own the first time it is asked for.
TPropEditorDlg& PropEditorDialog(QWidget* mainWindow, Ui& ui);
TAddDataLinkDlg& AddDataLinkDialog(QWidget* mainWindow, Ui& ui);

}  // namespace tarnholt
