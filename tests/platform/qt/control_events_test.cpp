#include "platform/qt/control_events.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/form_focus.h"
#include "platform/qt/modal_form.h"
#include "platform/qt/radio_group.h"
#include "tests/platform/qt/widget_driving.h"
#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

using testing::ClickBox;
using testing::Reactivate;
using testing::WhenModal;

class ControlEventsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::WidgetTestApp(); }

  // A real message box, answered by a timer.
  static void ShowMessageBox(QWidget* owner) {
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); }, owner);
    QMessageBox::information(owner, "Note", "Something to say");
  }

  std::vector<std::string> log;
};

TEST_F(ControlEventsTest, ChangeAndClickEventsFireOnTheProgramsOwnChangesToo) {
  QLineEdit edit;
  OnChange(&edit, [&] {
    log.push_back("edit:" + edit.text().toStdString());
    // A handler that rewrites the text runs again on its own change.
    if (edit.text().contains(' ')) edit.setText(edit.text().remove(' '));
  });
  edit.setText("a b");
  EXPECT_EQ(log, (std::vector<std::string>{"edit:a b", "edit:ab"}));
  log.clear();
  QTest::keyClicks(&edit, "c");
  EXPECT_EQ(log, std::vector<std::string>{"edit:abc"});

  log.clear();
  QCheckBox box("Box");
  box.show();
  OnClick(&box, [&] { log.push_back(box.isChecked() ? "on" : "off"); });
  box.setChecked(true);
  box.setChecked(true);  // no change of state
  QTest::mouseClick(&box, Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));

  log.clear();
  RadioGroup group("Scope", {"Public", "Protected"});
  group.OnClick = [&] { log.push_back("scope" + std::to_string(group.ItemIndex())); };
  group.SetItemIndex(1);
  group.SetItemIndex(1);
  group.SetItemIndex(-1);
  EXPECT_EQ(log, (std::vector<std::string>{"scope1", "scope-1"}));
}

TEST_F(ControlEventsTest, ComboBoxesChangeOnlyWhenTheUserTypesOrPicks) {
  QComboBox list;
  list.addItems({"procedure", "function"});
  OnChange(&list, [&] { log.push_back("list:" + list.currentText().toStdString()); });
  list.setCurrentIndex(1);
  list.setCurrentIndex(0);
  EXPECT_TRUE(log.empty());
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(log, std::vector<std::string>{"list:function"});

  log.clear();
  QComboBox editable;
  editable.setEditable(true);
  editable.addItems({"clRed", "clBlue"});
  OnChange(&editable, [&] { log.push_back("edit:" + editable.currentText().toStdString()); });
  editable.setCurrentText("0");
  editable.setCurrentIndex(1);
  EXPECT_TRUE(log.empty());
  editable.lineEdit()->clear();
  QTest::keyClicks(&editable, "x");
  EXPECT_EQ(log, std::vector<std::string>{"edit:x"});
}

TEST_F(ControlEventsTest, ListDoubleClicksFireAnywhereInTheListAfterTheFirstClickChose) {
  QListWidget list;
  list.addItems({"Alpha", "Beta"});
  list.resize(200, 200);
  list.show();
  OnDblClick(&list, [&] { log.push_back("dbl " + std::to_string(list.currentRow())); });
  // As the mouse makes it: a click, then the second press.
  auto doubleClick = [&](Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(list.viewport(), button, {}, at);
    QTest::mouseDClick(list.viewport(), button, {}, at);
    QTest::mouseRelease(list.viewport(), button, {}, at);
  };
  const QPoint beta = list.visualItemRect(list.item(1)).center();
  doubleClick(Qt::LeftButton, beta);
  doubleClick(Qt::LeftButton, QPoint(100, 180));  // below the lines
  doubleClick(Qt::RightButton, beta);
  EXPECT_EQ(log, (std::vector<std::string>{"dbl 1", "dbl 1"}));
}

TEST_F(ControlEventsTest, KeyPressHandlerDropsOrReplacesTypedCharacters) {
  QLineEdit edit;
  std::vector<int> seen;
  OnKeyPress(&edit, [&](char& key) {
    seen.push_back(static_cast<unsigned char>(key));
    if (key == ' ' || key == 22) key = 0;  // blanks and Ctrl+V dropped
    else if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  });
  QTest::keyClicks(&edit, "ab c1");
  EXPECT_EQ(edit.text(), "ABC1");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "ABC");
  QTest::keyClick(&edit, Qt::Key_Left);    // types nothing: not offered
  QTest::keyClick(&edit, Qt::Key_Return);  // a dialog key: not offered
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.text(), "ABC");
  // A character Windows-1252 cannot hold is not offered as "?": it goes to
  // the box, whose guard refuses it with a word.
  QTest::keyClick(&edit, Qt::Key_End);
  testing::TypeCharacters(&edit, QString::fromUtf8("€Ω?"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("ABC€Ω?"));
  EXPECT_EQ(seen, (std::vector<int>{'a', 'b', ' ', 'c', '1', 8, 22, 0x80, '?'}));
}

