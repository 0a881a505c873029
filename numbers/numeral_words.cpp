#include "numbers/numeral_words.h"

#include "app/main_form.h"
#include "numbers/number_checks.h"
#include "numbers/numeral_forms.h"
#include "view/ru_html.h"

// clang-format off
// Columns: cardinal headword, ordinal headword.
const std::array<NumeralRow, kNumeralRows> kNumeralWords = {{
  {28979, 29122},  // 0  ноль, нулевой
  {30497, 33066},  // 1  один, первый
  {10210, 6883},   // 2  два, второй
  {52694, 52567},  // 3  три, третий
  {58627, 58611},  // 4  четыре, четвёртый
  {41984, 41983},  // 5  пять, пятый
  {59409, 59406},  // 6  шесть, шестой
  {46536, 46387},  // 7  семь, седьмой
  {6073,  6261},   // 8  восемь, восьмой
  {10489, 10488},  // 9  девять, девятый
  {10934, 10933},  // 10 десять, десятый
  {30509, 30508},  // 11 одиннадцать, одиннадцатый
  {10234, 10233},  // 12 двенадцать, двенадцатый
  {52744, 52742},  // 13 тринадцать, тринадцатый
  {58674, 58673},  // 14 четырнадцать, четырнадцатый
  {41974, 41973},  // 15 пятнадцать, пятнадцатый
  {59404, 59403},  // 16 шестнадцать, шестнадцатый
  {46535, 46534},  // 17 семнадцать, семнадцатый
  {6072,  6071},   // 18 восемнадцать, восемнадцатый
  {10487, 10486},  // 19 девятнадцать, девятнадцатый
  {10224, 10223},  // 20 двадцать, двадцатый
  {52718, 52716},  // 21 тридцать, тридцатый
  {48641, 48647},  // 22 сорок, сороковой
  {41986, 41943},  // 23 пятьдесят, пятидесятый
  {59410, 59372},  // 24 шестьдесят, шестидесятый
  {46537, 46504},  // 25 семьдесят, семидесятый
  {6074,  6244},   // 26 восемьдесят, восьмидесятый
  {10473, 10475},  // 27 девяносто, девяностый
  {49745, 48790},  // 28 сто, сотый
  {10244, 10416},  // 29 двести, двухсотый
  {52755, 52656},  // 30 триста, трёхсотый
  {58630, 58654},  // 31 четыреста, четырёхсотый
  {41987, 41958},  // 32 пятьсот, пятисотый
  {59413, 59389},  // 33 шестьсот, шестисотый
  {46539, 46519},  // 34 семьсот, семисотый
  {6075,  6250},   // 35 восемьсот, восьмисотый
  {10490, 10481},  // 36 девятьсот, девятисотый
  {53256, 53265},  // 37 тысяча, тысячный
  {23606, 23610},  // 38 миллион, миллионный
  {23597, 23600},  // 39 миллиард, миллиардный
  {2132,  16134},  // 40 триллион, триллионный
  {0,     57833},  // 41 целый
}};
// clang-format on

