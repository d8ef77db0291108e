#include "platform/qt/menu_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>
#include <utility>

namespace tarnholt {

namespace {

// The last control that received the focus, menu bars and popups aside.
QPointer<QWidget> lastControl;

bool IsMenuBar(const QObject* object) { return qobject_cast<const QMenuBar*>(object) != nullptr; }

// A control of a window, not of a menu bar or of a popup (a menu, a drop-down list).
bool IsControl(const QWidget* widget) {
  return !IsMenuBar(widget) && widget->window()->windowType() != Qt::Popup;
}

}  // namespace

MenuFocusFilter::MenuFocusFilter(QObject* parent) : QObject(parent) {}

bool MenuFocusFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MenuBarFocusReason && !IsMenuBar(widget)) {
        held_ = widget;
        return true;
      }
      // The menu bar gives the keyboard up to someone else: only now has the
      // control it held lost the focus. (Its menus opening take nothing.)
      if (IsMenuBar(widget) && held_ != nullptr && reason != Qt::PopupFocusReason &&
          QApplication::focusWidget() != held_) {
        QPointer<QWidget> left = std::exchange(held_, nullptr);
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(left, &out);
      }
      return false;
    }
    case QEvent::FocusIn:
      if (!IsControl(widget)) return false;
      lastControl = widget;
      // Back from the menu bar, the control is told it has the focus, as
      // after a popup: its cursor shows again, and nothing else happens.
      if (widget == held_) held_ = nullptr;
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      return key->key() == Qt::Key_F10 &&
             (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && OpenFirstMenu(widget);
    }
    default:
      return false;
  }
}

bool MenuFocusFilter::OpenFirstMenu(QWidget* widget) {
  if (QApplication::activePopupWidget() != nullptr) return false;
  auto* bar = widget->window()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar == nullptr || !bar->isVisible()) return false;
  for (QAction* action : bar->actions()) {
    if (action->isVisible() && action->isEnabled() && action->menu() != nullptr) {
      bar->setActiveAction(action);
      return true;
    }
  }
  return false;
}

QWidget* FocusedControl(const QWidget* window) {
  QWidget* focused = window->focusWidget();
  if (focused != nullptr && IsControl(focused)) return focused;
  if (lastControl != nullptr && lastControl->window() == window) return lastControl;
  return nullptr;
}

}  // namespace tarnholt
