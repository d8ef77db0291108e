#include "definition/new_definition.h"

#include "definition/form_import.h"
#include "definition/item_rules.h"
#include "definition/standard_items.h"
#include "definition/uses_list.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

void AddEvent(ComponentDef& def, const char* name, bool override = false) {
  AddExistingEvent(def, LookupStandardEvent(name), true, override);
}

struct MethodSpec {
  const char* header;
  std::uint8_t kind;
  std::uint8_t scope;
  bool override;
  std::uint8_t templateNumber;
  const char* winMessage;
};

void AddMethod(ComponentDef& def, const MethodSpec& spec) {
  ItemDef item;
  InitMethodItem(item, spec.header);
  item.Method.MethodKind = spec.kind;
  item.Method.S = spec.scope;
  item.Method.Ov = spec.override;
  item.Method.Mode = mmStatic;
  item.Method.WinMessage = spec.winMessage;
  item.DefaultCode = spec.templateNumber;
  AddItem(def, item);
}

struct PropertySpec {
  const char* name;
  const char* type;
  const char* defaultValue;
  const char* descr;
  bool inherited;
  bool readOnly;
};

void AddProperty(ComponentDef& def, const PropertySpec& spec) {
  ItemDef item;
  InitPropertyItem(item, spec.name);
  item.Prop.PropType = spec.type;
  item.Prop.PropDefault = spec.defaultValue;
  item.Prop.IN = spec.inherited;
  item.Prop.RO = spec.readOnly;
  item.Descr = spec.descr;
  AddItem(def, item);
}

constexpr MethodSpec kWMSize = {"WMSize(var Message: TWMSize)", mkProcedure, scPrivate, false, 12,
                                "WM_SIZE"};
constexpr MethodSpec kPaint = {"Paint", mkProcedure, scProtected, true, 5, ""};
constexpr MethodSpec kExecute = {"Execute : Boolean", mkFunction, scPublic, false, 15, ""};
constexpr MethodSpec kWrapperExecute = {"Execute : Boolean", mkFunction, scPublic, false, 16, ""};

constexpr PropertySpec kFormWrapperProperties[] = {
    {"Caption", "String", "'A simple caption'", "Form's caption", false, false},
    {"HelpContext", "THelpContext", "0", "Form's help context", false, false},
    {"ModalResult", "TModalResult", "mrNone", "Form's return value", false, true},
};
constexpr PropertySpec kButtonModalResult = {"ModalResult", "TModalResult", "mrOK", "", true,
                                             false};
constexpr PropertySpec kButtonCaption = {"Caption", "String", "'Btn caption'", "", true, false};
constexpr PropertySpec kBitBtnKind = {"Kind", "TBitBtnKind", "bkOK", "", true, false};

constexpr const char* kBusinessComponent = "TRzBusinessComponent";

}  // namespace

void NewComponentDef(ComponentDef& def, const std::string& parentClassName,
                     const std::string& ancestorName, const std::string& parentUnit,
                     ClassCategory category, const FormDef& form,
                     const NewDefinitionSettings& settings, Ui& ui) {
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
  if (!SameText(parentClassName, ancestorName))
    AddUsesUnit(info.Units, UnitOfVclClass(ancestorName));
  if (IsDBGridClass(ancestorName)) {
    AddUsesUnit(info.Units, "DB");
    AddUsesUnit(info.Units, "Grids");
  }
  info.Form = form;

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
  if (SameText(ancestorName, "TMediaPlayer")) {
    AddMediaPlayerItems(def);
    return;
  }
  if (category == ccRadioGroup) {
    AddClickEnterExitEvents(def);
    return;
  }

  if (category == ccGraphicControl || category == ccWindowedControl) {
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
  if (IsGridClass(ancestorName)) AddEvent(def, "OnDrawCell");
  if (IsDBGridClass(ancestorName)) AddEvent(def, "OnDrawDataCell");
  if (form.FormMode == 1)
    for (const PropertySpec& spec : kFormWrapperProperties) AddProperty(def, spec);
  if (SameText(ancestorName, "TBitBtn") || SameText(ancestorName, "TButton"))
    AddProperty(def, kButtonModalResult);
  if (SameText(ancestorName, "TButton")) AddProperty(def, kButtonCaption);
  if (SameText(ancestorName, "TBitBtn")) AddProperty(def, kBitBtnKind);
  if (SameText(ancestorName, "TOpenDialog") || SameText(ancestorName, "TSaveDialog"))
    AddFileDialogItems(def);
  if (IsThreadComponentClass(ancestorName)) AddThreadItems(def);
  if (form.FormMode == 2 && !SameText(ancestorName, kBusinessComponent)) ImportContainer(def, ui);
}

}  // namespace tarnholt
