#pragma once
// The help context number a window, control or menu item carries, as the old
// controls' HelpContext property: F1 opens the topic of the focused control's
// context, else that of the nearest parent that has one.

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace tarnholt {

inline constexpr char kHelpContextProperty[] = "helpContext";

inline void SetHelpContext(QObject* object, int context) {
  object->setProperty(kHelpContextProperty, context);
}

// The object's own context; 0 when it carries none.
inline int HelpContextOf(const QObject* object) {
  return object == nullptr ? 0 : object->property(kHelpContextProperty).toInt();
}

// The context F1 opens for Widget: its own, else its nearest parent's; 0 when none has one.
inline int EffectiveHelpContext(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget())
    if (const int context = HelpContextOf(widget); context != 0) return context;
  return 0;
}

}  // namespace tarnholt
