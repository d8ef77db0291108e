#pragma once
// The application object of both programs. An exception that an event
// handler lets out reaches notify, which shows its message in a box titled
// with the application's name; the program goes on with the next event.
// Menus keep the focus rules of platform/qt/menu_focus.h.

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

#include "platform/message_text.h"
#include "platform/qt/menu_focus.h"

namespace tarnholt {

// The text shown for Error: its message, with a full stop added when it ends
// in a character that sorts after "." (letters, digits, "?", ...), as the old
// handler did.
MessageText ExceptionMessageText(const std::exception& error);

class TarnholtApplication : public QApplication {
 public:
  TarnholtApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows an error that reached the application; tests replace it.
  std::function<void(const std::string& title, const MessageText& text)> ShowError;

 private:
  MenuFocusFilter menuFocus_;
};

// The application's own handling of Error, for code that catches an error in
// order to go on (the error box of the running TarnholtApplication, or a
// plain box when there is none).
void HandleApplicationException(const std::exception& error);

}  // namespace tarnholt
