// Dictionaries written by the builder, read back through the store's own readers.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/word_key_lookup.h"
#include "tools/dictbuild/fixture.h"

namespace dictbuild {
namespace {

// clang-format off
// Russian words whose order by their stored codes differs from their Unicode order (digits and
// Latin letters sort before the Russian letters; ё sorts as е), and words that are prefixes of others.
const UnicodeString kRussianWords[] = {
  u"я'щик", u"а'дрес", u"е'ль", u"ёж", u"ю'г", u"э'хо", u"сто'", u"сто'лик", u"сто'рож",
  u"кто'-нибу'дь", u"3-д", u"wi-fi", u"ба'нк", u"бал",
};
// Japanese written forms and readings: with the key shift the kanji sort below the kana.
struct JpWord { const char16_t* written; const char16_t* reading; };
// jp[k] holds the number of the word in row k, so the order matters: make() and the tests use
// jp[0], jp[1] and jp[3] for 机, 本 and ありがとう.
const JpWord kJapaneseWords[] = {
  {u"机", u"つくえ"}, {u"本", u"ほん"}, {u"日本", u"にほん"}, {u"ありがとう", u"ありがとう"},
  {u"パン", u"ぱん"}, {u"ＡＢＣ", u"えーびーしー"}, {u"お母さん", u"おかあさん"}, {u"ー", u"ー"},
};
// clang-format on

class RoundTripTest : public testing::Test {
 protected:
  // The files are written while fx_ is initialised and opened only in the body, so each test
  // starts with m reading a fresh dictionary.
  RoundTripTest() : fx_(make()) { fx_.open(m); }
  // m is constructed before make() runs; make() only sets the plain numbers above.

  Dictionary make() {
    Dictionary d;
    // An apostrophe follows the stressed vowel. Code 4110 doesn't fit in one byte, so this form
    // also exercises the two-byte code field.
    stol = d.add(RuHeadword{.text = u"сто'л", .pos = 1, .paradigm = 7, .note = u"мебель; 家具", .reading = u"ストール",
                            .forms = {{.code = 10, .text = u"стола'"}, {.code = 4110, .text = u"столу'", .preposition = 2}}});
    moskva = d.add(RuHeadword{.id = 5573, .text = u"Москва'", .pos = 19});
    yolka = d.add(RuHeadword{.text = u"ёлка", .pos = 4});
    do_ = d.add(RuHeadword{.text = u"до", .pos = 118});
    svidanie = d.add(RuHeadword{.text = u"свида'ние", .pos = 7, .forms = {{.code = 10, .text = u"свида'ния"}}});
    for (const auto& w : kRussianWords) d.add(RuHeadword{.text = w, .pos = 97});
    // Parts refer to headwords by number, so до and свидание have to be added first. The "!" has
    // no headword and is stored as punctuation.
    phrase = d.add(RuPhrase{.pos = 127,
                            .note = u"挨拶",
                            .parts = {{.text = u"До", .headword = do_, .code = 2},
                                      {.text = u"свида'ния", .headword = svidanie, .code = 10},
                                      {.text = u"!"}}});
    for (const auto& w : kJapaneseWords)
      jp.push_back(d.add(JpHeadword{.written = w.written, .reading = w.reading, .pos = 2, .written_class = 5, .lead_written = 1}));
    // The order of the two entries for стол counts: it becomes their stored sequence numbers 1 and
    // 2.
    d.add(Translation{.ru = stol, .jp = jp[0], .text = u"机、テーブル", .note = u"家具", .categories = {3, 7}});
    d.add(Translation{.ru = stol, .jp = jp[1], .text = u"本"});
    d.add(Translation{.ru = phrase, .jp = jp[3], .text = u"さようなら"});
    // Paradigm 7 leads to form list 1, and that to the codes 9, 10 and 4110; the endings below use
    // the same paradigm and codes.
    d.form_lists.push_back({.id = 1, .codes = {9, 10, 4110}});
    d.paradigms.push_back({.id = 7, .form_list = 1});
    d.endings = {{.paradigm = 7, .code = 9, .ending = u""}, {.paradigm = 7, .code = 10, .ending = u"а"},
                 {.paradigm = 7, .code = 4110, .ending = u"у", .preposition = 2}};
    d.preposition_records.push_back({.preposition = 2, .word = u"столу", .headword = stol});
    d.d7_words = {{.id = 3, .word = u"пере", .hin = 1, .jp = u"再"}, {.id = 4, .word = u"под", .hin = 3, .jp = u"下"}};
    // Two rows share the key ость, so that one lookup has to gather both codes, 9 and 17.
    d.affixes1 = {{.key = u"ость", .number = 11, .code = 9, .text = u"ость", .accent = 1, .pos = 4, .jp = u"性質"},
                  {.key = u"ость", .number = 12, .code = 17, .text = u"ость", .jp = u"性質"}};
    d.affixes2 = {{.key = u"тель", .number = 21, .code = 9, .text = u"тель", .jp = u"～する人"}};
    // る occurs in classes 21 and 22, which gives the lookup from an ending back to its rows two
    // results.
    d.jp_endings = {{.conj_class = 21, .form = 2080, .ending = u"る"}, {.conj_class = 21, .form = 2320, .ending = u"た"},
                    {.conj_class = 22, .form = 2080, .ending = u"る"}};
    return d;
  }

