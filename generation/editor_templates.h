#pragma once
// The property-editor classes of the editor unit: for each editor kind its
// caption in the kind list, its base class, its declaration and its method
// bodies. The texts are tables of (indent, text) lines in editor_templates.cpp.

#include <array>
#include <string_view>

#include "definition/component_def.h"
#include "platform/line_writer.h"

namespace tarnholt {

// Kinds 0 to 18; kind 0 means "no editor" and writes nothing.
constexpr int kEditorKindCount = 19;

// The captions of the editor-kind list, in kind order: a list index is a kind.
const std::array<std::string_view, kEditorKindCount>& EditorKindCaptions();
// The design-time class the editor descends from; empty for kind 0 and any
// value above 18.
std::string_view EditorBaseClass(int kind);
// Kinds 2 to 10 and 16 edit the value in a form the developer supplies.
bool EditorKindNeedsForm(int kind);

// The class declaration for the kind in Editor.EditorKind, named Editor.EU.
void WritePropertyEditorDecl(LineWriter& out, const EditorDef& editor);
// The method bodies of Prop's editor; Form gives the form class of the kinds
// that edit in a form.
void WritePropertyEditorImpl(LineWriter& out, const PropertyDef& prop, const FormDef& form);

}  // namespace tarnholt
