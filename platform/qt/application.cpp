/*
 * Routes exceptions from event handlers to an error box: notify catches them,
 * HandleApplicationException picks the running application's replaceable ShowError or else a plain
 * box, and ExceptionMessageText adds the closing full stop.
 */
#include "platform/qt/application.h"

#include <QMessageBox>
#include <QWidget>

#include "platform/qt/cp1252.h"

namespace tarnholt {

namespace {

void ShowErrorBox(const std::string& title, const MessageText& text) {
  QMessageBox box(QMessageBox::Critical, QStringFromCp1252(title), QStringFromMessage(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  // exec blocks until the user closes the box.
  box.exec();
}

std::string ApplicationTitle() {
  return Cp1252FromQString(QCoreApplication::applicationName());
}

}  // namespace

MessageText ExceptionMessageText(const std::exception& error) {
  MessageText text = MessageOf(error);
  // Example: "Disk full" ends in 'l' and gets ".", while an empty text (0) or one ending in ")"
  // gets none.
  if (text.LastCharacter() > U'.') text += ".";
  return text;
}

TarnholtApplication::TarnholtApplication(int& argc, char** argv)
    : QApplication(argc, argv), ShowError(ShowErrorBox) {
  // Installed on the application, the filter sees the events of every object.
  installEventFilter(&menuFocus_);
}

bool TarnholtApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    HandleApplicationException(error);
  }
  // Only std::exception is caught; after the box the event counts as not handled.
  return false;
}

void HandleApplicationException(const std::exception& error) {
  const MessageText text = ExceptionMessageText(error);
  if (auto* app = dynamic_cast<TarnholtApplication*>(QCoreApplication::instance());
      app != nullptr && app->ShowError) {
    app->ShowError(ApplicationTitle(), text);
  } else {
    ShowErrorBox(ApplicationTitle(), text);
  }
}

}  // namespace tarnholt
