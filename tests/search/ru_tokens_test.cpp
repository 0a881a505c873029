#include "search/ru_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/search/search_fixture.h"

namespace {

// A row as the tests write it: text, key, separator (' ' space, '-' hyphen, 0 none) and kind
// ('w' a word of the index, '0' a word it does not hold, 'n' a number, 'p' a mark, 'o' other text).
struct Row {
  UnicodeString text;
  UnicodeString key;
  char separator;
  char kind;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "{" << UnicodeToUtf8(r.text) << " | " << UnicodeToUtf8(r.key) << " | '"
             << (r.separator ? r.separator : '0') << "' | " << r.kind << "}";
}

char kind_of(int32_t word_id) {
  switch (word_id) {
    case kNumberToken: return 'n';
    case kPunctuationToken: return 'p';
    case kOtherToken: return 'o';
    case 0: return '0';
    default: return word_id > 0 ? 'w' : '?';
  }
}

std::vector<Row> rows_of(const TokenTable& table) {
  std::vector<Row> rows;
  for (const RuToken& t : table.rows)
    rows.push_back({t.text, t.key, static_cast<char>(t.separator), kind_of(t.word_id)});
  return rows;
}

class RuTokensTest : public SearchFixture {
 protected:
  RuTokensTest() { install({u"сто'л", u"сту'л", u"ве'ка", u"го'ды", u"сло'во", u"и", u"ёлка", u"кто'"}); }
};

TEST_F(RuTokensTest, CutsInputIntoWordsNumbersMarksAndOtherText) {
  struct Case {
    const char16_t* input;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {u"стол", {{u"стол", u"стол", 0, 'w'}}},
      // A capital or ё is found by the lower-case key; runs of spaces count as one.
      {u"Стол   и Ёлка", {{u"Стол", u"стол", ' ', 'w'}, {u"и", u"и", ' ', 'w'}, {u"Ёлка", u"елка", 0, 'w'}}},
      // Numbers with an ending written after them stay one token.
      {u"5-й", {{u"5-й", u"5-й", 0, 'n'}}},
      {u"21-го века", {{u"21-го", u"21-го", ' ', 'n'}, {u"века", u"века", 0, 'w'}}},
      {u"5й", {{u"5й", u"5й", 0, 'n'}}},
      {u"5й стол", {{u"5й", u"5й", ' ', 'n'}, {u"стол", u"стол", 0, 'w'}}},
      {u"3-Х", {{u"3-Х", u"3-х", 0, 'n'}}},
      // A letter run that is no ending stays a word of its own.
      {u"5-стол", {{u"5", u"5", '-', 'n'}, {u"стол", u"стол", 0, 'w'}}},
      // Two numbers joined by a hyphen, and the separators inside a number.
      {u"1941-1945 годы", {{u"1941-1945", u"1941-1945", ' ', 'n'}, {u"годы", u"годы", 0, 'w'}}},
      {u"12:30", {{u"12:30", u"12:30", 0, 'n'}}},
      {u"3.5 2011/5/3 1,5", {{u"3.5", u"3.5", ' ', 'n'}, {u"2011/5/3", u"2011/5/3", ' ', 'n'}, {u"1,5", u"1,5", 0, 'n'}}},
      {u"+5", {{u"+5", u"+5", 0, 'n'}}},
      {u"-5", {{u"-5", u"-5", 0, 'n'}}},
      // A separator that no digit follows ends the number.
      {u"1,5, стол", {{u"1,5", u"1,5", 0, 'n'}, {u",", u",", ' ', 'p'}, {u"стол", u"стол", 0, 'w'}}},
      // Marks are tokens of their own; the last one carries the word's separator.
      {u"т.е. стол", {{u"т", u"т", 0, '0'}, {u".", u".", 0, 'p'}, {u"е", u"е", 0, '0'}, {u".", u".", ' ', 'p'},
                      {u"стол", u"стол", 0, 'w'}}},
      {u"«слово»", {{u"«", u"«", 0, 'p'}, {u"слово", u"слово", 0, 'w'}, {u"»", u"»", 0, 'p'}}},
      {u"Стол, стул!", {{u"Стол", u"стол", 0, 'w'}, {u",", u",", ' ', 'p'}, {u"стул", u"стул", 0, 'w'}, {u"!", u"!", 0, 'p'}}},
      // A hyphen between letters stays inside the word; elsewhere it separates or is dropped.
      {u"кое-как", {{u"кое-как", u"кое-как", 0, '0'}}},
      {u"кто-", {{u"кто", u"кто", '-', 'w'}}},
      {u"-", {}},
      {u"- стол", {{u"стол", u"стол", 0, 'w'}}},
      // Latin letters and symbols are other text; Russian letters end them.
      {u"hello world", {{u"hello", u"hello", ' ', 'o'}, {u"world", u"world", 0, 'o'}}},
      {u"abcстол", {{u"abc", u"abc", 0, 'o'}, {u"стол", u"стол", 0, 'w'}}},
      {u"<b>x</b>", {{u"<b>x</b>", u"<b>x</b>", 0, 'o'}}},
  };
  for (const Case& c : cases) EXPECT_EQ(rows_of(ru_tokenize(m(), c.input)), c.rows) << UnicodeToUtf8(c.input);
}

TEST_F(RuTokensTest, KeepsAtMost250Tokens) {
  UnicodeString input = u"стол";
  for (int i = 1; i < 251; ++i) input += u" стул";
  const TokenTable table = ru_tokenize(m(), input);
  EXPECT_EQ(table.rows.size(), kMaxTokenRows);
  EXPECT_EQ(table.token_count, kMaxTokenRows);
  // Marks inside the last word cannot overflow it either.
  const TokenTable marks = ru_tokenize(m(), input.substr(0, input.size() - 10) + u"!!!!!");
  EXPECT_EQ(marks.rows.size(), kMaxTokenRows);
  EXPECT_EQ(marks.rows.back().text, u"!");
}

TEST_F(RuTokensTest, CutsAWordAtItsHyphens) {
  struct Case {
    const char16_t* input;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {u"кто-нибудь", {{u"кто", u"кто", '-', 'w'}, {u"нибудь", u"нибудь", ' ', '0'}}},
      {u"Горот", {{u"Горот", u"горот", ' ', '0'}}},
      {u"-кто--", {{u"кто", u"кто", '-', 'w'}}},
  };
  for (const Case& c : cases) EXPECT_EQ(rows_of(ru_hyphen_parts(m(), c.input)), c.rows) << UnicodeToUtf8(c.input);
}

}  // namespace
