/*
 * Turns a command line into one build of the dictionary and its outcome into an exit status. The
 * arguments are parsed in full before a source is read, and wrong usage or a request for help ends
 * there. After that the sources are compiled, the files are built in memory, and the request is
 * either checked or installed. Faults in the arguments come back as text, while later refusals
 * arrive as exceptions and are caught in one place.
 */
#include "tools/dictbuild/command.h"

#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/source.h"
#include "tools/dictbuild/staged_install.h"
#include "tools/dictbuild/writer.h"

namespace dictbuild {

namespace {

constexpr const char* kUsage =
    "usage: dictbuild [--check] [--settings <file>] [--fixed <folder>] [--keep-user-files] <install folder> <source>...\n"
    "\n"
    "Writes the dictionary's data files compiled from the source files into <install folder>/voice/,\n"
    "the empty user-side files and dictionary lists, and copies the fixed installation files (default:\n"
    "the source tree's data/install/) into <install folder>. Every path is checked first, and the new\n"
    "installation is built beside the old one and put in its place only when it is whole: a refusal\n"
    "leaves the installation and the settings file as they were.\n"
    "  --settings <file>    also write a settings file whose \"INSTALLDIR\" (section \"2.0\") names the folder\n"
    "  --fixed <folder>     take the fixed installation files from this folder\n"
    "  --keep-user-files    leave user-side files and dictionary lists that exist already as they are\n"
    "  --check              compile the sources and check every file and path, writing nothing\n"
    "  --help               this text and the source format\n";

// The installation folder starts empty, and the parser uses that to tell whether the first plain
// argument has been seen.
struct Arguments {
  InstallRequest request;
  std::vector<std::string> sources;
  bool check_only = false;
  bool help = false;
};

// The arguments as a request; false (with the fault in `fault`) for arguments it cannot take.
bool parse_arguments(const std::vector<std::string>& args, Arguments& a, std::string& fault) {
  // Set before the loop so that a later --fixed replaces it.
  a.request.fixed_dir = fixed_files_dir();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Ends parsing at once, so nothing after it is looked at and the missing folder is no fault.
    // An unknown option before it is still refused.
    if (arg == "--help") {
      a.help = true;
      return true;
    }
    if (arg == "--settings" || arg == "--fixed") {
      // Keeps the ++i below inside the list. The next argument is taken as the path whatever it
      // looks like, even when it starts with a dash.
      if (i + 1 == args.size()) {
        fault = arg + " needs a path";
        return false;
      }
      (arg == "--settings" ? a.request.settings_file : a.request.fixed_dir) = args[++i];
    } else if (arg == "--keep-user-files") {
      a.request.keep_user_files = true;
    } else if (arg == "--check") {
      a.check_only = true;
    } else if (!arg.empty() && arg[0] == '-') {
      fault = "unknown option " + arg;
      return false;
    } else if (a.request.install_dir.empty()) {
      // The first plain argument is the folder and later ones are sources in their order; options
      // may stand between them.
      a.request.install_dir = arg;
    } else {
      a.sources.push_back(arg);
    }
  }
  // The faults found in the loop have returned already, so an empty fault here means success.
  if (a.request.install_dir.empty() || a.sources.empty()) fault = "an installation folder and a source are needed";
  return fault.empty();
}

// What a dictionary holds, in one line.
std::string summary(const Dictionary& d) {
  return std::to_string(d.ru_words.size()) + " Russian headwords, " + std::to_string(d.phrases.size()) +
         " entries of several words, " + std::to_string(d.jp_words.size()) + " Japanese headwords, " +
         std::to_string(d.translations.size()) + " translations";
}

// Compiles, builds every file in memory (so that a refused model changes nothing), then checks or
// installs.
void run(const Arguments& a, std::ostream& out, std::ostream& err) {
  const Dictionary dict = compile_source_files(a.sources);
  const BuiltFiles files = build_files(dict);
  if (a.check_only) {
    // Reached only after compiling and building, so a check also refuses faulty sources.
    check_install_request(a.request);
    out << "dictbuild: " << summary(dict) << ": every file can be written to " << a.request.install_dir << "\n";
    return;
  }
  // A path comes back when the old installation could not be removed. The new one is in place by
  // then, so this is only reported and the status stays 0.
  const std::string left_over = install_staged(files, a.request);
  out << "dictbuild: " << summary(dict) << " written to " << a.request.install_dir << "\n";
  if (!left_over.empty()) err << "dictbuild: the old installation in " << left_over << " could not be removed\n";
}

}  // namespace

int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments a;
  std::string fault;
  if (!parse_arguments(args, a, fault)) {
    err << "dictbuild: " << fault << "\n" << kUsage;
    return 2;
  }
  if (a.help) {
    out << kUsage << "\n" << kSourceFormatHelp;
    return 0;
  }
  try {
    run(a, out, err);
  } catch (const std::exception& e) {
    err << "dictbuild: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace dictbuild
