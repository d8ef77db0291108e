#include "platform/qt/application.h"

#include <QMessageBox>
#include <QWidget>

#include "platform/qt/cp1252.h"

namespace tarnholt {

namespace {

void ShowErrorBox(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QStringFromCp1252(title), QStringFromCp1252(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

std::string ApplicationTitle() {
  return Cp1252FromQString(QCoreApplication::applicationName());
}

}  // namespace

std::string ExceptionMessageText(const std::exception& error) {
  std::string text = error.what();
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

TarnholtApplication::TarnholtApplication(int& argc, char** argv)
    : QApplication(argc, argv), ShowError(ShowErrorBox) {
  installEventFilter(&menuFocus_);
}

bool TarnholtApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    HandleApplicationException(error);
  }
  return false;
}

void HandleApplicationException(const std::exception& error) {
  const std::string text = ExceptionMessageText(error);
  if (auto* app = dynamic_cast<TarnholtApplication*>(QCoreApplication::instance());
      app != nullptr && app->ShowError) {
    app->ShowError(ApplicationTitle(), text);
  } else {
    ShowErrorBox(ApplicationTitle(), text);
  }
}

}  // namespace tarnholt
