// The main window's Code and Text commands: the code editor on the code
// that belongs to the current item (or to the unit, on the Main page), the
// text editor on its help text. The item changes only after OK in the
// editor, and through a Yes to the override question.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "definition/method_header.h"
#include "designer/dialogs/prop_read_wri_dlg.h"
#include "designer/dialogs/two_button_dlg.h"
#include "designer/editors/edit_code_dlg3.h"
#include "designer/editors/item_code_templates.h"
#include "designer/editors/text_editor_dlg.h"
#include "designer/forms.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "platform/qt/form_focus.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

// The tail that joins a header check's message to what it blocks. For example, a method gets
// message + ".  You must correct it before editing " + "the method code.".
constexpr char kCorrectBefore[] = ".  You must correct it before editing ";

// Shows Text as an information box whose only button is OK.
void Inform(Ui& ui, const std::string& text) { MessageDlg(ui, text, MsgType::Information, mbOK); }

}  // namespace

// The Main page always passes this first test, since its commands work on the definition's global
// items. A list page passes only while it shows an item.
bool TComponentSetupDlg::StartItemCommand(QPushButton* button) {
  const int page = CurrentPage();
  if (page != kMainPage && PageItem(page) == nullptr) return false;
  // The field being edited is left first; when it complains and takes the
  // focus back, the command ends as a click on the button would.
  Focus().SetActiveControl(button);
  // Making the button active runs the Exit handler of the field being left. A refused entry takes
  // the focus back, so the button is no longer active and the command stops.
  return Focus().IsActiveControl(button);
}

// Asks only when the override box is unchecked; a checked box returns true at once. No also
// returns true and leaves the item unchanged.
bool TComponentSetupDlg::AskToOverrideHandler(ItemDef& item, const char* beforeEditing) {
  if (OverrideHandlerCheckBox->isChecked()) return true;
  const int answer = MessageDlg(
      UserInterface(),
      std::string("The \"Override Handler\" box for this event is not checked.  Check it before "
                  "editing ") +
          beforeEditing + "?",
      MsgType::Confirmation, mbYes | mbNo | mbCancel);
  if (answer == mrCancel) return false;
  if (answer == mrYes) {
    // The box's own handler stores the override, or refuses it while the
    // event has no handler declaration; the item follows the box.
    OverrideHandlerCheckBox->setChecked(true);
    // The box is read back rather than set to true, because its handler may have refused the
    // check.
    item.Event.Ov = OverrideHandlerCheckBox->isChecked();
  }
  return true;
}

// The checks run in a set order, and any failure ends the command before the editor opens. A
// method needs a header that parses. An inherited event needs a handler declaration that parses,
// then the override question. A variable must be an object. A property must be new and use a read
// or write method.
void TComponentSetupDlg::CodeBtnClick() {
  if (!StartItemCommand(CodeBtn)) return;
  const int page = CurrentPage();
  if (page == kMainPage) {
    EditGlobalDeclarations();
    return;
  }
  Ui& ui = UserInterface();
  ItemDef& item = *PageItem(page);
  // The Events page lists inherited events while the new-events button is unchecked.
  const bool inheritedEvent = page == kEventsPage && !ShowNewEventsBtn->isChecked();

  if (page == kMethodsPage) {
    const std::string message = CheckMethodHeader(Text(MethodHeader->text()), item.Method.MethodKind);
    if (!message.empty()) {
      Inform(ui, message + kCorrectBefore + "the method code.");
      return;
    }
  }
  if (inheritedEvent) {
    const std::string handler = Text(HandlerDecl->text());
    if (handler.empty()) {
      Inform(ui,
             "You may edit code for this handler after putting the header for its declaration "
             "in the \"Handler\" box on this page.");
      return;
    }
    const std::string message = CheckMethodHeader(handler, mkProcedure);
    if (!message.empty()) {
      Inform(ui, message + kCorrectBefore + "the handler code.");
      return;
    }
  }
  if (page == kVariablesPage && !VariableIsObject->isChecked()) {
    Inform(ui, "You may edit initialization code only for object variables.");
    return;
  }
  if (inheritedEvent && !AskToOverrideHandler(item, "the handler code")) return;
  if (page == kPropertiesPage) {
    if (InheritedProp->isChecked()) {
      Inform(ui,
             "You cannot edit code for a property inherited from the parent class.  You can only "
             "set its default value.");
      return;
    }
    const bool read = UseReadMethod->isChecked();
    const bool write = UseWriteMethod->isChecked();
    if (!read && !write) {
      Inform(ui,
             "You have not checked the \"Use read method\" or \"Use write method\" check boxes "
             "for this property, so there is no code to edit for it.");
      return;
    }
    // With both methods in use, the dialog gets a copy of the item. Its choice replaces the item
    // only after OK.
    if (read && write) {
      TPropReadWriDlg& choice = *PropReadWriDlg;
      choice.PropItem = item;
      if (choice.ShowModal() != mrOk) return;
      item = choice.PropItem;
    } else {
      // With only the write method checked, EditRead is false. The edited code then goes to
      // item.Code rather than ReadCode.
      item.Prop.EditRead = read;
    }
  }

  TEditCodeDlg3& editor = *EditCodeDlg3;
  PrepareCodeEditor(CodeEditorCaption(CurrentDef->MainInfo, item, false));
  editor.LoadItemCode(item);
  // Cancel in the editor leaves the item and the Modified flag as they were.
  if (editor.ShowModal() != mrOk) return;
  SetModified();
  const bool readCode = item.Kind == ItemKind::Property && item.Prop.EditRead;
  (readCode ? item.Prop.ReadCode : item.Code) = editor.EditedCode();
  // Selecting the item again shows the changed item and its list line.
  SelectItemInList(page, item);
}

