// The English/Russian page: what each of its 46 keys shows and types in its four states, how shift
// and the toggle key move between them, and what the toggle does to the main window's input mode.
#include <string>

#include "platform/stdctrls.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace {

// The page's layout as the user sees it: each key with the character it shows and types in Latin
// lower, Latin upper, Russian lower and Russian upper case.
struct KeyCells {
  const char16_t* key;
  // Index 0 is Latin lower, 1 Latin upper, 2 Russian lower and 3 Russian upper. kStateNames and
  // the argument of expect_state() use the same numbers, so all three must be reordered together.
  const char16_t* cells[4];
};
// clang-format off
const KeyCells kLayout[] = {
  {u"b_e_0", {u"0", u")", u"%", u"0"}},          {u"b_e_1", {u"1", u"!", u"№", u"1"}},
  {u"b_e_2", {u"2", u"@", u"-", u"2"}},          {u"b_e_3", {u"3", u"#", u"/", u"3"}},
  {u"b_e_4", {u"4", u"$", u"\"", u"4"}},         {u"b_e_5", {u"5", u"%", u":", u"5"}},
  {u"b_e_6", {u"6", u"^", u",", u"6"}},          {u"b_e_7", {u"7", u"&", u".", u"7"}},
  {u"b_e_8", {u"8", u"*", u"_", u"8"}},          {u"b_e_9", {u"9", u"(", u"?", u"9"}},
  {u"b_e_a", {u"a", u"A", u"ф", u"Ф"}},          {u"b_e_b", {u"b", u"B", u"и", u"И"}},
  {u"b_e_c", {u"c", u"C", u"с", u"С"}},          {u"b_e_d", {u"d", u"D", u"в", u"В"}},
  {u"b_e_e", {u"e", u"E", u"у", u"У"}},          {u"b_e_f", {u"f", u"F", u"а", u"А"}},
  {u"b_e_g", {u"g", u"G", u"п", u"П"}},          {u"b_e_h", {u"h", u"H", u"р", u"Р"}},
  {u"b_e_i", {u"i", u"I", u"ш", u"Ш"}},          {u"b_e_j", {u"j", u"J", u"о", u"О"}},
  {u"b_e_k", {u"k", u"K", u"л", u"Л"}},          {u"b_e_l", {u"l", u"L", u"д", u"Д"}},
  {u"b_e_m", {u"m", u"M", u"ь", u"Ь"}},          {u"b_e_n", {u"n", u"N", u"т", u"Т"}},
  {u"b_e_o", {u"o", u"O", u"щ", u"Щ"}},          {u"b_e_p", {u"p", u"P", u"з", u"З"}},
  {u"b_e_q", {u"q", u"Q", u"й", u"Й"}},          {u"b_e_r", {u"r", u"R", u"к", u"К"}},
  {u"b_e_s", {u"s", u"S", u"ы", u"Ы"}},          {u"b_e_t", {u"t", u"T", u"е", u"Е"}},
  {u"b_e_u", {u"u", u"U", u"г", u"Г"}},          {u"b_e_v", {u"v", u"V", u"м", u"М"}},
  {u"b_e_w", {u"w", u"W", u"ц", u"Ц"}},          {u"b_e_x", {u"x", u"X", u"ч", u"Ч"}},
  {u"b_e_y", {u"y", u"Y", u"н", u"Н"}},          {u"b_e_z", {u"z", u"Z", u"я", u"Я"}},
  {u"b_e_zminus", {u"-", u"_", u"!", u"="}},     {u"b_e_zequal", {u"=", u"+", u";", u"\\"}},
  {u"b_e_zparen0", {u"[", u"{", u"х", u"Х"}},    {u"b_e_zparen1", {u"]", u"}", u"ъ", u"Ъ"}},
  {u"b_e_zsemi", {u";", u":", u"ж", u"Ж"}},      {u"b_e_zcomma", {u",", u"<", u"б", u"Б"}},
  {u"b_e_zperiod", {u".", u">", u"ю", u"Ю"}},    {u"b_e_zslash", {u"/", u"?", u"ё", u"Ё"}},
  {u"b_e_zapos", {u"'", u"\"", u"э", u"Э"}},     {u"b_e_zbkslash", {u"\\", u"|", u")", u"("}},
};
// clang-format on
static_assert(std::size(kLayout) == 46);

const char* const kStateNames[] = {"Latin lower", "Latin upper", "Russian lower", "Russian upper"};