TEST_F(ControlEventsTest, KeyDownHandlerSeesKeysThatTypeNothingAndTheControlStillGetsThem) {
  QListWidget list;
  list.addItems({"one", "two"});
  list.setCurrentRow(0);
  std::vector<int> seen;
  OnKeyDown(&list, [&](int key, Qt::KeyboardModifiers shift) {
    seen.push_back(key);
    if (shift & Qt::ShiftModifier) seen.push_back(-1);
  });
  QTest::keyClick(&list, Qt::Key_Insert);
  QTest::keyClick(&list, Qt::Key_Delete, Qt::ShiftModifier);
  QTest::keyClick(&list, Qt::Key_Down);
  // The Shift key is a key pressed too.
  EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Insert, Qt::Key_Shift, -1, Qt::Key_Delete, -1,
                                    Qt::Key_Down}));
  EXPECT_EQ(list.currentRow(), 1);
}

// A window with two edits, a check box and a button, shown and active.
class FocusWindow : public QWidget {
 public:
  explicit FocusWindow(std::vector<std::string>& log) : focus(new FormFocus(this)) {
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{edit1, edit2, box, button}) layout->addWidget(w);
    for (auto [control, name] : {std::pair<QWidget*, std::string>{edit1, "edit1"},
                                 {edit2, "edit2"}, {box, "box"}}) {
      focus->OnEnter(control, [&log, name = name] { log.push_back("enter " + name); });
      focus->OnExit(control, [&log, name = name] { log.push_back("exit " + name); });
    }
    QObject::connect(button, &QPushButton::clicked, [&log] { log.push_back("click"); });
    resize(200, 160);
    show();
    activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    focus->SetActiveControl(edit1);
    log.clear();
  }

  FormFocus* focus;
  QLineEdit* edit1 = new QLineEdit;
  QLineEdit* edit2 = new QLineEdit;
  QCheckBox* box = new QCheckBox("Box");
  QPushButton* button = new QPushButton("Button");
};

