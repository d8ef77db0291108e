#include "platform/qt/menu_focus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

// A box that notes the focus events it receives.
class NotingEdit : public QLineEdit {
 public:
  explicit NotingEdit(const char* name, std::vector<std::string>& notes, QWidget* parent)
      : QLineEdit(parent), name_(name), notes_(notes) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    notes_.push_back(name_ + " in");
    QLineEdit::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    notes_.push_back(name_ + " out");
    QLineEdit::focusOutEvent(event);
  }

 private:
  std::string name_;
  std::vector<std::string>& notes_;
};

class MenuFocusTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::WidgetTestApp(); }

  void SetUp() override {
    window.setCentralWidget(new QWidget);
    QMenu* hidden = window.menuBar()->addMenu("&Hidden");
    hidden->menuAction()->setVisible(false);
    file = window.menuBar()->addMenu("&File");
    file->addAction("&New");
    window.menuBar()->addMenu("&Edit")->addAction("&Copy");
    first = new NotingEdit("first", notes, window.centralWidget());
    second = new NotingEdit("second", notes, window.centralWidget());
    second->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    first->setText("A round gauge");
    first->setSelection(2, 5);
    QApplication::processEvents();
    notes.clear();
  }

  static QWidget* Popup() { return QApplication::activePopupWidget(); }

  std::vector<std::string> notes;
  QMainWindow window;
  QMenu* file = nullptr;
  NotingEdit* first = nullptr;
  NotingEdit* second = nullptr;
};

// The box is not told that the menu bar took the keyboard, only that it
// has it back: it keeps its selection, and the window's commands find it.
TEST_F(MenuFocusTest, TheMenuBarTakesTheKeyboardWithoutTheBoxKnowing) {
  QTest::keyClick(first, Qt::Key_Alt);
  ASSERT_TRUE(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
  EXPECT_EQ(FocusedControl(&window), first);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
  ASSERT_EQ(Popup(), file);
  EXPECT_EQ(FocusedControl(&window), first);
  QTest::keyClick(file, Qt::Key_Escape);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(first->selectedText(), "round");
  EXPECT_EQ(notes, std::vector<std::string>{"first in"});
}

// Once the menu bar hands the focus to another box, the first one has left.
TEST_F(MenuFocusTest, TheBoxIsLeftWhenTheFocusEndsUpElsewhere) {
  QTest::keyClick(first, Qt::Key_Alt);
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), second);
  EXPECT_EQ(notes, (std::vector<std::string>{"first out", "second in"}));
  EXPECT_EQ(FocusedControl(&window), second);
}

// F10 opens the first menu the menu bar shows; in a window without a menu
// bar it opens nothing.
TEST_F(MenuFocusTest, F10OpensTheFirstMenu) {
  QTest::keyClick(first, Qt::Key_F10);
  EXPECT_EQ(Popup(), file);
  EXPECT_EQ(FocusedControl(&window), first);
  QTest::keyClick(file, Qt::Key_Escape);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), first);

  QWidget plain;
  auto* box = new NotingEdit("plain", notes, &plain);
  plain.show();
  plain.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
  box->setFocus();
  QTest::keyClick(box, Qt::Key_F10);
  EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace tarnholt
