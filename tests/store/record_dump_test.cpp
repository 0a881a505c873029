/*
 * Feeds small hand-built data files to dump_records and compares the text it returns. The numbers
 * in them are stored high byte first, and most record tables begin with a four-byte count. Dumps
 * that show texts take two handles, one for the table that is walked and one for the file holding
 * the texts. A refused request returns no value, while an unopened or damaged file returns text
 * that says so. The last test reads files written by dictbuild, which ties the layouts spelled out
 * here to those of the builder.
 */
#include "store/record_dump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/main_form.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/text_codes.h"
#include "tests/store/store_fixture.h"
#include "tools/dictbuild/installation.h"

namespace {

using store_test::be;
using store_test::Bytes;
using store_test::counted;

// Stored codes of a text in a code set.
Bytes codes(std::u16string_view text, uint8_t code_set) {
  std::string out;
  // The ASSERT macros work only in functions returning void, so this helper uses EXPECT; a
  // character without a code still fails the test.
  EXPECT_TRUE(encode_text_codes(text, code_set, kKeyShift, out));
  return out;
}

// The unit items of stored bytes, one byte at a time: " (0)b0 (1)b1 ...".
std::string byte_items(const Bytes& bytes) {
  std::string out;
  for (size_t j = 0; j < bytes.size(); ++j) {
    // The cast keeps bytes from 0x80 up positive where char is signed: 0x93 prints as 147.
    out += " (" + std::to_string(j) + ")" + std::to_string(static_cast<uint8_t>(bytes[j]));
  }
  return out;
}

// The number passed to dump selects the record layout, while the base name supplies the path shown
// in the header. The two need not match the file that is walked: number 69 reads its table from
// d7_2 under the name d7_0.
class RecordDump : public store_test::StoreTest {
 protected:
  // Writes a main file by base name and opens it into its slot.
  DataHandle file(const std::string& base, const Bytes& bytes) {
    write_main(base, bytes);
    // The slot is looked up by name, and open_main puts the handle into the form's table at that
    // slot, from where the test takes it.
    const int slot = main_slot_of(base);
    open_main({slot});
    return m.fp_main[slot];
  }

