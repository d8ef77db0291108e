/*
 * Builds the hidden command form and holds the helpers its generate, save and resource commands
 * share. OpenOutputFile turns SaveFile's WriteError into a reported reason and a null result, and
 * CommitGeneratedFile keeps the replaced file as an editor-style backup. Other helpers check path
 * width and definition faults, pick a file's place from a Yes/No answer, sort the items and report
 * their moves, and offer a written file by the Codeview setting. FormCreate installs an
 * application-wide event filter that routes every status tip to the hint bar. The help and about
 * commands just forward.
 */
#include "designer/commands/menu_actions.h"

#include <Qsci/qsciprinter.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <filesystem>
#include <system_error>

#include "definition/component_def.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "designer/dialogs/about_box3.h"
#include "designer/editors/memo_file_view_dlg.h"
#include "designer/forms.h"
#include "designer/help_commands.h"
#include "designer/settings.h"
#include "generation/definition_check.h"
#include "platform/file_names.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/printer_setup.h"
#include "platform/qt/qt_desktop_opener.h"
#include "platform/qt/wait_cursor.h"
#include "platform/save_file.h"
#include "platform/text.h"

// The command form's creation, the helpers its commands share, the hint,
// the help commands and the about box.

namespace tarnholt {

ItemMoves::ItemMoves(const std::vector<int>& movedFrom) : newIndex_(movedFrom.size()) {
  // Item i+1 after the sort came from movedFrom[i]. For movedFrom {3,1,2}, newIndex_ becomes
  // {2,3,1}: old item 3 is now first. at() throws on an old index outside 1..size.
  for (std::size_t i = 0; i < movedFrom.size(); ++i)
    newIndex_.at(static_cast<std::size_t>(movedFrom[i] - 1)) = static_cast<int>(i) + 1;
}

int ItemMoves::NewIndex(int oldIndex) const {
  // Out-of-range indexes, including -1, pass through unchanged; a default-built ItemMoves has an
  // empty table, so every index passes through.
  if (oldIndex < 1 || static_cast<std::size_t>(oldIndex) > newIndex_.size()) return oldIndex;
  return newIndex_[static_cast<std::size_t>(oldIndex - 1)];
}

std::unique_ptr<SaveFile> OpenOutputFile(Ui& ui, const std::string& fileName,
                                         TemporaryName naming) {
  // The reason is appended right after the path, giving for example "Could not open <path>:
  // Permission denied".
  const auto report = [&](const std::string& reason) {
    InformBox(ui, "Could not open " + MessageText::Path(fileName) + reason, "");
  };
  return OpenOutputFile(fileName, report, naming);
}

std::unique_ptr<SaveFile> OpenOutputFile(const std::string& fileName,
                                         const std::function<void(const std::string&)>& report,
                                         TemporaryName naming) {
  // SaveFile reports a file it cannot make by throwing WriteError; here that becomes one report
  // and a null result for callers to test.
  try {
    return std::make_unique<SaveFile>(fileName, naming);
  } catch (const WriteError& error) {
    report(SystemReason(error.SystemError()));
    return nullptr;
  }
}

void CommitGeneratedFile(SaveFile& file) {
  // The backup's name is derived from the target path.
  file.CommitWithBackup(EditorBackupName(file.TargetPath()));
}

bool TMenuActions::IsFile(const std::string& path) {
  std::error_code error;
  // The error_code overload makes a missing or unreadable path give false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

bool TMenuActions::RefuseLongPath(const std::string& path, const char* caption) {
  // The definition's path fields are this wide; a cut path would name another file.
  constexpr std::size_t kWidth = decltype(MainInfoDef::FileName)::kCapacity;
  // A path exactly kWidth long still fits.
  if (path.size() <= kWidth) return false;
  InformBox(ui_,
            "The path of " + MessageText::Path(path) + " is longer than " + std::to_string(kWidth) +
                " characters.",
            caption);
  return true;
}

bool TMenuActions::DefinitionGenerates(const char* caption) {
  // Needs CurrentDef to be set.
  const std::string problem = DefinitionProblem(*CurrentDef);
  if (problem.empty()) return true;
  InformBox(ui_, problem, caption);
  return false;
}

TMenuActions::TMenuActions(Ui& ui, QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(ui), ownDesktop_(std::make_unique<QtDesktopOpener>()) {
  setObjectName("MenuActions");
  // Desktop starts at the owned opener; replacing it leaves ownDesktop_ alive until the form goes.
  Desktop = ownDesktop_.get();
  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName("StatusBar");
  // Hints go to this never-shown bar until ShowHintsIn names another.
  hintBar_ = StatusBar;

  // A definition or page chosen in its dialog is replaced only after the
  // dialog's question; the editor unit and the bitmap dialogs follow a
  // question of their own that says when the file exists.
  SaveDialog = SaveDialogRequest("Select name for component definition file",
                                 "Component defs (*.cd)|*.cd|All files (*.*)|*.*", "cd", true);
  PascalSaveDlg = SaveDialogRequest("Name of code file to generate",
                                    "Pascal files (*.pas)|*.pas|All files (*.*)|*.*", "pas", false);
  HTMLSaveDialog = SaveDialogRequest(
      "Name of HTML file to generate",
      "HTML files (*.html, *.htm)|*.html;*.htm|All files (*.*)|*.*", "html", true);
  SaveDCRdialog = SaveDialogRequest("Name of resource file to generate",
                                    "Resource files (*.dcr)|*.dcr|All files (*.*)|*.*", "dcr", false);
  // Linux programs have no extension: the finder shows all files and adds none.
  FindResourceCompiler.title = "Find Resource Compiler";
  FindResourceCompiler.filter = "Executable files (*.exe)|*.exe|All files (*.*)|*.*";
  FindResourceCompiler.filterIndex = 1;
  FindResourceCompiler.mustExist = true;

  // The resource compiler run shows the wait cursor while it is busy.
  RunResourceCompiler.ShowBusy = ShowWaitCursor;
}

TMenuActions::~TMenuActions() = default;

QsciPrinter& TMenuActions::Printer() {
  // Made on the first call and kept, so Printer setup's choices carry over to Print.
  if (!printer_) printer_ = std::make_unique<QsciPrinter>();
  return *printer_;
}

std::optional<std::string> TMenuActions::ExecuteSaveDialog(FileRequest& dialog) {
  std::optional<std::string> chosen = ui_.SaveFileAs(dialog);
  // Storing the chosen name makes the dialog offer it next time.
  if (chosen) dialog.fileName = *chosen;
  return chosen;
}

std::optional<std::string> TMenuActions::ChosenPlace(int answer, const std::string& proposed,
                                                     FileRequest& dialog) {
  // Any answer other than Yes or No, such as Cancel, gives no place. On No, the dialog starts in
  // the default target folder, not the definition's own.
  if (answer == mrYes) return proposed;
  if (answer != mrNo) return std::nullopt;
  dialog.fileName = std::filesystem::path(proposed).filename().string();
  dialog.initialDir = CurrentSettings.DefaultTargetDir;
  return ExecuteSaveDialog(dialog);
}

std::string TMenuActions::TargetFolder() const {
  const std::string& own = CurrentDef->MainInfo.TargetDir;
  // The folder always ends in a slash, so callers append a file name directly.
  return FolderWithSlash(own.empty() ? CurrentSettings.DefaultTargetDir : own);
}

void TMenuActions::SortDefinitionItems() {
  const ItemMoves moves(SortItems(*CurrentDef));
  // ItemsSorted is optional; without it the moves are dropped.
  if (ItemsSorted) ItemsSorted(moves);
}

void TMenuActions::OfferGeneratedFile(const std::string& fileName, const MessageText& written,
                                      const char* caption, bool informWhenNotShown) {
  // informWhenNotShown matters only for cvNeverShow. Any other setting value does nothing.
  switch (CurrentSettings.Codeview) {
    case cvAsk:
      if (ConfirmYesNoLong(ui_, written + "\n\nDo you want to view it now?", caption) == mrYes)
        ViewGeneratedFile(fileName);
      break;
    case cvAlwaysShow:
      ViewGeneratedFile(fileName);
      break;
    case cvNeverShow:
      if (informWhenNotShown) InformBox(ui_, written, caption);
      break;
    default:
      break;
  }
}

void TMenuActions::ViewGeneratedFile(const std::string& fileName) {
  // Without a viewer, nothing is shown.
  if (FileViewer == nullptr) return;
  // A generated file is only looked at: nothing to copy from it.
  FileViewer->EnsureControls();
  FileViewer->CopyBtn->hide();
  FileViewer->ViewFileName = fileName;
  FileViewer->ShowModal();
  // The copy button comes back for the viewer's other uses once the modal view closes.
  FileViewer->CopyBtn->show();
}

bool TMenuActions::PrinterSetupDialog1() { return RunPrinterSetup(Printer(), this); }

void TMenuActions::Printersetup1Click() { PrinterSetupDialog1(); }

void TMenuActions::Classhelp1Click() { ShowClassHelp(CurrentDef->MainInfo.ParentClassName.view()); }

void TMenuActions::Helpindex1Click() { ShowProductHelp(); }

void TMenuActions::DelphiHelpClick() { ShowVclHelp(); }

void TMenuActions::Delphihelp1Click() { ShowDelphiHelp(); }

void TMenuActions::About1Click() {
  if (AboutBox3 != nullptr) AboutBox3->ShowModal();
}

// The filter sits on the application, so it sees status tips sent to any object.
void TMenuActions::FormCreate() { qApp->installEventFilter(this); }

void TMenuActions::ShowHint(const std::string& hint) {
  hintBar_->showMessage(QStringFromCp1252(hint));
}

// A null bar restores the form's own StatusBar.
void TMenuActions::ShowHintsIn(QStatusBar* bar) { hintBar_ = bar != nullptr ? bar : StatusBar; }

bool TMenuActions::eventFilter(QObject* watched, QEvent* event) {
  // The tip is converted to CP1252 for ShowHint and consumed, so no other handler shows it; every
  // other event goes to QWidget's filter.
  if (event->type() == QEvent::StatusTip) {
    ShowHint(Cp1252FromQString(static_cast<QStatusTipEvent*>(event)->tip()));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tarnholt
