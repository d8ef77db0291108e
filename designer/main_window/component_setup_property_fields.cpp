// The main window's fields on the Properties page. The property's boxes
// depend on one another: being inherited, read-only, linked or of an
// indexed or object kind decides which access methods the property may have,
// and each click keeps the boxes, the special kind and the item in step.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/entry_helpers.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "generation/class_declaration.h"
#include "generation/default_bodies.h"
#include "platform/qt/sorted_list_box.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

void SetBox(QCheckBox* box, bool checked, bool enabled) {
  box->setChecked(checked);
  box->setEnabled(enabled);
}

// The names Item gives the unit now that it did not give Before.
std::vector<std::string> NamesAdded(const std::vector<std::string>& before, const ItemDef& item) {
  std::vector<std::string> added;
  for (std::string& name : ItemNames(item)) {
    const auto known = std::find_if(before.begin(), before.end(), [&name](const std::string& old) {
      return SameText(old, name);
    });
    if (known == before.end()) added.push_back(std::move(name));
  }
  return added;
}

}  // namespace

bool TComponentSetupDlg::PropertyNamesFit(QCheckBox* box, const std::vector<std::string>& before,
                                          const std::string& kept) {
  const int index = PageItemIndex[kPropertiesPage];
  const NameCheck check =
      CheckNames(*CurrentDef, NamesAdded(before, CurrentDef->Item(index)), index);
  if (check.Index == -1) return true;
  box->setChecked(!box->isChecked());  // its handler runs again and puts the item back
  MessageDlg(UserInterface(), check.Msg + "  " + kept, MsgType::Information, mbOK);
  return false;
}

void TComponentSetupDlg::PropNameChange() {
  if (Filling || PageItem(kPropertiesPage) == nullptr) return;
  FilterIdentifierEdit("", PropName);
  ChangeWithBodies(*ChangedItem(kPropertiesPage), *CurrentDef,
                   [this](ItemDef& item) { item.Prop.Name = Text(PropName->text()); });
  UpdatePropertyLabels();
}

void TComponentSetupDlg::PropTypeChange() {
  ItemDef* item = ChangedItem(kPropertiesPage);
  if (item == nullptr) return;
  PropertyDef& prop = item->Prop;
  const std::string type = Text(PropType->currentText());
  ChangeWithBodies(*item, *CurrentDef, [&type](ItemDef& changed) {
    changed.Prop.PropType = type;
    changed.Prop.SP = DefaultSpecialType(changed.Prop);
  });
  FollowTypeWithDefault(type, prop.PropDefault, PropDefault);
  if (!prop.IN) {
    PropSpecialCombo->SetDataType(type);
    PropSpecialCombo->SetSelection(prop.SP);
  }
  UpdatePropertyLabels();
}

void TComponentSetupDlg::PropDefaultChange() {
  setAsideDefault_.clear();
  if (ItemDef* item = ChangedItem(kPropertiesPage))
    item->Prop.PropDefault = Text(PropDefault->currentText());
}

void TComponentSetupDlg::PropDescriptionChange() {
  if (ItemDef* item = ChangedItem(kPropertiesPage)) item->Descr = Text(PropDescription->text());
}

void TComponentSetupDlg::InheritedPropClick() {
  ItemDef* item = ChangedItem(kPropertiesPage);
  if (item == nullptr) return;
  PropertyDef& prop = item->Prop;
  const std::vector<std::string> before = ItemNames(*item);
  prop.IN = InheritedProp->isChecked();
  // A property of the class's own declares its field and access methods.
  if (!PropertyNamesFit(InheritedProp, before, prop.Name + " stays inherited.")) return;
  if (prop.IN) {
    // The parent's own access methods serve, and it decides the kind.
    SetBox(UseReadMethod, false, false);
    SetBox(UseWriteMethod, false, false);
    prop.RM = false;
    prop.WM = false;
    PropSpecialCombo->SetSelection(psNone);
    PropSpecialCombo->setEnabled(false);
    prop.SP = psNone;
  } else {
    for (QCheckBox* box : {UseReadMethod, UseWriteMethod, ReadOnly}) box->setEnabled(true);
    PropSpecialCombo->SetDataType(prop.PropType);
    prop.SP = DefaultSpecialType(prop);
    PropSpecialCombo->setEnabled(true);
    PropSpecialCombo->SetSelection(prop.SP);
    // The class's own property of an object type needs the type's unit.
    AddUnitOfItemClass(*item);
  }
  UpdatePropertyLabels();
}

