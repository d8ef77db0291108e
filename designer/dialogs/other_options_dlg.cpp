#include "designer/dialogs/other_options_dlg.h"

#include "designer/designed_controls.h"
#include "designer/entries/copyright_combo.h"
#include "platform/qt/radio_group.h"

namespace tarnholt {

namespace {

constexpr int kHelpContext = 220;

}  // namespace

TOtherOptionsDlg::TOtherOptionsDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TOtherOptionsDlg", {400, 210}, kHelpContext) {
  SetCaption("Other options");
  PlaceLabel(this, "DefaultCopyrightLabel", 12, 12, "Default copyright line:");
  DefaultCopyright = Place<TCopyrightCombo>(this, "DefaultCopyright", {12, 30, 376, 22});
  // The order of these three choices is the order of the indexes 0 to 2 that the caller stores.
  CodeViewOptions = Place<RadioGroup>(this, "CodeViewOptions", {12, 62, 376, 100},
                                      "Code viewing options...",
                                      QStringList{"Ask whether to display code after generating",
                                                  "Always display code after generating",
                                                  "Never display code after generating"});
  PlaceOkButton({120, 172, 84, 26});
  PlaceCancelButton({212, 172, 84, 26});
  PlaceHelpButton({304, 172, 84, 26});
}

}  // namespace tarnholt