// Checks a whole state in one pass over the layout table. The pass presses character keys and the
// blank key but neither shift nor the toggle, so a test can call it between state changes.
class EnglishRussianPage : public KeyboardTest {
 protected:
  // Every key shows its cell of `state` (one "&" shown, stored doubled) and types it at the end.
  void expect_state(int state) {
    SCOPED_TRACE(kStateNames[state]);
    // Emptied first, because keys append and the text is compared as a whole at the end of the
    // pass.
    set_input(u"");
    UnicodeString typed;
    for (const KeyCells& row : kLayout) {
      const UnicodeString cell = row.cells[state];
      const UnicodeString caption = key(row.key)->Caption();
      // Captions are compared without the mnemonic marking: b_e_7 in Latin upper case is stored as
      // "&&" and must show as "&". The stored form is checked separately below.
      EXPECT_EQ(StripHotkey(caption), cell) << UnicodeToUtf8(row.key);
      if (cell == u"&") {
        EXPECT_EQ(caption, u"&&") << "a lone ampersand would mark a mnemonic";
      }
      press(row.key);
      // Built from the table and not from the captions, so a key that shows the right character
      // but types another one is still found.
      typed += cell;
    }
    // One comparison covers all 46 keys, including their order and that each press adds exactly
    // its own character.
    EXPECT_EQ(input(), typed);
    press(u"b_e_zblank");
    EXPECT_EQ(input(), typed + u" ") << "the blank key types a space in every state";
  }
};

// Starts in state 0, as SetUp() stores 2. The path is 0, 1, 0, 2, 3, 2, so shift is tried in both
// directions within each alphabet, and returning to a state must restore all of its cells.
TEST_F(EnglishRussianPage, EveryKeyShowsAndTypesItsCellInEachOfTheFourStates) {
  expect_state(0);
  press(u"b_e_shift");
  expect_state(1);
  press(u"b_e_shift");
  expect_state(0);
  press(u"b_e_zER");
  expect_state(2);
  press(u"b_e_shift");
  expect_state(3);
  press(u"b_e_shift");
  expect_state(2);
}

// Goes through the toggle from three states: Latin upper to Russian lower, Russian lower to Latin
// lower, and Russian upper to Latin lower. Shift is thus dropped by the toggle and not carried
// over to the other alphabet.
TEST_F(EnglishRussianPage, TheToggleAlwaysLeadsToTheLowerCaseOfTheOtherAlphabet) {
  press(u"b_e_shift");  // Latin upper
  press(u"b_e_zER");
  EXPECT_EQ(k().b_e_zER->Caption(), u"Rus");
  EXPECT_EQ(k().b_e_a->Caption(), u"ф") << "shift, then toggle: Russian lower, not upper";
  press(u"b_e_zER");
  EXPECT_EQ(k().b_e_zER->Caption(), u"Eng");
  EXPECT_EQ(k().b_e_a->Caption(), u"a") << "shift, toggle, toggle: Latin lower";
  press(u"b_e_zER");
  press(u"b_e_shift");  // Russian upper
  press(u"b_e_zER");
  EXPECT_EQ(k().b_e_a->Caption(), u"a");
  EXPECT_EQ(k().b_e_zblank->Caption(), u"") << "the blank key never has a caption";
}

TEST_F(EnglishRussianPage, ToggleToRussianTurnsTheMainWindowToRussianInput) {
  // Japanese input and the reading box are both switched on beforehand, so the toggle has
  // something to change and the checks cannot pass on the starting values.
  m().rbInputMode1->SetChecked(true);
  m().cb_yomi->SetChecked(true);
  press(u"b_e_zER");
  EXPECT_TRUE(m().rbInputMode0->Checked());
  EXPECT_FALSE(m().cb_yomi->Checked());
  EXPECT_EQ(m().eInput->Font().Charset(), RUSSIAN_CHARSET) << "the input box takes the Russian font";

  // The toggle to Russian has just changed the mode, so Japanese is set again before the way back
  // to Latin is tried.
  m().rbInputMode1->SetChecked(true);
  press(u"b_e_zER");
  EXPECT_TRUE(m().rbInputMode1->Checked()) << "back to Latin leaves the input mode alone";

  // The Russian letters do not depend on the input mode.
  press(u"b_e_zER");
  // Set after the toggle, which would otherwise have turned the mode to Russian. The three keys
  // then have to type their Russian lower cells while the window is in Japanese input: b_e_4 gives
  // the quotation mark, b_e_1 the number sign and b_e_zslash ё.
  m().rbInputMode1->SetChecked(true);
  set_input(u"");
  press(u"b_e_4");
  press(u"b_e_1");
  press(u"b_e_zslash");
  EXPECT_EQ(input(), u"\"№ё");
}

TEST_F(EnglishRussianPage, OnlyFourKeysHaveHints) {
  const struct {
    const char16_t* key;
    const char16_t* hint;
  } hinted[] = {{u"b_e_zbs", u"back space"}, {u"b_e_zcomma", u"comma"}, {u"b_e_zperiod", u"period"},
                {u"b_e_zslash", u"question mark"}};
  for (const auto& h : hinted) EXPECT_EQ(key(h.key)->Hint(), h.hint) << UnicodeToUtf8(h.key);
  for (const KeyCells& row : kLayout) {
    const UnicodeString name = row.key;
    // Three of the four hinted keys are in the layout table and are skipped here. The fourth,
    // b_e_zbs, is not in the table, so it needs no exception; the other 43 keys must have an empty
    // hint.
    if (name == u"b_e_zcomma" || name == u"b_e_zperiod" || name == u"b_e_zslash") continue;
    EXPECT_EQ(key(name)->Hint(), u"") << UnicodeToUtf8(name);
  }
}

}  // namespace