namespace {

// Rows of kNumeralWords by digit and place.
constexpr int units_row(int d) { return d; }
constexpr int teen_row(int d) { return 10 + d; }
constexpr int tens_row(int d) { return 18 + d; }
constexpr int hundreds_row(int d) { return 27 + d; }
constexpr int group_row(int group) { return 36 + group; }
constexpr int kZeroRow = 0;
constexpr int kTenRow = 10;
constexpr int kHundredRow = 28;
constexpr int kWholeRow = 41;

constexpr int kGroups = 5;  // units, thousands, millions, milliards, trillions

// Form codes (8 × form group + case + 1, see numeral_forms.h).
constexpr int32_t kSingular = 9;          // сто; три, четыре; the group words in the singular
constexpr int32_t kCounting = 17;         // пять and up, the teens, tens and hundreds; the group words' plural
constexpr int32_t kGenitivePlural = 18;   // also the first part of a compound ordinal: пяти-, двухсот-
constexpr int32_t kGenitiveSingular = 10;
constexpr int32_t kMasculine = 33;
constexpr int32_t kFeminine = 41;
constexpr int32_t kNeuter = 49;
constexpr int32_t kTwoCases = 57;         // два's cases but the nominative; 58 its compound part двух-
constexpr int32_t kFractionDefault = 58;  // целых, десятых: the genitive plural of an ordinal

constexpr uint8_t kAccusative = 3;
constexpr uint8_t kStressAlways = 1;

// The sign words in front of a signed number: the sign, its words, the stressed letter (0 none).
struct SignWords {
  char16_t mark;
  const char16_t* words;
  int stress;
};
constexpr SignWords kSigns[] = {{u'+', u"плюс ", 0}, {u'-', u"минус ", 2}};

// The denominator of a decimal part by its number of digits (index 1 to 14): a combining prefix
// and the row whose ordinal follows it (десятых, сотых, тысячных, десятитысячных ...).
struct Denominator {
  const char16_t* prefix;
  int row;
};
// clang-format off
constexpr Denominator kDenominators[kMaxDecimalDigits + 1] = {
  {u"", 0},
  {u"",       kTenRow},      {u"",       kHundredRow},  {u"",       group_row(1)},
  {u"десяти", group_row(1)}, {u"сто",    group_row(1)}, {u"",       group_row(2)},
  {u"десяти", group_row(2)}, {u"сто",    group_row(2)}, {u"",       group_row(3)},
  {u"десяти", group_row(3)}, {u"сто",    group_row(3)}, {u"",       group_row(4)},
  {u"десяти", group_row(4)}, {u"сто",    group_row(4)},
};
// clang-format on

enum class Column : uint8_t { cardinal, ordinal };
enum class Join : uint8_t { space, none };  // what follows a word: a space, or nothing (a compound)

int digit_value(char16_t c) { return c - u'0'; }

// Spells one number. The rules follow the places of each group of three digits from the hundreds
// down; the pending ordinal flag marks that the ordinal word is still to come (it goes on the
// lowest place that has a digit, and everything above it is a compound first part or stays in the
// nominative).
class RussianNumeral {
 public:
  RussianNumeral(TfMain& m, const UnicodeString& decimals, uint8_t g, bool ordinal, uint8_t c, uint8_t animate)
      : m_(m), decimals_(decimals), g_(g), ordinal_(ordinal), pending_(ordinal), c_(c), animate_(animate) {}

  // Spells the unsigned integer digits and the decimals into words_ and digits_; returns the noun
  // form.
  uint8_t spell(const UnicodeString& integer, const UnicodeString& integer_as_typed) {
    integer_as_typed_ = integer_as_typed;
    words_ = spell_pass(integer);
    digits_ = digit_form_;
    if (decimals_.empty()) return noun_;
    digits_ += u"," + decimals_;
    words_ += word_text(kWholeRow, Column::ordinal, fraction_) + u" ";
    pass_ = 1;
    words_ += spell_pass(decimals_);
    const Denominator& d = kDenominators[decimals_.size()];
    words_ += d.prefix + word_text(d.row, Column::ordinal, fraction_) + u" ";
    return noun_;
  }

  const UnicodeString& words() const { return words_; }
  const UnicodeString& digits() const { return digits_; }

