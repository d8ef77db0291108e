// A Qt plugin that program_exit_test.cpp loads into the real Tarnholt (a
// generic plugin, named in QT_QPA_GENERIC_PLUGINS): a user who, once the
// main window is up, presses F1 in it and then chooses File|Exit from the
// keyboard. A box that shows up instead is named on the error output and
// closed, so that the program still comes to its end.

#include <QApplication>
#include <QGenericPlugin>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdio>

namespace {

QWidget* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String("ComponentSetupDlg") && widget->isVisible())
      return widget;
  return nullptr;
}

void CloseUnexpectedBoxes() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  const auto* box = qobject_cast<QMessageBox*>(modal);
  std::fprintf(stderr, "unexpected window: %s %s\n", qPrintable(modal->windowTitle()),
               box != nullptr ? qPrintable(box->text()) : "");
  modal->close();
}

void PressF1ThenExit() {
  QWidget* window = MainWindow();
  if (window == nullptr) {
    QTimer::singleShot(50, PressF1ThenExit);  // not shown yet
    return;
  }
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) std::fprintf(stderr, "the main window is not active\n");
  QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
  QTest::keyClick(focus, Qt::Key_F1);
  // Alt+F opens the File menu; X is its Exit item's letter.
  QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
    QTest::keyClick(menu, Qt::Key_X);
  else
    std::fprintf(stderr, "Alt+F opened no menu\n");
}

}  // namespace

class F1ExitUser : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "f1_exit_user.json")

 public:
  // Called while the application is made, before any window; the
  // application keeps what it returns until its end.
  QObject* create(const QString&, const QString&) override {
    auto* boxes = new QTimer;
    QObject::connect(boxes, &QTimer::timeout, CloseUnexpectedBoxes);
    boxes->start(100);
    QTimer::singleShot(0, PressF1ThenExit);
    return boxes;
  }
};

#include "f1_exit_user.moc"
