#include "store/word_key_lookup.h"

#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/store_services.h"
#include "store_fixture.h"
#include "tests/support/main_window_fixture.h"

namespace store_test {
namespace {

class WordKeyLookupTest : public StoreTest {
 protected:
  void SetUp() override {
    write_group("d8", key_group({{10, ru_codes(u"дом")}, {11, ru_codes(u"домик")}, {12, ru_codes(u"кот")}}, 1), false);
    write_group("d682", key_group({{20, reading_codes(u"いえ")}, {21, reading_codes(u"abc")}}, 1), false);
    write_group("d681", key_group({{30, jp_codes(u"家")}, {31, jp_codes(u"あい")}, {32, jp_codes(u"家族")}}, 2), false);
    for (const char* prefix : {"du8", "du682", "du681"}) {
      write_user(std::string(prefix) + "_0", "");
      write_user(std::string(prefix) + "_1", be(0, 4));
      write_user(std::string(prefix) + "_2", be(0, 4));
    }
    open_main({mf::d8_0, mf::d8_1, mf::d8_2, mf::d682_0, mf::d682_1, mf::d682_2, mf::d681_0, mf::d681_1,
               mf::d681_2});
  }
  // True when every slot of a group holds its built-in file again (read-only, so a write fails).
  bool builtin_in_slots(int first_slot) {
    for (int slot = first_slot; slot < first_slot + 3; ++slot) {
      if (m.fp_main[slot] == nullptr || f_put_be(m, 1, 1, m.fp_main[slot]) != 0) return false;
    }
    return true;
  }
};

TEST_F(WordKeyLookupTest, FindsBuiltInKeysOfEachKind) {
  struct Case {
    UnicodeString word;
    int kind;
    int32_t expected;
  };
  const Case cases[] = {
      {u"дом", 8, 10},     {u"кот", 8, 12},   {u"ко", 8, 0},     {u"до м", 8, 0},  // a space: 0
      {u"いえ", 21, 20},   {u"ａｂｃ", 21, 21}, {u"дом", 21, -1},  {u"дом", 211, -1},
      {u"家", 22, 30},     {u"家族", 22, 32}, {u"あい", 22, 31}, {u"家", 221, 2},
      {u"до", 81, 2},      {u"い", 211, 1},
      {UnicodeString(228, u'д'), 8, 0},  // longer than the key buffer: not searched
  };
  for (const Case& c : cases) EXPECT_EQ(f_key_find(m, c.word, c.kind, 0, 0), c.expected) << c.kind;
}

TEST_F(WordKeyLookupTest, WithoutUserDictionariesNothingIsAdded) {
  m.ud_use = 0;
  EXPECT_EQ(f_key_find(m, u"слон", 8, 1, 0), 0);
  EXPECT_EQ(f_key_find(m, u"дом", 8, 1, 0), 10);
  EXPECT_EQ(read_file("du8_0"), "");
  EXPECT_EQ(read_file("du8_2"), be(0, 4));
}

TEST_F(WordKeyLookupTest, AppendsNewKeysToTheUserFilesAndRemovesThem) {
  m.ud_use = 1;
  EXPECT_EQ(f_key_find(m, u"дом", 8, 1, 0), 10);  // built-in: nothing appended
  EXPECT_EQ(f_key_find(m, u"слон", 8, 1, 0), 0x1000001);
  EXPECT_EQ(f_key_find(m, u"ёж", 8, 1, 0), 0x1000002);
  EXPECT_EQ(f_key_find(m, u"слон", 8, 1, 0), 0x1000001);  // found again, not appended twice
  EXPECT_TRUE(builtin_in_slots(mf::d8_0));

  const Bytes slon = ru_codes(u"слон");
  const Bytes ezh = ru_codes(u"ёж");
  EXPECT_EQ(read_file("du8_0"), Bytes("\x04", 1) + slon + Bytes("\x02", 1) + ezh);
  EXPECT_EQ(read_file("du8_1"), counted({be(0x1000001, 4) + be(0, 4), be(0x1000002, 4) + be(5, 4)}));
  // "ёж" sorts before "слон" by its key bytes.
  EXPECT_EQ(read_file("du8_2"), counted({be(0x1000002, 4) + be(5, 4), be(0x1000001, 4) + be(0, 4)}));

  EXPECT_EQ(f_key_find(m, u"ёж", 8, 2, 0), 0x1000002);
  EXPECT_EQ(f_key_find(m, u"ёж", 8, 0, 0), 0);
  EXPECT_EQ(f_key_find(m, u"слон", 8, 0, 0), 0x1000001);
  EXPECT_TRUE(builtin_in_slots(mf::d8_0));
  // The removed key's text stays in the heap; the tables keep a stale copy of their last record.
  EXPECT_EQ(read_file("du8_1"), be(1, 4) + be(0x1000001, 4) + be(0, 4) + be(0x1000002, 4) + be(5, 4));
  EXPECT_EQ(read_file("du8_2"), be(1, 4) + be(0x1000001, 4) + be(0, 4) + be(0x1000001, 4) + be(0, 4));
}

TEST_F(WordKeyLookupTest, ReadingsAndJapaneseWordsGetUserNumbersToo) {
  m.ud_use = 1;
  EXPECT_EQ(f_key_find(m, u"ねこ", 21, 1, 0), 0x1000001);
  EXPECT_EQ(f_key_find(m, u"猫", 22, 1, 0), 0x1000001);
  EXPECT_EQ(f_key_find(m, u"猫", 22, 0, 0), 0x1000001);
  EXPECT_EQ(read_file("du681_0"), Bytes("\x01", 1) + jp_codes(u"猫"));
  EXPECT_EQ(read_file("du682_0"), Bytes("\x02", 1) + reading_codes(u"ねこ"));
  EXPECT_TRUE(builtin_in_slots(mf::d681_0));
  EXPECT_TRUE(builtin_in_slots(mf::d682_0));
}

TEST_F(WordKeyLookupTest, LookAheadListsBuiltInRowsBeforeUserRows) {
  m.ud_use = 1;
  f_key_find(m, u"дорога", 8, 1, 0);
  f_key_find(m, u"дочь", 8, 1, 0);
  EXPECT_EQ(f_key_find(m, u"до", 81, 0, 1), 4);
  const std::vector<UnicodeString> rows = list_items(m.lbAssistSelect);
  const std::vector<UnicodeString> expected = {u"дом", u"домик", u"дорога", u"дочь"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(f_key_find(m, u"до", 81, 0, 0), 4);  // counting: both passes summed
  m.ud_use = 0;
  EXPECT_EQ(f_key_find(m, u"до", 81, 0, 0), 2);
}

TEST_F(WordKeyLookupTest, UserPassWithAMissingUserFileReadsNoData) {
  m.ud_use = 1;
  std::remove(path_of("du8_2").c_str());
  EXPECT_EQ(f_key_find(m, u"слон", 8, 1, 0), 0);
  EXPECT_EQ(f_key_find(m, u"дом", 8, 0, 0), 10);
  EXPECT_TRUE(builtin_in_slots(mf::d8_0));
}

class WordKeyTablesInD7Test : public StoreTest {};

TEST_F(WordKeyTablesInD7Test, CollectsTheFormCodesOfEqualKeys) {
  // d7_0 holds 5 bytes of other data, then the texts of the kind-720 table at base_d7_0[4].
  const Bytes pad(5, '\0');
  const Bytes texts = Bytes("\x02", 1) + ru_codes(u"ок") + Bytes("\x03", 1) + ru_codes(u"ока") +
                      Bytes("\x02", 1) + ru_codes(u"ба");
  write_main("d7_0", pad + texts);
  // d7_1: 7 bytes, then the 14-byte index (record 4, data offset 4, value 4, code 2) sorted by key.
  auto entry = [](uint32_t at, uint32_t value, uint32_t code) {
    return be(1, 4) + be(at, 4) + be(value, 4) + be(code, 2);
  };
  write_main("d7_1", Bytes(7, '\0') + counted({entry(7, 70, 3), entry(0, 40, 16), entry(0, 41, 1280),
                                                entry(3, 50, 48)}));
  open_main({mf::d7_0, mf::d7_1});
  m.base_d7_0[4] = 5;
  m.base_d7_1[4] = 7;
  EXPECT_EQ(f_key_find(m, u"ок", 720, 0, 0), 40);
  EXPECT_EQ(m.code_list[0], 16);
  EXPECT_EQ(m.code_list[1], 1280);
  EXPECT_EQ(m.code_list[2], 0);
  EXPECT_EQ(f_key_find(m, u"ока", 720, 0, 0), 50);
  EXPECT_EQ(m.code_list[0], 48);
  EXPECT_EQ(m.code_list[1], 0);
  EXPECT_EQ(f_key_find(m, u"ою", 720, 0, 0), 0);
  EXPECT_EQ(f_key_find(m, u"ок", 710, 0, 0), 0);  // kind 710 reads its own base offsets
}

TEST_F(WordKeyTablesInD7Test, FindsEndingsAtTheirBaseOffsets) {
  const Bytes texts = Bytes("\x02", 1) + reading_codes(u"った") + Bytes("\x01", 1) + reading_codes(u"た");
  write_main("d7_0", Bytes(9, '\0') + texts);
  write_main("d7_2", Bytes(3, '\0') + counted({be(601, 4) + be(3, 4), be(600, 4) + be(0, 4)}));
  open_main({mf::d7_0, mf::d7_2});
  m.base_d7_0[6] = 9;
  m.base_d7_2[5] = 3;
  EXPECT_EQ(f_key_find(m, u"た", 67, 0, 0), 601);
  EXPECT_EQ(f_key_find(m, u"った", 67, 0, 0), 600);
  EXPECT_EQ(f_key_find(m, u"った", 67, 1, 0), 600);
  EXPECT_EQ(f_key_find(m, u"て", 67, 1, 0), 0);
}

TEST_F(WordKeyTablesInD7Test, SecondTextOrderAndWordTableLiveAtTheirBaseOffsets) {
  // Kind 83: the Russian texts of d8_0 through the index in d7_2 at base_d7_2[6]. Kind 810: the word
  // table of d7_0 at base_d7_0[2] through d7_2 at base_d7_2[1].
  const Bytes d8_0 = Bytes("\x03", 1) + ru_codes(u"дом") + Bytes("\x02", 1) + ru_codes(u"до");
  write_main("d8_0", d8_0);
  const Bytes words = Bytes("\x04", 1) + ru_codes(u"пере");
  write_main("d7_0", Bytes(6, '\0') + words);
  const Bytes word_index = counted({be(810, 4) + be(0, 4)});
  const Bytes text_order = counted({be(2, 4) + be(4, 4), be(1, 4) + be(0, 4)});
  write_main("d7_2", Bytes(2, '\0') + word_index + text_order);
  open_main({mf::d8_0, mf::d7_0, mf::d7_2});
  m.base_d7_0[2] = 6;
  m.base_d7_2[1] = 2;
  m.base_d7_2[6] = static_cast<int32_t>(2 + word_index.size());
  EXPECT_EQ(f_key_find(m, u"пере", 810, 0, 0), 810);
  EXPECT_EQ(f_key_find(m, u"пер", 810, 0, 0), 0);
  EXPECT_EQ(f_key_find(m, u"до", 83, 0, 0), 2);
  EXPECT_EQ(f_key_find(m, u"до", 83, 0, 1), 2);
  EXPECT_EQ(assist_row(m, 0), u"до");
  EXPECT_EQ(assist_row(m, 1), u"дом");
}

}  // namespace
}  // namespace store_test
