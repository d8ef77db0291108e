/*
 * Tests for the help text editor dialog. HelpParagraphLines turns stored help lines into the
 * paragraph lines the memo shows. The fixture first loads an item's help with LoadItemHelp and
 * then runs the dialog on a list of scripted steps. Once the run ends, EditedHelp gives the lines
 * to store back into the item, or nullopt when nothing is to change. The tests also check the
 * close question, undo, paste filtering, help requests and layout.
 */
#include "designer/editors/text_editor_dlg.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "generation/documentation_page.h"
#include "platform/qt/font_roles.h"
#include "tests/designer/editors/editor_fixture.h"

namespace tarnholt {
namespace {

using testing::EditorWindowTest;
using testing::HelpRequest;
using testing::KeywordRequest;
using testing::TopicRequest;

class TextEditorTest : public EditorWindowTest {
 protected:
  // Loading before Run makes each run start from the item's current Help. The result is the
  // dialog's modal result, which the tests compare with mrOk or mrCancel.
  int Edit(const ItemDef& item, const std::function<void()>& steps) {
    textEditor->LoadItemHelp(item);
    return Run(*textEditor, steps);
  }
  // Memo1 is the editing widget; the tests read its Lines and Text and send keys to it.
  SyntaxEdit* memo() { return textEditor->Memo1; }
};

// Non-blank stored lines join into one shown line, each followed by a blank. Each blank or
// whitespace-only line becomes an empty line: {"x","y","","z"} gives {"x y ","","z "}. Leading
// indentation stays.
TEST(HelpParagraphLinesTest, StoredLinesFlowIntoParagraphsAndBlankLinesBreakThem) {
  struct Case {
    StringList stored;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {{"x", "y", "", "z"}, {"x y ", "", "z "}},
      {{"ends with a blank ", "next"}, {"ends with a blank next "}},
      {{"", "a"}, {"", "a "}},
      {{"a", "", "", "b"}, {"a ", "", "", "b "}},
      {{"a", "  "}, {"a ", ""}},
      {{"  indented", "b"}, {"  indented b "}},
      {{}, {}},
  };
  // Each case runs twice. The shown form must come back unchanged, so a second open after OK shows
  // the same lines.
  for (const Case& c : cases) {
    EXPECT_EQ(HelpParagraphLines(c.stored), c.shown);
    // What OK stores opens as the same lines again.
    EXPECT_EQ(HelpParagraphLines(c.shown), c.shown);
  }
}

TEST_F(TextEditorTest, ParagraphsShowWithAnEmptyLineBetweenAndComeBackAfterAnEdit) {
  ItemDef& alpha = SampleItem("Alpha");
  alpha.Help = StringList{"x", "y", "", "z"};
  EXPECT_EQ(Edit(alpha, [&] {
              EXPECT_EQ(memo()->Lines(), (StringList{"x y ", "", "z "}));
              // Text joins lines with CRLF, so the two paragraphs read "x y \r\n\r\nz ".
              EXPECT_EQ(memo()->Text(), "x y \r\n\r\nz ");
              TypeAtEnd(memo(), "more.");
              Click(textEditor->OKBtn);
            }),
            mrOk);
  // EditedHelp drops each paragraph's trailing blank. The typed "more." joins "z " to give "z
  // more.".
  alpha.Help = textEditor->EditedHelp();
  // Stored as the definition file gives the lines back.
  EXPECT_EQ(alpha.Help, (StringList{"x y", "", "z more."}));

  // Opened again: the same two paragraphs. A new paragraph typed in the
  // middle stays one, with its empty line, after the next OK.
  EXPECT_EQ(Edit(alpha, [&] {
              EXPECT_EQ(memo()->Lines(), (StringList{"x y ", "", "z more. "}));
              // Ctrl+Home then End moves to the end of the first paragraph. Two Returns then open
              // an empty line and a new one, so "w" becomes its own paragraph.
              QTest::keyClick(memo(), Qt::Key_Home, Qt::ControlModifier);
              QTest::keyClick(memo(), Qt::Key_End);
              QTest::keyClick(memo(), Qt::Key_Return);
              QTest::keyClick(memo(), Qt::Key_Return);
              QTest::keyClicks(memo(), "w");
              Click(textEditor->OKBtn);
            }),
            mrOk);
  alpha.Help = textEditor->EditedHelp();
  EXPECT_EQ(alpha.Help, (StringList{"x y", "", "w", "", "z more."}));
  // OK with nothing edited counts as mrCancel, as in the test below.
  EXPECT_EQ(Edit(alpha, [&] { Click(textEditor->OKBtn); }), mrCancel);
  // A plain load without running shows the five stored lines as paragraphs again.
  textEditor->LoadItemHelp(alpha);
  EXPECT_EQ(memo()->Lines(), (StringList{"x y ", "", "w ", "", "z more. "}));
}

// With Help reset, the memo starts from the summary as one paragraph and the header shows the
// declaration. OK without edits and Cancel after typing both give mrCancel and leave Help unset.
TEST_F(TextEditorTest, AnItemWithoutHelpStartsFromItsSummary) {
  ItemDef& alpha = SampleItem("Alpha");
  alpha.Help.reset();
  EXPECT_EQ(Edit(alpha, [&] {
              EXPECT_EQ(memo()->Lines(), HelpParagraphLines({ItemSummaryText(alpha)}));
              EXPECT_EQ(Cp1252FromQString(textEditor->Header->text()), ItemDeclarationText(alpha));
              Click(textEditor->OKBtn);
            }),
            mrCancel);
  EXPECT_EQ(textEditor->EditedHelp(), std::nullopt);
  EXPECT_EQ(Edit(alpha, [&] {
              TypeAtEnd(memo(), "More.");
              Click(textEditor->CancelBtn);
            }),
            mrCancel);
  EXPECT_EQ(textEditor->EditedHelp(), std::nullopt);
  EXPECT_FALSE(alpha.Help.has_value());

  // The component's own text: no header.
  textEditor->LoadItemHelp(CurrentDef->Global);
  // The global entry gets an empty header.
  EXPECT_EQ(textEditor->Header->text(), "");
}

// Escape after an edit asks the question, and Yes keeps the typed text as mrOk. close() with No
// discards it as mrCancel. Exactly two ui calls must be recorded, one per close.
TEST_F(TextEditorTest, ClosingAsksItsOwnQuestion) {
  ItemDef& alpha = SampleItem("Alpha");
  alpha.Help = StringList{"Text."};
  ui.AnswerMessage(mrYes);
  EXPECT_EQ(Edit(alpha, [&] {
              TypeAtEnd(memo(), "More.");
              QTest::keyClick(memo(), Qt::Key_Escape);
            }),
            mrOk);
  EXPECT_EQ(textEditor->EditedHelp(), StringList{"Text. More."});
  ui.AnswerMessage(mrNo);
  EXPECT_EQ(Edit(alpha, [&] {
              TypeAtEnd(memo(), "More.");
              textEditor->close();
            }),
            mrCancel);
  EXPECT_EQ(textEditor->EditedHelp(), std::nullopt);
  ASSERT_EQ(ui.Calls().size(), 2u);
  EXPECT_EQ(ui.Calls()[0].message.text,
            "Do you want to retain the changes to the text since you entered the editor?");
}

// Undo all changes puts back the stored lines one per line, not joined into paragraphs, and clears
// Modified. OK then gives mrCancel.
TEST_F(TextEditorTest, UndoAllChangesShowsTheStoredLinesOnePerLine) {
  ItemDef& alpha = SampleItem("Alpha");
  alpha.Help = StringList{"x", "y", "", "z"};
  EXPECT_EQ(Edit(alpha, [&] {
              TypeAtEnd(memo(), "typed");
              testing::ChooseMenuItem(textEditor->EditDlgMenu, textEditor->Edit1,
                                      textEditor->Undoalllchanges1);
              EXPECT_EQ(memo()->Lines(), *alpha.Help);
              EXPECT_FALSE(memo()->Modified());
              Click(textEditor->OKBtn);
            }),
            mrCancel);
}

// A pasted tab becomes a blank: "a\tb" lands after "Text. " as "Text. a b". Shift+F1 asks
// delphi.hlp for the word at the cursor, and F1 alone asks Tarnholt.hlp for topic 230. Class help
// asks for HelpClassName followed by " component".
TEST_F(TextEditorTest, PasteHelpAndTheEditMenu) {
  ItemDef& alpha = SampleItem("Alpha");
  alpha.Help = StringList{"Text."};
  textEditor->HelpClassName = "TButton";
  QApplication::clipboard()->setText("a\tb");
  EXPECT_EQ(Edit(alpha, [&] {
              QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
              QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);
              EXPECT_EQ(memo()->Lines(), StringList{"Text. a b"});
              QTest::keyClick(memo(), Qt::Key_Home, Qt::ControlModifier);
              QTest::keyClick(memo(), Qt::Key_Right);
              QTest::keyClick(memo(), Qt::Key_F1, Qt::ShiftModifier);  // on "Text"
              QTest::keyClick(memo(), Qt::Key_F1);
              testing::ChooseMenuItem(textEditor->EditDlgMenu, textEditor->Help1,
                                      textEditor->Classhelp1);
              Click(textEditor->OKBtn);
            }),
            mrOk);
  EXPECT_EQ(textEditor->EditedHelp(), StringList{"Text. a b"});
  EXPECT_EQ(help.requests, (std::vector<HelpRequest>{KeywordRequest("delphi.hlp", "Text"),
                                                     TopicRequest("Tarnholt.hlp", 230),
                                                     KeywordRequest("delphi.hlp", "TButton component")}));
  QStringList editItems;
  // Separators are listed as "-" so the expected menu order includes them.
  for (QAction* action : textEditor->Edit1->actions())
    editItems << (action->isSeparator() ? "-" : action->objectName());
  EXPECT_EQ(editItems, (QStringList{"Cut1", "Copy1", "Paste1", "Delete1", "Selectall1", "-", "Undo1",
                                    "Undoalllchanges1"}));
  QStringList buttons;
  for (QPushButton* button : textEditor->ClientArea->findChildren<QPushButton*>())
    buttons << button->objectName();
  EXPECT_EQ(buttons, (QStringList{"OKBtn", "CancelBtn"}));
}

// Ω has no Windows-1252 code, so the paste is refused with the message checked below. The memo
// stays unchanged and OK gives mrCancel.
TEST_F(TextEditorTest, HelpWindows1252CannotHoldIsRefusedWhereItIsPasted) {
  ItemDef& alpha = SampleItem("Alpha");
  alpha.Help = StringList{"Text."};
  QApplication::clipboard()->setText(QString::fromUtf8(" 5 Ω"));
  ui.AnswerMessage(mrOk);
  EXPECT_EQ(Edit(alpha, [&] {
              QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
              QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);
              QApplication::processEvents();
              Click(textEditor->OKBtn);
            }),
            mrCancel);
  EXPECT_EQ(ui.MessageTexts(),
            std::vector<std::string>{"Windows-1252, the character set of Tarnholt's texts, has no "
                                     "character Ω (U+03A9).  What was typed or pasted has not been put "
                                     "in."});
  EXPECT_EQ(textEditor->EditedHelp(), std::nullopt);
}

// The memo wraps, uses the Html scheme and a serif font. At 700 by 400 plus the menu height, the
// memo is 688 by 321 and both buttons sit at y 366.
TEST_F(TextEditorTest, TheTextWrapsInASerifFontAndResizesAsTheCodeEditor) {
  TTextEditorDlg& dlg = *textEditor;
  dlg.EnsureControls();
  EXPECT_TRUE(dlg.Memo1->WordWrap());
  EXPECT_EQ(dlg.Memo1->Scheme(), SyntaxScheme::Html);
  EXPECT_EQ(dlg.Memo1->EditorFont().family(), RoleFont(FontRole::Serif, 16).family());
  dlg.show();
  dlg.resize(700, 400 + dlg.EditDlgMenu->height());
  QApplication::processEvents();
  EXPECT_EQ(dlg.Memo1->size(), QSize(700 + 8 - 20, 400 + 46 - 125));
  EXPECT_EQ(dlg.OKBtn->y(), 400 + 46 - 80);
  EXPECT_EQ(dlg.CancelBtn->y(), dlg.OKBtn->y());
  dlg.hide();
}

}  // namespace
}  // namespace tarnholt
