#pragma once
// Driving windows offscreen as a user would: answering a modal window
// through its own buttons, giving a window the activation back after a box
// closed, clicking a check box, choosing a menu item.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>

namespace tarnholt::testing {

// Runs Step once a modal window other than Behind is up.
inline void WhenModal(std::function<void(QWidget*)> step, QWidget* behind = nullptr) {
  QTimer::singleShot(0, [step, behind] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == behind) {
      WhenModal(step, behind);
      return;
    }
    step(modal);
  });
}

// What the window manager does once a box is gone; the offscreen platform
// leaves no window active.
inline void Reactivate(QWidget* window) {
  window->activateWindow();
  QApplication::processEvents();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// On its indicator: a check box or radio button stretched by a layout takes
// no click beside its text.
inline void ClickBox(QAbstractButton* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Opens Menu by its title in Bar and clicks Item, as a user would; the
// menu's aboutToShow runs first.
inline void ChooseMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// Types Text one character at a time, each as the key event a keyboard or
// an input method sends for it; unlike QTest::keyClicks, any character.
inline void TypeCharacters(QWidget* widget, const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    const QString one = QString::fromUcs4(&character, 1);
    const Qt::Key key = character < 0x80 && QChar(character).isLetterOrNumber()
                            ? static_cast<Qt::Key>(QChar(character).toUpper().unicode())
                            : character == ' ' ? Qt::Key_Space : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, widget, key, one, Qt::NoModifier);
  }
}

}  // namespace tarnholt::testing