// The top button edits Global, the interface part. The bottom button edits ImpGlobal, the
// implementation part. Cancel in either dialog changes nothing.
void TComponentSetupDlg::EditGlobalDeclarations() {
  TTwoButtonDlg& choice = *TwoButtonDlg;
  choice.setWindowTitle("Edit global declarations");
  choice.TopBtn->setText("Top of interface");
  choice.BottomBtn->setText("Top of implementation");
  if (choice.ShowModal() != mrOk) return;
  const bool interfacePart = choice.TopChosen;
  ItemDef& item = interfacePart ? CurrentDef->Global : CurrentDef->ImpGlobal;

  TEditCodeDlg3& editor = *EditCodeDlg3;
  PrepareCodeEditor(CodeEditorCaption(CurrentDef->MainInfo, item, interfacePart));
  editor.LoadItemCode(item);
  if (editor.ShowModal() != mrOk) return;
  SetModified();
  item.Code = editor.EditedCode();
}

// Run before each code editor load, so the editor's caption, class help and templates match the
// current definition.
void TComponentSetupDlg::PrepareCodeEditor(const std::string& caption) {
  TEditCodeDlg3& editor = *EditCodeDlg3;
  editor.setWindowTitle(Q(caption));
  editor.HelpClassName = CurrentDef->MainInfo.ParentClassName.str();
  editor.CodeTemplates() = CodeEditorTemplates(*CurrentDef);
}

// Unlike Code, Text makes no header or kind checks. The Main page edits the help of Global. An
// inherited event still gets the override question.
void TComponentSetupDlg::HelpTextBtnClick() {
  if (!StartItemCommand(HelpTextBtn)) return;
  const int page = CurrentPage();
  ItemDef& item = page == kMainPage ? CurrentDef->Global : *PageItem(page);
  if (page == kEventsPage && !ShowNewEventsBtn->isChecked() &&
      !AskToOverrideHandler(item, "the text"))
    return;

  TTextEditorDlg& editor = *TextEditorDlg;
  editor.setWindowTitle(Q(TextEditorCaption(CurrentDef->MainInfo, item)));
  editor.HelpClassName = CurrentDef->MainInfo.ParentClassName.str();
  editor.CodeTemplates() = TextEditorTemplates(*CurrentDef);
  editor.LoadItemHelp(item);
  if (editor.ShowModal() != mrOk) return;
  SetModified();
  item.Help = editor.EditedHelp();
  // The Main page has no list line to reselect.
  if (page != kMainPage) SelectItemInList(page, item);
}

// Each list's double-click runs Code with all its checks.
void TComponentSetupDlg::PropListBoxDblClick() { CodeBtnClick(); }

void TComponentSetupDlg::MethodsListBoxDblClick() { CodeBtnClick(); }

void TComponentSetupDlg::EventsListBoxDblClick() { CodeBtnClick(); }

void TComponentSetupDlg::VarListBoxDblClick() { CodeBtnClick(); }

}  // namespace tarnholt
