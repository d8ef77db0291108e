/*
 * Checks that SortedListBox keeps its lines in case-insensitive order and lets the program set or
 * clear the chosen line without emitting itemSelectionChanged. It also checks that a user's clicks
 * and keys can choose a line but never clear the choice, and that RadioGroup chooses by index,
 * including none.
 */
#include "platform/qt/sorted_list_box.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "platform/qt/radio_group.h"
#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

TEST(SortedListBox, KeepsCaseInsensitiveOrderAndLinesKeepTheirPlaceWhenRewritten) {
  testing::WidgetTestApp();
  SortedListBox list;
  // Lines equal but for case come out capitalised first, so "Beta" precedes "beta" although it was
  // given after it.
  list.SetLines({"zeta : Integer", "Alpha : String", "beta", "Beta"});
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"Alpha : String", "Beta", "beta", "zeta : Integer"}));
  EXPECT_EQ(list.ItemIndex(), -1);
  // AddLine returns the sorted index, and that index is 3 here because "Caf\xE9" sorts after
  // Alpha, Beta and beta; "zeta : Integer" moves down to 4.
  EXPECT_EQ(list.AddLine("Caf\xE9"), 3);
  EXPECT_EQ(list.Line(3), "Caf\xE9");  // Windows-1252 survives the widget
  // SetLine rewrites in place without re-sorting, so "Omega : String" stays at 0 and the other
  // lines keep their indexes.
  list.SetLine(0, "Omega : String");
  EXPECT_EQ(list.Line(0), "Omega : String");
  EXPECT_EQ(list.IndexOf("zeta : Integer"), 4);
  // IndexOf matches exactly, case included, unlike the ordering.
  EXPECT_EQ(list.IndexOf("ZETA : Integer"), -1);

  int changes = 0;
  QObject::connect(&list, &QListWidget::itemSelectionChanged, [&] { ++changes; });
  list.SetItemIndex(2);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.SetItemIndex(-1);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(changes, 0);  // only the user's choices reach the handler
}

TEST(SortedListBox, TheUsersClicksChooseALineButNeverNone) {
  testing::WidgetTestApp();
  SortedListBox list;
  list.resize(160, 200);
  list.SetLines({"Alpha", "Beta"});
  list.show();
  int changes = 0;
  QObject::connect(&list, &QListWidget::itemSelectionChanged, [&] { ++changes; });
  auto click = [&](QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at);
  };
  const QPoint beta = list.visualItemRect(list.item(1)).center();
  // Five pixels above the viewport's bottom, below both items; the assertion makes sure no item is
  // there.
  const QPoint blank(20, list.viewport()->height() - 5);
  ASSERT_FALSE(list.indexAt(blank).isValid());

  click(blank);  // nothing chosen yet, nothing to keep
  EXPECT_EQ(list.ItemIndex(), -1);
  click(beta);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  click(blank);
  EXPECT_EQ(list.ItemIndex(), 1);
  // A Ctrl-click on the chosen line would normally deselect it; here the choice stays and no
  // change is counted.
  click(beta, Qt::ControlModifier);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  // Keyboard moves are the user's choices too, so they are counted.
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(changes, 2);
  // The window itself may still clear the choice.
  list.SetItemIndex(-1);
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(RadioGroup, ChoosesByIndexAndCanChooseNone) {
  testing::WidgetTestApp();
  RadioGroup group(" Scope ", {"Public", "Protected", "Private"});
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(2);
  EXPECT_EQ(group.ItemIndex(), 2);
  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(1);
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(group.ItemText(1), "Protected");
}

}  // namespace
}  // namespace tarnholt
