#pragma once
// The hidden command form: the file, print, generate and help commands of the
// main window, one handler each, which the window calls directly. The form is
// made at start-up, never shown, and keeps its file and printer dialogs from
// one command to the next.
//
// The class is written in a file per concern: menu_actions.cpp (creation,
// the shared file helpers, hints, help and about), menu_actions_generate.cpp
// (component unit, property editors, documentation, printing),
// menu_actions_save.cpp (Save and Save as), menu_actions_resource.cpp (the
// palette bitmap and the resource compiler path).

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/form_reader.h"
#include "generation/component_unit.h"
#include "platform/file_contents.h"
#include "platform/run_program.h"
#include "platform/save_file.h"
#include "platform/ui.h"

class QStatusBar;
class QsciPrinter;

namespace tarnholt {

class DesktopOpener;
class TMemoFileViewDlg;

// How Save and Save as ended. The window clears its modified mark only after
// Written; Failed (the messages are shown by then) also ends a command that
// asked for the save.
enum class SaveOutcome { Written, Cancelled, Failed };

// Where a command's sort of the definition moved its items. Generating the
// unit, printing its interface and generating the documentation order the
// items by name; a window that keeps item indexes takes each through
// NewIndex to go on naming the same item.
class ItemMoves {
 public:
  ItemMoves() = default;  // nothing moved
  // MovedFrom: for each index 1..Count after the sort, the index the item
  // had before it.
  explicit ItemMoves(const std::vector<int>& movedFrom);
  // The index the item at OldIndex has now; one that names no item (-1, or
  // beyond the sorted items) comes back as it is.
  int NewIndex(int oldIndex) const;

 private:
  std::vector<int> newIndex_;  // by old index - 1
};

// Opens FileName for writing through the safe save, its temporary file
// named as Naming says, without a question: nothing of an existing file
// changes before the commit. When the file cannot be made, an information
// box with an empty caption says "Could not open " + FileName and the
// system's reason, and the result is empty.
std::unique_ptr<SaveFile> OpenOutputFile(Ui& ui, const std::string& fileName,
                                         TemporaryName naming = TemporaryName::Hidden);
// As above, but a failure is told by Report alone, given the system's reason
// as it follows a name in a message (": Permission denied"; empty when none
// is known), so that a command says it in one message of its own.
std::unique_ptr<SaveFile> OpenOutputFile(const std::string& fileName,
                                         const std::function<void(const std::string&)>& report,
                                         TemporaryName naming = TemporaryName::Hidden);
// Puts a generated File in place; the file it replaces stays as its backup,
// named as the Delphi editor names backups ("dials.~pa").
void CommitGeneratedFile(SaveFile& file);

// The definition's file as this copy last read or wrote it, so that Save
// notices that another program (another copy of Tarnholt) saved it in
// between. Stamp: what it held then; nothing when it was not there.
void NoteDefinitionFile(const std::string& fileName, std::optional<ContentStamp> stamp);
// LoadDefinition of FileName into Def, noting the file as it was read.
bool LoadDefinitionFile(ComponentDef& def, const std::string& fileName, Ui& ui,
                        const std::string& defaultTargetDir, bool* incomplete);
// True when FileName is the file last noted and holds another text now
// than it held then. A file not noted, or no longer there, has nothing
// that a save would lose.
bool ChangedSinceNoted(const std::string& fileName);

// Captions of the commands' message boxes.
inline constexpr char kGenerateCodeCaption[] = "Generate component code";
inline constexpr char kGenerateEditorsCaption[] = "Generate property editors";
inline constexpr char kGenerateBitmapCaption[] = "Generate component bitmap";
inline constexpr char kGenerateDocumentationCaption[] = "Generate documentation";
inline constexpr char kPrintInterfaceCaption[] = "Print component interface";

class TMenuActions : public QWidget {
 public:
  // Ui takes the commands' message boxes and file dialogs.
  explicit TMenuActions(Ui& ui, QWidget* parent = nullptr);
  ~TMenuActions() override;

