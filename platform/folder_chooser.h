#pragma once
// A folder chooser that keeps its own folder from one use to the next: it
// opens where it was left, whatever other choosers showed since.

#include <string>

#include "platform/ui.h"

namespace tarnholt {

struct FolderChooser {
  std::string Caption;
  // The folder the chooser opens on; the chooser's own default when empty.
  std::string Directory;
  // Shows the chooser; true when a folder was chosen, which Directory then
  // holds, without a trailing "/".
  bool Execute(Ui& ui);
};

}  // namespace tarnholt
