#include "store/key_index.h"

#include <algorithm>
#include <functional>
#include <random>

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


// The two ways of the exact search over generated key indexes, healthy and damaged: keys of 0 to 24
// bytes over a few byte values (zero among them) that share long leading parts, duplicate runs, and
// the three width pairs the searches use.
struct Widths {
  int read;
  int compare;
};
// Where the index and the keys lie in their files (bytes of other data before them).
struct Placement {
  int32_t ndx_offset;
  int32_t data_base;
};
struct IndexFiles {
  Bytes heap;
  Bytes index;
};

// The compared bytes of the keys, in key order, with duplicates; lengths are whole characters.
std::vector<Bytes> sorted_keys(std::mt19937& rng, int compare_width) {
  const char alphabet[] = {'\0', '\x01', '\x7F', '\x80', '\xFF', 'a'};
  std::uniform_int_distribution<size_t> letter(0, sizeof alphabet - 1);
  std::uniform_int_distribution<int> chars(0, 24 / compare_width);
  std::vector<Bytes> keys = {Bytes()};
  while (keys.size() < 300) {
    // Half the keys go on from the leading half of an earlier one; some repeat one whole.
    const Bytes& earlier = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)];
    const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
    Bytes k = kind < 5 ? earlier.substr(0, earlier.size() / 2 / compare_width * compare_width) : Bytes();
    if (kind == 9) {
      k = earlier;
    } else {
      for (int n = chars(rng) * compare_width; n > 0; --n) k += alphabet[letter(rng)];
    }
    keys.push_back(k);
  }
  keys.insert(keys.end(), 40, keys[7]);  // one long run
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The files of the keys in their order, numbered from 1000: a key stored as its count and its
// characters (for a read width of 2 and a compare width of 1, the count bytes compared and as many
// more), in the heap in shuffled order, so that a heap cut short cuts keys anywhere in the index.
IndexFiles files_of(const std::vector<Bytes>& keys, Widths widths, Placement place, std::mt19937& rng) {
  std::vector<size_t> stored(keys.size());
  for (size_t i = 0; i < stored.size(); ++i) stored[i] = i;
  std::shuffle(stored.begin(), stored.end(), rng);
  IndexFiles f{Bytes(static_cast<size_t>(place.data_base), '\x5A'), Bytes()};
  std::vector<uint32_t> offsets(keys.size());
  for (size_t i : stored) {
    const size_t count = keys[i].size() / static_cast<size_t>(widths.compare);
    offsets[i] = static_cast<uint32_t>(f.heap.size() - static_cast<size_t>(place.data_base));
    f.heap += static_cast<char>(count);
    f.heap += keys[i];
    f.heap += Bytes(count * static_cast<size_t>(widths.read) - keys[i].size(), '\x33');
  }
  f.index = Bytes(static_cast<size_t>(place.ndx_offset), '\x5A') + be(static_cast<uint32_t>(keys.size()), 4);
  for (size_t i = 0; i < keys.size(); ++i) f.index += be(static_cast<uint32_t>(1000 + i), 4) + be(offsets[i], 4);
  return f;
}

// Where the count and entry k (1-based) lie in the index file.
size_t count_at(Placement place) { return static_cast<size_t>(place.ndx_offset); }
size_t entry_at(Placement place, int k) { return count_at(place) + 4 + 8 * static_cast<size_t>(k - 1); }
IndexFiles with_count(IndexFiles f, Placement place, uint32_t count) {
  f.index.replace(count_at(place), 4, be(count, 4));
  return f;
}

// Every stored key, each one byte longer, shorter and with its last byte changed, and the empty key.
std::vector<Bytes> search_keys(const std::vector<Bytes>& keys) {
  std::vector<Bytes> out = {Bytes()};
  for (const Bytes& k : keys) {
    out.insert(out.end(), {k, k + '\0', k + '\x80', k + '\xFF'});
    if (!k.empty()) {
      out.push_back(k.substr(0, k.size() - 1));
      out.push_back(k.substr(0, k.size() - 1) + static_cast<char>(k.back() + 1));
    }
  }
  return out;
}

class KeySearchWaysTest : public StoreTest {
 protected:
  void write_and_open(const IndexFiles& f) {
    write_main("d8_0", f.heap);
    write_main("d8_2", f.index);
    open_main({mf::d8_0, mf::d8_2});
  }

  KeyFound find(const Bytes& key, Widths widths, Placement place, KeySearchWay way) {
    return key_index_find(m, m.fp_main[mf::d8_0], place.data_base, m.fp_main[mf::d8_2], place.ndx_offset,
                          reinterpret_cast<const uint8_t*>(key.data()), static_cast<int>(key.size()), widths.read,
                          widths.compare, way);
  }

