#include "platform/qt/editable_combo_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <algorithm>

#include "platform/qt/cp1252.h"
#include "platform/qt/sorted_list_box.h"

namespace tarnholt {

namespace {

// Focus that goes to another window (a message box, a dialog, the drop-down
// list) or leaves with the window's activation is no move between the
// window's controls.
bool MovesBetweenControls(const QWidget& control, const QFocusEvent& event) {
  if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason)
    return false;
  const QWidget* now = QApplication::focusWidget();
  return now != nullptr && now->window() == control.window();
}

}  // namespace

EditableComboBox::EditableComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
}

void EditableComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // A focus given while the window was inactive arrives with its activation.
  if (entered_) return;
  entered_ = true;
  DoEnter();
}

void EditableComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (!entered_ || !MovesBetweenControls(*this, *event)) return;
  entered_ = false;
  DoExit();
}

void EditableComboBox::hideEvent(QHideEvent* event) {
  QComboBox::hideEvent(event);
  entered_ = false;
}

void SetComboItems(QComboBox* combo, std::vector<std::string> items, bool sorted) {
  if (sorted) std::stable_sort(items.begin(), items.end(), ListLineLess);
  const QString text = combo->currentText();
  combo->clear();
  for (const std::string& item : items) combo->addItem(QStringFromCp1252(item));
  // The first row added to an empty box becomes the chosen one.
  combo->setCurrentIndex(-1);
  if (combo->isEditable()) combo->setEditText(text);
}

}  // namespace tarnholt
