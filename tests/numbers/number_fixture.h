// Fixture of the number speller's tests: a main window started on the sample installation, whose
// dictionary holds the numeral words, and the page text reduced to what a reader sees.
#pragma once

#include <string>

#include "tests/search/analysis_fixture.h"

namespace number_test {

// The text of HTML as a reader sees it: tags dropped (a line break, cell, row, paragraph or table
// as a space), "&nbsp;" as a space, runs of spaces as one, no space at either end.
UnicodeString plain(const UnicodeString& html);

using NumberTest = analysis_test::SampleTest;

}  // namespace number_test
