#pragma once
// What the main window's Code and Text commands give the two editors: the
// caption for the item edited and the code templates made from the
// definition's items.

#include <string>
#include <vector>

#include "definition/component_def.h"
#include "platform/code_template.h"

namespace tarnholt {

// The code editor's caption for Item: a Main item is the interface part's
// declarations when InterfacePart, else the implementation part's; a
// property's read or write method goes by its EditRead.
std::string CodeEditorCaption(const MainInfoDef& info, const ItemDef& item, bool interfacePart);
// The text editor's caption; a Main item is the component's overview.
std::string TextEditorCaption(const MainInfoDef& info, const ItemDef& item);

// What a method's template inserts: its header, without the result type of
// a function.
std::string MethodTemplateCode(const MethodDef& method);

// The code editor's templates: begin...end, then one per item, properties
// first, then methods, new events, overridden inherited events, variables.
std::vector<CodeTemplate> CodeEditorTemplates(const ComponentDef& def);
// The text editor's: a link to each item's entry on the documentation page,
// in the same order.
std::vector<CodeTemplate> TextEditorTemplates(const ComponentDef& def);

}  // namespace tarnholt
