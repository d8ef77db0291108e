/*
 * Finds the running program's folder through the /proc/self/exe link, falling back to the current
 * directory when the link cannot be read.
 */
#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace tarnholt {

std::string ProgramFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::filesystem::path folder =
      error ? std::filesystem::current_path(error) : program.parent_path();
  std::string text = folder.string();
  // When both fail, the empty path gives "/".
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace tarnholt
