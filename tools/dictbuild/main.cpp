// dictbuild: compiles dictionary source files into an installation folder (see command.h).
#include <iostream>
#include <string>
#include <vector>

#include "tools/dictbuild/command.h"

int main(int argc, char** argv) {
  return dictbuild::run_command(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