 private:
  // ---- Words ---------------------------------------------------------------------------------
  UnicodeString word_text(int row, Column column, int32_t code, uint8_t stress = 0) {
    const NumeralRow& r = kNumeralWords[static_cast<size_t>(row)];
    return s_num_form(m_, column == Column::cardinal ? r.cardinal : r.ordinal, code, stress);
  }
  void word(int row, int32_t code, Join join = Join::space, uint8_t stress = 0, Column column = Column::cardinal) {
    group_text_ += word_text(row, column, code, stress) + (join == Join::space ? u" " : u"");
  }
  // The first part of a compound ordinal (пяти-, двух-, сто-), marked always.
  void compound_part(int row, int32_t code) { word(row, code, Join::none, kStressAlways); }
  // The ordinal word itself in the gender and case asked for; nothing of the ordinal is pending then.
  void ordinal_word(int row, Join join) {
    word(row, case_form(gender_base()), join, 0, Column::ordinal);
    pending_ = false;
  }
  int32_t case_form(int32_t base) const { return s_case_code(m_, base, c_, animate_, 0); }
  int32_t gender_base() const { return 25 + 8 * g_; }
  bool with_decimals() const { return !decimals_.empty(); }

  // ---- One pass: the integer part, then the decimal digits -----------------------------------
  UnicodeString spell_pass(UnicodeString rest) {
    fraction_ = (c_ == 0 || c_ == kAccusative) ? kFractionDefault : kTwoCases + c_;
    pass_length_ = rest.size();
    UnicodeString words;
    for (group_ = 0; group_ < kGroups; ++group_) {
      const char16_t u = rest.empty() ? u'0' : rest.back();
      const char16_t t = rest.size() >= 2 ? rest[rest.size() - 2] : u'0';
      const char16_t h = rest.size() >= 3 ? rest[rest.size() - 3] : u'0';
      if (pass_ == 0) {
        const UnicodeString typed = rest.substr(rest.size() >= 3 ? rest.size() - 3 : 0);
        digit_form_ = group_ == 0 ? typed : typed + u"." + digit_form_;
      }
      group_text_.clear();
      group_form_ = c_ == 0 ? kGenitivePlural : kCounting + c_;
      spell_group(h, t, u);
      if (!group_text_.empty()) words = group_text_ + u" " + words;
      if (rest.size() < 4) break;
      rest.resize(rest.size() - 3);
    }
    if (words.empty()) words = zero_word() + u" ";
    return words;
  }

  void spell_group(char16_t h, char16_t t, char16_t u) {
    if (h != u'0') hundreds(digit_value(h), t == u'0' && u == u'0');
    if (t == u'1') {
      teens(digit_value(u));
    } else {
      if (t != u'0') tens(digit_value(t), u == u'0');
      if (u != u'0') units(digit_value(u), t == u'0' && h == u'0');
    }
    if (group_ > 0 && (h != u'0' || t != u'0' || u != u'0')) group_word();
  }

  void group_word() {
    if (pending_) {
      ordinal_word(group_row(group_), Join::space);
    } else {
      word(group_row(group_), group_form_, Join::none);
    }
  }

  // A number of zeros: ноль in its case, нулевой as an ordinal.
  UnicodeString zero_word() {
    if (!pending_) return word_text(kZeroRow, Column::cardinal, kSingular + c_);
    pending_ = false;
    return word_text(kZeroRow, Column::ordinal, case_form(gender_base()));
  }

  // ---- The places --------------------------------------------------------------------------
  // A counting word before the ordinal or in a cardinal: in the nominative before an ordinal
  // (триста тысяч сотому), else in the case asked for; the group word after it takes the genitive
  // plural, as it does in the cardinal accusative.
  void counting_word(int row, int32_t base) {
    if (ordinal_) {
      word(row, base);
      group_form_ = kGenitivePlural;
    } else {
      word(row, case_form(base));
      if (c_ == kAccusative) group_form_ = kGenitivePlural;
    }
  }

  void hundreds(int h, bool rest_of_group_zero) {
    const int32_t base = h == 1 ? kSingular : kCounting;
    if (!pending_) return counting_word(hundreds_row(h), base);
    if (group_ > 0) return compound_part(hundreds_row(h), h == 1 ? kSingular : kGenitivePlural);
    if (rest_of_group_zero) return ordinal_word(hundreds_row(h), Join::space);
    word(hundreds_row(h), base);
  }

