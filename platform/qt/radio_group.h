#pragma once
// A titled group of radio buttons chosen by index, as the old radio group
// control: ItemIndex -1 means no button is chosen. The buttons are stacked by
// a layout, so a form resizer leaves them to the group.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <functional>

namespace tarnholt {

class RadioGroup : public QGroupBox {
 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

  int ItemIndex() const;
  // Does not run OnClick; an index outside the items chooses none.
  void SetItemIndex(int index);
  int Count() const;
  QString ItemText(int index) const;

  // Runs when the user chooses a button.
  std::function<void()> OnClick;

 private:
  QButtonGroup buttons_;
};

}  // namespace tarnholt
