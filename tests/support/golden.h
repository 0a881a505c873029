// Golden files: a test's output compared with a file kept in the source tree. With the environment
// variable VIRELKO_UPDATE_GOLDEN=1 the file is written from the output instead (and the test says
// so); a new or changed golden file is read by a person before it is committed.
#pragma once

#include <string>

// Expects `actual` to equal the content of the golden file at `path`, or writes it there when
// VIRELKO_UPDATE_GOLDEN is 1. A missing file fails the test with a hint to create it.
void expect_golden(const std::string& path, const std::string& actual);
