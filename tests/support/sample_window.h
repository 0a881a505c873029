// A main window started on a fresh installation of the sample dictionary of data/dictionary (with a
// test's own extra entries), for the tests of every folder that read real dictionary files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/main_form.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/model.h"

// The sample dictionary compiled from the sources of data/dictionary, with `extra` (source text in
// the same format) compiled after them.
dictbuild::Dictionary sample_dictionary(const std::string& extra = std::string());

// A main window started on the sample installation; `m` is that window. Messages go to the scripted
// dialogs of the test main.
class SampleTest : public testing::Test {
 protected:
  explicit SampleTest(const std::string& extra = std::string());

  TempDir dir_;
  dictbuild::TempInstallation install_;
  MainWindowFixture window_;
  TfMain& m;
};

// The dictionary-form word of a Russian headword (its key form, as d8 stores it); "" for none.
UnicodeString headword_word(TfMain& m, int32_t id);

// Big-endian bytes of a value, as the data files hold it.
std::string be_bytes(uint32_t value, int width);

// Writes a user-side file of the installation opened into m (by base name, e.g. "du1_0").
void write_user_file(TfMain& m, const std::string& base, const std::string& bytes);

// The bytes of the detail page file samp2.htm of the installation opened into m; "" when no detail
// page has been written.
std::string detail_page_file(TfMain& m);

// The text of that page without its byte-order mark and final line break.
UnicodeString detail_page(TfMain& m);
