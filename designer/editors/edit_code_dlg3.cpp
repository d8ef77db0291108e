/*
 * CodeHeaderText builds the declaration line shown above the code. TEditCodeDlg3 adds Pascal
 * editing settings, two Restore default commands and the Paste and View buttons to the shared item
 * editor. LoadItemCode fills a copy of the item with its default body where needed and hands it to
 * StartEdit. EditedList picks either the copy's ReadCode or its Code. OK writes the text into that
 * list, and EditedCode moves the list out again. RestoreDefaultClick regenerates the default body
 * into the same copy and replaces the editor's text with it.
 */
#include "designer/editors/edit_code_dlg3.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "definition/definition_writer.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "designer/designed_controls.h"
#include "designer/help_commands.h"
#include "designer/settings.h"
#include "generation/default_bodies.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/font_roles.h"
#include "platform/qt/syntax_edit.h"

namespace tarnholt {

std::string CodeHeaderText(const ItemDef& item, bool readMethod) {
  switch (item.Kind) {
    case ItemKind::Property:
      // A property has two methods: readMethod picks the function with the read header, otherwise
      // the procedure with the write header.
      return readMethod ? "function " + ReadMethodHeader(item) + ";"
                        : "procedure " + WriteMethodHeader(item) + ";";
    case ItemKind::ExistingEvent:
      return "procedure " + item.Event.HandlerDecl + ";";
    case ItemKind::Method: {
      std::string keyword;
      // MethodKindKeyword writes the keyword into its out-parameter, and the header follows it
      // after a blank.
      MethodKindKeyword(item.Method.MethodKind, keyword);
      return keyword + " " + item.Method.Header + ";";
    }
    case ItemKind::Variable:
      return "with " + item.Var.Name + " do";
    case ItemKind::NewEvent:
      return "procedure " + EventDispatchName(item.NewEvent.Name) + item.NewEvent.Arglist + ";";
    // A Main item leaves the switch and gets the empty string, so the header label stays blank for
    // unit-wide declarations.
    case ItemKind::Main:
      break;
  }
  return {};
}

TEditCodeDlg3::TEditCodeDlg3(Ui& ui, QWidget* parent) : ItemEditorForm(ui, parent) {
  setObjectName("EditCodeDlg3");
  SetClosingQuestion("Do you want to retain the changes to the code since you entered the editor?");
}

TEditCodeDlg3::~TEditCodeDlg3() = default;

void TEditCodeDlg3::CreateControls() {
  ItemEditorForm::CreateControls();
  Header->setFont(RoleFont(FontRole::Monospaced, 12));
  Memo1->SetEditorFont(FontRole::Monospaced, 13);
  Memo1->SetScheme(SyntaxScheme::Pascal);
  Memo1->SetAutoIndent(true);
  Memo1->SetTabToColumn(true);
  Memo1->SetRightMargin(80);
  Memo1->SetTabWidth(4);
  Memo1->SetWordWrap(false);

  RestoreDefault = Place<QPushButton>(ClientArea, "RestoreDefault", {249, 295, 120, 25}, "&Restore default");
  PasteBtn = Place<QPushButton>(ClientArea, "PasteBtn", {421, 295, 80, 25}, "&Paste");
  ViewBtn = Place<QPushButton>(ClientArea, "ViewBtn", {509, 295, 80, 25}, "&View...");
  // These buttons join the row that FormResize keeps level with OK. Turning off auto-default keeps
  // any of them from becoming the dialog's default button when it takes focus.
  for (QPushButton* button : {RestoreDefault, PasteBtn, ViewBtn}) {
    button->setAutoDefault(false);
    AddToButtonRow(button);
  }
  OnButtonClick(RestoreDefault, [this] { RestoreDefaultClick(); });
  OnButtonClick(PasteBtn, [this] { PasteBtnClick(); });
  OnButtonClick(ViewBtn, [this] { ViewBtnClick(); });

  Edit1->addSeparator()->setObjectName("N2");
  Restoredefaultcode1 = Edit1->addAction("&Restore default code");
  Restoredefaultcode1->setObjectName("Restoredefaultcode1");
  QObject::connect(Restoredefaultcode1, &QAction::triggered, this,
                   [this] { Restoredefaultcode1Click(); });
}

bool TEditCodeDlg3::EditsReadCode() const {
  return EditItem.Kind == ItemKind::Property && EditItem.Prop.EditRead;
}

OptionalList& TEditCodeDlg3::EditedList() {
  // This is the list of EditItem, the editor's own copy, so OK and Restore default write here and
  // never into the definition.
  return EditsReadCode() ? EditItem.Prop.ReadCode : EditItem.Code;
}

void TEditCodeDlg3::LoadItemCode(const ItemDef& item) {
  ItemDef copy = item;
  // This repeats the test of EditsReadCode on the incoming copy. EditsReadCode reads EditItem,
  // which still holds the previous item until StartEdit runs.
  const bool readMethod = copy.Kind == ItemKind::Property && copy.Prop.EditRead;
  if (readMethod)
    EnsureDefaultReadCode(copy);
  else
    EnsureDefaultCode(copy, *CurrentDef, CurrentSettings.FullComments);
  const OptionalList& lines = readMethod ? copy.Prop.ReadCode : copy.Code;
  // A list that is still absent shows an empty editor. The same lines serve as the original and as
  // the shown text, so Undo all changes returns to the default body when one was filled in.
  const StringList code = lines.value_or(StringList{});
  StartEdit(copy, code, code);
  Header->setText(QStringFromCp1252(CodeHeaderText(copy, readMethod)));
}

OptionalList TEditCodeDlg3::EditedCode() {
  // std::exchange leaves nullopt behind in the copy, so a second call without a new OK returns
  // nullopt.
  OptionalList code = std::exchange(EditedList(), std::nullopt);
  KeepLinesAsSaved(code);
  return code;
}

void TEditCodeDlg3::RestoreDefaultClick() {
  if (ConfirmYesCancel(ui_, "Do you want to replace this code with default code?",
                       "Restore default code") != mrYes)
    return;
  // The copy's list is emptied before the default body is generated into EditItem for the method
  // being edited.
  EditedList().reset();
  if (EditsReadCode())
    DefaultReadBody(EditItem);
  else
    DefaultMethodBody(EditItem, *CurrentDef, CurrentSettings.FullComments);
  StringList lines = EditedList().value_or(StringList{});
  // The blank after the first line makes OK store the default body even
  // where it is the code the editor opened with. The text is replaced as one
  // change that Undo takes back whole, and the modified mark still counts
  // from the code opened with: after Undo, OK stores what is shown unless
  // it is that code.
  if (lines.empty()) lines.emplace_back();
  lines.front() += " ";
  Memo1->ReplaceLines(lines);
}

// Help goes to the code editor's own topic.
void TEditCodeDlg3::Helpindex1Click() { ShowCodeEditorHelp(); }

}  // namespace tarnholt
