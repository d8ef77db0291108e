/*
 * Tests for the code-editing dialog TEditCodeDlg3, run through the EditorWindowTest fixture. Each
 * case loads an item's code with LoadItemCode and shows the dialog. It then plays key presses and
 * clicks inside it, and checks the returned modal result and EditedCode. Answers queued on ui
 * before a run are used in order by the dialog's questions and file choosers, and ui.Calls records
 * what was asked. Help lookups land in help.requests. Together the cases pin down when a change is
 * stored, default bodies, restore and undo, paste and character-set refusal, help words, headers,
 * menus, lazy control creation and layout.
 */
#include "designer/editors/edit_code_dlg3.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "generation/default_bodies.h"
#include "platform/qt/help_context.h"
#include "tests/designer/editors/editor_fixture.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::EditorWindowTest;
using testing::HelpRequest;
using testing::KeywordRequest;
using testing::TopicRequest;
using testing::UiCall;

// Adds the loading and running helpers that every case below uses.
class CodeEditorTest : public EditorWindowTest {
 protected:
  // Loads Item, shows the editor and runs Steps in it.
  int Edit(const ItemDef& item, const std::function<void()>& steps) {
    // The item must be loaded before Run, since Memo1 does not exist until the editor's controls
    // are made on first use.
    codeEditor->LoadItemCode(item);
    // The int returned is the dialog's modal result, which the tests compare with mrOk or
    // mrCancel.
    return Run(*codeEditor, steps);
  }

  // Giving the item explicit Code makes the editor show exactly those lines instead of a generated
  // default body.
  static ItemDef MethodWithCode(StringList code) {
    ItemDef item;
    InitMethodItem(item, "Paint");
    item.Code = std::move(code);
    return item;
  }

  // Null until LoadItemCode has made the controls, so only call it inside or after Edit.
  SyntaxEdit* memo() { return codeEditor->Memo1; }
};

