/*
 * Renders a ComponentDef as text, so that two definitions can be compared as strings and any
 * difference shows up line by line in a failed assertion. DumpDefinition writes three lines about
 * the unit, the file and the form. DumpItems then gives one line per item with the fields of its
 * kind plus its template and description, followed by its code lines. DumpUses writes the uses
 * list last.
 */
#pragma once
// A definition as text for golden files: every field that the setup, the
// standard item sets and the imports give an item, one item per block, code
// lines between "|" so that blanks show.

#include <string>

#include "definition/component_def.h"

namespace tarnholt::testing {

// Flags print as 1 or 0, which keeps each item line short.
inline std::string Flag(bool value) { return value ? "1" : "0"; }

inline std::string DumpItems(const ComponentDef& def) {
  std::string out;
  // Items are numbered from 1 up to Count, as Item indexes them everywhere.
  for (int i = 1; i <= def.Count; ++i) {
    const ItemDef& item = def.Item(i);
    out += std::to_string(i) + ". ";
    // Only the fields of the item's own kind are printed. Values left in another kind's part, such
    // as property lists kept after a change of kind, do not show, so two items that differ only
    // there dump alike.
    switch (item.Kind) {
      case ItemKind::Property:
        out += "Property " + item.Prop.Name + " : " + item.Prop.PropType + " = [" +
               item.Prop.PropDefault + "] IN=" + Flag(item.Prop.IN) + " RO=" + Flag(item.Prop.RO) +
               " RM=" + Flag(item.Prop.RM) + " WM=" + Flag(item.Prop.WM) + " Link=[" +
               item.Prop.Link + "] EditorKind=" + std::to_string(item.Prop.Editor.EditorKind);
        break;
      case ItemKind::ExistingEvent:
        out += "ExistingEvent " + item.Event.Name + " [" + item.Event.HandlerDecl +
               "] P=" + Flag(item.Event.P) + " Ov=" + Flag(item.Event.Ov);
        break;
      case ItemKind::Method:
        out += "Method [" + item.Method.Header + "] Kind=" + std::to_string(item.Method.MethodKind) +
               " S=" + std::to_string(item.Method.S) + " Ov=" + Flag(item.Method.Ov) +
               " Mode=" + std::to_string(item.Method.Mode) + " Msg=[" + item.Method.WinMessage + "]";
        break;
      case ItemKind::Variable:
        out += "Variable " + item.Var.Name + " : " + item.Var.DataType +
               " Sc=" + std::to_string(item.Var.Sc) + " IsObject=" + Flag(item.Var.IsObject) +
               " IsSubComponent=" + Flag(item.Var.IsSubComponent);
        break;
      case ItemKind::NewEvent:
        out += "NewEvent " + item.NewEvent.Name + " [" + item.NewEvent.Arglist +
               "] P=" + Flag(item.NewEvent.P);
        break;
      case ItemKind::Main:
        out += "Main";
        break;
    }
    out += " Template=" + std::to_string(item.DefaultCode) + " Descr=[" + item.Descr + "]\n";
    // An absent code list and an empty one are told apart: the first prints "(no code)", the
    // second prints no line.
    if (item.Code) {
      for (const auto& line : *item.Code) out += "  |" + line + "|\n";
    } else {
      out += "  (no code)\n";
    }
  }
  return out;
}

inline std::string DumpUses(const ComponentDef& def) {
  // An absent uses list also gets a marker, so it does not dump like an empty one.
  if (!def.MainInfo.Units) return "(no uses list)\n";
  std::string out;
  for (const auto& unit : *def.MainInfo.Units) out += "uses " + unit + "\n";
  return out;
}

// The header, the items, then the uses list.
inline std::string DumpDefinition(const ComponentDef& def) {
  const MainInfoDef& info = def.MainInfo;
  std::string out = "Unit=" + info.UnitName + " Class=" + info.NewClassName +
                    " Parent=" + info.ParentClassName + " Ancestor=" + info.VCLAncestorName +
                    " Palette=" + info.DefaultPalette + "\n";
  out += "Copyright=[" + info.CopyrightLine + "] TargetDir=" + info.TargetDir +
         " FileName=[" + info.FileName + "]\n";
  out += "Form Mode=" + std::to_string(info.Form.FormMode) + " Class=" + info.Form.FormClass +
         " Name=" + info.Form.FormName + " Unit=" + info.Form.FormUnit + "\n";
  return out + DumpItems(def) + DumpUses(def);
}

}  // namespace tarnholt::testing
