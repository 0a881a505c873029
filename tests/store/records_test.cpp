/*
 * Checks the lookup of texts by number, and the adding of new headwords, against small files built
 * byte by byte in a fresh folder. Built-in files are opened into the slots of m.fp_main, user
 * files are only written to disk, and imported texts sit in one exchange file whose section
 * positions are set in m. A lookup can leave the user's files in the built-in slots, so the tests
 * look at the slots as well as at the returned text.
 */
#include "store/records.h"

#include "store/be_fields.h"
#include "store/data_file.h"
#include "store_fixture.h"

namespace store_test {
namespace {

// A headword text record: language byte, 2-byte count, two-byte codes.
Bytes headword(const UnicodeString& text) {
  // The count is in characters, not bytes: a one-character record takes 1 + 2 + 2 = 5 bytes, which
  // is why a record that follows one starts at offset 5.
  return Bytes(1, '\0') + be(static_cast<uint32_t>(text.size()), 2) + jp_codes(text);
}

// A text heap of count-prefixed records and its number index (8-byte records).
std::pair<Bytes, Bytes> heap_and_index(const std::vector<std::pair<int32_t, Bytes>>& texts, const Bytes& pad = "") {
  Bytes heap = pad;
  std::vector<Bytes> index;
  for (const auto& [number, record] : texts) {
    // Offsets count from the end of pad, so the first record gets 0 whatever the pad's length.
    // Whoever reads a padded heap has to add the pad, and all that stands before it, as a base.
    index.push_back(be(static_cast<uint32_t>(number), 4) + be(static_cast<uint32_t>(heap.size() - pad.size()), 4));
    heap += record;
  }
  return {heap, counted(index)};
}

// The count byte is the number of bytes, so this fits one-byte codes only; two-byte texts write
// their character count by hand.
Bytes text1(const Bytes& codes) { return Bytes(1, static_cast<char>(codes.size())) + codes; }

class HeadwordTest : public StoreTest {
 protected:
  void SetUp() override {
    write_main("d04_0", headword(u"家") + headword(u"日本"));
    write_main("d04_1", counted({be(5, 4) + be(0, 4), be(7, 4) + be(5, 4)}));
    write_user("du04_0", headword(u"猫"));
    write_user("du04_1", counted({be(0x1000001, 4) + be(0, 4)}));
    // Only the built-in pair is opened. The user pair stays closed and has to be reached through
    // the paths in m.
    open_main({mf::d04_0, mf::d04_1});
  }
  bool builtin_in_slots() {
    // The index is known by its count, 2 records against the 1 that SetUp gives the user's index.
    // The heap is known by being open "rb": the write is refused and f_put_be returns 0, where a
    // successful write returns 1.
    return be_read_at(m.fp_main[mf::d04_1], 0, 4) == 2 && f_put_be(m, 0, 1, m.fp_main[mf::d04_0]) == 0;
  }
};

TEST_F(HeadwordTest, ReadsBuiltInAndUserHeadwords) {
  struct Case {
    int mode;
    int32_t id;
    UnicodeString text;
  };
  // Numbers 6 and 0x1000005 stand in no index and give an empty text, the first on the built-in
  // side and the second on the user side.
  const Case cases[] = {{9, 5, u"家"}, {9, 7, u"日本"}, {9, 0x1000001, u"猫"}, {9, 6, u""}, {9, 0x1000005, u""}};
  for (const Case& c : cases) {
    EXPECT_EQ(i_mid2str(m, c.mode, c.id), c.text) << c.id;
    EXPECT_TRUE(builtin_in_slots()) << c.id;
  }
  EXPECT_EQ(i_mid2ansi(m, 9, 7, 0), "日本");
  EXPECT_EQ(i_mid2ansi(m, 9, 6, 0), "");
}

TEST_F(HeadwordTest, ModesBelowNineLeaveTheUserFilesInTheSlots) {
  EXPECT_EQ(i_mid2str(m, 8, 0x1000001), u"猫");
  EXPECT_EQ(be_read_at(m.fp_main[mf::d04_1], 0, 4), 1);
  EXPECT_EQ(i_mid2ansi(m, 1, 0x1000001, 0), "\\uc1\\u29483\\'20") << "a note stands in Japanese text";
}

TEST_F(HeadwordTest, ReadsUserNumbersOfAnImportFromTheExchangeFile) {
  // 10 bytes of header, the index section (3 records), then the texts; the data offsets count from
  // the file's start. The second text's count runs past the end of the file.
  const Bytes pad(10, 'h');
  // Header and index take 10 + 4 + 3 * 8 = 38 bytes, so the first text is at 38 and the second, 5
  // bytes later, at 43. The third offset lies far beyond the end of the file and must give an
  // empty text.
  const Bytes index = counted({be(0x1000001, 4) + be(38, 4), be(0x1000002, 4) + be(43, 4),
                               be(0x1000003, 4) + be(0x7FFFFFFF, 4)});
  const Bytes data = headword(u"犬") + be(7, 1) + be(0xFFFF, 2) + jp_codes(u"長い");
  write_main("exch", pad + index + data);
  m.fp_exch = store_open(path_of("exch"), "rb");
  m.vgp04_1 = static_cast<int32_t>(pad.size());
  EXPECT_EQ(i_mid2str(m, 10, 0x1000001), u"犬");
  EXPECT_EQ(i_mid2str(m, 10, 0x1000002), u"長い");  // cut to what the file holds
  EXPECT_EQ(i_mid2str(m, 10, 0x1000003), u"");
  // Mode 10 still answers a built-in number from the built-in files.
  EXPECT_EQ(i_mid2str(m, 10, 5), u"家");
  EXPECT_TRUE(builtin_in_slots());
}

TEST_F(HeadwordTest, FindAddAppendsNewTextsOnceToTheUserFiles) {
  write_user("du04_0", "");
  // An index without records is a count of 0 in four bytes, not an empty file.
  write_user("du04_1", be(0, 4));
  EXPECT_EQ(f_mid_find_add(m, u""), 0);
  // The built-in texts are searched too: 日本 is number 7 there, so the user's index stays as it
  // was.
  EXPECT_EQ(f_mid_find_add(m, u"日本"), 7);
  EXPECT_EQ(read_file("du04_1"), be(0, 4));
  EXPECT_EQ(f_mid_find_add(m, u"犬"), m.wid_bound1 + 1);
  // The second call has to find the record that the first one appended, or the same text would get
  // two numbers.
  EXPECT_EQ(f_mid_find_add(m, u"犬"), m.wid_bound1 + 1);
  EXPECT_EQ(f_mid_find_add(m, u"猫の手"), m.wid_bound1 + 2);
  EXPECT_TRUE(builtin_in_slots());
  EXPECT_EQ(read_file("du04_0"), headword(u"犬") + headword(u"猫の手"));
  EXPECT_EQ(read_file("du04_1"), counted({be(0x1000001, 4) + be(0, 4), be(0x1000002, 4) + be(5, 4)}));
  EXPECT_EQ(i_mid2str(m, 9, 0x1000002), u"猫の手");
}

TEST_F(HeadwordTest, FindAddOnADamagedUserIndexWritesNothing) {
  // The count promises 500 records, 4004 bytes in all, but the file holds 12. Both user files must
  // stay as they are: a text appended to the heap before the index was checked would show in
  // du04_0.
  const Bytes damaged = be(500, 4) + be(0x1000001, 4) + be(0, 4);
  write_user("du04_1", damaged);
  EXPECT_EQ(f_mid_find_add(m, u"犬"), 0);
  EXPECT_EQ(read_file("du04_1"), damaged);
  EXPECT_EQ(read_file("du04_0"), headword(u"猫"));
  EXPECT_TRUE(builtin_in_slots());
}

class TextByNumberTest : public StoreTest {};

TEST_F(TextByNumberTest, ReadsTheTextOfEachKind) {
  auto [d8_0, d8_1] = heap_and_index({{3, text1(ru_codes(u"дом"))}, {4, text1(ru_codes(u"кот"))}});
  auto [d682_0, d682_1] = heap_and_index({{3, text1(reading_codes(u"いえ"))}});
  // The count is 2 characters for 4 bytes of codes, so text1, which would write 4, does not fit.
  auto [d681_0, d681_1] = heap_and_index({{3, Bytes(1, '\x02') + jp_codes(u"家族")}});
  auto [d05_0, d05_1] = heap_and_index({{3, Bytes("\x02\x01\x02", 3)}});
  auto [d7_0, d7_1] = heap_and_index({{3, text1(ru_codes(u"ами"))}});
  auto [du8_0, du8_1] = heap_and_index({{0x1000001, text1(ru_codes(u"слон"))}});
  // The kind-27 texts and their index sit behind other tables of d7_0 / d7_1.
  auto [d7_0_6, d7_1_5] = heap_and_index({{9, text1(reading_codes(u"ます"))}}, Bytes(3, 'p'));
  write_main("d8_0", d8_0);
  write_main("d8_1", d8_1);
  write_main("d682_0", d682_0);
  write_main("d682_1", d682_1);
  write_main("d681_0", d681_0);
  write_main("d681_1", d681_1);
  write_main("d05_0", d05_0);
  write_main("d05_1", d05_1);
  write_main("d7_0", d7_0 + d7_0_6);
  write_main("d7_1", d7_1 + d7_1_5);
  write_user("du8_0", du8_0);
  write_user("du8_1", du8_1);
  open_main({mf::d8_0, mf::d8_1, mf::d682_0, mf::d682_1, mf::d681_0, mf::d681_1, mf::d05_0, mf::d05_1, mf::d7_0,
             mf::d7_1});
  // A text's position is base plus offset. The base skips the first heap and the 3 pad bytes,
  // because the offsets from heap_and_index leave the pad out.
  m.base_d7_0[6] = static_cast<int32_t>(d7_0.size() + 3);
  m.base_d7_1[5] = static_cast<int32_t>(d7_1.size());
  struct Case {
    int32_t id;
    int kind;
    UnicodeString text;
  };
  // The last case tells the two tables of d7_1 apart: number 3 is in the first one, but kind 27
  // has to search the one behind it, which holds only 9.
  const Case cases[] = {
      {3, 8, u"дом"},  {4, 18, u"кот"},  {4, 38, u"кот"},   {3, 21, u"いえ"}, {3, 121, u"いえ"},
      {3, 22, u"家族"}, {3, 122, u"家族"}, {3, 115, u" ー"},   {3, 7, u"ами"},   {3, 17, u"ами"},
      {9, 27, u"ます"}, {3, 108, u"дом"}, {0x1000001, 8, u"слон"}, {0x1000001, 28, u"слон"},
      {5, 8, u""},     {0x1000009, 8, u""}, {3, 27, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(i_tan2str(m, c.id, c.kind), c.text) << c.id << " kind " << c.kind;
  EXPECT_EQ(be_read_at(m.fp_main[mf::d8_1], 0, 4), 2);  // the built-in pair is back in its slots
}

TEST_F(TextByNumberTest, ReadsImportedTextsFromTheExchangeFileAndCutsLongOnes) {
  // Sections: Russian texts (108), readings (121), Japanese texts (122), each an index of 8-byte
  // records whose data offsets count from the file's start.
  Bytes file(4, 'x');
  // Writes the record first and its one-record index behind it, and returns the index's position.
  // The first call puts a 5-byte record at 4 and returns 9.
  auto section = [&file](int32_t number, const Bytes& record) {
    const auto at = static_cast<uint32_t>(file.size());
    file += record;
    const auto index_at = static_cast<int32_t>(file.size());
    file += counted({be(static_cast<uint32_t>(number), 4) + be(at, 4)});
    return index_at;
  };
  m.vgp8_1 = section(0x1000001, text1(ru_codes(u"слон")));
  m.vgp682_1 = section(0x1000001, text1(reading_codes(u"ぞう")));
  m.vgp681_1 = section(0x1000001, Bytes(1, '\x01') + jp_codes(u"象"));
  // The count bytes 0x96 and 0x3C are 150 and 60 characters, above the 100 and 50 that the lookups
  // are expected to return.
  const int32_t long_russian = section(0x1000002, Bytes(1, '\x96') + ru_codes(UnicodeString(150, u'а')));
  const int32_t long_japanese = section(0x1000002, Bytes(1, '\x3C') + jp_codes(UnicodeString(60, u'あ')));
  write_main("exch", file);
  m.fp_exch = store_open(path_of("exch"), "rb");
  EXPECT_EQ(i_tan2str(m, 0x1000001, 108), u"слон");
  EXPECT_EQ(i_tan2str(m, 0x1000001, 121), u"ぞう");
  EXPECT_EQ(i_tan2str(m, 0x1000001, 122), u"象");
  m.vgp8_1 = long_russian;
  m.vgp681_1 = long_japanese;
  EXPECT_EQ(i_tan2str(m, 0x1000002, 108), UnicodeString(100, u'а'));
  EXPECT_EQ(i_tan2str(m, 0x1000002, 122), UnicodeString(50, u'あ'));
  store_close(m.fp_exch);
  EXPECT_EQ(i_tan2str(m, 0x1000001, 108), u"");
}

TEST_F(TextByNumberTest, RecordHeadCopiesTheGrammarFields) {
  // A d1_0 record from c_hin on: c_hin, s_pt, s_pt_h, s_rik, s_rik2, i_hyj, 18 bytes, i_dsc.
  write_main("d1_0", be(0x21, 1) + be(0x1122, 2) + be(0x3344, 2) + be(3, 1) + be(105, 1) + be(777, 4) +
                         Bytes(18, '\x55') + be(0x1000007, 4));
  open_main({mf::d1_0});
  // Reading starts at the handle's current position, 0 just after opening. The returned 777 is
  // i_hyj, which stands 7 bytes in, behind the 1 + 2 + 2 + 1 + 1 bytes of the earlier fields.
  EXPECT_EQ(f_rec_head(m, m.fp_main[mf::d1_0]), 777);
  EXPECT_EQ(m.cur_hin, 0x21);
  EXPECT_EQ(m.cur_rik, 3);
  EXPECT_EQ(m.cur_rik2, 105);
  EXPECT_EQ(m.cur_dsc, 0x1000007);
  // Without a handle the result is 0 and cur_hin is cleared, so the last record's value does not
  // linger.
  EXPECT_EQ(f_rec_head(m, nullptr), 0);
  EXPECT_EQ(m.cur_hin, 0);
}

}  // namespace
}  // namespace store_test
