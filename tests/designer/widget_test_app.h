#pragma once
// The one QApplication that the widget tests of this program share; made on
// first use, since gtest_main does not make one.

#include <QApplication>

namespace tarnholt::testing {

inline QApplication& WidgetTestApp() {
  static int argc = 1;
  static char name[] = "designer_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QApplication::instance() != nullptr
                                 ? qobject_cast<QApplication*>(QApplication::instance())
                                 : new QApplication(argc, argv);
  return *app;
}

}  // namespace tarnholt::testing