  DataHandle file(int slot) { return m.fp_main[slot]; }
  // Leaves the file just behind the field it read, so f_get_be calls that follow pick up the next
  // fields in order.
  int32_t at(int slot, int64_t position, int width) {
    store_seek(file(slot), position);
    return f_get_be(m, width, file(slot));
  }
  // The headword numbers (field at byte 4) of the d2_2 records of a word text.
  std::vector<int32_t> headwords_of_form(int32_t text) {
    // The arguments after the key are its width, the record size and the byte offset of the wanted
    // field. The matches land in m.run_val, which the next f_ndx_bound call fills anew, hence the
    // copy.
    const int32_t n = f_ndx_bound(m, file(mf::d2_2), 0, text, 4, 14, 4, 0);
    return run_list_copy(m.run_val, n);
  }

  // These numbers and jp must stay declared above fx_. Members are initialised in declaration
  // order, so placed below it their initialisers would run after make() and wipe out what it
  // stored.
  int32_t stol = 0, moskva = 0, yolka = 0, do_ = 0, svidanie = 0, phrase = 0;
  std::vector<int32_t> jp;
  TfMain m;  // before the fixture, which closes the window's handles when it goes
  FixtureInstallation fx_;
};

TEST_F(RoundTripTest, HeadwordsByNumberWithTheirStoredFields) {
  struct Case {
    int32_t id;
    const char16_t* key;
    uint8_t pos, stress1, stress2;
    int32_t capitals;
  };
  // Keys lose stress marks, capitals and the dots of ё; other fields keep them. Москва' has the
  // key москва, stress 6 and capitals 1, while ёлка has the key елка and 101 in the stress field.
  const Case cases[] = {
      {stol, u"стол", 1, 3, 0, 0},
      {moskva, u"москва", 19, 6, 0, 1},
      {yolka, u"елка", 4, 101, 0, 0},
  };
  for (const Case& c : cases) {
    // After the handle come the widths of the first key, the second key (0 for none) and the
    // result, then the record size and the base offset of the table.
    const int32_t text = f_ndx_bsearch(m, c.id, 0, file(mf::d1_0), 4, 0, 4, 49, 0);
    ASSERT_GT(text, 0) << c.id;
    // Has to follow the search directly: it reads on from where the search left d1_0 and fills the
    // cur_ fields checked below.
    const int32_t capitals = f_rec_head(m, file(mf::d1_0));
    EXPECT_EQ(i_tan2str(m, text, 8), c.key);
    EXPECT_EQ(m.cur_hin, c.pos);
    EXPECT_EQ(m.cur_rik, c.stress1);
    EXPECT_EQ(m.cur_rik2, c.stress2);
    EXPECT_EQ(capitals, c.capitals);
  }
}

TEST_F(RoundTripTest, NotesAndReadingsByNumber) {
  ASSERT_GT(f_ndx_bsearch(m, stol, 0, file(mf::d1_0), 4, 0, 4, 49, 0), 0);
  f_rec_head(m, file(mf::d1_0));
  EXPECT_EQ(i_mid2str(m, 9, m.cur_dsc), u"мебель; 家具");
  // The value is dropped on purpose; the read only steps over this field to reach the number of
  // the reading.
  f_get_be(m, 4, file(mf::d1_0));  // i_voice
  EXPECT_EQ(i_tan2str(m, f_get_be(m, 4, file(mf::d1_0)), 115), u"ストール");
}

TEST_F(RoundTripTest, EveryRussianWordAndFormIsFoundByItsKey) {
  for (const UnicodeString& marked : kRussianWords) {
    // Builds the key as the store holds it: я'щик becomes ящик and ёж becomes еж, while hyphens,
    // digits and Latin letters stay.
    UnicodeString key;
    for (char16_t ch : marked)
      if (ch != u'\'') key.push_back(ch == u'ё' ? u'е' : ch);
    const int32_t text = f_key_find(m, key, 8, 0, 0);
    ASSERT_GT(text, 0) << UnicodeToUtf8(key);
    EXPECT_EQ(i_tan2str(m, text, 8), key);
    // The dictionary form is itself listed among the word forms, so even a word given without
    // forms leads to one headword.
    EXPECT_EQ(headwords_of_form(text).size(), 1u) << UnicodeToUtf8(key);
  }
  const int32_t stola = f_key_find(m, u"стола", 8, 0, 0);
  EXPECT_EQ(headwords_of_form(stola), std::vector<int32_t>{stol});
  // The form with its preposition code: key (i_mid, s_hen) in d2_0, then s_rik, s_rik2, s_pre.
  const int32_t stolu = f_ndx_bsearch(m, stol, 4110, file(mf::d2_0), 4, 2, 4, 18, 0);
  // The search stops behind the text number in d2_0, so the three reads below must keep their
  // order and widths: 1, 1 and 2 bytes.
  EXPECT_EQ(i_tan2str(m, stolu, 8), u"столу");
  EXPECT_EQ(f_get_be(m, 1, file(mf::d2_0)), 5);  // столу': the у
  EXPECT_EQ(f_get_be(m, 1, file(mf::d2_0)), 0);
  EXPECT_EQ(f_get_be(m, 2, file(mf::d2_0)), 2);
  // A word that isn't there gives 0, unlike f_ndx_bsearch, which gives -1.
  EXPECT_EQ(f_key_find(m, u"стул", 8, 0, 0), 0);
}

TEST_F(RoundTripTest, LookAheadCountsAllFormsOrHeadwordsOnly) {
  // Mode 81 counts word forms and 83 headwords only, so стола and столу make the difference
  // between 6 and 4.
  EXPECT_EQ(f_key_find(m, u"сто", 81, 0, 0), 6);  // сто, стол, стола, столу, столик, сторож
  EXPECT_EQ(f_key_find(m, u"сто", 83, 0, 0), 4);  // сто, стол, столик, сторож
  // Mode 211 compares with readings and 221 with written forms: 日本 is found under に in the first
  // and under 日 in the second.
  EXPECT_EQ(f_key_find(m, u"に", 211, 0, 0), 1);   // にほん
  EXPECT_EQ(f_key_find(m, u"あ", 211, 0, 0), 1);   // ありがとう
  EXPECT_EQ(f_key_find(m, u"日", 221, 0, 0), 1);   // 日本
  EXPECT_EQ(f_key_find(m, u"お", 221, 0, 0), 1);   // お母さん
}

TEST_F(RoundTripTest, JapaneseHeadwordsByWrittenFormAndByReading) {
  for (size_t k = 0; k < std::size(kJapaneseWords); ++k) {
    const JpWord& w = kJapaneseWords[k];
    const int32_t written = f_key_find(m, w.written, 22, 0, 0);
    const int32_t reading = f_key_find(m, w.reading, 21, 0, 0);
    ASSERT_GT(written, 0) << UnicodeToUtf8(w.written);
    ASSERT_GT(reading, 0) << UnicodeToUtf8(w.reading);
    EXPECT_EQ(i_tan2str(m, written, 22), w.written);
    EXPECT_EQ(i_tan2str(m, reading, 21), w.reading);
    // Goes from the text number to the address of the record in d61_0, whose first 4 bytes are the
    // headword number.
    ASSERT_EQ(f_ndx_bound(m, file(mf::d61_2), 0, written, 4, 8, 4, 0), 1);
    EXPECT_EQ(at(mf::d61_0, m.run_val[0], 4), jp[k]);
    ASSERT_EQ(f_ndx_bound(m, file(mf::d61_3), 0, reading, 4, 8, 4, 0), 1);
    EXPECT_EQ(at(mf::d61_0, m.run_val[0], 4), jp[k]);
    // The record's tail: c_hin_jp, s_pt_jp, i_voice, the written-form class and the two counts.
    EXPECT_EQ(at(mf::d61_0, m.run_val[0] + 19, 2), 5);
    // Byte 21, straight after the two-byte class at 19: the lead_written count of 1 given in
    // make().
    EXPECT_EQ(f_get_be(m, 1, file(mf::d61_0)), 1);
  }
}

TEST_F(RoundTripTest, TranslationsFromBothSides) {
  // A 9-byte index record holds the headword (4), the sequence number (1) and, from byte 5, the
  // address in d03_0 (4).
  ASSERT_EQ(f_ndx_bound(m, file(mf::d03_1), 0, stol, 4, 9, 5, 0), 2);
  std::vector<int32_t> targets;
  for (int k = 0; k < 2; ++k) {
    const int32_t address = m.run_val[k];
    EXPECT_EQ(at(mf::d03_0, address, 4), stol);
    EXPECT_EQ(f_get_be(m, 1, file(mf::d03_0)), k + 1);  // s_r2j in the order added
    targets.push_back(f_get_be(m, 4, file(mf::d03_0)));
  }
  EXPECT_EQ(targets, (std::vector<int32_t>{jp[0], jp[1]}));
  // The first entry in full: its note, its subject fields and its text.
  const int32_t first = m.run_val[0];
  EXPECT_EQ(i_mid2str(m, 9, at(mf::d03_0, first + 9, 4)), u"家具");
  // The number of subject fields, followed by the fields 3 and 7 and then by 6, the length of
  // 机、テーブル in characters.
  EXPECT_EQ(f_get_be(m, 1, file(mf::d03_0)), 2);
  EXPECT_EQ(f_get_be(m, 1, file(mf::d03_0)), 3);
  EXPECT_EQ(f_get_be(m, 1, file(mf::d03_0)), 7);
  EXPECT_EQ(f_get_be(m, 1, file(mf::d03_0)), 6);
  // From the Japanese side: the entry of the phrase.
  ASSERT_EQ(f_ndx_bound(m, file(mf::d03_2), 0, jp[3], 4, 8, 4, 0), 1);
  EXPECT_EQ(at(mf::d03_0, m.run_val[0], 4), phrase);
}

TEST_F(RoundTripTest, EntriesOfSeveralWordsAndTheirParts) {
  EXPECT_EQ(f_ndx_bsearch(m, phrase, 0, file(mf::d1b_0), 4, 0, 1, 24, 0), 127);
  EXPECT_EQ(f_ndx_bsearch(m, stol, 0, file(mf::d1b_0), 4, 0, 1, 24, 0), -1);
  // Parts are keyed by entry number and a part number counted from 1.
  const int32_t first = f_ndx_bsearch(m, phrase, 1, file(mf::d1c_0), 4, 1, 4, 21, 0);
  EXPECT_EQ(i_tan2str(m, first, 8), u"до");
  EXPECT_EQ(f_get_be(m, 4, file(mf::d1c_0)), do_);
  EXPECT_EQ(f_get_be(m, 4, file(mf::d1c_0)), 1) << "the capital of До";
  // For punctuation the field that otherwise holds a text number holds the punctuation code.
  EXPECT_EQ(f_ndx_bsearch(m, phrase, 3, file(mf::d1c_0), 4, 1, 4, 21, 0), 2) << "! is punctuation code 2";
  // The reverse indexes lead to the phrase from a part's headword (d1c_2) and from the text of the
  // part (d1c_3).
  ASSERT_EQ(f_ndx_bound(m, file(mf::d1c_2), 0, svidanie, 4, 13, 4, 0), 1);
  EXPECT_EQ(m.run_val[0], phrase);
  ASSERT_EQ(f_ndx_bound(m, file(mf::d1c_3), 0, f_key_find(m, u"свидания", 8, 0, 0), 4, 13, 4, 0), 1);
  EXPECT_EQ(m.run_val[0], phrase);
}

TEST_F(RoundTripTest, ParadigmsEndingsAndTheTablesAtBaseOffsets) {
  const int32_t list = f_ndx_bsearch(m, 7, 0, file(mf::d4c_0), 2, 0, 2, 4, 0);
  ASSERT_EQ(list, 1);
  const int32_t address = f_ndx_bsearch(m, list, 0, file(mf::d7_1), 2, 0, 4, 6, m.base_d7_1[1]);
  // 0 is a valid result, since addresses count from the base of their table; the base is added
  // before reading.
  ASSERT_GE(address, 0);
  // The list starts with a one-byte count, then holds its codes in two bytes each.
  EXPECT_EQ(at(mf::d7_0, m.base_d7_0[1] + address, 1), 3);
  EXPECT_EQ(f_get_be(m, 2, file(mf::d7_0)), 9);
  EXPECT_EQ(f_get_be(m, 2, file(mf::d7_0)), 10);
  EXPECT_EQ(f_get_be(m, 2, file(mf::d7_0)), 4110);
  EXPECT_EQ(i_tan2str(m, f_ndx_bsearch(m, 7, 10, file(mf::d5a_0), 2, 2, 4, 10, 0), 7), u"а");
  EXPECT_EQ(i_tan2str(m, f_ndx_bsearch(m, 7, 9, file(mf::d5a_0), 2, 2, 4, 10, 0), 7), u"");
  EXPECT_EQ(f_key_find(m, u"у", 17, 0, 0), f_ndx_bsearch(m, 7, 4110, file(mf::d5a_0), 2, 2, 4, 10, 0));
  // Continues in d5a_0 behind the record just found by f_ndx_bsearch: the preposition code of the
  // ending у.
  EXPECT_EQ(f_get_be(m, 2, file(mf::d5a_0)), 2);

  EXPECT_EQ(f_key_find(m, u"пере", 810, 0, 0), 3);
  EXPECT_EQ(f_key_find(m, u"под", 810, 0, 0), 4);

  const int32_t record = f_key_find(m, u"ость", 710, 0, 0);
  ASSERT_GT(record, 0);
  EXPECT_EQ(m.code_list[0], 9);
  EXPECT_EQ(m.code_list[1], 17);
  // A 0 ends the list of codes.
  EXPECT_EQ(m.code_list[2], 0);
  EXPECT_EQ(at(mf::d7_2, m.base_d7_2[2] + record, 1), 4);
  const int32_t suffix = f_key_find(m, u"тель", 720, 0, 0);
  ASSERT_GT(suffix, 0);
  EXPECT_EQ(at(mf::d7_2, m.base_d7_2[3] + suffix, 1), 4);

  const int32_t ru = f_ndx_bsearch(m, 21, 2080, file(mf::d7_0), 2, 2, 4, 8, m.base_d7_0[5]);
  EXPECT_EQ(i_tan2str(m, ru, 27), u"る");
  EXPECT_EQ(f_key_find(m, u"る", 67, 0, 0), ru);
  // From the ending to the table rows that use it: both classes of る.
  ASSERT_EQ(f_ndx_bound(m, file(mf::d7_2), m.base_d7_2[4], ru, 4, 12, 8, 0), 2);
  // run_val holds offsets within the ending table, so its base is added; each row starts with its
  // class.
  EXPECT_EQ(at(mf::d7_0, m.base_d7_0[5] + m.run_val[0], 2), 21);
  EXPECT_EQ(at(mf::d7_0, m.base_d7_0[5] + m.run_val[1], 2), 22);
  // d53_0 holds its record before the trailer.
  EXPECT_EQ(at(mf::d53_0, 4, 2), 2);
  // Follows the two-byte preposition code: the number of the word in the same texts that mode 8
  // reads for headwords.
  EXPECT_EQ(i_tan2str(m, f_get_be(m, 4, file(mf::d53_0)), 8), u"столу");
}

TEST_F(RoundTripTest, UserSideFilesAreEmptyAsAfterAReset) {
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::file_size(fx_.data_file("du04_0")), 0u);
  EXPECT_EQ(fs::file_size(fx_.data_file("du8_0")), 0u);
  // Empty has two shapes: some files have no bytes at all, others keep a 4-byte head.
  EXPECT_EQ(fs::file_size(fx_.data_file("du1_0")), 4u);
  EXPECT_EQ(fs::file_size(fx_.data_file("du61_9")), 4u);
  EXPECT_EQ(fs::file_size(fx_.voice_dir() + "dc_0rrr.mp3"), 0u);
  EXPECT_EQ(fs::file_size(fx_.dir() + "/sample.htm") > 0, true);
}

}  // namespace
}  // namespace dictbuild
