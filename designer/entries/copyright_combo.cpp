#include "designer/entries/copyright_combo.h"

#include <QDate>

#include "designer/settings.h"
#include "platform/qt/cp1252.h"
#include "platform/text.h"

namespace tarnholt {

TCopyrightCombo::TCopyrightCombo(QWidget* parent) : EditableComboBox(parent) {
  // Lines stay in the order they were added.
  SetComboItems(this,
                {DefaultCopyrightLine(QDate::currentDate().year()),
                 "A public domain component by ..."},
                false);
}

void TCopyrightCombo::KeepLine(const std::string& line) {
  if (line.empty()) return;
  const QString trimmed = QStringFromCp1252(Trim(line));
  // A line of blanks leaves no empty row behind.
  if (!trimmed.isEmpty() && findText(trimmed, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
    addItem(trimmed);
  if (currentText() != trimmed) setEditText(trimmed);
}

void TCopyrightCombo::DoEnter() { KeepLine(Cp1252FromQString(currentText())); }

void TCopyrightCombo::DoExit() { KeepLine(Cp1252FromQString(currentText())); }

}  // namespace tarnholt
