/*
 * Scales a window's designed controls with the window. InitializeResizing records the owner's size
 * and one TSingleResizer for each designed child; each ResizeAll multiplies every recorded
 * control's bounds by the ratios of the owner's new size to that recorded size, then calls
 * OnPostResize for the control. InitializeResizing must run while the owner still has its designed
 * size, since every later size is measured against it. It runs once, so controls made after it are
 * never scaled.
 */
#include "designer/form_resizer.h"

#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <cmath>

namespace tarnholt {

namespace {

// Searches nested layouts too; empty items are skipped.
bool LayoutHolds(const QLayout& layout, const QWidget* widget) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item == nullptr) continue;
    if (item->widget() == widget) return true;
    if (item->layout() != nullptr && LayoutHolds(*item->layout(), widget)) return true;
  }
  return false;
}

// Rounds half to even, as the old run-time library's Round did.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// A designed control: named by its form, not a window of its own, and not
// the menu bar (menus are no controls of the form's layout).
bool IsDesignedControl(const QWidget& widget) {
  const QString name = widget.objectName();
  // Unnamed widgets and those named with Qt's internal "qt_" prefix are skipped.
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
  if (widget.isWindow()) return false;
  if (qobject_cast<const QMenuBar*>(&widget) != nullptr) return false;
  return true;
}

}  // namespace

// A control in its parent's layout is placed by that layout, so ResizeControl leaves it alone.
bool FillsParent(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  if (parent == nullptr || parent->layout() == nullptr) return false;
  return LayoutHolds(*parent->layout(), &control);
}

TSingleResizer::TSingleResizer(QWidget* control, QWidget* ownerControl) {
  if (control == nullptr) throw EResizerException("TSingleResizer created without a component link");
  if (ownerControl == nullptr)
    throw EResizerException("TSingleResizer created without a parent form link");
  Control = control;
  OwnerControl = ownerControl;
  const QRect bounds = control->geometry();
  OrigHeight = bounds.height();
  OrigLeft = bounds.x();
  OrigTop = bounds.y();
  OrigWidth = bounds.width();
  OwnerHeight = ownerControl->height();
  OwnerWidth = ownerControl->width();
  // Labels keep their designed width.
  ScaleWidth = qobject_cast<QLabel*>(control) == nullptr;
}

void TSingleResizer::ResizeControl(double ownerHeight, double ownerWidth, double heightRatio,
                                   double widthRatio) {
  QWidget* control = Control.data();
  // A control that is gone (null) or placed by a layout is left as it is.
  if (control == nullptr || FillsParent(*control)) return;
  const QRect current = control->geometry();
  int left = current.x();
  int top = current.y();
  int width = current.width();
  int height = current.height();
  // Back at the recorded size the recorded bounds return exactly, so that
  // repeated resizing never drifts.
  if (RoundEven(ownerHeight) == OwnerHeight && RoundEven(ownerWidth) == OwnerWidth) {
    if (ScaleHeight) height = OrigHeight;
    if (ScaleWidth) width = OrigWidth;
    if (ScaleLeft) left = OrigLeft;
    if (ScaleTop) top = OrigTop;
  } else {
    // Example: owner width 400 grown to 600 gives ratio 1.5; OrigLeft 75 becomes 112.5, rounded to
    // 112, and OrigWidth 50 becomes 75.
    if (ScaleHeight) height = RoundEven(OrigHeight * heightRatio);
    if (ScaleWidth) width = RoundEven(OrigWidth * widthRatio);
    if (ScaleLeft) left = RoundEven(OrigLeft * widthRatio);
    if (ScaleTop) top = RoundEven(OrigTop * heightRatio);
  }
  control->setGeometry(left, top, width, height);
}

TFormResizer::TFormResizer(QObject* owner) : QObject(owner) {
  if (owner == nullptr) throw EResizerException("TFormResizer created without an owner");
  // OwnerWidget casts the parent to QWidget, which holds only while the parent is this widget
  // owner.
  if (!owner->isWidgetType()) throw EResizerException("TFormResizer owner must be a panel or form");
}

TFormResizer::~TFormResizer() = default;

QWidget* TFormResizer::OwnerWidget() const { return static_cast<QWidget*>(parent()); }

void TFormResizer::InitializeResizing() {
  if (initialized_) return;
  initialized_ = true;
  QWidget* owner = OwnerWidget();
  origOwnerHeight_ = owner->height();
  origOwnerWidth_ = owner->width();
  // Children in creation order, depth first: the owner's component order.
  for (QWidget* control : owner->findChildren<QWidget*>()) {
    if (IsDesignedControl(*control))
      resizers_.push_back(std::make_unique<TSingleResizer>(control, owner));
  }
}

void TFormResizer::ResizeAll() {
  // Nothing happens before InitializeResizing, or when a recorded owner size of zero would be
  // divided by.
  if (!initialized_ || origOwnerHeight_ <= 0 || origOwnerWidth_ <= 0) return;
  QWidget* owner = OwnerWidget();
  int height = owner->height();
  int width = owner->width();
  if (EnforceMinSize) {
    // A window's new size may reach the widget only later, so the size asked
    // for is the size used.
    if (height < origOwnerHeight_) {
      height = origOwnerHeight_;
      owner->resize(width, height);
    }
    if (width < origOwnerWidth_) {
      width = origOwnerWidth_;
      // Height already holds its raised value, so this second resize keeps both minimums.
      owner->resize(width, height);
    }
  }
  const double h = height;
  const double w = width;
  const double heightRatio = h / origOwnerHeight_;
  const double widthRatio = w / origOwnerWidth_;
  for (const auto& resizer : resizers_) {
    resizer->ResizeControl(h, w, heightRatio, widthRatio);
    // OnPostResize runs after each control, with the same ratios.
    DoPostResize(this, resizer->Control.data(), heightRatio, widthRatio);
  }
}

void TFormResizer::DoPostResize(TFormResizer* sender, QWidget* comp, double heightRatio,
                                double widthRatio) {
  if (OnPostResize) OnPostResize(sender, comp, heightRatio, widthRatio);
}

}  // namespace tarnholt
