#include "designer/dialogs/designer_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <map>
#include <utility>

#include "designer/designed_controls.h"
#include "designer/help_commands.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/help_context.h"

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
    : ModalForm(parent), ui_(ui) {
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
