#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <exception>

#include "definition/class_catalogue.h"
#include "definition/definition_reader.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "definition/new_definition.h"
#include "definition/standard_items.h"
#include "designer/commands/menu_actions.h"
#include "designer/dialogs/add_data_link_dlg.h"
#include "designer/dialogs/other_options_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/entries/copyright_combo.h"
#include "designer/forms.h"
#include "designer/help_commands.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "designer/settings.h"
#include "platform/ini_file.h"
#include "platform/qt/application.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/qt/help_context.h"
#include "platform/qt/menu_focus.h"
#include "platform/qt/radio_group.h"
#include "platform/text.h"

// The main window's menu commands: the file commands with the save question
// that guards every command that would drop unsaved changes, the window's
// close, the Edit menu, the generate commands around the command form's
// own, the option commands and the help items.

namespace tarnholt {

namespace {

constexpr char kNewCaption[] = "New Component";
constexpr char kOpenCaption[] = "Open Component Definition";
constexpr char kExitCaption[] = "Exit Tarnholt";
constexpr char kAddDataLinkCaption[] = "Add data link";
constexpr char kSourceDirCaption[] = "Default source directory";
constexpr char kTargetDirCaption[] = "Default target directory";
constexpr int kSourceDirHelpContext = 350;
constexpr int kTargetDirHelpContext = 351;

// How the Edit menu treats the focused control.
enum class EditKind {
  Text,        // an edit box or memo: cut, copy and paste
  EntryCombo,  // an entry combo box: copy and paste, never cut
  Other,       // nothing
};

// The combo box whose edit field Widget is, if it is one.
QComboBox* ComboOfEdit(QWidget* widget) {
  return widget == nullptr ? nullptr : qobject_cast<QComboBox*>(widget->parentWidget());
}

EditKind EditKindOf(QWidget* focused) {
  if (focused == nullptr) return EditKind::Other;
  QComboBox* combo = qobject_cast<QComboBox*>(focused);
  if (combo == nullptr && qobject_cast<QLineEdit*>(focused) != nullptr)
    combo = ComboOfEdit(focused);
  if (combo != nullptr)
    return dynamic_cast<EditableComboBox*>(combo) != nullptr ? EditKind::EntryCombo
                                                             : EditKind::Other;
  if (qobject_cast<QLineEdit*>(focused) != nullptr ||
      qobject_cast<QPlainTextEdit*>(focused) != nullptr ||
      qobject_cast<QTextEdit*>(focused) != nullptr)
    return EditKind::Text;
  return EditKind::Other;
}

bool HasSelection(QWidget* focused) {
  if (auto* edit = qobject_cast<QLineEdit*>(focused)) return edit->hasSelectedText();
  if (auto* combo = qobject_cast<QComboBox*>(focused))
    return combo->lineEdit() != nullptr && combo->lineEdit()->hasSelectedText();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) return memo->textCursor().hasSelection();
  if (auto* memo = qobject_cast<QTextEdit*>(focused)) return memo->textCursor().hasSelection();
  return false;
}

bool ClipboardHoldsText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

// The clipboard request, as the control itself answers it: an edit box, the
// edit field of a combo box, or a memo; any other control ignores it.
enum class ClipboardRequest { Cut, Copy, Paste };

template <typename Control>
void Apply(Control* control, ClipboardRequest request) {
  switch (request) {
    case ClipboardRequest::Cut:
      control->cut();
      break;
    case ClipboardRequest::Copy:
      control->copy();
      break;
    case ClipboardRequest::Paste:
      control->paste();
      break;
  }
}

void SendClipboardRequest(QWidget* focused, ClipboardRequest request) {
  if (auto* combo = qobject_cast<QComboBox*>(focused)) {
    if (combo->lineEdit() != nullptr) Apply(combo->lineEdit(), request);
  } else if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
    Apply(edit, request);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
    Apply(memo, request);
  } else if (auto* memo = qobject_cast<QTextEdit*>(focused)) {
    Apply(memo, request);
  }
}

// A data link counts as present in a definition of a catalogue class whose
// name begins with "TDB" or that already has an item named DataSource.
bool HasDataLink(const ComponentDef& def) {
  const std::string& parent = def.MainInfo.ParentClassName.str();
  if (!IsStandardComponentClass(parent)) return false;
  return UpperCase(parent).starts_with("TDB") || CheckItemName(def, "DataSource").Index > 0;
}

// The folder that holds the settings file: the program's folder.
std::string SettingsFolder() {
  const std::string& path = CurrentSettings.SettingsPath;
  return path.substr(0, path.rfind('/') + 1);
}

// A default folder command: its question, the chooser, the setting it changes.
struct DefaultFolderCommand {
  const char* questionStart;
  const char* caption;
  const char* chooserCaption;
  int helpContext;
  std::string Settings::*folder;
  void (*write)(Settings&, std::string_view);
};