  // The dialogs, kept between commands.
  FileRequest SaveDialog;
  FileRequest PascalSaveDlg;
  FileRequest HTMLSaveDialog;
  FileRequest SaveDCRdialog;
  FileRequest FindResourceCompiler;
  // The printer that Print prints to, as Printer setup left it; made on
  // first use, since finding the system's printers takes a while.
  QsciPrinter& Printer();
  TRunProgram RunResourceCompiler;
  // How long Palette bitmap waits for the resource compiler.
  std::chrono::milliseconds ResourceCompilerTimeLimit{std::chrono::seconds(60)};
  // The form's own panel for the application's hint; never visible.
  QStatusBar* StatusBar = nullptr;

  // The form-file dialog that the property editor choice shows: the parent
  // class dialog's, set once both exist; until then one of this form's own.
  FormFileDialog* DFMOpenDlg = nullptr;
  // Runs right after a command has sorted the definition's items, before it
  // writes (so also when the writing then fails).
  std::function<void(const ItemMoves&)> ItemsSorted;
  // The time the generated banners show.
  std::function<LocalDateTime()> Now = CurrentLocalDateTime;
  // The viewer of generated files: the program's one file viewer, set once
  // both exist.
  QPointer<TMemoFileViewDlg> FileViewer;
  // The desktop's "open" action, which shows the documentation; the desktop's
  // own unless replaced.
  DesktopOpener* Desktop = nullptr;

  // Shows FileName in the file viewer, without its copy button.
  void ViewGeneratedFile(const std::string& fileName);

  // Handlers.
  void Code1Click();
  void PropEditCode1Click();
  void Documentation1Click();
  void Printcomponentdefinition1Click();
  void Printersetup1Click();
  SaveOutcome Savecomponentdef1Click();
  SaveOutcome SaveItemClick();
  void Classhelp1Click();
  void Helpindex1Click();
  void DelphiHelpClick();
  void Delphihelp1Click();
  void About1Click();
  void ResourceFile1Click();
  void ResourceCompilerClick();
  // Makes ShowHint the application's hint handler: every status tip of the
  // program's windows (their menu items' hints, controls' tips) goes to it.
  void FormCreate();
  // Puts Hint into the hint bar.
  void ShowHint(const std::string& hint);
  // Where ShowHint puts the hint: the main window's status bar; none puts it
  // back into StatusBar.
  void ShowHintsIn(QStatusBar* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Save as's dialog, then the save under the chosen name.
  SaveOutcome SaveUnderChosenName();
  // Writes the definition to FileName.
  SaveOutcome WriteDefinitionFile(const std::string& fileName);
  // Whether to replace FileName, which another program changed since this
  // copy read or wrote it; No (the default) says that nothing was saved.
  bool ReplaceChangedFile(const std::string& fileName);
  // Shows Dialog; a chosen file becomes its file name for the next time.
  std::optional<std::string> ExecuteSaveDialog(FileRequest& dialog);
  // Where a generated file goes by the answer to the question that proposed
  // it: Proposed on Yes; on No the file chosen in Dialog, which offers
  // Proposed's name in the default target folder; none otherwise.
  std::optional<std::string> ChosenPlace(int answer, const std::string& proposed,
                                         FileRequest& dialog);
  // The folder of generated files: the definition's target folder, else the
  // default one.
  std::string TargetFolder() const;
  // Sorts the definition's items and tells ItemsSorted where they went.
  void SortDefinitionItems();
  // What follows a generation, by the Codeview setting: Written is the note
  // of the file written.
  void OfferGeneratedFile(const std::string& fileName, const MessageText& written,
                          const char* caption, bool informWhenNotShown);
  // False, after a message with Caption, when the definition has a fault
  // that would give a file Delphi refuses; every generator asks first.
  bool DefinitionGenerates(const char* caption);
  // True, after a message, when Path is too long for the definition's fields.
  bool RefuseLongPath(const std::string& path, const char* caption);
  static bool IsFile(const std::string& path);
  // Qt's print dialog on Printer; false when cancelled.
  bool PrinterSetupDialog1();

  Ui& ui_;
  std::unique_ptr<DesktopOpener> ownDesktop_;
  std::unique_ptr<QsciPrinter> printer_;
  FormFileDialog ownFormDialog_;
  QStatusBar* hintBar_ = nullptr;
};

}  // namespace tarnholt
