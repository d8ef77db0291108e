#pragma once
// Builds items of a new definition from its form file: a container with its
// children, or the persistent fields of a dataset.

#include <optional>
#include <string>
#include <string_view>

#include "definition/component_def.h"
#include "platform/ui.h"

namespace tarnholt {

// The container of the definition's form file becomes its size properties,
// one sub-component variable per child with its settings as code, list
// properties and handler methods for the children's events.
void ImportContainer(ComponentDef& def, Ui& ui);

// The dataset fields of the definition's form file become read-only
// properties and a CreateFields method.
void ImportBusinessFields(ComponentDef& def, Ui& ui);

// The "Import fields" dialog's help: the business component's page.
inline constexpr int kImportFieldHelpContext = 514;

// One entry per imported field, in form order.
struct DatasetFields {
  StringList Names;       // the field's name in the component
  StringList ClassNames;  // its field class
  StringList Labels;      // its display label
  StringList Exprs;       // the expression that creates it
  bool Cancelled = false;
};
// Asks about each dataset field of FormFile and collects the answers.
DatasetFields ReadDatasetFields(const std::string& formFile, Ui& ui);

// Name without the digits it begins with.
std::string DropLeadingDigits(std::string_view name);
// The name the field dialog offers for a field object: Table1CustNo and
// Table12Amount give Custno and Amount, the dataset's name and number left
// out, since the name must be an identifier.
std::string SuggestedFieldName(const std::string& objectName);

// The "Import fields" dialog with its OK rule (ImportFieldRefusal): the
// dialog is shown again, after the refusal's message, until the answer passes.
// Nothing when the user cancels.
std::optional<ImportFieldAnswer> AskImportField(Ui& ui, const ImportFieldRequest& request);

}  // namespace tarnholt
