#pragma once
// The list of code templates that Ctrl+J opens below the caret: name and
// description per line; Return or a double-click chooses, Esc closes.

#include <QTreeWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/code_template.h"

namespace tarnholt {

class CodeTemplatePopup : public QTreeWidget {
 public:
  // Lists the templates at Indexes; closing deletes the popup.
  CodeTemplatePopup(const std::vector<CodeTemplate>& templates, std::vector<std::size_t> indexes,
                    QWidget* parent);

  // Opens with its top left corner at Position (global), kept on the screen.
  void Open(QPoint position);

  // Runs with the index of the chosen template before the popup closes.
  std::function<void(std::size_t)> OnChosen;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose(QTreeWidgetItem* item);

  std::vector<std::size_t> indexes_;
};

}  // namespace tarnholt
