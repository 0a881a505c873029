#include "search/russian_to_kana.h"

#include "store/string_prims.h"

namespace {

// Letter sets of the transcription.
constexpr char16_t kSeparators[] = u" -.,!?ъ";
constexpr char16_t kWordEndMarks[] = u" ,.!?:;";
constexpr char16_t kFreshStartLetters[] = u" -ъаийьуэояыюе";
constexpr char16_t kVoicedOnsets[] = u"абвгдежзийлмноруэюя";
constexpr char16_t kVoiceless[] = u"пткфсшхцчщ";
constexpr char16_t kVoiced[] = u"бдгзж";
constexpr char16_t kVowelsBeforeSeparator[] = u"аийуэеояю";
constexpr char16_t kFinalVowels[] = u"аийуэояыюе";
constexpr char16_t kConsonants[] = u"бвгджзклмнпрстфхцчшщ";

// Kana rows: the previous letter (0 = start row, after a fresh-start letter), then the kana written
// with а и й ь у э я ы ю е ё, unstressed о, stressed о. An empty cell: no syllable with that letter.
// clang-format off
constexpr KanaRow kRows[] = {
  {0,    u"ア",   u"イ",   u"イ", u"",     u"ウ",   u"エ",   u"ヤ",   u"",     u"ユ",   u"イェ", u"ヨ",   u"ア",   u"オ"},
  {u'б', u"バ",   u"ビ",   u"",   u"ビ",   u"ブ",   u"ベ",   u"ビャ", u"ブィ", u"ビュ", u"ビェ", u"ビョ", u"バ",   u"ボ"},
  {u'в', u"ヴァ", u"ヴィ", u"",   u"ヴィ", u"ヴ",   u"ヴェ", u"ヴャ", u"ヴィ", u"ヴュ", u"ヴェ", u"ヴョ", u"ヴァ", u"ヴォ"},
  {u'г', u"ガ",   u"ギ",   u"",   u"",     u"グ",   u"ゲ",   u"ギャ", u"グィ", u"ギュ", u"ギェ", u"ギョ", u"ガ",   u"ゴ"},
  {u'д', u"ダ",   u"ヂ",   u"",   u"ヂ",   u"ドゥ", u"デ",   u"ヂャ", u"ディ", u"ヂュ", u"ヂェ", u"ヂョ", u"ダ",   u"ド"},
  {u'ж', u"ジャ", u"ジ",   u"",   u"ジ",   u"ジュ", u"ジェ", u"",     u"",     u"",     u"ジェ", u"ジョ", u"ジャ", u"ジョ"},
  {u'з', u"ザ",   u"ズィ", u"",   u"ズィ", u"ズ",   u"ゼ",   u"ズャ", u"ズィ", u"ズュ", u"ズェ", u"ジョ", u"ザ",   u"ゾ"},
  {u'к', u"カ",   u"キ",   u"",   u"",     u"ク",   u"ケ",   u"キャ", u"クィ", u"キュ", u"キェ", u"キョ", u"カ",   u"コ"},
  {u'л', u"ラ",   u"リ",   u"",   u"リ",   u"ル",   u"レ",   u"リャ", u"ルィ", u"リュ", u"リェ", u"リョ", u"ラ",   u"ロ"},
  {u'м', u"マ",   u"ミ",   u"",   u"ミ",   u"ム",   u"メ",   u"ミャ", u"ムィ", u"ミュ", u"ミェ", u"ミョ", u"マ",   u"モ"},
  {u'н', u"ナ",   u"ニ",   u"",   u"ニ",   u"ヌ",   u"ネ",   u"ニャ", u"ヌィ", u"ニュ", u"ニェ", u"ニョ", u"ナ",   u"ノ"},
  {u'п', u"パ",   u"ピ",   u"",   u"ピ",   u"プ",   u"ペ",   u"ピャ", u"プィ", u"ピュ", u"ピェ", u"ピョ", u"パ",   u"ポ"},
  {u'р', u"ラ",   u"リ",   u"",   u"リ",   u"ル",   u"レ",   u"リャ", u"ルィ", u"リュ", u"リェ", u"リョ", u"ラ",   u"ロ"},
  {u'с', u"サ",   u"スィ", u"",   u"スィ", u"ス",   u"セ",   u"スャ", u"スィ", u"シュ", u"スェ", u"スョ", u"サ",   u"ソ"},
  {u'т', u"タ",   u"チ",   u"",   u"チ",   u"トゥ", u"テ",   u"チャ", u"ティ", u"チュ", u"チェ", u"チョ", u"タ",   u"ト"},
  {u'ф', u"ファ", u"フィ", u"",   u"フィ", u"フ",   u"フェ", u"フャ", u"フィ", u"フュ", u"フェ", u"フョ", u"ファ", u"フォ"},
  {u'х', u"ハ",   u"ヒ",   u"",   u"ヒ",   u"フ",   u"ヘ",   u"ヒャ", u"",     u"ヒュ", u"ヒェ", u"ヒョ", u"ハ",   u"ホ"},
  {u'ц', u"ツァ", u"ツィ", u"",   u"",     u"ツ",   u"ツェ", u"",     u"ツィ", u"",     u"ツェ", u"ツョ", u"ツァ", u"ツォ"},
  {u'ч', u"チャ", u"チ",   u"",   u"チ",   u"チュ", u"チェ", u"",     u"",     u"",     u"チェ", u"チョ", u"チャ", u"チョ"},
  {u'ш', u"シャ", u"シ",   u"",   u"シ",   u"シュ", u"シェ", u"",     u"",     u"シュ", u"シェ", u"ショ", u"シャ", u"ショ"},
  {u'щ', u"シャ", u"シ",   u"",   u"シ",   u"シュ", u"シェ", u"",     u"",     u"",     u"シェ", u"ショ", u"シャ", u"ショ"},
};

// Bare consonants: letter, kana when voiced, kana when devoiced.
struct BareKana { char16_t letter; const char16_t* voiced; const char16_t* devoiced; };
constexpr BareKana kBare[] = {
  {u'б', u"ブ", u"プ"}, {u'в', u"ヴ", u"フ"}, {u'г', u"グ", u"ク"}, {u'д', u"ド", u"ト"},
  {u'ж', u"ジ", u"シ"}, {u'з', u"ズ", u"ス"}, {u'к', u"ク", u"ク"}, {u'л', u"ル", u"ル"},
  {u'м', u"ム", u"ム"}, {u'н', u"ン", u"ン"}, {u'п', u"プ", u"プ"}, {u'р', u"ル", u"ル"},
  {u'с', u"ス", u"ス"}, {u'т', u"ト", u"ト"}, {u'ф', u"フ", u"フ"}, {u'х', u"フ", u"フ"},
  {u'ц', u"ツ", u"ツ"}, {u'ч', u"チ", u"チ"}, {u'ш', u"シ", u"シ"}, {u'щ', u"シ", u"シ"},
};
// clang-format on

// How a rule of the consonant step recognises its case at the current letter.
enum When {
  kGroup,          // the current letter and those right after it spell the group
  kGroupStressed,  // as kGroup, and the current letter is stressed
  kGroupEndsWord,  // as kGroup, and the group's last letter ends its word
  kAfterU,         // as kGroup, and the second previous letter is у
  kVoicelessNext,  // the current letter is a voiceless consonant
  kVoicedNext,     // the current letter is a voiced consonant
  kAlways,
};

// What a matching rule writes with its kana.
enum Write {
  kKana,         // the kana itself
  kEnding1,      // the kana as base of the е ending that lengthens a stressed base
  kEnding2,      // the kana as base of the plain е ending
  kKanaThenRow,  // the kana, then the syllable step with the previous letter's row
};

// Tests that choose a stress-dependent kana, at the current position plus an offset.
enum Test {
  kStressed,             // that letter is stressed
  kYo,                   // that letter is ё
  kStressedBeforeNonYo,  // that letter is stressed and the next one is no ё
  kAtWordStart,          // the second previous letter is the start of the word or a space
};

struct Alternative {
  int offset = 0;
  Test test = kStressed;
  const char16_t* kana = nullptr;
};

struct ConsonantRule {
  char16_t prev = 0;
  When when = kAlways;
  const char16_t* group = u"";
  Write write = kKana;
  const char16_t* kana = u"";
  int consume = 0;         // letters consumed after the current one
  char16_t becomes = 0;    // the current letter is read as this one from then on
  Alternative alt[3] = {}; // the first whose test holds replaces the kana
};

// Rules of the consonant step, tried in this order for the previous letter.
// Columns: previous letter, case, group, what is written, kana, letters consumed, replacement of
// the current letter, stress-dependent alternatives {offset, test, kana}.
// clang-format off
constexpr ConsonantRule kRules[] = {
  {u'б', kGroupStressed, u"ий",    kKana,    u"ビー",   1},
  {u'б', kGroup,         u"ый",    kKana,    u"ブイ",   1},
  {u'б', kGroup,         u"ые",    kEnding1, u"ブィ",   1},
  {u'б', kGroup,         u"ие",    kEnding1, u"ビ",     1},
  {u'б', kVoicelessNext, u"",      kKana,    u"プ",     0},
  {u'б', kGroupEndsWord, u"ь",     kKana,    u"ピ",     0},
  {u'в', kGroup,         u"ый",    kKana,    u"ヴイ",   1},
  {u'в', kGroup,         u"ые",    kEnding1, u"ヴィ",   1},
  {u'в', kGroup,         u"ие",    kEnding1, u"ヴィ",   1},
  {u'в', kGroup,         u"ье",    kEnding2, u"ヴィ",   1},
  {u'в', kGroupStressed, u"ий",    kKana,    u"ヴィー", 1},
  {u'в', kGroup,         u"ое",    kKana,    u"ヴァエ", 1, 0, {{0, kStressedBeforeNonYo, u"ヴォーイェ"}, {1, kYo, u"ヴァヨー"}, {1, kStressed, u"ヴァエー"}}},
  {u'в', kGroupEndsWord, u"ь",     kKana,    u"フィ",   0},
  {u'в', kVoicelessNext, u"",      kKana,    u"フ",     0},
  {u'г', kGroup,         u"ие",    kEnding1, u"ギ",     1},
  {u'г', kGroupStressed, u"ий",    kKana,    u"ギー",   1},
  {u'г', kVoicelessNext, u"",      kKana,    u"フ",     0},
  {u'д', kGroup,         u"ый",    kKana,    u"デュイ", 1},
  {u'д', kGroup,         u"ые",    kEnding1, u"ディ",   1},
  {u'д', kGroup,         u"ие",    kEnding1, u"ヂ",     1},
  {u'д', kGroupStressed, u"ий",    kKana,    u"ヂー",   1},
  {u'д', kGroup,         u"ст",    kKana,    u"ツ",     1},
  {u'д', kGroup,         u"ск",    kKana,    u"ツ",     1},
  {u'д', kGroupEndsWord, u"ь",     kKana,    u"チ",     0},
  {u'д', kVoicelessNext, u"",      kKana,    u"ト",     0},
  {u'ж', kGroup,         u"ье",    kEnding2, u"ジ",     1},
  {u'ж', kGroup,         u"ие",    kEnding1, u"ジ",     1},
  {u'ж', kGroup,         u"дь",    kKana,    u"シチ",   1},
  {u'ж', kGroupEndsWord, u"ь",     kKana,    u"シ",     0},
  {u'ж', kVoicelessNext, u"",      kKana,    u"シ",     0},
  {u'з', kGroup,         u"ый",    kKana,    u"ズイ",   1},
  {u'з', kGroup,         u"ие",    kEnding1, u"ズィ",   1},
  {u'з', kGroup,         u"чи",    kKana,    u"スシ",   1},
  {u'з', kGroup,         u"дн",    kKana,    u"ズ",     1},
  {u'з', kGroup,         u"дк",    kKana,    u"スト",   1},
  {u'з', kGroupEndsWord, u"д",     kKana,    u"スト",   1},
  {u'з', kVoicelessNext, u"",      kKana,    u"ス",     0},
  {u'к', kGroup,         u"ие",    kEnding1, u"キ",     1},
  {u'к', kGroupStressed, u"ий",    kKana,    u"キー",   1},
  {u'к', kVoicedNext,    u"",      kKana,    u"グ",     0},
  {u'л', kGroup,         u"ый",    kKana,    u"ルイ",   1},
  {u'л', kGroup,         u"ые",    kEnding1, u"ルィ",   1},
  {u'л', kGroup,         u"ие",    kEnding1, u"リ",     1},
  {u'л', kGroupStressed, u"ий",    kKana,    u"リー",   1},
  {u'л', kGroup,         u"ье",    kEnding2, u"リ",     1},
  {u'м', kGroup,         u"ый",    kKana,    u"ムイ",   1},
  {u'м', kGroup,         u"ые",    kEnding1, u"ムィ",   1},
  {u'м', kGroup,         u"ие",    kEnding1, u"ミ",     1},
  {u'м', kGroup,         u"м",     kKana,    u"ム",     0},
  {u'м', kGroup,         u"ачто",  kKana,    u"マチタ", 3, 0, {{0, kStressed, u"マーチタ"}, {3, kStressed, u"マチトー"}}},
  {u'н', kGroup,         u"ый",    kKana,    u"ヌイ",   1},
  {u'н', kGroup,         u"ые",    kEnding1, u"ヌィ",   1},
  {u'н', kGroup,         u"ие",    kEnding1, u"ニ",     1},
  {u'н', kGroupStressed, u"ий",    kKana,    u"ニー",   1},
  {u'н', kGroup,         u"ье",    kEnding2, u"ニ",     1},
  {u'н', kGroup,         u"ое",    kKana,    u"ナエ",   1, 0, {{0, kStressedBeforeNonYo, u"ノーイェ"}}},
  {u'п', kGroupStressed, u"ий",    kKana,    u"ピー",   1},
  {u'п', kGroup,         u"ый",    kKana,    u"プイ",   1},
  {u'п', kGroup,         u"очто",  kKana,    u"パチタ", 3, 0, {{0, kStressed, u"ポーチタ"}, {3, kStressed, u"パチトー"}}},
  {u'р', kGroup,         u"ый",    kKana,    u"ルイ",   1},
  {u'р', kGroup,         u"ые",    kEnding1, u"ルィ",   1},
  {u'р', kGroupStressed, u"ий",    kKana,    u"リー",   1},
  {u'р', kGroup,         u"ие",    kEnding1, u"リ",     1},
  {u'р', kGroup,         u"ье",    kEnding2, u"リ",     1},
  {u'р', kGroup,         u"дц",    kKana,    u"ル",     1},
  {u'с', kGroup,         u"ый",    kKana,    u"スイ",   1},
  {u'с', kGroupStressed, u"ий",    kKana,    u"スィー", 1},
  {u'с', kGroup,         u"ие",    kEnding1, u"スィ",   1},
  {u'с', kGroup,         u"тс",    kKana,    u"ス",     0},
  {u'с', kAfterU,        u"ст",    kKana,    u"ス",     1},
  {u'с', kAfterU,        u"ск",    kKana,    u"ス",     1},
  {u'с', kGroup,         u"тн",    kKana,    u"ス",     1},
  {u'с', kGroup,         u"тл",    kKana,    u"ス",     1},
  {u'с', kGroup,         u"ч",     kKana,    u"ス",     0, u'ш'},
  {u'с', kVoicedNext,    u"",      kKana,    u"ズ",     0},
  {u'т', kGroup,         u"ый",    kKana,    u"トゥイ", 1},
  {u'т', kGroup,         u"ые",    kEnding1, u"ティ",   1},
  {u'т', kGroupStressed, u"ий",    kKana,    u"チー",   1},
  {u'т', kGroup,         u"ие",    kEnding1, u"チ",     1},
  {u'т', kGroup,         u"ье",    kEnding2, u"チ",     1},
  {u'т', kGroup,         u"ься",   kKana,    u"ッツァ", 2},
  {u'т', kGroup,         u"ст",    kKana,    u"ツ",     1},
  {u'т', kGroup,         u"ск",    kKana,    u"ツ",     1},
  {u'т', kGroup,         u"д",     kKana,    u"ッ",     0},
  {u'т', kGroup,         u"ч",     kKana,    u"ッ",     0},
  {u'т', kVoicedNext,    u"",      kKana,    u"ド",     0},
  {u'ц', kGroup,         u"ый",    kKana,    u"ツイ",   1},
  {u'ч', kGroup,         u"ие",    kEnding1, u"チ",     1},
  {u'ч', kGroup,         u"то",    kKana,    u"シタ",   1, 0, {{1, kStressed, u"シトー"}}},
  {u'ч', kGroup,         u"увств", kKana,    u"チュスト", 4, 0, {{0, kStressed, u"チュースト"}}},
  {u'ш', kGroup,         u"ие",    kEnding1, u"シ",     1},
  {u'щ', kAlways,        u"",      kKanaThenRow, u"ッ", 0, 0, {{0, kAtWordStart, u"シ"}}},
};
// clang-format on

constexpr char16_t kLong[] = u"ー";

// The scan of one word: its letters, the stress positions and what is written so far.
struct Scan {
  Scan(TfMain& main, const UnicodeString& text, uint8_t stress1, uint8_t stress2)
      : m(main), word(Trim(text)), n(static_cast<int>(word.size())), stress(stress_positions(stress1, stress2)) {}

