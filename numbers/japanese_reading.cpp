#include "numbers/japanese_reading.h"

#include <array>

#include "app/main_form.h"

namespace {

struct KanjiKana {
  const char16_t* kanji;
  const char16_t* kana;
};

// clang-format off
// The digits 0 to 9: kanji, reading.
constexpr std::array<KanjiKana, 10> kDigits = {{
  {u"零", u"れい"}, {u"一", u"いち"}, {u"二", u"に"}, {u"三", u"さん"}, {u"四", u"よん"},
  {u"五", u"ご"}, {u"六", u"ろく"}, {u"七", u"なな"}, {u"八", u"はち"}, {u"九", u"きゅう"},
}};
// The place of a digit inside its group of four, from the units up: kanji, reading.
constexpr std::array<KanjiKana, 4> kPlaces = {{{u"", u""}, {u"十", u"じゅう"}, {u"百", u"ひゃく"}, {u"千", u"せん"}}};
// The myriad word of each group of four, from the last group up: kanji, reading.
constexpr std::array<KanjiKana, 4> kMyriads = {{{u"", u""}, {u"万", u"まん"}, {u"億", u"おく"}, {u"兆", u"ちょう"}}};
// clang-format on

constexpr size_t kGroupDigits = 4;
constexpr size_t kGroups = kMyriads.size();

// Which groups a piece rule applies to.
enum class Groups : uint8_t { any, last, highest, higher };  // any; j = 0; j = 3; j > 0

// How a rule makes its piece: its own texts, the digit followed by the place word, or the place
// word alone.
enum class Piece : uint8_t { own, digit_and_place, place_alone };

constexpr int8_t kAnyPlace = -1;
constexpr int8_t kUnchanged = -1;  // the rule leaves the sound-change code as it was
constexpr char16_t kAnyDigit = u'*';

struct PieceRule {
  char16_t digit;
  int8_t place;       // k, the place inside the group, or kAnyPlace
  Groups groups;
  bool counter;       // applies only under the counter flag
  bool units_empty;   // applies only when the group has no units reading yet
  Piece piece;
  KanjiKana text;     // the piece, for Piece::own
  int8_t code;        // the sound-change code it gives, or kUnchanged
};

// The pieces of the digits 1 to 9 (a 0 adds nothing). For each digit the first rule that fits
// applies. The counter rules reach only the last group: its units digit, or its tens digit when the
// units digit is 0.
// clang-format off
// digit place      groups           counter units  piece                   kanji    kana         code
constexpr PieceRule kPieceRules[] = {
  {u'1', 0,         Groups::highest, false, false, Piece::own,             {u"一",   u"いっ"},     kUnchanged},
  {u'1', 0,         Groups::last,    true,  false, Piece::own,             {u"一",   u"いっ"},     1},
  {u'1', 0,         Groups::any,     false, false, Piece::own,             {u"一",   u"いち"},     kUnchanged},
  {u'1', 3,         Groups::higher,  false, false, Piece::own,             {u"一千", u"いっせん"}, kUnchanged},
  {u'1', 1,         Groups::last,    true,  true,  Piece::own,             {u"十",   u"じっ"},     1},
  {u'1', kAnyPlace, Groups::any,     false, false, Piece::place_alone,     {u"",     u""},         kUnchanged},
  {u'2', 1,         Groups::last,    true,  true,  Piece::own,             {u"二十", u"にじっ"},   1},
  {u'3', 2,         Groups::any,     false, false, Piece::own,             {u"三百", u"さんびゃく"}, kUnchanged},
  {u'3', 3,         Groups::any,     false, false, Piece::own,             {u"三千", u"さんぜん"}, kUnchanged},
  {u'3', 1,         Groups::last,    true,  true,  Piece::own,             {u"三十", u"さんじっ"}, 1},
  {u'3', 0,         Groups::last,    true,  false, Piece::own,             {u"三",   u"さん"},     2},
  {u'4', 1,         Groups::last,    true,  true,  Piece::own,             {u"四十", u"よんじっ"}, 1},
  {u'4', 0,         Groups::last,    true,  false, Piece::own,             {u"四",   u"よん"},     2},
  {u'5', 1,         Groups::last,    true,  true,  Piece::own,             {u"五十", u"ごじっ"},   1},
  {u'6', 2,         Groups::any,     false, false, Piece::own,             {u"六百", u"ろっぴゃく"}, kUnchanged},
  {u'6', 0,         Groups::last,    true,  false, Piece::own,             {u"六",   u"ろっ"},     1},
  {u'6', 1,         Groups::last,    true,  true,  Piece::own,             {u"六十", u"ろくじっ"}, 1},
  {u'7', 1,         Groups::last,    true,  true,  Piece::own,             {u"七十", u"ななじっ"}, 1},
  {u'8', 2,         Groups::any,     false, false, Piece::own,             {u"八百", u"はっぴゃく"}, kUnchanged},
  {u'8', 3,         Groups::any,     false, false, Piece::own,             {u"八千", u"はっせん"}, kUnchanged},
  {u'8', 0,         Groups::last,    true,  false, Piece::own,             {u"八",   u"はっ"},     1},
  {u'8', 1,         Groups::last,    true,  true,  Piece::own,             {u"八十", u"はちじっ"}, 1},
  {u'9', 1,         Groups::last,    true,  true,  Piece::own,             {u"九十", u"きゅうじっ"}, 1},
  {kAnyDigit, kAnyPlace, Groups::any, false, false, Piece::digit_and_place, {u"",     u""},         kUnchanged},
};
// clang-format on

struct Sign {
  char16_t mark;
  const char16_t* kanji;
  const char16_t* kana;
};
constexpr std::array<Sign, 2> kSigns = {{{u'+', u"プラス", u"ぷらす"}, {u'-', u"マイナス", u"まいなす"}}};

struct KanjiText {
  UnicodeString kanji;
  UnicodeString kana;
};

bool in_groups(Groups groups, size_t j) {
  switch (groups) {
    case Groups::any: return true;
    case Groups::last: return j == 0;
    case Groups::highest: return j == kGroups - 1;
    case Groups::higher: return j != 0;
  }
  return false;
}

// Where a digit stands, and what the reading of its group holds so far.
struct DigitPlace {
  size_t k = 0;
  size_t j = 0;
  bool counter = false;
  bool units_empty = false;
};

bool fits(const PieceRule& rule, char16_t digit, const DigitPlace& at) {
  return (rule.digit == kAnyDigit || rule.digit == digit) &&
         (rule.place == kAnyPlace || static_cast<size_t>(rule.place) == at.k) && in_groups(rule.groups, at.j) &&
         (!rule.counter || at.counter) && (!rule.units_empty || at.units_empty);
}

// The kanji and kana of a digit; empty for a character that is no digit 1 to 9.
KanjiText digit_text(char16_t digit) {
  if (digit < u'1' || digit > u'9') return {};
  const KanjiKana& d = kDigits[static_cast<size_t>(digit - u'0')];
  return {d.kanji, d.kana};
}

// The piece of one digit 1 to 9 by the first rule that fits; `code` takes the rule's sound-change
// code.
KanjiText piece_of(char16_t digit, const DigitPlace& at, uint8_t& code) {
  for (const PieceRule& rule : kPieceRules) {
    if (!fits(rule, digit, at)) continue;
    if (rule.code != kUnchanged) code = static_cast<uint8_t>(rule.code);
    const KanjiKana& place = kPlaces[at.k];
    switch (rule.piece) {
      case Piece::own: return {rule.text.kanji, rule.text.kana};
      case Piece::place_alone: return {place.kanji, place.kana};
      case Piece::digit_and_place: {
        KanjiText d = digit_text(digit);
        return {d.kanji + place.kanji, d.kana + place.kana};
      }
    }
  }
  return {};
}

bool all_zeros(const UnicodeString& digits) { return digits.find_first_not_of(u'0') == UnicodeString::npos; }

// The integer part read group by group from the right.
struct IntegerReading {
  UnicodeString kanji;
  UnicodeString kana;
  UnicodeString by_four;   // digits with a "," every four places
  UnicodeString by_three;  // digits with a "," every three places
  uint8_t code = 0;
};

IntegerReading read_integer(const UnicodeString& digits, bool counter) {
  IntegerReading r;
  size_t read = 0;  // digits read so far, from the right
  for (size_t j = 0; j < kGroups && read < digits.size(); ++j) {
    if (j > 0) r.by_four.insert(0, u",");
    UnicodeString group_kanji, group_kana;
    for (size_t k = 0; k < kGroupDigits && read < digits.size(); ++k) {
      const char16_t d = digits[digits.size() - 1 - read];
      ++read;
      r.by_three.insert(0, (read % 3 == 1 && read > 1) ? UnicodeString{d, u','} : UnicodeString(1, d));
      r.by_four.insert(0, 1, d);
      if (d < u'1' || d > u'9') continue;  // a 0 adds nothing
      const KanjiText piece = piece_of(d, {k, j, counter, group_kana.empty()}, r.code);
      group_kanji.insert(0, piece.kanji);
      group_kana.insert(0, piece.kana);
    }
    // A group of zeros adds nothing, not even its myriad word.
    if (group_kanji.empty()) continue;
    const UnicodeString separator = r.kanji.empty() ? u"" : u" ";
    r.kanji = group_kanji + kMyriads[j].kanji + r.kanji;
    r.kana = group_kana + kMyriads[j].kana + separator + r.kana;
  }
  if (all_zeros(digits)) {
    r.kanji = kDigits[0].kanji;
    r.kana = kDigits[0].kana;
  }
  return r;
}

}  // namespace

