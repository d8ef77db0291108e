/*
 * Keeps the type box's keys to identifier characters and fills its list with the property or the
 * variable types. The key filter reads the box's current text, so only a key typed into an empty
 * box is made a capital.
 */
#include "designer/entries/data_type_combo.h"

#include "platform/qt/control_events.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

void FilterTypeKey(const QString& text, char& key) {
  // Control keys such as backspace pass unchanged.
  if (static_cast<unsigned char>(key) < 32) return;
  if (text.isEmpty()) {
    // Into an empty box a letter goes in as its capital ('b' gives 'B'); a digit, underscore or
    // other key is dropped.
    key = IsAsciiLetter(key) ? UpperCase(std::string(1, key))[0] : '\0';
    return;
  }
  if (!IsAsciiLetter(key) && !IsAsciiDigit(key) && key != '_') key = 0;
}

}  // namespace

TDataTypeCombo::TDataTypeCombo(QWidget* parent) : EditableComboBox(parent) {
  FillTypeList();
  OnKeyPress(this, [this](char& key) { FilterTypeKey(currentText(), key); });
}

void TDataTypeCombo::SetIsProperty(bool isProperty) {
  if (isProperty == isProperty_) return;
  isProperty_ = isProperty;
  FillTypeList();
}

void TDataTypeCombo::FillTypeList() {
  std::vector<std::string> types = {"Boolean", "Double",  "Integer", "Longint", "String",
                                    "TBitmap", "TColor",  "TFont",   "TIcon",   "TPicture"};
  // Property types add TStrings; variable types add TIniFile, TList, TTimer and TStringList.
  if (isProperty_)
    types.push_back("TStrings");
  else
    types.insert(types.end(), {"TIniFile", "TList", "TTimer", "TStringList"});
  SetComboItems(this, std::move(types), true);
}

}  // namespace tarnholt
