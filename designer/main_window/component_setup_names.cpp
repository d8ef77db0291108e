// The main window's name fields: the new class and unit names on the Main
// page and the name (a method's header) of each list page's item. A name
// that the checks refuse never stays behind in the definition: whichever
// way the focus leaves the field (Tab, a click on a list, a button or
// another page's tab, a menu command or a shortcut), the complaint comes
// and the focus stays on the field, with the same item shown. The commands
// that write files, or that fill the pages again, give the same complaint
// instead of running while the field holds a refused name. A field refuses
// only the names it holds, which it can mend: a clash made through another
// field or box (an inherited event's handler, a property's boxes) is told
// there, and generating checks the whole definition. A method's header that
// does not parse or fit its kind is warned of and let go: the kind box and
// the message box beside it may be what mends it.

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "definition/method_header.h"
#include "definition/uses_list.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/entry_helpers.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "platform/qt/form_focus.h"
#include "platform/qt/sorted_list_box.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

int TComponentSetupDlg::NameFieldPage(const QWidget* field) const {
  if (field == nullptr) return -1;
  if (field == NewClassName || field == UnitName) return kMainPage;
  if (field == PropName) return kPropertiesPage;
  if (field == MethodHeader) return kMethodsPage;
  if (field == EventName) return kEventsPage;
  if (field == VariableName) return kVariablesPage;
  return -1;
}

std::function<void()> TComponentSetupDlg::NameRefusal(QWidget* field) {
  Ui& ui = UserInterface();
  auto missing = [&ui](const char* what) { return [&ui, what] { ReportMissingEntry(ui, what); }; };
  auto note = [&ui](std::string text) {
    return [&ui, text] { MessageDlg(ui, text, MsgType::Information, mbOK); };
  };
  const std::string text = Text(static_cast<QLineEdit*>(field)->text());
  // Beyond a missing name, which only this field can give, a name as it was
  // shown or last taken is not looked at again: a fault it has (read so from
  // a file, or made by another field, such as a handler named as a method)
  // is the generators' check to name, and no reason to hold the user here.
  const auto settled = settledNames_.find(field);
  const bool unchanged = settled != settledNames_.end() && settled->second == text;
  if (field == NewClassName || field == UnitName) {
    if (text.empty())
      return missing(field == NewClassName ? "name for the new class" : "name for the unit");
    if (unchanged) return {};
    if (const std::string problem = IdentifierProblem(text); !problem.empty()) return note(problem);
    return {};
  }
  const int page = NameFieldPage(field);
  const int index = PageItemIndex[static_cast<std::size_t>(page)];
  const ItemDef& item = CurrentDef->Item(index);
  // The names the field holds; all the item gives the unit unless said.
  std::vector<std::string> names = ItemNames(item);
  switch (page) {
    case kPropertiesPage:
      if (text.empty()) return missing("name for the selected property");
      break;
    case kMethodsPage:
      if (text.empty()) return missing("header for the selected method");
      if (unchanged) return {};
      // A header that does not parse or does not fit its kind is only warned
      // of when the field is left, so that the kind box can still mend it;
      // generating refuses it. Its names are not looked at.
      if (!CheckMethodHeader(text, item.Method.MethodKind).empty()) return {};
      break;
    case kEventsPage:
      if (text.empty() || UpperCase(text) == "ON") return missing("name for the selected event");
      // An inherited event's handler is the handler box's to change.
      if (item.Kind == ItemKind::ExistingEvent) names = {ItemName(item)};
      break;
    default:
      if (text.empty()) return missing("name for the variable");
      break;
  }
  if (unchanged) return {};
  // Two items of one name, a reserved word or no identifier would give a
  // unit that no Delphi compiles; Add refuses such a name in the same words.
  const NameCheck check = CheckNames(*CurrentDef, names, index);
  if (check.Index == -1) return {};
  return [&ui, msg = check.Msg] { InformBox(ui, msg, "Add"); };
}

void TComponentSetupDlg::ShowName(QLineEdit* field, std::string_view name) {
  SetEditText(field, name);
  settledNames_[field] = Text(field->text());
}

bool TComponentSetupDlg::NameAccepted(QWidget* field,
                                      const std::function<void()>& beforeComplaint) {
  // An event's whole name typed over the "On" the box keeps gives "OnOnClick";
  // the name dialog takes such a name with one prefix, and so does the box.
  // A name as shown or last taken is left as it is.
  const auto settled = settledNames_.find(field);
  const std::string typed = Text(static_cast<QLineEdit*>(field)->text());
  if (field == EventName && (settled == settledNames_.end() || settled->second != typed)) {
    if (const std::string once = PrefixedOnce("On", typed); once != typed)
      SetEditText(EventName, once);  // its change handler stores it
  }
  const std::function<void()> complain = NameRefusal(field);
  if (!complain) {
    settledNames_[field] = Text(static_cast<QLineEdit*>(field)->text());
    return true;
  }
  if (beforeComplaint) beforeComplaint();
  complain();
  GiveFocusBack(field);
  return false;
}

