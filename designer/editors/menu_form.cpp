/*
 * Builds the modal window's frame: a zero-margin vertical layout that puts the menu bar above
 * ClientArea, the bold design font, and a designed client size applied again when the window first
 * shows. Controls come later through EnsureControls, which setVisible calls before any show.
 * ClientArea's resize events reach FormResize only once the controls exist, so a subclass's
 * FormResize never finds its control fields still null.
 */
#include "designer/editors/menu_form.h"

#include <QEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/qt/window_placement.h"

namespace tarnholt {

namespace {

// The designed windows' frame around the client area.
constexpr int kFrameWidth = 8;
// Added to ClientArea's size to give the designed outer size; the height takes in title bar,
// borders and menu bar.
constexpr int kFrameHeight = 46;

}  // namespace

MenuForm::MenuForm(QWidget* parent, const char* menuName, QSize clientSize, int fontPixels)
    : ModalForm(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  QFont designFont = font();
  designFont.setPixelSize(fontPixels);
  designFont.setBold(true);
  setFont(designFont);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(menuName);
  layout->setMenuBar(menuBar_);
  ClientArea = new QWidget(this);
  ClientArea->setObjectName("ClientArea");
  layout->addWidget(ClientArea);
  ClientArea->installEventFilter(this);
  // The menu bar has no menus yet, so its height hint may be short; showEvent sizes the window
  // again.
  resize(clientSize.width(), clientSize.height() + menuBar_->sizeHint().height());
  designedClientSize_ = clientSize;
}

MenuForm::~MenuForm() = default;

int MenuForm::OuterWidth() const { return ClientArea->width() + kFrameWidth; }

int MenuForm::OuterHeight() const { return ClientArea->height() + kFrameHeight; }

void MenuForm::EnsureControls() {
  // The flag is set before CreateControls, so a show or call made from inside CreateControls does
  // not make the controls twice.
  if (controlsMade_) return;
  controlsMade_ = true;
  CreateControls();
}

void MenuForm::setVisible(bool visible) {
  if (visible) EnsureControls();
  ModalForm::setVisible(visible);
}

void MenuForm::showEvent(QShowEvent* event) {
  ModalForm::showEvent(event);
  // The menu bar's height is known once its menus are in.
  if (designedClientSize_.isValid()) {
    resize(designedClientSize_.width(), designedClientSize_.height() + menuBar_->sizeHint().height());
    // Cleared so later shows keep the size the user left; only the centring repeats.
    designedClientSize_ = QSize();
  }
  CenterOnScreen(*this);
}

bool MenuForm::eventFilter(QObject* watched, QEvent* event) {
  // Resizes that arrive before the controls exist are dropped.
  if (watched == ClientArea && event->type() == QEvent::Resize && controlsMade_) FormResize();
  return ModalForm::eventFilter(watched, event);
}

}  // namespace tarnholt
