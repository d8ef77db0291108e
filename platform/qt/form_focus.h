#pragma once
// Enter and Exit events with the old controls' rules, for one window:
// - they fire only when the focus moves between controls of this window:
//   never for a message box, a dialog opened from the window, a menu, or the
//   window losing the activation, and the control that had the focus when the
//   window was left is still its active control when it comes back;
// - the Exit of the control left runs before the Enter of the new one, and
//   before the click of a button the user pressed to get there;
// - an Exit handler can give the focus back to its control (or hand it to
//   another) with SetActiveControl; the move then ends there, the control
//   that was being entered sees no Enter, and the mouse press that started
//   the move does not click it. The same holds when an Exit handler shows a
//   message box, whose answer takes the click away from the pressed control.

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QWidget;

namespace tarnholt {

class FormFocus : public QObject {
 public:
  // Window: the top-level window whose controls are tracked; the tracker is
  // its child.
  explicit FormFocus(QWidget* window);
  ~FormFocus() override;

  void OnEnter(QWidget* control, std::function<void()> handler);
  void OnExit(QWidget* control, std::function<void()> handler);

  QWidget* ActiveControl() const { return active_; }
  // True when Control, or a part of it, is the active control: a click on a
  // box is the user's own when the box is the active control.
  bool IsActiveControl(const QWidget* control) const;
  // Makes Control the active control and gives it the focus, running the Exit
  // of the control left and the Enter of Control before it returns, also
  // while the window is not the active window.
  void SetActiveControl(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusChanged(QWidget* old, QWidget* now);
  // The tracked control a focus widget belongs to: the nearest one with
  // handlers, else the widget itself; none outside the window or in its menu bar.
  QWidget* ControlOf(QWidget* widget) const;
  void MoveTo(QWidget* control);
  void SwallowPressOn(QWidget* control);

  QWidget* window_;
  QPointer<QWidget> active_;
  std::map<const QWidget*, std::function<void()>> enter_;
  std::map<const QWidget*, std::function<void()>> exit_;
  bool moving_ = false;
  int moves_ = 0;
  bool leftWindow_ = false;
  QPointer<QWidget> handedTo_;
  QPointer<QWidget> swallowPress_;
  QPointer<QWidget> swallowRelease_;
};

}  // namespace tarnholt
