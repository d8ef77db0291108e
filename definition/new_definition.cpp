#include "definition/new_definition.h"

#include "definition/form_import.h"
#include "definition/item_rules.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// The event is looked up in the VCL ancestor, so MainInfo.VCLAncestorName must be set before any
// call; Override is passed on as given.
void AddEvent(ComponentDef& def, const char* name, bool override = false) {
  AddExistingEvent(def, LookupInheritedEvent(name, def.MainInfo.VCLAncestorName), true, override);
}

// One starting method: its header text, kind, scope, whether it is marked override, the number of
// the code template that goes into DefaultCode, and the Windows message it handles (empty for
// none).
struct MethodRow {
  const char* header;
  std::uint8_t kind;
  std::uint8_t scope;
  bool override;
  std::uint8_t templateNumber;
  const char* winMessage;
};

// Every method added this way is static (mmStatic); the row's override flag goes into Ov on its
// own.
void AddMethod(ComponentDef& def, const MethodRow& row) {
  ItemDef item;
  InitMethodItem(item, row.header);
  item.Method.MethodKind = row.kind;
  item.Method.S = row.scope;
  item.Method.Ov = row.override;
  item.Method.Mode = mmStatic;
  item.Method.WinMessage = row.winMessage;
  item.DefaultCode = row.templateNumber;
  AddItem(def, item);
}

// One starting property; Inherited and ReadOnly go into the item's IN and RO flags.
struct PropertyRow {
  const char* name;
  const char* type;
  const char* defaultValue;
  const char* descr;
  bool inherited;
  bool readOnly;
};

void AddProperty(ComponentDef& def, const PropertyRow& row) {
  ItemDef item;
  InitPropertyItem(item, row.name);
  item.Prop.PropType = row.type;
  item.Prop.PropDefault = row.defaultValue;
  item.Prop.IN = row.inherited;
  item.Prop.RO = row.readOnly;
  item.Descr = row.descr;
  AddItem(def, item);
}

// Added only for graphic controls whose ancestor has no OnResize event.
constexpr MethodRow kWMSize = {"WMSize(var Message: TWMSize)", mkProcedure, scPrivate, false, 12,
                                "WM_SIZE"};
constexpr MethodRow kPaint = {"Paint", mkProcedure, scProtected, true, 5, ""};
constexpr MethodRow kExecute = {"Execute : Boolean", mkFunction, scPublic, false, 15, ""};
// Both Execute rows have the same header and differ only in template: 16 for a form wrapper
// (FormMode 1), 15 for any other direct TComponent child.
constexpr MethodRow kWrapperExecute = {"Execute : Boolean", mkFunction, scPublic, false, 16, ""};

// Added only when FormMode is 1; ModalResult is the one read-only entry.
constexpr PropertyRow kFormWrapperProperties[] = {
    {"Caption", "String", "'A simple caption'", "Form's caption", false, false},
    {"HelpContext", "THelpContext", "0", "Form's help context", false, false},
    {"ModalResult", "TModalResult", "mrNone", "Form's return value", false, true},
};
// The button rows are marked inherited: ModalResult goes to TButton and TBitBtn, Caption only to
// TButton, Kind only to TBitBtn.
constexpr PropertyRow kButtonModalResult = {"ModalResult", "TModalResult", "mrOK", "", true,
                                             false};
constexpr PropertyRow kButtonCaption = {"Caption", "String", "'Btn caption'", "", true, false};
constexpr PropertyRow kBitBtnKind = {"Kind", "TBitBtnKind", "bkOK", "", true, false};

constexpr const char* kBusinessComponent = "TRzBusinessComponent";

}  // namespace

