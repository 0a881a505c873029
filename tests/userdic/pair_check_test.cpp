/*
 * Runs check_pair_editor on pairs typed into the editor's controls and compares three results: the
 * messages shown, the fields it writes back and the CheckedPair it returns. The inputs sit mostly
 * in one table, and a case with no expected messages is one that must pass. Separate tests cover
 * the radio buttons, silent checking and the display language. The stress helpers f_yo_stress and
 * s_rik_show are called directly; they work on s_rik and s_rik2 of the main window, so those tests
 * look at the members after the call as well as at the result.
 */
#include "userdic/pair_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/userdic/registration_fixture.h"

namespace {

class PairCheckTest : public RegistrationTest {
 protected:
  void SetUp() override {
    RegistrationTest::SetUp();
    m().disp_mode = 0;  // the English messages
    m().ud_use = 1;
  }
};

// Exactly the 50 characters that a translation may have; the case with one more is refused. These
// strings must stay above kCases, which copies them while it is initialised: objects at namespace
// scope in one source file are initialised in the order of their definition.
const UnicodeString kLetters50(50, u'日');
// One character over the limit of 100 for a reading.
const UnicodeString kKana101(101, u'あ');
// One letter over the limit of 100 for a single word. The case puts "да " before it, so the
// message has to quote the long word and not the whole phrase.
const UnicodeString kWord101(101, u'а');

// 41 words "да".
UnicodeString many_words() {
  UnicodeString text = u"да";
  // The first word is already there and i runs from 1 to 40, so the result has 1 + 40 = 41 words,
  // one over the limit of 40.
  for (int i = 1; i < 41; ++i) text += u" да";
  return text;
}

// An editor input, the messages in the order shown and what the checks wrote back.
struct Case {
  const char* name;
  EditorPair typed;
  // Empty means that the pair is expected to pass.
  std::vector<UnicodeString> messages;
  UnicodeString russian_shown;  // e_new_word_ru afterwards
  UnicodeString rik_shown;      // e_rik afterwards
  UnicodeString reading_shown;  // e_new_word_yomi afterwards
  // Compared only for inputs that pass, so the refused cases leave it and the stresses at their
  // defaults.
  UnicodeString russian{};      // the checked (folded) word, when passed
  // A plain stress is the letter's position counted from 1, 2 for the о of "дом". A stress on ё is
  // 100 plus the position, 101 for "ёлка", because the folded word "елка" no longer shows the ё.
  uint8_t s_rik = 0, s_rik2 = 0;
};

// The 1 names the first stress field, not a letter: the case with stress 5 in "кот" gets this same
// text.
const UnicodeString kAccent1 = u"Accent position 1 is not on vowel character. If accent position is not clear, set it to zero.";

// clang-format off
const Case kCases[] = {
  {"empty translation and reading", {.russian = u"дом", .japanese = u"", .reading = u" "},
   {u"Please input Japanese translation.", u"Please input Furigana in Hirakana."}, u"дом", u"0", u" "},
  // The stress moves with the word: 3 (the д after two blanks) becomes 1, still on the д.
  {"blanks before the word move the stress", {.russian = u"  дом", .rik = u"3", .japanese = u"家", .reading = u"いえ"},
   {kAccent1}, u"дом", u"1", u"いえ"},
  {"blanks before the word move a stress on its vowel", {.russian = u"  дом", .rik = u"4", .japanese = u"家", .reading = u"いえ"},
   {}, u"дом", u"2", u"いえ", u"дом", 2, 0},
  {"a stress on a consonant", {.russian = u"кот", .rik = u"1", .japanese = u"猫", .reading = u"ねこ"},
   {kAccent1}, u"кот", u"1", u"ねこ"},
  {"a stressed ё", {.russian = u"ёлка", .rik = u"1", .japanese = u"樅", .reading = u"もみ"},
   {}, u"ёлка", u"1", u"もみ", u"елка", 101, 0},
  {"an unmarked ё takes the stress", {.russian = u"Ёжик", .japanese = u"針鼠", .reading = u"はりねずみ"},
   {}, u"Ёжик", u"1", u"はりねずみ", u"Ежик", 101, 0},
  {"a reading in katakana", {.russian = u"собака", .rik = u"2", .japanese = u"犬", .reading = u"イヌ (犬)"},
   {}, u"собака", u"2", u"いぬ", u"собака", 2, 0},
  {"a lone second stress becomes the first", {.russian = u"собака", .rik2 = u"2", .japanese = u"犬", .reading = u"いぬ"},
   {}, u"собака", u"2", u"いぬ", u"собака", 2, 0},
  {"a character that is not Russian", {.russian = u"кот1", .japanese = u"猫", .reading = u"ねこ"},
   {u"Character '1' cannot be included in registrated word."}, u"кот1", u"0", u"ねこ"},
  {"a reading that is not kana", {.russian = u"кот", .japanese = u"猫", .reading = u"猫"},
   {u"Furigana includes illegal character."}, u"кот", u"0", u"猫"},
  {"no Russian word", {.russian = u" ", .rik = u"2", .japanese = u"猫", .reading = u"ねこ"},
   {u"Please input Russian word."}, u" ", u"2", u"ねこ"},
  {"a bracketed remark alone", {.russian = u"кот", .japanese = u"(猫)", .reading = u"ねこ"},
   {u"Please input Japanese translation."}, u"кот", u"0", u"ねこ"},
  // The lengths that the stored texts and fields hold.
  {"50 Japanese characters", {.russian = u"кот", .japanese = kLetters50, .reading = u"ねこ"},
   {}, u"кот", u"0", u"ねこ", u"кот"},
  {"51 Japanese characters", {.russian = u"кот", .japanese = kLetters50 + u"日", .reading = u"ねこ"},
   {u"Japanese translation is too long. Please input it within 50 characters."}, u"кот", u"0", u"ねこ"},
  {"a shown translation of 128", {.russian = u"кот", .japanese = u"猫(" + UnicodeString(120, u'x') + u")", .reading = u"ねこ", .field = u"航空学"},
   {u"Japanese translation with its category is too long. Please input it within 127 characters."}, u"кот", u"0", u"ねこ"},
  {"101 reading characters", {.russian = u"кот", .japanese = u"猫", .reading = kKana101},
   {u"Furigana is too long. Please input it within 100 characters."}, u"кот", u"0", kKana101},
  {"a word of 101 letters", {.russian = u"да " + kWord101, .japanese = u"猫", .reading = u"ねこ"},
   {u"Russian word '" + kWord101 + u"' is too long. Please input each word within 100 characters."}, u"да " + kWord101, u"0", u"ねこ"},
  {"41 words", {.russian = many_words(), .japanese = u"猫", .reading = u"ねこ"},
   {u"Russian phrase has too many words. Please input it within 40 words."}, many_words(), u"0", u"ねこ"},
  {"a stress beyond the word", {.russian = u"кот", .rik = u"5", .japanese = u"猫", .reading = u"ねこ"},
   {u"Accent position 1 is not on vowel character. If accent position is not clear, set it to zero."}, u"кот", u"5", u"ねこ"},
  {"a note of 256", {.russian = u"кот", .japanese = u"猫", .reading = u"ねこ", .note_jp = UnicodeString(256, u'x')},
   {u"The description is too long. Please input it within 255 characters."}, u"кот", u"0", u"ねこ"},
};
// clang-format on

TEST_F(PairCheckTest, EachInputGivesItsMessagesInOrderAndItsWrittenBackFields) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Drops the messages of the case before, so that ShownTexts holds this case's alone.
    dialogs_.Reset();
    // A refused first stress checks rb_rik0, so the other button is set again to give all cases
    // the same start.
    m().rb_rik1->SetChecked(true);
    type(c.typed);
    const CheckedPair p = check_pair_editor(m(), true);
    EXPECT_EQ(dialogs_.ShownTexts(), c.messages);
    EXPECT_EQ(p.passed, c.messages.empty());
    // The fields are compared for refused pairs too, because the check may rewrite them before it
    // refuses: "  дом" with stress 3 is left as "дом" with stress 1.
    EXPECT_EQ(m().e_new_word_ru->Text(), c.russian_shown);
    EXPECT_EQ(m().e_rik->Text(), c.rik_shown);
    EXPECT_EQ(m().e_new_word_yomi->Text(), c.reading_shown);
    // The remaining values are expected only of a pair that passed.
    if (!p.passed) continue;
    EXPECT_EQ(p.russian, c.russian);
    EXPECT_EQ(p.s_rik, c.s_rik);
    EXPECT_EQ(p.s_rik2, c.s_rik2);
  }
}

