/*
 * Picks the property editors an editor unit holds and writes that unit. Properties name an editor
 * unit and an editor class; RequestedEditorClasses lists the distinct classes for one unit, and
 * HeldEditorClasses keeps the first kMaxUnitEditors of them. ChoosePropertyEditors must run first:
 * it asks a kind for each held class, stores it in the property, notes the extra units needed and
 * picks a form for form kinds. WritePropertyEditorUnit then writes the uses clause, declarations
 * and bodies from that selection.
 */
#include "generation/property_editor_unit.h"

#include <algorithm>

#include "definition/class_catalogue.h"
#include "definition/form_reader.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "definition/uses_list.h"
#include "generation/editor_templates.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// EC is compared case-insensitively with the unit name, and EU, the class, must be non-empty.
bool IsRequestedEditor(const ItemDef& item, std::string_view editorUnit) {
  return item.Kind == ItemKind::Property && !item.Prop.Editor.EU.empty() &&
         SameText(item.Prop.Editor.EC.view(), editorUnit);
}

// One class serves every property that names it.
bool IsRecordedClass(const ComponentDef& def, const EditorSelection& selection,
                     std::string_view editorClass) {
  // Recorded editors keep item indices, so each class is read back from its recorded property.
  for (const RecordedEditor& editor : selection.Editors)
    if (SameText(def.Item(editor.Item).Prop.Editor.EU.view(), editorClass)) return true;
  return false;
}

// Kind 18 needs TypInfo and DB, kinds 1, 13 and 14 need Dialogs, and kind 15 needs FileCtrl; every
// other kind adds nothing.
void NoteUnitsNeeded(EditorSelection& selection, int kind) {
  if (kind == 18) {
    selection.NeedTypInfo = true;
    selection.NeedDB = true;
  }
  if (kind == 1 || kind == 13 || kind == 14) selection.NeedDialogs = true;
  if (kind == 15) selection.NeedFileCtrl = true;
}

bool HoldsSameText(const std::vector<std::string>& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& known) { return SameText(known, name); });
}

// Names the classes past the unit's limit, before any is asked for.
void InformLeftOutEditors(Ui& ui, std::string_view editorUnit, const std::vector<std::string>& requested) {
  // Names from position kMaxUnitEditors onward are joined with commas; with a limit of 2, the
  // classes A, B, C and D would list "C, D". Nothing is shown when the list fits.
  if (requested.size() <= static_cast<std::size_t>(kMaxUnitEditors)) return;
  std::string names;
  for (std::size_t i = kMaxUnitEditors; i < requested.size(); ++i) {
    if (!names.empty()) names += ", ";
    names += requested[i];
  }
  InformBox(ui,
            std::string(editorUnit) + " holds at most " + std::to_string(kMaxUnitEditors) +
                " property editors.  These are not written to it, and the component unit does not "
                "register them: " + names + ".  Name another editor unit for them.",
            kEditorKindCaption);
}

// Captions are listed in kind order, so the chosen index is the kind, and PresetEditorKind's kind
// is selected at first. An empty result makes ChoosePropertyEditors return no selection.
std::optional<int> AskEditorKind(Ui& ui, const PropertyDef& prop) {
  ListChoiceRequest request;
  request.caption = kEditorKindCaption;
  request.label = kEditorKindLabel + prop.Editor.EU;
  for (std::string_view caption : EditorKindCaptions()) request.items.emplace_back(caption);
  request.selected = PresetEditorKind(prop);
  request.helpContext = kEditorKindHelpContext;
  return ui.ChooseFromList(request);
}

}  // namespace

// Requesting properties are sorted stably by item name, then duplicates are dropped
// case-insensitively, keeping the first spelling. Which classes fall past the limit therefore
// follows item names, not definition order.
std::vector<std::string> RequestedEditorClasses(const ComponentDef& def, std::string_view editorUnit) {
  std::vector<const ItemDef*> requesting;
  for (int index = 1; index <= def.Count; ++index)
    if (IsRequestedEditor(def.Item(index), editorUnit)) requesting.push_back(&def.Item(index));
  std::stable_sort(requesting.begin(), requesting.end(),
                   [](const ItemDef* a, const ItemDef* b) { return ItemName(*a) < ItemName(*b); });
  std::vector<std::string> classes;
  for (const ItemDef* item : requesting)
    if (!HoldsSameText(classes, item->Prop.Editor.EU.view())) classes.emplace_back(item->Prop.Editor.EU.view());
  return classes;
}

std::vector<std::string> HeldEditorClasses(const ComponentDef& def, std::string_view editorUnit) {
  std::vector<std::string> classes = RequestedEditorClasses(def, editorUnit);
  if (classes.size() > static_cast<std::size_t>(kMaxUnitEditors)) classes.resize(kMaxUnitEditors);
  return classes;
}