void NewComponentDef(ComponentDef& def, const std::string& parentClassName,
                     const std::string& ancestorName, const std::string& parentUnit,
                     ClassCategory category, const FormDef& form,
                     const NewDefinitionSettings& settings, Ui& ui) {
  // Runs first, so every later step adds to an empty definition in the default target directory.
  ResetComponentDef(def, settings.DefaultTargetDir);
  MainInfoDef& info = def.MainInfo;
  info.UnitName = "MyUnit";
  info.NewClassName = "TMyClass";
  info.ParentClassName = parentClassName;
  info.VCLAncestorName = ancestorName;
  info.DefaultPalette = PalettePageOfClass(ancestorName);
  info.CopyrightLine = settings.Copyright;

  SetStandardUses(info.Units);
  AddUsesUnit(info.Units, parentUnit);
  // The ancestor's unit is added only when the chosen parent is not the standard ancestor itself;
  // the parent's unit is already in.
  if (!SameText(parentClassName, ancestorName))
    AddUsesUnit(info.Units, UnitOfVclClass(ancestorName));
  // From Delphi 3 on the field classes are declared in DB, not in Dbtables.
  if (IsFieldClass(ancestorName)) AddUsesUnit(info.Units, "DB");
  if (IsDBGridClass(ancestorName)) {
    AddUsesUnit(info.Units, "DB");
    AddUsesUnit(info.Units, "Grids");
  }
  info.Form = form;

  // Create, Destroy and Loaded come before any other item, for every category.
  AddCreateDestroyLoaded(def);
  if (category == ccGraphicControl && !HasOnResizeEvent(ancestorName)) AddMethod(def, kWMSize);
  if (HasCanvas(ancestorName)) AddMethod(def, kPaint);
  if (SameText(parentClassName, "TComponent"))
    AddMethod(def, form.FormMode == 1 ? kWrapperExecute : kExecute);

  if (SameText(ancestorName, kBusinessComponent)) {
    // The import comes first, so that the imported CreateFields takes the name.
    if (form.FormMode == 2) ImportBusinessFields(def, ui);
    AddUsesUnit(info.Units, "RzErrDlg");
    AddUsesUnit(info.Units, "DB");
    AddUsesUnit(info.Units, "DBTables");
    AddBusinessComponentMethods(def);
  }
  // Media players and radio groups get their own items and return here, so none of the events,
  // properties, dialog, thread or container steps below reach them; a business component goes on
  // through them.
  if (SameText(ancestorName, "TMediaPlayer")) {
    AddMediaPlayerItems(def);
    return;
  }
  if (category == ccRadioGroup) {
    AddClickEnterExitEvents(def);
    return;
  }

  if (category == ccGraphicControl || category == ccWindowedControl) {
    // Data-aware grids get only double-click and drag-drop here; other visual controls also get
    // the mouse events, with OnClick overridden.
    if (IsDBGridClass(ancestorName)) {
      AddEvent(def, "OnDblClick");
      AddEvent(def, "OnDragDrop");
    } else {
      AddEvent(def, "OnClick", true);
      AddEvent(def, "OnDblClick");
      AddEvent(def, "OnDragDrop");
      AddEvent(def, "OnMouseDown");
      AddEvent(def, "OnMouseMove");
      AddEvent(def, "OnMouseUp");
    }
  }
  if (category == ccWindowedControl || category == ccListView) {
    AddEvent(def, "OnKeyUp");
    AddEvent(def, "OnKeyDown");
    AddEvent(def, "OnKeyPress", true);
  }
  if (category == ccWindowedControl) {
    AddEvent(def, "OnEnter");
    AddEvent(def, "OnExit");
  }
  if (category == ccStatusBar) AddEvent(def, "OnClick", true);
  if (InheritsOnChangeEvent(ancestorName)) AddEvent(def, "OnChange", true);
  if (HasOnResizeEvent(ancestorName)) AddEvent(def, "OnResize");
  if (HasOnDrawCellEvent(ancestorName)) AddEvent(def, "OnDrawCell");
  if (IsDBGridClass(ancestorName)) AddEvent(def, "OnDrawDataCell");
  if (form.FormMode == 1)
    for (const PropertyRow& row : kFormWrapperProperties) AddProperty(def, row);
  if (SameText(ancestorName, "TBitBtn") || SameText(ancestorName, "TButton"))
    AddProperty(def, kButtonModalResult);
  if (SameText(ancestorName, "TButton")) AddProperty(def, kButtonCaption);
  if (SameText(ancestorName, "TBitBtn")) AddProperty(def, kBitBtnKind);
  if (SameText(ancestorName, "TOpenDialog") || SameText(ancestorName, "TSaveDialog"))
    AddFileDialogItems(def);
  if (IsThreadComponentClass(ancestorName)) AddThreadItems(def);
  // The container import for mode 2 comes last, except for a business component, whose fields were
  // imported above.
  if (form.FormMode == 2 && !SameText(ancestorName, kBusinessComponent)) ImportContainer(def, ui);
}

}  // namespace tarnholt
