#pragma once
// What the name boxes of the main window and of the item dialogs share: the
// identifier filter that cleans a box's text as the user types, the caret
// put after the text, and the note about an entry left empty.

#include <string>
#include <string_view>

class QLineEdit;

namespace tarnholt {

class Ui;

// "You have not entered a <What>." in an information box.
void ReportMissingEntry(Ui& ui, std::string_view what);

// Text as the filter leaves it: never shorter than Prefix, only letters,
// digits and underscores, a capital first letter and a capital after the
// prefix; a lone digit is taken out.
std::string FilteredIdentifier(std::string_view prefix, std::string_view text);
// Text without its prefix repeated: a name typed whole after the prefix
// ("OnClick" after "On") is that name, not "OnOnClick". The second prefix
// counts only as written and before a capital ("OnOnline" stays), and a text
// of the prefix twice and nothing more stays.
std::string PrefixedOnce(std::string_view prefix, std::string_view text);
// Puts the filtered text into Edit when it differs, keeping the caret where
// it was (but not inside the prefix). Run from the box's change event, which
// the new text raises once more.
void FilterIdentifierEdit(std::string_view prefix, QLineEdit* edit);

// The caret after the last character, nothing selected.
void CaretToEnd(QLineEdit* edit);

}  // namespace tarnholt
