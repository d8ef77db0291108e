#pragma once
// The one application object that the widget tests of a test program share;
// made on first use, since gtest_main does not make one. It is the programs'
// own, so errors that handlers let out are handled as in Tarnholt, whichever
// test happens to run first.

#include "platform/qt/application.h"

namespace tarnholt::testing {

inline TarnholtApplication& WidgetTestApp() {
  static int argc = 1;
  static char name[] = "widget_tests";
  static char* argv[] = {name, nullptr};
  static TarnholtApplication* app = new TarnholtApplication(argc, argv);
  return *app;
}

}  // namespace tarnholt::testing
