// A rough measure, not a timed test, and run only when TARNHOLT_BENCHMARKS
// is set: how long the code editor takes to open on a 5,000-line body and
// the viewer on a 20,000-line unit, from the call until the window is up and
// painted. Each is measured on a window opened for the first time (its
// controls are made then) and on one opened before. The figures are
// printed; nothing fails on them, since machines differ.

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QPushButton>

#include "tests/designer/editors/editor_fixture.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::EditorWindowTest;

StringList PascalLines(int count) {
  StringList lines;
  for (int i = 0; static_cast<int>(lines.size()) + 4 <= count; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("  { Part " + n + " of the total }");
    lines.push_back("  Count := FItems.Count + " + n + "; // running total");
    lines.push_back("  Caption := 'Part ' + IntToStr(Count);");
    lines.push_back("  if Count > 10 then Inc(Total);");
  }
  while (static_cast<int>(lines.size()) < count) lines.push_back("");
  return lines;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

class EditorWindowsBenchmark : public EditorWindowTest {
 protected:
  void SetUp() override {
    if (std::getenv("TARNHOLT_BENCHMARKS") == nullptr)
      GTEST_SKIP() << "set TARNHOLT_BENCHMARKS to measure";
    EditorWindowTest::SetUp();
  }

  // Milliseconds from Open's call until Window is shown and painted.
  static double OpenedAfter(ModalForm& window, const std::function<void()>& load,
                            QPushButton* const& closeButton) {
    QElapsedTimer timer;
    double elapsed = 0;
    testing::WhenModal([&](QWidget*) {
      window.repaint();
      elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
      Click(closeButton);
    });
    timer.start();
    load();
    window.ShowModal();
    return elapsed;
  }

  static constexpr int kRuns = 7;
};

TEST_F(EditorWindowsBenchmark, CodeEditorOnA5000LineBody) {
  ItemDef item;
  InitMethodItem(item, "Paint");
  item.Code = PascalLines(5000);
  item.Code->front() = "begin";
  item.Code->back() = "end;";
  std::vector<double> first, again;
  for (int run = 0; run < kRuns; ++run) {
    TEditCodeDlg3 editor(ui);
    first.push_back(OpenedAfter(editor, [&] { editor.LoadItemCode(item); }, editor.CancelBtn));
    EXPECT_EQ(editor.Memo1->LineCount(), 5000);
    again.push_back(OpenedAfter(editor, [&] { editor.LoadItemCode(item); }, editor.CancelBtn));
  }
  std::printf("code editor, 5,000-line body: first open %.1f ms, later opens %.1f ms (median of %d)\n",
              Median(first), Median(again), kRuns);
}

TEST_F(EditorWindowsBenchmark, ViewerOnA20000LineUnit) {
  const std::string folder = testing::MakeTempFolder();
  std::string unit = "unit Big;\r\n\r\ninterface\r\n\r\nimplementation\r\n\r\n";
  for (const std::string& line : PascalLines(20000 - 7)) unit += line + "\r\n";
  unit += "end.\r\n";
  testing::WriteFileBytes(folder + "big.pas", unit);
  std::vector<double> first, again;
  for (int run = 0; run < kRuns; ++run) {
    TMemoFileViewDlg view(ui);
    view.ViewFileName = folder + "big.pas";
    // The generate commands make the controls just before the first view.
    first.push_back(OpenedAfter(view, [&] { view.EnsureControls(); }, view.OKBtn));
    view.ViewFileName = folder + "big.pas";
    again.push_back(OpenedAfter(view, [] {}, view.OKBtn));
    QTest::qWait(0);
  }
  std::printf("viewer, 20,000-line unit: first view %.1f ms, later views %.1f ms (median of %d)\n",
              Median(first), Median(again), kRuns);
}

}  // namespace
}  // namespace tarnholt
