/*
 * Builds the about box as a fixed 298×114 dialog with help context 0: a sunken panel holding the
 * program's 32×32 icon, name and version, and an OK button below it.
 */
#include "designer/dialogs/about_box3.h"

#include <QFrame>
#include <QLabel>

#include "designer/designed_controls.h"
#include "designer/program_icon.h"

namespace tarnholt {

TAboutBox3::TAboutBox3(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TAboutBox3", {298, 114}, 0) {
  SetCaption("About Tarnholt");
  Panel1 = Place<QFrame>(this, "Panel1", {8, 8, 282, 64});
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  ProgramIcon = Place<QLabel>(Panel1, "ProgramIcon", {16, 16, 32, 32});
  ProgramIcon->setPixmap(TarnholtIcon().pixmap(32, 32));
  ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ProductName = PlaceLabel(Panel1, "ProductName", 64, 14, "Tarnholt for Delphi");
  Version = PlaceLabel(Panel1, "Version", 64, 34, "Version 4.0");
  // 107 plus half of 84 is 149, half the dialog's 298 width, so the button is centred.
  PlaceOkButton({107, 80, 84, 26});
}

}  // namespace tarnholt
