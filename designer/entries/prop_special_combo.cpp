/*
 * Offers a property's special kinds for its data type and keeps the chosen one as a
 * PropSpecialType. Rows are matched to kinds by text through SpecialTypeText, so its strings are
 * the only link between list and selection. SetDataType rebuilds the list; SetSelection may add a
 * row the type does not offer.
 */
#include "designer/entries/prop_special_combo.h"

#include <vector>

#include "definition/class_catalogue.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/editable_combo_box.h"

namespace tarnholt {

namespace {

constexpr int kDesignWidth = 240;

// The kinds the pick handler can map a row back to; a kind left out here would leave selection_
// unchanged when picked.
const PropSpecialType kAllKinds[] = {psNone,      psLinkComponent, psObjectAutoCreate,
                                     psObjectManualCreate, psIndexedI, psIndexedIJ,
                                     psIndexedString};

}  // namespace

std::string SpecialTypeText(PropSpecialType kind) {
  switch (kind) {
    case psNone:
      return "None";
    case psLinkComponent:
      return "Component type (component link)";
    case psObjectAutoCreate:
      return "Object type (auto create and free)";
    case psObjectManualCreate:
      return "Object type (value to be assigned)";
    case psIndexedI:
      return "Index with [I : Longint]";
    case psIndexedIJ:
      return "Index with [I, J : Longint]";
    case psIndexedString:
      return "Index with [S : String]";
  }
  // For a value outside the listed enumerators.
  return "None";
}

TPropSpecialCombo::TPropSpecialCombo(QWidget* parent) : QComboBox(parent) {
  resize(kDesignWidth, height());
  FillKindList();
  // dataType_ is still empty here, so the list is the single "None" row.
  setCurrentIndex(findText(QStringFromCp1252(SpecialTypeText(selection_)), Qt::MatchExactly));
  // Connected first, so the window's change handler reads the new kind.
  QObject::connect(this, &QComboBox::activated, this, [this](int row) {
    const std::string text = Cp1252FromQString(itemText(row));
    // The texts differ, so at most one kind matches.
    for (PropSpecialType kind : kAllKinds)
      if (SpecialTypeText(kind) == text) selection_ = kind;
  });
}

void TPropSpecialCombo::SetSelection(PropSpecialType kind) {
  selection_ = kind;
  const QString text = QStringFromCp1252(SpecialTypeText(kind));
  int row = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // The appended row stays until the next FillKindList.
  if (row < 0) {
    addItem(text);
    row = count() - 1;
  }
  setCurrentIndex(row);
}

void TPropSpecialCombo::SetDataType(std::string_view typeName) {
  dataType_ = typeName;
  FillKindList();
}

void TPropSpecialCombo::FillKindList() {
  // After the refill the shown row comes back if still offered; otherwise findText gives -1 and no
  // row shows, while selection_ keeps its kind.
  const QString kept = currentText();
  std::vector<std::string> kinds;
  if (dataType_.empty()) {
    SetComboItems(this, {SpecialTypeText(psNone)}, false);
    setCurrentIndex(0);
    return;
  }
  const bool component = IsStandardComponentClass(dataType_);
  const bool vclClass = InVclClassTable(dataType_);
  // A component type gets manual create and link; a VCL class that is no component gets auto and
  // manual create; any other type starts with None and adds auto create, manual create and link
  // unless simple. The three index kinds always follow.
  if (!component && !vclClass) kinds.push_back(SpecialTypeText(psNone));
  if (!IsSimpleDataType(dataType_)) {
    if (!component) kinds.push_back(SpecialTypeText(psObjectAutoCreate));
    kinds.push_back(SpecialTypeText(psObjectManualCreate));
    if (component || !vclClass) kinds.push_back(SpecialTypeText(psLinkComponent));
  }
  for (PropSpecialType kind : {psIndexedI, psIndexedIJ, psIndexedString})
    kinds.push_back(SpecialTypeText(kind));
  SetComboItems(this, std::move(kinds), false);
  setCurrentIndex(findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace tarnholt
