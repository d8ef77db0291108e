#pragma once
// What the code editor and the text editor share: a header line above the
// text, OK and Cancel, the Edit, View and Help menus, the open dialogs of the
// View commands, and the editor's own copy of the item being edited. The
// definition is never touched here: after OK with a changed text the caller
// takes the edited list over.
//
// Closing the window any other way than OK or Cancel (the title bar, Esc)
// asks whether to keep a changed text; a question closed without an answer
// keeps the window open, so typed text is never dropped unasked.

#include <QPointer>
#include <string>
#include <vector>

#include "definition/component_def.h"
#include "designer/editors/menu_form.h"
#include "platform/code_template.h"
#include "platform/ui.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace tarnholt {

class SyntaxEdit;
class TMemoFileViewDlg;

// Where the caret's word begins and ends in Line: Column is 1-based, the
// character just right of the caret. Empty when the column is past the line
// or on a blank, or when the word would be a single character. The character
// at the column itself need not be a word character, so the caret on the
// point of "Self.Color" gives the whole of it.
std::string WordAtColumn(std::string_view line, std::size_t column);

class ItemEditorForm : public MenuForm {
 public:
  // The window's client area as designed, below its menu.
  static constexpr int kClientWidth = 595;
  static constexpr int kClientHeight = 329;

  ItemEditorForm(Ui& ui, QWidget* parent);
  ~ItemEditorForm() override;

  // Set by the caller before showing: the class that Class help looks up.
  std::string HelpClassName;
  // The viewer of the View commands (none: they open nothing).
  QPointer<TMemoFileViewDlg> FileViewer;
  // The templates that Ctrl+J offers, filled by the caller.
  std::vector<CodeTemplate>& CodeTemplates();

  // Controls and menu items, each named as its object; made by the first
  // load, the first show or EnsureControls.
  QLabel* Header = nullptr;
  SyntaxEdit* Memo1 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QMenuBar* EditDlgMenu = nullptr;
  QMenu* Edit1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* Delete1 = nullptr;
  QAction* Selectall1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Undoalllchanges1 = nullptr;
  QMenu* View1 = nullptr;
  QAction* Pascalfile1 = nullptr;
  QAction* Formfile1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Helpindex1 = nullptr;
  QAction* Classhelp1 = nullptr;
  QAction* VCLhelp1 = nullptr;
  QAction* Delphihelp1 = nullptr;
  FileRequest PascOpenDlg;
  FileRequest DFMOpenDlg;

  // Handlers.
  void OKBtnClick();
  void CancelBtnClick();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click() { PasteWithoutTabs(); }
  void PasteBtnClick() { PasteWithoutTabs(); }
  void Delete1Click();
  void Selectall1Click();
  void Undo1Click();
  void Undoalllchanges1Click();
  // Enables the Edit menu's items by the selection, the clipboard and the
  // undo history. Runs when the menu opens, and whenever these change, so
  // that a shortcut finds its item as the menu would show it.
  void Edit1Click();
  // Pastes the clipboard, then replaces every TAB character of the whole
  // text by one blank.
  void PasteWithoutTabs();
  std::string WordAtCaret() const;
  void ViewPascalfile1Click();
  void Pascalfile1Click() { ViewPascalfile1Click(); }
  void ViewBtnClick() { ViewPascalfile1Click(); }
  void Formfile1Click();
  virtual void Helpindex1Click() = 0;
  void Classhelp1Click();
  void VCLhelp1Click();
  void Delphihelp1Click();
  void FormResize() override;

 protected:
  void CreateControls() override;
  // The list of EditItem that the window edits.
  virtual OptionalList& EditedList() = 0;
  // Takes Item as the editor's own copy, keeps Original for Undo all changes
  // and shows Shown, not modified.
  void StartEdit(const ItemDef& item, const std::vector<std::string>& original,
                 const std::vector<std::string>& shown);
  // Buttons that keep OK's top when the window is resized.
  void AddToButtonRow(QPushButton* button) { buttonRow_.push_back(button); }
  void SetClosingQuestion(std::string question) { closingQuestion_ = std::move(question); }

  void FormActivate() override;
  // Asks about a changed text when the window is closed other than by OK or Cancel.
  bool FormCloseQuery() override;
  void FormClose() override;

  Ui& ui_;
  ItemDef EditItem;
  // The lines as loaded, for Undo all changes.
  std::vector<std::string> OriginalLines;
  // Loaded and not yet ended by OK or Cancel.
  bool EditPending = false;

 private:
  void ShowInViewer(const FileRequest& request);

  std::vector<QPushButton*> buttonRow_;
  std::string closingQuestion_;
  // The application's help file, set aside while the window is open.
  std::string savedHelpFile_;
};

}  // namespace tarnholt
