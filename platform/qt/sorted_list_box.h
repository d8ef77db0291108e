#pragma once
// A list box whose lines stay in case-insensitive alphabetical order as they
// are added. A line whose text is changed in place keeps its position; the
// order is made again only when the lines are set anew. Texts are
// Windows-1252 bytes. As in a single-choice list box, the user chooses
// lines but never chooses none: a click on the blank part of the list, or a
// Ctrl+click on the chosen line, keeps the choice.

#include <QListWidget>
#include <string>
#include <string_view>
#include <vector>

namespace tarnholt {

// ASCII case-insensitive order, with byte order to part lines that differ
// only in case, so that the result does not depend on the order of adding.
bool ListLineLess(std::string_view a, std::string_view b);

class SortedListBox : public QListWidget {
 public:
  explicit SortedListBox(QWidget* parent = nullptr);

  // Replaces every line; no line is selected afterwards.
  void SetLines(std::vector<std::string> lines);
  // Inserts Line at its place in the order; returns its index.
  int AddLine(const std::string& line);
  std::vector<std::string> Lines() const;
  std::string Line(int index) const;
  void SetLine(int index, const std::string& text);
  // The selected line's index, -1 when none. Setting it runs no handler.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The index of the line equal to Text, -1 when none.
  int IndexOf(std::string_view text) const;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace tarnholt