TEST_F(PairCheckTest, AStressOnAConsonantChecksItsRadioButton) {
  // In "кот" the first row puts stress 1 on к. The second has a good first stress on о (2) and a
  // second stress on к (1), so the fault moves to the other field and the other button.
  for (const auto& [rik, rik2, first] : {std::tuple{u"1", u"0", true}, std::tuple{u"2", u"1", false}}) {
    // Starts with the wrong button checked, so the expectations hold only if the check itself
    // moves the selection. It must do so with messages off, as here.
    m().rb_rik0->SetChecked(!first);
    m().rb_rik1->SetChecked(first);
    type({.russian = u"кот", .rik = rik, .rik2 = rik2, .japanese = u"猫", .reading = u"ねこ"});
    check_pair_editor(m(), false);
    EXPECT_EQ(m().rb_rik0->Checked(), first);
    EXPECT_EQ(m().rb_rik1->Checked(), !first);
  }
}

// The stress edits follow the stress bar (0 to 29), which keeps them in range while they are typed;
// a position given otherwise (here with the edit's change handler gone) is still refused.
TEST_F(PairCheckTest, AStressBeyondAHundredOrBelowZeroIsOutOfRange) {
  m().e_rik->OnChange = nullptr;
  // 101 is the first value above the range. It must not be taken for the mark of a ё at position
  // 1, which is also written 101 in s_rik.
  for (const char16_t* rik : {u"101", u"-1"}) {
    dialogs_.Reset();
    m().rb_rik1->SetChecked(true);
    type({.russian = u"кот", .rik = rik, .japanese = u"猫", .reading = u"ねこ"});
    EXPECT_FALSE(check_pair_editor(m(), true).passed);
    EXPECT_EQ(dialogs_.ShownTexts(),
              std::vector<UnicodeString>{u"Accent position 1 is out of range. Please set it from 0 to 100."});
    EXPECT_TRUE(m().rb_rik0->Checked());
  }
}

