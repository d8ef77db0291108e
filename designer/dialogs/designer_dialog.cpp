#include "designer/dialogs/designer_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <map>
#include <utility>

#include "designer/designed_controls.h"
#include "designer/help_commands.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/help_context.h"
#include "platform/qt/typed_text_guard.h"
#include "platform/qt/window_placement.h"

namespace tarnholt {

namespace {

// The style looks each icon up in the desktop's icon theme; the dialogs are
// all made at start-up, so each of the three is looked up once.
const QIcon& ButtonIcon(QStyle::StandardPixmap kind) {
  static std::map<QStyle::StandardPixmap, QIcon> icons;
  auto found = icons.find(kind);
  if (found == icons.end())
    found = icons.emplace(kind, QApplication::style()->standardIcon(kind)).first;
  return found->second;
}

}  // namespace

QFont DialogFont() {
  QFont font = QGuiApplication::font();
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

QFont LargeDialogFont() {
  QFont font = QGuiApplication::font();
  font.setPixelSize(13);
  return font;
}

DesignerDialog::DesignerDialog(QWidget* parent, Ui& ui, const char* name, QSize size,
                               int helpContext, const QFont& font)
    : ModalForm(parent), ui_(ui), designedSize_(size) {
  setObjectName(name);
  setFont(font);
  setFixedSize(size);
  SetHelpContext(this, helpContext);
  // Placed once: a dialog moved by the user stays where it was put.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size);
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

std::string DesignerDialog::Caption() const { return Cp1252FromQString(windowTitle()); }

void DesignerDialog::SetCaption(std::string_view caption) {
  setWindowTitle(QStringFromCp1252(caption));
}

void DesignerDialog::showEvent(QShowEvent* event) {
  FitCaption();
  // Shown, the dialog holds all its controls.
  GuardTypedText(this, ui_);
  ModalForm::showEvent(event);
}

void DesignerDialog::changeEvent(QEvent* event) {
  // Before its first showing the dialog may not hold all its controls yet.
  if (event->type() == QEvent::WindowTitleChange && isVisible()) FitCaption();
  ModalForm::changeEvent(event);
}

void DesignerDialog::FitCaption() {
  const int width = std::max(designedSize_.width(), WidthForCaption(*this));
  const int shift = (width - designedSize_.width()) / 2;
  if (width == this->width() && shift == captionShift_) return;
  const QPoint move(shift - captionShift_, 0);
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control != nullptr && !control->isWindow()) control->move(control->pos() + move);
  }
  captionShift_ = shift;
  // It grows or shrinks about its middle, where it stands.
  const int growth = width - this->width();
  setFixedSize(width, designedSize_.height());
  this->move(pos() - QPoint(growth / 2, 0));
}

void DesignerDialog::PlaceOkButton(QRect bounds, std::function<void()> handler) {
  OKBtn = Place<QPushButton>(this, "OKBtn", bounds, "OK");
  OKBtn->setIcon(ButtonIcon(QStyle::SP_DialogOkButton));
  OnButtonClick(OKBtn, std::move(handler), mrOk);
  SetDefaultButton(OKBtn);
}

void DesignerDialog::PlaceCancelButton(QRect bounds) {
  CancelBtn = Place<QPushButton>(this, "CancelBtn", bounds, "Cancel");
  CancelBtn->setIcon(ButtonIcon(QStyle::SP_DialogCancelButton));
  OnButtonClick(CancelBtn, nullptr, mrCancel);
  SetCancelButton(CancelBtn);
}

void DesignerDialog::PlaceHelpButton(QRect bounds) {
  HelpBtn = Place<QPushButton>(this, "HelpBtn", bounds, "&Help");
  HelpBtn->setIcon(ButtonIcon(QStyle::SP_DialogHelpButton));
  OnButtonClick(HelpBtn, [this] { ShowContextHelp(HelpContextOf(this)); });
}

}  // namespace tarnholt