void AskForDefaultFolder(Ui& ui, const DefaultFolderCommand& command) {
  const std::string& folder = CurrentSettings.*command.folder;
  if (ConfirmYesCancel(
          ui, command.questionStart + MessageText::Path(folder) + ".  Do you want to change it?",
          command.caption) != mrYes)
    return;
  // The chosen folder keeps its case; the writer ends it with "/".
  if (const std::optional<std::string> chosen =
          ui.ChooseFolder(command.chooserCaption, folder, command.helpContext))
    command.write(CurrentSettings, *chosen);
}

bool AskYesNo(Ui& ui, const MessageText& question) {
  return MessageDlg(ui, question, MsgType::Confirmation, mbYes | mbNo) == mrYes;
}

void Inform(Ui& ui, const std::string& note) { MessageDlg(ui, note, MsgType::Information, mbOK); }

}  // namespace

FileRequest DefinitionOpenDialog() {
  FileRequest request;
  request.title = "Select a definition file";
  request.filter = "Component defs (*.cd)|*.cd|All files (*.*)|*.*";
  request.defaultExt = "cd";
  request.mustExist = true;
  return request;
}

void TComponentSetupDlg::SetWindowHelpContext(int context) {
  HelpContext = context;
  SetHelpContext(this, context);
}

char TComponentSetupDlg::AskSaveChanges(const std::string& caption) {
  if (!Modified) return 'N';
  const std::string& fileName = CurrentDef->MainInfo.FileName.str();
  const MessageText question = fileName.empty() ? MessageText("Save this component definition?")
                                                : "Save " + MessageText::Path(fileName) + "?";
  switch (ConfirmYesNoCancel(UserInterface(), question, caption)) {
    case mrYes:
      return 'Y';
    case mrNo:
      return 'N';
    default:
      return 'C';
  }
}

bool TComponentSetupDlg::ChangesSettled(const std::string& caption) {
  switch (AskSaveChanges(caption)) {
    case 'N':
      return true;
    case 'Y':
      // A save that was cancelled in its file dialog saved nothing: the
      // command ends as if the question had been cancelled.
      return Savecomponentdef1Click() == SaveOutcome::Written;
    default:
      return false;
  }
}

void TComponentSetupDlg::NewDefinition() {
  if (DefinitionOpen && !ChangesSettled(kNewCaption)) return;
  TSelClassDlg3& dialog = *SelClassDlg3;
  dialog.ForNewDefinition = true;
  if (dialog.ShowModal() != mrOk) return;
  if (DefinitionOpen) FreeComponentDef(*CurrentDef);
  const FormDef form = dialog.SelectedForm;
  const std::string unit = form.FormMode == 1 ? form.FormUnit.str() : dialog.SelectedUnit;
  NewComponentDef(*CurrentDef, dialog.SelectedClass, dialog.SelectedAncestor, unit,
                  dialog.SelectedKind, form,
                  {CurrentSettings.Copyright, CurrentSettings.DefaultTargetDir}, UserInterface());
  EnableDefinitionCommands(true);
  ShowDefinition();
  Modified = true;
}

void TComponentSetupDlg::OpenDefinition() {
  if (DefinitionOpen && !ChangesSettled(kOpenCaption)) return;
  OpenDialog.initialDir = CurrentSettings.DefaultSourceDir;
  const std::optional<std::string> fileName = UserInterface().OpenFile(OpenDialog);
  if (!fileName) return;
  if (DefinitionOpen) FreeComponentDef(*CurrentDef);
  bool loaded = false;
  // A file that lacked part of its items: what the window shows is not what
  // the file holds, so leaving it asks to save.
  bool incomplete = false;
  try {
    loaded = LoadDefinitionFile(*CurrentDef, *fileName, UserInterface(),
                                CurrentSettings.DefaultTargetDir, &incomplete);
  } catch (const std::exception& error) {
    ShowNoDefinition();
    HandleApplicationException(error);
    return;
  }
  if (!loaded) {
    ShowNoDefinition();
    return;
  }
  EnableDefinitionCommands(true);
  ShowDefinition();
  Modified = incomplete;
}

void TComponentSetupDlg::Newcomponentdefinition1Click() { NewDefinition(); }

void TComponentSetupDlg::Opencomponentdefinition1Click() { OpenDefinition(); }

SaveOutcome TComponentSetupDlg::Savecomponentdef1Click() {
  if (!FieldsSettled()) return SaveOutcome::Failed;
  const SaveOutcome outcome = Actions().Savecomponentdef1Click();
  if (outcome == SaveOutcome::Written) {
    Modified = false;
    SetCaption();
  }
  return outcome;
}