  // Searches for every key of search_keys(keys) both ways; true when the table was used each time.
  bool expect_same_results(const std::vector<Bytes>& keys, Widths widths, Placement place) {
    bool by_table = true;
    for (const Bytes& key : search_keys(keys)) {
      const KeyFound probes = find(key, widths, place, KeySearchWay::probes);
      const KeyFound table = find(key, widths, place, KeySearchWay::table);
      EXPECT_FALSE(probes.by_table);
      by_table = by_table && table.by_table;
      if (probes.position != table.position || probes.number != table.number ||
          probes.insert_at != table.insert_at) {
        ADD_FAILURE() << "key " << testing::PrintToString(key) << ": probes " << probes.position << "/"
                      << probes.number << "/" << probes.insert_at << ", table " << table.position << "/"
                      << table.number << "/" << table.insert_at;
        break;
      }
    }
    return by_table;
  }
};

TEST_F(KeySearchWaysTest, GiveTheSameResultForEveryKeyOnHealthyAndDamagedFiles) {
  enum class Table { used, unused, either };
  struct Damage {
    const char* what;
    Table table;
    std::function<void(IndexFiles&, Placement)> apply;
  };
  const Damage damages[] = {
      {"none", Table::used, [](IndexFiles&, Placement) {}},
      {"two entries out of order", Table::unused,
       [](IndexFiles& f, Placement p) {
         std::swap_ranges(&f.index[entry_at(p, 30)], &f.index[entry_at(p, 31)], &f.index[entry_at(p, 250)]);
       }},
      {"the heap cut short", Table::either, [](IndexFiles& f, Placement) { f.heap.resize(f.heap.size() - 40); }},
      {"the first key far past the heap", Table::used,
       [](IndexFiles& f, Placement p) { f.index.replace(entry_at(p, 1) + 4, 4, be(0x7FFFFFF0, 4)); }},
      {"the first key before the heap", Table::used,
       [](IndexFiles& f, Placement p) { f.index.replace(entry_at(p, 1) + 4, 4, be(0x80000000, 4)); }},
      {"a count past the index's end", Table::unused, [](IndexFiles& f, Placement p) { f = with_count(f, p, 345); }},
      {"the index cut in an entry", Table::unused,
       [](IndexFiles& f, Placement) { f.index.resize(f.index.size() - 5); }},
      {"a count below the entries", Table::used, [](IndexFiles& f, Placement p) { f = with_count(f, p, 200); }},
      {"a count of 0", Table::used, [](IndexFiles& f, Placement p) { f = with_count(f, p, 0); }},
  };
  const Widths widths[] = {{1, 1}, {2, 2}, {2, 1}};
  const Placement places[] = {{0, 0}, {7, 5}};
  std::mt19937 rng(17);
  for (const Widths w : widths) {
    for (const Placement place : places) {
      const std::vector<Bytes> keys = sorted_keys(rng, w.compare);
      const IndexFiles healthy = files_of(keys, w, place, rng);
      for (const Damage& d : damages) {
        SCOPED_TRACE(testing::Message() << d.what << ", widths " << w.read << "/" << w.compare << ", offsets "
                                        << place.ndx_offset << "/" << place.data_base);
        IndexFiles f = healthy;
        d.apply(f, place);
        write_and_open(f);
        const bool by_table = expect_same_results(keys, w, place);
        if (d.table != Table::either) {
          EXPECT_EQ(by_table, d.table == Table::used);
        }
      }
    }
  }
}

TEST_F(KeySearchWaysTest, AFileWrittenThroughAnotherHandleIsSearchedAsItNowIs) {
  const Widths w{1, 1};
  const Placement place{0, 0};
  std::mt19937 rng(5);
  const std::vector<Bytes> keys = {"b", "d", "f", "h"};
  const IndexFiles f = files_of(keys, w, place, rng);
  write_and_open(f);
  ASSERT_EQ(find("d", w, place, KeySearchWay::table).number, 1001);
  // Another handle on the same files (the user side writes so) turns "d" into "e", then moves
  // entry 1's key onto "f"'s: the table is made anew from the files as they are.
  DataHandle heap = store_open(path_of("d8_0"), "rb+");
  DataHandle index = store_open(path_of("d8_2"), "rb+");
  const size_t d_at = f.heap.find(Bytes("\x01" "d", 2));
  ASSERT_TRUE(store_seek(heap, static_cast<int64_t>(d_at) + 1) && store_write(heap, "e", 1));
  EXPECT_TRUE(expect_same_results({"b", "e", "f", "h", "d"}, w, place));
  EXPECT_EQ(find("d", w, place, KeySearchWay::table).position, 0);
  EXPECT_EQ(find("e", w, place, KeySearchWay::table).number, 1001);
  const Bytes f_offset = f.index.substr(entry_at(place, 3) + 4, 4);
  ASSERT_TRUE(store_seek(index, static_cast<int64_t>(entry_at(place, 1)) + 4) &&
              store_write(index, f_offset.data(), 4));
  EXPECT_FALSE(find("b", w, place, KeySearchWay::table).by_table);  // "f" before "e": out of order
  EXPECT_EQ(find("b", w, place, KeySearchWay::table).position, 0);
  store_close(heap);
  store_close(index);
}

}  // namespace
}  // namespace store_test
