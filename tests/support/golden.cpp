#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "tests/support/test_files.h"

void expect_golden(const std::string& path, const std::string& actual) {
  const char* update = std::getenv("VIRELKO_UPDATE_GOLDEN");
  if (update != nullptr && std::strcmp(update, "1") == 0) {
    write_file(path, actual);
    ASSERT_EQ(read_file(path), actual) << "the golden file " << path << " cannot be written";
    std::printf("golden file written: %s\n", path.c_str());
    return;
  }
  ASSERT_TRUE(file_exists(path)) << path << " is missing; run the test with VIRELKO_UPDATE_GOLDEN=1 to create it";
  EXPECT_EQ(read_file(path), actual) << "differs from the golden file " << path
                                     << " (VIRELKO_UPDATE_GOLDEN=1 rewrites it after the change is checked)";
}
