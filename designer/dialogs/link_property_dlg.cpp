/*
 * Asks which sub-component property a new property links with. Each activation clears the property
 * box and refills the sub-component combo from the current definition's sub-component variables,
 * selecting the first one or none. OK refuses an empty property name. The Help button opens class
 * help for the data type of the chosen sub-component.
 */
#include "designer/dialogs/link_property_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "definition/component_def.h"
#include "designer/designed_controls.h"
#include "designer/help_commands.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/editable_combo_box.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

TLinkPropertyDlg::TLinkPropertyDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TLinkPropertyDlg", {500, 132}, 0) {
  SetCaption("Link new property with sub-component property");
  Explanation = Place<QLabel>(this, "Explanation", {12, 10, 476, 18});
  PlaceLabel(this, "PropertyLabel", 12, 34, "Property");
  SubcompProp = Place<QLineEdit>(this, "SubcompProp", {12, 52, 200, 22});
  PlaceLabel(this, "SubcompLabel", 224, 34, "of sub-component");
  SubcompName = Place<QComboBox>(this, "SubcompName", {224, 52, 264, 22});
  PlaceOkButton({180, 94, 84, 26}, [this] { OKBtnClick(); });
  PlaceCancelButton({272, 94, 84, 26});
  // Its Help button gives class help on the chosen sub-component's type.
  HelpBtn = Place<QPushButton>(this, "HelpBtn", {364, 94, 124, 26}, "Sub-comp &help");
  OnButtonClick(HelpBtn, [this] { HelpBtnClick(); });
}

void TLinkPropertyDlg::FormActivate() {
  SubcompProp->clear();
  std::vector<std::string> names;
  // Definition items are numbered from 1 to Count.
  for (int i = 1; i <= CurrentDef->Count; ++i) {
    const ItemDef& item = CurrentDef->Item(i);
    if (item.Kind == ItemKind::Variable && item.Var.IsSubComponent) names.push_back(item.Var.Name);
  }
  SetComboItems(SubcompName, std::move(names), true);
  // Index -1 leaves the combo with no choice when the definition has no sub-components.
  SubcompName->setCurrentIndex(SubcompName->count() > 0 ? 0 : -1);
}

void TLinkPropertyDlg::OKBtnClick() {
  if (!SubcompProp->text().isEmpty()) return;
  SetModalResult(mrNone);
  MessageDlg(ui(), "You have not entered a property name.", MsgType::Information, mbOK);
}

// Does nothing when no variable item has the combo's name.
void TLinkPropertyDlg::HelpBtnClick() {
  const std::string name = Cp1252FromQString(SubcompName->currentText());
  for (int i = 1; i <= CurrentDef->Count; ++i) {
    const ItemDef& item = CurrentDef->Item(i);
    // The name is compared case-insensitively against every variable item, not only
    // sub-components, and the first match's data type is used.
    if (item.Kind == ItemKind::Variable && SameText(item.Var.Name, name)) {
      ShowClassHelp(item.Var.DataType);
      return;
    }
  }
}

}  // namespace tarnholt
