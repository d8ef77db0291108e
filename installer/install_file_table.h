#pragma once
// The files that Tninst30 copies, in copy order. They lie side by side in the
// installer's own folder; each goes to the destination folder or to one of
// its subfolders, and entries that share a subfolder stand together.

#include <string>
#include <vector>

namespace tarnholt {

struct InstallFileEntry {
  std::string FileName;
  // Relative to the destination folder, "/" between its parts; empty means
  // the destination folder itself.
  std::string SubDir;
};

// The installed program, which the install registers and starts.
inline constexpr char kProgramFileName[] = "tarnholt";
// The designer's settings file, named exactly as the designer reads it.
inline constexpr char kDesignerSettingsFileName[] = "Tarnholt.ini";

// The table of the distribution folder the build makes.
const std::vector<InstallFileEntry>& InstallFileTable();

}  // namespace tarnholt
