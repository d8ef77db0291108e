#pragma once
// Steps of the widget tests that drive modal windows through their own
// controls: a step runs once the modal window is up, menus are opened and
// their items clicked with the mouse.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

namespace tarnholt::testing {

// Runs Step on the active modal window once one other than Behind is up.
inline void WhenModal(std::function<void(QWidget*)> step, QWidget* behind = nullptr) {
  QTimer::singleShot(0, [step, behind] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == behind) {
      WhenModal(step, behind);  // not shown yet
      return;
    }
    step(modal);
  });
}

// What the window manager does once a box is gone; the offscreen platform
// leaves no window active.
inline bool Reactivate(QWidget* window) {
  window->activateWindow();
  QApplication::processEvents();
  return QTest::qWaitForWindowActive(window);
}

// Opens Menu by its title in Bar and clicks Item, as a user would; the
// menu's aboutToShow runs first.
inline void ChooseMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

}  // namespace tarnholt::testing
