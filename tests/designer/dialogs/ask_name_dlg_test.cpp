/*
 * Checks the dialog that asks for a new item's name, and the two helpers that clean such a name;
 * the helpers are tested from tables of prefix, input and expected output. The fixture's For…
 * methods set the dialog's public fields for an event, a property or a method, and they can be
 * called again on the same object between runs. Each dialog test shows the dialog modally through
 * Run and types and clicks inside it. Afterwards it reads the edit, the boxes recorded by the
 * scripted Ui (each answered beforehand) and the recorded help requests.
 */
#include "designer/dialogs/ask_name_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "designer/entries/data_type_combo.h"
#include "designer/entries/entry_helpers.h"
#include "platform/qt/control_events.h"
#include "tests/designer/dialogs/dialog_fixture.h"

namespace tarnholt {
namespace {

using testing::Items;
using testing::Text;

// The letter after the prefix is upper-cased ("Onclick" gives "OnClick", "tbutton" gives
// "TButton"), characters an identifier cannot hold go ("my name!" gives "Myname"), a leading digit
// leaves nothing ("7"), and text shorter than the prefix gets the whole prefix back ("O" and ""
// give "On").
TEST(FilteredIdentifier, CleansTheNameAndKeepsThePrefix) {
  struct Case {
    const char* prefix;
    const char* text;
    const char* filtered;
  };
  const Case cases[] = {
      {"On", "Onclick", "OnClick"},  {"On", "O", "On"},        {"On", "", "On"},
      {"T", "tbutton", "TButton"},   {"", "my name!", "Myname"}, {"", "7", ""},
      {"", "\xE9t\xE9_2", "T_2"},   {"", "", ""},             {"On", "On", "On"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilteredIdentifier(c.prefix, c.text), c.filtered) << c.prefix << "|" << c.text;
}

// One copy of the prefix goes only when the text repeats it and goes on with an upper-case letter
// ("OnOnClick" gives "OnClick"); a lower-case continuation ("OnOnline", "OnOneShot"), nothing
// after it ("OnOn") or an empty prefix leave the text unchanged.
TEST(PrefixedOnce, ANameTypedWholeAfterThePrefixKeepsOnePrefix) {
  struct Case {
    const char* prefix;
    const char* text;
    const char* once;
  };
  const Case cases[] = {
      {"On", "OnOnClick", "OnClick"},   {"On", "OnOnclick", "OnOnclick"},
      {"On", "OnOnline", "OnOnline"},   {"On", "OnOneShot", "OnOneShot"},
      {"On", "OnClick", "OnClick"},     {"On", "OnOn", "OnOn"},
      {"On", "OnOffer", "OnOffer"},     {"", "OnOnClick", "OnOnClick"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrefixedOnce(c.prefix, c.text), c.once) << c.prefix << "|" << c.text;
}

// One dialog serves the whole test, so state a run leaves, such as the chosen method kind or an
// emptied type box, is still there for the next run.
class AskNameDlgTest : public testing::DialogTest {
 protected:
  // Set up as the Add command sets it up for a new event.
  void ForEvent() {
    dialog.SetCaption("Add new event");
    dialog.Instructions->setText("Enter the name of the event:");
    dialog.FilterName = true;
    dialog.NamePrefix = "On";
    dialog.ShowDataType = false;
    dialog.ShowMethodKind = false;
    // The edit starts holding the prefix, so the caret is expected right after it, at position 2.
    dialog.NewItemName->setText("On");
  }
  void ForProperty() {
    dialog.SetCaption("Add property");
    dialog.Instructions->setText("Enter the name of the property:");
    dialog.FilterName = true;
    dialog.NamePrefix.clear();
    dialog.ShowDataType = true;
    dialog.ShowMethodKind = false;
    dialog.DataType->SetIsProperty(true);
    dialog.NewItemName->setText("");
  }
  void ForMethod() {
    dialog.SetCaption("Add method");
    dialog.Instructions->setText("Enter the header for the method:");
    // Filtering is off because a header holds parentheses, colons and blanks that the filter would
    // drop.
    dialog.FilterName = false;
    dialog.NamePrefix.clear();
    dialog.ShowDataType = false;
    dialog.ShowMethodKind = true;
    dialog.NewItemName->setText("");
  }

  TAskNameDlg dialog{nullptr, ui};
};

TEST_F(AskNameDlgTest, TheEventNameKeepsItsPrefixWhileTyped) {
  ForEvent();
  QLineEdit* name = dialog.NewItemName;
  // Queues the answer to the one box expected, when OK is pressed with only the prefix in the
  // edit.
  ui.AnswerMessage(mrOk);
  const int result = Run(dialog, [&] {
    EXPECT_EQ(dialog.Focus().ActiveControl(), name);
    EXPECT_EQ(dialog.focusWidget(), name);
    EXPECT_EQ(name->cursorPosition(), 2);  // after the prefix
    QTest::keyClicks(name, "myclick");
    EXPECT_EQ(Text(name->text()), "OnMyclick");
    // Nine backspaces: seven remove "myclick" and two reach into the prefix, which the dialog
    // restores.
    for (int i = 0; i < 9; ++i) QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(Text(name->text()), "On");  // deleting into the prefix puts it back
    EXPECT_EQ(name->cursorPosition(), 2);
    // A name of only the prefix counts as empty: the box is shown and the dialog stays open.
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    // The edit now reads OnOnMyclick; the check after the run shows the doubled prefix cut to one.
    QTest::keyClicks(name, "OnMyclick");
    Click(dialog.OKBtn);
  });
  EXPECT_EQ(result, mrOk);
  // The name typed whole after the prefix is taken with the prefix once.
  EXPECT_EQ(Text(name->text()), "OnMyclick");
  EXPECT_EQ(Boxes(), std::vector<testing::Shown>{Information("You have not entered a name.")});
  EXPECT_EQ(dialog.Caption(), "Add new event");
}

TEST_F(AskNameDlgTest, AFilteredNameHoldsOnlyIdentifierCharactersWhereverTheyComeFrom) {
  ForProperty();
  QLineEdit* name = dialog.NewItemName;
  dialog.show();
  name->setFocus();
  QTest::keyClicks(name, "7");
  EXPECT_EQ(Text(name->text()), "");  // a lone digit goes at once
  QTest::keyClicks(name, "count");
  name->setCursorPosition(1);
  // The blank goes; the caret keeps its place by number, so it ends up past
  // the letter that followed the blank.
  QTest::keyClicks(name, " x");
  EXPECT_EQ(Text(name->text()), "Coxunt");
  name->clear();
  QApplication::clipboard()->setText("my name!");
  // A paste passes the same filter as typed keys: the blank and exclamation mark go and the first
  // letter is upper-cased.
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(name->text()), "Myname");
  // The program's own text is filtered too.
  name->setText("a.b");
  EXPECT_EQ(Text(name->text()), "Ab");

  // Unfiltered, a method header keeps everything typed.
  ForMethod();
  QTest::keyClicks(name, "Value(I : Integer) : Integer");
  EXPECT_EQ(Text(name->text()), "Value(I : Integer) : Integer");
}

TEST_F(AskNameDlgTest, ATypeBoxIsAskedForOnlyWhileItIsShown) {
  // A property: the type box shown, emptied by the user, and the dialog
  // refuses; the user gives up.
  ForProperty();
  // Only this one answer is queued for the rest of the test: the method runs must show no box, as
  // the count of one later confirms.
  ui.AnswerMessage(mrOk);
  int result = Run(dialog, [&] {
    EXPECT_FALSE(dialog.DataType->isHidden());
    EXPECT_TRUE(dialog.MethodKind->isHidden());
    EXPECT_EQ(Text(dialog.DataType->currentText()), "String");
    QTest::keyClicks(dialog.NewItemName, "size");
    dialog.DataType->setFocus();
    dialog.DataType->lineEdit()->selectAll();
    // With the whole text selected, Backspace empties the editable combo, which is what makes OK
    // refuse.
    QTest::keyClick(dialog.DataType, Qt::Key_Backspace);
    Click(dialog.OKBtn);
    EXPECT_TRUE(dialog.isVisible());
    Click(dialog.CancelBtn);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(Boxes(), std::vector<testing::Shown>{Information("You have not entered a data type.")});

  // Then a method: the empty type box is out of sight and the header is taken.
  ForMethod();
  // The type box is still empty from the run above; the dialog must not complain about it while it
  // is hidden.
  result = Run(dialog, [&] {
    EXPECT_TRUE(dialog.DataType->isHidden());
    EXPECT_TRUE(dialog.DataTypeLabel->isHidden());
    EXPECT_FALSE(dialog.MethodKind->isHidden());
    QTest::keyClicks(dialog.NewItemName, "Paint");
    // Down moves the method kind from procedure to function, index 1.
    QTest::keyClick(dialog.MethodKind, Qt::Key_Down);
    QTest::keyClick(dialog.NewItemName, Qt::Key_Return);  // the default button
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(dialog.MethodKind->currentIndex(), 1);
  EXPECT_EQ(Boxes().size(), 1u);

  // Each use starts with a procedure.
  result = Run(dialog, [&] {
    // Reset by the run, although the previous run ended with function chosen.
    EXPECT_EQ(Text(dialog.MethodKind->currentText()), "procedure");
    QTest::keyClick(dialog.NewItemName, Qt::Key_Escape);
  });
  EXPECT_EQ(result, mrCancel);
}

TEST_F(AskNameDlgTest, TextsListsAndHelp) {
  EXPECT_EQ(Items(dialog.MethodKind),
            (std::vector<std::string>{"procedure", "function", "constructor", "destructor"}));
  EXPECT_EQ(Text(dialog.DataTypeLabel->text()), "Data type:");
  EXPECT_EQ(Text(dialog.DataType->currentText()), "String");
  EXPECT_EQ(Text(dialog.OKBtn->text()), "OK");
  EXPECT_EQ(Text(dialog.CancelBtn->text()), "Cancel");
  EXPECT_EQ(Text(dialog.HelpBtn->text()), "&Help");
  // Being the default button is what lets Return in the name edit end the method run above with
  // mrOk.
  EXPECT_TRUE(dialog.OKBtn->isDefault());
  EXPECT_EQ(dialog.objectName(), "TAskNameDlg");
  ForEvent();
  const int result = Run(dialog, [&] {
    EXPECT_EQ(Text(dialog.Instructions->text()), "Enter the name of the event:");
    Click(dialog.HelpBtn);
    EXPECT_TRUE(dialog.isVisible());
    Click(dialog.CancelBtn);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(help.requests,
            std::vector<testing::HelpRequest>{testing::TopicRequest("/opt/tarnholt/Tarnholt.hlp", 204)});
}

}  // namespace
}  // namespace tarnholt