TEST_F(PairCheckTest, WithMessagesOffNothingIsShownAndThePairIsStillRejected) {
  // Several faults at once: a digit in the word, a stress on к, no translation and no reading.
  type({.russian = u"кот1", .rik = u"1", .japanese = u"", .reading = u""});
  EXPECT_FALSE(check_pair_editor(m(), false).passed);
  EXPECT_TRUE(dialogs_.ShownTexts().empty());
}

TEST_F(PairCheckTest, MessagesFollowTheDisplayLanguage) {
  m().disp_mode = 1;
  type({.russian = u"кот", .rik = u"1", .japanese = u"猫", .reading = u"ねこ"});
  check_pair_editor(m(), true);
  // Unlike the English text, the Japanese one also quotes the letter under the stress, here к.
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"アクセント位置1が母音以外(к)に設定されています。アクセント位置が不明の場合はゼロに設定してください。"});
}

TEST_F(PairCheckTest, TheCheckedValuesNameTheStoredTextsAndTheShownTranslation) {
  // The blanks around the translation and the Russian note are there to be trimmed. The bracketed
  // remark stays in translation but is cut from translation_text, and shown_translation puts the
  // field in front.
  type({.russian = u"стол", .rik = u"3", .japanese = u" 机 (つくえ) ", .reading = u"つくえ", .field = u"航空学",
        .note_ru = u" мебель ", .note_jp = u"家具"});
  const CheckedPair p = check_pair_editor(m(), true);
  ASSERT_TRUE(p.passed);
  EXPECT_EQ(p.translation, u"机 (つくえ)");
  EXPECT_EQ(p.translation_text, u"机");
  EXPECT_GT(p.translation_id, 0);  // the built-in text
  EXPECT_GT(p.reading_id, 0);
  EXPECT_EQ(p.field, 3);
  EXPECT_EQ(p.shown_translation, u"【航空学】机 (つくえ)");
  EXPECT_EQ(p.note_ru, u"мебель");
  EXPECT_EQ(p.note_jp, u"家具");
  type({.russian = u"кот", .japanese = u"猫", .reading = u"ねこ"});
  // A text that the store does not hold gives id 0 and the pair still passes.
  const CheckedPair unknown = check_pair_editor(m(), true);
  EXPECT_EQ(unknown.translation_id, 0);  // not stored yet: found, never added
  EXPECT_EQ(unknown.reading_id, 0);
}