  TfMain& m;
  UnicodeString word;
  int n;
  StressPositions stress;
  int pos = 1;
  UnicodeString cur;
  UnicodeString prev;
  UnicodeString prev2;
  UnicodeString out;

  UnicodeString at(int p, int count = 1) const { return s_copy(m, word, p, count); }
};

// True when the letter is one of the set; the empty text belongs to no set.
bool in_set(TfMain& m, const char16_t* set, const UnicodeString& letter) {
  return !letter.empty() && s_pos(m, set, letter) > 0;
}

bool at_word_start(const UnicodeString& letter) { return letter.empty() || letter == u" "; }

const KanaRow* row_of(char16_t letter) {
  for (const KanaRow& row : kRows) {
    if (row.letter == letter) return &row;
  }
  return nullptr;
}

// The row's cell for a vowel letter, nullptr when the letter has no column.
const char16_t* vowel_cell(const KanaRow& row, const UnicodeString& letter) {
  if (letter.size() != 1) return nullptr;
  switch (letter[0]) {
    case u'а': return row.a;
    case u'и': return row.i;
    case u'й': return row.short_i;
    case u'ь': return row.soft_sign;
    case u'у': return row.u;
    case u'э': return row.e_hard;
    case u'я': return row.ya;
    case u'ы': return row.y;
    case u'ю': return row.yu;
    case u'е': return row.e;
    case u'о': return row.o_unstressed;
    default: return nullptr;
  }
}

// True when the letter at position p ends its word (the last letter, or a word-end mark follows).
bool ends_word(const Scan& s, int p) { return p == s.n || in_set(s.m, kWordEndMarks, s.at(p + 1)); }

bool rule_matches(const Scan& s, const ConsonantRule& rule) {
  const UnicodeString group(rule.group);
  const bool spelled = s.at(s.pos, static_cast<int>(group.size())) == group;
  switch (rule.when) {
    case kGroup: return spelled;
    case kGroupStressed: return spelled && s.stress.stressed(s.pos);
    case kGroupEndsWord: return spelled && ends_word(s, s.pos + static_cast<int>(group.size()) - 1);
    case kAfterU: return spelled && s.prev2 == u"у";
    case kVoicelessNext: return in_set(s.m, kVoiceless, s.cur);
    case kVoicedNext: return in_set(s.m, kVoiced, s.cur);
    case kAlways: return true;
  }
  return false;
}

bool alternative_holds(const Scan& s, const Alternative& alt) {
  const int p = s.pos + alt.offset;
  switch (alt.test) {
    case kStressed: return s.stress.stressed(p);
    case kYo: return s.stress.yo(p);
    case kStressedBeforeNonYo: return s.stress.stressed(p) && !s.stress.yo(p + 1);
    case kAtWordStart: return at_word_start(s.prev2);
  }
  return false;
}

UnicodeString rule_kana(const Scan& s, const ConsonantRule& rule) {
  for (const Alternative& alt : rule.alt) {
    if (alt.kana != nullptr && alternative_holds(s, alt)) return alt.kana;
  }
  return rule.kana;
}

UnicodeString syllable(Scan& s, const KanaRow& row) {
  return f_ru2kana_cons(s.m, s.pos, s.prev2, s.prev, s.cur, s.stress, row);
}

// Writes what a matching rule writes and moves past the letters it consumes: the last consumed
// letter becomes the current one, so that the next step reads it as the previous letter.
void apply_rule(Scan& s, const ConsonantRule& rule) {
  const UnicodeString kana = rule_kana(s, rule);
  switch (rule.write) {
    case kKana: s.out += kana; break;
    case kEnding1: s.out += f_ru2kana_e_tail(s.pos, s.stress, kana); break;
    case kEnding2: s.out += f_ru2kana_e_tail2(s.pos, s.stress, kana); break;
    case kKanaThenRow: s.out += kana + syllable(s, *row_of(s.prev[0])); break;
  }
  if (rule.consume > 0) {
    s.prev = s.at(s.pos + rule.consume - 1);
    s.cur = s.at(s.pos + rule.consume);
    s.pos += rule.consume;
  }
  if (rule.becomes != 0) s.cur = UnicodeString(1, rule.becomes);
}

void separator_step(Scan& s) {
  if (s.prev == u"щ") {
    s.out += u"ッシ";
  } else if (at_word_start(s.prev2) && s.prev == u"в" && s.cur == u" " &&
             in_set(s.m, kVoicedOnsets, s.at(s.pos + 1))) {
    s.out += u"ヴ";  // the preposition в before a voiced word
  } else if (!in_set(s.m, kVowelsBeforeSeparator, s.prev)) {
    s.out += f_ru2kana_bare(s.prev, s.cur != u"ъ");
  }
  if (s.cur == u" ") s.out += u" ";
}

void fresh_start_step(Scan& s) {
  const UnicodeString four = s.at(s.pos, 4);
  if (four == u"язык" || four == u"языч" || four == u"япон") {
    s.out += u"イ";  // only the я; the letters after it are read as usual
    return;
  }
  s.out += syllable(s, kRows[0]);
  const UnicodeString three = s.at(s.pos, 3);
  if ((three == u"из " || three == u"из-") && in_set(s.m, kVoicedOnsets, s.at(s.pos + 3))) {
    // The preposition из before a voiced word: its з is written here and skipped, and the и stays
    // the current letter, so that the separator after it writes nothing more.
    s.out += u"ズ";
    ++s.pos;
  }
}

void consonant_step(Scan& s) {
  const char16_t prev = s.prev[0];
  for (const ConsonantRule& rule : kRules) {
    if (rule.prev == prev && rule_matches(s, rule)) {
      apply_rule(s, rule);
      return;
    }
  }
  s.out += syllable(s, *row_of(prev));
}

void step(Scan& s) {
  s.cur = s.at(s.pos);
  if (in_set(s.m, kSeparators, s.cur)) {
    separator_step(s);
  } else if (s.prev.empty() || in_set(s.m, kFreshStartLetters, s.prev)) {
    fresh_start_step(s);
  } else if (in_set(s.m, kConsonants, s.prev)) {
    consonant_step(s);
  }
  // A consonant at the very end of the word has no next step to be written in.
  if (s.pos == s.n && !in_set(s.m, kFinalVowels, s.cur)) s.out += f_ru2kana_bare(s.cur, true);
  s.prev2 = s.prev;
  s.prev = s.cur;
  ++s.pos;
}

}  // namespace

