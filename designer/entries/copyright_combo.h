#pragma once
// The box for a copyright line: it offers the line with the current year and
// the public-domain line, and every line it is given or that is typed into
// it (trimmed when the focus enters or leaves) for as long as it exists.

#include <string>

#include "platform/qt/editable_combo_box.h"

namespace tarnholt {

class TCopyrightCombo : public EditableComboBox {
 public:
  explicit TCopyrightCombo(QWidget* parent = nullptr);

  // Line trimmed: added to the list when new, and the box's text when it
  // says something else. An empty line changes nothing.
  void KeepLine(const std::string& line);

 protected:
  void DoEnter() override;
  void DoExit() override;
};

}  // namespace tarnholt
