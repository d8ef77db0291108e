#pragma once
// A titled group of radio buttons chosen by index, as the old radio group
// control: ItemIndex -1 means no button is chosen. The buttons are stacked by
// a layout, so a form resizer leaves them to the group. As the old control,
// its click event fires on every change of the choice, the program's own
// included.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <functional>

namespace tarnholt {

class RadioGroup : public QGroupBox {
 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

  int ItemIndex() const;
  // An index outside the items chooses none; runs OnClick when the choice changes.
  void SetItemIndex(int index);
  int Count() const;
  QString ItemText(int index) const;

  // Runs when the user clicks a button, and when SetItemIndex changes the choice.
  std::function<void()> OnClick;

 private:
  QButtonGroup buttons_;
};

}  // namespace tarnholt
