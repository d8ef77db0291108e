/*
 * Gives every designer dialog its common setup: two fonts built from the application font, a
 * constructor that names, sizes, sets the help context for and centres the dialog, caption access
 * in CP1252, and helpers that place the standard OK, Cancel and Help buttons. The OK button runs
 * the caller's handler with mrOk and becomes the default button, Cancel carries mrCancel with no
 * handler, and Help shows help for the context set in the constructor.
 */
#include "designer/designer_dialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <utility>

#include "designer/designed_controls.h"
#include "designer/help_commands.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/help_context.h"

namespace tarnholt {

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

// The size is fixed, so the centring below works from the size given here.
DesignerDialog::DesignerDialog(QWidget* parent, Ui& ui, const char* name, QSize size,
                               int helpContext, const QFont& font)
    : ModalForm(parent), ui_(ui) {
  setObjectName(name);
  setFont(font);
  setFixedSize(size);
  SetHelpContext(this, helpContext);
  // Placed once: a dialog moved by the user stays where it was put.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // For a 298×114 dialog and an available area centred at (960,520), the frame's centre is
    // (148,56), so it moves to top-left (812,464).
    QRect frame(QPoint(), size);
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

std::string DesignerDialog::Caption() const { return Cp1252FromQString(windowTitle()); }

void DesignerDialog::SetCaption(std::string_view caption) {
  setWindowTitle(QStringFromCp1252(caption));
}

QPushButton* DesignerDialog::PlaceOkButton(QRect bounds, std::function<void()> handler,
                                           const char* name) {
  auto* button = Place<QPushButton>(this, name, bounds, "OK");
  button->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  OnButtonClick(button, std::move(handler), mrOk);
  SetDefaultButton(button);
  return button;
}

QPushButton* DesignerDialog::PlaceCancelButton(QRect bounds, const char* name) {
  auto* button = Place<QPushButton>(this, name, bounds, "Cancel");
  button->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  OnButtonClick(button, nullptr, mrCancel);
  SetCancelButton(button);
  return button;
}

QPushButton* DesignerDialog::PlaceHelpButton(QRect bounds, const char* name) {
  auto* button = Place<QPushButton>(this, name, bounds, "&Help");
  button->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  // The context is read when the button is clicked, so a context changed after construction is the
  // one shown.
  OnButtonClick(button, [this] { ShowContextHelp(HelpContextOf(this)); });
  return button;
}

}  // namespace tarnholt
