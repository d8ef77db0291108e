// The main window's Code and Text commands, driven through the buttons and
// the lists: what each refuses and asks, in which order and words, which
// code or text the editor gets under which caption, the choice dialogs, the
// templates, and what is stored after OK.

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "definition/item_rules.h"
#include "definition/method_header.h"
#include "designer/dialogs/prop_read_wri_dlg.h"
#include "designer/dialogs/two_button_dlg.h"
#include "designer/editors/edit_code_dlg3.h"
#include "designer/editors/item_code_templates.h"
#include "designer/editors/text_editor_dlg.h"
#include "designer/settings.h"
#include "generation/default_bodies.h"
#include "platform/qt/syntax_edit.h"
#include "tests/designer/main_window/main_window_driver.h"
#include "tests/designer/window_fixture.h"

namespace tarnholt {
namespace {

using testing::Box;
using testing::Inform;
using testing::ClickBox;
using testing::Text;

// A confirmation box with an empty caption, in the form NewBoxes reports it, for comparing the
// override questions.
Box Question(const std::string& text) { return {MsgType::Confirmation, "", text}; }

// The two override questions differ only in their last words: "handler code" for Code, "text" for
// Text.
const char kOverrideForCode[] =
    "The \"Override Handler\" box for this event is not checked.  Check it before editing the "
    "handler code?";
const char kOverrideForText[] =
    "The \"Override Handler\" box for this event is not checked.  Check it before editing the "
    "text?";

// The sample definition and a few items the commands treat apart.
ComponentDef CodeDefinition() {
  // The sample definition is extended with items that each take another branch in the Code and
  // Text commands.
  ComponentDef def = testing::SampleDefinition();
  ItemDef item;
  InitPropertyItem(item, "Width");
  item.Prop.PropType = "Integer";
  // A write method and no read method, so Code opens straight on the write body held in Code, as
  // checked further down.
  item.Prop.WM = true;
  item.Code = StringList{"begin", "  FWidth := Value;", "end;"};
  testing::AppendItem(def, item);
  InitExistingEventItem(item, "OnDblClick");
  item.Event.HandlerDecl = "DblClick";
  // Has a handler declaration but is not overridden, so Code asks the override question first.
  item.Event.Ov = false;
  testing::AppendItem(def, item);
  InitExistingEventItem(item, "OnEnter");
  item.Event.HandlerDecl = "";
  // An empty handler declaration, which gets its own refusal ahead of the header check and the
  // override question.
  item.Event.Ov = false;
  testing::AppendItem(def, item);
  InitExistingEventItem(item, "OnKeyUp");
  // The closing parenthesis is missing, so CheckMethodHeader reports it; the method Broken below
  // has the same flaw.
  item.Event.HandlerDecl = "KeyUp(var Key : Word";
  item.Event.Ov = false;
  testing::AppendItem(def, item);
  InitMethodItem(item, "Broken(X : Integer");
  testing::AppendItem(def, item);
  return def;
}

// A list line of a page and the caption an editor has for its item.
struct ListedItem {
  // The page whose list holds the line; newEvents chooses the new-events list over the inherited
  // one on the Events page.
  int page;
  bool newEvents;
  const char* line;
  const char* caption;
};

class MainWindowCodeTest : public testing::MainWindowDriving {
 protected:
  void SetUp() override {
    MainWindowDriving::SetUp();
    Open(CodeDefinition());
  }

  // On the Events page the right list has to be shown first, or the line may not be there to
  // click.
  void ShowItem(const ListedItem& listed) {
    if (listed.page == kEventsPage) ShowEvents(listed.newEvents);
    ClickLine(listed.page, listed.line);
  }

  void ShowEvents(bool newEvents) {
    // The tab is clicked only when it is not already current.
    if (window->CurrentPage() != kEventsPage) ClickTab(kEventsPage);
    // The checked state of ShowNewEventsBtn tells which list is showing; the other list's button
    // is clicked only on a mismatch.
    if (window->ShowNewEventsBtn->isChecked() != newEvents)
      QTest::mouseClick(newEvents ? window->ShowNewEventsBtn : window->ShowInheritedEventsBtn,
                        Qt::LeftButton);
  }