SaveOutcome TComponentSetupDlg::SaveItemClick() {
  if (!FieldsSettled()) return SaveOutcome::Failed;
  const SaveOutcome outcome = Actions().SaveItemClick();
  if (outcome == SaveOutcome::Written) {
    Modified = false;
    SetCaption();
  }
  return outcome;
}

void TComponentSetupDlg::ExitItemClick() {
  if (!ChangesSettled(kExitCaption)) return;
  ExitConfirmed = true;
  close();
}

bool TComponentSetupDlg::CloseQuery() { return ExitConfirmed || ChangesSettled(kExitCaption); }

void TComponentSetupDlg::closeEvent(QCloseEvent* event) {
  if (CloseQuery())
    event->accept();
  else
    event->ignore();
}

void TComponentSetupDlg::Printcomponentdefinition1Click() {
  if (!FieldsSettled()) return;
  Actions().Printcomponentdefinition1Click();
  FillUnitList();
}

void TComponentSetupDlg::Printersetup1Click() { Actions().Printersetup1Click(); }

// The Edit menu and its commands act on the control that had the focus
// before the menu bar took it, however the menu was opened.
void TComponentSetupDlg::Edit1Click() {
  QWidget* focused = FocusedControl(this);
  const EditKind kind = EditKindOf(focused);
  const bool selection = kind != EditKind::Other && HasSelection(focused);
  Cut1->setEnabled(kind == EditKind::Text && selection);
  Copy1->setEnabled(selection);
  Paste1->setEnabled(kind != EditKind::Other && ClipboardHoldsText());
}

void TComponentSetupDlg::Cut1Click() {
  SendClipboardRequest(FocusedControl(this), ClipboardRequest::Cut);
}

void TComponentSetupDlg::Copy1Click() {
  SendClipboardRequest(FocusedControl(this), ClipboardRequest::Copy);
}

void TComponentSetupDlg::Paste1Click() {
  SendClipboardRequest(FocusedControl(this), ClipboardRequest::Paste);
}

void TComponentSetupDlg::Adddatalink1Click() {
  // The link's names are checked against the items as they stand, and the
  // pages are filled again afterwards.
  if (!FieldsSettled()) return;
  Ui& ui = UserInterface();
  TAddDataLinkDlg& dialog = AddDataLinkDialog(this, ui);
  const bool present = HasDataLink(*CurrentDef);
  if (present &&
      ConfirmYesNoLong(ui,
                       "The component already contains a data link.  Are you sure you want to "
                       "add another?",
                       kAddDataLinkCaption) != mrYes)
    return;
  dialog.SecondLink = present;
  const int readWrite = ConfirmYesNoCancel(
      ui, "Should the new data link be a read-write data link?", kAddDataLinkCaption);
  if (readWrite != mrYes && readWrite != mrNo) return;
  dialog.ReadOnlyLink = readWrite == mrNo;
  if (!HasRoomForItems(*CurrentDef, dialog.ReadOnlyLink)) {
    InformBox(ui, "There is not enough room left in the component definition to add the data link.",
              kAddDataLinkCaption);
    return;
  }
  if (dialog.ShowModal() != mrOk) return;
  SetModified();
  RefillAllPages();
}

void TComponentSetupDlg::Main1Click() { TabbedNotebook1->setCurrentIndex(kMainPage); }
void TComponentSetupDlg::Properties1Click() { TabbedNotebook1->setCurrentIndex(kPropertiesPage); }
void TComponentSetupDlg::Methods1Click() { TabbedNotebook1->setCurrentIndex(kMethodsPage); }
void TComponentSetupDlg::Events1Click() { TabbedNotebook1->setCurrentIndex(kEventsPage); }
void TComponentSetupDlg::Variables1Click() { TabbedNotebook1->setCurrentIndex(kVariablesPage); }

TMenuActions& TComponentSetupDlg::Actions() {
  // The commands that sort the items tell where each went, so each page
  // goes on showing its own item whatever its list line reads by now.
  MenuActions->ItemsSorted = [this](const ItemMoves& moves) { ItemsSorted(moves); };
  return *MenuActions;
}

void TComponentSetupDlg::ItemsSorted(const ItemMoves& moves) {
  for (int page = kPropertiesPage; page <= kVariablesPage; ++page) {
    int& index = PageItemIndex[static_cast<std::size_t>(page)];
    index = moves.NewIndex(index);
  }
}

void TComponentSetupDlg::Code1Click() {
  if (!FieldsSettled()) return;
  Actions().Code1Click();
  // The unit writer may have added to the uses list.
  FillUnitList();
}

// The commands that write files wait for a refused name to be mended.
void TComponentSetupDlg::Propertyeditors1Click() {
  if (FieldsSettled()) Actions().PropEditCode1Click();
}

