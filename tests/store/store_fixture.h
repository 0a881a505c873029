// Fixtures of the store tests: a fresh installation folder with the main window's paths filled, and
// builders of the little files a test needs, written with the store's own encoders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "platform/strings.h"
#include "tests/support/temp_dir.h"

namespace store_test {

using Bytes = std::string;

// Big-endian bytes of a value.
Bytes be(uint32_t value, int width);

// The bytes of a counted table: a 4-byte count, then the records.
Bytes counted(const std::vector<Bytes>& records);

// A key group (data heap, number index, key index) as the dictionary files hold it. Each key is
// stored once in the heap as a count byte (characters of char_width bytes) and its bytes; the number
// index is sorted by number and the key index by the key bytes.
struct KeyGroup {
  Bytes heap;
  Bytes numbers;
  Bytes keys;
};
KeyGroup key_group(const std::vector<std::pair<int32_t, Bytes>>& entries, int char_width);

// The alphabet-C (Russian) and alphabet-A (reading) codes and the two-byte Japanese codes of a text.
Bytes ru_codes(const UnicodeString& text);
Bytes reading_codes(const UnicodeString& text);
Bytes jp_codes(const UnicodeString& text);

// A fresh folder holding voice/, the main window's path tables filled for it, every handle empty.
class StoreTest : public testing::Test {
 protected:
  StoreTest();
  ~StoreTest() override;

  // Writes a main / user file (by base name) with the given bytes.
  void write_main(const std::string& base, const Bytes& bytes);
  void write_user(const std::string& base, const Bytes& bytes);
  // Writes a key group under the names <prefix>_0, _1 and _2 (main or user side).
  void write_group(const std::string& prefix, const KeyGroup& group, bool user);
  // Opens main files "rb" into their slots.
  void open_main(std::initializer_list<int> slots);
  // The bytes of a file by base name (main or user).
  Bytes read_file(const std::string& base) const;
  std::string path_of(const std::string& base) const;

  TempDir temp_;
  std::string dir_ = temp_.path();
  TfMain m;
};

}  // namespace store_test
