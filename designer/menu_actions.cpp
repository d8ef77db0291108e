/*
 * Turns a list of where moved items came from into each old position's new position, and sets up
 * the window that holds the menu commands, a status bar for hints and a printer it owns. The hint
 * bar starts as the window's own status bar and can be pointed at another bar and back. The
 * command handlers and OpenOutputFile currently do nothing or return fixed results.
 */
#include "designer/menu_actions.h"

#include <Qsci/qsciprinter.h>

#include <QStatusBar>

#include "platform/desktop_opener.h"

namespace tarnholt {

// MovedFrom[i] is the old 1-based index of the item now at position i + 1; the loop inverts it.
// For {3, 1, 2}: old 3 goes to 1, old 1 to 2, old 2 to 3. An entry outside 1..size makes at()
// throw std::out_of_range.
ItemMoves::ItemMoves(const std::vector<int>& movedFrom) : newIndex_(movedFrom.size()) {
  for (std::size_t i = 0; i < movedFrom.size(); ++i)
    newIndex_.at(static_cast<std::size_t>(movedFrom[i] - 1)) = static_cast<int>(i) + 1;
}

int ItemMoves::NewIndex(int oldIndex) const {
  // Indices outside 1..size, including 0 and negatives, come back unchanged.
  if (oldIndex < 1 || static_cast<std::size_t>(oldIndex) > newIndex_.size()) return oldIndex;
  return newIndex_[static_cast<std::size_t>(oldIndex - 1)];
}

TMenuActions::TMenuActions(Ui& ui, DesktopOpener& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(ui), desktop_(desktop), printer_(std::make_unique<QsciPrinter>()) {
  setObjectName("MenuActions");
  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName("StatusBar");
  // Hints go to this window's own status bar until ShowHintsIn names another.
  hintBar_ = StatusBar;
}

TMenuActions::~TMenuActions() = default;

// The handlers follow in the next steps.
void TMenuActions::ViewGeneratedFile(const std::string&) {}
void TMenuActions::Code1Click() {}
void TMenuActions::PropEditCode1Click() {}
void TMenuActions::Documentation1Click() {}
void TMenuActions::Printcomponentdefinition1Click() {}
void TMenuActions::Printersetup1Click() {}
SaveOutcome TMenuActions::Savecomponentdef1Click() { return SaveOutcome::Failed; }
SaveOutcome TMenuActions::SaveItemClick() { return SaveOutcome::Failed; }
void TMenuActions::Classhelp1Click() {}
void TMenuActions::Helpindex1Click() {}
void TMenuActions::DelphiHelpClick() {}
void TMenuActions::Delphihelp1Click() {}
void TMenuActions::About1Click() {}
void TMenuActions::ResourceFile1Click() {}
void TMenuActions::ResourceCompilerClick() {}
void TMenuActions::FormCreate() {}
void TMenuActions::ShowHint(const std::string&) {}
// Passing null goes back to the window's own status bar.
void TMenuActions::ShowHintsIn(QStatusBar* bar) { hintBar_ = bar != nullptr ? bar : StatusBar; }
bool TMenuActions::eventFilter(QObject* watched, QEvent* event) {
  return QWidget::eventFilter(watched, event);
}

bool OpenOutputFile(Ui&, FileLineWriter&, const std::string&) { return false; }

}  // namespace tarnholt