StressPositions stress_positions(uint8_t stress1, uint8_t stress2) {
  StressPositions p;
  p.stress1 = stress1 > 100 ? stress1 - 100 : stress1;
  p.stress2 = stress2 > 100 ? stress2 - 100 : stress2;
  p.yo1 = stress1 > 100 ? stress1 - 100 : 0;
  p.yo2 = stress2 > 100 ? stress2 - 100 : 0;
  return p;
}

UnicodeString f_ru2kana_bare(const UnicodeString& letter, bool devoice) {
  if (letter.size() != 1) return {};
  for (const BareKana& bare : kBare) {
    if (bare.letter == letter[0]) return devoice ? bare.devoiced : bare.voiced;
  }
  return {};
}

UnicodeString f_ru2kana_e_tail2(int pos, const StressPositions& stress, const UnicodeString& base) {
  if (stress.yo(pos + 1)) return base + u"ヨー";
  if (stress.stressed(pos + 1)) return base + u"エー";
  return base + u"エ";
}

UnicodeString f_ru2kana_e_tail(int pos, const StressPositions& stress, const UnicodeString& base) {
  if (stress.stressed(pos) && !stress.yo(pos + 1)) return base + u"ーエ";
  return f_ru2kana_e_tail2(pos, stress, base);
}

