/*
 * Tests an editable combo box through RecordingCombo, which logs each call of its enter and exit
 * hooks into a vector owned by the fixture. One test checks that the hooks fire only when focus
 * moves between controls of the box's own window, and not when a message box, the drop-down list
 * or the window's activation come and go. Another checks that a modal form enters its box again
 * each time it is shown. The last checks that typed text is neither completed nor added to the
 * items, and that new items keep the typed text.
 */
#include "platform/qt/editable_combo_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "platform/qt/cp1252.h"
#include "platform/qt/modal_form.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

using testing::Reactivate;
using testing::WhenModal;

// Both hooks append to a log held by reference, so the log must outlive the combo; here the
// fixture's log does, as it outlives every widget a test makes.
class RecordingCombo : public EditableComboBox {
 public:
  explicit RecordingCombo(std::vector<std::string>& log) : log_(log) {}

 protected:
  void DoEnter() override { log_.push_back("enter"); }
  void DoExit() override { log_.push_back("exit"); }

 private:
  std::vector<std::string>& log_;
};

class EditableComboBoxTest : public ::testing::Test {
 protected:
  // Runs once before any test of the suite, so the application from WidgetTestApp is in place
  // before a widget is made.
  static void SetUpTestSuite() { testing::WidgetTestApp(); }
  std::vector<std::string> log;
};

TEST_F(EditableComboBoxTest, EnterAndExitOnlyForMovesBetweenTheWindowsControls) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit;
  auto* combo = new RecordingCombo(log);
  combo->addItems({"alpha", "beta"});
  layout->addWidget(edit);
  layout->addWidget(combo);
  window.show();
  // On the offscreen platform no window is active until Reactivate waits for it, and focus moves
  // made before that would not reach the controls.
  Reactivate(&window);
  edit->setFocus();
  // Tab moves focus from the edit into the combo, the first move between controls, so the log gets
  // one "enter".
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(log, std::vector<std::string>{"enter"});

  // A message box, the drop-down list and the window's activation come and go.
  WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); }, &window);
  // This blocks until the queued step accepts the box; with the window passed as behind, the step
  // waits for a modal window other than it.
  QMessageBox::information(&window, "Note", "Something to say");
  Reactivate(&window);
  combo->showPopup();
  QApplication::processEvents();
  combo->hidePopup();
  QApplication::processEvents();
  // None of these focus round trips added anything to the log.
  EXPECT_EQ(log, std::vector<std::string>{"enter"});

  // Tab takes focus out of the combo to another control, which gives the one "exit".
  QTest::keyClick(combo, Qt::Key_Tab);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));

}

// Shows the box first each time it opens.
class ComboDialog : public ModalForm {
 public:
  explicit ComboDialog(std::vector<std::string>& log) : combo(new RecordingCombo(log)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(combo);
  }
  RecordingCombo* combo;

 protected:
  // Each activation hands focus to the combo, so each ShowModal call enters the box anew.
  void FormActivate() override { Focus().SetActiveControl(combo); }
};

TEST_F(EditableComboBoxTest, ADialogShownAgainEntersItsBoxAfresh) {
  ComboDialog dialog(log);
  for (int use = 0; use < 2; ++use) {
    // A WhenModal step runs once, so it is armed again on each pass; Escape in the combo closes
    // the dialog with mrCancel.
    WhenModal([&](QWidget*) { QTest::keyClick(dialog.combo, Qt::Key_Escape); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
  }
  // Two enters and no exit: closing the dialog is not logged as leaving the box.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "enter"}));
}

TEST_F(EditableComboBoxTest, TypedTextIsNeitherCompletedNorAddedToTheList) {
  QWidget window;
  auto* combo = new RecordingCombo(log);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(combo);
  // With true, the checks below find the items in case-insensitive order (boolean, Integer,
  // TBitmap) and nothing selected, with an empty text.
  SetComboItems(combo, {"TBitmap", "Integer", "boolean"}, true);
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_TRUE(combo->currentText().isEmpty());
  window.show();
  Reactivate(&window);
  combo->setFocus();
  // "tb" matches the start of TBitmap ignoring case, yet Return leaves the text as typed and the
  // count stays at 3.
  QTest::keyClicks(combo, "tb");
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(combo->currentText(), "tb");
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "boolean");
  EXPECT_EQ(combo->itemText(2), "TBitmap");

  // New rows keep what was typed.
  SetComboItems(combo, {"\xA9 line", "other"}, false);
  // Replacing the items with false keeps the typed text, and item 0 reads back through
  // Cp1252FromQString as the same bytes it was given.
  EXPECT_EQ(combo->currentText(), "tb");
  EXPECT_EQ(Cp1252FromQString(combo->itemText(0)), "\xA9 line");
}

}  // namespace
}  // namespace tarnholt