  std::optional<std::string> dump(int number, const std::string& base, DataHandle records, DataHandle addresses,
                                  DumpRange range = {}) {
    return dump_records(m, number, path_of(base), records, addresses, range);
  }
  std::string header(const std::string& base, int count) const {
    return "[" + path_of(base) + "] - " + std::to_string(count) + " records";
  }
};

// Three records of d03_1: i_mid 4, s_r2j 1, address 4.
Bytes three_d03_1_records() {
  // A record takes 4 + 1 + 4 = 9 bytes. The third one has its high bits set to separate the signed
  // four-byte fields from the one-byte field, which shows 255 and not -1.
  return counted({be(5, 4) + be(1, 1) + be(0, 4), be(5, 4) + be(2, 1) + be(40, 4),
                  be(0xFFFFFFFF, 4) + be(255, 1) + be(0x80000000u, 4)});
}

TEST_F(RecordDump, ShowsTheChosenRecordsFieldByField) {
  DataHandle f = file("d03_1", three_d03_1_records());
  const std::string lines[] = {
      "\r\n [1] i_mid:5 s_r2j:1 address:0",
      "\r\n [2] i_mid:5 s_r2j:2 address:40",
      "\r\n [3] i_mid:-1 s_r2j:255 address:-2147483648",  // 4-byte values show as signed numbers
  };
  struct Case {
    DumpRange range;
    std::string shown;
  };
  // A negative first record starts the dump at record 1, unlike 0, which is refused unless only
  // the count is asked for. The header gives the full count of 3 whatever the range shows.
  const Case cases[] = {
      {{1, 10, false}, lines[0] + lines[1] + lines[2]},
      {{1, 0, false}, lines[0] + lines[1] + lines[2]},  // 0: up to the last record
      {{2, 2, false}, lines[1]},
      {{3, 3, false}, lines[2]},
      {{-4, 1, false}, lines[0]},
      {{5, 4, false}, ""},  // header only, after reading records 1 to 4
      {{1, -1, false}, ""},
      {{0, 10, true}, ""},  // count only
      {{1, 10, true}, ""},
  };
  for (const Case& c : cases) {
    const auto text = dump(1, "d03_1", f, nullptr, c.range);
    ASSERT_TRUE(text.has_value()) << c.range.first << ".." << c.range.last;
    EXPECT_EQ(*text, header("d03_1", 3) + c.shown) << c.range.first << ".." << c.range.last;
  }
}

TEST_F(RecordDump, FirstRecordZeroChangesNothing) {
  DataHandle f = file("d03_1", three_d03_1_records());
  // No value is different from an empty text: the maintenance page leaves its memo alone in this
  // case.
  EXPECT_FALSE(dump(1, "d03_1", f, nullptr, {0, 10, false}).has_value());
}

TEST_F(RecordDump, NumbersWithoutAFileDoNothingAndUnopenedFilesSaySo) {
  DataHandle f = file("d03_1", three_d03_1_records());
  for (int number : {3, 4, 7, 12, 39, 42, 53, 60, 68, 76, -1}) {
    // Both handles are open here, so the refusal can come only from the number.
    EXPECT_FALSE(dump(number, "d03_1", f, f).has_value()) << number;
  }
  EXPECT_EQ(dump(14, "d1_3", nullptr, nullptr), "[" + path_of("d1_3") + "] - not open");
  // A dump that follows addresses needs its address file too.
  EXPECT_EQ(dump(5, "d04_0", f, nullptr), "[" + path_of("d04_0") + "] - not open");
}

TEST_F(RecordDump, HeadwordRecordsShowEveryFieldInFileOrder) {
  Bytes d1_0 = be(1, 4);
  // The ten fields here take 21 bytes and the seven four-byte numbers after them 28, so a record
  // is 49 bytes long. A width read wrongly would shift each later field and change its value.
  d1_0 += be(1001, 4) + be(7, 4) + be(70, 1) + be(300, 2) + be(12, 2) + be(2, 1) + be(105, 1) + be(9, 4) + be(2, 1) + be(3, 1);
  d1_0 += be(1002, 4) + be(1003, 4) + be(0, 4) + be(0, 4) + be(44, 4) + be(17, 4) + be(18, 4);
  DataHandle f = file("d1_0", d1_0);
  EXPECT_EQ(dump(11, "d1_0", f, nullptr),
            header("d1_0", 1) +
                "\r\n [1] i_mid:1001 i_gen:7 c_hin:70 s_pt:300 s_pt_h:12 s_rik:2 s_rik2:105 i_hyj:9 c_live:2"
                " keimei_ptn:3 i_mid_impf:1002 i_mid_pf:1003 i_mid_gen:0 i_abbrev:0 i_dsc:44 i_voice:17 i_yomi:18");
}

TEST_F(RecordDump, JapaneseHeadwordRecordsPassOverTheirLastFourBytes) {
  Bytes d61_0 = be(2, 4);
  // The last four bytes, AB CD 01 02, are not shown but must be skipped. If they were not, the
  // second record would begin with them and its i_mid_jp would not read 12.
  d61_0 += be(11, 4) + be(21, 4) + be(31, 4) + be(2, 1) + be(5, 2) + be(41, 4) + be(0xABCD, 2) + be(1, 1) + be(2, 1);
  d61_0 += be(12, 4) + be(22, 4) + be(32, 4) + be(8, 1) + be(6, 2) + be(42, 4) + be(0, 2) + be(0, 1) + be(0, 1);
  DataHandle f = file("d61_0", d61_0);
  EXPECT_EQ(dump(38, "d61_0", f, nullptr),
            header("d61_0", 2) +
                "\r\n [1] i_mid_jp:11 i_tan_h:21 i_tan_f:31 c_hin_jp:2 s_pt_jp:5 i_voice:41"
                "\r\n [2] i_mid_jp:12 i_tan_h:22 i_tan_f:32 c_hin_jp:8 s_pt_jp:6 i_voice:42");
}

TEST_F(RecordDump, TranslationRecordsListTheirCategoriesAndTextBytes) {
  const std::string tan = codes(u"本", 22);
  Bytes d03_0 = be(2, 4);
  // The category count says how many category bytes follow, here 11 and 26. After them come a
  // length in characters, 1, and the codes of that one character, which take two bytes.
  d03_0 += be(5, 4) + be(1, 1) + be(900, 4) + be(0, 4) + be(2, 1) + be(11, 1) + be(26, 1) + be(1, 1) + tan;
  // With no categories and no text the record ends right after its two zero counts, and both
  // labels still appear.
  d03_0 += be(6, 4) + be(1, 1) + be(901, 4) + be(3, 4) + be(0, 1) + be(0, 1);
  DataHandle f = file("d03_0", d03_0);
  std::string tan_items;
  // This dump lists its text bytes without the position in brackets, so byte_items does not fit
  // here.
  for (unsigned char c : tan) tan_items += " " + std::to_string(c);
  EXPECT_EQ(dump(0, "d03_0", f, nullptr),
            header("d03_0", 2) + "\r\n [1] i_mid:5 s_r2j:1 i_mid_jp:900 i_dsc:0 n_category:2 category: 11 26" +
                " len_tan:1 tan_jp_dic:" + tan_items + " 本" +
                "\r\n [2] i_mid:6 s_r2j:1 i_mid_jp:901 i_dsc:3 n_category:0 category: len_tan:0 tan_jp_dic: ");
}

TEST_F(RecordDump, IndexesFollowTheirAddressesIntoTheTextFiles) {
  struct Case {
    int number;
    const char* index_name;
    const char* text_name;
    const char* id_label;
    std::u16string_view first;
    std::u16string_view second;
    uint8_t code_set;
    const char* length_label;
  };
  // The wording of the length differs from file to file, so each row brings its own format with a
  // %d for it. The number counts characters, not bytes: "日本語" in code set 22 shows 3 for six
  // bytes.
  const Case cases[] = {
      {49, "d681_1", "d681_0", " i_tan_t:", u"日本語", u"辞書", 22, " len_tan:%d tan_jp:"},
      {55, "d682_1", "d682_0", " i_tan_f:", u"にほんご", u"じしょ", 21, " len_tan:%d furigana:"},
      {64, "d8_1", "d8_0", " i_tan:", u"слово", u"мир", 11, " len_tan:%d tan:"},
      {66, "d8_2", "d8_0", " i_tan:", u"слово", u"мир", 11, " len_tan:%d tan:"},
      {9, "d05_1", "d05_0", " i_yomi:", u"ニホン", u"ジショ", 115, " (n:%d)"},
  };
  for (const Case& c : cases) {
    // Two texts in the heap; the index lists them second first, so the dump must follow the address.
    const std::string a = codes(c.first, c.code_set);
    const std::string b = codes(c.second, c.code_set);
    const size_t len_a = c.first.size();
    const size_t len_b = c.second.size();
    Bytes heap = be(static_cast<uint32_t>(len_a), 1) + a + be(static_cast<uint32_t>(len_b), 1) + b;
    // For "日本語" the second text starts at 1 + 6 = 7, one length byte and six code bytes on. Entry
    // 7 of the index points there and entry 8 points back to 0.
    Bytes index = be(2, 4) + be(7, 4) + be(static_cast<uint32_t>(1 + a.size()), 4) + be(8, 4) + be(0, 4);
    DataHandle records = file(c.index_name, index);
    DataHandle texts = file(c.text_name, heap);
    auto length = [&](size_t n) {
      char out[64];
      std::snprintf(out, sizeof out, c.length_label, static_cast<int>(n));
      return std::string(out);
    };
    const std::string expected =
        header(c.text_name, 2) + "\r\n [1]" + c.id_label + "7 address:" + std::to_string(1 + a.size()) + length(len_b) +
        byte_items(b) + " " + UnicodeToUtf8(c.second) + "\r\n [2]" + c.id_label + "8 address:0" + length(len_a) +
        byte_items(a) + " " + UnicodeToUtf8(c.first);
    // The header names the text file, but the count in it comes from the index.
    EXPECT_EQ(dump(c.number, c.text_name, records, texts), expected) << c.number;
  }
}

TEST_F(RecordDump, DescriptionTextsShowTheirLanguageAndTwoByteUnits) {
  const std::string a = codes(u"犬", 22);
  const std::string b = codes(u"猫だ", 22);
  Bytes heap = be(0, 1) + be(1, 2) + a;
  heap += be(1, 1) + be(2, 2) + b;
  Bytes index = be(2, 4) + be(1, 4) + be(0, 4) + be(2, 4) + be(static_cast<uint32_t>(3 + a.size()), 4);
  DataHandle records = file("d04_1", index);
  DataHandle texts = file("d04_0", heap);
  auto unit = [](const std::string& s, size_t j) {
    // A unit is shown as one number made of two bytes, the high one first, where the other text
    // dumps list single bytes.
    return std::to_string(static_cast<uint8_t>(s[2 * j]) * 256 + static_cast<uint8_t>(s[2 * j + 1]));
  };
  EXPECT_EQ(dump(5, "d04_0", records, texts),
            header("d04_0", 2) + "\r\n [1] i_dsc:1 address:0 lang:0 (n:1) (0)" + unit(a, 0) + " 犬" +
                "\r\n [2] i_dsc:2 address:" + std::to_string(3 + a.size()) + " lang:1 (n:2) (0)" + unit(b, 0) +
                " (1)" + unit(b, 1) + " 猫だ");
}

TEST_F(RecordDump, ADescriptionInAnUnknownLanguageEndsTheWalk) {
  Bytes heap = be(0, 1) + be(0, 2);  // record 1: an empty text
  heap += be(2, 1) + be(0, 2);  // record 2: language 2
  heap += be(0, 1) + be(0, 2);  // record 3 is never reached
  // Each empty text takes three bytes, one for the language and two for the length, which puts the
  // records at 0, 3 and 6.
  Bytes index = be(3, 4) + be(1, 4) + be(0, 4) + be(2, 4) + be(3, 4) + be(3, 4) + be(6, 4);
  DataHandle records = file("d04_1", index);
  DataHandle texts = file("d04_0", heap);
  // The walk stops at record 2 without a line for it and without an end-of-file message, and the
  // header still gives the count of 3.
  EXPECT_EQ(dump(5, "d04_0", records, texts),
            header("d04_0", 3) + "\r\n [1] i_dsc:1 address:0 lang:0 (n:0) ");
}

TEST_F(RecordDump, EndingTextsFollowOneAnotherFromTheStartOfTheFile) {
  // A length byte comes before each text: 2 then 30 and 31, 0 with nothing, 1 then 99. There are
  // no addresses, so each text is found only by reading the ones before it.
  Bytes gb = be(2, 1) + be(30, 1) + be(31, 1) + be(0, 1) + be(1, 1) + be(99, 1);
  const Bytes count = be(3, 4);
  // For this dump d7_1 supplies nothing but the number of texts.
  DataHandle records = file("d7_1", count);
  DataHandle texts = file("d7_0", gb);
  EXPECT_EQ(dump(61, "d7_0", records, texts),
            header("d7_0", 3) + "\r\n [1] len_gb:2 gb: (0)30 (1)31\r\n [2] len_gb:0 gb:\r\n [3] len_gb:1 gb: (0)99");
}

TEST_F(RecordDump, TablesInsideTheEndingFilesStartAtTheirBaseOffsets) {
  const std::string tanj = codes(u"дом", 11);
  const std::string jp = codes(u"家", 22);
  const std::string gbj = codes(u"ами", 11);
  // d7_0: a gb text at 0, the affix keys at base_d7_0[3], then the d81_0 records at base_d7_0[2].
  Bytes d7_0 = be(1, 1) + be(5, 1);
  // Addresses count from the base of their area. This area begins at byte 2, so address 1 means
  // byte 3; a read without the base would land on byte 1 instead, inside the first text.
  const uint32_t base0_3 = static_cast<uint32_t>(d7_0.size());
  d7_0 += be(0, 1);  // the affix key sits at address 1 of its area
  d7_0 += be(3, 1) + gbj;
  const uint32_t base0_2 = static_cast<uint32_t>(d7_0.size());
  d7_0 += be(0, 1);  // the d81_0 record sits at address 1 of its area
  d7_0 += be(3, 1) + tanj + be(1, 1) + be(1, 1) + jp;
  // d7_1: a word at 0, then d71a_2 at base_d7_1[3].
  Bytes d7_1 = be(0, 4) + be(0xEEEE, 4);
  const uint32_t base1_3 = static_cast<uint32_t>(d7_1.size());
  // The area begins at 8, after two four-byte words. It holds a count of 1 and one record: i_gb,
  // the address of the affix key, the d71b_0 address and a two-byte s_hen.
  d7_1 += be(1, 4) + be(77, 4) + be(1, 4) + be(123, 4) + be(712, 2);
  // d7_2: filler, then d81_2 at base_d7_2[1] and d71b_0 at base_d7_2[2].
  Bytes d7_2 = be(0xDDDD, 2);
  const uint32_t base2_1 = static_cast<uint32_t>(d7_2.size());
  // The d81_2 area starts at byte 2 with its count, then gives the number 501 and address 1 of the
  // d81_0 record. Its 12 bytes put the next area at 14.
  d7_2 += be(1, 4) + be(501, 4) + be(1, 4);
  const uint32_t base2_2 = static_cast<uint32_t>(d7_2.size());
  d7_2 += be(1, 4) + be(3, 1) + tanj + be(2, 1) + be(3, 1) + be(1, 1) + jp;
  // The bases have to be in the form before the dumps run, since the handles alone do not tell
  // where an inner table starts.
  m.base_d7_0[2] = static_cast<int32_t>(base0_2);
  m.base_d7_0[3] = static_cast<int32_t>(base0_3);
  m.base_d7_1[3] = static_cast<int32_t>(base1_3);
  m.base_d7_2[1] = static_cast<int32_t>(base2_1);
  m.base_d7_2[2] = static_cast<int32_t>(base2_2);
  DataHandle f0 = file("d7_0", d7_0);
  DataHandle f1 = file("d7_1", d7_1);
  DataHandle f2 = file("d7_2", d7_2);
  const std::string tanj_text = " len_tan:3 tanj:" + byte_items(tanj) + " дом";
  const std::string jp_text = " len_jp_tr:1 jp_tr:" + byte_items(jp) + " 家";

  // The index comes from d7_2 at base_d7_2[1] and the text it points to from d7_0 at base_d7_0[2],
  // so two files and two bases take part.
  EXPECT_EQ(dump(69, "d7_0", f2, f0),
            header("d7_0", 1) + "\r\n [1] i_mid:501 address:1" + tanj_text + " hin(1or3):1" + jp_text);
  // The same index shown by itself follows no address and therefore needs no second handle.
  EXPECT_EQ(dump(71, "d7_2", f2, nullptr), header("d7_2", 1) + "\r\n [1] i_mid:501 address:1");
  // The records of this table lie one after another behind the count, so they have no number or
  // address to show.
  EXPECT_EQ(dump(72, "d7_2", f2, nullptr),
            header("d7_2", 1) + "\r\n [1]" + tanj_text + " accent:2 sc_hin:3" + jp_text);
  // The first address is followed into the affix keys at base_d7_0[3], and the key is set in
  // braces. The second one, 123, is only printed.
  EXPECT_EQ(dump(73, "d7_1", f1, f0),
            header("d7_1", 1) + "\r\n [1] i_gb:77 address(d7g):1 {len_tan:3 gbj:" + byte_items(gbj) +
                " ами} address(d71b_0):123 s_hen:712");
}

TEST_F(RecordDump, ADamagedFileEndsTheDumpAtItsEnd) {
  // The count promises five records; the file holds two and half of a third.
  Bytes bytes = three_d03_1_records();
  // Byte 3 is the low byte of the count, so this turns 3 records into 5.
  bytes[3] = 5;
  // The cut at 4 + 18 + 4 = 26 bytes leaves the third record its whole i_mid, yet no part of that
  // record is shown.
  bytes.resize(4 + 9 * 2 + 4);
  DataHandle cut = file("d03_1", bytes);
  EXPECT_EQ(dump(1, "d03_1", cut, nullptr, {1, 0, false}),
            header("d03_1", 5) + "\r\n [1] i_mid:5 s_r2j:1 address:0\r\n [2] i_mid:5 s_r2j:2 address:40" +
                "\r\nend of file inside record 3");

  // An address beyond the text file, and a text longer than what is left of it.
  Bytes heap = be(4, 1) + "ab";
  Bytes index = be(2, 4) + be(1, 4) + be(0, 4) + be(2, 4) + be(1000, 4);
  DataHandle records = file("d8_1", index);
  DataHandle texts = file("d8_0", heap);
  // The message replaces the line of record 1, and the walk does not go on to record 2.
  EXPECT_EQ(dump(64, "d8_0", records, texts), header("d8_0", 2) + "\r\nend of file inside record 1");
  // Asking for record 2 alone still reports record 1, because the walk reads from the first record
  // whatever the range is.
  EXPECT_EQ(dump(64, "d8_0", records, texts, {2, 2, false}),
            header("d8_0", 2) + "\r\nend of file inside record 1");

  // A file too short to hold its count.
  DataHandle empty = file("d2_0", be(0, 2));
  EXPECT_EQ(dump(30, "d2_0", empty, nullptr),
            header("d2_0", 0) + "\r\nend of file before the record count");
}

}  // namespace