  // Clicks Button; when Editor opens, Steps run in it and must end it.
  void RunCommand(QPushButton* button, ModalForm* editor, std::function<void()> steps) {
    // Steps are registered before the click, because the editor is shown from within the click and
    // the steps must close it before the click returns.
    WhenShown(editor, std::move(steps));
    QTest::mouseClick(button, Qt::LeftButton);
    // Makes the main window active again after the editor closes, so the next keys and clicks go
    // to it.
    testing::Reactivate(window.get());
  }
  // Code, ending the editor at once with Cancel; its caption.
  std::string CodeCaption() {
    std::string caption;
    RunCommand(window->CodeBtn, EditCodeDlg3, [&caption] {
      caption = Text(EditCodeDlg3->windowTitle());
      QTest::mouseClick(EditCodeDlg3->CancelBtn, Qt::LeftButton);
    });
    return caption;
  }

  // Ctrl+End puts the caret at the end of the last line, so the text is added to that line; "end;"
  // becomes "end; { write }".
  static void TypeAndOk(ItemEditorForm* editor, const char* text) {
    QTest::keyClick(editor->Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor->Memo1, text);
    QTest::mouseClick(editor->OKBtn, Qt::LeftButton);
  }

  // Items are numbered 1 to Count; throwing on a missing name fails the test instead of handing
  // back a reference to nothing.
  ItemDef& Named(const std::string& name) {
    for (int i = 1; i <= CurrentDef->Count; ++i)
      if (ItemName(Item(i)) == name) return Item(i);
    throw std::runtime_error("no item " + name);
  }
};

TEST_F(MainWindowCodeTest, CodeRefusesWhatHasNoCodeInItsOrder) {
  // The expected messages come from CheckMethodHeader itself; asserting that they are not empty
  // makes sure both headers really fail the check.
  const std::string brokenHeader = CheckMethodHeader("Broken(X : Integer", mkProcedure);
  const std::string brokenHandler = CheckMethodHeader("KeyUp(var Key : Word", mkProcedure);
  ASSERT_FALSE(brokenHeader.empty());
  ASSERT_FALSE(brokenHandler.empty());
  struct Case {
    int page;
    bool newEvents;
    const char* line;
    std::vector<Box> boxes;
  };
  // Each case lists, in order, the boxes Code shows for that line before refusing, and no editor
  // may open.
  const Case cases[] = {
      {kMethodsPage, false, "Broken(X : Integer",
       {Inform(brokenHeader + ".  You must correct it before editing the method code.")}},
      // No handler: its own message comes before the header check and the override question.
      {kEventsPage, false, "OnEnter",
       {Inform("You may edit code for this handler after putting the header for its declaration "
               "in the \"Handler\" box on this page.")}},
      {kEventsPage, false, "OnKeyUp",
       {Inform(brokenHandler + ".  You must correct it before editing the handler code.")}},
      {kVariablesPage, false, "Count : Longint",
       {Inform("You may edit initialization code only for object variables.")}},
      {kEventsPage, false, "OnDblClick", {Question(kOverrideForCode)}},  // answered Cancel
      {kPropertiesPage, false, "Caption : TCaption",
       {Inform("You cannot edit code for a property inherited from the parent class.  You can "
               "only set its default value.")}},
      {kPropertiesPage, false, "Zeta : Integer",
       {Inform("You have not checked the \"Use read method\" or \"Use write method\" check boxes "
               "for this property, so there is no code to edit for it.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.page == kEventsPage) ShowEvents(c.newEvents);
    ClickLine(c.page, c.line);
    // Discards the boxes left by choosing the line, so only the boxes from Code are compared.
    NewBoxes();
    // One answer is queued per expected box: Cancel for a confirmation, so the OnDblClick override
    // question opens no editor, and OK for each message.
    for (const Box& box : c.boxes) ui.AnswerMessage(box.type == MsgType::Confirmation ? mrCancel : mrOk);
    ExpectNoDialog([this] { QTest::mouseClick(window->CodeBtn, Qt::LeftButton); });
    EXPECT_EQ(NewBoxes(), c.boxes);
    testing::Reactivate(window.get());
  }
  // The override question answered Cancel leaves the item, the check box and the modified flag all
  // untouched.
  EXPECT_FALSE(Named("OnDblClick").Event.Ov);
  EXPECT_FALSE(window->OverrideHandlerCheckBox->isChecked());
  EXPECT_FALSE(window->Modified);
}

TEST_F(MainWindowCodeTest, TheCodeEditorsCaptionNamesWhatItEdits) {
  const ListedItem cases[] = {
      {kPropertiesPage, false, "Width : Integer", "Write method for property Width"},
      {kMethodsPage, false, "Value(Index : Integer) : Integer", "Value method"},
      {kEventsPage, true, "OnChange", "Change - Event trigger"},
      {kEventsPage, false, "OnClick", "OnClick - Handler"},
      {kVariablesPage, false, "FTimer : TTimer", "Initialize properties of subcomponent FTimer"},
  };
  for (const ListedItem& c : cases) {
    ShowItem(c);
    EXPECT_EQ(CodeCaption(), c.caption);
  }
  // An object that is no sub-component.
  ClickLine(kVariablesPage, "FTimer : TTimer");
  // Unchecking the sub-component box asks its own question, answered Yes; the next line discards
  // that box so it is not compared.
  ui.AnswerMessage(mrYes);  // the sub-component box's own question
  ClickBox(window->VariableIsSubComponent);
  NewBoxes();
  // As a plain object, FTimer's editor caption speaks of fields instead of properties.
  EXPECT_EQ(CodeCaption(), "Initialize fields of object FTimer");
  EXPECT_EQ(EditCodeDlg3->HelpClassName, "TGraphicControl");
}

TEST_F(MainWindowCodeTest, TheMainPageAsksWhichDeclarationsAndStoresThemThere) {
  CurrentDef->Global.Code = StringList{"const", "  Top = 1;"};
  CurrentDef->ImpGlobal.Code = StringList{"var", "  Count : Integer;"};
  // The first pass picks the interface, the second the implementation, each editing its own stored
  // code.
  for (bool top : {true, false}) {
    SCOPED_TRACE(top ? "interface" : "implementation");
    // The choice is answered inside the same click that later shows the editor, so both handlers
    // are registered before RunCommand clicks.
    WhenShown(TwoButtonDlg, [top] {
      TTwoButtonDlg* choice = TwoButtonDlg;
      EXPECT_EQ(Text(choice->windowTitle()), "Edit global declarations");
      EXPECT_EQ(Text(choice->TopBtn->text()), "Top of interface");
      EXPECT_EQ(Text(choice->BottomBtn->text()), "Top of implementation");
      QTest::mouseClick(top ? choice->TopBtn : choice->BottomBtn, Qt::LeftButton);
    });
    // Taken before the editor opens, so the memo can be compared with the code stored before the
    // edit.
    const StringList before = *(top ? CurrentDef->Global : CurrentDef->ImpGlobal).Code;
    RunCommand(window->CodeBtn, EditCodeDlg3, [top, before] {
      EXPECT_EQ(Text(EditCodeDlg3->windowTitle()),
                top ? "Gauges2 - Global declarations (interface)"
                    : "Gauges2 - Global declarations (implementation)");
      EXPECT_EQ(EditCodeDlg3->Memo1->Lines(), before);
      // Global declarations have no header line in the editor.
      EXPECT_EQ(Text(EditCodeDlg3->Header->text()), "");
      TypeAndOk(EditCodeDlg3, " { more }");
    });
  }
  // Each pass added " { more }" to the last line of only the code it chose.
  EXPECT_EQ(CurrentDef->Global.Code, (StringList{"const", "  Top = 1; { more }"}));
  EXPECT_EQ(CurrentDef->ImpGlobal.Code, (StringList{"var", "  Count : Integer; { more }"}));
  EXPECT_TRUE(window->Modified);

  // Cancel in the choice opens no editor.
  window->Modified = false;
  WhenShown(TwoButtonDlg, [] { QTest::mouseClick(TwoButtonDlg->CancelBtn, Qt::LeftButton); });
  ExpectNoDialog([this] { QTest::mouseClick(window->CodeBtn, Qt::LeftButton); }, TwoButtonDlg);
  EXPECT_FALSE(window->Modified);
}

// Alpha gets both a read body and a write body, the write body held in Code, so Code must ask
// which to edit.
TEST_F(MainWindowCodeTest, BothMethodsOfAPropertyAskWhichOneOnlyOneDoesNot) {
  ItemDef& alpha = Named("Alpha");
  alpha.Prop.ReadCode = StringList{"begin", "  Result := FAlpha;", "end;"};
  alpha.Code = StringList{"begin", "  FAlpha := Value;", "end;"};
  ClickLine(kPropertiesPage, "Alpha : String");

  // Cancel in the choice: nothing opens.
  WhenShown(PropReadWriDlg, [] {
    EXPECT_EQ(Text(PropReadWriDlg->windowTitle()), "Property Alpha");
    QTest::mouseClick(PropReadWriDlg->CancelBtn, Qt::LeftButton);
  });
  // Cancel in the property's choice dialog closes it without opening an editor.
  ExpectNoDialog([this] { QTest::mouseClick(window->CodeBtn, Qt::LeftButton); }, PropReadWriDlg);

  struct Case {
    bool read;
    const char* caption;
    const char* header;
  };
  // The read choice edits under the GetAlpha function header, the write choice under the SetAlpha
  // procedure header.
  for (const Case& c : {Case{true, "Read method for property Alpha", "function GetAlpha : String;"},
                        Case{false, "Write method for property Alpha",
                             "procedure SetAlpha(Value : String);"}}) {
    // The previous dialog left the main window inactive; it is made active again before each pass.
    testing::Reactivate(window.get());
    WhenShown(PropReadWriDlg, [c] {
      QTest::mouseClick(c.read ? PropReadWriDlg->EditReadBtn : PropReadWriDlg->EditWriteBtn,
                        Qt::LeftButton);
    });
    RunCommand(window->CodeBtn, EditCodeDlg3, [c] {
      EXPECT_EQ(Text(EditCodeDlg3->windowTitle()), c.caption);
      EXPECT_EQ(Text(EditCodeDlg3->Header->text()), c.header);
      TypeAndOk(EditCodeDlg3, c.read ? " { read }" : " { write }");
    });
  }
  // Each edit landed only in its own body, and EditRead is false again once the editor is done.
  EXPECT_EQ(alpha.Prop.ReadCode, (StringList{"begin", "  Result := FAlpha;", "end; { read }"}));
  EXPECT_EQ(alpha.Code, (StringList{"begin", "  FAlpha := Value;", "end; { write }"}));
  EXPECT_FALSE(alpha.Prop.EditRead);
  // After OK the item is chosen and shown again.
  EXPECT_EQ(window->PropListBox->ItemIndex(), window->PropListBox->IndexOf("Alpha : String"));
  EXPECT_EQ(Text(window->PropName->text()), "Alpha");

  // Only the write method: no question.
  ClickLine(kPropertiesPage, "Width : Integer");
  // Width has only a write method, so the editor opens at once on the write body.
  RunCommand(window->CodeBtn, EditCodeDlg3, [] {
    EXPECT_FALSE(EditCodeDlg3->EditsReadCode());
    EXPECT_EQ(EditCodeDlg3->Memo1->Lines(), (StringList{"begin", "  FWidth := Value;", "end;"}));
    QTest::mouseClick(EditCodeDlg3->CancelBtn, Qt::LeftButton);
  });
}

// No opens the editor with the event still not overridden; Yes checks the box, and so overrides
// the event, before the editor shows.
TEST_F(MainWindowCodeTest, TheOverrideQuestionNoKeepsItYesChecksTheBoxFirst) {
  ShowEvents(false);
  ClickLine(kEventsPage, "OnDblClick");
  ui.AnswerMessage(mrNo);
  RunCommand(window->CodeBtn, EditCodeDlg3, [this] {
    EXPECT_FALSE(Named("OnDblClick").Event.Ov);
    QTest::mouseClick(EditCodeDlg3->CancelBtn, Qt::LeftButton);
  });
  EXPECT_FALSE(window->Modified);

  ui.AnswerMessage(mrYes);
  RunCommand(window->CodeBtn, EditCodeDlg3, [this] {
    EXPECT_TRUE(Named("OnDblClick").Event.Ov);
    EXPECT_TRUE(window->OverrideHandlerCheckBox->isChecked());
    EXPECT_EQ(Text(EditCodeDlg3->Header->text()), "procedure DblClick;");
    QTest::mouseClick(EditCodeDlg3->CancelBtn, Qt::LeftButton);
  });
  // One override question was asked for each of the two runs.
  EXPECT_EQ(NewBoxes(), (std::vector<Box>{Question(kOverrideForCode), Question(kOverrideForCode)}));
  // The box's own handler marked the definition changed; Cancel in the editor left that.
  EXPECT_TRUE(window->Modified);
}

// With no handler declaration the Yes is turned down by the box's handler with a message, and the
// text editor still opens.
TEST_F(MainWindowCodeTest, TextAfterYesTakesTheOverrideFromTheBoxOnceItsHandlerHasRun) {
  // OnEnter has no handler declaration: the box's handler refuses the
  // override, and the item must not be overridden behind its back.
  ShowEvents(false);
  ClickLine(kEventsPage, "OnEnter");
  // The Yes answers the override question and the OK answers the box handler's refusal that
  // follows it.
  ui.AnswerMessage(mrYes);
  ui.AnswerMessage(mrOk);
  RunCommand(window->HelpTextBtn, TextEditorDlg, [] {
    EXPECT_EQ(Text(TextEditorDlg->windowTitle()), "Text for OnEnter inherited event");
    TypeAndOk(TextEditorDlg, "Runs on entry.");
  });
  EXPECT_EQ(NewBoxes(),
            (std::vector<Box>{Question(kOverrideForText),
                              Inform("You may override the handling of this event after putting "
                                     "the header for its handler method in the \"Handler\" box on "
                                     "this page.")}));
  const ItemDef& onEnter = Named("OnEnter");
  EXPECT_FALSE(onEnter.Event.Ov);
  EXPECT_FALSE(window->OverrideHandlerCheckBox->isChecked());
  ASSERT_TRUE(onEnter.Help.has_value());
  // 14 is the length of "Runs on entry.", so this checks that the last help line ends with the
  // typed text.
  EXPECT_EQ(onEnter.Help->back().substr(onEnter.Help->back().size() - 14), "Runs on entry.");

  // With a declaration the same Yes overrides it.
  ClickLine(kEventsPage, "OnDblClick");
  ui.AnswerMessage(mrYes);
  RunCommand(window->HelpTextBtn, TextEditorDlg,
             [] { QTest::mouseClick(TextEditorDlg->CancelBtn, Qt::LeftButton); });
  // The Yes set the override before the editor opened, so Cancel in the editor does not undo it.
  EXPECT_TRUE(Named("OnDblClick").Event.Ov);
}

TEST_F(MainWindowCodeTest, TextCaptionsAndTheComponentsOwnText) {
  const ListedItem cases[] = {
      {kPropertiesPage, false, "Alpha : String", "Text for Alpha property"},
      {kMethodsPage, false, "Paint", "Text for Paint method"},
      {kEventsPage, true, "OnChange", "Text for OnChange event"},
      {kEventsPage, false, "OnClick", "Text for OnClick inherited event"},
      {kVariablesPage, false, "Count : Longint", "Text for Count variable"},
  };
  for (const ListedItem& c : cases) {
    ShowItem(c);
    RunCommand(window->HelpTextBtn, TextEditorDlg, [c] {
      EXPECT_EQ(Text(TextEditorDlg->windowTitle()), c.caption);
      EXPECT_EQ(TextEditorDlg->HelpClassName, "TGraphicControl");
      QTest::mouseClick(TextEditorDlg->CancelBtn, Qt::LeftButton);
    });
  }
  EXPECT_FALSE(window->Modified);
  // None of these lines asks a question before its text editor opens.
  EXPECT_TRUE(ui.Calls().empty());

  // The Main page: the component's overview, without a question.
  ClickTab(kMainPage);
  // The editor shows "A gauge. " with a trailing space, so text typed at its end reads "A gauge.
  // It has a needle." once stored.
  CurrentDef->Global.Help = StringList{"A gauge."};
  RunCommand(window->HelpTextBtn, TextEditorDlg, [] {
    EXPECT_EQ(Text(TextEditorDlg->windowTitle()), "TGauge2 - overview");
    EXPECT_EQ(TextEditorDlg->Memo1->Lines(), StringList{"A gauge. "});
    TypeAndOk(TextEditorDlg, "It has a needle.");
  });
  EXPECT_EQ(CurrentDef->Global.Help, StringList{"A gauge. It has a needle."});
  EXPECT_TRUE(window->Modified);
  EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(MainWindowCodeTest, BothEditorsGetTheDefinitionsTemplatesAndOneGoesInAtItsBar) {
  ClickLine(kMethodsPage, "Paint");
  RunCommand(window->CodeBtn, EditCodeDlg3, [] {
    SyntaxEdit* memo = EditCodeDlg3->Memo1;
    EXPECT_EQ(EditCodeDlg3->CodeTemplates().size(), CodeEditorTemplates(*CurrentDef).size());
    // Ctrl+Home, Return and Up leave an empty first line, so the templates go in above the
    // existing body.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Up);
    QTest::keyClicks(memo, "Val");
    QTest::keyClick(memo, Qt::Key_J, Qt::ControlModifier);
    // Ctrl+J shows a popup of matching templates; Return takes the first entry. The guard keeps
    // the key from being sent to a missing popup.
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr);
    if (popup != nullptr) QTest::keyClick(popup, Qt::Key_Return);
    QTest::keyClicks(memo, ";");
    // "Val" became the header of the Value method, with the typed ";" after it.
    EXPECT_EQ(memo->Line(0), "Value(Index : Integer) ;");
    QTest::keyClicks(memo, " beg");
    QTest::keyClick(memo, Qt::Key_J, Qt::ControlModifier);
    popup = QApplication::activePopupWidget();
    EXPECT_NE(popup, nullptr);
    if (popup != nullptr) QTest::keyClick(popup, Qt::Key_Return);
    QTest::keyClicks(memo, "Refresh;");
    // "beg" grew into a begin/end pair with the caret on the line between them, where "Refresh;"
    // was typed.
    EXPECT_EQ(memo->Line(0), "Value(Index : Integer) ; begin");
    EXPECT_EQ(memo->Line(1), "Refresh;");
    EXPECT_EQ(memo->Line(2), "end;");
    QTest::mouseClick(EditCodeDlg3->OKBtn, Qt::LeftButton);
  });
  const ItemDef& paint = Named("Paint");
  ASSERT_TRUE(paint.Code.has_value());
  EXPECT_EQ(paint.Code->front(), "Value(Index : Integer) ; begin");

  RunCommand(window->HelpTextBtn, TextEditorDlg, [] {
    const std::vector<CodeTemplate>& templates = TextEditorDlg->CodeTemplates();
    ASSERT_FALSE(templates.empty());
    // The text editor's templates start with Zeta and are as many as TextEditorTemplates gives for
    // the definition.
    EXPECT_EQ(templates.front().name, "Zeta");
    EXPECT_EQ(templates.size(), TextEditorTemplates(*CurrentDef).size());
    QTest::mouseClick(TextEditorDlg->CancelBtn, Qt::LeftButton);
  });
}

TEST_F(MainWindowCodeTest, ADoubleClickOnAnyListLineRunsCode) {
  const ListedItem cases[] = {
      {kPropertiesPage, false, "Width : Integer", "Write method for property Width"},
      {kMethodsPage, false, "Paint", "Paint method"},
      {kEventsPage, false, "OnClick", "OnClick - Handler"},
      {kVariablesPage, false, "FTimer : TTimer", "Initialize properties of subcomponent FTimer"},
  };
  for (const ListedItem& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.page == kEventsPage) ShowEvents(c.newEvents);
    else ClickTab(c.page);
    // The list of the page just shown, which is the one the double-click goes to.
    SortedListBox* list = window->PageListBox(c.page);
    std::string caption;
    WhenShown(EditCodeDlg3, [&caption] {
      caption = Text(EditCodeDlg3->windowTitle());
      QTest::mouseClick(EditCodeDlg3->CancelBtn, Qt::LeftButton);
    });
    // A double-click as the mouse makes it: a click, then the second press.
    const QPoint line = list->visualItemRect(list->item(list->IndexOf(c.line))).center();
    // A click, a double-click press and a release make the same sequence of events that a real
    // double-click sends.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, line);
    testing::Reactivate(window.get());
    EXPECT_EQ(caption, c.caption);
  }
}

TEST_F(MainWindowCodeTest, AnItemWithoutCodeGetsItsDefaultBodyOnlyWhenKept) {
  ShowEvents(true);
  ClickLine(kEventsPage, "OnChange");
  ItemDef& change = Named("OnChange");
  // With its code reset the event has no stored body, so the editor shows its default one.
  change.Code.reset();
  RunCommand(window->CodeBtn, EditCodeDlg3,
             [] { QTest::mouseClick(EditCodeDlg3->OKBtn, Qt::LeftButton); });
  // OK with the default body unchanged stores nothing and does not mark the definition as changed.
  EXPECT_FALSE(change.Code.has_value());
  EXPECT_FALSE(window->Modified);
  RunCommand(window->CodeBtn, EditCodeDlg3, [] { TypeAndOk(EditCodeDlg3, "{ kept }"); });
  ItemDef expected = change;
  // The expected code is built by running DefaultMethodBody on a copy of the item and adding the
  // typed text to its last line.
  DefaultMethodBody(expected, *CurrentDef, CurrentSettings.FullComments);
  expected.Code->back() += "{ kept }";
  EXPECT_EQ(change.Code, expected.Code);
  EXPECT_TRUE(window->Modified);
}

// Restore default, then Ctrl+Z: the developer's own code is back, and OK
// stores it and marks the definition as changed.
TEST_F(MainWindowCodeTest, CodeBroughtBackByCtrlZAfterRestoreDefaultIsKept) {
  ShowEvents(true);
  ClickLine(kEventsPage, "OnChange");
  ItemDef& change = Named("OnChange");
  change.Code = StringList{"begin", "  Refresh;", "end;"};
  // Yes is queued for the confirmation that comes up while the editor is open.
  ui.AnswerMessage(mrYes);
  RunCommand(window->CodeBtn, EditCodeDlg3, [] {
    SyntaxEdit* memo = EditCodeDlg3->Memo1;
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, " { typed }");
    QTest::mouseClick(EditCodeDlg3->RestoreDefault, Qt::LeftButton);
    // The editor's shortcuts need it to be the active window.
    testing::Reactivate(EditCodeDlg3);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QTest::mouseClick(EditCodeDlg3->OKBtn, Qt::LeftButton);
  });
  // Ctrl+Z after Restore default brought back the user's own code with the typed text, and OK
  // stored exactly that.
  EXPECT_EQ(change.Code, (StringList{"begin", "  Refresh;", "end; { typed }"}));
  EXPECT_TRUE(window->Modified);
}

}  // namespace
}  // namespace tarnholt
