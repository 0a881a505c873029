#include "store/pos_codes.h"

#include <array>
#include <string_view>

#include "app/main_form.h"
#include "store/string_prims.h"

namespace {

struct RussianPos {
  std::u16string_view code;
  std::u16string_view english;
  std::u16string_view japanese;
  int dictionary_form;                   // word-form code of the dictionary form, 0 for none
  std::u16string_view registration;      // name the editor offers, where it differs from `japanese`
};

// The Russian codes in stored order: the code in place i has the stored value 3i+1.
constexpr std::u16string_view kRussianCodes =
    u"11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1J 21 22 23 26 2A 2B 2C 2D 31 32 33 34 41 42 43 44 "
    u"45 50 51 52 53 54 55 56 61 62 71 81 91 92 A1 A2 C1 Y1 Y2 Y3 Y4 Y5";

// One row per Russian code, in stored order. The English names are kept as the dictionary has
// always shown them, spelling included.
// clang-format off
// code   English name                      Japanese name          dictionary form  registration name (empty: the Japanese name)
constexpr std::array<RussianPos, 53> kRussianPos = {{
    {u"11", u"male noun",                    u"男性名詞",            9,   u""},
    {u"12", u"female noun",                  u"女性名詞",            9,   u""},
    {u"13", u"neutral noun",                 u"中性名詞",            9,   u""},
    {u"14", u"plural noun",                  u"複数名詞",            17,  u""},
    {u"15", u"collective noun",              u"集合名詞",            9,   u""},
    {u"16", u"male noun (single)",           u"男性名詞(単数)",      9,   u"男性名詞(単数のみ)"},
    {u"17", u"female noun (single)",         u"女性名詞(単数)",      9,   u"女性名詞(単数のみ)"},
    {u"18", u"neutral noun (single)",        u"中性名詞(単数)",      9,   u"中性名詞(単数のみ)"},
    {u"19", u"male/female noun",             u"男・女名詞",          9,   u""},
    {u"1A", u"pronoun",                      u"人称代名詞",          73,  u""},
    {u"1B", u"reflexive pronoun",            u"再帰代名詞",          10,  u""},
    {u"1C", u"interrogative pronoun",        u"疑問代名詞",          9,   u""},
    {u"1D", u"indefinite pronoun",           u"不定代名詞",          9,   u""},
    {u"1E", u"negative pronoun",             u"否定代名詞",          9,   u""},
    {u"1J", u"relative pronoun",             u"関係代名詞",          9,   u""},
    {u"21", u"adjective",                    u"形容詞",              33,  u""},
    {u"22", u"relative adjective",           u"関係形容詞",          33,  u""},
    {u"23", u"adjective",                    u"物主形容詞",          33,  u""},
    {u"26", u"ordinal",                      u"順序数詞",            33,  u""},
    {u"2A", u"pronoun",                      u"物主代名詞",          33,  u""},
    {u"2B", u"demonstrative pronoun",        u"指示代名詞",          33,  u""},
    {u"2C", u"universal pronoun",            u"定代名詞",            33,  u""},
    {u"2D", u"pronoun",                      u"代名詞",              33,  u""},
    {u"31", u"verb",                         u"動詞",                256, u""},
    {u"32", u"imperfective verb",            u"不完了体動詞",        256, u""},
    {u"33", u"perfective verb",              u"完了体動詞",          256, u""},
    {u"34", u"imperfective/perfective verb", u"完/不完了体動詞",     256, u"完・不完了体動詞"},
    {u"41", u"numeral",                      u"個数詞",              9,   u""},
    {u"42", u"collective numeral",           u"集合数詞",            17,  u""},
    {u"43", u"fraction numeral",             u"分数詞",              9,   u""},
    {u"44", u"mixed fracrion numeral",       u"帯分数詞",            9,   u""},
    {u"45", u"numeral",                      u"不定個数詞",          9,   u""},
    {u"50", u"adverb",                       u"副詞",                1,   u""},
    {u"51", u"interrogative adverb",         u"疑問副詞",            1,   u""},
    {u"52", u"negative adverb",              u"否定副詞",            1,   u""},
    {u"53", u"relative adverb",              u"関係副詞",            1,   u""},
    {u"54", u"indefinite adverb",            u"不定副詞",            1,   u""},
    {u"55", u"adverb",                       u"指定副詞",            1,   u""},
    {u"56", u"definite adverb",              u"定副詞",              1,   u""},
    {u"61", u"preposition",                  u"前置詞",              2,   u""},
    {u"62", u"preposition phrase",           u"前置詞句",            2,   u""},
    {u"71", u"conjunction",                  u"接続詞",              3,   u""},
    {u"81", u"interjection",                 u"間投詞",              4,   u""},
    {u"91", u"particle",                     u"小詞",                5,   u"小詞(挿入語含む)"},
    {u"92", u"parenthesis",                  u"挿入語",              0,   u""},
    {u"A1", u"particle",                     u"助詞",                6,   u""},
    {u"A2", u"nagative particle",            u"否定助詞",            0,   u""},
    {u"C1", u"predicative",                  u"述語",                7,   u""},
    {u"Y1", u"declarative sentence",         u"平叙文",              0,   u""},
    {u"Y2", u"interrogative sentence",       u"疑問文",              0,   u""},
    {u"Y3", u"exclamatory sentence",         u"感嘆文",              0,   u"感嘆文(！で終わる文)"},
    {u"Y4", u"subordinate sentence",         u"従属文",              0,   u""},
    {u"Y5", u"imperative sentence",          u"命令文",              0,   u""},
}};
// clang-format on

struct JapanesePos {
  std::u16string_view code;
  std::u16string_view english;
  std::u16string_view japanese;
};

// The Japanese codes in stored order: index n names the code that starts at position 3(n-1)+1.
constexpr std::u16string_view kJapaneseCodes =
    u"00 11 12 21 22 23 24 31 00 00 00 00 00 00 51 61 31 81 91 A1 B1";

// One row per Japanese index, 1 to 21. Three names have no English form and show in Japanese.
// clang-format off
// code   English name        Japanese name
constexpr std::array<JapanesePos, 21> kJapanesePos = {{
    {u"00", u"",              u""},
    {u"11", u"noun",          u"名詞"},
    {u"12", u"pronoun",       u"代名詞"},
    {u"21", u"i-adjective",   u"イ形容詞"},
    {u"22", u"na-adjective",  u"ナ形容詞"},
    {u"23", u"verb+da",       u"動詞連用形+完了助動詞「た」"},
    {u"24", u"noun+no+aru",   u"名詞+「の」+「ある」"},
    {u"31", u"verb",          u"動詞"},
    {u"00", u"",              u""},
    {u"00", u"",              u""},
    {u"00", u"",              u""},
    {u"00", u"",              u""},
    {u"00", u"",              u""},
    {u"00", u"",              u""},
    {u"51", u"adverb",        u"副詞"},
    {u"61", u"判定詞",        u"判定詞"},
    {u"31", u"verb",          u"動詞"},
    {u"81", u"連体詞",        u"連体詞"},
    {u"91", u"conjunction",   u"接続詞"},
    {u"A1", u"感動詞",        u"感動詞"},
    {u"B1", u"directive",     u"指示詞"},
}};
// clang-format on

struct Feature {
  std::u16string_view feature;
  std::u16string_view name;
};

// Inflection features of Russian headwords: the feature character and its Japanese name.
// clang-format off
constexpr std::array<Feature, 25> kFeatures = {{
    {u"0", u"不活動体名詞"},
    {u"1", u"活動体名詞"},
    {u"2", u"不活動体/活動体名詞両方"},
    {u"3", u"不活動体か活動体名詞かわからない"},
    {u"5", u"集合名詞"},
    {u"a", u"一人称単数無し動詞"},
    {u"b", u"短語尾形・比較級無し形容詞"},
    {u"c", u"比較級無し形容詞"},
    {u"d", u"男性短語尾形・比較級無し形容詞"},
    {u"e", u"被動形動詞過去ёも有る動詞"},
    {u"f", u"不定動詞"},
    {u"h", u"完了体動詞変化(非使用)"},
    {u"j", u"完了体動詞変化-被動形動詞過去無し(非使用)"},
    {u"m", u"無人称動詞"},
    {u"n", u"被動形動詞過去無し(非使用)"},
    {u"o", u"被動形動詞現在･過去無し(非使用)"},
    {u"q", u"女性短語尾形無し形容詞"},
    {u"r", u"男性短語尾形無し形容詞"},
    {u"s", u"短語尾形無し形容詞"},
    {u"t", u"定動詞"},
    {u"u", u"全変化形形容詞"},
    {u"v", u"被動形動詞過去形"},
    {u"w", u"能動形動詞過去形"},
    {u"x", u"被動形動詞現在形"},
    {u"y", u"能動形動詞現在形"},
}};
// clang-format on

constexpr std::u16string_view kNoFeature = u"N.A.";

// The two characters of `codes` that start at the 1-based position `start`, through the program's
// substring primitive (cut at the end of the text; a start below 1 counts as 1).
UnicodeString code_at(TfMain& m, std::u16string_view codes, int start) {
  return s_copy(m, UnicodeString(codes), start, 2);
}

// Code of a stored Russian byte; 0 stands for "00".
UnicodeString russian_code(TfMain& m, uint8_t value) {
  if (value == 0) return u"00";
  return code_at(m, kRussianCodes, value);
}

// The first row of `code`, or nullptr.
const RussianPos* russian_row(const UnicodeString& code) {
  for (const RussianPos& row : kRussianPos) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

UnicodeString f_rhinshi_name(TfMain& m, uint8_t value, uint8_t mode) {
  UnicodeString code = russian_code(m, value);
  if (mode == 2) return code;
  m.cur_hin_code = code;
  const RussianPos* row = russian_row(code);
  if (row == nullptr) return {};
  return UnicodeString(mode == 0 ? row->english : row->japanese);
}

int f_rhinshi_class(TfMain& m, uint8_t value) {
  const RussianPos* row = russian_row(russian_code(m, value));
  return row == nullptr ? 0 : row->dictionary_form;
}

uint8_t f_rhinshi_val(TfMain& m, const UnicodeString& name) {
  (void)m;
  // The editor offers the registration names, and shows an opened pair's part of speech by its
  // Japanese name: both lead back to the value.
  for (size_t i = 0; i < kRussianPos.size(); ++i) {
    const RussianPos& row = kRussianPos[i];
    if (row.japanese == name || (!row.registration.empty() && row.registration == name)) {
      return static_cast<uint8_t>(3 * i + 1);
    }
  }
  return 0;
}

UnicodeString f_jhinshi_name(TfMain& m, uint8_t index, bool japanese) {
  const UnicodeString code = code_at(m, kJapaneseCodes, 3 * (index - 1) + 1);
  for (const JapanesePos& row : kJapanesePos) {
    if (row.code == code) return UnicodeString(japanese ? row.japanese : row.english);
  }
  return {};
}

UnicodeString f_rfeature_name(TfMain& m, const UnicodeString& feature) {
  (void)m;
  for (const Feature& row : kFeatures) {
    if (row.feature == feature) return UnicodeString(row.name);
  }
  return UnicodeString(kNoFeature);
}
