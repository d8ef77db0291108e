/*
 * Shows a folder chooser through Ui and keeps the chosen folder as its next starting point.
 */
#include "platform/folder_chooser.h"

#include <optional>

namespace tarnholt {

bool FolderChooser::Execute(Ui& ui) {
  std::optional<std::string> chosen = ui.ChooseFolder(Caption, Directory);
  if (!chosen) return false;
  while (chosen->size() > 1 && chosen->back() == '/') chosen->pop_back();
  Directory = *chosen;
  return true;
}

}  // namespace tarnholt
