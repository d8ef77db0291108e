// The main window's Add and Delete: a new item of the current page made
// from the name dialog's answer, and the current item removed.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "definition/class_catalogue.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "definition/method_header.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "designer/dialogs/ask_name_dlg.h"
#include "designer/dialogs/link_property_dlg.h"
#include "designer/entries/data_type_combo.h"
#include "designer/forms.h"
#include "designer/main_window/component_setup_controls.h"
#include "designer/main_window/component_setup_dlg.h"
#include "generation/default_bodies.h"
#include "generation/implementation_part.h"
#include "platform/qt/form_focus.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

// How the name dialog asks for a new item of a page.
struct AddQuestion {
  const char* caption;
  const char* instructions;
  bool filterName;
  const char* prefix;
  bool showDataType;
  bool showMethodKind;
};

// Any page other than properties, methods and events gets the variable question, and newEvents
// changes only the events page's caption. The events question starts the name with "On", which is
// also kept as the dialog's prefix.
AddQuestion AddQuestionOf(int page, bool newEvents) {
  switch (page) {
    case kPropertiesPage:
      return {"Add property", "Enter the name of the property:", true, "", true, false};
    case kMethodsPage:
      return {"Add method", "Enter the header for the method:", false, "", false, true};
    case kEventsPage:
      return {newEvents ? "Add new event" : "Add inherited event", "Enter the name of the event:",
              true, "On", false, false};
    default:
      return {"Add variable", "Enter the name of the variable:", true, "", true, false};
  }
}

// Properties of these three special types name a class, so their type's unit joins the uses list,
// as an object variable's does.
bool NeedsUnitOfType(PropSpecialType kind) {
  return kind == psLinkComponent || kind == psObjectAutoCreate || kind == psObjectManualCreate;
}

}  // namespace

// Only an object variable or a property of one of the three special types gives a type here; for
// any other item the type stays empty and the uses list and unit list are left untouched.
void TComponentSetupDlg::AddUnitOfItemClass(const ItemDef& item) {
  std::string_view type;
  if (item.Kind == ItemKind::Variable && item.Var.IsObject) type = item.Var.DataType.view();
  if (item.Kind == ItemKind::Property && NeedsUnitOfType(item.Prop.SP))
    type = item.Prop.PropType.view();
  if (type.empty()) return;
  AddUsesUnit(CurrentDef->MainInfo.Units, UnitOfVclClass(type));
  FillUnitList();
}

// The header comes from the item's kind: a method's header, an inherited event's handler
// declaration, or a new event's dispatch name joined to its normalized argument list. Each type
// name in it adds its unit, skipping unknown classes (empty unit) and units already listed, and
// the unit list is refilled only when something was added.
void TComponentSetupDlg::AddUnitsOfHeaderClasses(const ItemDef& item) {
  std::string header;
  if (item.Kind == ItemKind::Method) header = item.Method.Header;
  if (item.Kind == ItemKind::ExistingEvent) header = item.Event.HandlerDecl;
  if (item.Kind == ItemKind::NewEvent)
    header = EventDispatchName(item.NewEvent.Name) + NormalizeArgList(item.NewEvent.Arglist);
  OptionalList& units = CurrentDef->MainInfo.Units;
  bool added = false;
  for (const std::string& type : HeaderTypeNames(header)) {
    const std::string unit = UnitOfVclClass(type);
    if (unit.empty() || UsesListContains(units, unit)) continue;
    AddUsesUnit(units, unit);
    added = true;
  }
  if (added) FillUnitList();
}

// Fills the shared name dialog for the page and shows it modally. On cancel it returns false and
// leaves item and typedName untouched; on OK it builds the item for the page and hands the typed
// name back for AddBtnClick's own check.
bool TComponentSetupDlg::AskNewItem(int page, ItemDef& item, std::string& typedName) {
  // Read once, so the caption and the kind of event item made agree.
  const bool newEvents = ShowNewEventsBtn->isChecked();
  const AddQuestion question = AddQuestionOf(page, newEvents);
  TAskNameDlg& dialog = *AskNameDlg;
  dialog.setWindowTitle(question.caption);
  dialog.Instructions->setText(question.instructions);
  dialog.FilterName = question.filterName;
  dialog.NamePrefix = question.prefix;
  dialog.NewItemName->setText(question.prefix);
  dialog.ShowDataType = question.showDataType;
  dialog.ShowMethodKind = question.showMethodKind;
  dialog.DataType->SetIsProperty(page == kPropertiesPage);
  if (dialog.ShowModal() != mrOk) return false;

  typedName = Text(dialog.NewItemName->text());
  const std::string type = Text(dialog.DataType->currentText());
  switch (page) {
    case kPropertiesPage:
      InitPropertyItem(item, typedName);
      item.Prop.PropType = type;
      // DefaultSpecialType reads the property, so PropType must already hold the typed type.
      item.Prop.SP = DefaultSpecialType(item.Prop);
      item.Prop.RO = IsFieldClass(type);
      break;
    case kMethodsPage:
      InitMethodItem(item, typedName);
      // currentIndex gives -1 when nothing is chosen; max makes that kind 0.
      item.Method.MethodKind =
          static_cast<std::uint8_t>(std::max(0, dialog.MethodKind->currentIndex()));
      break;
    case kEventsPage:
      if (newEvents) {
        InitNewEventItem(item, typedName);
      } else {
        InitExistingEventItem(item, typedName);
        // The typed name is looked up among the events of the definition's ancestor class; a name
        // it does not know gives an empty declaration and template.
        const StandardEventEntry entry =
            LookupInheritedEvent(typedName, CurrentDef->MainInfo.VCLAncestorName);
        item.Event.HandlerDecl = entry.Declaration;
        item.DefaultCode = entry.Template;
        // Without a declaration there is nothing to override, as the box has it.
        item.Event.Ov = !entry.Declaration.empty();
        item.Event.P = true;
      }
      break;
    default:
      InitVariableItem(item, typedName);
      item.Var.DataType = type;
      break;
  }
  return true;
}

