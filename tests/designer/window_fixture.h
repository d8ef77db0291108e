/*
 * Builds one component definition that holds properties, methods, existing and new events and
 * variables, with settings such as hidden, inherited, linked, indexed and sub-component items, and
 * saves it as a definition file for the main window's tests. SampleDefinition fills the main
 * information and then appends each item through AppendItem, which numbers the items from one in
 * the order they are added. WriteSampleDefinition takes that definition, points its target folder
 * at the given folder and writes it there, so a test needs only that call to get a file on disk.
 */
#pragma once
// A definition with items on every page, saved to a definition file, for the
// main window's tests.

#include <string>

#include "definition/component_def.h"
#include "definition/definition_writer.h"

namespace tarnholt::testing {

// Count is raised before it indexes, so items are numbered from one and the new item lands at the
// new Count; an empty definition with Count 0 gets its first item at 1.
inline void AppendItem(ComponentDef& def, const ItemDef& item) { def.Item(++def.Count) = item; }

// Items are stored out of alphabetical order on purpose: the lists sort.
inline ComponentDef SampleDefinition() {
  ComponentDef def;
  ResetComponentDef(def, "/tmp/");
  MainInfoDef& info = def.MainInfo;
  info.UnitName = "Gauges2";
  info.NewClassName = "TGauge2";
  info.ParentClassName = "TGraphicControl";
  info.VCLAncestorName = "TGraphicControl";
  info.DefaultPalette = "Samples";
  info.Units = StringList{"Classes", "Controls", "Graphics"};
  info.CopyrightLine = "Copyright \xA9 2026 by Ann Example";
  info.TargetDir = "/tmp/";
  info.LimitName = false;
  def.Global.Descr = "A round gauge with a needle";

  // One ItemDef is refilled for every item, so a field that an item does not set holds whatever
  // its Init call leaves there.
  ItemDef item;
  InitPropertyItem(item, "Zeta");
  item.Prop.PropType = "Integer";
  item.Descr = "The last value";
  AppendItem(def, item);

  InitPropertyItem(item, "Alpha");
  item.Prop.PropType = "String";
  item.Prop.PropDefault = "'Hello'";
  item.Prop.RM = true;
  item.Prop.WM = true;
  item.Descr = "The first text";
  AppendItem(def, item);

  InitPropertyItem(item, "Linked");
  item.Prop.PropType = "String";
  item.Prop.Link = "FTimer.Name";  // the sub-component below
  item.Prop.RM = true;
  item.Prop.WM = true;
  AppendItem(def, item);

  InitPropertyItem(item, "Caption");
  item.Prop.PropType = "TCaption";
  item.Prop.IN = true;
  item.Prop.Hide = true;
  AppendItem(def, item);

  InitPropertyItem(item, "Cells");
  item.Prop.PropType = "String";
  item.Prop.SP = psIndexedIJ;
  item.Prop.RM = true;
  item.Prop.WM = true;
  AppendItem(def, item);

  InitPropertyItem(item, "secret");
  item.Prop.PropType = "Integer";
  item.Prop.Hide = true;
  AppendItem(def, item);

  InitMethodItem(item, "Paint");
  item.Method.Ov = true;
  item.Method.S = 1;
  item.Descr = "Draws the gauge";
  AppendItem(def, item);

  InitMethodItem(item, "Value(Index : Integer) : Integer");
  item.Method.MethodKind = 1;
  item.Method.Mode = 1;
  item.Method.S = 0;
  AppendItem(def, item);

  InitMethodItem(item, "Odd");
  item.Method.Ov = false;
  item.Method.Mode = mmStatic;
  item.Method.S = 2;
  AppendItem(def, item);

  InitExistingEventItem(item, "OnClick");
  item.Event.HandlerDecl = "Click";
  item.Event.Ov = true;
  item.Event.P = true;
  item.Descr = "Clicked";
  AppendItem(def, item);

  InitNewEventItem(item, "OnChange");
  item.NewEvent.Arglist = "(Sender : TObject)";
  item.NewEvent.P = true;
  item.Descr = "The value changed";
  AppendItem(def, item);

  InitVariableItem(item, "FTimer");
  item.Var.DataType = "TTimer";
  item.Var.IsObject = true;
  item.Var.IsSubComponent = true;
  item.Var.Sc = 2;
  AppendItem(def, item);

  InitVariableItem(item, "Count");
  item.Var.DataType = "Longint";
  item.Var.Default = "0";
  item.Var.Sc = 1;
  item.Descr = "How many";
  AppendItem(def, item);
  return def;
}

// Writes the sample definition to Folder, which is also its target folder,
// and returns the file's path.
inline std::string WriteSampleDefinition(const std::string& folder) {
  // The name is appended to Folder as it stands, so Folder must end with a separator, as "/tmp/"
  // does.
  const std::string path = folder + "gauges2.cd";
  ComponentDef def = SampleDefinition();
  def.MainInfo.TargetDir = folder;
  SaveDefinitionFile(def, path);
  return path;
}

}  // namespace tarnholt::testing
