// tnrc: compiles a resource script into a ".res" file (see command_line.h).

#include <iostream>
#include <string>
#include <vector>

#include "tools/tnrc/command_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tarnholt::RunTnrc(arguments, std::cerr);
}
