#include "search/word_readings.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "search/phrase_search.h"
#include "tests/support/sample_window.h"
#include "store/data_file.h"
#include "store/form_codes.h"
#include "store/index_table.h"
#include "store/word_key_lookup.h"
#include "tests/support/test_files.h"

namespace {

// A reading as the tests write it: the headword's word and the form code.
struct Shown {
  UnicodeString headword;
  int32_t code;
  bool operator==(const Shown&) const = default;
};

// A visited row: its text, its outcome flags and its readings.
struct RowShown {
  UnicodeString text;
  int flags;
  std::vector<Shown> readings;
  bool operator==(const RowShown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RowShown& r) {
  out << UnicodeToUtf8(r.text) << " flags " << r.flags << ":";
  for (const Shown& s : r.readings) out << " " << UnicodeToUtf8(s.headword) << "/" << s.code;
  return out;
}

class WordReadingsTest : public SampleTest {
 protected:
  // The input as the search prepares it for the pages: tokens, headwords, parts, readings.
  std::vector<RowShown> readings_of(const UnicodeString& input) {
    table = ru_tokenize(m, input);
    collect_token_headwords(m, table);
    add_hyphen_parts(m, table);
    readings = collect_readings(m, table);
    std::vector<RowShown> rows;
    for (size_t t = 0; t < table.token_count; ++t) {
      for (size_t r : token_rows(table, t)) {
        const RuToken& row = table.rows[r];
        if (row.word_id == kPunctuationToken || row.word_id == kOtherToken) continue;
        RowShown shown{row.text, row.flags, {}};
        for (size_t k = row.reading_start; k < row.reading_start + row.reading_count; ++k)
          shown.readings.push_back({headword_word(m, readings[k].headword), readings[k].code});
        rows.push_back(shown);
      }
    }
    return rows;
  }

  TokenTable table;
  std::vector<Reading> readings;
};

TEST_F(WordReadingsTest, EveryWordGetsTheHeadwordsItCanBeAFormOf) {
  struct Case {
    const char16_t* input;
    std::vector<RowShown> rows;
  };
  const Case cases[] = {
      // A nominative that is also the accusative of an inanimate noun; an animate genitive that is
      // also its accusative; a verb form with one reading.
      {u"Я читаю книгу.", {{u"Я", 64, {{u"я", 73}}}, {u"читаю", 64, {{u"читать", 584}}}, {u"книгу", 64, {{u"книга", 12}}}}},
      {u"стол брата", {{u"стол", 64, {{u"стол", 9}, {u"стол", 12}}}, {u"брата", 64, {{u"брат", 10}, {u"брат", 12}}}}},
      // A form of two headwords, in the order of the form index.
      {u"стали 5", {{u"стали", 64, {{u"сталь", 10}, {u"сталь", 11}, {u"сталь", 14}, {u"сталь", 17}, {u"сталь", 20}, {u"стать", 824}}},
                    {u"5", 0, {}}}},
      // The prepositional form in -у counts only after its preposition.
      {u"в лесу", {{u"в", 64, {{u"в", 2}}}, {u"лесу", 64, {{u"лес", 11}, {u"лес", 4110}}}}},
      {u"лесу в", {{u"лесу", 64, {{u"лес", 11}}}, {u"в", 64, {{u"в", 2}}}}},
      // Found by the ending analysis only: its first headword and code.
      {u"учила книгу", {{u"учила", 32, {{u"учить", 808}}}, {u"книгу", 64, {{u"книга", 12}}}}},
      // Found by the suffix analysis: the first headword with every code of the suffix's form.
      {u"красивости книгу", {{u"красивости", 72, {{u"красивый", 10}, {u"красивый", 11}, {u"красивый", 14}, {u"красивый", 17}, {u"красивый", 20}}},
                             {u"книгу", 64, {{u"книга", 12}}}}},
      // An unknown hyphenated word is read by its parts; a word found nowhere has no reading.
      {u"кто-нибудь брата", {{u"кто", 64, {{u"кто", 9}, {u"кто", 12}}}, {u"нибудь", 64, {{u"нибудь", 5}}},
                             {u"брата", 64, {{u"брат", 10}, {u"брат", 12}}}}},
      {u"ъъъ стол", {{u"ъъъ", 0, {}}, {u"стол", 64, {{u"стол", 9}, {u"стол", 12}}}}},
  };
  // The form in -у names its preposition by the headword; the word text of в has another number.
  ASSERT_NE(f_key_find(m, u"в", word_key::kRussianWord, 0, 0), f_kind_const(m, 2));
  for (const Case& c : cases) EXPECT_EQ(readings_of(c.input), c.rows) << UnicodeToUtf8(c.input);
}

TEST_F(WordReadingsTest, AHyphenatedTokenLendsItsRowsToItsParts) {
  readings_of(u"кто-нибудь пишет");
  ASSERT_EQ(table.token_count, 2u);
  const RuToken& token = table.rows[0];
  EXPECT_EQ(token.part_count, 1);
  EXPECT_EQ(token.reading_count, 0u);
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_EQ(table.rows[2].separator, TokenSeparator::hyphen);
  EXPECT_EQ(table.rows[3].separator, TokenSeparator::space);
  EXPECT_EQ(token_rows(table, 0), (std::vector<size_t>{2, 3}));
  EXPECT_EQ(token_rows(table, 1), std::vector<size_t>{1});
}

TEST_F(WordReadingsTest, TheListsStopAtTheirLimits) {
  // 250 tokens of a word with six readings give 500 readings; the last rows get none.
  UnicodeString input = u"стали";
  for (int i = 1; i < 250; ++i) input += u" стали";
  readings_of(input);
  EXPECT_EQ(readings.size(), kMaxReadings);
  EXPECT_EQ(table.rows.back().reading_count, 0u);

  // Parts that no longer fit the token table are not cut.
  UnicodeString full = u"кто-нибудь";
  for (int i = 1; i < 250; ++i) full += u" стол";
  readings_of(full);
  EXPECT_EQ(table.rows.size(), kMaxTokenRows);
  EXPECT_EQ(table.rows[0].part_count, 0);
}

TEST_F(WordReadingsTest, AFormWhoseHeadwordHasNoRecordGivesNoReading) {
  // The stored form книгу is damaged to name a headword that has no record.
  const int32_t word = f_key_find(m, u"книгу", word_key::kRussianWord, 0, 0);
  ASSERT_EQ(f_ndx_bound(m, m.fp_main[mf::d2_2], 0, word, 4, m.w_d2_2, 10, 0), 1);
  const int32_t address = m.run_val[0];
  store_close(m.fp_main[mf::d2_0]);
  std::string bytes = read_file(m.path_main[mf::d2_0]);
  bytes.replace(static_cast<size_t>(address), 4, be_bytes(999999, 4));
  write_file(m.path_main[mf::d2_0], bytes);
  m.fp_main[mf::d2_0] = store_open(m.path_main[mf::d2_0], "rb");

  EXPECT_EQ(readings_of(u"книгу стол"),
            (std::vector<RowShown>{{u"книгу", 64, {}}, {u"стол", 64, {{u"стол", 9}, {u"стол", 12}}}}));
  EXPECT_EQ(TestDialogs()->ShownTexts(), std::vector<UnicodeString>{});
}

}  // namespace
