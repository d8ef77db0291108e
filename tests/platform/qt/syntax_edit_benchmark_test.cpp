// A rough measure, not a timed test: how long the editor takes to show a
// large unit in the viewer and a large body in the code editor. The figures
// are printed; nothing fails on them, since machines differ.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QtTest/QTest>
#include <cstdio>

#include "platform/qt/syntax_edit.h"
#include "tests/platform/qt/widget_test_app.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

std::vector<std::string> PascalLines(int count) {
  std::vector<std::string> lines = {"unit Big;", "", "interface", "", "implementation", ""};
  for (int i = 0; lines.size() + 8 < static_cast<std::size_t>(count); ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("{ Works out part " + n + " of the total. }");
    lines.push_back("procedure TBig.Part" + n + "(Sender : TObject);");
    lines.push_back("var");
    lines.push_back("  Count : Integer;");
    lines.push_back("begin");
    lines.push_back("  Count := FItems.Count + " + n + "; // running total");
    lines.push_back("  Caption := 'Part ' + IntToStr(Count);");
    lines.push_back("end;");
  }
  while (lines.size() + 1 < static_cast<std::size_t>(count)) lines.push_back("");
  lines.push_back("end.");
  return lines;
}

// Milliseconds from the call until the editor has painted what it shows.
template <typename Load>
double ShownAfter(SyntaxEdit& edit, Load load) {
  QElapsedTimer timer;
  timer.start();
  load();
  edit.repaint();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

TEST(SyntaxEditBenchmark, LargeUnitInTheViewerAndLargeBodyInTheCodeEditor) {
  testing::WidgetTestApp();
  const std::string folder = testing::MakeTempFolder();
  std::string unit;
  for (const std::string& line : PascalLines(20000)) unit += line + "\r\n";
  testing::WriteFileBytes(folder + "big.pas", unit);

  SyntaxEdit viewer;
  viewer.resize(579, 250);
  viewer.SetReadOnly(true);
  viewer.SetScheme(SyntaxScheme::Pascal);
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  const double unitMs = ShownAfter(viewer, [&] { ASSERT_TRUE(viewer.LoadFromFile(folder + "big.pas")); });
  EXPECT_EQ(viewer.LineCount(), 20000);

  SyntaxEdit editor;
  editor.resize(575, 204);
  editor.SetScheme(SyntaxScheme::Pascal);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  const std::vector<std::string> body = PascalLines(5000);
  const double bodyMs = ShownAfter(editor, [&] { editor.SetLines(body); });
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(editor.Lines(), body);
  const double readBackMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

  std::printf("20,000-line unit loaded and shown: %.1f ms\n", unitMs);
  std::printf("5,000-line body set and shown: %.1f ms; read back: %.1f ms\n", bodyMs, readBackMs);
}

}  // namespace
}  // namespace tarnholt
