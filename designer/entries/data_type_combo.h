#pragma once
// The box in which a data type name is typed, with a list of common types:
// the property types or the variable types. Only what can begin a type name
// can be typed: a letter first (made a capital), then letters, digits and
// underscores.

#include "platform/qt/editable_combo_box.h"

namespace tarnholt {

class TDataTypeCombo : public EditableComboBox {
 public:
  explicit TDataTypeCombo(QWidget* parent = nullptr);

  // True: the list of property types; false: the list of variable types.
  bool IsProperty() const { return isProperty_; }
  // Rebuilds the list when the value changes; the typed text stays.
  void SetIsProperty(bool isProperty);
  void FillTypeList();

 private:
  bool isProperty_ = false;
};

}  // namespace tarnholt
