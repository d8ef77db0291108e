#pragma once
// Keeps the controls of a form or panel in proportion when it is resized:
// the owner's size and every control's bounds are recorded once, and each
// resize gives every control the same bounds relative to the owner as at the
// start. Both programs' windows use it.
//
// Qt has no component ownership, so "the controls the owner owns" are its
// descendant widgets that carry an object name of their own (designed
// controls are named; the widgets Qt makes inside a combo box or tab widget
// are not, or are named "qt_..."). A widget that its parent's layout places
// fills its parent and is never moved, as a client-aligned control.
//
// Sizes are widget sizes; for a form that is its client area, because on
// Linux the frame is known only once the window manager has shown it.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnholt {

class EResizerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TFormResizer;

// Sender, the control just handled (none for a removed control), height and
// width ratios.
using TPostResizeEvent =
    std::function<void(TFormResizer* sender, QWidget* comp, double heightRatio, double widthRatio)>;

// The recorded bounds of one control.
class TSingleResizer {
 public:
  TSingleResizer(QWidget* control, QWidget* ownerControl);

  // OwnerHeight and OwnerWidth are the owner's current size.
  void ResizeControl(double ownerHeight, double ownerWidth, double heightRatio,
                     double widthRatio);
  void ClearControl() { Control = nullptr; }

  // Becomes none by itself when the control is destroyed.
  QPointer<QWidget> Control;
  bool ScaleHeight = true;
  bool ScaleLeft = true;
  bool ScaleTop = true;
  bool ScaleWidth = true;  // false for a label, which keeps its own width
  int OrigHeight = 0;
  int OrigLeft = 0;
  int OrigTop = 0;
  int OrigWidth = 0;
  int OwnerHeight = 0;
  int OwnerWidth = 0;
  QPointer<QWidget> OwnerControl;
};

class TFormResizer : public QObject {
 public:
  // Owner must be a widget (a form or a panel); the resizer is its child and
  // goes with it.
  explicit TFormResizer(QObject* owner);
  ~TFormResizer() override;

  // Records the layout; later calls do nothing.
  virtual void InitializeResizing();
  // Applies the minimum size and rescales every recorded control; called
  // from the owner's resize handler. Does nothing before the layout is
  // recorded or when the recorded size has no area.
  virtual void ResizeAll();
  virtual void DoPostResize(TFormResizer* sender, QWidget* comp, double heightRatio,
                            double widthRatio);

  bool EnforceMinSize = false;
  TPostResizeEvent OnPostResize;

  bool Initialized() const { return initialized_; }
  const std::vector<std::unique_ptr<TSingleResizer>>& Resizers() const { return resizers_; }

 private:
  QWidget* OwnerWidget() const;

  std::vector<std::unique_ptr<TSingleResizer>> resizers_;
  int origOwnerHeight_ = 0;
  int origOwnerWidth_ = 0;
  bool initialized_ = false;
};

// True when the resizer leaves Control where its parent put it.
bool FillsParent(const QWidget& control);

}  // namespace tarnholt
