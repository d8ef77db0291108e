#include "platform/qt/sorted_list_box.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/radio_group.h"

namespace tarnholt {
namespace {

void EnsureApp() {
  if (QApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "sorted_list_box_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

TEST(SortedListBox, KeepsCaseInsensitiveOrderAndLinesKeepTheirPlaceWhenRewritten) {
  EnsureApp();
  SortedListBox list;
  list.SetLines({"zeta : Integer", "Alpha : String", "beta", "Beta"});
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"Alpha : String", "Beta", "beta", "zeta : Integer"}));
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.AddLine("Caf\xE9"), 3);
  EXPECT_EQ(list.Line(3), "Caf\xE9");  // Windows-1252 survives the widget
  list.SetLine(0, "Omega : String");
  EXPECT_EQ(list.Line(0), "Omega : String");
  EXPECT_EQ(list.IndexOf("zeta : Integer"), 4);
  EXPECT_EQ(list.IndexOf("ZETA : Integer"), -1);

  int changes = 0;
  QObject::connect(&list, &QListWidget::itemSelectionChanged, [&] { ++changes; });
  list.SetItemIndex(2);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.SetItemIndex(-1);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(changes, 0);  // only the user's choices reach the handler
}

TEST(RadioGroup, ChoosesByIndexAndCanChooseNone) {
  EnsureApp();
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