TEST_F(ControlEventsTest, ExitRunsBeforeTheEnterAndBeforeAButtonsClick) {
  FocusWindow window(log);
  QTest::keyClick(window.edit1, Qt::Key_Tab);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edit1", "enter edit2"}));

  log.clear();
  QTest::mouseClick(window.button, Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edit2", "click"}));

  // Made active by the program: both handlers have run when the call returns.
  log.clear();
  window.focus->SetActiveControl(window.edit1);
  EXPECT_EQ(log, (std::vector<std::string>{"enter edit1"}));
  EXPECT_EQ(window.focus->ActiveControl(), window.edit1);
}

TEST_F(ControlEventsTest, NoEnterOrExitForAMessageBoxOrADialogOfTheWindow) {
  FocusWindow window(log);
  ShowMessageBox(&window);
  ModalForm dialog(&window);
  auto* ok = new QPushButton("OK", &dialog);
  dialog.OnButtonClick(ok, nullptr, mrOk);
  WhenModal([ok](QWidget*) { QTest::mouseClick(ok, Qt::LeftButton); }, &window);
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  Reactivate(&window);
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(window.focus->ActiveControl(), window.edit1);
  QTest::keyClick(window.edit1, Qt::Key_Tab);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edit1", "enter edit2"}));
}

TEST_F(ControlEventsTest, AnExitHandlerCanGiveTheFocusBackAndTheClickIsLost) {
  FocusWindow window(log);
  // The check a field makes when it is left: a message, then the focus back.
  window.focus->OnExit(window.edit1, [&] {
    log.push_back("exit edit1");
    ShowMessageBox(&window);
    window.focus->SetActiveControl(window.edit1);
  });
  QTest::mouseClick(window.button, Qt::LeftButton);
  Reactivate(&window);
  ClickBox(window.box);
  Reactivate(&window);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edit1", "exit edit1"}));
  EXPECT_FALSE(window.box->isChecked());
  EXPECT_EQ(window.focus->ActiveControl(), window.edit1);
  EXPECT_EQ(QApplication::focusWidget(), window.edit1);

  // A command that makes its button the active control first (as Enter on
  // the default button does) sees the field complain once and keep the focus.
  log.clear();
  window.focus->SetActiveControl(window.button);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edit1"}));
  EXPECT_EQ(window.focus->ActiveControl(), window.edit1);
  Reactivate(&window);

  // Once the field is content, the next click goes through.
  window.focus->OnExit(window.edit1, [&] { log.push_back("exit edit1"); });
  log.clear();
  QTest::mouseClick(window.button, Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edit1", "click"}));
}

// The press goes to the part of the control under the mouse: a list's
// viewport, an editable combo box's edit field. Lost to the Exit all the
// same, it chooses no line.
TEST_F(ControlEventsTest, AClickLostToAnExitIsLostOnTheInnerPartOfAListOrComboBox) {
  FocusWindow window(log);
  auto* list = new QListWidget;
  list->addItems({"first", "second"});
  list->setCurrentRow(0);
  auto* combo = new QComboBox;
  combo->setEditable(true);
  window.layout()->addWidget(list);
  window.layout()->addWidget(combo);
  window.resize(200, 320);
  QApplication::processEvents();
  window.focus->OnExit(window.edit1, [&] {
    log.push_back("exit edit1");
    ShowMessageBox(&window);
    window.focus->SetActiveControl(window.edit1);
  });
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  Reactivate(&window);
  EXPECT_EQ(list->currentRow(), 0);
  QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
  Reactivate(&window);
  EXPECT_EQ(log, (std::vector<std::string>{"exit edit1", "exit edit1"}));
  EXPECT_EQ(QApplication::focusWidget(), window.edit1);

  // Content again, the field lets the click choose the line.
  window.focus->OnExit(window.edit1, [&] { log.push_back("exit edit1"); });
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(ControlEventsTest, AClickIsTheUsersOwnWhenTheBoxIsTheActiveControl) {
  FocusWindow window(log);
  std::vector<bool> own;
  OnClick(window.box, [&] { own.push_back(window.focus->IsActiveControl(window.box)); });
  window.box->setChecked(true);
  ClickBox(window.box);
  QTest::keyClick(window.box, Qt::Key_Space);
  EXPECT_EQ(own, (std::vector<bool>{false, true, true}));
}

class SampleDialog : public ModalForm {
 public:
  SampleDialog() {
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, ok, cancel}) layout->addWidget(w);
    OnButtonClick(ok, [this] {
      // A handler that keeps the dialog open unless the edit holds a text.
      if (edit->text().isEmpty()) SetModalResult(mrNone);
      else QMessageBox::information(this, "Done", "Saved");  // after the result is set
    }, mrOk);
    OnButtonClick(cancel, nullptr, mrCancel);
    SetDefaultButton(ok);
    SetCancelButton(cancel);
  }

  int activations = 0;
  int closes = 0;
  bool refuse = false;
  bool failClose = false;
  QLineEdit* edit = new QLineEdit;
  QPushButton* ok = new QPushButton("OK");
  QPushButton* cancel = new QPushButton("Cancel");

 protected:
  void FormActivate() override {
    ++activations;
    Focus().SetActiveControl(edit);
  }
  bool FormCloseQuery() override {
    if (!refuse) return true;
    refuse = false;
    return false;
  }
  void FormClose() override {
    ++closes;
    if (failClose) throw std::runtime_error("Unable to write");
  }
};

TEST_F(ControlEventsTest, ModalResultsAndTheEndsOfADialog) {
  SampleDialog dialog;
  // OK with an empty edit stays; Enter then answers the default button, whose
  // handler shows a box after setting the result: the dialog ends after it.
  WhenModal([&](QWidget*) {
    QTest::mouseClick(dialog.ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(dialog.edit, "x");
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); }, &dialog);
    QTest::keyClick(dialog.edit, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(dialog.activations, 1);

  WhenModal([&](QWidget*) { QTest::keyClick(dialog.edit, Qt::Key_Escape); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);

  // Closed by its title bar, after the close query refused once.
  dialog.refuse = true;
  WhenModal([&](QWidget*) {
    dialog.close();
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(dialog.activations, 3);
  EXPECT_EQ(dialog.closes, 3);  // the refused end is no close

  // An error of the close handler reaches the caller; the dialog is gone.
  dialog.failClose = true;
  WhenModal([&](QWidget*) { QTest::mouseClick(dialog.cancel, Qt::LeftButton); });
  EXPECT_THROW(dialog.ShowModal(), std::runtime_error);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ControlEventsTest, EnterAnswersTheDefaultButtonAgainAfterAnotherWasPressed) {
  SampleDialog dialog;
  WhenModal([&](QWidget*) { QTest::mouseClick(dialog.cancel, Qt::LeftButton); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  WhenModal([&](QWidget*) {
    QTest::keyClicks(dialog.edit, "x");
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); }, &dialog);
    QTest::keyClick(dialog.edit, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
}

}  // namespace
}  // namespace tarnholt
