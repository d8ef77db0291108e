// The main window's fields on the Main, Methods, Events and Variables pages:
// each change stores the control's value in the definition at once (after
// SetModified, and never while the window fills its controls); leaving a
// field checks and normalises it. A complaint gives the focus back to the
// field and leaves what was stored. The name fields' Exits are in
// component_setup_names.cpp.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "definition/method_header.h"
#include "definition/pascal_text.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "designer/entries/copyright_combo.h"
#include "designer/entries/data_type_combo.h"
#include "designer/entries/data_value_combo.h"
#include "designer/entries/entry_helpers.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "generation/class_declaration.h"
#include "generation/default_bodies.h"
#include "platform/qt/form_focus.h"
#include "platform/qt/radio_group.h"
#include "platform/qt/sorted_list_box.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

bool IsVowel(char c) { return std::string_view("AEIOUaeiou").find(c) != std::string_view::npos; }

// The name of an event item, new or inherited.
FixedString<32>& EventNameOf(ItemDef& item) {
  return item.Kind == ItemKind::NewEvent ? item.NewEvent.Name : item.Event.Name;
}

}  // namespace

Ui& TComponentSetupDlg::UserInterface() const { return *ui_; }

ItemDef* TComponentSetupDlg::PageItem(int page) const {
  if (page <= kMainPage || page >= kPageCount) return nullptr;
  const int index = PageItemIndex[static_cast<std::size_t>(page)];
  if (index < 1 || index > CurrentDef->Count) return nullptr;
  return &CurrentDef->Item(index);
}

ItemDef* TComponentSetupDlg::ChangedItem(int page) {
  ItemDef* item = Filling ? nullptr : PageItem(page);
  if (item != nullptr) SetModified();
  return item;
}

bool TComponentSetupDlg::ExitActsOn(int page) const {
  // A field left because its page was refilled has no item to complain about.
  return CurrentPage() == page && (page == kMainPage || PageItem(page) != nullptr);
}

void TComponentSetupDlg::GiveFocusBack(QWidget* field) { Focus().SetActiveControl(field); }

void TComponentSetupDlg::ReportMissing(QWidget* field, std::string_view what) {
  ReportMissingEntry(UserInterface(), what);
  GiveFocusBack(field);
}

void TComponentSetupDlg::LeaveListedField(int page, QWidget* field, bool missing,
                                          std::string_view what) {
  if (missing) return ReportMissing(field, what);
  RefreshCurrentListEntry(PageListBox(page));
}

void TComponentSetupDlg::FollowTypeWithDefault(std::string_view type, SavedValue<128>& value,
                                               QComboBox* field) {
  // A default of another kind than the type would not compile.
  const auto fits = [&](std::string_view text) { return TypeCanTakeDefault(type, text); };
  if (value.empty() && !setAsideDefault_.empty() && fits(setAsideDefault_)) {
    value = setAsideDefault_;
    setAsideDefault_.clear();
    SetComboText(field, value.view());
  } else if (!fits(value.view())) {
    setAsideDefault_ = value;
    value = "";
    SetComboText(field, "");
  }
}

void TComponentSetupDlg::DefaultFieldExit(int page) {
  if (page == shownPage_ && CurrentPage() != page) {
    // Its page is going: the page change takes the value once it has gone.
    if (PageItem(page) != nullptr) defaultLeftWithPage_ = page;
    return;
  }
  if (ExitActsOn(page)) LeaveDefaultField(page);
}

void TComponentSetupDlg::DefaultLeftWithPage() {
  const int page = std::exchange(defaultLeftWithPage_, -1);
  if (page >= 0) LeaveDefaultField(page);
}

void TComponentSetupDlg::LeaveDefaultField(int page) {
  ItemDef* item = PageItem(page);
  if (item == nullptr) return;
  const bool property = page == kPropertiesPage;
  TDataValueCombo* field = property ? PropDefault : VariableDefault;
  const std::string type = Text((property ? PropType : VariableDataType)->currentText());
  const std::string typed = Text(field->currentText());
  // A string's default, and a character typed for a character type, become
  // literals as the developer means them; a string expression written with
  // its literals stays.
  const bool literal = IsStringType(type) || (IsCharType(type) && typed.size() == 1);
  std::string value = literal ? QuoteValue(typed) : typed;
  SavedValue<128>& stored = property ? item->Prop.PropDefault : item->Var.Default;
  const std::string what = property ? "default value" : "initial value";
  // An inherited property's default is judged for its form alone: its type
  // is the parent's, which only the units declare.
  if (value.size() > stored.kCapacity) {
    // Cut to its field, the literal would lose its closing apostrophe.
    MessageDlg(UserInterface(),
               value + " is longer than the " + std::to_string(stored.kCapacity) +
                   " characters the " + what + " holds, so it is cleared.",
               MsgType::Warning, mbOK);
    value.clear();
  } else if (const DefaultJudgement judged =
                 JudgeDefault(property && item->Prop.IN ? std::string() : type, value);
             judged.Fit != DefaultFit::Fits) {
    const std::string why =
        judged.Fit == DefaultFit::Malformed
            ? "is no well-formed expression: " + judged.Why
            : "is not " + std::string(IsVowel(type.empty() ? ' ' : type.front()) ? "an " : "a ") +
                  type + " value";
    MessageDlg(UserInterface(), value + " " + why + ", so the " + what + " is cleared.",
               MsgType::Warning, mbOK);
    value.clear();
  }
  if (value == typed) return;
  SetComboText(field, value);
  stored = value;
  if (!property) RefreshCurrentListEntry(VarListBox);
}

