#pragma once

#include <string>

namespace tarnholt {

// The folder of the running program file, ending with "/": where the program's
// own files (settings, help) live beside it.
std::string ProgramFolder();

}  // namespace tarnholt
