/*
 * Provides the base that the code editor and the text editor share. CreateControls builds the
 * header label, the syntax editor, OK, Cancel and the Edit, View and Help menus; EnsureControls
 * calls it on first need. StartEdit loads the editor's copy of the item, its original lines and
 * the shown text. OK, Cancel and the closing question then settle the subclass's EditedList and
 * the modal result. Activation sets the application help file aside, and FormClose puts it back.
 * The View commands show a chosen file in FileViewer, and the VCL and Delphi help commands look up
 * the word that WordAtColumn finds at the caret.
 */
#include "designer/editors/item_editor_form.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "designer/designed_controls.h"
#include "designer/editors/memo_file_view_dlg.h"
#include "designer/help_commands.h"
#include "designer/settings.h"
#include "platform/qt/help_context.h"
#include "platform/qt/syntax_edit.h"
#include "platform/qt/typed_text_guard.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

constexpr int kEditorMenuHelpContext = 200;

// Only ASCII letters, digits and '_' count, so '.', blanks and operators end a word.
bool IsWordCharacter(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; }

QAction* AddItem(QMenu* menu, const char* name, const char* caption,
                 const QKeySequence& shortcut = {}, int helpContext = 0) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  // A help context of 0 means none is attached.
  if (helpContext != 0) SetHelpContext(action, helpContext);
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption, int helpContext = 0) {
  QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  if (helpContext != 0) SetHelpContext(menu, helpContext);
  return menu;
}

FileRequest ViewRequest(const char* title, const char* filter, const char* defaultExt) {
  FileRequest request;
  request.title = title;
  request.filter = filter;
  request.defaultExt = defaultExt;
  // The View commands only open existing files.
  request.mustExist = true;
  return request;
}

}  // namespace

std::string WordAtColumn(std::string_view line, std::size_t column) {
  // Column 0, a column past the end, or a blank under the caret all give no word.
  if (column < 1 || line.size() < column || line[column - 1] == ' ') return {};
  std::size_t left = column - 1;
  std::size_t right = column - 1;
  while (left > 0 && IsWordCharacter(line[left - 1])) --left;
  while (right + 1 < line.size() && IsWordCharacter(line[right + 1])) ++right;
  // A single character gives no word; for example, column 1 of "x := 1" leaves left and right both
  // at 0.
  if (left == right) return {};
  return std::string(line.substr(left, right - left + 1));
}

ItemEditorForm::ItemEditorForm(Ui& ui, QWidget* parent)
    : MenuForm(parent, "EditDlgMenu", {kClientWidth, kClientHeight}, 12), ui_(ui) {
  EditDlgMenu = MenuBar();
  PascOpenDlg = ViewRequest("Select Pascal file to view",
                            "Pascal files (*.pas)|*.pas|All files (*.*)|*.*", "pas");
  DFMOpenDlg = ViewRequest("Select form file to view",
                           "Form files (*.dfm)|*.dfm|All files (*.*)|*.*", "dfm");
}

ItemEditorForm::~ItemEditorForm() = default;

std::vector<CodeTemplate>& ItemEditorForm::CodeTemplates() {
  // The controls are made first, so the caller can fill the templates before the first load or
  // show.
  EnsureControls();
  return Memo1->CodeTemplates();
}

