#pragma once
// tnrc's command line, the one of the IDE's resource compilers that it stands
// in for: -fo<file> (or -fo <file>), an optional -31 for the 16-bit format,
// then the script.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/tnrc/resource_compiler.h"

namespace tarnholt {

struct TnrcOptions {
  std::string OutputFile;
  ResFormat Format = ResFormat::Win32;
  std::string Script;
};

// The options of Arguments (without the program name); on a malformed command
// line none, with Error saying why.
std::optional<TnrcOptions> ParseTnrcArguments(const std::vector<std::string>& arguments,
                                              std::string& error);

// Runs tnrc: compiles the script into the output file. Problems go to Errors
// as "script:line: message"; the output file is only replaced by a complete
// result. Returns the exit code: 0 done, 1 not compiled, 2 bad command line.
int RunTnrc(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace tarnholt
