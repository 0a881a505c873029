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

// One paradigm of a fixture: its number, its form list and the endings of the listed codes in the
// list's order ("" an empty ending).
struct ParadigmRows {
  uint16_t paradigm;
  uint16_t form_list;
  std::vector<uint16_t> codes;
  std::vector<UnicodeString> endings;
};

// Adds the paradigm, its form list (once per list) and its endings to the model.
void add_paradigm(dictbuild::Dictionary& d, const ParadigmRows& rows);

}  // namespace analysis_test