// The checks run in order and the first one that fails is shown and ends the add with false.
bool TComponentSetupDlg::NewItemAccepted(const ItemDef& item) {
  Ui& ui = UserInterface();
  // An event the parent is known not to have.
  if (item.Kind == ItemKind::ExistingEvent) {
    const std::string problem = InheritedEventProblem(CurrentDef->MainInfo, item.Event.Name.view());
    if (!problem.empty()) {
      InformBox(ui, problem, "Add");
      return false;
    }
  }
  // The header the Code command would refuse to edit.
  if (item.Kind == ItemKind::Method) {
    const std::string problem = CheckMethodHeader(item.Method.Header, item.Method.MethodKind);
    if (!problem.empty()) {
      InformBox(ui, problem + ".", "Add");
      return false;
    }
  }
  // An item whose own name is taken is refused by AddItem in its own words.
  if (CheckItemName(*CurrentDef, ItemName(item)).Index != -1) return true;
  // Covers every name the item brings, not only its own, against the rest of the definition.
  const NameCheck check = CheckItemNames(*CurrentDef, item);
  if (check.Index == -1) return true;
  InformBox(ui, check.Msg, "Add");
  return false;
}

// Ask, check the typed name, check the item, complete a variable's flags, add units, ask about a
// property's link, then AddItem; any refusal or cancel ends the command before AddItem.
void TComponentSetupDlg::AddBtnClick() {
  const int page = CurrentPage();
  // The main page and any page index beyond the list pages have no items to add.
  if (page <= kMainPage || page >= kPageCount) return;
  // The field being edited is left first; when it complains and takes the
  // focus back, the command ends as a click on the button would.
  Focus().SetActiveControl(AddBtn);
  if (!Focus().IsActiveControl(AddBtn)) return;

  ItemDef item;
  std::string name;
  if (!AskNewItem(page, item, name)) return;
  Ui& ui = UserInterface();
  // The typed name is refused here, in the checker's own words, before any unit is added or any
  // link asked.
  const NameCheck check = CheckItemName(*CurrentDef, name);
  if (check.Index != -1) {
    InformBox(ui, check.Msg, "Add");
    return;
  }
  if (!NewItemAccepted(item)) return;
  MainInfoDef& info = CurrentDef->MainInfo;
  if (item.Kind == ItemKind::Variable) {
    VariableDef& var = item.Var;
    // A type in the VCL class table makes an object; it is a sub-component only if also a standard
    // component class; object variables are private, all others protected.
    var.IsObject = InVclClassTable(var.DataType);
    var.IsSubComponent = var.IsObject && IsStandardComponentClass(var.DataType);
    var.Sc = var.IsObject ? scPrivate : scProtected;
  }
  AddUnitOfItemClass(item);
  AddUnitsOfHeaderClasses(item);
  if (item.Kind == ItemKind::Property) {
    PropertyDef& prop = item.Prop;
    if (prop.SP == psObjectAutoCreate) prop.WM = true;
    // The link question comes only when the parent is a container class and the definition has a
    // sub-component variable.
    if (IsContainerClass(info.ParentClassName) && HasSubComponentVariable(*CurrentDef)) {
      const int answer = ConfirmYesNoCancel(
          ui, "Should " + name + " link with a sub-component property?", "Add property");
      // Cancel drops the whole add; No adds the property without a link.
      if (answer == mrCancel) return;
      if (answer == mrYes) {
        TLinkPropertyDlg& link = *LinkPropertyDlg;
        link.Explanation->setText(Q(name + " links with"));
        if (link.ShowModal() != mrOk) return;
        // The link reads "SubcompName.SubcompProp", for example "Panel1.Caption", and sets both RM
        // and WM.
        prop.Link = Text(link.SubcompName->currentText()) + "." + Text(link.SubcompProp->text());
        prop.RM = true;
        prop.WM = true;
      }
    }
  }

  switch (AddItem(*CurrentDef, item)) {
    case aiAdded: {
      SetModified();
      // AddItem appends, so with items numbered from 1 the new item sits in slot Count.
      const ItemDef& added = CurrentDef->Item(CurrentDef->Count);
      if (const std::string notice = InformAutoCreatedObject(added); !notice.empty())
        MessageDlg(ui, notice, MsgType::Information, mbOK);
      if (added.Kind == ItemKind::ExistingEvent && added.Event.HandlerDecl.empty())
        MessageDlg(ui,
                   "Tarnholt does not know the handler method of " + name +
                       ", so its handling is not overridden.  " + kOverrideNeedsHandler,
                   MsgType::Information, mbOK);
      // The page is refilled before the new item is selected, so the list holds its entry.
      FillPage(page);
      SelectItemInList(page, added);
      break;
    }
    case aiFull:
      MessageDlg(ui,
                 "Storage full -- cannot add more properties, events, methods, or variables to "
                 "this component.",
                 MsgType::Error, mbOK);
      break;
    case aiNameTaken:
      MessageDlg(ui, "Identifier " + name + " is already in the component", MsgType::Information,
                 mbOK);
      break;
  }
}