void TComponentSetupDlg::EnterItemEdit(QLineEdit* edit, SortedListBox* listBox) {
  CaretToEnd(edit);
  if (listBox != nullptr) listBox->SetItemIndex(CurrentListIndex());
}

// Main page.

void TComponentSetupDlg::NewClassNameChange() {
  if (Filling) return;
  FilterIdentifierEdit("T", NewClassName);
  SetModified();
  CurrentDef->MainInfo.NewClassName = Text(NewClassName->text());
}

void TComponentSetupDlg::UnitNameChange() {
  if (Filling) return;
  FilterIdentifierEdit("", UnitName);
  SetModified();
  CurrentDef->MainInfo.UnitName = Text(UnitName->text());
}

void TComponentSetupDlg::DescriptionChange() {
  if (Filling) return;
  SetModified();
  CurrentDef->Global.Descr = Text(Description->text());
}

void TComponentSetupDlg::DefaultPaletteChange() {
  if (Filling) return;
  SetModified();
  CurrentDef->MainInfo.DefaultPalette = Text(DefaultPalette->currentText());
}

void TComponentSetupDlg::CopyrightLineChange() {
  if (Filling) return;
  SetModified();
  CurrentDef->MainInfo.CopyrightLine = Text(CopyrightLine->currentText());
}

void TComponentSetupDlg::DefaultPaletteExit() {
  if (!ExitActsOn(kMainPage)) return;
  const std::string palette = TrimText(Text(DefaultPalette->currentText()));
  SetComboText(DefaultPalette, palette);
  CurrentDef->MainInfo.DefaultPalette = palette;
  if (palette.empty()) ReportMissing(DefaultPalette, "default palette");
}

void TComponentSetupDlg::NewClassNameEnter() { EnterItemEdit(NewClassName, nullptr); }
void TComponentSetupDlg::UnitNameEnter() { EnterItemEdit(UnitName, nullptr); }
void TComponentSetupDlg::DescriptionEnter() { EnterItemEdit(Description, nullptr); }

// Methods page.

void TComponentSetupDlg::MethodKindChange() {
  if (MethodKind->currentIndex() < 0) return;
  ItemDef* item = ChangedItem(kMethodsPage);
  if (item == nullptr) return;
  item->Method.MethodKind = static_cast<std::uint8_t>(MethodKind->currentIndex());
  // A function's header has a result type and no other kind's has: said at
  // once, as when the header is left, so that the header is mended before
  // generating refuses it.
  if (const std::string problem = CheckMethodHeader(item->Method.Header, item->Method.MethodKind);
      !item->Method.Header.empty() && !problem.empty())
    MessageDlg(UserInterface(), "Warning: " + problem, MsgType::Information, mbOK);
}

void TComponentSetupDlg::MethodHeaderChange() {
  if (ItemDef* item = ChangedItem(kMethodsPage))
    ChangeWithBodies(*item, *CurrentDef, [this](ItemDef& changed) {
      changed.Method.Header = Text(MethodHeader->text());
    });
}

void TComponentSetupDlg::MethodDescriptionChange() {
  if (ItemDef* item = ChangedItem(kMethodsPage)) item->Descr = Text(MethodDescription->text());
}

void TComponentSetupDlg::MethodScopeClick() {
  if (MethodScope->ItemIndex() < 0) return;
  if (ItemDef* item = ChangedItem(kMethodsPage))
    item->Method.S = static_cast<std::uint8_t>(MethodScope->ItemIndex());
}

void TComponentSetupDlg::DoOverrideChange() {
  const int choice = DoOverride->currentIndex();
  if (choice < 0) return;
  ItemDef* item = ChangedItem(kMethodsPage);
  if (item == nullptr) return;
  // The first entry overrides and keeps the mode; the others are the modes.
  item->Method.Ov = choice == 0;
  if (choice > 0) item->Method.Mode = static_cast<std::uint8_t>(choice - 1);
}

