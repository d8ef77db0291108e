#pragma once
// The box for a default or initial value. Its suggestions follow the data
// type typed in the type box it is linked with, worked out each time the
// focus enters it. Every key is taken: a number's value may also be a name,
// a call or an expression.

#include <QPointer>
#include <string>
#include <string_view>

#include "platform/qt/editable_combo_box.h"

namespace tarnholt {

// Which values the list offers.
enum ValueKindNumber : int {
  vkNone = 0,
  vkBoolean = 1,
  vkString = 2,
  vkInteger = 3,
  vkReal = 4,
  vkColor = 5,
  vkControlAlign = 6,
  vkTextAlign = 7,
};

class TDataValueCombo : public EditableComboBox {
 public:
  explicit TDataValueCombo(QWidget* parent = nullptr);

  // The box whose text is the data type; none once that box is deleted.
  QPointer<QComboBox> TypeCombo;

  int ValueKind() const { return valueKind_; }
  // The type name the list was last chosen for, as given.
  const std::string& ValueType() const { return valueType_; }
  // Chooses the value kind by the type name (any case) unless it is the
  // type of the list already.
  void SetValueType(std::string_view typeName);
  // Fills the list for Kind unless it is the list's kind already; the typed
  // text stays.
  void SetValueKind(int kind);

 protected:
  void DoEnter() override;

 private:
  int valueKind_ = vkNone;
  std::string valueType_;
};

}  // namespace tarnholt