void ItemEditorForm::CreateControls() {
  Header = Place<QLabel>(ClientArea, "Header", {6, 4, 583, 17});
  Header->setTextFormat(Qt::PlainText);
  Memo1 = Place<SyntaxEdit>(ClientArea, "Memo1", {6, 24, 583, 250});
  OKBtn = Place<QPushButton>(ClientArea, "OKBtn", {6, 295, 80, 25}, "&OK");
  CancelBtn = Place<QPushButton>(ClientArea, "CancelBtn", {94, 295, 80, 25}, "&Cancel");
  // Turning off auto-default keeps OK and Cancel from becoming the default button when they take
  // focus.
  for (QPushButton* button : {OKBtn, CancelBtn}) button->setAutoDefault(false);
  // Only Cancel joins the row; FormResize moves OK itself, and the row follows OK's new top.
  AddToButtonRow(CancelBtn);
  // The handlers set the modal result themselves. OK turns an unchanged text into mrCancel.
  OnButtonClick(OKBtn, [this] { OKBtnClick(); }, mrOk);
  OnButtonClick(CancelBtn, [this] { CancelBtnClick(); }, mrCancel);

  Edit1 = AddMenu(EditDlgMenu, "Edit1", "&Edit", kEditorMenuHelpContext);
  Cut1 = AddItem(Edit1, "Cut1", "Cu&t", QKeySequence("Ctrl+X"));
  Copy1 = AddItem(Edit1, "Copy1", "&Copy", QKeySequence("Ctrl+C"));
  Paste1 = AddItem(Edit1, "Paste1", "&Paste", QKeySequence("Ctrl+V"));
  Delete1 = AddItem(Edit1, "Delete1", "&Delete");
  Selectall1 = AddItem(Edit1, "Selectall1", "Se&lect all");
  Edit1->addSeparator()->setObjectName("N1");
  Undo1 = AddItem(Edit1, "Undo1", "&Undo", QKeySequence("Ctrl+Z"));
  // Undo stays disabled until Edit1Click finds an undo history.
  Undo1->setEnabled(false);
  Undoalllchanges1 = AddItem(Edit1, "Undoalllchanges1", "Undo &all changes");
  View1 = AddMenu(EditDlgMenu, "View1", "Vie&w");
  Pascalfile1 = AddItem(View1, "Pascalfile1", "&Pascal file...");
  Formfile1 = AddItem(View1, "Formfile1", "&Form file...");
  Help1 = AddMenu(EditDlgMenu, "Help1", "&Help", kEditorMenuHelpContext);
  Helpindex1 = AddItem(Help1, "Helpindex1", "&Help", QKeySequence("F1"), 331);
  Classhelp1 = AddItem(Help1, "Classhelp1", "&Class help", {}, 332);
  VCLhelp1 = AddItem(Help1, "VCLhelp1", "&VCL help", QKeySequence("Ctrl+F1"), 333);
  Delphihelp1 = AddItem(Help1, "Delphihelp1", "&Delphi help", QKeySequence("Shift+F1"), 334);

  // Helpindex1Click is virtual, so calling through its member pointer reaches the subclass's
  // override.
  const std::pair<QAction*, void (ItemEditorForm::*)()> handlers[] = {
      {Cut1, &ItemEditorForm::Cut1Click},
      {Copy1, &ItemEditorForm::Copy1Click},
      {Paste1, &ItemEditorForm::Paste1Click},
      {Delete1, &ItemEditorForm::Delete1Click},
      {Selectall1, &ItemEditorForm::Selectall1Click},
      {Undo1, &ItemEditorForm::Undo1Click},
      {Undoalllchanges1, &ItemEditorForm::Undoalllchanges1Click},
      {Pascalfile1, &ItemEditorForm::Pascalfile1Click},
      {Formfile1, &ItemEditorForm::Formfile1Click},
      {Helpindex1, &ItemEditorForm::Helpindex1Click},
      {Classhelp1, &ItemEditorForm::Classhelp1Click},
      {VCLhelp1, &ItemEditorForm::VCLhelp1Click},
      {Delphihelp1, &ItemEditorForm::Delphihelp1Click},
  };
  for (const auto& [action, handler] : handlers)
    QObject::connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
  QObject::connect(Edit1, &QMenu::aboutToShow, this, [this] { Edit1Click(); });
  QObject::connect(Memo1, &QsciScintilla::selectionChanged, this, [this] { Edit1Click(); });
  QObject::connect(Memo1, &QsciScintilla::textChanged, this, [this] { Edit1Click(); });
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Edit1Click(); });
  GuardTypedText(this, ui_);
}

void ItemEditorForm::StartEdit(const ItemDef& item, const std::vector<std::string>& original,
                               const std::vector<std::string>& shown) {
  EnsureControls();
  EditItem = item;
  // While EditPending is set, closing the window with a changed text asks first.
  EditPending = true;
  OriginalLines = original;
  Memo1->SetLines(shown);
  // Clearing the modified mark after SetLines makes the loaded text count as unchanged.
  Memo1->ClearModified();
  Edit1Click();
}

void ItemEditorForm::OKBtnClick() {
  // EditPending is cleared first, so the close that follows OK does not ask the closing question
  // again.
  EditPending = false;
  OriginalLines.clear();
  if (!Memo1->Modified()) {
    // Nothing to store: the definition must not count as changed.
    EditedList().reset();
    SetModalResult(mrCancel);
    return;
  }
  // The editor's lines go into the copy's list, and the caller takes them from there after mrOk.
  EditedList() = Memo1->Lines();
  SetModalResult(mrOk);
}

void ItemEditorForm::CancelBtnClick() {
  EditPending = false;
  EditedList().reset();
  OriginalLines.clear();
  SetModalResult(mrCancel);
}