// f_yo_stress: count so far, the stresses before, the ё's position -> the count, the stresses after.
TEST_F(PairCheckTest, AYoIsRecordedAsAStressBesideTheStressesSoFar) {
  // A ё goes into s_rik as 100 + position. With stress 3 and a ё at 5, the result is 105 and 3:
  // the plain stress moves to s_rik2. With 101 and 104 held and a count of 0, the new 105 replaces
  // the 101. A count of 1 with two ё marks, or a count of 2, leaves both stresses as they are.
  struct YoCase {
    int count;
    uint8_t s1, s2;
    int position;
    int result;
    uint8_t s1_after, s2_after;
  };
  // clang-format off
  const YoCase cases[] = {
    {0, 0,   0,   2, 0, 102, 0},
    {0, 3,   0,   5, 1, 105, 3},
    {0, 101, 0,   5, 2, 105, 101},
    {0, 101, 104, 5, 2, 105, 104},
    {1, 105, 3,   7, 2, 107, 3},
    {1, 105, 101, 7, 2, 105, 101},
    {2, 1,   2,   9, 2, 1,   2},
  };
  // clang-format on
  for (const YoCase& c : cases) {
    // The stresses go in and come out through these members; only the count is returned.
    m().s_rik = c.s1;
    m().s_rik2 = c.s2;
    // The casts make a failure print numbers, since a uint8_t would be streamed as a character.
    EXPECT_EQ(f_yo_stress(m(), c.count, c.position), c.result) << c.count << " " << int(c.s1) << " " << int(c.s2);
    EXPECT_EQ(m().s_rik, c.s1_after);
    EXPECT_EQ(m().s_rik2, c.s2_after);
  }
}

TEST_F(PairCheckTest, StressesAreShownSettledAndWithoutTheYoMark) {
  m().e_rik->SetText(u"0");
  m().e_rik2->SetText(u"105");
  // A lone second stress moves to the first place. The edit shows 105 - 100 = 5, while s_rik keeps
  // the 105.
  s_rik_show(m(), 0, 105);
  EXPECT_EQ(m().e_rik->Text(), u"5");
  EXPECT_EQ(m().e_rik2->Text(), u"0");
  EXPECT_EQ(m().s_rik, 105);
  EXPECT_EQ(m().s_rik2, 0);
  // The edit holds 0 after the call above, so it is filled again to see that a second stress equal
  // to the first is cleared.
  m().e_rik2->SetText(u"3");
  s_rik_show(m(), 3, 3);
  EXPECT_EQ(m().e_rik2->Text(), u"0");
  EXPECT_EQ(m().s_rik2, 0);
  // 100 itself is still a plain position; the ё marks begin at 101.
  s_rik_show(m(), 100, 0);  // the hundredth letter, no ё
  EXPECT_EQ(m().s_rik, 100);
}

}  // namespace