// Deletes the selected item after its confirmation and its links' question, then shifts the pages'
// remembered indexes and refills the page.
void TComponentSetupDlg::DeleteBtnClick() {
  const int page = CurrentPage();
  const int index = CurrentItemIndex();
  // Item indexes run from 1 to Count; 0 or -1, as when nothing is selected, does nothing.
  if (index < 1 || index > CurrentDef->Count) return;
  Focus().SetActiveControl(DeleteBtn);
  if (!Focus().IsActiveControl(DeleteBtn)) return;
  if (MessageDlg(UserInterface(), "Delete " + ItemName(CurrentDef->Item(index)) + "?",
                 MsgType::Confirmation, mbYes | mbNo) != mrYes)
    return;
  // Cancel on the link question stops the delete; Yes or No lets it go on.
  if (!ConfirmLinksOfDeletedVariable(CurrentDef->Item(index))) return;
  DeleteItem(*CurrentDef, index);
  // Must follow DeleteItem: it renumbers the pages' indexes to the shortened list.
  ItemDeleted(index);
  SetModified();
  FillPage(page);
}

// Any item other than a variable goes on at once, as does a variable no property links with.
// Returns false only on Cancel.
bool TComponentSetupDlg::ConfirmLinksOfDeletedVariable(const ItemDef& item) {
  if (item.Kind != ItemKind::Variable) return true;
  const std::vector<int> linked = PropertiesLinkedWith(*CurrentDef, item.Var.Name.view());
  if (linked.empty()) return true;
  std::string names;
  for (std::size_t at = 0; at < linked.size(); ++at) {
    // Joins the names as in "A, B and C": for three links, index 1 adds ", " and index 2 adds "
    // and "; for two, "A and B".
    if (at > 0) names += at + 1 == linked.size() ? " and " : ", ";
    names += CurrentDef->Item(linked[at]).Prop.Name;
  }
  // One link gets singular wording, more get plural.
  const bool one = linked.size() == 1;
  const std::string& variable = item.Var.Name.str();
  const std::string question =
      one ? "The property " + names + " links with " + variable +
                ".  Remove its link, so that it becomes a property of its own?  (No keeps the "
                "link, which then names no variable.)"
          : "The properties " + names + " link with " + variable +
                ".  Remove their links, so that they become properties of their own?  (No "
                "keeps the links, which then name no variable.)";
  // As many names as it links: the long box, which cuts nothing.
  const int answer = ConfirmYesNoCancelLong(UserInterface(), question, "Delete");
  if (answer == mrCancel) return false;
  if (answer == mrYes) {
    for (const int index : linked)
      // The bodies made for the link read and write the property's own field now.
      ChangeWithBodies(CurrentDef->Item(index), *CurrentDef,
                       [](ItemDef& property) { property.Prop.Link = ""; });
    // Its boxes are no longer held by the link: the page is filled anew
    // when shown.
    FilledPages.reset(kPropertiesPage);
  }
  return true;
}

// Deleting item 3: a page showing item 3 shows nothing (-1 in both indexes), a page showing 5 now
// shows 4, and one showing 2 is left as it is.
void TComponentSetupDlg::ItemDeleted(int index) {
  // Cleared on every delete, before the page indexes are renumbered.
  followingLinks_ = {};
  // The later items moved down one slot; a page that showed one of them
  // would otherwise write its edits into its neighbour.
  for (int page = kPropertiesPage; page < kPageCount; ++page) {
    const auto slot = static_cast<std::size_t>(page);
    if (PageItemIndex[slot] == index) {
      PageItemIndex[slot] = -1;
      PageListIndex[slot] = -1;
    } else if (PageItemIndex[slot] > index) {
      --PageItemIndex[slot];
    }
  }
}

}  // namespace tarnholt