namespace {

// The dump and the dictionary builder agree on the record layouts: a headword written by the builder
// reads back field by field.
TEST(RecordDumpOfBuiltFiles, ShowsAHeadwordAsTheBuilderWroteIt) {
  dictbuild::Dictionary dict;
  dictbuild::RuHeadword word;
  // The apostrophe does not count as a letter of the stored word: the dump below shows three
  // characters, "дом".
  word.text = u"до'м";
  word.pos = 1;
  word.voice = 77;
  // The builder assigns the number, so the test keeps it for comparison instead of assuming one.
  const int32_t id = dict.add(word);
  // The installation is made from the dictionary as it stands, so the word has to be added first.
  dictbuild::TempInstallation install(dict);
  TfMain m;
  // These files are opened directly and not into the form's slots, so the test closes them itself
  // at the end.
  DataHandle d1_0 = store_open(install.data_file("d1_0"), "rb");
  DataHandle d8_2 = store_open(install.data_file("d8_2"), "rb");
  DataHandle d8_0 = store_open(install.data_file("d8_0"), "rb");
  ASSERT_TRUE(d1_0 && d8_2 && d8_0);

  const auto headwords = dump_records(m, 11, "d1_0", d1_0, nullptr, {1, 0, false});
  ASSERT_TRUE(headwords.has_value());
  // Searching backwards from position 0 can match only at the start of the text. The blank after
  // the number keeps 1 from matching 12.
  EXPECT_EQ(headwords->rfind("[d1_0] - 1 records\r\n [1] i_mid:" + std::to_string(id) + " ", 0), 0u) << *headwords;
  EXPECT_NE(headwords->find(" c_hin:1 "), std::string::npos) << *headwords;
  EXPECT_NE(headwords->find(" i_voice:77 "), std::string::npos) << *headwords;

  const auto words = dump_records(m, 66, "d8_2", d8_2, d8_0, {1, 0, false});
  ASSERT_TRUE(words.has_value());
  EXPECT_NE(words->find(" len_tan:3 tan: (0)"), std::string::npos) << *words;
  EXPECT_NE(words->find(" дом"), std::string::npos) << *words;
  // The searches above would also succeed on a dump that broke off later, so the end-of-file
  // message is ruled out separately.
  EXPECT_EQ(words->find("end of file"), std::string::npos) << *words;
  for (DataHandle* h : {&d1_0, &d8_2, &d8_0}) store_close(*h);
}

}  // namespace
