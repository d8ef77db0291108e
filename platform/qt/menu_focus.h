#pragma once
// Menus and the focus, as in the old windows, for the whole application:
// opening a menu is no move of the focus between a window's controls.
// - When a menu bar takes the keyboard (Alt, a menu's access key, the arrows
//   from one menu to the next), the control that had the focus is not told
//   that it lost it: it keeps its selection and runs no Exit. It is told only
//   when the focus then ends up in another control or window.
// - F10 opens the first menu of the menu bar of the window it is pressed in.
// - FocusedControl names the control that the window's commands act on,
//   however its menu was opened.

#include <QObject>
#include <QPointer>

class QWidget;

namespace tarnholt {

// Installed once on the application object.
class MenuFocusFilter : public QObject {
 public:
  explicit MenuFocusFilter(QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OpenFirstMenu(QWidget* widget);

  // The control whose focus the menu bar holds.
  QPointer<QWidget> held_;
};

// The control of Window that has the focus; while a menu bar or one of its
// menus has the keyboard, the control that had it before. None when no
// control of Window has it.
QWidget* FocusedControl(const QWidget* window);

}  // namespace tarnholt
