/*
 * Lays out the two-button choice and its Cancel button. Activation clears TopChosen, so it ends up
 * true only when the top button was pressed.
 */
#include "designer/dialogs/two_button_dlg.h"

#include <QPushButton>

#include "designer/designed_controls.h"

namespace tarnholt {

namespace {

constexpr int kHelpContext = 501;

}  // namespace

TTwoButtonDlg::TTwoButtonDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TTwoButtonDlg", {260, 132}, kHelpContext) {
  TopBtn = Place<QPushButton>(this, "TopBtn", {20, 14, 220, 26});
  BottomBtn = Place<QPushButton>(this, "BottomBtn", {20, 50, 220, 26});
  PlaceCancelButton({88, 96, 84, 26});
  // Both buttons close with mrOk, so TopChosen is the only thing that tells them apart.
  OnButtonClick(TopBtn, [this] { TopChosen = true; }, mrOk);
  OnButtonClick(BottomBtn, [this] { TopChosen = false; }, mrOk);
}

void TTwoButtonDlg::FormActivate() { TopChosen = false; }

}  // namespace tarnholt
