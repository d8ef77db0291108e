#pragma once
// A definition that holds every kind of item, every property flag and the
// list and value forms that the ".cd" format treats specially.

#include "definition/component_def.h"

namespace tarnholt::testing {

inline ComponentDef MakeSampleDefinition() {
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  MainInfoDef& info = def.MainInfo;
  info.UnitName = "Gauge2";
  info.LimitName = false;
  info.NewClassName = "TGauge2";
  info.ParentClassName = "TGraphicControl";
  info.VCLAncestorName = "TGraphicControl";
  info.DefaultPalette = "Samples";
  info.CopyrightLine = "Copyright (c) 1998 A=B Software";
  info.Units = StringList{"WinTypes", "WinProcs", "Classes", "Controls", "Graphics"};

  def.Global.Descr = "A gauge that shows a level";
  def.Global.Code = StringList{"const", "  MaxLevel = 100;"};
  def.Global.Help = StringList{"The gauge shows Level = Position / Max."};
  def.ImpGlobal.Code = StringList{"var", "   Counter : Integer;"};

  auto add = [&def](const ItemDef& item) { def.Item(++def.Count) = item; };
  ItemDef item;

  // New property with read and write methods, a read body and a custom editor.
  InitPropertyItem(item, "Caption");
  item.Descr = "Text shown on the gauge";
  item.Keywords = "caption;text";
  item.Prop.PropDefault = "'Level'";
  item.Prop.RM = true;
  item.Prop.WM = true;
  item.Prop.Editor.DefEdit = false;
  item.Prop.Editor.All = true;
  item.Prop.Editor.EC = "GaugeEditors";
  item.Prop.Editor.EU = "TCaptionProperty";
  item.Code = StringList{"begin", "     FCaption := Value;", "     Invalidate;", "end;"};
  item.Prop.ReadCode = StringList{"begin", "     Result := FCaption;", "end;"};
  add(item);

  // Inherited, hidden, virtual; an empty code list.
  InitPropertyItem(item, "Color");
  item.Prop.IN = true;
  item.Prop.Hide = true;
  item.Prop.VIRT = true;
  item.Prop.PropType = "TColor";
  item.Prop.PropDefault = "clRed";
  item.Code = StringList{};
  add(item);

  // Read-only, indexed, linked; a default of one single quote.
  InitPropertyItem(item, "Items");
  item.Prop.RO = true;
  item.Prop.SP = psIndexedI;
  item.Prop.PropDefault = "'";
  item.Prop.Link = "Inner.Items";
  item.Help = StringList{"Indexed access.", "   Indented help =line", ""};
  add(item);

  // "=" inside a value.
  InitPropertyItem(item, "Formula");
  item.Prop.PropDefault = "a=b";
  item.Prop.SP = psObjectAutoCreate;
  item.Prop.PropType = "TStrings";
  add(item);

  // A method that the naming rules would refuse beside a new property Color,
  // but not beside the inherited one.
  InitMethodItem(item, "GetColor : TColor");
  item.Method.MethodKind = mkFunction;
  item.Method.S = scPublished;
  item.Method.Mode = mmVirtual;
  add(item);

  InitExistingEventItem(item, "OnClick");
  item.Event.Ov = true;
  item.Event.P = true;
  item.Event.HandlerDecl = "Click";
  item.DefaultCode = 7;
  item.Code = StringList{"begin", "     inherited Click;", "", "   ", "end;"};
  add(item);

  InitMethodItem(item, "Paint");
  item.Method.S = scProtected;
  item.Method.Ov = true;
  add(item);

  InitMethodItem(item, "WMSize(var Message : TWMSize)");
  item.Method.S = scPrivate;
  item.Method.Mode = mmDynamic;
  item.Method.WinMessage = "WM_SIZE";
  item.DefaultCode = 15;
  add(item);

  InitMethodItem(item, "Create(AOwner: TComponent)");
  item.Method.MethodKind = mkConstructor;
  item.Method.Ov = true;
  item.DefaultCode = 2;
  add(item);

  InitVariableItem(item, "FTimer");
  item.Var.DataType = "TTimer";
  item.Var.Default = "nil";
  item.Var.IsObject = true;
  item.Var.IsSubComponent = true;
  add(item);

  InitVariableItem(item, "FName");
  item.Var.Default = "'x'";
  item.Var.Sc = scProtected;
  add(item);

  InitVariableItem(item, "FCount");
  item.Var.DataType = "Integer";
  item.Var.Default = "0";
  item.Var.Sc = scPublic;
  add(item);

  InitVariableItem(item, "FLevel");
  item.Var.DataType = "Integer";
  item.Var.Sc = scPublished;
  add(item);

  InitNewEventItem(item, "OnAlarm");
  item.NewEvent.Arglist = "(Sender : TObject; Level : Integer)";
  item.NewEvent.P = false;
  add(item);

  InitNewEventItem(item, "OnPing");
  add(item);
  return def;
}

}  // namespace tarnholt::testing
