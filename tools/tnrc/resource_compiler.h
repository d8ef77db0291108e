#pragma once
// tnrc's compiler: reads the resource scripts that Tarnholt writes (bitmap
// resources given as hexadecimal data or as a bitmap file) and lays them out
// as a 32-bit or a 16-bit ".res" file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource_file.h"

namespace tarnholt {

// One bitmap resource: its name (upper-cased, as resource compilers store
// names) and the bitmap without its 14-byte file header.
struct BitmapResource {
  std::string Name;
  std::string Data;
};

// A script that cannot be compiled; Line counts from 1.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// Parses Text, the script found at ScriptPath; a bitmap file named in the
// script is looked up relative to the script's folder. Throws ScriptError.
std::vector<BitmapResource> ParseResourceScript(std::string_view text,
                                                const std::string& scriptPath);

// The bytes of a ".res" file holding Resources.
std::string BuildResFile(const std::vector<BitmapResource>& resources, ResFormat format);

}  // namespace tarnholt
