// dictbuild: compiles dictionary source files into an installation folder.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dictbuild/encode.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/source.h"
#include "tools/dictbuild/writer.h"

namespace {

constexpr const char* kUsage =
    "usage: dictbuild [--settings <file>] [--fixed <folder>] [--keep-user-files] <install folder> <source>...\n"
    "       dictbuild --check <source>...\n"
    "\n"
    "Writes the dictionary's data files compiled from the source files into <install folder>/voice/,\n"
    "the empty user-side files and dictionary lists, and copies the fixed installation files (default:\n"
    "the source tree's data/install/) into <install folder>.\n"
    "  --settings <file>    also write a settings file whose \"INSTALLDIR\" (section \"2.0\") names the folder\n"
    "  --fixed <folder>     take the fixed installation files from this folder\n"
    "  --keep-user-files    leave user-side files and dictionary lists that exist already as they are\n"
    "  --check              compile the sources and check that every file can be written, writing nothing\n"
    "  --help               this text and the source format\n";

// What a dictionary holds, in one line.
std::string summary(const dictbuild::Dictionary& d) {
  return std::to_string(d.ru_words.size()) + " Russian headwords, " + std::to_string(d.phrases.size()) +
         " entries of several words, " + std::to_string(d.jp_words.size()) + " Japanese headwords, " +
         std::to_string(d.translations.size()) + " translations";
}

}  // namespace

int main(int argc, char** argv) {
  std::string settings, fixed = dictbuild::fixed_files_dir(), install;
  bool keep_user = false, check_only = false;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      std::fputs("\n", stdout);
      std::fputs(dictbuild::kSourceFormatHelp, stdout);
      return 0;
    }
    if ((arg == "--settings" || arg == "--fixed") && i + 1 < argc) {
      (arg == "--settings" ? settings : fixed) = argv[++i];
    } else if (arg == "--keep-user-files") {
      keep_user = true;
    } else if (arg == "--check") {
      check_only = true;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "dictbuild: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    } else if (install.empty()) {
      install = arg;
    } else {
      sources.push_back(arg);
    }
  }
  if (check_only && !install.empty()) {
    sources.insert(sources.begin(), install);  // with --check every argument is a source
    install.clear();
  }
  if ((install.empty() && !check_only) || sources.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    const dictbuild::Dictionary dict = dictbuild::compile_source_files(sources);
    if (check_only) {
      dictbuild::build_files(dict);
      std::printf("dictbuild: %s: every file can be written\n", summary(dict).c_str());
      return 0;
    }
    const std::string voice = install + "/voice";
    dictbuild::write_dictionary_files(dict, voice);
    dictbuild::write_empty_user_files(voice, keep_user);
    dictbuild::write_dictionary_lists(voice, keep_user);
    dictbuild::copy_fixed_files(fixed, install, keep_user);
    if (!settings.empty())
      dictbuild::write_settings_file(settings, std::filesystem::absolute(install).lexically_normal().string());
    std::printf("dictbuild: %s written to %s\n", summary(dict).c_str(), voice.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dictbuild: %s\n", e.what());
    return 1;
  }
  return 0;
}
