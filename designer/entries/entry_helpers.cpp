/*
 * Identifier filtering shared by name boxes. FilteredIdentifier cleans the text,
 * FilterIdentifierEdit writes the result back into a QLineEdit only when it differs, and
 * PrefixedOnce drops a doubled prefix. Text passes between QString and std::string through the
 * Cp1252 conversions.
 */
#include "designer/entries/entry_helpers.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/qt/cp1252.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace tarnholt {

namespace {

char Capital(char c) { return UpperCase(std::string_view(&c, 1))[0]; }

}  // namespace

void ReportMissingEntry(Ui& ui, std::string_view what) {
  MessageDlg(ui, "You have not entered a " + std::string(what) + ".", MsgType::Information, mbOK);
}

std::string FilteredIdentifier(std::string_view prefix, std::string_view text) {
  std::string s;
  // Text cut into the prefix is replaced by the prefix whole: with prefix "On", "O" becomes "On".
  if (text.size() < prefix.size()) {
    s = prefix;
  } else {
    for (char c : text)
      if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_') s += c;
  }
  if (!s.empty()) s[0] = Capital(s[0]);
  // With prefix "On", "onclick" becomes "OnClick": first character and the one after the prefix
  // are made capitals.
  if (s.size() > prefix.size()) s[prefix.size()] = Capital(s[prefix.size()]);
  // With an empty prefix, "5" gives "": a name cannot start with a digit.
  if (s.size() == 1 && IsAsciiDigit(s[0])) s.clear();
  return s;
}

std::string PrefixedOnce(std::string_view prefix, std::string_view text) {
  const std::size_t n = prefix.size();
  // Only the prefix itself before a capital is a second prefix: "OnOnline"
  // is the event Online typed after the box's "On".
  const bool repeated = n > 0 && text.size() > 2 * n && SameText(text.substr(0, n), prefix) &&
                        text.substr(n, n) == prefix && text[2 * n] >= 'A' && text[2 * n] <= 'Z';
  return std::string(repeated ? text.substr(n) : text);
}

void FilterIdentifierEdit(std::string_view prefix, QLineEdit* edit) {
  const std::string text = Cp1252FromQString(edit->text());
  const std::string filtered = FilteredIdentifier(prefix, text);
  if (filtered == text) return;
  const int length = static_cast<int>(filtered.size());
  // The caret is clamped to the new length and kept out of the prefix.
  const int caret = std::max(std::min(edit->cursorPosition(), length), static_cast<int>(prefix.size()));
  edit->setText(QStringFromCp1252(filtered));
  edit->setCursorPosition(std::min(caret, length));
}

void CaretToEnd(QLineEdit* edit) {
  edit->deselect();
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

}  // namespace tarnholt
