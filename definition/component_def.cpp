/*
 * Holds the single shared ComponentDef reached through CurrentDef, together with helpers that
 * reset it, free its lists and prepare items of each kind. Each Init*Item function first calls
 * InitItem to clear the item's lists and set its Kind, then fills the fields of that kind and sets
 * its own DefaultCode.
 */
#include "definition/component_def.h"

#include <memory>

namespace tarnholt {

ComponentDef* CurrentDef = nullptr;

// The static object is created on the first call only. Later calls point CurrentDef at the same
// object without resetting it, and CurrentDef stays null until the first call.
void AllocateCurrentDef() {
  static auto definition = std::make_unique<ComponentDef>();
  CurrentDef = definition.get();
}

void ResetComponentDef(ComponentDef& def, const std::string& defaultTargetDir) {
  MainInfoDef& info = def.MainInfo;
  info.UnitName = "";
  info.LimitName = true;
  info.NewClassName = "";
  info.ParentClassName = "";
  info.VCLAncestorName = "";
  info.DefaultPalette = "";
  info.Units.reset();
  info.CopyrightLine.clear();
  info.FileName = "";
  info.TargetDir = defaultTargetDir;
  info.Form.FormMode = 0;
  info.Form.FormClass = "";
  info.Form.FormName = "";
  info.Form.FormFile.clear();
  // Only the count is reset; items 1..Count keep their lists until they are freed or initialised
  // again.
  def.Count = 0;
  InitItem(def.Global, ItemKind::Main);
  def.Global.DefaultCode = 1;
  InitItem(def.ImpGlobal, ItemKind::Main);
  def.ImpGlobal.DefaultCode = 1;
}

void FreeItemLists(ItemDef& item) {
  item.Code.reset();
  item.Help.reset();
  // Only property items use Prop, so ReadCode is released only for them.
  if (item.Kind == ItemKind::Property) item.Prop.ReadCode.reset();
}

void FreeComponentDef(ComponentDef& def) {
  def.MainInfo.Units.reset();
  FreeItemLists(def.Global);
  FreeItemLists(def.ImpGlobal);
  // Items are numbered from 1 through Count.
  for (int i = 1; i <= def.Count; ++i) FreeItemLists(def.Item(i));
}

int FreeItemSlots(const ComponentDef& def) { return kMaxItems - def.Count; }

void InitItem(ItemDef& item, ItemKind kind) {
  item.Code.reset();
  item.Help.reset();
  item.DefaultCode = 0;
  item.Keywords = "";
  item.Descr = "";
  item.Kind = kind;
}

void InitPropertyItem(ItemDef& item, std::string_view name) {
  InitItem(item, ItemKind::Property);
  item.DefaultCode = 6;
  PropertyDef& p = item.Prop;
  p.IN = false;
  p.RO = false;
  p.Name = name;
  p.PropType = "String";
  p.PropDefault = "";
  p.RM = false;
  p.WM = false;
  p.VIRT = false;
  p.SP = psNone;
  p.Hide = false;
  p.ReadCode.reset();
  p.Editor.DefEdit = true;
  p.Editor.All = false;
  p.Editor.EC = "";
  p.Editor.EU = "";
  p.Editor.EditorKind = 0;
  p.Link = "";
}

void InitMethodItem(ItemDef& item, std::string_view header) {
  InitItem(item, ItemKind::Method);
  item.DefaultCode = 0;
  MethodDef& m = item.Method;
  m.MethodKind = mkProcedure;
  m.Header = header;
  m.S = scPublic;
  m.Ov = false;
  m.Mode = mmStatic;
  m.WinMessage = "";
}

void InitNewEventItem(ItemDef& item, std::string_view name) {
  InitItem(item, ItemKind::NewEvent);
  item.DefaultCode = 14;
  item.NewEvent.Name = name;
  item.NewEvent.Arglist = "(Sender : TObject)";
  item.NewEvent.P = true;
}

void InitExistingEventItem(ItemDef& item, std::string_view name) {
  InitItem(item, ItemKind::ExistingEvent);
  item.DefaultCode = 13;
  item.Event.Name = name;
  item.Event.Ov = false;
  item.Event.P = false;
  item.Event.HandlerDecl = "";
}

void InitVariableItem(ItemDef& item, std::string_view name) {
  InitItem(item, ItemKind::Variable);
  item.DefaultCode = 17;
  VariableDef& v = item.Var;
  v.Name = name;
  v.DataType = "String";
  v.Sc = scPrivate;
  v.Default = "";
  v.IsObject = false;
  v.IsSubComponent = false;
}

StringList NewStringList() { return {}; }

// Creates the list on first use, so an absent list becomes a list holding one line.
void AddLine(OptionalList& list, std::string_view text) {
  if (!list) list.emplace();
  list->emplace_back(text);
}

}  // namespace tarnholt
