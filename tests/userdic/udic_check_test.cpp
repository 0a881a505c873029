// The consistency check of the user dictionaries finds what it is there to find.
#include "tests/support/udic_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "tests/support/udic_fixture.h"
#include "tools/dictbuild/installation.h"

namespace {

class UdicCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    dictbuild::write_empty_user_files(voice());
    dictbuild::write_dictionary_lists(voice());
    udic_fixture::UserDictionaries u = udic_fixture::generated_pairs(1, 5);
    u.add_dictionary(2, u"second");
    const int32_t inu = u.add_japanese(u"犬", u"いぬ");
    const int32_t neko = u.add_japanese(u"猫", u"ねこ");
    u.add_pair(2, {.i_mid = 3, .s_r2j = 1, .i_mid_jp = 3, .translation = u"訳3", .row = u"слово3 / 訳3 [やく]"});
    u.add_pair(2, {.i_mid = 9, .s_r2j = 1, .i_mid_jp = inu, .translation = u"犬", .row = u"собака / 犬 [いぬ]"});
    u.add_pair(2, {.i_mid = 10, .s_r2j = 2, .i_mid_jp = neko, .field = 3, .translation = u"【航空学】猫",
                   .row = u"кошка / 【航空学】猫 [ねこ]"});
    u.write(voice());
  }
  std::string voice() const { return dir_.path() + "/voice/"; }
  std::string file(const std::string& name) const { return voice() + name; }
  void change(const std::string& name, const std::function<void(std::string&)>& edit) {
    std::string bytes = read_file(file(name));
    edit(bytes);
    write_file(file(name), bytes);
  }
  TempDir dir_;
};

TEST_F(UdicCheckTest, FilesWrittenAsTheProgramWritesThemAreConsistent) {
  EXPECT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice())), "");
}

TEST_F(UdicCheckTest, EveryKindOfDamageIsFound) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(std::string&)> damage;
    const char* expected;  // the start of the first problem
  };
  const Case cases[] = {
      {"a count the file cannot hold", "du03_8r.mp3", [](std::string& b) { b[3] = 100; },
       "tables: du03_8r.mp3: count 100 but room for 8"},
      {"two records out of order", "du03_1r.mp3", [](std::string& b) { std::swap_ranges(b.begin() + 4, b.begin() + 13, b.begin() + 13); },
       "tables: du03_1r.mp3: not ascending at record 2"},
      {"texts out of key order", "du681_2.mp3", [](std::string& b) { std::swap_ranges(b.begin() + 4, b.begin() + 12, b.begin() + 12); },
       "tables: du681_2.mp3: keys not ascending at record 2"},
      {"an address past the data", "du03_2r.mp3", [](std::string& b) { b[11] = 0x7F; },
       "addresses: du03_2r.mp3: record 1 points outside du03_0r.mp3"},
      {"an entry missing from a twin", "du03_9r.mp3", [](std::string& b) { b[3] = static_cast<char>(b[3] - 1); },
       "twins: du03_8r.mp3 and du03_9r.mp3 differ (8 and 7 entries)"},
      {"a use of an entry the index does not hold", "du61_1r.mp3", [](std::string& b) { b[3] = static_cast<char>(b[3] - 1); },
       "uses: du61_8r.mp3: record 2 uses an entry that du61_1r.mp3 does not hold"},
      {"a listed key that no table records", "uwn002.mp3", [](std::string& b) { b += "000000077001\r\n"; },
       "word lists: uwn002.mp3: key 000000077001 is not in du03_9"},
      {"word lists of different lengths", "uwl001.mp3", [](std::string& b) { b += "one more\r\n"; },
       "list lengths: uwl001.mp3 has 6 lines, uwn001.mp3 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = read_file(file(c.file));
    change(c.file, c.damage);
    const std::vector<std::string> problems = udic_check::check_user_dictionaries(voice());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].substr(0, std::string(c.expected).size()), c.expected) << udic_check::join(problems);
    write_file(file(c.file), before);
  }
}

}  // namespace
