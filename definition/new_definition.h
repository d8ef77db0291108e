#pragma once
// Sets up the one definition for a new component of a chosen parent class:
// names, header, uses list, form, and the items such a component always has.

#include <string>

#include "definition/class_catalogue.h"
#include "definition/component_def.h"
#include "platform/ui.h"

namespace tarnholt {

// The settings a new definition starts from.
struct NewDefinitionSettings {
  std::string Copyright;         // the default copyright line
  std::string DefaultTargetDir;  // ends with "/"
};

// ParentClassName is the chosen class, AncestorName its standard ancestor
// (TComponent for a form wrapper), ParentUnit the unit to use for it, and
// Category the class kind of the class or of its registered ancestor. A Form
// in mode 2 is imported; Ui answers the import's questions.
void NewComponentDef(ComponentDef& def, const std::string& parentClassName,
                     const std::string& ancestorName, const std::string& parentUnit,
                     ClassCategory category, const FormDef& form,
                     const NewDefinitionSettings& settings, Ui& ui);

}  // namespace tarnholt
