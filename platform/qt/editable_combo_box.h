#pragma once
// The editable combo box the designer's entry boxes build on, as the old
// controls' editable combo box: the user types freely or picks a row, Enter
// adds nothing to the list and nothing is completed while typing. Its own
// Enter and Exit (DoEnter, DoExit) keep the old rules: they run when the
// focus moves between controls of its window, never when the window loses or
// regains the activation (a message box, a dialog opened from it) or a
// drop-down list opens; a window shown again enters its box afresh.

#include <QComboBox>
#include <string>
#include <vector>

namespace tarnholt {

class EditableComboBox : public QComboBox {
 public:
  explicit EditableComboBox(QWidget* parent = nullptr);

 protected:
  virtual void DoEnter() {}
  virtual void DoExit() {}

  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool entered_ = false;
};

// Replaces the rows with Items (Windows-1252), in the list boxes' order when
// Sorted. An editable box keeps its text; a drop-down list has no row chosen
// afterwards.
void SetComboItems(QComboBox* combo, std::vector<std::string> items, bool sorted);

}  // namespace tarnholt