void TComponentSetupDlg::Palettebitmap1Click() {
  if (FieldsSettled()) Actions().ResourceFile1Click();
}

void TComponentSetupDlg::Documentation1Click() {
  if (FieldsSettled()) Actions().Documentation1Click();
}

void TComponentSetupDlg::Sourcedirectory1Click() { Definitions1Click(); }

void TComponentSetupDlg::Definitions1Click() {
  AskForDefaultFolder(UserInterface(),
                      {"The default directory for component definitions is now ", kSourceDirCaption,
                       "Select default source (*.cd) directory", kSourceDirHelpContext,
                       &Settings::DefaultSourceDir, WriteDefaultSourceDir});
}

void TComponentSetupDlg::Codepasdirectory1Click() { Pascalcode1Click(); }

// The definition's own target folder stays as it is.
void TComponentSetupDlg::Pascalcode1Click() {
  AskForDefaultFolder(UserInterface(),
                      {"The default target directory for Pascal code files is now ",
                       kTargetDirCaption, "Select default target (*.pas) directory",
                       kTargetDirHelpContext, &Settings::DefaultTargetDir, WriteDefaultTargetDir});
}

void TComponentSetupDlg::Commentinglevel1Click() {
  Ui& ui = UserInterface();
  const bool full = CurrentSettings.FullComments;
  if (!AskYesNo(ui, full ? "Code is now generated with detailed comments.  Do you want to turn "
                           "detailed commenting off?"
                         : "Code is now generated with normal comments.  Do you want to turn "
                           "detailed commenting on?"))
    return;
  WriteFullComments(CurrentSettings, !full);
  Inform(ui, !full ? "New code will be generated with detailed comments."
                   : "New code will be generated with normal comments.");
}

void TComponentSetupDlg::Resourcecompiler1Click() { Actions().ResourceCompilerClick(); }

void TComponentSetupDlg::Delphiversion1Click() {
  Ui& ui = UserInterface();
  const bool delphi16 = CurrentSettings.UsingDelphi16;
  if (!AskYesNo(ui, delphi16 ? "Tarnholt is now set up to work with Delphi 1.0.  Do you want it "
                               "set up for 32-bit Delphi instead?"
                             : "Tarnholt is now set up to work with 32-bit Delphi.  Do you want "
                               "it set up for Delphi 1.0 instead?"))
    return;
  try {
    WriteUsingDelphi16(CurrentSettings, !delphi16);
  } catch (const IniFileError& error) {
    // The help files follow the settings file, which still holds the old
    // version: memory keeps it too.
    CurrentSettings.UsingDelphi16 = delphi16;
    throw IniFileError(error.Message() + ".  Tarnholt is still set up to work with " +
                       (delphi16 ? "Delphi 1.0." : "32-bit Delphi."));
  }
  CurrentHelpFiles.HelpUsingDelphi16 = !delphi16;
  InitHelpFiles(SettingsFolder());
  Inform(ui, !delphi16 ? "Tarnholt is now set up to work with Delphi 1.0."
                       : "Tarnholt is now set up to work with 32-bit Delphi.");
}

void TComponentSetupDlg::Otheroptions1Click() {
  TOtherOptionsDlg& dialog = *OtherOptionsDlg;
  SetComboText(dialog.DefaultCopyright, CurrentSettings.Copyright);
  dialog.CodeViewOptions->SetItemIndex(CurrentSettings.Codeview);
  if (dialog.ShowModal() == mrCancel) return;
  WriteCopyright(CurrentSettings, Text(dialog.DefaultCopyright->currentText()));
  WriteCodeview(CurrentSettings, dialog.CodeViewOptions->ItemIndex());
}

void TComponentSetupDlg::Helpindex1Click() { Actions().Helpindex1Click(); }

void TComponentSetupDlg::Threadhelp1Click() { ShowThreadHelp(); }

void TComponentSetupDlg::Classhelp1Click() { Actions().Classhelp1Click(); }

void TComponentSetupDlg::DelphiHelpClick() { Actions().DelphiHelpClick(); }

void TComponentSetupDlg::Delphihelp1Click() {
  const int context = HelpContext;
  SetWindowHelpContext(0);
  try {
    Actions().Delphihelp1Click();
  } catch (...) {
    SetWindowHelpContext(context);
    throw;
  }
  SetWindowHelpContext(context);
}

void TComponentSetupDlg::About1Click() { Actions().About1Click(); }

bool TComponentSetupDlg::FormKeyDown(QKeyEvent* event) {
  constexpr auto kShiftCtrlAlt = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (DefinitionOpen || event->key() != Qt::Key_F1 || (event->modifiers() & kShiftCtrlAlt) != 0)
    return false;
  ShowProductHelp();
  event->accept();
  return true;
}

}  // namespace tarnholt
