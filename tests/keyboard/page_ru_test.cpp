// The Russian page: its 33 letters in both cases with their hints, the blank, slash and hyphen
// keys, and the case toggle on b_paste and on the page's own "shift" key.
#include "platform/clipboard.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace {

// The page as the user sees it: key, lower and upper caption, hint.
struct LetterCells {
  const char16_t* key;
  const char16_t* lower;
  const char16_t* upper;
  const char16_t* hint;
};
// clang-format off
const LetterCells kLetters[] = {
  {u"b_r_a",  u"а", u"А", u"a"},  {u"b_r_b",  u"б", u"Б", u"b"},  {u"b_r_v",    u"в", u"В", u"v"},
  {u"b_r_g",  u"г", u"Г", u"g"},  {u"b_r_d",  u"д", u"Д", u"d"},  {u"b_r_je",   u"е", u"Е", u"ye"},
  {u"b_r_jo", u"ё", u"Ё", u"yo"}, {u"b_r_zh", u"ж", u"Ж", u"zh"}, {u"b_r_z",    u"з", u"З", u"z"},
  {u"b_r_i",  u"и", u"И", u"i"},  {u"b_r_ik", u"й", u"Й", u"short i"},
  {u"b_r_k",  u"к", u"К", u"k"},  {u"b_r_l",  u"л", u"Л", u"l"},  {u"b_r_m",    u"м", u"М", u"m"},
  {u"b_r_n",  u"н", u"Н", u"n"},  {u"b_r_o",  u"о", u"О", u"o"},  {u"b_r_p",    u"п", u"П", u"p"},
  {u"b_r_r",  u"р", u"Р", u"r"},  {u"b_r_s",  u"с", u"С", u"s"},  {u"b_r_t",    u"т", u"Т", u"t"},
  {u"b_r_u",  u"у", u"У", u"u"},  {u"b_r_f",  u"ф", u"Ф", u"f"},  {u"b_r_kh",   u"х", u"Х", u"kh"},
  {u"b_r_ts", u"ц", u"Ц", u"ts"}, {u"b_r_ch", u"ч", u"Ч", u"ch"}, {u"b_r_sh",   u"ш", u"Ш", u"sh"},
  {u"b_r_shch", u"щ", u"Щ", u"shch"}, {u"b_r_tz", u"ъ", u"Ъ", u"hard mark"},
  {u"b_r_y",  u"ы", u"Ы", u"y"},  {u"b_r_mz", u"ь", u"Ь", u"soft mark"},
  {u"b_r_e",  u"э", u"Э", u"e"},  {u"b_r_ju", u"ю", u"Ю", u"yu"}, {u"b_r_ja",   u"я", u"Я", u"ya"},
};
// The keys that type the same in both cases: key, caption, character typed, hint.
const struct {
  const char16_t* key;
  const char16_t* caption;
  const char16_t* types;
  const char16_t* hint;
} kMarks[] = {
  {u"b_r_zhyph",  u"-", u"-", u"hyphen"},
  {u"b_r_zblank", u"",  u" ", u"blank"},
  {u"b_r_zslash", u"/", u"/", u"slash"},
};
// clang-format on
static_assert(std::size(kLetters) == 33);

class RussianPage : public KeyboardTest {
 protected:
  void expect_case(bool upper) {
    SCOPED_TRACE(upper ? "upper case" : "lower case");
    set_input(u"");
    UnicodeString typed;
    for (const LetterCells& row : kLetters) {
      const UnicodeString letter = upper ? row.upper : row.lower;
      EXPECT_EQ(key(row.key)->Caption(), letter) << UnicodeToUtf8(row.key);
      EXPECT_EQ(key(row.key)->Hint(), row.hint) << UnicodeToUtf8(row.key);
      press(row.key);
      typed += letter;
    }
    for (const auto& mark : kMarks) {
      EXPECT_EQ(key(mark.key)->Caption(), mark.caption) << UnicodeToUtf8(mark.key);
      EXPECT_EQ(key(mark.key)->Hint(), mark.hint) << UnicodeToUtf8(mark.key);
      press(mark.key);
      typed += mark.types;
    }
    EXPECT_EQ(input(), typed);
  }
};

TEST_F(RussianPage, LettersShowAndTypeTheirCaseAndTheMarksStayAsTheyAre) {
  expect_case(false);
  press(u"b_paste");
  expect_case(true);
  press(u"b_paste");
  expect_case(false);
  press(u"b_r_shift");  // the page's own shift key toggles the case as well
  expect_case(true);
  press(u"b_r_shift");
  expect_case(false);
}

TEST_F(RussianPage, TheCaseToggleTouchesNeitherTheClipboardNorTheInput) {
  Clipboard()->SetAsText(u"буфер");
  set_input(u"дом");
  ASSERT_EQ(k().PageControl1->ActivePage(), k().ts_en);
  press(u"b_paste");
  EXPECT_EQ(input(), u"дом");
  EXPECT_EQ(Clipboard()->AsText(), u"буфер");
  EXPECT_EQ(key(u"b_r_jo")->Caption(), u"Ё") << "the Russian page changes case while another page shows";
}

}  // namespace
