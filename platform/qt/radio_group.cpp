/*
 * Builds one radio button per item inside a group box, with button ids equal to the item indexes.
 * ItemIndex and SetItemIndex work through the button group's checked id. OnClick fires on user
 * clicks and on programmatic changes of the choice.
 */
#include "platform/qt/radio_group.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarnholt {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(2);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    // The id is the item's index, which is what ItemIndex returns through checkedId.
    buttons_.addButton(button, i);
    layout->addWidget(button);
  }
  layout->addStretch();
  // idClicked comes only from the user; a change made in code reaches OnClick through
  // SetItemIndex.
  QObject::connect(&buttons_, &QButtonGroup::idClicked, this, [this](int) {
    if (OnClick) OnClick();
  });
}

// -1 when no button is checked.
int RadioGroup::ItemIndex() const { return buttons_.checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  const int before = ItemIndex();
  if (QAbstractButton* button = buttons_.button(index)) {
    button->setChecked(true);
  } else {
    // An exclusive group keeps one button checked; lift that to clear it.
    buttons_.setExclusive(false);
    for (QAbstractButton* button : buttons_.buttons()) button->setChecked(false);
    buttons_.setExclusive(true);
  }
  // Comparing before and after makes OnClick run once per real change and not at all when the
  // index was already chosen.
  if (ItemIndex() != before && OnClick) OnClick();
}

int RadioGroup::Count() const { return static_cast<int>(buttons_.buttons().size()); }

QString RadioGroup::ItemText(int index) const {
  QAbstractButton* button = buttons_.button(index);
  return button != nullptr ? button->text() : QString();
}

}  // namespace tarnholt