void TComponentSetupDlg::ReadOnlyClick() {
  ItemDef* item = ChangedItem(kPropertiesPage);
  if (item == nullptr) return;
  PropertyDef& prop = item->Prop;
  prop.RO = ReadOnly->isChecked();
  if (prop.RO) {
    PropEditorBtn->setEnabled(false);
    SetBox(UseWriteMethod, false, false);
    prop.WM = false;
  } else if (IsIndexedKind(prop.SP)) {
    // An array property has no field to write: it writes through its method.
    SetBox(UseWriteMethod, true, false);
    prop.WM = true;
    PropEditorBtn->setEnabled(true);
  } else if (prop.Link.empty()) {
    UseWriteMethod->setEnabled(!prop.IN);
    PropEditorBtn->setEnabled(true);
  } else {
    // A linked property writes through its link's write method.
    SetBox(UseWriteMethod, true, false);
    prop.WM = true;
    PropEditorBtn->setEnabled(true);
  }
  UpdatePropertyLabels();
}

void TComponentSetupDlg::UseReadMethodClick() {
  if (ItemDef* item = ChangedItem(kPropertiesPage)) item->Prop.RM = UseReadMethod->isChecked();
}

void TComponentSetupDlg::UseWriteMethodClick() {
  if (ItemDef* item = ChangedItem(kPropertiesPage)) item->Prop.WM = UseWriteMethod->isChecked();
}

void TComponentSetupDlg::UnpublishPropClick() {
  ItemDef* item = ChangedItem(kPropertiesPage);
  if (item == nullptr) return;
  PropertyDef& prop = item->Prop;
  const std::vector<std::string> before = ItemNames(*item);
  prop.Hide = UnpublishProp->isChecked();
  // Hiding an inherited property declares a field for it.
  if (!PropertyNamesFit(UnpublishProp, before, prop.Name + " stays published.")) return;
  if (prop.IN && prop.Hide) {
    SetBox(UseReadMethod, false, false);
    SetBox(UseWriteMethod, false, false);
    prop.RM = false;
    prop.WM = false;
  }
  UpdatePropertyLabels();
}

void TComponentSetupDlg::PropSpecialComboChange() {
  ItemDef* item = ChangedItem(kPropertiesPage);
  if (item == nullptr) return;
  PropertyDef& prop = item->Prop;
  ChangeWithBodies(*item, *CurrentDef,
                   [this](ItemDef& changed) { changed.Prop.SP = PropSpecialCombo->Selection(); });
  AddUnitOfItemClass(*item);
  switch (prop.SP) {
    case psIndexedI:
    case psIndexedIJ:
    case psIndexedString:
      // An array property has no storage field: both methods are needed.
      SetBox(UseReadMethod, true, false);
      SetBox(UseWriteMethod, true, false);
      prop.RM = true;
      prop.WM = true;
      break;
    case psLinkComponent:
    case psObjectManualCreate:
      SetBox(UseWriteMethod, false, true);
      prop.WM = false;
      UseReadMethod->setEnabled(true);
      break;
    case psObjectAutoCreate:
      // The owned object is assigned, not replaced, through the write method.
      SetBox(UseWriteMethod, true, true);
      prop.WM = true;
      UseReadMethod->setEnabled(true);
      break;
    case psNone:
      if (!prop.IN && prop.Link.empty()) {
        UseReadMethod->setEnabled(true);
        UseWriteMethod->setEnabled(true);
      }
      break;
  }
  UpdatePropertyLabels();
}

void TComponentSetupDlg::PropTypeExit() {
  setAsideDefault_.clear();
  // The type as left brings its unit, not each class passed while typing it.
  if (ItemDef* item = PageItem(kPropertiesPage)) AddUnitOfItemClass(*item);
  if (!ExitActsOn(kPropertiesPage)) return;
  // Typing keeps brackets out of the box; a pasted type may still hold them.
  // An inherited property's type is not declared.
  const PropertyDef& prop = PageItem(kPropertiesPage)->Prop;
  if (const std::string problem = prop.IN ? std::string() : PropertyTypeNameProblem(prop);
      !problem.empty()) {
    MessageDlg(UserInterface(), problem, MsgType::Warning, mbOK);
    return GiveFocusBack(PropType);
  }
  LeaveListedField(kPropertiesPage, PropType, PropType->currentText().isEmpty(),
                   "data type for the selected property");
}

void TComponentSetupDlg::PropDefaultExit() { DefaultFieldExit(kPropertiesPage); }

void TComponentSetupDlg::PropNameEnter() { EnterItemEdit(PropName, PropListBox); }
void TComponentSetupDlg::PropDescriptionEnter() { EnterItemEdit(PropDescription, PropListBox); }

}  // namespace tarnholt
