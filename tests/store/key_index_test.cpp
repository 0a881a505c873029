#include "store/key_index.h"

#include "platform/dialogs.h"
#include "store/data_file.h"
#include "store/store_services.h"
#include "store_fixture.h"
#include "tests/support/main_window_fixture.h"

namespace store_test {
namespace {

// The rows of the look-ahead list, in order.
std::vector<UnicodeString> assist_rows(TfMain& m) { return list_items(m.lbAssistSelect); }

class KeyIndexTest : public StoreTest {
 protected:
  void SetUp() override {
    std::vector<std::pair<int32_t, Bytes>> entries;
    int32_t number = 100;
    for (const UnicodeString w : {u"дом", u"дома", u"домик", u"домовой", u"дорога", u"до-свидания", u"кот", u"д"}) {
      entries.push_back({number++, ru_codes(w)});
    }
    write_group("d8", key_group(entries, 1), false);
    open_main({mf::d8_0, mf::d8_1, mf::d8_2});
  }
  int32_t find(const UnicodeString& word, int mode = 0) {
    const Bytes key = ru_codes(word);
    return f_ndx_find_add(m, m.fp_main[mf::d8_0], 0, m.fp_main[mf::d8_1], m.fp_main[mf::d8_2], 0,
                          reinterpret_cast<const uint8_t*>(key.data()), static_cast<int>(key.size()), 1, 1, mode);
  }
  int32_t range(const UnicodeString& word, int mode, int list_start = 0) {
    const Bytes key = ru_codes(word);
    return f_ndx_find_range(m, m.fp_main[mf::d8_0], 0, m.fp_main[mf::d8_2], 0, 8,
                            reinterpret_cast<const uint8_t*>(key.data()), static_cast<int>(key.size()), 1, 1,
                            list_start, mode);
  }
};

TEST_F(KeyIndexTest, FindsOnlyExactKeys) {
  struct Case {
    UnicodeString word;
    int32_t number;
  };
  const Case cases[] = {{u"дом", 100}, {u"домовой", 103}, {u"до-свидания", 105}, {u"кот", 106}, {u"д", 107},
                        {u"до", 0},    {u"домо", 0},      {u"а", 0},             {u"я", 0}};
  for (const Case& c : cases) EXPECT_EQ(find(c.word), c.number) << UnicodeToUtf8(c.word);
}

// The searches read the keys in place in the files' images; a key that runs past the end of its
// file is read as the stream would give it, padded with zeros, so it matches nothing.
TEST_F(KeyIndexTest, AKeyCutShortByTheEndOfItsFileMatchesNothing) {
  // The last key of the heap ("д") is cut short: its count is there, its letter is not.
  const Bytes heap = read_file("d8_0");
  write_main("d8_0", heap.substr(0, heap.size() - 1));
  open_main({mf::d8_0});
  struct Case {
    UnicodeString word;
    int32_t number;
    int32_t starting_with;
  };
  const Case cases[] = {{u"д", 0, 6}, {u"дом", 100, 4}, {u"до-свидания", 105, 1}, {u"кот", 106, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(UnicodeToUtf8(c.word));
    EXPECT_EQ(find(c.word), c.number);
    EXPECT_EQ(range(c.word, 0), c.starting_with);
  }
}

TEST_F(KeyIndexTest, AnAppendThatCannotBeWrittenIsReportedAndGivesNoNumber) {
  m.ud_use = 1;
  const Bytes before = read_file("d8_0") + read_file("d8_1") + read_file("d8_2");
  EXPECT_EQ(find(u"слон", 1), 0);  // the built-in handles are read-only
  EXPECT_EQ(read_file("d8_0") + read_file("d8_1") + read_file("d8_2"), before);
  const std::vector<UnicodeString> expected = {u"f_ndx_find_add: File " + Utf8ToUnicode(m.path_user[uf::du8_0]) +
                                               u" cannot be written."};
  EXPECT_EQ(TestDialogs()->ShownTexts(), expected);
}

TEST_F(KeyIndexTest, ReadsAnEntryAndItsKey) {
  uint8_t entry[8];
  StoredKey key;
  int length = -1;
  // The first entry in key order is "д".
  const int32_t at = f_ndx_read8(m, m.fp_main[mf::d8_0], 0, m.fp_main[mf::d8_2], 0, 4, entry, key, length, 1);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(key[0], ru_codes(u"д")[0]);
  EXPECT_EQ(key[1], 0);
  EXPECT_EQ(be(static_cast<uint32_t>(at), 4), Bytes(reinterpret_cast<char*>(entry) + 4, 4));
}

TEST_F(KeyIndexTest, CountsTheEntriesThatStartWithTheKey) {
  struct Case {
    UnicodeString word;
    int32_t count;
  };
  const Case cases[] = {{u"до", 6}, {u"дом", 4}, {u"доми", 1}, {u"к", 1}, {u"ко", 1}, {u"котик", 0}, {u"б", 0}};
  for (const Case& c : cases) EXPECT_EQ(range(c.word, 0), c.count) << UnicodeToUtf8(c.word);
  EXPECT_EQ(f_ndx_find_range(m, m.fp_main[mf::d8_0], 0, m.fp_main[mf::d8_2], 0, 8, nullptr, 0, 1, 1, 0, 0), 0);
}

TEST_F(KeyIndexTest, LookAheadGroupsLongerRunsIntoStarRows) {
  EXPECT_EQ(range(u"до", 1), 4);
  const std::vector<UnicodeString> expected = {u"до-свидания", u"дом", u"дом*", u"дорога"};
  EXPECT_EQ(assist_rows(m), expected);
  // A second pass given the first pass's rows adds to the same list.
  EXPECT_EQ(range(u"ко", 1, 4), 1);
  EXPECT_EQ(assist_rows(m).back(), u"кот");
  EXPECT_EQ(assist_count(m), 5u);
  // No match with listStart 0 clears the list.
  EXPECT_EQ(range(u"ю", 1), 0);
  EXPECT_EQ(assist_count(m), 0u);
}

TEST_F(KeyIndexTest, LookAheadFindsTheKeysBehindAStoredPrefixOfTheInput) {
  // "до" is a prefix of the input and the first entry probed; "дол" lies between it and "дома".
  write_group("d8", key_group({{1, ru_codes(u"а")}, {2, ru_codes(u"до")}, {3, ru_codes(u"дол")},
                               {4, ru_codes(u"дома")}}, 1), false);
  open_main({mf::d8_0, mf::d8_1, mf::d8_2});
  EXPECT_EQ(range(u"дома", 1), 1);
  EXPECT_EQ(assist_rows(m), std::vector<UnicodeString>{u"дома"});
  EXPECT_EQ(range(u"домаш", 1), 0);
  EXPECT_EQ(assist_count(m), 0u);
}

TEST_F(KeyIndexTest, DamagedKeysNeverReadPastTheBuffer) {
  // Entry 1 points at a count byte of 255 in a heap of 3 bytes, entry 2 far past the heap's end.
  write_main("d8_0", Bytes("\xFF\x5F\x5B", 3));
  write_main("d8_2", counted({be(1, 4) + be(0, 4), be(2, 4) + be(0x7FFFFFF0, 4)}));
  open_main({mf::d8_0, mf::d8_2});
  uint8_t entry[8];
  StoredKey key;
  int length = 0;
  f_ndx_read8(m, m.fp_main[mf::d8_0], 0, m.fp_main[mf::d8_2], 0, 4, entry, key, length, 2);
  EXPECT_EQ(length, 255);
  EXPECT_EQ(key[0], 0x5F);
  EXPECT_EQ(key[2], 0);  // the missing bytes read as 0
  f_ndx_read8(m, m.fp_main[mf::d8_0], 0, m.fp_main[mf::d8_2], 0, 12, entry, key, length, 2);
  EXPECT_EQ(length, 0);
  // The padded key starts with "да" but is not equal to it.
  EXPECT_EQ(range(u"да", 0), 1);
  EXPECT_EQ(find(u"да"), 0);
  // A count far larger than the index file: the walk stays inside the entries that are there.
  write_main("d8_2", be(0x7FFFFFFF, 4) + be(1, 4) + be(0, 4));
  open_main({mf::d8_2});
  EXPECT_EQ(range(u"д", 1), 1);
  EXPECT_EQ(range(u"д", 0), 1);
}

}  // namespace
}  // namespace store_test
