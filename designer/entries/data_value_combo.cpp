/*
 * Chooses the value box's suggestions from the linked type box's text. DoEnter upper-cases that
 * text, SetValueType maps the name to a kind, and SetValueKind refills the list only when the kind
 * changes. Each setter returns early on an unchanged value, so entering the box again with the
 * same type leaves the list and the typed text alone.
 */
#include "designer/entries/data_value_combo.h"

#include <utility>
#include <vector>

#include "platform/qt/cp1252.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// Exact matches against upper-case names, so callers upper-case first; any other name gives
// vkNone. LONGINT and WORD share the integer list.
int KindOfType(const std::string& upperName) {
  static const std::pair<const char*, int> kinds[] = {
      {"BOOLEAN", vkBoolean},  {"INTEGER", vkInteger},        {"LONGINT", vkInteger},
      {"WORD", vkInteger},     {"REAL", vkReal},              {"EXTENDED", vkReal},
      {"DOUBLE", vkReal},      {"STRING", vkString},          {"TCOLOR", vkColor},
      {"TALIGN", vkControlAlign}, {"TALIGNMENT", vkTextAlign},
  };
  for (const auto& [name, kind] : kinds)
    if (upperName == name) return kind;
  return vkNone;
}

std::vector<std::string> ValuesOfKind(int kind) {
  switch (kind) {
    case vkBoolean:
      return {"False", "True"};
    case vkString:
      return {"''"};
    case vkInteger:
      return {"0"};
    case vkReal:
      return {"0.0"};
    case vkColor:
      return {"clAqua",  "clBlack",  "clBlue",   "clDkGray", "clFuchsia", "clGray",
              "clGreen", "clLime",   "clLtGray", "clMaroon", "clNavy",    "clOlive",
              "clPurple", "clRed",   "clSilver", "clTeal",   "clWhite",   "clYellow"};
    case vkControlAlign:
      return {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
    case vkTextAlign:
      return {"taLeftJustify", "taRightJustify", "taCenter"};
    default:
      // vkNone and any unknown kind give an empty list.
      return {};
  }
}

}  // namespace

TDataValueCombo::TDataValueCombo(QWidget* parent) : EditableComboBox(parent) {}

void TDataValueCombo::SetValueType(std::string_view typeName) {
  // The name is compared as given: after SetValueType("integer"), DoEnter's "INTEGER" counts as a
  // new name, is stored, and still maps to the same kind, so the list stays.
  if (typeName == valueType_) return;
  valueType_ = typeName;
  SetValueKind(KindOfType(UpperCase(typeName)));
}

void TDataValueCombo::SetValueKind(int kind) {
  if (kind == valueKind_) return;
  valueKind_ = kind;
  SetComboItems(this, ValuesOfKind(kind), true);
}

void TDataValueCombo::DoEnter() {
  if (TypeCombo == nullptr) return;
  const std::string typeName = UpperCase(Cp1252FromQString(TypeCombo->currentText()));
  // A change to another name of the same kind, such as INTEGER to LONGINT, stores the new name but
  // keeps the list.
  if (typeName != valueType_) SetValueType(typeName);
}

}  // namespace tarnholt
