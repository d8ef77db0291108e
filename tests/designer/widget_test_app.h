#pragma once
// The one application object that the widget tests of this program share;
// made on first use, since gtest_main does not make one. It is the
// program's own, so errors that handlers let out are shown as in Tarnholt.

#include "platform/qt/application.h"

namespace tarnholt::testing {

inline TarnholtApplication& WidgetTestApp() {
  static int argc = 1;
  static char name[] = "designer_tests";
  static char* argv[] = {name, nullptr};
  static TarnholtApplication* app = new TarnholtApplication(argc, argv);
  return *app;
}

}  // namespace tarnholt::testing
