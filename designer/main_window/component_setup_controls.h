#pragma once
// What the main window's files share to put definition data into its
// controls: texts cross as Windows-1252, labels are as wide as their text,
// and the Filling guard.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string>
#include <string_view>

#include "designer/main_window/component_setup_dlg.h"
#include "platform/qt/cp1252.h"

namespace tarnholt {

inline QString Q(std::string_view bytes) { return QStringFromCp1252(bytes); }
inline std::string Text(const QString& text) { return Cp1252FromQString(text); }

// Keeps Filling set for the length of a fill, also when it ends in an error;
// a fill within a fill leaves it set for the outer one.
class FillingScope {
 public:
  FillingScope() : outer_(Filling) { Filling = true; }
  ~FillingScope() { Filling = outer_; }
  FillingScope(const FillingScope&) = delete;
  FillingScope& operator=(const FillingScope&) = delete;

 private:
  bool outer_;
};

// Sets a label's text and makes it as wide as its text, up to RightLimit
// (the parent's right margin by default); a longer text is shortened in the
// middle and shown whole in the tooltip.
void SetLabelText(QLabel* label, const QString& text, int rightLimit = -1);

// Why an inherited event's handling is not overridden yet.
inline constexpr char kOverrideNeedsHandler[] =
    "You may override the handling of this event after putting the header for its handler "
    "method in the \"Handler\" box on this page.";

inline void SetEditText(QLineEdit* edit, std::string_view text) { edit->setText(Q(text)); }
inline void SetComboText(QComboBox* combo, std::string_view text) {
  combo->setCurrentText(Q(text));
}

}  // namespace tarnholt
