#pragma once
// The drop-down list of a property's special kinds: the kinds that make
// sense for its data type, and the kind chosen.

#include <QComboBox>
#include <string>
#include <string_view>

#include "definition/component_def.h"

namespace tarnholt {

// The text of a special kind in the list.
std::string SpecialTypeText(PropSpecialType kind);

class TPropSpecialCombo : public QComboBox {
 public:
  explicit TPropSpecialCombo(QWidget* parent = nullptr);

  // The kind chosen. The user's pick sets it before the change event runs.
  PropSpecialType Selection() const { return selection_; }
  // Chooses Kind's row, adding it to the list when the type does not offer it.
  void SetSelection(PropSpecialType kind);
  // The property's data type, which decides the kinds offered.
  const std::string& DataType() const { return dataType_; }
  // Offers the kinds of TypeName; the row shown stays chosen when it is
  // still offered.
  void SetDataType(std::string_view typeName);
  void FillKindList();

 private:
  PropSpecialType selection_ = psNone;
  std::string dataType_;
};

}  // namespace tarnholt