void TComponentSetupDlg::WinMessageChange() {
  if (ItemDef* item = ChangedItem(kMethodsPage))
    item->Method.WinMessage = Text(WinMessage->currentText());
}

// A pasted message may hold what typing keeps out; it is only warned of, and
// generating refuses it.
void TComponentSetupDlg::WinMessageExit() {
  if (!ExitActsOn(kMethodsPage)) return;
  std::string problem = CheckMessageConstant(Text(WinMessage->currentText()));
  if (const ItemDef* item = PageItem(kMethodsPage); problem.empty() && item != nullptr)
    problem = MessageMethodProblem(item->Method.Header, item->Method.WinMessage);
  if (!problem.empty())
    MessageDlg(UserInterface(), "Warning: " + problem, MsgType::Information, mbOK);
}

void TComponentSetupDlg::WinMessageKeyPress(char& key) {
  key = key == ' ' ? '\0' : UpperCase(std::string_view(&key, 1))[0];
}

void TComponentSetupDlg::MethodHeaderEnter() { EnterItemEdit(MethodHeader, MethodsListBox); }
void TComponentSetupDlg::MethodDescriptionEnter() {
  EnterItemEdit(MethodDescription, MethodsListBox);
}

// Events page: the item is a new event or an inherited one.

void TComponentSetupDlg::EventNameChange() {
  if (Filling || PageItem(kEventsPage) == nullptr || PageListIndex[kEventsPage] == -1) return;
  FilterIdentifierEdit("On", EventName);
  ChangeWithBodies(*ChangedItem(kEventsPage), *CurrentDef,
                   [this](ItemDef& item) { EventNameOf(item) = Text(EventName->text()); });
}

void TComponentSetupDlg::EventDescriptionChange() {
  if (ItemDef* item = ChangedItem(kEventsPage)) item->Descr = Text(EventDescription->text());
}

void TComponentSetupDlg::HandlerDeclChange() {
  ItemDef* item = ChangedItem(kEventsPage);
  if (item == nullptr) return;
  ChangeWithBodies(*item, *CurrentDef, [this](ItemDef& changed) {
    if (changed.Kind == ItemKind::NewEvent)
      changed.NewEvent.Arglist = Text(HandlerDecl->text());
    else
      changed.Event.HandlerDecl = Text(HandlerDecl->text());
  });
}

void TComponentSetupDlg::PublishCheckBoxClick() {
  ItemDef* item = ChangedItem(kEventsPage);
  if (item == nullptr) return;
  (item->Kind == ItemKind::NewEvent ? item->NewEvent.P : item->Event.P) =
      PublishCheckBox->isChecked();
}

void TComponentSetupDlg::OverrideHandlerCheckBoxClick() {
  ItemDef* item = PageItem(kEventsPage);
  if (Filling || item == nullptr || item->Kind != ItemKind::ExistingEvent) return;
  if (OverrideHandlerCheckBox->isChecked() && item->Event.HandlerDecl.empty()) {
    MessageDlg(UserInterface(), kOverrideNeedsHandler, MsgType::Information, mbOK);
    OverrideHandlerCheckBox->setChecked(false);  // runs this handler again, which stores it
    return;
  }
  SetModified();
  item->Event.Ov = OverrideHandlerCheckBox->isChecked();
}

void TComponentSetupDlg::HandlerDeclExit() {
  if (!ExitActsOn(kEventsPage)) return;
  const std::string text = Text(HandlerDecl->text());
  if (PageItem(kEventsPage)->Kind == ItemKind::ExistingEvent) {
    if (text.empty()) return ReportMissing(HandlerDecl, "method header for the selected event");
    std::string problem = CheckMethodHeader(text, mkProcedure);
    // The handler is a method of the unit: no other item may give its name.
    // Both are only warned of; generating refuses them.
    if (problem.empty()) {
      const NameCheck check =
          CheckNames(*CurrentDef, {HandlerNameOf(text)}, PageItemIndex[kEventsPage]);
      if (check.Index != -1) problem = check.Msg;
    }
    // An overridden standard event is handled by its dispatch method only.
    const ExistingEventDef& event = PageItem(kEventsPage)->Event;
    if (problem.empty() && event.Ov)
      problem =
          OverriddenHandlerProblem(CurrentDef->MainInfo, event.Name.view(), text,
                                   CodeNamesHandlerParameters(*PageItem(kEventsPage), *CurrentDef));
    if (!problem.empty())
      MessageDlg(UserInterface(), "Warning: " + problem, MsgType::Information, mbOK);
    AddUnitsOfHeaderClasses(*PageItem(kEventsPage));
    return;
  }
  const std::string args = TrimText(text);
  // Put back into the box, whose change handler stores it.
  SetEditText(HandlerDecl,
              args.empty() || args == "()" ? "(Sender : TObject)" : NormalizeArgList(args));
  // Warned of only, as a method's header is; generating refuses it.
  const ItemDef& event = *PageItem(kEventsPage);
  if (const std::string problem = CheckMethodHeader(
          EventDispatchName(event.NewEvent.Name) + event.NewEvent.Arglist, mkProcedure);
      !problem.empty())
    MessageDlg(UserInterface(), "Warning: " + problem, MsgType::Information, mbOK);
  AddUnitsOfHeaderClasses(event);
}