// OK on untouched text returns mrCancel and leaves EditedCode empty, so a press of OK alone never
// stores anything.
TEST_F(CodeEditorTest, OkWithoutAChangeStoresNothing) {
  const ItemDef item = MethodWithCode({"begin", "  Refresh;", "end;"});
  EXPECT_EQ(Edit(item, [&] {
              EXPECT_EQ(memo()->Lines(), *item.Code);
              EXPECT_FALSE(memo()->Modified());
              Click(codeEditor->OKBtn);
            }),
            mrCancel);
  EXPECT_EQ(codeEditor->EditedCode(), std::nullopt);

  // Typing and taking it back with Backspace still counts as a change.
  EXPECT_EQ(Edit(item, [&] {
              // After the blank and the Backspace the lines equal the original, but the memo is
              // marked modified, so OK returns mrOk and EditedCode holds the unchanged list.
              TypeAtEnd(memo(), " ");
              QTest::keyClick(memo(), Qt::Key_Backspace);
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(codeEditor->EditedCode(), item.Code);
}

// With Code reset the editor shows the generated default body, which is never stored unless the
// user types into it.
TEST_F(CodeEditorTest, AnItemWithoutCodeShowsItsDefaultBodyAndKeepsNoneOnCancel) {
  ItemDef& paint = SampleItem("Paint");
  paint.Code.reset();
  // The default body is generated on a copy so that paint itself keeps having no code.
  ItemDef expected = paint;
  DefaultMethodBody(expected, *CurrentDef, true);
  EXPECT_EQ(Edit(paint, [&] {
              EXPECT_EQ(memo()->Lines(), *expected.Code);
              TypeAtEnd(memo(), "{ typed }");
              Click(codeEditor->CancelBtn);
            }),
            mrCancel);
  // Cancel after typing leaves the item without code, as before the run.
  EXPECT_FALSE(paint.Code.has_value());
  EXPECT_EQ(codeEditor->EditedCode(), std::nullopt);

  // OK without typing: nothing stored, the item still has no code.
  EXPECT_EQ(Edit(paint, [&] { Click(codeEditor->OKBtn); }), mrCancel);
  EXPECT_FALSE(paint.Code.has_value());

  // Typed and kept: the default body with the typing is the new list.
  EXPECT_EQ(Edit(paint, [&] {
              TypeAtEnd(memo(), "{ typed }");
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  StringList typed = *expected.Code;
  // TypeAtEnd appends to the last line, so only the final entry of the default body changes.
  typed.back() += "{ typed }";
  EXPECT_EQ(codeEditor->EditedCode(), typed);
}

// Covers both ways of closing (Esc in the memo and the window's close) with the three possible
// answers, plus closing with nothing typed.
TEST_F(CodeEditorTest, ClosingAsksWhetherToKeepAChangedText) {
  const ItemDef item = MethodWithCode({"begin", "end;"});
  const std::string question =
      "Do you want to retain the changes to the code since you entered the editor?";
  struct Case {
    const char* how;
    std::function<void(TEditCodeDlg3&)> close;
  };
  const Case closings[] = {
      {"Esc", [](TEditCodeDlg3& dlg) { QTest::keyClick(dlg.Memo1, Qt::Key_Escape); }},
      {"title bar", [](TEditCodeDlg3& dlg) { dlg.close(); }},
  };
  for (const Case& closing : closings) {
    SCOPED_TRACE(closing.how);
    // The queued answer is used by the keep-changes question: Yes stores the text and returns
    // mrOk.
    ui.AnswerMessage(mrYes);
    EXPECT_EQ(Edit(item, [&] {
                TypeAtEnd(memo(), " { kept }");
                closing.close(*codeEditor);
              }),
              mrOk);
    EXPECT_EQ(codeEditor->EditedCode(), (StringList{"begin", "end; { kept }"}));

    // No throws the typing away and returns mrCancel.
    ui.AnswerMessage(mrNo);
    EXPECT_EQ(Edit(item, [&] {
                TypeAtEnd(memo(), " { dropped }");
                closing.close(*codeEditor);
              }),
              mrCancel);
    EXPECT_EQ(codeEditor->EditedCode(), std::nullopt);

    // A question closed without an answer keeps the editor open with the text.
    ui.AnswerMessage(mrCancel);
    // The timer is queued before closing, so it only runs once the event loop is turning again
    // after the question has been dealt with.
    EXPECT_EQ(Edit(item, [&] {
                TypeAtEnd(memo(), " { still here }");
                // Once the question is answered, the editor is still there.
                QTimer::singleShot(0, [&] {
                  EXPECT_TRUE(codeEditor->isVisible());
                  Click(codeEditor->OKBtn);
                });
                // Closing after the timer is queued: with a Cancel answer the close is refused,
                // and the queued click on OK ends the run with mrOk.
                closing.close(*codeEditor);
              }),
              mrOk);
    EXPECT_EQ(codeEditor->EditedCode(), (StringList{"begin", "end; { still here }"}));

    // Nothing typed: no question.
    EXPECT_EQ(Edit(item, [&] { closing.close(*codeEditor); }), mrCancel);
  }
  const std::vector<UiCall>& calls = ui.Calls();
  // Three questions per closing way (Yes, No, Cancel) times two ways gives six; the unchanged
  // closings ask none.
  ASSERT_EQ(calls.size(), 6u);
  for (const UiCall& call : calls) {
    EXPECT_EQ(call.message.text, question);
    EXPECT_EQ(call.message.type, MsgType::Confirmation);
    // Only Yes and No are offered; the mrCancel answer stands for the question being dismissed
    // without a choice.
    EXPECT_EQ(call.message.buttons, unsigned{mbYes | mbNo});
  }
}

// The blank that marks the text changed is not stored: the definition file
// would not give it back.
TEST_F(CodeEditorTest, RestoreDefaultThenOkStoresTheDefaultBodyShownWithABlankAfterItsFirstLine) {
  // The sample item is given its own code so that restoring the default visibly changes the text.
  ItemDef& paint = SampleItem("Paint");
  paint.Code = StringList{"begin", "  { mine }", "end;"};
  ItemDef expected = paint;
  DefaultMethodBody(expected, *CurrentDef, true);
  // The memo shows the default body with one blank appended to its first line, e.g. "begin"
  // becomes "begin ", which is what marks the text as changed.
  StringList restored = *expected.Code;
  restored.front() += " ";

  // Answers are used in order: the button click gets Cancel and leaves the text alone, and the
  // menu item gets Yes and replaces it.
  ui.AnswerMessage(mrCancel);  // the button: nothing happens
  ui.AnswerMessage(mrYes);     // the menu item
  EXPECT_EQ(Edit(paint, [&] {
              Click(codeEditor->RestoreDefault);
              EXPECT_EQ(memo()->Lines(), *paint.Code);
              testing::ChooseMenuItem(codeEditor->EditDlgMenu, codeEditor->Edit1,
                                      codeEditor->Restoredefaultcode1);
              EXPECT_EQ(memo()->Lines(), restored);
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  // What is stored is the plain default body, without the appended blank.
  EXPECT_EQ(codeEditor->EditedCode(), expected.Code);
  // Both restore paths ask the same question; only the first one's text, caption and buttons are
  // checked.
  ASSERT_EQ(ui.Calls().size(), 2u);
  EXPECT_EQ(ui.Calls()[0].message.text, "Do you want to replace this code with default code?");
  EXPECT_EQ(ui.Calls()[0].message.caption, "Restore default code");
  EXPECT_EQ(ui.Calls()[0].message.buttons, unsigned{mbYes | mbCancel});
  // The definition's item is the caller's to change.
  EXPECT_EQ(paint.Code, (StringList{"begin", "  { mine }", "end;"}));
}

// Restore default is one step that Ctrl+Z takes back whole; OK then stores
// the text shown whenever it is not the one the editor opened with.
TEST_F(CodeEditorTest, CtrlZTakesRestoreDefaultBackAndOkStoresWhatIsShown) {
  ItemDef& paint = SampleItem("Paint");
  paint.Code = StringList{"begin", "  { mine }", "end;"};
  // The lines shown after typing " { more }" at the end, before the restore replaces them.
  const StringList typed{"begin", "  { mine }", "end; { more }"};
  ItemDef expected = paint;
  DefaultMethodBody(expected, *CurrentDef, true);
  StringList restored = *expected.Code;
  restored.front() += " ";
  // Queues Yes for the restore question and then clicks the button, so each call asks and answers
  // one question.
  auto restoreDefault = [this] {
    ui.AnswerMessage(mrYes);
    Click(codeEditor->RestoreDefault);
  };

  EXPECT_EQ(Edit(paint, [&] {
              TypeAtEnd(memo(), " { more }");
              restoreDefault();
              EXPECT_EQ(memo()->Lines(), restored);
              // A single Ctrl+Z brings back the typed text, not the text the editor opened with,
              // so the whole restore is one undo step.
              QTest::keyClick(memo(), Qt::Key_Z, Qt::ControlModifier);
              EXPECT_EQ(memo()->Lines(), typed);
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(codeEditor->EditedCode(), typed);

  // Taken back to the text the editor opened with: nothing to store.
  EXPECT_EQ(Edit(paint, [&] {
              restoreDefault();
              QTest::keyClick(memo(), Qt::Key_Z, Qt::ControlModifier);
              // With no typing first, undoing the restore returns exactly the loaded lines, so OK
              // has nothing to store and gives mrCancel.
              EXPECT_EQ(memo()->Lines(), *paint.Code);
              Click(codeEditor->OKBtn);
            }),
            mrCancel);
  EXPECT_EQ(codeEditor->EditedCode(), std::nullopt);
}

// Undo all changes returns the loaded lines and clears the modified mark, so a later OK counts as
// no change.
TEST_F(CodeEditorTest, UndoAllChangesBringsBackTheLoadedLines) {
  const ItemDef item = MethodWithCode({"begin", "  Refresh;", "end;"});
  EXPECT_EQ(Edit(item, [&] {
              // An empty TypeAtEnd only moves the caret to the end of the text before Return
              // starts a new line.
              TypeAtEnd(memo(), "");
              QTest::keyClick(memo(), Qt::Key_Return);
              QTest::keyClicks(memo(), "{ more }");
              testing::ChooseMenuItem(codeEditor->EditDlgMenu, codeEditor->Edit1,
                                      codeEditor->Undoalllchanges1);
              EXPECT_EQ(memo()->Lines(), *item.Code);
              EXPECT_FALSE(memo()->Modified());
              Click(codeEditor->OKBtn);
            }),
            mrCancel);
  EXPECT_EQ(codeEditor->EditedCode(), std::nullopt);
}

TEST_F(CodeEditorTest, PasteTurnsEveryTabOfTheWholeTextIntoOneBlank) {
  const ItemDef item = MethodWithCode({"begin", "\tOld;\t\t{ x }", "end;"});
  // The clipboard text holds tabs and a CRLF line break, so one paste adds two lines.
  QApplication::clipboard()->setText("\tA;\r\n\t\tB;");
  EXPECT_EQ(Edit(item, [&] {
              // Two Down presses and Home put the caret at the start of "end;", so the paste goes
              // in front of it.
              QTest::keyClick(memo(), Qt::Key_Down);
              QTest::keyClick(memo(), Qt::Key_Down);
              QTest::keyClick(memo(), Qt::Key_Home);
              QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);  // the menu's Paste
              // Every tab in the whole text becomes one blank, including those already there:
              // "\tOld;\t\t{ x }" turns into " Old;  { x }". The CRLF splits the paste into lines,
              // and "end;" ends up after "  B;".
              EXPECT_EQ(memo()->Lines(), (StringList{"begin", " Old;  { x }", " A;", "  B;end;"}));
              // Ctrl+End moves to the very end, so the button's paste appends " A;" to the last
              // line and adds "  B;" as a new line.
              QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
              Click(codeEditor->PasteBtn);
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(codeEditor->EditedCode(),
            (StringList{"begin", " Old;  { x }", " A;", "  B;end; A;", "  B;"}));
}

// What Windows-1252 cannot hold is refused where it is typed or pasted,
// with a message naming it; the code keeps the rest.
TEST_F(CodeEditorTest, CodeWindows1252CannotHoldIsRefusedWhereItIsEntered) {
  // Windows-1252 has no character for the arrow, so the arrow is refused wherever it is entered.
  const ItemDef item = MethodWithCode({"begin", "end;"});
  const std::string refusal =
      "Windows-1252, the character set of Tarnholt's texts, has no character → (U+2192).  What was "
      "typed or pasted has not been put in.";
  QApplication::clipboard()->setText(QString::fromUtf8("{ → }"));
  // One OK answer is queued for each refusal message: typing, the Ctrl+V paste and the Paste
  // button.
  for (int i = 0; i < 3; ++i) ui.AnswerMessage(mrOk);
  EXPECT_EQ(Edit(item, [&] {
              QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
              // Only the arrow is dropped from what is typed, so the blanks on both sides stay:
              // "end; { a  b }".
              testing::TypeCharacters(memo(), QString::fromUtf8(" { a → b }"));
              // Runs pending events so each refusal is handled before the next input is sent.
              QApplication::processEvents();
              // The clipboard text contains the arrow, so both pastes are refused whole and add
              // nothing to the code.
              QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);  // the menu's Paste
              QApplication::processEvents();
              Click(codeEditor->PasteBtn);
              QApplication::processEvents();
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(ui.MessageTexts(), (std::vector<std::string>(3, refusal)));
  EXPECT_EQ(codeEditor->EditedCode(), (StringList{"begin", "end; { a  b }"}));
}

TEST_F(CodeEditorTest, WordAtCaretIsWhatVclAndDelphiHelpLookUp) {
  // An 86-character identifier ('a' plus 85 'w'), longer than the 80 characters that are looked
  // up.
  const std::string longName(85, 'w');
  struct Case {
    std::string line;
    // Caret placement below: Home on line two, then column-1 Right presses.
    int column;  // 1-based: the character right of the caret
    std::string word;
  };
  // Dots join identifiers into one word. A blank, an operator, the end of the line or a one-letter
  // identifier give an empty word.
  const Case cases[] = {
      {"  Canvas.Brush := clRed;", 5, "Canvas"},
      {"  Canvas.Brush := clRed;", 3, "Canvas"},            // on its first letter
      {"  Canvas.Brush := clRed;", 9, "Canvas.Brush"},      // on the point between two
      {"  Canvas.Brush := clRed;", 15, ""},                 // on the blank after it
      {"  Canvas.Brush := clRed;", 16, ""},                 // ":" between blank and "="
      {"  x := 1;", 3, ""},                                 // a one-letter identifier
      {"Inc(Count_2);", 5, "Count_2"},
      {"Inc(Count_2);", 14, ""},                            // past the end of the line
      {"end;", 1, "end"},
      {"a" + longName, 2, "a" + longName.substr(0, 79)},    // looked up as 80 characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " at " + std::to_string(c.column));
    help.requests.clear();
    EXPECT_EQ(Edit(MethodWithCode({"begin", c.line, "end;"}), [&] {
                QTest::keyClick(memo(), Qt::Key_Home, Qt::ControlModifier);
                QTest::keyClick(memo(), Qt::Key_Down);
                for (int i = 1; i < c.column; ++i) QTest::keyClick(memo(), Qt::Key_Right);
                // The editor's word and the WordAtColumn helper must agree on every case.
                EXPECT_EQ(codeEditor->WordAtCaret(), WordAtColumn(c.line, c.column));
                // Ctrl+F1 looks the word up in vcl.hlp and Shift+F1 in delphi.hlp, in that order,
                // even when the word is empty.
                QTest::keyClick(memo(), Qt::Key_F1, Qt::ControlModifier);
                QTest::keyClick(memo(), Qt::Key_F1, Qt::ShiftModifier);
                Click(codeEditor->CancelBtn);
              }),
              mrCancel);
    EXPECT_EQ(help.requests, (std::vector<HelpRequest>{KeywordRequest("vcl.hlp", c.word),
                                                       KeywordRequest("delphi.hlp", c.word)}));
  }
}

// A property with both a read and a write method keeps two separate bodies: ReadCode and Code.
TEST_F(CodeEditorTest, ReadMethodAndWriteMethodEditTheirOwnLists) {
  ItemDef prop;
  InitPropertyItem(prop, "Width");
  prop.Prop.PropType = "Integer";
  prop.Prop.RM = true;
  prop.Prop.WM = true;
  prop.Prop.ReadCode = StringList{"begin", "  Result := FWidth;", "end;"};
  prop.Code = StringList{"begin", "  FWidth := Value;", "end;"};

  // EditRead picks ReadCode and the getter header; the typed text ends up in that list only.
  prop.Prop.EditRead = true;
  EXPECT_EQ(Edit(prop, [&] {
              EXPECT_TRUE(codeEditor->EditsReadCode());
              EXPECT_EQ(codeEditor->Header->text(), "function GetWidth : Integer;");
              EXPECT_EQ(memo()->Lines(), *prop.Prop.ReadCode);
              TypeAtEnd(memo(), " { read }");
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(codeEditor->EditedCode(), (StringList{"begin", "  Result := FWidth;", "end; { read }"}));

  // With EditRead off, the write body Code is edited under the setter header.
  prop.Prop.EditRead = false;
  EXPECT_EQ(Edit(prop, [&] {
              EXPECT_FALSE(codeEditor->EditsReadCode());
              EXPECT_EQ(codeEditor->Header->text(), "procedure SetWidth(Value : Integer);");
              EXPECT_EQ(memo()->Lines(), *prop.Code);
              TypeAtEnd(memo(), " { write }");
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(codeEditor->EditedCode(), (StringList{"begin", "  FWidth := Value;", "end; { write }"}));

  // Without a read body the read method's default shows.
  prop.Prop.ReadCode.reset();
  prop.Prop.EditRead = true;
  EXPECT_EQ(Edit(prop, [&] {
              EXPECT_EQ(memo()->Lines(), (StringList{"begin", "     Result := FWidth;", "end;"}));
              Click(codeEditor->CancelBtn);
            }),
            mrCancel);
}

// The free function CodeHeaderText and the editor's Header label must give the same declaration
// for each kind of item.
TEST_F(CodeEditorTest, HeaderShowsTheDeclarationOfEachKind) {
  struct Case {
    const char* item;
    bool readMethod;
    const char* header;
  };
  const Case cases[] = {
      {"Alpha", true, "function GetAlpha : String;"},
      {"Alpha", false, "procedure SetAlpha(Value : String);"},
      {"Cells", true, "function GetCells(I, J : Longint) : String;"},
      {"OnClick", false, "procedure Click;"},
      {"Paint", false, "procedure Paint;"},
      {"Value", false, "function Value(Index : Integer) : Integer;"},
      {"FTimer", false, "with FTimer do"},
      {"OnChange", false, "procedure Change(Sender : TObject);"},
  };
  for (const Case& c : cases) {
    ItemDef item = SampleItem(c.item);
    item.Prop.EditRead = c.readMethod;
    EXPECT_EQ(CodeHeaderText(item, c.readMethod), c.header) << c.item;
    codeEditor->LoadItemCode(item);
    // The label's Qt string is turned back into a Windows-1252 string before it is compared.
    EXPECT_EQ(Cp1252FromQString(codeEditor->Header->text()), c.header) << c.item;
  }
  // The definition's Global item has no declaration, so the header is blank.
  codeEditor->LoadItemCode(CurrentDef->Global);
  EXPECT_EQ(codeEditor->Header->text(), "");
}

TEST_F(CodeEditorTest, MenusCarryTheirCaptionsShortcutsAndHelpContexts) {
  struct Entry {
    QAction* action;
    const char* name;
    const char* caption;
    const char* shortcut;
    int helpContext;
  };
  TEditCodeDlg3& dlg = *codeEditor;
  // The menus are made lazily, so EnsureControls must run before any action is read.
  dlg.EnsureControls();
  const Entry entries[] = {
      {dlg.Edit1->menuAction(), "Edit1", "&Edit", "", 0},
      {dlg.Cut1, "Cut1", "Cu&t", "Ctrl+X", 0},
      {dlg.Copy1, "Copy1", "&Copy", "Ctrl+C", 0},
      {dlg.Paste1, "Paste1", "&Paste", "Ctrl+V", 0},
      {dlg.Delete1, "Delete1", "&Delete", "", 0},
      {dlg.Selectall1, "Selectall1", "Se&lect all", "", 0},
      {dlg.Undo1, "Undo1", "&Undo", "Ctrl+Z", 0},
      {dlg.Undoalllchanges1, "Undoalllchanges1", "Undo &all changes", "", 0},
      {dlg.Restoredefaultcode1, "Restoredefaultcode1", "&Restore default code", "", 0},
      {dlg.View1->menuAction(), "View1", "Vie&w", "", 0},
      {dlg.Pascalfile1, "Pascalfile1", "&Pascal file...", "", 0},
      {dlg.Formfile1, "Formfile1", "&Form file...", "", 0},
      {dlg.Help1->menuAction(), "Help1", "&Help", "", 0},
      {dlg.Helpindex1, "Helpindex1", "&Help", "F1", 331},
      {dlg.Classhelp1, "Classhelp1", "&Class help", "", 332},
      {dlg.VCLhelp1, "VCLhelp1", "&VCL help", "Ctrl+F1", 333},
      {dlg.Delphihelp1, "Delphihelp1", "&Delphi help", "Shift+F1", 334},
  };
  for (const Entry& e : entries) {
    EXPECT_EQ(e.action->text(), e.caption) << e.name;
    EXPECT_EQ(e.action->shortcut().toString(), e.shortcut) << e.name;
    // Submenu actions are skipped here; their help contexts are checked on the menus themselves
    // below.
    if (e.action->menu() == nullptr) {
      EXPECT_EQ(e.action->objectName(), e.name);
      EXPECT_EQ(HelpContextOf(e.action), e.helpContext) << e.name;
    }
  }
  EXPECT_EQ(HelpContextOf(dlg.Edit1), 200);
  EXPECT_EQ(HelpContextOf(dlg.Help1), 200);
  QStringList editItems;
  // Separators are recorded as "-" so the expected list shows where the menu is split into groups.
  for (QAction* action : dlg.Edit1->actions()) editItems << (action->isSeparator() ? "-" : action->objectName());
  EXPECT_EQ(editItems, (QStringList{"Cut1", "Copy1", "Paste1", "Delete1", "Selectall1", "-", "Undo1",
                                    "Undoalllchanges1", "-", "Restoredefaultcode1"}));
  const std::pair<QPushButton*, const char*> buttons[] = {
      {dlg.OKBtn, "&OK"}, {dlg.CancelBtn, "&Cancel"}, {dlg.RestoreDefault, "&Restore default"},
      {dlg.PasteBtn, "&Paste"}, {dlg.ViewBtn, "&View..."}};
  for (const auto& [button, caption] : buttons) EXPECT_EQ(button->text(), caption);
  EXPECT_EQ(dlg.PascOpenDlg.title, "Select Pascal file to view");
  EXPECT_EQ(dlg.PascOpenDlg.filter, "Pascal files (*.pas)|*.pas|All files (*.*)|*.*");
  EXPECT_EQ(dlg.PascOpenDlg.defaultExt, "pas");
  EXPECT_EQ(dlg.DFMOpenDlg.title, "Select form file to view");
  EXPECT_EQ(dlg.DFMOpenDlg.filter, "Form files (*.dfm)|*.dfm|All files (*.*)|*.*");
  EXPECT_EQ(dlg.DFMOpenDlg.defaultExt, "dfm");
  EXPECT_TRUE(dlg.PascOpenDlg.mustExist && dlg.DFMOpenDlg.mustExist);
}

TEST_F(CodeEditorTest, TheEditMenuFollowsTheSelectionTheClipboardAndTheUndoHistory) {
  // Builds a five-character state string in the order Cut, Copy, Delete, Paste, Undo, with 1 for
  // enabled.
  auto enabled = [this] {
    std::string states;
    for (QAction* a : {codeEditor->Cut1, codeEditor->Copy1, codeEditor->Delete1,
                       codeEditor->Paste1, codeEditor->Undo1})
      states += a->isEnabled() ? '1' : '0';
    return states;
  };
  Edit(MethodWithCode({"begin", "end;"}), [&] {
    // No selection, no clipboard text and no undo history at the start, so everything is off.
    EXPECT_EQ(enabled(), "00000");
    QTest::keyClick(memo(), Qt::Key_End, Qt::ShiftModifier);
    // Shift+End selects "begin", which enables Cut, Copy and Delete.
    EXPECT_EQ(enabled(), "11100");
    QTest::keyClick(memo(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "begin");
    EXPECT_EQ(enabled(), "11110");
    QTest::keyClick(memo(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(memo()->Lines(), (StringList{"", "end;"}));
    // The cut leaves no selection, but the clipboard has text and there is a step to undo:
    // "00011".
    EXPECT_EQ(enabled(), "00011");
    QTest::keyClick(memo(), Qt::Key_Z, Qt::ControlModifier);  // the menu's Undo
    EXPECT_EQ(memo()->Lines(), (StringList{"begin", "end;"}));
    testing::ChooseMenuItem(codeEditor->EditDlgMenu, codeEditor->Edit1, codeEditor->Selectall1);
    // The 11 is "begin" (5) plus "end;" (4) plus 2 for the line break.
    EXPECT_EQ(memo()->SelLength(), 11);
    testing::ChooseMenuItem(codeEditor->EditDlgMenu, codeEditor->Edit1, codeEditor->Delete1);
    EXPECT_EQ(memo()->Text(), "");
    Click(codeEditor->CancelBtn);
  });
}

TEST_F(CodeEditorTest, HelpCommandsAndTheApplicationsHelpFileWhileOpen) {
  // The class name is what Class help looks up, with " component" added.
  codeEditor->HelpClassName = "TCustomPanel";
  Edit(MethodWithCode({"begin", "end;"}), [&] {
    // While the editor is open the application's help file setting reads empty; it holds the
    // application's file again once the editor has closed.
    EXPECT_EQ(CurrentSettings.ApplicationHelpFile, "");
    // F1 requests topic 200 in the application's help file; Class help does a keyword lookup in
    // cwg.hlp.
    QTest::keyClick(memo(), Qt::Key_F1);
    testing::ChooseMenuItem(codeEditor->EditDlgMenu, codeEditor->Help1, codeEditor->Classhelp1);
    Click(codeEditor->CancelBtn);
  });
  EXPECT_EQ(CurrentSettings.ApplicationHelpFile, "/opt/tarnholt/Tarnholt.hlp");
  EXPECT_EQ(help.requests, (std::vector<HelpRequest>{TopicRequest("Tarnholt.hlp", 200),
                                                     KeywordRequest("cwg.hlp", "TCustomPanel component")}));
}

TEST_F(CodeEditorTest, ViewingAFileKeepsWhatWasTyped) {
  const std::string folder = testing::MakeTempFolder();
  testing::WriteFileBytes(folder + "other.pas", "unit Other;\r\n\r\ninterface\r\n");
  // The first queued answer picks the Pascal file; the second, nullopt, cancels the form file
  // chooser so no viewer opens.
  ui.AnswerFile(folder + "other.pas");
  ui.AnswerFile(std::nullopt);  // the form file dialog cancelled: nothing opens
  EXPECT_EQ(Edit(MethodWithCode({"begin", "end;"}), [&] {
              TypeAtEnd(memo(), " { typed }");
              // Registers a check for the next modal window, which must be the viewer showing the
              // chosen file, and closes it with OK.
              testing::WhenModal(
                  [&](QWidget* shown) {
                    EXPECT_EQ(shown, viewer.get());
                    EXPECT_EQ(viewer->windowTitle().toStdString(), "View " + folder + "other.pas");
                    EXPECT_EQ(viewer->Memo1->Line(0), "unit Other;");
                    // Its controls, made on this first show, show with it.
                    for (QWidget* control : std::initializer_list<QWidget*>{
                             viewer->Memo1, viewer->OKBtn, viewer->CopyBtn, viewer->HelpBtn})
                      EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
                    Click(viewer->OKBtn);
                  },
                  codeEditor.get());
              Click(codeEditor->ViewBtn);
              // Gives focus back to the editor after the modal viewer, so the menu is used on it.
              testing::Reactivate(codeEditor.get());
              testing::ChooseMenuItem(codeEditor->EditDlgMenu, codeEditor->View1, codeEditor->Formfile1);
              // Viewing a file leaves the typed text and its modified mark as they were.
              EXPECT_TRUE(memo()->Modified());
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(codeEditor->EditedCode(), (StringList{"begin", "end; { typed }"}));
  ASSERT_EQ(ui.Calls().size(), 2u);
  EXPECT_EQ(ui.Calls()[0].file.title, "Select Pascal file to view");
  EXPECT_EQ(ui.Calls()[1].file.title, "Select form file to view");
}

TEST_F(CodeEditorTest, ATemplateGoesInWithTheCaretAtItsBar) {
  // A single template triggered by "begin"; the bar in its text marks where the caret goes.
  codeEditor->CodeTemplates() = {{"begin", "begin...end", "begin\r\n|\r\nend;"}};
  EXPECT_EQ(Edit(MethodWithCode({"var", "  I : Integer;"}), [&] {
              TypeAtEnd(memo(), "");
              // The new line gets the two blanks of "  I : Integer;".
              QTest::keyClick(memo(), Qt::Key_Return);  // indented as the line before
              QTest::keyClicks(memo(), "beg");
              // Ctrl+J opens the template popup for "beg", and Return in it picks the only entry.
              QTest::keyClick(memo(), Qt::Key_J, Qt::ControlModifier);
              QWidget* popup = QApplication::activePopupWidget();
              EXPECT_NE(popup, nullptr);
              if (popup != nullptr) QTest::keyClick(popup, Qt::Key_Return);
              QTest::keyClicks(memo(), "Refresh;");
              Click(codeEditor->OKBtn);
            }),
            mrOk);
  // The template replaces "beg", takes the two-blank indent on each line, and the typed text goes
  // in at the bar.
  EXPECT_EQ(codeEditor->EditedCode(),
            (StringList{"var", "  I : Integer;", "  begin", "  Refresh;", "  end;"}));
}

TEST_F(CodeEditorTest, TheControlsAreMadeOnFirstUseNotWithTheWindow) {
  // Neither editor has a SyntaxEdit child or a Memo1 before first use.
  for (ItemEditorForm* editor : std::initializer_list<ItemEditorForm*>{codeEditor.get(), textEditor.get()}) {
    EXPECT_EQ(editor->findChild<SyntaxEdit*>(), nullptr);
    EXPECT_EQ(editor->Memo1, nullptr);
  }
  EXPECT_EQ(viewer->findChild<SyntaxEdit*>(), nullptr);
  codeEditor->LoadItemCode(MethodWithCode({"begin", "end;"}));
  EXPECT_EQ(codeEditor->findChild<SyntaxEdit*>(), codeEditor->Memo1);
  // Reaching a text editor's template list is enough to make its controls.
  textEditor->CodeTemplates().push_back({"x", "y", "z"});
  EXPECT_NE(textEditor->Memo1, nullptr);
  // The viewer makes its memo when it is first shown.
  viewer->show();
  EXPECT_NE(viewer->Memo1, nullptr);
  viewer->hide();
}

TEST_F(CodeEditorTest, ResizingKeepsTheTextAndTheButtonsInPlace) {
  TEditCodeDlg3& dlg = *codeEditor;
  dlg.show();
  // The menu height is added so that the area under the menu bar is the 500 the numbers below work
  // from.
  const int menu = dlg.EditDlgMenu->height();
  EXPECT_EQ(dlg.ClientArea->size(), QSize(595, 329));
  EXPECT_EQ(dlg.Memo1->geometry(), QRect(6, 24, 583, 250));
  dlg.resize(800, 500 + menu);
  QApplication::processEvents();
  // For 800 by 500 the memo becomes (800 + 8 - 20) by (500 + 46 - 125), which is 788 by 421.
  EXPECT_EQ(dlg.Memo1->size(), QSize(800 + 8 - 20, 500 + 46 - 125));
  // Each button sits at 500 + 46 - 80 = 466, so all five stay on one row at the bottom.
  for (QPushButton* button : {dlg.OKBtn, dlg.CancelBtn, dlg.RestoreDefault, dlg.PasteBtn, dlg.ViewBtn})
    EXPECT_EQ(button->y(), 500 + 46 - 80) << button->objectName().toStdString();
  // Too low a window keeps the heights; the width still follows.
  dlg.resize(400, 120 + menu);
  QApplication::processEvents();
  // At 400 wide and only 120 high the memo stays 421 high while its width becomes 388.
  EXPECT_EQ(dlg.Memo1->size(), QSize(400 + 8 - 20, 500 + 46 - 125));
  dlg.hide();
}

}  // namespace
}  // namespace tarnholt
