// Fixture of the word-analysis tests: the sample installation started by the main window's own
// start-up (tests/support/sample_window.h), under the names these tests use.
#pragma once

#include "tests/support/sample_window.h"

namespace analysis_test {

using ::be_bytes;
using ::detail_page;
using ::detail_page_file;
using ::headword_word;
using ::sample_dictionary;
using ::SampleTest;
using ::write_user_file;

}  // namespace analysis_test