void TComponentSetupDlg::EventNameEnter() { EnterItemEdit(EventName, EventsListBox); }
void TComponentSetupDlg::HandlerDeclEnter() { EnterItemEdit(HandlerDecl, EventsListBox); }
void TComponentSetupDlg::EventDescriptionEnter() {
  EnterItemEdit(EventDescription, EventsListBox);
}

// Variables page.

void TComponentSetupDlg::VariableNameChange() {
  if (Filling || PageItem(kVariablesPage) == nullptr) return;
  FilterIdentifierEdit("", VariableName);
  ItemDef& variable = *ChangedItem(kVariablesPage);
  const std::string before = variable.Var.Name;
  ChangeWithBodies(variable, *CurrentDef,
                   [this](ItemDef& item) { item.Var.Name = Text(VariableName->text()); });
  LinksFollowRename(PageItemIndex[kVariablesPage], before, variable.Var.Name);
}

void TComponentSetupDlg::LinksFollowRename(int variable, const std::string& before,
                                           const std::string& after) {
  if (before == after) return;
  FollowingLinks& following = followingLinks_;
  if (following.variable != variable || following.name != before)
    following = {variable, before, PropertiesLinkedWith(*CurrentDef, before)};
  for (const int index : following.properties) {
    if (index < 1 || index > CurrentDef->Count) continue;
    ItemDef& item = CurrentDef->Item(index);
    // Only a link that still names the variable as it was.
    if (item.Kind != ItemKind::Property || item.Prop.Link.empty() ||
        !SameText(LinkedVariableName(item.Prop.Link.view()), before))
      continue;
    ChangeWithBodies(item, *CurrentDef, [&after](ItemDef& linked) {
      linked.Prop.Link = RenamedLink(linked.Prop.Link.view(), after);
    });
  }
  following.name = after;
  // A linked property shown on its page shows its link as it is now.
  UpdatePropertyLabels();
}

void TComponentSetupDlg::VariableDescriptionChange() {
  if (ItemDef* item = ChangedItem(kVariablesPage)) item->Descr = Text(VariableDescription->text());
}

void TComponentSetupDlg::VariableDataTypeChange() {
  ItemDef* item = ChangedItem(kVariablesPage);
  if (item == nullptr) return;
  const std::string type = Text(VariableDataType->currentText());
  // Setting the boxes runs their handlers, which ask nothing: the click is
  // not the boxes' own.
  item->Var.IsObject = InVclClassTable(type);
  VarCreateFreeLabel->setVisible(item->Var.IsObject);
  VariableIsObject->setChecked(item->Var.IsObject);
  item->Var.IsSubComponent = IsStandardComponentClass(type);
  VariableIsSubComponent->setChecked(item->Var.IsSubComponent);
  ChangeWithBodies(*item, *CurrentDef, [&type](ItemDef& changed) { changed.Var.DataType = type; });
  FollowTypeWithDefault(type, item->Var.Default, VariableDefault);
}

void TComponentSetupDlg::VariableDefaultChange() {
  setAsideDefault_.clear();
  if (ItemDef* item = ChangedItem(kVariablesPage))
    item->Var.Default = Text(VariableDefault->currentText());
}

void TComponentSetupDlg::VariableScopeClick() {
  if (VariableScope->ItemIndex() < 0) return;
  if (ItemDef* item = ChangedItem(kVariablesPage))
    item->Var.Sc = static_cast<std::uint8_t>(VariableScope->ItemIndex());
}

void TComponentSetupDlg::VariableDataTypeExit() {
  setAsideDefault_.clear();
  // The type as left brings its unit, not each class passed while typing it.
  if (ItemDef* item = PageItem(kVariablesPage)) AddUnitOfItemClass(*item);
  if (ExitActsOn(kVariablesPage))
    LeaveListedField(kVariablesPage, VariableDataType,
                     VariableDataType->currentText().isEmpty(), "data type");
}

void TComponentSetupDlg::VariableDefaultExit() { DefaultFieldExit(kVariablesPage); }

void TComponentSetupDlg::VariableNameEnter() { EnterItemEdit(VariableName, VarListBox); }
void TComponentSetupDlg::VariableDescriptionEnter() {
  EnterItemEdit(VariableDescription, VarListBox);
}

}  // namespace tarnholt
