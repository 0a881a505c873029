// The consistency check of the user dictionaries finds what it is there to find.
#include "tests/support/udic_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "tests/support/udic_fixture.h"
#include "tools/dictbuild/installation.h"

namespace {

// Writes a consistent set of files into a temporary folder, which the tests check as it is or
// after damaging single files.
class UdicCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    dictbuild::write_empty_user_files(voice());
    dictbuild::write_dictionary_lists(voice());
    // Dictionary 1 gets five pairs and dictionary 2 three, which gives the 8 use records and the 5
    // lines of uwn001.mp3 that the expected messages mention.
    udic_fixture::UserDictionaries u = udic_fixture::generated_pairs(1, 5);
    u.add_dictionary(2, u"second");
    const int32_t inu = u.add_japanese(u"犬", u"いぬ");
    const int32_t neko = u.add_japanese(u"猫", u"ねこ");
    u.add_pair(2, {.i_mid = 3, .s_r2j = 1, .i_mid_jp = 3, .translation = u"訳3", .row = u"слово3 / 訳3 [やく]"});
    u.add_pair(2, {.i_mid = 9, .s_r2j = 1, .i_mid_jp = inu, .translation = u"犬", .row = u"собака / 犬 [いぬ]"});
    // The last pair of the last dictionary, and the only one with 猫. Its records therefore end
    // their tables, so dropping the last record hits this pair or its word: 00020000000a02 is
    // dictionary 2, entry 10, translation 2.
    u.add_pair(2, {.i_mid = 10, .s_r2j = 2, .i_mid_jp = neko, .field = 3, .translation = u"【航空学】猫",
                   .row = u"кошка / 【航空学】猫 [ねこ]"});
    u.write(voice());
  }
  std::string voice() const { return dir_.path() + "/voice/"; }
  std::string file(const std::string& name) const { return voice() + name; }
  // Rewrites the whole file with the edited bytes; the caller has to keep the old ones if it wants
  // them back.
  void change(const std::string& name, const std::function<void(std::string&)>& edit) {
    std::string bytes = read_file(file(name));
    edit(bytes);
    write_file(file(name), bytes);
  }
  TempDir dir_;
};

// The baseline for the damage cases: with no problems here, what they report comes from the
// damage.
TEST_F(UdicCheckTest, FilesWrittenAsTheProgramWritesThemAreConsistent) {
  EXPECT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice())), "");
}

TEST_F(UdicCheckTest, EveryKindOfDamageIsFound) {
  struct Case {
    const char* what;
    std::vector<const char*> files;
    std::function<void(std::string&)> damage;  // done to each file
    const char* expected;                      // the start of one of the problems
  };
  // Lowers the last byte of the four-byte count at the start and leaves the record in place, so
  // the file keeps its length but the record no longer counts. The count must be from 1 to 255 for
  // this, as no borrow reaches the other bytes.
  auto drop_last = [](std::string& b) { b[3] = static_cast<char>(b[3] - 1); };
  auto no_records = [](std::string& b) { b = std::string(4, '\0'); };
  // The swaps start at byte 4, behind the count, and exchange whole records: 9 bytes each in
  // du03_1r.mp3, 8 in du681_2.mp3. Where du03_8r.mp3 and du03_9r.mp3, or du61_8r.mp3 and
  // du61_9r.mp3, are damaged alike, the twins still agree and another rule has to find the
  // problem.
  const Case cases[] = {
      {"a count the file cannot hold", {"du03_8r.mp3"}, [](std::string& b) { b[3] = 100; },
       "tables: du03_8r.mp3: count 100 but room for 8"},
      {"two records out of order", {"du03_1r.mp3"}, [](std::string& b) { std::swap_ranges(b.begin() + 4, b.begin() + 13, b.begin() + 13); },
       "tables: du03_1r.mp3: not ascending at record 2"},
      {"texts out of key order", {"du681_2.mp3"}, [](std::string& b) { std::swap_ranges(b.begin() + 4, b.begin() + 12, b.begin() + 12); },
       "tables: du681_2.mp3: keys not ascending at record 2"},
      {"an address past the data", {"du03_2r.mp3"}, [](std::string& b) { b[11] = 0x7F; },
       "addresses: du03_2r.mp3: record 1 points outside du03_0r.mp3"},
      {"an entry missing from a twin", {"du03_9r.mp3"}, drop_last,
       "twins: du03_8r.mp3 and du03_9r.mp3 differ (8 and 7 entries)"},
      {"a use of an entry the index does not hold", {"du61_1r.mp3"}, drop_last,
       "uses: du61_8r.mp3: record 2 uses an entry that du61_1r.mp3 does not hold"},
      {"a listed key that no table records", {"uwn002.mp3"}, [](std::string& b) { b += "000000077001\r\n"; },
       "word lists: uwn002.mp3: key 000000077001 is not in du03_9"},
      {"word lists of different lengths", {"uwl001.mp3"}, [](std::string& b) { b += "one more\r\n"; },
       "list lengths: uwl001.mp3 has 6 lines, uwn001.mp3 5"},
      {"a word that no pair uses any more", {"du61_8r.mp3", "du61_9r.mp3"}, drop_last,
       "used: du61_1r.mp3: record 2 (01000002) is not in du61_8r.mp3"},
      {"a pair that no dictionary lists any more", {"du03_8r.mp3", "du03_9r.mp3"}, drop_last,
       "links name pairs: du61_9r.mp3: record 2 (00020000000a02) names no pair"},
      {"a listed pair without its record", {"du03_1r.mp3"}, drop_last,
       "links name pairs: du03_9r.mp3: record 8 (00020000000a02) has no pair record"},
      {"files left behind the last pair", {"du03_8r.mp3", "du03_9r.mp3"}, no_records,
       "empty: du03_0r.mp3: 144 bytes, though no pair is left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> before;
    for (const char* f : c.files) {
      // The old bytes are kept before the damage, in the order of c.files, for the restore at the
      // end of the round.
      before.push_back(read_file(file(f)));
      change(f, c.damage);
    }
    const std::vector<std::string> problems = udic_check::check_user_dictionaries(voice());
    const std::string expected = c.expected;
    // One damage may break several rules, so it is enough that one of the problems starts with the
    // expected text; the whole list is printed on failure.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& p) { return p.compare(0, expected.size(), expected) == 0; }))
        << udic_check::join(problems);
    // Setup runs once for all the cases, so the files are put back to give the next case a
    // consistent start. The expectation above does not end the test, so this also happens after a
    // failure.
    for (size_t i = 0; i < c.files.size(); ++i) write_file(file(c.files[i]), before[i]);
  }
}

}  // namespace