void TComponentSetupDlg::NameFieldExit(QWidget* field) {
  if (pageGoingBack_) return;
  const int page = NameFieldPage(field);
  if (page == shownPage_ && CurrentPage() != page) {
    // Its page is going: the page change looks at the name once it has
    // gone. A definition shown anew leaves nothing to look at.
    if (DefinitionOpen && (page == kMainPage || PageItem(page) != nullptr))
      nameLeftWithPage_ = field;
    return;
  }
  if (ExitActsOn(page)) LeaveNameField(field);
}

void TComponentSetupDlg::LeaveNameField(QWidget* field,
                                        const std::function<void()>& beforeComplaint) {
  if (!NameAccepted(field, beforeComplaint)) return;
  if (field == UnitName) {
    const std::string unit = Text(UnitName->text());
    if (UsesListContains(CurrentDef->MainInfo.Units, unit))
      MessageDlg(UserInterface(),
                 "Duplicate identifier:  \"" + unit + "\" is already in the unit list.",
                 MsgType::Warning, mbOK);
  } else if (field != NewClassName) {
    if (field == MethodHeader) LeaveMethodHeader();
    RefreshCurrentListEntry(PageListBox(NameFieldPage(field)));
  }
}

void TComponentSetupDlg::LeaveMethodHeader() {
  const ItemDef* item = PageItem(kMethodsPage);
  if (item == nullptr) return;
  std::string problem = CheckMethodHeader(item->Method.Header, item->Method.MethodKind);
  if (problem.empty())
    problem = MessageMethodProblem(item->Method.Header, item->Method.WinMessage);
  if (!problem.empty())
    MessageDlg(UserInterface(), "Warning: " + problem, MsgType::Information, mbOK);
  AddUnitsOfHeaderClasses(*item);
}

void TComponentSetupDlg::NameLeftWithPage(int leftPage) {
  QWidget* field = nameLeftWithPage_;
  nameLeftWithPage_ = nullptr;
  if (field == nullptr) return;
  // On a complaint the page comes back first, so that the complaint is
  // read beside the field; the field the other page gave the focus to is
  // left without a word.
  LeaveNameField(field, [this, leftPage] {
    pageGoingBack_ = true;
    TabbedNotebook1->setCurrentIndex(leftPage);
    pageGoingBack_ = false;
  });
}

bool TComponentSetupDlg::FieldsSettled() {
  QWidget* field = Focus().ActiveControl();
  if (field == PropDefault || field == VariableDefault) {
    const int valuePage = field == PropDefault ? kPropertiesPage : kVariablesPage;
    if (ExitActsOn(valuePage)) LeaveDefaultField(valuePage);
    return true;
  }
  if (field == PropType || field == VariableDataType) {
    if (ItemDef* item = PageItem(field == PropType ? kPropertiesPage : kVariablesPage))
      AddUnitOfItemClass(*item);
    return true;
  }
  if (field == MethodHeader || field == HandlerDecl) {
    if (ItemDef* item = PageItem(field == MethodHeader ? kMethodsPage : kEventsPage))
      AddUnitsOfHeaderClasses(*item);
  }
  const int page = NameFieldPage(field);
  return page < 0 || !ExitActsOn(page) || NameAccepted(field);
}

void TComponentSetupDlg::NewClassNameExit() { NameFieldExit(NewClassName); }
void TComponentSetupDlg::UnitNameExit() { NameFieldExit(UnitName); }
void TComponentSetupDlg::PropNameExit() { NameFieldExit(PropName); }
void TComponentSetupDlg::MethodHeaderExit() { NameFieldExit(MethodHeader); }
void TComponentSetupDlg::EventNameExit() { NameFieldExit(EventName); }
void TComponentSetupDlg::VariableNameExit() { NameFieldExit(VariableName); }

void TComponentSetupDlg::ShowInheritedEventsBtnClick() {
  // The buttons take no focus: the event name is not left by a click on them.
  if (!FieldsSettled()) return ShowNewEventsBtn->setChecked(true);
  FillPage(CurrentPage());
}

void TComponentSetupDlg::ShowNewEventsBtnClick() {
  if (!FieldsSettled()) return ShowInheritedEventsBtn->setChecked(true);
  FillPage(CurrentPage());
}

}  // namespace tarnholt