bool ItemEditorForm::FormCloseQuery() {
  // The question only comes while an edit is pending and changed. Yes goes through OK and No
  // through Cancel. Any other answer, such as a dismissed question, keeps the window open with the
  // focus back in the text.
  if (EditPending && Memo1->Modified()) {
    const int answer = MessageDlg(ui_, closingQuestion_, MsgType::Confirmation, mbYes | mbNo);
    if (answer == mrYes) {
      OKBtnClick();
    } else if (answer == mrNo) {
      CancelBtnClick();
    } else {
      Memo1->setFocus();
      return false;
    }
  }
  return true;
}

// This puts back the help file that FormActivate set aside.
void ItemEditorForm::FormClose() { CurrentSettings.ApplicationHelpFile = savedHelpFile_; }

void ItemEditorForm::FormActivate() {
  Focus().SetActiveControl(Memo1);
  FormResize();
  Memo1->ClearModified();
  // F1 of the whole application stays silent while the editor is open; the
  // editor's own Help menu takes F1.
  savedHelpFile_ = CurrentSettings.ApplicationHelpFile;
  CurrentSettings.ApplicationHelpFile.clear();
}

void ItemEditorForm::FormResize() {
  const int width = OuterWidth();
  const int height = OuterHeight();
  // The text is kept 20 pixels narrower than the window once the window is wider than 25.
  if (width > 25) Memo1->resize(width - 20, Memo1->height());
  // At a height of 400, for example, the text becomes 275 high and OK moves to 320, with the row
  // buttons following it.
  if (height > 200) {
    Memo1->resize(Memo1->width(), height - 125);
    OKBtn->move(OKBtn->x(), height - 80);
    for (QPushButton* button : buttonRow_) button->move(button->x(), OKBtn->y());
  }
}

void ItemEditorForm::Cut1Click() { Memo1->Cut(); }

void ItemEditorForm::Copy1Click() { Memo1->Copy(); }

void ItemEditorForm::Delete1Click() { Memo1->DeleteSelection(); }

void ItemEditorForm::Selectall1Click() {
  Focus().SetActiveControl(Memo1);
  Memo1->SelectAll();
}

void ItemEditorForm::Undo1Click() { Memo1->Undo(); }

void ItemEditorForm::Undoalllchanges1Click() {
  // The modified mark is cleared, so OK after Undo all changes stores nothing.
  Memo1->SetLines(OriginalLines);
  Memo1->ClearModified();
}

void ItemEditorForm::Edit1Click() {
  const bool selected = Memo1->SelLength() > 0;
  Cut1->setEnabled(selected);
  Copy1->setEnabled(selected);
  Delete1->setEnabled(selected);
  // Paste depends on the clipboard alone and Undo on the editor's history, while the selection
  // drives Cut, Copy and Delete.
  Paste1->setEnabled(SyntaxEdit::CanPaste());
  Undo1->setEnabled(Memo1->CanUndo());
}

void ItemEditorForm::PasteWithoutTabs() {
  Memo1->Paste();
  // The whole text is scanned after the paste, so tabs that were already there also become blanks.
  // Only lines that contain a tab are rewritten.
  for (int line = 0; line < Memo1->LineCount(); ++line) {
    std::string text = Memo1->Line(line);
    if (text.find('\t') == std::string::npos) continue;
    std::replace(text.begin(), text.end(), '\t', ' ');
    Memo1->SetLine(line, text);
  }
}

std::string ItemEditorForm::WordAtCaret() const {
  const int position = Memo1->SelStart();
  const int line = Memo1->LineFromPosition(position);
  // The column is 1-based, so a caret at the start of a line gives column 1, the first character.
  const int column = position - Memo1->LineStart(line) + 1;
  return WordAtColumn(Memo1->Line(line), static_cast<std::size_t>(column));
}

void ItemEditorForm::ShowInViewer(const FileRequest& request) {
  const std::optional<std::string> fileName = ui_.OpenFile(request);
  // Nothing happens when the file dialog is cancelled or no viewer was given.
  if (!fileName || FileViewer == nullptr) return;
  FileViewer->ViewFileName = *fileName;
  FileViewer->ShowModal();
  // The viewer hands the activation to the window it belongs to; the
  // editor is the one still open.
  activateWindow();
  Memo1->setFocus();
}

void ItemEditorForm::ViewPascalfile1Click() { ShowInViewer(PascOpenDlg); }

void ItemEditorForm::Formfile1Click() { ShowInViewer(DFMOpenDlg); }

// This looks up the class the caller put in HelpClassName.
void ItemEditorForm::Classhelp1Click() { ShowClassHelp(HelpClassName); }

void ItemEditorForm::VCLhelp1Click() { VclHelpKeyword(WordAtCaret()); }

void ItemEditorForm::Delphihelp1Click() { DelphiHelpKeyword(WordAtCaret()); }

}  // namespace tarnholt
