// The number speller's entry: which kind of number a text is, the spell-out page of the main
// window and the case tables of the word-forms window.
#include "numbers/number_input.h"

#include <gtest/gtest.h>

#include <functional>

#include "number_fixture.h"
#include "numbers/clock_times.h"
#include "numbers/dates.h"
#include "numbers/number_pages.h"
#include "numbers/ordinal_readings.h"
#include "platform/exceptions.h"
#include "tests/support/golden.h"
#include "tests/support/test_files.h"
#include "wordforms/henka_form.h"

namespace number_test {
namespace {

// What a text must be read as: the builder it goes to and the parts it hands over, or none.
using Builder = std::function<UnicodeString(TfMain&)>;

// The lambda copies the pointers, not the text. That is enough because the callers pass string
// literals, which outlive the test table.
Builder time_of(const char16_t* h, const char16_t* min, const char16_t* s, const char16_t* sep) {
  return [=](TfMain& m) { return s_num_time(m, h, min, s, sep, 0); };
}
// The parts are given year first, however the text was typed: 25.05.2023 is expected as 2023, 05,
// 25.
Builder date_of(const char16_t* y, const char16_t* mon, const char16_t* d) {
  return [=](TfMain& m) { return s_num_date(m, y, mon, d, 0); };
}
Builder card_of(const char16_t* integer, const char16_t* decimals) {
  return [=](TfMain& m) { return s_num_card(m, integer, decimals, 0); };
}
// For a text with a single separator and three digits after it, such as 1,234, which can be a
// whole number or a decimal one.
Builder dec_of(const char16_t* before, const char16_t* after) {
  return [=](TfMain& m) { return s_num_dec(m, before, after, 0); };
}
Builder ord_of(const char16_t* digits, const char16_t* ending) {
  return [=](TfMain& m) { return s_num_ord(m, digits, ending, 0); };
}
// A default-constructed std::function is empty and converts to false, which the loop below uses to
// tell these rows from the others.
const Builder kNoNumber;  // the text is no number

TEST_F(NumberTest, EachKindOfNumberGoesToItsBuilderWithItsParts) {
  struct Case {
    const char16_t* text;
    Builder builder;
  };
  // The digits around the separators decide. A point with two digits after it goes to the clock
  // time builder, even for 3.14, while a comma there makes a plain decimal. When both separators
  // occur, the last one starts the decimals, so 1.234,5 and 1,234.5 are the same number. Groups
  // between repeated separators must have three digits, so 1.23.456 is refused. Dates with points
  // need two digits for the month, dates with slashes do not.
  const Case cases[] = {
      {u"12:30", time_of(u"12", u"30", u"", u":")},
      {u"12:30:15", time_of(u"12", u"30", u"15", u":")},
      {u"1:2:3:4", kNoNumber},
      // An empty hour or minute makes no time; a time with a point keeps its decimal page.
      {u"12:", kNoNumber},
      {u":30", kNoNumber},
      {u".50", [](TfMain& m) { return s_num_card(m, u"", u"50", 0) + u"<br><br>"; }},
      {u"12.30", time_of(u"12", u"30", u"", u".")},
      {u"3.14", time_of(u"3", u"14", u"", u".")},
      {u"3.5", card_of(u"3", u"5")},
      {u"3.14159", card_of(u"3", u"14159")},
      {u"3,14", card_of(u"3", u"14")},
      {u"5.", card_of(u"5", u"")},
      {u"5,", card_of(u"5", u"")},
      {u"1.234", dec_of(u"1", u"234")},
      {u"1,234", dec_of(u"1", u"234")},
      {u"1234.567", card_of(u"1234", u"567")},
      {u"25.05.2023", date_of(u"2023", u"05", u"25")},
      {u"25.5.2023", kNoNumber},
      {u"1.234.567", card_of(u"1234567", u"")},
      {u"1.23.456", kNoNumber},
      {u"1,234,567.89", card_of(u"1234567", u"89")},
      {u"1.234.567,89", card_of(u"1234567", u"89")},
      {u"1.234,5", card_of(u"1234", u"5")},
      {u"1,234.5", card_of(u"1234", u"5")},
      {u"1,23,456", kNoNumber},
      {u"1,234,56", kNoNumber},
      {u"1,23.4", kNoNumber},
      {u"2023/5/3", date_of(u"2023", u"5", u"3")},
      {u"2023/5", kNoNumber},
      {u"1/2/3/4", kNoNumber},
      {u"-5", card_of(u"-5", u"")},
      {u"+5", card_of(u"+5", u"")},
      {u"-", kNoNumber},
      {u"--5", kNoNumber},
      {u"abc", kNoNumber},
      {u"", kNoNumber},
      {u"5-й", ord_of(u"5", u"й")},
      {u"5й", ord_of(u"5", u"й")},
      {u"5abc", card_of(u"5", u"")},
      {u"5-", card_of(u"5", u"")},
      {u"007", card_of(u"007", u"")},
      // Thirteen groups take more than ten passes; sixteen digits are more than the speller reads.
      {u"1.234.567.890.123.456.789.012.345.678.901.234.567", kNoNumber},
      {u"1234567890123456", kNoNumber},
      {u"1.234.567.890.123.456", kNoNumber},
      {u"123.456.789.012.345", card_of(u"123456789012345", u"")},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.text);
    if (!c.builder) {
      EXPECT_EQ(s_num_conv(m, c.text, 0), u"") << name;
      continue;
    }
    const UnicodeString expected = c.builder(m);
    // Without this check a row whose builder refuses its parts would pass by comparing two empty
    // strings.
    EXPECT_FALSE(expected.empty()) << name;
    EXPECT_EQ(s_num_conv(m, c.text, 0), expected) << name;
  }
}

TEST_F(NumberTest, OddTextIsNoNumberAndNothingBreaks) {
  // Full-width digits, doubled and trailing separators, markup, a surrogate pair, a capital ending
  // and texts of several hundred characters. For most of them the test asks only that the call
  // returns and lets no typed tag through.
  const UnicodeString texts[] = {u"１２", u"1２", u"12:30:", u"::", u"//", u",,", u"..", u"1..2", u"1,,2",
                                 u"<b>1</b>", u"1<b>", u"😀", u"1 000", u"5-Й", UnicodeString(500, u'9'),
                                 UnicodeString(600, u'.'), u"9999999999:1", u"1/1/99999999999999"};
  for (const UnicodeString& text : texts) {
    const UnicodeString body = s_num_conv(m, text, 0);
    // Whatever is read, nothing the user typed reaches the page as markup.
    EXPECT_EQ(body.find(u"<b>1"), UnicodeString::npos) << UnicodeToUtf8(text.substr(0, 10));
  }
  EXPECT_EQ(s_num_conv(m, u"１２", 0), u"");
  EXPECT_EQ(s_num_conv(m, UnicodeString(500, u'9'), 0), u"");
  // Reading stops at the first character that does not belong to the number, so "1<b>" is the
  // number 1. Six characters are exactly "1 один".
  EXPECT_EQ(plain(s_num_conv(m, u"1<b>", 0)).substr(0, 6), u"1 один");
}

// Adds the path of the page that s_num_page writes and the path of the expected pages. page_file()
// is worked out from install_dir at each call, so it follows a test that changes that directory.
class NumberPageTest : public NumberTest {
 protected:
  std::string page_file() const { return m.install_dir + "samp2.htm"; }
  static std::string golden(const std::string& name) { return std::string(NUMBERS_GOLDEN_DIR) + "/" + name; }
};

TEST_F(NumberPageTest, ANumberPageIsWrittenAndShownInTheDetailView) {
  struct Case {
    const char16_t* text;
    const char* golden;
    bool tables;  // b_henka: the number has case tables
  };
  const Case cases[] = {
      {u"1,234", "comma_thousands.htm", true},
      {u"21:05", "clock_time.htm", false},
      {u"2024/4/20", "date.htm", false},
      {u"5-й", "ordinal_ending.htm", true},
  };
  for (const Case& c : cases) {
    // Everything the page should change is first set to something else, so a value left over from
    // the previous row cannot pass.
    m.cur_hin_code = u"11";
    m.b_detail->SetEnabled(true);
    m.b_voice->SetEnabled(true);
    // Starting from the opposite of the expected state shows that the call sets the button in both
    // directions.
    m.b_henka->SetEnabled(!c.tables);
    m.PageControl3->SetActivePage(m.ts_list);
    // ASSERT ends the test here on failure; otherwise the file left by the previous row would be
    // compared below.
    ASSERT_EQ(s_num_page(m, c.text), 1) << UnicodeToUtf8(c.text);
    expect_golden(golden(c.golden), read_file(page_file()));
    EXPECT_EQ(m.wbTrans->LocationURL(), u"file://" + Utf8ToUnicode(page_file())) << c.golden;
    EXPECT_EQ(m.cur_hin_code, u"40") << c.golden;
    EXPECT_FALSE(m.b_detail->Enabled()) << c.golden;
    EXPECT_FALSE(m.b_voice->Enabled()) << c.golden;
    EXPECT_EQ(m.b_henka->Enabled(), c.tables) << c.golden;
    EXPECT_EQ(m.PageControl3->ActivePage(), m.ts_detail) << c.golden;
  }
}

TEST_F(NumberPageTest, TextThatIsNoNumberChangesNothing) {
  // Known contents in the page file reveal any write made for a refused text.
  write_file(page_file(), "before");
  m.cur_hin_code = u"11";
  m.b_detail->SetEnabled(true);
  m.PageControl3->SetActivePage(m.ts_list);
  // 25:00 and 2000/13/1 have the right shape but values out of range, so they are refused by the
  // builders and not by their form.
  for (const char16_t* text : {u"abc", u"12:", u"25:00", u"2000/13/1", u""}) EXPECT_EQ(s_num_page(m, text), 0) << UnicodeToUtf8(text);
  EXPECT_EQ(read_file(page_file()), "before");
  EXPECT_EQ(m.cur_hin_code, u"11");
  EXPECT_TRUE(m.b_detail->Enabled());
  EXPECT_EQ(m.PageControl3->ActivePage(), m.ts_list);
}

TEST_F(NumberPageTest, APageThatCannotBeWrittenLeavesTheWindowAsItWas) {
  // The directory does not exist, so opening the page for writing throws. The window must still be
  // untouched then, which means that the file has to be written before the code, the buttons or
  // the tab change.
  m.install_dir += "missing/";
  m.cur_hin_code = u"11";
  m.b_detail->SetEnabled(true);
  m.PageControl3->SetActivePage(m.ts_list);
  EXPECT_THROW(s_num_page(m, u"42"), EFOpenError);
  EXPECT_EQ(m.cur_hin_code, u"11");
  EXPECT_TRUE(m.b_detail->Enabled());
  EXPECT_EQ(m.PageControl3->ActivePage(), m.ts_list);
}

TEST_F(NumberPageTest, TheWordFormsWindowGetsTheCaseTablesOfNumbersThatHaveThem) {
  TfHenka henka(nullptr);
  // s_num_henka works with the window behind this global, which here points to a local object.
  fHenka = &henka;
  // A whole number: its tables, and the page and the history entry on the way.
  const UnicodeString tables = s_num_henka(m, u"21");
  EXPECT_EQ(tables, s_num_conv(m, u"21", 2));
  EXPECT_NE(tables.find(u"<table"), UnicodeString::npos);
  EXPECT_EQ(list_items(m.lbHistoryRu), std::vector<UnicodeString>{u"21"});
  // The changed code shows that the number's page was also shown in the main window.
  EXPECT_EQ(m.cur_hin_code, u"40");
  // Clock times and dates have none; decimals only with the setting.
  for (const char16_t* text : {u"12:30", u"2024/4/20", u"3,14", u"abc"}) EXPECT_EQ(s_num_henka(m, text), u"") << UnicodeToUtf8(text);
  // A text that yields no tables adds no entry to the history either.
  EXPECT_EQ(list_items(m.lbHistoryRu), std::vector<UnicodeString>{u"21"});
  m.cbDecimTblDisp->SetChecked(true);
  EXPECT_NE(s_num_henka(m, u"3,14").find(u"<table"), UnicodeString::npos);
  // An ordinal with its ending gets the ordinal's gender table.
  EXPECT_EQ(s_num_henka(m, u"5-й"), s_num_ord(m, u"5", u"й", 2));
  // The window is destroyed at the end of this test, so the global must be cleared or it would
  // dangle into the next one.
  fHenka = nullptr;
}

}  // namespace
}  // namespace number_test
