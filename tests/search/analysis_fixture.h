// Fixture of the word-analysis tests: a dictionary model written as an installation in a fresh
// temporary folder and opened into a main window the way start-up opens it (paths, the main files
// "rb", the base offsets of the d7 tables), plus the small model pieces the tests put together.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/main_window_fixture.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/model.h"

namespace analysis_test {

// Opens the installation's files into m: both path tables, every main file that start-up opens,
// and the base offsets from the trailer of d53_0. Closes them again on destruction.
class OpenedInstallation {
 public:
  OpenedInstallation(const dictbuild::Dictionary& dict, TfMain& m);
  ~OpenedInstallation();
  OpenedInstallation(const OpenedInstallation&) = delete;
  OpenedInstallation& operator=(const OpenedInstallation&) = delete;

  const dictbuild::TempInstallation& install() const { return install_; }

 private:
  dictbuild::TempInstallation install_;
  TfMain& m_;
};

// The sample dictionary compiled from the sources of data/dictionary, with `extra` (source text in
// the same format) compiled after them.
dictbuild::Dictionary sample_dictionary(const std::string& extra = std::string());

// The dictionary-form word of a Russian headword (its key form, as d8 stores it); "" for none.
UnicodeString headword_word(TfMain& m, int32_t id);

// Big-endian bytes of a value, as the data files hold it.
std::string be_bytes(uint32_t value, int width);

// Writes a user-side file of the installation opened into m (by base name, e.g. "du1_0").
void write_user_file(TfMain& m, const std::string& base, const std::string& bytes);

}  // namespace analysis_test
