// The kana page: what each of its 49 keys shows, hints and types in the base and the shift state,
// and that shift twice restores every base caption and hint.
#include "platform/user_actions.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace {

// The kana table as the user sees it: base caption and hint, shift caption and hint ("" where the
// key has no variant and keeps its base ones).
struct KanaCells {
  const char16_t* key;
  const char16_t* base;
  const char16_t* base_hint;
  const char16_t* shift;
  const char16_t* shift_hint;
};
// clang-format off
const KanaCells kKana[] = {
  {u"b_j_a",  u"あ", u"a",   u"ぁ", u"small a"}, {u"b_j_i",  u"い", u"i",   u"ぃ", u"small i"},
  {u"b_j_u",  u"う", u"u",   u"ぅ", u"small u"}, {u"b_j_e",  u"え", u"e",   u"ぇ", u"small e"},
  {u"b_j_o",  u"お", u"o",   u"ぉ", u"small o"},
  {u"b_j_ka", u"か", u"ka",  u"が", u"ga"},      {u"b_j_ki", u"き", u"ki",  u"ぎ", u"gi"},
  {u"b_j_ku", u"く", u"ku",  u"ぐ", u"gu"},      {u"b_j_ke", u"け", u"ke",  u"げ", u"ge"},
  {u"b_j_ko", u"こ", u"ko",  u"ご", u"go"},
  {u"b_j_sa", u"さ", u"sa",  u"ざ", u"za"},      {u"b_j_si", u"し", u"shi", u"じ", u"ji"},
  {u"b_j_su", u"す", u"su",  u"ず", u"zu"},      {u"b_j_se", u"せ", u"se",  u"ぜ", u"ze"},
  {u"b_j_so", u"そ", u"so",  u"ぞ", u"zo"},
  {u"b_j_ta", u"た", u"ta",  u"だ", u"da"},      {u"b_j_ti", u"ち", u"chi", u"ぢ", u"di"},
  {u"b_j_tu", u"つ", u"tsu", u"づ", u"zu"},      {u"b_j_te", u"て", u"te",  u"で", u"de"},
  {u"b_j_to", u"と", u"to",  u"ど", u"do"},
  {u"b_j_na", u"な", u"na",  u"",   u""},        {u"b_j_ni", u"に", u"ni",  u"",   u""},
  {u"b_j_nu", u"ぬ", u"nu",  u"っ", u"small tu"}, {u"b_j_ne", u"ね", u"ne", u"",   u""},
  {u"b_j_no", u"の", u"no",  u"",   u""},
  {u"b_j_ha", u"は", u"ha",  u"ば", u"ba"},      {u"b_j_hi", u"ひ", u"hi",  u"び", u"bi"},
  {u"b_j_hu", u"ふ", u"fu",  u"ぶ", u"bu"},      {u"b_j_he", u"へ", u"he",  u"べ", u"be"},
  {u"b_j_ho", u"ほ", u"ho",  u"ぼ", u"bo"},
  {u"b_j_ma", u"ま", u"ma",  u"ぱ", u"pa"},      {u"b_j_mi", u"み", u"mi",  u"ぴ", u"pi"},
  {u"b_j_mu", u"む", u"mu",  u"ぷ", u"pu"},      {u"b_j_me", u"め", u"me",  u"ぺ", u"pe"},
  {u"b_j_mo", u"も", u"mo",  u"ぽ", u"po"},
  {u"b_j_ya", u"や", u"ya",  u"ゃ", u"small ya"}, {u"b_j_yu", u"ゆ", u"yu", u"ゅ", u"small yu"},
  {u"b_j_yo", u"よ", u"yo",  u"ょ", u"small yo"},
  {u"b_j_ra", u"ら", u"ra",  u"",   u""},        {u"b_j_ri", u"り", u"ri",  u"",   u""},
  {u"b_j_ru", u"る", u"ru",  u"",   u""},        {u"b_j_re", u"れ", u"re",  u"",   u""},
  {u"b_j_ro", u"ろ", u"ro",  u"",   u""},
  {u"b_j_wa", u"わ", u"wa",  u"",   u""},        {u"b_j_tire", u"ー", u"long tone", u"", u""},
  {u"b_j_comma", u"、", u"comma", u"", u""},     {u"b_j_period", u"。", u"period", u"", u""},
  {u"b_j_wo", u"を", u"wo",  u"",   u""},        {u"b_j_n",  u"ん", u"n",   u"",   u""},
};
// clang-format on
static_assert(std::size(kKana) == 49);

class KanaPage : public KeyboardTest {
 protected:
  // Every key shows its caption and hint of the state and types the caption at the end.
  void expect_state(bool shifted) {
    SCOPED_TRACE(shifted ? "shift" : "base");
    set_input(u"");
    UnicodeString typed;
    for (const KanaCells& row : kKana) {
      const bool variant = shifted && row.shift[0] != u'\0';
      const UnicodeString caption = variant ? row.shift : row.base;
      EXPECT_EQ(key(row.key)->Caption(), caption) << UnicodeToUtf8(row.key);
      EXPECT_EQ(key(row.key)->Hint(), variant ? row.shift_hint : row.base_hint) << UnicodeToUtf8(row.key);
      press(row.key);
      typed += caption;
    }
    EXPECT_EQ(input(), typed);
  }
};

TEST_F(KanaPage, EveryKeyShowsHintsAndTypesItsKanaInBaseAndShiftState) {
  expect_state(false);
  press(u"b_j_shift");
  expect_state(true);
  press(u"b_j_shift");
  expect_state(false);  // shift twice: all base captions and hints again
  EXPECT_EQ(key(u"b_j_shift")->Caption(), u"shift") << "the shift key's own caption never changes";
  EXPECT_EQ(key(u"b_j_shift")->Hint(), u"Shift");
  EXPECT_EQ(key(u"b_j_zbs")->Hint(), u"");
}

TEST_F(KanaPage, TheStateSurvivesHidingTheWindowAndTypingDoesNotReleaseIt) {
  press(u"b_j_shift");
  UserClick(m().SpeedButton1);  // shown
  UserClick(m().SpeedButton1);  // hidden again
  set_input(u"");
  press(u"b_j_tu");
  press(u"b_j_tu");
  EXPECT_EQ(input(), u"づづ");
}

}  // namespace
