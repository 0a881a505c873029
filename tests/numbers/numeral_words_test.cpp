// Numbers spelled in Russian from the dictionary's numeral words, by case, gender and animacy.
#include "numbers/numeral_words.h"

#include <gtest/gtest.h>

#include <vector>

#include "number_fixture.h"
#include "numbers/numeral_forms.h"

namespace number_test {
namespace {

using Cases = std::vector<const char16_t*>;  // nominative to prepositional

// The words of a number, as a reader sees them.
UnicodeString words(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t g,
                    uint8_t ordinal, uint8_t c, uint8_t animate = 0) {
  // s_num_ru leaves the words as HTML in NumWords and returns the form of the counted noun, which
  // is ignored here. The case c runs from 0, nominative, through genitive, dative, accusative and
  // instrumental to 5, prepositional.
  s_num_ru(m, integer, decimals, g, ordinal, c, animate);
  return plain(m.NumWords);
}

TEST_F(NumberTest, CardinalsInEveryCase) {
  struct Case {
    const char16_t* number;
    Cases cases;
  };
  // A leading one is left out before a group word, so 1000 is тысяча and 1000000 миллион, but
  // 21000 keeps its одна. The numeral takes the gender of the group word, not the one passed in:
  // две тысячи, два миллиона. Every part declines, the hundreds and the group words included.
  const Case cases[] = {
      {u"0", {u"ноль", u"нуля", u"нулю", u"ноль", u"нулём", u"нуле"}},
      {u"000", {u"ноль", u"нуля", u"нулю", u"ноль", u"нулём", u"нуле"}},
      {u"1", {u"один", u"одного", u"одному", u"один", u"одним", u"одном"}},
      {u"2", {u"два", u"двух", u"двум", u"два", u"двумя", u"двух"}},
      {u"3", {u"три", u"трёх", u"трём", u"три", u"тремя", u"трёх"}},
      {u"5", {u"пять", u"пяти", u"пяти", u"пять", u"пятью", u"пяти"}},
      {u"11", {u"одиннадцать", u"одиннадцати", u"одиннадцати", u"одиннадцать", u"одиннадцатью", u"одиннадцати"}},
      {u"21", {u"двадцать один", u"двадцати одного", u"двадцати одному", u"двадцать один", u"двадцатью одним",
               u"двадцати одном"}},
      {u"22", {u"двадцать два", u"двадцати двух", u"двадцати двум", u"двадцать два", u"двадцатью двумя",
               u"двадцати двух"}},
      {u"100", {u"сто", u"ста", u"ста", u"сто", u"ста", u"ста"}},
      {u"111", {u"сто одиннадцать", u"ста одиннадцати", u"ста одиннадцати", u"сто одиннадцать",
                u"ста одиннадцатью", u"ста одиннадцати"}},
      {u"1000", {u"тысяча", u"тысячи", u"тысяче", u"тысячу", u"тысячей", u"тысяче"}},
      {u"2000", {u"две тысячи", u"двух тысяч", u"двум тысячам", u"две тысячи", u"двумя тысячами",
                 u"двух тысячах"}},
      {u"5000", {u"пять тысяч", u"пяти тысяч", u"пяти тысячам", u"пять тысяч", u"пятью тысячами",
                 u"пяти тысячах"}},
      {u"21000", {u"двадцать одна тысяча", u"двадцати одной тысячи", u"двадцати одной тысяче",
                  u"двадцать одну тысячу", u"двадцатью одной тысячей", u"двадцати одной тысяче"}},
      {u"1000000", {u"миллион", u"миллиона", u"миллиону", u"миллион", u"миллионом", u"миллионе"}},
      {u"2000000", {u"два миллиона", u"двух миллионов", u"двум миллионам", u"два миллиона",
                    u"двумя миллионами", u"двух миллионах"}},
      {u"123456789",
       {u"сто двадцать три миллиона четыреста пятьдесят шесть тысяч семьсот восемьдесят девять",
        u"ста двадцати трёх миллионов четырёхсот пятидесяти шести тысяч семисот восьмидесяти девяти",
        u"ста двадцати трём миллионам четырёмстам пятидесяти шести тысячам семистам восьмидесяти девяти",
        u"сто двадцать три миллиона четыреста пятьдесят шесть тысяч семьсот восемьдесят девять",
        u"ста двадцатью тремя миллионами четырьмястами пятьюдесятью шестью тысячами семьюстами "
        u"восьмьюдесятью девятью",
        u"ста двадцати трёх миллионах четырёхстах пятидесяти шести тысячах семистах восьмидесяти девяти"}},
      {u"999999999999999",
       {u"девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов девятьсот девяносто "
        u"девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять"}},
  };
  for (const Case& c : cases) {
    // The loop runs to the length of the row's own list, because the longest number gives its
    // nominative only.
    for (size_t k = 0; k < c.cases.size(); ++k)
      EXPECT_EQ(words(m, c.number, u"", 1, 0, static_cast<uint8_t>(k)), c.cases[k])
          << UnicodeToUtf8(c.number) << " case " << k;
  }
}

TEST_F(NumberTest, OneAndTwoAgreeInGenderAndTheAnimateAccusativeIsTheGenitive) {
  const Cases one = {u"один", u"одна", u"одно", u"одни"};
  const Cases two = {u"два", u"две", u"два", u"два"};
  // Genders count from 1: masculine, feminine, neuter, plural; the lists count from 0. Two has a
  // separate form for the feminine only.
  for (uint8_t g = 1; g <= 4; ++g) {
    EXPECT_EQ(words(m, u"1", u"", g, 0, 0), one[g - 1u]) << int{g};
    EXPECT_EQ(words(m, u"2", u"", g, 0, 0), two[g - 1u]) << int{g};
  }
  EXPECT_EQ(words(m, u"21", u"", 2, 0, 3), u"двадцать одну");
  // Animate nouns: вижу одного брата, двух братьев, but двадцать два брата.
  EXPECT_EQ(words(m, u"1", u"", 1, 0, 3, 1), u"одного");
  // The feminine accusative has its own form, so the animate flag does not turn it into the
  // genitive одной.
  EXPECT_EQ(words(m, u"1", u"", 2, 0, 3, 1), u"одну");
  EXPECT_EQ(words(m, u"2", u"", 1, 0, 3, 1), u"двух");
  // The flag acts on a lone two only; in 22 the accusative stays like the nominative.
  EXPECT_EQ(words(m, u"22", u"", 1, 0, 3, 1), u"двадцать два");
}

TEST_F(NumberTest, OrdinalsByGenderAndCase) {
  // The expected text is put together as before + stem + ending, so stem holds the word without
  // its ending: перв and ый make первый.
  struct Case {
    const char16_t* number;
    const char16_t* stem;  // the masculine nominative of the last word
    const char16_t* before;  // the words in front of it, which do not decline
  };
  // The endings of the ordinal word by gender and case.
  const Cases masculine = {u"ый", u"ого", u"ому", u"ый", u"ым", u"ом"};
  const Cases feminine = {u"ая", u"ой", u"ой", u"ую", u"ой", u"ой"};
  const Cases neuter = {u"ое", u"ого", u"ому", u"ое", u"ым", u"ом"};
  const Cases plural = {u"ые", u"ых", u"ым", u"ые", u"ыми", u"ых"};
  const Cases* by_gender[] = {&masculine, &feminine, &neuter, &plural};
  // A number that ends in a whole group becomes one compound word, as 21000 does with
  // двадцатиоднотысячный. In 2100 something follows the group, so две тысячи stays a cardinal and
  // сотый alone is the ordinal.
  const Case hard[] = {
      {u"1", u"перв", u""},
      {u"100", u"сот", u""},
      {u"1000", u"тысячн", u""},
      {u"2000", u"двухтысячн", u""},
      {u"21000", u"двадцатиоднотысячн", u""},
      {u"101000", u"стооднотысячн", u""},
      {u"1000000", u"миллионн", u""},
      {u"2100", u"сот", u"две тысячи "},
  };
  for (const Case& c : hard) {
    for (uint8_t g = 1; g <= 4; ++g) {
      // Four genders by six cases make 24 forms for each row.
      for (uint8_t k = 0; k < 6; ++k)
        EXPECT_EQ(words(m, c.number, u"", g, 1, k), c.before + UnicodeString(c.stem) + (*by_gender[g - 1])[k])
            << UnicodeToUtf8(c.number) << " gender " << int{g} << " case " << int{k};
    }
  }
  // Ordinals with a stressed ending, and третий with its -ь-.
  const Cases second = {u"второй", u"второго", u"второму", u"второй", u"вторым", u"втором"};
  const Cases fortieth_f = {u"сороковая", u"сороковой", u"сороковой", u"сороковую", u"сороковой", u"сороковой"};
  const Cases zero_n = {u"нулевое", u"нулевого", u"нулевому", u"нулевое", u"нулевым", u"нулевом"};
  const Cases third_p = {u"третьи", u"третьих", u"третьим", u"третьи", u"третьими", u"третьих"};
  // Only the last word declines; двадцать keeps its nominative in all six cases.
  const Cases twenty_third_f = {u"двадцать третья", u"двадцать третьей", u"двадцать третьей",
                                u"двадцать третью", u"двадцать третьей", u"двадцать третьей"};
  const Cases thousand_123 = {u"тысяча сто двадцать третий", u"тысяча сто двадцать третьего",
                              u"тысяча сто двадцать третьему", u"тысяча сто двадцать третий",
                              u"тысяча сто двадцать третьим", u"тысяча сто двадцать третьем"};
  // The counting words in front of the ordinal keep their nominative, so does the group word.
  const Cases five_thousand_100 = {u"пять тысяч сотый", u"пять тысяч сотого", u"пять тысяч сотому",
                                   u"пять тысяч сотый", u"пять тысяч сотым", u"пять тысяч сотом"};
  for (uint8_t k = 0; k < 6; ++k) {
    EXPECT_EQ(words(m, u"2", u"", 1, 1, k), second[k]) << int{k};
    EXPECT_EQ(words(m, u"40", u"", 2, 1, k), fortieth_f[k]) << int{k};
    EXPECT_EQ(words(m, u"0", u"", 3, 1, k), zero_n[k]) << int{k};
    EXPECT_EQ(words(m, u"3", u"", 4, 1, k), third_p[k]) << int{k};
    EXPECT_EQ(words(m, u"23", u"", 2, 1, k), twenty_third_f[k]) << int{k};
    EXPECT_EQ(words(m, u"1123", u"", 1, 1, k), thousand_123[k]) << int{k};
    EXPECT_EQ(words(m, u"5100", u"", 1, 1, k), five_thousand_100[k]) << int{k};
  }
  // The dative shows in сотому alone; триста тысяч in front of it is unchanged.
  EXPECT_EQ(words(m, u"300100", u"", 1, 1, 2), u"триста тысяч сотому");
}

TEST_F(NumberTest, DecimalsReadAsWholesAndFractions) {
  struct Case {
    const char16_t* integer;
    const char16_t* decimals;
    const char16_t* nominative;
    const char16_t* dative;
    const char16_t* digits;
  };
  // The number of decimal digits, zeros included, picks the denominator, and their value is what
  // is read: 0005 is five ten-thousandths. The denominator agrees with that value, so 001 gives
  // одна тысячная but 5 gives пять десятых. An empty integer part is read as ноль although the
  // digit form keeps it empty, as in ",5".
  const Case cases[] = {
      {u"1", u"5", u"одна целая пять десятых", u"одной целой пяти десятым", u"1,5"},
      {u"2", u"25", u"две целых двадцать пять сотых", u"двум целым двадцати пяти сотым", u"2,25"},
      {u"3", u"0005", u"три целых пять десятитысячных", u"трём целым пяти десятитысячным", u"3,0005"},
      {u"0", u"5", u"ноль целых пять десятых", u"нулю целым пяти десятым", u"0,5"},
      {u"1234", u"001", u"тысяча двести тридцать четыре целых одна тысячная",
       u"тысяче двумстам тридцати четырём целым одной тысячной", u"1.234,001"},
      {u"", u"5", u"ноль целых пять десятых", u"нулю целым пяти десятым", u",5"},
      {u"5", u"12345678901234", u"пять целых двенадцать триллионов триста сорок пять миллиардов шестьсот семьдесят "
       u"восемь миллионов девятьсот одна тысяча двести тридцать четыре стотриллионных",
       u"пяти целым двенадцати триллионам трёмстам сорока пяти миллиардам шестистам семидесяти восьми миллионам "
       u"девятистам одной тысяче двумстам тридцати четырём стотриллионным", u"5,12345678901234"},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.integer) + "," + UnicodeToUtf8(c.decimals);
    // The gender passed is masculine, yet the words come out feminine, одна целая and две целых,
    // because the numeral agrees with the word for the wholes.
    EXPECT_EQ(words(m, c.integer, c.decimals, 1, 0, 0), c.nominative) << name;
    // The digit form is checked between the two spellings because each s_num_ru call writes it
    // anew.
    EXPECT_EQ(m.NumDigits, c.digits) << name;
    EXPECT_EQ(words(m, c.integer, c.decimals, 1, 0, 2), c.dative) << name;
  }
  // Two wholes in the accusative stay feminine: две целых.
  EXPECT_EQ(words(m, u"2", u"5", 1, 0, 3), u"две целых пять десятых");
}

TEST_F(NumberTest, DigitFormsAndSigns) {
  struct Case {
    const char16_t* integer;
    const char16_t* words;
    const char16_t* digits;
  };
  // Points separate groups of three counted from the right, and typed zeros count as digits:
  // 0001000 is shown as 0.001.000 although it reads as plain тысяча. The sign stays outside the
  // grouping.
  const Case cases[] = {
      {u"-5", u"минус пять", u"-5"},
      {u"+5", u"плюс пять", u"+5"},
      {u"1234567", u"миллион двести тридцать четыре тысячи пятьсот шестьдесят семь", u"1.234.567"},
      {u"007", u"семь", u"007"},
      {u"000", u"ноль", u"000"},
      {u"0001000", u"тысяча", u"0.001.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(words(m, c.integer, u"", 1, 0, 0), c.words) << UnicodeToUtf8(c.integer);
    EXPECT_EQ(m.NumDigits, c.digits) << UnicodeToUtf8(c.integer);
  }
}

TEST_F(NumberTest, TheWordsCarryTheirStressMarks) {
  struct Case {
    const char16_t* integer;
    const char16_t* decimals;
    uint8_t ordinal;
    uint8_t g;
    const char16_t* html;
  };
  const Case cases[] = {
      // Each word is followed by a space, each group of three digits by one more.
      {u"21", u"", 0, 1, u"дв<span style='color:red'>а</span>дцать од<span style='color:red'>и</span>н  "},
      // One vowel, no mark: ноль, пять; the sign минус carries its own.
      {u"0", u"", 0, 1, u"ноль "},
      {u"-5", u"", 0, 1, u"м<span style='color:red'>и</span>нус пять  "},
      // The first part of a compound ordinal is marked even with one vowel; ё is restored.
      {u"2000", u"", 1, 1, u"дв<span style='color:red'>у</span>хт<span style='color:red'>ы</span>сячный  "},
      {u"4", u"", 1, 1, u"четв<span style='color:red'>ё</span>ртый "},
      {u"1", u"5", 0, 1,
       u"одн<span style='color:red'>а</span>  ц<span style='color:red'>е</span>лая "
       u"пять  дес<span style='color:red'>я</span>тых "},
  };
  for (const Case& c : cases) {
    // s_num_ru is called directly and NumWords compared raw, because words() would remove the very
    // markup and double spaces that are checked here.
    s_num_ru(m, c.integer, c.decimals, c.g, c.ordinal, 0, 0);
    EXPECT_EQ(m.NumWords, c.html) << UnicodeToUtf8(c.integer);
  }
}

TEST_F(NumberTest, TheCountedNounFormAndTheDeclensionKind) {
  struct Case {
    const char16_t* integer;
    const char16_t* decimals;
    uint8_t noun;
    uint16_t kind;
  };
  // The noun form follows the end of the number: 9 after a final one, 10 after two to four, 18
  // otherwise, with 11 and 12 among the last. The kind also tells a lone numeral from a compound
  // one: 2 gives 20 but 22 gives 2, and 3 gives 30 but 104 gives 3.
  const Case cases[] = {
      {u"1", u"", 9, 1},        {u"21", u"", 9, 1},       {u"101", u"", 9, 1},      {u"2", u"", 10, 20},
      {u"22", u"", 10, 2},      {u"3", u"", 10, 30},      {u"4", u"", 10, 30},      {u"104", u"", 10, 3},
      {u"5", u"", 18, 0},       {u"11", u"", 18, 0},      {u"12", u"", 18, 0},      {u"20", u"", 18, 0},
      {u"100", u"", 18, 0},     {u"1000", u"", 18, 0},    {u"2000", u"", 18, 0},    {u"1000000", u"", 18, 0},
      {u"21000000", u"", 18, 11}, {u"1", u"5", 18, 0},    {u"2", u"5", 18, 0},      {u"3", u"5", 10, 0},
  };
  for (const Case& c : cases) {
    // No row expects 77, so a kind of 0 must really have been written by the call and cannot be a
    // leftover.
    m.cur_pt_h = 77;
    EXPECT_EQ(s_num_ru(m, c.integer, c.decimals, 1, 0, 0, 0), c.noun) << UnicodeToUtf8(c.integer);
    EXPECT_EQ(m.cur_pt_h, c.kind) << UnicodeToUtf8(c.integer);
  }
  // An ordinal leaves the kind of the cardinal before it.
  s_num_ru(m, u"3", u"", 1, 0, 0, 0);
  // As a cardinal, 5 would set the kind to 0, so a remaining 30 proves that the ordinal did not
  // touch it.
  s_num_ru(m, u"5", u"", 1, 1, 0, 0);
  EXPECT_EQ(m.cur_pt_h, 30);
}

TEST_F(NumberTest, TextsThatAreNoNumberLeaveTheResultsAlone) {
  // Marker texts show whether a refused number overwrites the results of an earlier one.
  m.NumWords = u"words";
  m.NumDigits = u"digits";
  // A sign without digits, a letter, an empty text with no decimals, and sixteen digits, one more
  // than can be read.
  for (const char16_t* integer : {u"-", u"1a", u"", u"1000000000000000"}) {
    EXPECT_EQ(s_num_ru(m, integer, u"", 1, 0, 0, 0), 0) << UnicodeToUtf8(integer);
    EXPECT_EQ(s_num_ru_line(m, integer, 0, 1, 1, 0, u""), u"") << UnicodeToUtf8(integer);
    EXPECT_EQ(s_num_ru_cell(m, integer, u"", 1, 0, 0, 0), u"") << UnicodeToUtf8(integer);
  }
  // Fifteen decimals are one more than there are denominators for, so the whole number is refused
  // although its integer part is fine.
  EXPECT_EQ(s_num_ru(m, u"1", u"123456789012345", 1, 0, 0, 0), 0);
  EXPECT_EQ(m.NumWords, u"words");
  EXPECT_EQ(m.NumDigits, u"digits");
}

TEST_F(NumberTest, AReadingLineShowsDigitsWordsAndLabel) {
  const UnicodeString& j = m.JpSpanOpener;
  EXPECT_EQ(plain(s_num_ru_line(m, u"5", 0, 1, 1, 0, u"")), u"5й пятый");
  // The line is stored first, so that NumWords already holds the words of this call when the
  // expected text is built from it below.
  const UnicodeString first = s_num_ru_line(m, u"5", 0, 2, 1, 1, u"|女性生格");
  EXPECT_EQ(first, u"5<br>" + m.NumWords + j + u"|女性生格</span><br>");
  EXPECT_EQ(plain(m.NumWords), u"пятой");
  // The third argument is now 1, which leaves out the digits and their line break. C++ does not
  // fix which argument is evaluated first, but the previous call spelled the same number, gender
  // and case, so NumWords holds the same word either way.
  EXPECT_EQ(s_num_ru_line(m, u"5", 1, 2, 1, 1, u"|女性生格"), m.NumWords + j + u"|女性生格</span><br>");
  EXPECT_EQ(plain(s_num_ru_cell(m, u"2", u"", 2, 0, 4, 0)), u"двумя");
}

// Every numeral word has every form that the speller asks of it: a form missing from the
// dictionary would leave a gap in the words.
TEST_F(NumberTest, TheDictionaryHoldsEveryFormTheSpellerAsksFor) {
  // Each base is the nominative of one gender, in the order masculine, feminine, neuter, plural,
  // and the case is added to it: the feminine dative is 41 + 2 = 43.
  std::vector<int32_t> gendered;  // 33..38, 41..46, 49..54, 57..62
  for (int32_t base : {33, 41, 49, 57})
    for (int32_t c = 0; c < 6; ++c) gendered.push_back(base + c);
  // Six consecutive codes, one for each case from the nominative on, as in the singular list
  // below.
  const std::vector<int32_t> counting = {17, 18, 19, 20, 21, 22};
  const std::vector<int32_t> singular = {9, 10, 11, 12, 13, 14};
  auto has_all = [&](int32_t headword, const std::vector<int32_t>& codes, const char* what) {
    // EXPECT carries on after a failure, so a single run names every headword and form that is
    // absent.
    for (int32_t code : codes) EXPECT_FALSE(s_num_form(m, headword, code, 0).empty()) << what << " " << headword << " form " << code;
  };
  // The conditions below go by position in kNumeralWords, so a row inserted or moved there means
  // changing these numbers as well.
  for (size_t row = 0; row < kNumeralRows; ++row) {
    const NumeralRow& r = kNumeralWords[row];
    has_all(r.ordinal, gendered, "ordinal");
    if (row == 0 || row == 28) has_all(r.cardinal, singular, "cardinal");  // ноль, сто
    if (row == 1) has_all(r.cardinal, gendered, "cardinal");
    // This row needs a separate nominative for each gender (33, 41, 49) but takes its other cases
    // from the plural codes, as два and две share двух and двум.
    if (row == 2) has_all(r.cardinal, {33, 41, 49, 57, 58, 59, 60, 61, 62}, "cardinal");
    if (row == 3 || row == 4) has_all(r.cardinal, {9, 17, 18, 19, 20, 21, 22}, "cardinal");
    // Row 28 is left out of the range because it declines with the singular codes checked above.
    if ((row >= 5 && row <= 27) || (row >= 29 && row <= 36)) has_all(r.cardinal, counting, "cardinal");
    // Group words need both sets, since the number in front decides: тысячу in 21000, but тысячам
    // in 5000.
    if (row >= 37 && row <= 40) {
      has_all(r.cardinal, singular, "group word");
      has_all(r.cardinal, counting, "group word");
    }
  }
  // The hour, minute and second, and a month noun in the genitive.
  for (int32_t noun : {58184, 23699, 46429}) has_all(noun, {9, 10, 18}, "time noun");
  has_all(58184, {4106}, "hour");
  // A form the dictionary does not hold reads as nothing.
  EXPECT_EQ(s_num_form(m, 30497, 9, 0), u"");
  EXPECT_EQ(s_num_form(m, 999999, 9, 0), u"");
}

TEST(CaseCodeTest, TheAccusativeOfSomeGroupsIsTheNominativeOrTheGenitive) {
  TfMain m;
  struct Case {
    int32_t base;
    uint8_t c, animate, genitive;
    int32_t code;
  };
  // The code is base plus case, as in 9 + 5 = 14, except for the accusative. With bases 9, 17, 33
  // and 57 that becomes the genitive, base + 1, if both flags are set (33 gives 34), and otherwise
  // the nominative, the base itself. Bases 41 and 49 keep an accusative of their own even with
  // both flags: 41 + 3 = 44 and 49 + 3 = 52.
  const Case cases[] = {
      {33, 3, 0, 0, 33}, {33, 3, 1, 1, 34}, {33, 3, 1, 0, 33}, {33, 3, 0, 1, 33}, {57, 3, 1, 1, 58},
      {9, 3, 1, 1, 10},  {17, 3, 0, 0, 17}, {41, 3, 1, 1, 44}, {9, 5, 0, 0, 14},  {33, 1, 1, 1, 34},
      {49, 3, 1, 1, 52},
  };
  for (const Case& c : cases)
    EXPECT_EQ(s_case_code(m, c.base, c.c, c.animate, c.genitive), c.code) << c.base << " " << int{c.c};
}

}  // namespace
}  // namespace number_test
