#include "platform/qt/form_focus.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tarnholt {

FormFocus::FormFocus(QWidget* window) : QObject(window), window_(window) {
  QObject::connect(qApp, &QApplication::focusChanged, this, &FormFocus::FocusChanged);
  // A window shown again starts without an active control, so its first
  // control sees its Enter again.
  window_->installEventFilter(this);
}

FormFocus::~FormFocus() = default;

void FormFocus::OnEnter(QWidget* control, std::function<void()> handler) {
  enter_[control] = std::move(handler);
  QObject::connect(control, &QObject::destroyed, this, [this, control] {
    enter_.erase(control);
    exit_.erase(control);
  });
}

void FormFocus::OnExit(QWidget* control, std::function<void()> handler) {
  exit_[control] = std::move(handler);
  QObject::connect(control, &QObject::destroyed, this, [this, control] {
    enter_.erase(control);
    exit_.erase(control);
  });
}

bool FormFocus::IsActiveControl(const QWidget* control) const {
  return control != nullptr && active_ != nullptr &&
         (active_ == control || control->isAncestorOf(active_));
}

QWidget* FormFocus::ControlOf(QWidget* widget) const {
  if (widget == nullptr || widget->window() != window_ || widget == window_) return nullptr;
  for (QWidget* w = widget; w != nullptr && w != window_; w = w->parentWidget()) {
    if (qobject_cast<QMenuBar*>(w) != nullptr) return nullptr;
    if (enter_.count(w) != 0 || exit_.count(w) != 0) return w;
  }
  return widget;
}

void FormFocus::SetActiveControl(QWidget* control) {
  if (control == nullptr) return;
  if (moving_) {
    // An Exit handler giving the focus back: the move in progress ends here.
    handedTo_ = control;
    control->setFocus(Qt::OtherFocusReason);
    return;
  }
  const int movesBefore = moves_;
  control->setFocus(Qt::OtherFocusReason);
  // In an active window the focus change has moved already, and its Exit may
  // have kept the focus; only a window that is not active still needs the move.
  if (moves_ != movesBefore) return;
  QWidget* target = ControlOf(control);
  if (target != nullptr && target != active_) MoveTo(target);
}

void FormFocus::FocusChanged(QWidget* /*old*/, QWidget* now) {
  if (moving_) {
    if (now != nullptr && now->window() != window_) leftWindow_ = true;
    return;
  }
  QWidget* target = ControlOf(now);
  if (target == nullptr || target == active_) return;
  MoveTo(target);
}

void FormFocus::MoveTo(QWidget* target) {
  QPointer<QWidget> left = active_;
  QPointer<QWidget> entering = target;
  ++moves_;
  moving_ = true;
  leftWindow_ = false;
  handedTo_ = nullptr;
  if (left != nullptr) {
    if (auto exit = exit_.find(left); exit != exit_.end()) {
      const std::function<void()> handler = exit->second;
      handler();
    }
  }
  moving_ = false;
  QWidget* landed = handedTo_ != nullptr ? ControlOf(handedTo_) : entering.data();
  handedTo_ = nullptr;
  if (entering != nullptr && (landed != entering || leftWindow_)) SwallowPressOn(entering);
  if (landed == nullptr || landed == left) {
    active_ = left;
    return;
  }
  active_ = landed;
  if (auto enter = enter_.find(landed); enter != enter_.end()) {
    const std::function<void()> handler = enter->second;
    handler();
  }
}

// The mouse press that moved the focus is still on its way to the control
// (Qt gives the focus first); it and its release are dropped. The press goes
// to the part of the control under the mouse (a list's viewport, a combo
// box's edit field), so it is watched for application-wide while it comes.
void FormFocus::SwallowPressOn(QWidget* control) {
  swallowPress_ = control;
  qApp->installEventFilter(this);
  QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(control)] {
    if (swallowPress_ == control) swallowPress_ = nullptr;
    if (swallowPress_ == nullptr && swallowRelease_ == nullptr) qApp->removeEventFilter(this);
  });
}

namespace {

bool IsPartOf(const QObject* watched, const QWidget* control) {
  if (control == nullptr || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(watched);
  return widget == control || control->isAncestorOf(widget);
}

}  // namespace

bool FormFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::Hide) active_ = nullptr;
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (IsPartOf(watched, swallowPress_)) {
        swallowRelease_ = swallowPress_;
        swallowPress_ = nullptr;
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (IsPartOf(watched, swallowRelease_)) {
        swallowRelease_ = nullptr;
        qApp->removeEventFilter(this);
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tarnholt
