/*
 * Turns a plain F1 into a help request. The filter sees each key press, and HelpContextForKey
 * first tries an open menu's item, then the widget's parent chain. The key is consumed only after
 * a nonzero context reaches showHelp_.
 */
#include "platform/qt/help_key_filter.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <utility>

#include "platform/qt/help_context.h"

namespace tarnholt {

namespace {

// The highlighted item of a menu or menu bar, else the menu itself.
int MenuHelpContext(const QWidget* widget) {
  const QAction* item = nullptr;
  if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
    item = menu->activeAction();
    // A highlighted item without a context gives way to the action that opens this menu.
    if (HelpContextOf(item) == 0) item = menu->menuAction();
  } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
    // A menu bar has no action of its own; with nothing highlighted the result is 0.
    item = bar->activeAction();
  }
  return HelpContextOf(item);
}

}  // namespace

int HelpContextForKey(const QWidget* widget) {
  if (const int context = MenuHelpContext(widget); context != 0) return context;
  return EffectiveHelpContext(widget);
}

HelpKeyFilter::HelpKeyFilter(std::function<void(int)> showHelp, QObject* parent)
    : QObject(parent), showHelp_(std::move(showHelp)) {}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Ignoring the keypad flag still counts F1; Shift+F1 or Ctrl+F1 pass on.
  if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  const int context = HelpContextForKey(static_cast<QWidget*>(watched));
  // Returning false lets F1 reach the widget unchanged.
  if (context == 0) return false;
  showHelp_(context);
  return true;
}

}  // namespace tarnholt
