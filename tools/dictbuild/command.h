// The dictbuild command: its arguments, what it prints and its exit status, apart from main() so
// that tests run it as a user does.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dictbuild {

// Runs the command with its arguments (without the program name). Writes its report to out and its
// refusals, each a line starting with "dictbuild: ", to err. Returns 0 when it did what it was asked,
// 1 when a source, a model or a path was refused (then no file was changed), 2 for wrong usage.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dictbuild