  void teens(int u) {
    if (!pending_) return counting_word(teen_row(u), kCounting);
    if (group_ > 0) return compound_part(teen_row(u), kGenitivePlural);
    ordinal_word(teen_row(u), Join::none);
  }

  void tens(int t, bool units_zero) {
    if (!pending_) return counting_word(tens_row(t), kCounting);
    if (group_ > 0) return compound_part(tens_row(t), kGenitivePlural);
    if (units_zero) return ordinal_word(tens_row(t), Join::space);
    word(tens_row(t), kCounting);
  }

  void units(int u, bool alone_in_group) {
    switch (u) {
      case 1: return one(alone_in_group);
      case 2: return two();
      case 3:
      case 4: return three_or_four(u);
      default: return five_to_nine(u);
    }
  }

  void five_to_nine(int u) {
    if (!pending_) return counting_word(units_row(u), kCounting);
    if (group_ > 0) return compound_part(units_row(u), kGenitivePlural);
    ordinal_word(units_row(u), Join::none);
  }

  void three_or_four(int u) {
    if (pending_) {
      if (group_ > 0) return compound_part(units_row(u), kGenitivePlural);
      return ordinal_word(units_row(u), Join::none);
    }
    if (ordinal_) {
      word(units_row(u), kSingular);
      group_form_ = kGenitiveSingular;
      return;
    }
    if (group_ == 0) {
      noun_ = kGenitiveSingular;
      if (!with_decimals()) m_.cur_pt_h = pass_length_ == 1 ? 30 : 3;
    }
    if (c_ == 0 || (c_ == kAccusative && animate_ == 0)) {
      word(units_row(u), kSingular);
      group_form_ = kGenitiveSingular;
    } else {
      word(units_row(u), case_form(kCounting));
      if (c_ == kAccusative) group_form_ = kGenitivePlural;
    }
  }

  void two() {
    const int row = units_row(2);
    if (pending_) {
      if (group_ > 0) return compound_part(row, kTwoCases + 1);
      return ordinal_word(row, Join::none);
    }
    if (group_ > 0) return two_before_group_word();
    if (c_ == 0) {
      if (with_decimals()) return word(row, kFeminine);  // две целых, две десятых
      word(row, g_ == 4 ? kMasculine : gender_base());
      noun_ = kGenitiveSingular;
      m_.cur_pt_h = pass_length_ == 1 ? 20 : 2;
    } else if (c_ == kAccusative) {
      // Only the lone two takes the genitive for animate nouns (двух студентов, двадцать два
      // студента); with decimals it is feminine like the nominative (две целых).
      if (animate_ == 1 && integer_as_typed_ == u"2" && !with_decimals()) return word(row, kTwoCases + 1);
      word(row, with_decimals() ? kFeminine : gender_base());
    } else {
      word(row, kTwoCases + c_);
    }
  }

  // Two in front of тысяча (feminine: две тысячи) or of a masculine group word (два миллиона).
  void two_before_group_word() {
    const int row = units_row(2);
    const int32_t nominative = group_ == 1 ? kFeminine : kMasculine;
    if (c_ == 0 || ordinal_ || (c_ == kAccusative && animate_ == 0)) {
      word(row, nominative);
      group_form_ = kGenitiveSingular;
    } else if (c_ == kAccusative) {
      word(row, kTwoCases + 1);
      group_form_ = kGenitivePlural;
    } else {
      word(row, case_form(kTwoCases));
    }
  }

