/*
 * Builds the byte strings and the folder that the store tests work on. The builders put tables
 * together from big-endian numbers and encoded texts, and StoreTest writes them under the names
 * the program uses, so the tested code finds them through the paths in m. Main and user files
 * share one folder and differ only in name.
 */
#include "store_fixture.h"

#include <algorithm>
#include <filesystem>

#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/file_slots.h"
#include "store/text_codes.h"
#include "tests/support/test_files.h"

namespace store_test {

Bytes be(uint32_t value, int width) {
  Bytes out(static_cast<size_t>(width), '\0');
  // Filled from the last byte backwards; bits that do not fit the width are dropped, so be(0x1234,
  // 1) is the single byte 0x34.
  for (int i = width - 1; i >= 0; --i, value >>= 8) out[static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
  return out;
}

Bytes counted(const std::vector<Bytes>& records) {
  Bytes out = be(static_cast<uint32_t>(records.size()), 4);
  for (const Bytes& r : records) out += r;
  return out;
}

KeyGroup key_group(const std::vector<std::pair<int32_t, Bytes>>& entries, int char_width) {
  KeyGroup g;
  std::vector<std::pair<int32_t, uint32_t>> by_number;
  std::vector<std::pair<Bytes, std::pair<int32_t, uint32_t>>> by_key;
  for (const auto& [number, key] : entries) {
    const auto at = static_cast<uint32_t>(g.heap.size());
    // The key's length must be a multiple of char_width: 6 bytes of two-byte characters are stored
    // as 3. One byte holds the count, so a key can have at most 255 characters.
    g.heap += static_cast<char>(key.size() / static_cast<size_t>(char_width));
    g.heap += key;
    by_number.push_back({number, at});
    by_key.push_back({key, {number, at}});
  }
  std::sort(by_number.begin(), by_number.end());
  // Entries with equal keys keep the order in which they were given. std::string compares its
  // bytes as unsigned, so codes from 0x80 up sort after the lower ones.
  std::stable_sort(by_key.begin(), by_key.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Bytes> numbers;
  std::vector<Bytes> keys;
  for (const auto& [number, at] : by_number) numbers.push_back(be(static_cast<uint32_t>(number), 4) + be(at, 4));
  for (const auto& [key, rec] : by_key) keys.push_back(be(static_cast<uint32_t>(rec.first), 4) + be(rec.second, 4));
  g.numbers = counted(numbers);
  g.keys = counted(keys);
  return g;
}

namespace {
Bytes codes(const UnicodeString& text, uint8_t code_set) {
  std::string out;
  encode_text_codes(text, code_set, kKeyShift, out);
  return out;
}
}  // namespace

Bytes ru_codes(const UnicodeString& text) { return codes(text, 8); }
Bytes reading_codes(const UnicodeString& text) { return codes(text, 21); }
Bytes jp_codes(const UnicodeString& text) { return codes(text, 22); }

StoreTest::StoreTest() {
  // The folder has to exist before a test writes its first file.
  std::filesystem::create_directories(dir_ + "/voice");
  const std::string install = dir_ + "/";
  for (int slot = 0; slot < mf::kCount; ++slot) {
    // Slots without a path of their own keep an empty one.
    if (main_file_entry(slot).use != MainUse::no_path) {
      m.path_main[slot] = data_file_path(install, main_file_entry(slot).base);
    }
  }
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const std::string base = user_file_entry(slot).base;
    if (!base.empty()) m.path_user[slot] = data_file_path(install, base);
  }
}

StoreTest::~StoreTest() {
  close_store_files(m);
  // Tests that never open the exchange file leave this handle empty.
  store_close(m.fp_exch);
}

std::string StoreTest::path_of(const std::string& base) const { return data_file_path(dir_ + "/", base); }

void StoreTest::write_main(const std::string& base, const Bytes& bytes) { write_file(path_of(base), bytes); }

void StoreTest::write_user(const std::string& base, const Bytes& bytes) { write_main(base, bytes); }

void StoreTest::write_group(const std::string& prefix, const KeyGroup& group, bool user) {
  // The "d" is replaced by "du", so "d8" becomes "du8"; the prefix must not be empty.
  const std::string p = user ? "du" + prefix.substr(1) : prefix;
  write_main(p + "_0", group.heap);
  write_main(p + "_1", group.numbers);
  write_main(p + "_2", group.keys);
}

void StoreTest::open_main(std::initializer_list<int> slots) {
  for (int slot : slots) {
    // Closing first lets a test open a slot again after it has rewritten the file.
    store_close(m.fp_main[slot]);
    m.fp_main[slot] = store_open(m.path_main[slot], "rb");
    // A failed ASSERT leaves open_main only; the calling test runs on.
    ASSERT_NE(m.fp_main[slot], nullptr) << m.path_main[slot];
  }
}

// The :: is needed: without it the name would mean this member function, which would call itself.
Bytes StoreTest::read_file(const std::string& base) const { return ::read_file(path_of(base)); }

}  // namespace store_test