bool EditorUnitHolds(const ComponentDef& def, std::string_view editorUnit, std::string_view editorClass) {
  return HoldsSameText(HeldEditorClasses(def, editorUnit), editorClass);
}

// Tests run in order on the upper-cased type, e.g. "Longint" becomes LONGINT and gives 2. A
// standard component class gives 17 and any other VCL class 16; an unmatched type gives 8 unless
// the property already holds 18.
int PresetEditorKind(const PropertyDef& prop) {
  const std::string type = UpperCase(prop.PropType.view());
  if (IsStandardComponentClass(type)) return 17;
  if (InVclClassTable(type)) return 16;
  if (type == "BOOLEAN") return 1;
  if (type == "INTEGER" || type == "LONGINT" || type == "BYTE") return 2;
  if (type == "EXTENDED" || type == "DOUBLE" || type == "REAL") return 5;
  // The data-link set presets its field-name property, and a kind chosen
  // for it later stays while the definition is open.
  if (prop.Editor.EditorKind == 18) return 18;
  return 8;
}

std::optional<EditorSelection> ChoosePropertyEditors(Ui& ui, ComponentDef& def,
                                                     std::string_view editorUnit,
                                                     FormFileDialog& formDialog) {
  InformLeftOutEditors(ui, editorUnit, RequestedEditorClasses(def, editorUnit));
  const std::vector<std::string> held = HeldEditorClasses(def, editorUnit);
  EditorSelection selection;
  // Properties are visited in definition order. One is asked about only when it names this unit,
  // its class is held, and its class is not yet recorded, so the first property naming a class
  // decides its kind.
  for (int index = 1; index <= def.Count; ++index) {
    PropertyDef& prop = def.Item(index).Prop;
    if (!IsRequestedEditor(def.Item(index), editorUnit)) continue;
    if (IsRecordedClass(def, selection, prop.Editor.EU.view())) continue;
    if (!HoldsSameText(held, prop.Editor.EU.view())) continue;

    const std::optional<int> kind = AskEditorKind(ui, prop);
    if (!kind) return std::nullopt;
    // Choosing kind 0 or an out-of-range index records nothing and leaves the property's kind
    // unchanged.
    if (*kind <= 0 || *kind >= kEditorKindCount) continue;

    prop.Editor.EditorKind = static_cast<std::uint8_t>(*kind);
    // The form is chosen into the record just pushed; cancelling that dialog, like cancelling the
    // kind list, discards the whole selection.
    selection.Editors.push_back({index, FormDef{}});
    NoteUnitsNeeded(selection, *kind);
    if (EditorKindNeedsForm(*kind) &&
        !ChooseFormFile(ui, formDialog, "Select form for editor " + prop.Editor.EU,
                        selection.Editors.back().Form))
      return std::nullopt;
  }
  return selection;
}

void WriteEditorUnitBanner(LineWriter& out, std::string_view editorUnit, const ComponentDef& def,
                           const LocalDateTime& now) {
  WriteBanner(out, {"Property editor unit " + std::string(editorUnit)}, def, now);
}

void WritePropertyEditorUnit(LineWriter& out, const EditorSelection& selection,
                             std::string_view editorUnit, const ComponentDef& def,
                             const LocalDateTime& now) {
  WriteEditorUnitBanner(out, editorUnit, def, now);
  WriteUnitHeading(out, editorUnit);

  // The unit's own list: neither the component's unit nor its uses list
  // takes part.
  OptionalList units;
  SetStandardUses(units);
  AddUsesUnit(units, "DsgnIntf");
  if (selection.NeedTypInfo) AddUsesUnit(units, "TypInfo");
  if (selection.NeedDB) AddUsesUnit(units, "DB");
  if (selection.NeedDialogs) AddUsesUnit(units, "Dialogs");
  if (selection.NeedFileCtrl) AddUsesUnit(units, "FileCtrl");
  // After the flagged units, each editor adds its form's unit and the unit of its property's type
  // class.
  for (const RecordedEditor& editor : selection.Editors) {
    AddUsesUnit(units, editor.Form.FormUnit.view());
    AddUsesUnit(units, UnitOfVclClass(def.Item(editor.Item).Prop.PropType.view()));
  }
  WriteUsesClause(out, units);

  // An empty type section does not compile.
  if (!selection.Editors.empty()) {
    out.WriteLine();
    out.WriteLine("type");
    // Declarations and bodies follow the selection's order, and each body gets the form chosen for
    // its editor.
    for (const RecordedEditor& editor : selection.Editors) {
      out.WriteLine();
      WritePropertyEditorDecl(out, def.Item(editor.Item).Prop.Editor);
    }
  }

  out.WriteLine();
  out.WriteLine("implementation");
  for (const RecordedEditor& editor : selection.Editors) {
    out.WriteLine();
    WritePropertyEditorImpl(out, def.Item(editor.Item).Prop, editor.Form);
  }
  out.WriteLine();
  out.WriteLine("end.");
}

}  // namespace tarnholt