  void one(bool alone_in_group) {
    const int row = units_row(1);
    group_form_ = pending_ ? gender_base() + c_ : ordinal_ ? kSingular : kSingular + c_;
    if (group_ == 0) return one_in_units_group();
    // тысяча, миллион stand alone for a one with nothing above it in its group.
    if (alone_in_group) {
      if (ordinal_) group_form_ = kSingular;
      return;
    }
    // The compound part of one is одно- (двадцатиоднотысячный, стооднотысячный).
    if (pending_) return compound_part(row, kNeuter);
    if (group_ == 1) {
      if (!ordinal_) return word(row, kFeminine + c_);
      word(row, kFeminine);
      group_form_ = kSingular;
      return;
    }
    if (ordinal_) return word(row, kMasculine);
    if (pass_ == 1) return word(row, case_form(kFeminine));
    word(row, case_form(kMasculine));
    group_form_ = case_form(kSingular);
    if (m_.cur_pt_h == 0) m_.cur_pt_h = 11;
  }

  void one_in_units_group() {
    const int row = units_row(1);
    if (pending_) {
      word(row, gender_base() + c_, Join::space, 0, Column::ordinal);
      pending_ = false;
      return;
    }
    if (with_decimals()) {
      // одна целая, одна десятая: the whole and the denominator agree with the feminine one.
      word(row, kFeminine + c_);
      fraction_ = kFeminine + c_;
      if (pass_ == 0) group_form_ = kSingular + c_;
      return;
    }
    word(row, s_case_code(m_, gender_base(), c_, animate_, 1));
    m_.cur_pt_h = 1;
    noun_ = kSingular;
    group_form_ = kSingular + c_;
  }

  TfMain& m_;
  const UnicodeString decimals_;
  const uint8_t g_;
  const bool ordinal_;
  bool pending_;
  const uint8_t c_;
  const uint8_t animate_;
  UnicodeString integer_as_typed_;

  int pass_ = 0;
  size_t pass_length_ = 0;
  int group_ = 0;
  int32_t group_form_ = kGenitivePlural;  // the form of the group word (тысяча ...) of this group
  int32_t fraction_ = kFractionDefault;   // the form of целый and of the denominator
  uint8_t noun_ = kGenitivePlural;
  UnicodeString group_text_;
  UnicodeString digit_form_;
  UnicodeString words_;
  UnicodeString digits_;
};

const SignWords* sign_of(const UnicodeString& integer) {
  for (const SignWords& s : kSigns) {
    if (integer.size() > 1 && integer[0] == s.mark) return &s;
  }
  return nullptr;
}

}  // namespace

uint8_t s_num_ru(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t g, uint8_t ordinal,
                 uint8_t c, uint8_t animate) {
  if (ordinal != 1) m.cur_pt_h = 0;
  if (!s_str_to_num(m, integer, decimals)) return 0;
  const SignWords* sign = sign_of(integer);
  RussianNumeral numeral(m, decimals, g, ordinal == 1, c, animate);
  const uint8_t noun = numeral.spell(sign != nullptr ? integer.substr(1) : integer, integer);
  m.NumWords = numeral.words();
  m.NumDigits = numeral.digits();
  if (sign != nullptr) {
    m.NumWords = f_ru_html_prep(m, sign->words, sign->stress, 0, 0, 0) + m.NumWords;
    m.NumDigits = UnicodeString(1, sign->mark) + m.NumDigits;
  }
  return noun;
}

UnicodeString s_num_ru_line(TfMain& m, const UnicodeString& integer, uint8_t digits_off, uint8_t g, uint8_t ordinal,
                            uint8_t c, const UnicodeString& label) {
  if (!s_str_to_num(m, integer, u"")) return {};
  s_num_ru(m, integer, u"", g, ordinal, c, 0);
  UnicodeString line;
  if (digits_off == 0) line = m.NumDigits + (label.empty() ? u"й" : u"") + u"<br>";
  return line + m.NumWords + m.JpSpanOpener + label + u"</span><br>";
}

UnicodeString s_num_ru_cell(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t g,
                            uint8_t ordinal, uint8_t c, uint8_t animate) {
  if (!s_str_to_num(m, integer, decimals)) return {};
  s_num_ru(m, integer, decimals, g, ordinal, c, animate);
  return m.NumWords;
}
