/*
 * A QListWidget that keeps its lines in ListLineLess order and converts between Windows-1252 bytes
 * and Qt strings on every access. SetLines sorts the whole list, AddLine finds the insertion point
 * by a linear scan, and SetLine edits in place without moving the line. Changes made in code block
 * the widget's signals, and selectionCommand keeps the user from clearing the choice.
 */
#include "platform/qt/sorted_list_box.h"

#include <QSignalBlocker>
#include <algorithm>

#include "platform/qt/cp1252.h"
#include "platform/text.h"

namespace tarnholt {

// "abc" sorts before "ABD" because "ABC" < "ABD". "ABC" and "abc" compare equal in upper case, so
// byte order decides and "ABC" comes first.
bool ListLineLess(std::string_view a, std::string_view b) {
  const std::string upperA = UpperCase(a);
  const std::string upperB = UpperCase(b);
  if (upperA != upperB) return upperA < upperB;
  return a < b;
}

SortedListBox::SortedListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void SortedListBox::SetLines(std::vector<std::string> lines) {
  // The sort is stable; only exact duplicates keep their given order, as they cannot be told apart
  // anyway.
  std::stable_sort(lines.begin(), lines.end(), ListLineLess);
  // Signals stay blocked while filling, so no change handler sees a half-filled list.
  const QSignalBlocker blocker(this);
  clear();
  for (const std::string& line : lines) addItem(QStringFromCp1252(line));
  setCurrentRow(-1);
}

int SortedListBox::AddLine(const std::string& line) {
  int index = 0;
  while (index < count() && !ListLineLess(line, Line(index))) ++index;
  const QSignalBlocker blocker(this);
  insertItem(index, QStringFromCp1252(line));
  return index;
}

std::vector<std::string> SortedListBox::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < count(); ++i) lines.push_back(Line(i));
  return lines;
}

std::string SortedListBox::Line(int index) const {
  const QListWidgetItem* row = item(index);
  return row != nullptr ? Cp1252FromQString(row->text()) : std::string();
}

void SortedListBox::SetLine(int index, const std::string& text) {
  if (QListWidgetItem* row = item(index)) {
    const QSignalBlocker blocker(this);
    row->setText(QStringFromCp1252(text));
  }
}

int SortedListBox::ItemIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  // The index comes from the selection rather than the current row, which may point at a row that
  // is not selected.
  return selected.isEmpty() ? -1 : row(selected.front());
}

void SortedListBox::SetItemIndex(int index) {
  const QSignalBlocker blocker(this);
  if (index >= 0 && index < count()) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    clearSelection();
    setCurrentRow(-1);
  }
}

// Returning NoUpdate for an invalid index (a click on the blank area) or for an already selected
// row leaves the selection as it is; any other click selects as usual.
QItemSelectionModel::SelectionFlags SortedListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
  // A stray click would otherwise leave the page without its item while
  // its fields still show it.
  if (!index.isValid() || selectionModel()->isSelected(index)) return QItemSelectionModel::NoUpdate;
  return QListWidget::selectionCommand(index, event);
}

int SortedListBox::IndexOf(std::string_view text) const {
  for (int i = 0; i < count(); ++i)
    if (Line(i) == text) return i;
  return -1;
}

}  // namespace tarnholt
