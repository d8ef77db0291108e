/*
 * Asks whether a property's read or write method is to be edited. Each of the two buttons sets
 * PropItem's EditRead flag and ends the dialog with mrOk; Cancel is the only other button.
 * Activation puts the property's name in the caption.
 */
#include "designer/dialogs/prop_read_wri_dlg.h"

#include <QFrame>
#include <QPushButton>

#include "designer/designed_controls.h"

namespace tarnholt {

namespace {

constexpr int kHelpContext = 501;

}  // namespace

TPropReadWriDlg::TPropReadWriDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TPropReadWriDlg", {300, 132}, kHelpContext) {
  Bevel1 = Place<QFrame>(this, "Bevel1", {8, 8, 284, 82});
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);
  EditReadBtn = Place<QPushButton>(Bevel1, "EditReadBtn", {12, 10, 260, 26},
                                   "Edit property's &read method");
  EditWriteBtn = Place<QPushButton>(Bevel1, "EditWriteBtn", {12, 46, 260, 26},
                                    "Edit property's &write method");
  PlaceCancelButton({108, 98, 84, 26});
  OnButtonClick(EditReadBtn, [this] { PropItem.Prop.EditRead = true; }, mrOk);
  OnButtonClick(EditWriteBtn, [this] { PropItem.Prop.EditRead = false; }, mrOk);
}

void TPropReadWriDlg::FormActivate() { SetCaption("Property " + PropItem.Prop.Name); }

}  // namespace tarnholt
