/*
 * Builds the list line that stands for each item, finds an item again from its line, and shows the
 * selected item of a page in that page's controls. ShowSelectedItem is the entry point. It maps
 * the selected line to an item index through FindItemByListEntry, records both in PageListIndex
 * and PageItemIndex, and calls the page's Show function. Field handlers read those indexes through
 * PageItem. RefreshCurrentListEntry rewrites the selected line from the stored item, so the line
 * keeps matching ListEntryText after an edit.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "definition/item_rules.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/prop_special_combo.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "generation/class_declaration.h"
#include "platform/qt/form_focus.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"

// The main window's view of one item: the list line tied to it, and the
// item shown in its page's controls.

namespace tarnholt {

namespace {

// Only property and variable lines are cut to this many characters; method headers and event names
// are kept whole.
constexpr std::size_t kMaxListLineLength = 67;

// Tells which item kinds a page's list can show. This keeps a lookup from matching an item of
// another page that has the same text; the events page takes both new and inherited events.
bool PageSearches(int page, ItemKind kind) {
  switch (page) {
    case kMainPage:
      return kind == ItemKind::Main;
    case kPropertiesPage:
      return kind == ItemKind::Property;
    case kMethodsPage:
      return kind == ItemKind::Method;
    case kEventsPage:
      return kind == ItemKind::ExistingEvent || kind == ItemKind::NewEvent;
    case kVariablesPage:
      return kind == ItemKind::Variable;
    default:
      return false;
  }
}

}  // namespace

// The main item gives an empty line. For example, a property named Color of type TColor gives
// "Color : TColor".
std::string ListEntryText(const ItemDef& item) {
  std::string line;
  switch (item.Kind) {
    case ItemKind::Property:
      line = item.Prop.Name + " : " + item.Prop.PropType;
      break;
    case ItemKind::ExistingEvent:
      line = item.Event.Name.str();
      break;
    case ItemKind::Method:
      line = item.Method.Header.str();
      break;
    case ItemKind::Variable:
      line = item.Var.Name + " : " + item.Var.DataType;
      break;
    case ItemKind::NewEvent:
      line = item.NewEvent.Name.str();
      break;
    case ItemKind::Main:
      break;
  }
  // An 80-character "Name : Type" line keeps its first 67 characters. FindItemByListEntry compares
  // against this same cut text, so the item is still found.
  if ((item.Kind == ItemKind::Property || item.Kind == ItemKind::Variable) &&
      line.size() > kMaxListLineLength)
    line.resize(kMaxListLineLength);
  return line;
}

// Items are numbered from 1. The first matching item wins when two items give the same line, and
// -1 means none matched.
int FindItemByListEntry(const ComponentDef& def, std::string_view text, int page) {
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    if (PageSearches(page, item.Kind) && ListEntryText(item) == text) return i;
  }
  return -1;
}

// "hidden" only when the property is both unpublished and inherited; otherwise the text is the
// name of its scope.
std::string PropertyVisibilityText(const PropertyDef& prop) {
  if (prop.Hide && prop.IN) return "hidden";
  std::string text;
  ScopeName(PropertyScope(prop), text);
  return text;
}

// The kind is used only by the events page, to choose between a new and an inherited event.
void TComponentSetupDlg::ShowSelectedItem(SortedListBox* listBox, ItemKind kind) {
  const int page = CurrentPage();
  const auto slot = static_cast<std::size_t>(page);
  // Setting the controls below may run their handlers, so the modified state is put back at the
  // end; showing an item never counts as an edit.
  const bool keptModified = Modified;
  // Kept alive until the method returns, including the early return for no selection.
  FillingScope filling;
  const int line = listBox->ItemIndex();
  if (line < 0) {
    // Without a selected line there is no item: Delete, Code and Text would
    // act on the one shown before.
    EnablePageControls(page, false);
    PageListIndex[slot] = -1;
    PageItemIndex[slot] = -1;
    EnableItemButtons(page);
    return;
  }
  // A selected line that matches no item of this page throws, and leaves the page's indexes as
  // they were.
  const std::string text = listBox->Line(line);
  const int index = FindItemByListEntry(*CurrentDef, text, page);
  if (index < 0)
    throw std::runtime_error("Item \"" + text + "\" could not be found after listbox click on tab " +
                             std::to_string(page));
  for (QPushButton* button : {DeleteBtn, CodeBtn, HelpTextBtn}) button->setEnabled(true);
  // Stored before the page's Show function runs, because PageItem and UpdatePropertyLabels read
  // these indexes to find the item.
  PageItemIndex[slot] = index;
  PageListIndex[slot] = line;
  EnablePageControls(page, true);
  const ItemDef& item = CurrentDef->Item(index);
  switch (page) {
    case kPropertiesPage:
      ShowProperty(item);
      break;
    case kMethodsPage:
      ShowMethod(item);
      break;
    case kEventsPage:
      ShowEvent(item, kind);
      break;
    case kVariablesPage:
      ShowVariable(item);
      break;
    default:
      break;
  }
  Modified = keptModified;
}

// EnablePageControls has just enabled the page, so each case below only disables what does not
// apply to this property.
void TComponentSetupDlg::ShowProperty(const ItemDef& item) {
  const PropertyDef& prop = item.Prop;
  InheritedProp->setChecked(prop.IN);
  ReadOnly->setChecked(prop.RO);
  ShowName(PropName, prop.Name);
  SetComboText(PropType, prop.PropType);
  // An indexed property has neither read nor write method boxes.
  if (IsIndexedKind(prop.SP)) {
    UseReadMethod->setEnabled(false);
    UseWriteMethod->setEnabled(false);
  }
  // A linked property takes its accessors and inheritance from the link, so these choices are
  // locked and the label names the link.
  if (!prop.Link.empty()) {
    UseReadMethod->setEnabled(false);
    UseWriteMethod->setEnabled(false);
    InheritedProp->setEnabled(false);
    if (IsObjectKind(prop.SP)) ReadOnly->setEnabled(false);
    PropSpecialCombo->setEnabled(false);
    SetLabelText(VarOrLinkLabel, "Links with:");
  } else {
    SetLabelText(VarOrLinkLabel, "Variable:");
  }
  // A new object property has no default: the box is emptied and disabled. An inherited object
  // property still shows its stored default.
  if (IsObjectKind(prop.SP) && !prop.IN) {
    PropDefault->setCurrentText(QString());
    PropDefault->setEnabled(false);
  } else {
    SetComboText(PropDefault, prop.PropDefault);
  }
  SetLabelText(PropVisibilityLabel, Q(PropertyVisibilityText(prop)));
  PropSpecialCombo->SetDataType(prop.PropType);
  PropSpecialCombo->SetSelection(prop.SP);
  UseReadMethod->setChecked(prop.RM);
  UnpublishProp->setChecked(prop.Hide);
  PropEditorBtn->setEnabled(!prop.RO);
  // Whether a property is inherited comes first: it then has no read or write method and no
  // special kind choice. Next comes read-only, which leaves no write method.
  if (prop.IN) {
    UseReadMethod->setChecked(false);
    UseReadMethod->setEnabled(false);
    UseWriteMethod->setChecked(false);
    UseWriteMethod->setEnabled(false);
    PropSpecialCombo->SetDataType("");
  } else if (prop.RO) {
    UseWriteMethod->setChecked(false);
    UseWriteMethod->setEnabled(false);
  } else {
    // The write method box is usable only for a property that is neither linked nor indexed.
    UseWriteMethod->setEnabled(prop.Link.empty() && !IsIndexedKind(prop.SP));
    UseWriteMethod->setChecked(prop.WM);
  }
  SetEditText(PropDescription, item.Descr);
  // Called last because it reads the name edit and the inherited box set above.
  UpdatePropertyLabels();
}

void TComponentSetupDlg::ShowMethod(const ItemDef& item) {
  const MethodDef& method = item.Method;
  // A stored kind beyond the combo's entries shows no selection.
  MethodKind->setCurrentIndex(method.MethodKind < MethodKind->count() ? method.MethodKind : -1);
  ShowName(MethodHeader, method.Header);
  MethodScope->SetItemIndex(method.S);
  // Entry 0 means override. Otherwise entry Mode+1 is shown, the inverse of DoOverrideChange; for
  // example, Mode 0 shows entry 1. A Mode above mmStatic leaves the combo as it was.
  if (method.Ov)
    DoOverride->setCurrentIndex(0);
  else if (method.Mode <= mmStatic)
    DoOverride->setCurrentIndex(method.Mode + 1);
  SetComboText(WinMessage, method.WinMessage);
  SetEditText(MethodDescription, item.Descr);
}

void TComponentSetupDlg::ShowEvent(const ItemDef& item, ItemKind kind) {
  SetEditText(EventDescription, item.Descr);
  // A new event cannot override a handler, and its handler declaration box shows its argument
  // list. An inherited event leaves these controls as they were enabled before and shows its
  // handler declaration.
  if (kind == ItemKind::NewEvent) {
    ShowName(EventName, item.NewEvent.Name);
    OverrideHandlerCheckBox->setChecked(false);
    OverrideHandlerCheckBox->setEnabled(false);
    PublishCheckBox->setEnabled(true);
    PublishCheckBox->setChecked(item.NewEvent.P);
    HandlerDecl->setEnabled(true);
    SetEditText(HandlerDecl, item.NewEvent.Arglist);
  } else {
    ShowName(EventName, item.Event.Name);
    OverrideHandlerCheckBox->setChecked(item.Event.Ov);
    PublishCheckBox->setChecked(item.Event.P);
    SetEditText(HandlerDecl, item.Event.HandlerDecl);
  }
}

void TComponentSetupDlg::ShowVariable(const ItemDef& item) {
  const VariableDef& var = item.Var;
  // Cleared so that a rename on this page starts a fresh list of linked properties for this
  // variable.
  followingLinks_ = {};
  SetComboText(VariableDataType, var.DataType);
  // An object variable takes no initial value and shows the create/free label instead.
  if (var.IsObject) {
    VariableDefault->setCurrentText(QString());
    VariableDefault->setEnabled(false);
    VarCreateFreeLabel->setVisible(true);
  } else {
    SetComboText(VariableDefault, var.Default);
    VarCreateFreeLabel->setVisible(false);
  }
  ShowName(VariableName, var.Name);
  VariableScope->SetItemIndex(var.Sc);
  SetEditText(VariableDescription, item.Descr);
  VariableIsObject->setChecked(var.IsObject);
  VariableIsSubComponent->setChecked(var.IsSubComponent);
}

// Does nothing unless the properties page has a valid item.
void TComponentSetupDlg::UpdatePropertyLabels() {
  const int index = PageItemIndex[kPropertiesPage];
  if (index < 1 || index > CurrentDef->Count) return;
  const PropertyDef& prop = CurrentDef->Item(index).Prop;
  QString varName;
  // The field label is shown only for a named, non-inherited, non-indexed property. It is the link
  // if there is one, else "F" plus the name as typed, so "Color" gives "FColor".
  if (!PropName->text().isEmpty() && !InheritedProp->isChecked() && !IsIndexedKind(prop.SP))
    varName = !prop.Link.empty() ? Q(prop.Link) : "F" + PropName->text();
  SetLabelText(PropVarName, varName);
  SetLabelText(PropVisibilityLabel, Q(PropertyVisibilityText(prop)));
}

// Finds the line by ListEntryText, so the item's stored fields must still give the text the list
// shows. The list then takes the focus and the selection, and the item is shown.
void TComponentSetupDlg::SelectItemInList(int page, const ItemDef& item) {
  SortedListBox* listBox = PageListBox(page);
  if (listBox == nullptr) return;
  const int line = listBox->IndexOf(ListEntryText(item));
  Focus().SetActiveControl(listBox);
  listBox->SetItemIndex(line);
  ShowSelectedItem(listBox, item.Kind);
}

void TComponentSetupDlg::RefreshCurrentListEntry(SortedListBox* listBox) {
  // The list's own page, which is the current page unless the field was
  // left by a change of page.
  int page = kPropertiesPage;
  while (page < kPageCount && PageListBox(page) != listBox) ++page;
  // A list box that belongs to no page is left alone.
  if (page == kPageCount) return;
  const int line = PageListIndex[static_cast<std::size_t>(page)];
  const int index = PageItemIndex[static_cast<std::size_t>(page)];
  // Nothing happens without a selected line or with an index outside the definition.
  if (line < 0 || index < 1 || index > CurrentDef->Count) return;
  // The line is rewritten from the stored item so a later FindItemByListEntry matches it after a
  // rename, and the line is selected again.
  listBox->SetLine(line, ListEntryText(CurrentDef->Item(index)));
  listBox->SetItemIndex(line);
}

}  // namespace tarnholt
