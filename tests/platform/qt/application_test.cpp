/*
 * Tests how the application reports exceptions. A message gets a closing full stop unless it is
 * empty or ends in a character at or before '.' in character order. An exception thrown from a Qt
 * event handler goes to the ShowError hook, with the application name as title, and the event loop
 * keeps running.
 */
#include "platform/qt/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

TEST(ApplicationErrors, MessageGetsAFullStopWhenItEndsAfterThePointInCharacterOrder) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // ')' (0x29) comes before '.' (0x2E), so "(none)" stays as it is; '?' (0x3F) comes after, so
  // "Really?" gets a full stop.
  const Case cases[] = {
      {"Item \"X\" could not be found after listbox click on tab 1",
       "Item \"X\" could not be found after listbox click on tab 1."},
      {"Could not open c:\\x.pas", "Could not open c:\\x.pas."},
      {"Done.", "Done."},
      {"Really?", "Really?."},
      {"(none)", "(none)"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExceptionMessageText(std::runtime_error(c.message)), c.shown) << c.message;
}

// Throws from its event handler, as a slot or handler of the program might.
class Thrower : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Storage broke");
    return QObject::event(e);
  }
};

TEST(ApplicationErrors, AnErrorFromAnEventHandlerIsShownAndTheProgramGoesOn) {
  TarnholtApplication& app = testing::WidgetTestApp();
  // The handler below holds this test's list; later tests get the box back.
  struct RestoreHandler {
    TarnholtApplication& app;
    decltype(TarnholtApplication::ShowError) before;
    ~RestoreHandler() { app.ShowError = before; }
  } restore{app, app.ShowError};
  QCoreApplication::setApplicationName("Tarnholt");
  std::vector<std::pair<std::string, std::string>> shown;
  app.ShowError = [&](const std::string& title, const MessageText& text) {
    shown.emplace_back(title, text.Utf8());
  };
  Thrower thrower;
  // The second event is still handled after the first throws, which shows that the loop went on.
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "Tarnholt");
  EXPECT_EQ(shown[0].second, "Storage broke.");

  // An exception caught elsewhere takes the same path: it is formatted and shown through the same
  // hook.
  HandleApplicationException(std::runtime_error("Caught and handed on"));
  EXPECT_EQ(shown.back().second, "Caught and handed on.");
}

}  // namespace
}  // namespace tarnholt