UnicodeString f_ru2kana_cons(TfMain& /*m*/, int pos, const UnicodeString& prev2, const UnicodeString& prev,
                             const UnicodeString& cur, const StressPositions& stress, const KanaRow& row) {
  const char16_t* cell = vowel_cell(row, cur);
  if (cell != nullptr && *cell != 0) {
    const bool stressed = stress.stressed(pos);
    if (cur == u"е" && stress.yo(pos)) return UnicodeString(row.yo) + kLong;
    if (cur == u"о") return stressed ? UnicodeString(row.o_stressed) + kLong : UnicodeString(row.o_unstressed);
    return stressed ? UnicodeString(cell) + kLong : UnicodeString(cell);
  }
  // The letter forms no syllable with the row: the previous consonant is written on its own.
  const bool word_start = at_word_start(prev2);
  if (word_start && prev == u"н") return u"ヌ";
  if (word_start && prev == u"с") return u"ス";
  if (cur == prev && prev != u"н" && prev != u"в" && !word_start) return u"ッ";  // doubled consonant
  return f_ru2kana_bare(prev, false);
}

UnicodeString f_ru2kana(TfMain& m, const UnicodeString& word, uint8_t stress1, uint8_t stress2) {
  Scan s(m, word, stress1, stress2);
  while (s.pos <= s.n) step(s);
  return s.out;
}