uint8_t s_num_jp(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t counter) {
  const Sign* sign = nullptr;
  for (const Sign& s : kSigns) {
    if (!integer.empty() && integer[0] == s.mark) sign = &s;
  }
  const UnicodeString digits = sign != nullptr ? integer.substr(1) : integer;
  IntegerReading r = read_integer(digits, counter == 1);
  if (!decimals.empty()) {
    r.by_four += u"." + decimals;
    r.by_three += u"." + decimals;
    r.kanji += u"点";
    r.kana += u"てん";
    // The decimal digits are read one by one, 0 as 零.
    for (char16_t d : decimals) {
      const KanjiText digit = d == u'0' ? KanjiText{kDigits[0].kanji, kDigits[0].kana} : digit_text(d);
      r.kanji += digit.kanji;
      r.kana += digit.kana;
    }
  }
  const UnicodeString mark = sign != nullptr ? UnicodeString(1, sign->mark) : UnicodeString();
  m.NumWords = (sign != nullptr ? UnicodeString(sign->kanji) : UnicodeString()) + r.kanji;
  m.NumKana = (sign != nullptr ? UnicodeString(sign->kana) : UnicodeString()) + r.kana;
  m.NumDigits = mark + (r.by_four == r.by_three ? r.by_three : r.by_three + u"(" + r.by_four + u")");
  return r.code;
}
