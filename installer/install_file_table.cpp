#include "installer/install_file_table.h"

namespace tarnholt {

const std::vector<InstallFileEntry>& InstallFileTable() {
  // Written by the build from the files it puts into the distribution folder.
  static const std::vector<InstallFileEntry> table = {
#include "install_files.inc"
  };
  return table;
}

}  // namespace tarnholt
