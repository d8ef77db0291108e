#pragma once
// The property-editor unit: one editor class for every property that names
// the unit. Choosing comes first and asks for each editor's kind (and form);
// writing then takes that choice, so the caller opens the output file only
// once the developer has chosen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"
#include "definition/form_reader.h"
#include "generation/component_unit.h"
#include "platform/line_writer.h"
#include "platform/ui.h"

namespace tarnholt {

// An editor unit holds at most this many editors.
constexpr int kMaxUnitEditors = 12;

// The editor-kind dialog.
inline constexpr const char* kEditorKindCaption = "Generate property editors";
inline constexpr const char* kEditorKindLabel = "Select editor type for ";
inline constexpr int kEditorKindHelpContext = 360;

struct RecordedEditor {
  int Item = 0;  // the property's item number in the definition, from 1
  FormDef Form;  // the editor's form; empty for kinds without one
};

// The editors of one run, in the order they were chosen.
struct EditorSelection {
  std::vector<RecordedEditor> Editors;  // at most kMaxUnitEditors
  bool NeedTypInfo = false;
  bool NeedDB = false;
  bool NeedDialogs = false;
  bool NeedFileCtrl = false;
};

// The editor classes that properties naming EditorUnit ask for, each once
// whatever the case of its letters, in the order of the properties' names:
// the order the component unit, which sorts the items, registers them in,
// whatever the items' order is now.
std::vector<std::string> RequestedEditorClasses(const ComponentDef& def, std::string_view editorUnit);
// The classes the unit holds: the first kMaxUnitEditors of them. The rest are
// neither written to the unit nor registered by the component unit.
std::vector<std::string> HeldEditorClasses(const ComponentDef& def, std::string_view editorUnit);
// Whether EditorClass (whatever its case) is one of those.
bool EditorUnitHolds(const ComponentDef& def, std::string_view editorUnit, std::string_view editorClass);

// The kind the editor-kind dialog offers first for Prop.
int PresetEditorKind(const PropertyDef& prop);

// Asks for the kind of each editor class of EditorUnit and for the form of
// the kinds that edit in one, and stores each recorded kind in its property's
// EditorKind. Classes past the unit's limit are named in a message first and
// not asked for. Nothing when the developer cancelled a dialog or chose a file
// that is no form file; the unit is then not to be written. FormDialog is
// the parent class dialog's form-file dialog, which starts with its last
// choice.
std::optional<EditorSelection> ChoosePropertyEditors(Ui& ui, ComponentDef& def,
                                                     std::string_view editorUnit,
                                                     FormFileDialog& formDialog);

// Writes the whole unit from Selection. It neither opens nor closes Out.
void WritePropertyEditorUnit(LineWriter& out, const EditorSelection& selection,
                             std::string_view editorUnit, const ComponentDef& def,
                             const LocalDateTime& now);
// The comment box at the top of the unit.
void WriteEditorUnitBanner(LineWriter& out, std::string_view editorUnit, const ComponentDef& def,
                           const LocalDateTime& now);

}  // namespace tarnholt
