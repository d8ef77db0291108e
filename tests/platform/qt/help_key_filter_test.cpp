/*
 * Tests a help key filter installed on the whole application, which calls a callback with a help
 * context on a bare F1. The context comes from the focused control, else its window, and in an
 * open menu from the highlighted item, else the menu, else the menu's window. The fixture records
 * each context shown. Window counts the F1 presses that reach it, which tells whether the filter
 * kept the key. F1 with a modifier, F1 with no context anywhere, and an F1 shortcut of an action
 * all reach something other than the callback.
 */
#include "platform/qt/help_key_filter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/qt/help_context.h"
#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

// A window that records the F1 presses that reach it.
class Window : public QWidget {
 public:
  int f1Presses = 0;

 protected:
  // Counts F1, then hands every key to QWidget so the window's usual handling is kept.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_F1) ++f1Presses;
    QWidget::keyPressEvent(event);
  }
};

class HelpKeyFilterTest : public ::testing::Test {
 protected:
  // The callback captures this; shown is declared before filter_, so it is built first and
  // destroyed last, and Qt drops the filter from the application when filter_ is destroyed.
  HelpKeyFilterTest() : filter_([this](int context) { shown.push_back(context); }) {
    testing::WidgetTestApp().installEventFilter(&filter_);
  }

  std::vector<int> shown;

 private:
  HelpKeyFilter filter_;
};

TEST_F(HelpKeyFilterTest, F1OpensTheFocusedControlsContextElseItsWindows) {
  Window window;
  SetHelpContext(&window, 202);
  auto* plain = new QLineEdit(&window);
  auto* own = new QLineEdit(&window);
  SetHelpContext(own, 204);
  // plain has no context of its own, so its window's 202 is used; own gives 204; the window itself
  // gives 202.
  QTest::keyClick(plain, Qt::Key_F1);
  QTest::keyClick(own, Qt::Key_F1);
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(shown, (std::vector<int>{202, 204, 202}));
  // Each F1 the filter handled stopped there, so none reached the window.
  EXPECT_EQ(window.f1Presses, 0);

  // F1 with a modifier is some other command's.
  shown.clear();
  QTest::keyClick(own, Qt::Key_F1, Qt::ShiftModifier);
  QTest::keyClick(own, Qt::Key_F1, Qt::ControlModifier);
  EXPECT_TRUE(shown.empty());
}

TEST_F(HelpKeyFilterTest, WithoutAContextF1GoesOnToTheWindow) {
  Window window;
  auto* edit = new QLineEdit(&window);
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_TRUE(shown.empty());
  // With no context anywhere, the filter lets the key go on and the window counts it once.
  EXPECT_EQ(window.f1Presses, 1);
}

TEST_F(HelpKeyFilterTest, AMenuItemsShortcutF1GoesFirst) {
  Window window;
  SetHelpContext(&window, 200);
  auto* edit = new QLineEdit(&window);
  QAction help(&window);
  help.setShortcut(Qt::Key_F1);
  window.addAction(&help);
  int triggered = 0;
  QObject::connect(&help, &QAction::triggered, [&triggered] { ++triggered; });
  window.show();
  window.activateWindow();
  // The shortcut fires only in an active window, so the test waits for activation before pressing
  // F1.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_EQ(triggered, 1);
  // The shortcut took the key before the filter, so no context was shown even though the window
  // has 200.
  EXPECT_TRUE(shown.empty());
}

TEST_F(HelpKeyFilterTest, InAnOpenMenuTheHighlightedItemsContextElseTheMenus) {
  Window window;
  SetHelpContext(&window, 100);
  QMenu menu(&window);
  SetHelpContext(menu.menuAction(), 1);
  QAction* save = menu.addAction("&Save");
  SetHelpContext(save, 301);
  QAction* plain = menu.addAction("Plain");
  menu.popup(QPoint(10, 10));
  menu.setActiveAction(save);
  QTest::keyClick(&menu, Qt::Key_F1);
  menu.setActiveAction(plain);
  // plain carries no context, so the menu's own 1, set on its menuAction, is used.
  QTest::keyClick(&menu, Qt::Key_F1);
  menu.close();
  EXPECT_EQ(shown, (std::vector<int>{301, 1}));

  // A menu that carries no context of its own falls back to its window's.
  QMenu bare(&window);
  QAction* item = bare.addAction("Item");
  bare.popup(QPoint(10, 10));
  bare.setActiveAction(item);
  QTest::keyClick(&bare, Qt::Key_F1);
  bare.close();
  // Neither item nor menu has a context, so the window's 100 is used.
  EXPECT_EQ(shown.back(), 100);
}

}  // namespace
}  // namespace tarnholt
