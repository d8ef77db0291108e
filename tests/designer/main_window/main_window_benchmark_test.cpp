// A rough measure, not a timed test: how long the main window takes, with a
// full definition of 230 items, to fill a page, to show the line the user
// clicks, and to store a typed character. The figures are printed; nothing
// fails on them, since machines differ.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "tests/designer/main_window/main_window_driver.h"

namespace tarnholt {
namespace {

// Kinds: 5 gives every page a fifth of the items, 1 puts all on the Properties page.
ComponentDef FullDefinition(const std::string& folder, int kinds) {
  ComponentDef def = testing::EmptyDefinition(folder);
  for (int i = 0; def.Count < kMaxItems; ++i) {
    ItemDef item;
    const std::string n = std::to_string(i);
    switch (i % kinds) {
      case 0:
        InitPropertyItem(item, "Property" + n);
        item.Prop.PropType = i % 2 ? "Integer" : "TFont";
        break;
      case 1:
        InitMethodItem(item, "Method" + n + "(Index : Integer) : Boolean");
        break;
      case 2:
        InitExistingEventItem(item, "OnEvent" + n);
        item.Event.HandlerDecl = "Event" + n;
        break;
      case 3:
        InitNewEventItem(item, "OnNew" + n);
        break;
      default:
        InitVariableItem(item, "Variable" + n);
        break;
    }
    item.Descr = "Item number " + n;
    def.Item(++def.Count) = item;
  }
  return def;
}

// Milliseconds Step takes, its layout and repaint included; the median of Runs.
template <typename Step>
double Median(QWidget* shown, int runs, Step step) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer timer;
    timer.start();
    step(run);
    QApplication::processEvents();  // the list's delayed layout
    shown->repaint();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

class MainWindowBenchmark : public testing::MainWindowDriving {
 protected:
  void Measure(int kinds) {
    Open(FullDefinition(folder, kinds));
    ASSERT_EQ(CurrentDef->Count, kMaxItems);
    for (int page = kPropertiesPage; page < kPageCount; ++page) {
      SortedListBox* list = window->PageListBox(page);
      if (list->count() == 0) continue;
      ClickTab(page);
      const double fillMs = Median(window.get(), 9, [&](int) { window->FillPage(page); });
      const double selectMs = Median(window.get(), 9, [&](int run) {
        const QRect line = list->visualItemRect(list->item(run % 10));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
      });
      std::printf("page %d (%d lines): fill %.2f ms, select a line %.2f ms\n", page,
                  list->count(), fillMs, selectMs);
    }
    ClickLine(kPropertiesPage, "Property0 : TFont");
    ClickInto(window->PropName);
    QTest::keyClick(window->PropName, Qt::Key_End);
    const double typeMs =
        Median(window.get(), 21, [&](int) { QTest::keyClicks(window->PropName, "x"); });
    ClickInto(window->PropDescription);
    const double describeMs =
        Median(window.get(), 21, [&](int) { QTest::keyClicks(window->PropDescription, "x"); });
    std::printf("a character typed into the name: %.2f ms, into the description: %.2f ms\n",
                typeMs, describeMs);
    EXPECT_EQ(Item(1).Prop.Name.str(), "Property0" + std::string(21, 'x'));
  }
};

TEST_F(MainWindowBenchmark, AFullDefinitionOverThePages) { Measure(5); }

TEST_F(MainWindowBenchmark, AFullDefinitionOfProperties) { Measure(1); }

}  // namespace
}  // namespace tarnholt
