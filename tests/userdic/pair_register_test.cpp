/*
 * Registers pairs on a small installation and compares what the window shows with what the user
 * dictionary files hold. A pair goes in through the button, with the messages recorded in
 * dialogs_, or through a direct s_word_reg call with messages off, where the result is a
 * PairRegistration. Refusals are proved by comparing snapshots of the voice folder, successes by
 * list keys, by record counts read from the files and mostly by the consistency check behind
 * problems(). The current dictionary decides which word list and row change, so tests with two
 * dictionaries call select_dictionary before adding.
 */
#include "userdic/pair_register.h"

#include <gtest/gtest.h>

#include "app/messages.h"
#include "search/find.h"
#include "store/be_fields.h"
#include "store/records.h"
#include "store/word_key_lookup.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/main_window_fixture.h"
#include "tests/userdic/registration_fixture.h"
#include "userdic/dic_row.h"
#include "userdic/user_change.h"

namespace {

// Id expected for the first Russian entry that a registration has to create. In decimal it is
// 16777217, so its translation 1 has the list key 016777217001.
constexpr int32_t kFirstWord = 0x1000001;
const UnicodeString kAlready = u"The same translation is already registered.";
const UnicodeString kCompleted = u"Registration has completed.";

const EditorPair kSobaka = {.russian = u"собака", .rik = u"4", .japanese = u"犬", .reading = u"いぬ"};

class PairRegisterTest : public RegistrationTest {
 protected:
  void SetUp() override {
    RegistrationTest::SetUp();
    // Set after the base setup, so the value holds whatever opening the installation did to it.
    m().disp_mode = 0;
  }
  // The editor's "新規登録" with the pair typed in.
  void add(const EditorPair& p) {
    type(p);
    m().b_word_reg->Click();
  }
  // Registers without the button: ud_use is 1 only around the call, and the 0 passed to s_word_reg
  // turns messages off, so the outcome is known from the return value alone. The word list and the
  // row are not saved on this path; a test that needs them on disk saves them itself.
  PairRegistration add_quietly(const EditorPair& p) {
    type(p);
    m().ud_use = 1;
    const PairRegistration result = s_word_reg(m(), 0);
    m().ud_use = 0;
    return result;
  }
  // Builds a key as lb_user_word_ndx holds it: nine digits of entry id, then three of translation
  // number. Line i of that list belongs to line i of lb_user_word.
  UnicodeString key_of(int32_t i_mid, int s_r2j) { return f_itoa_pad(m(), i_mid, 9) + f_itoa_pad(m(), s_r2j, 3); }
  // Takes the record count from the first four bytes of the file, high byte first. The file must
  // exist and hold at least those four bytes.
  int32_t count_of(const std::string& stored) {
    return be_get(reinterpret_cast<const uint8_t*>(user_file(stored).data()), 4);
  }
  UnicodeString row_count(int line) { return dic_row_count(m(), m().lb_dic_num->Items()[line]); }
  // The time starts at offset 4, behind three characters of dictionary number and one of flag, and
  // is 14 digits long.
  UnicodeString row_stamp(int line) { return m().lb_dic_num->Items()[line].substr(4, 14); }

  // The pair the stол of the built-in dictionary has as its translation 1, typed in.
  EditorPair builtin_stol(const UnicodeString& japanese, const UnicodeString& reading) {
    return {.russian = u"стол", .rik = u"3", .japanese = japanese, .reading = reading, .pos = u"男性名詞",
            .note_ru = u"мебель"};
  }
};

TEST_F(PairRegisterTest, ANewPairIsRegisteredSavedShownAndSelected) {
  // Another page is brought to the front first, so the later check for ts_user_list passes only if
  // the registration switches pages.
  m().PageControl2->SetActivePage(m().ts_user);
  // Differs from the time the fixture pinned, so the stamp found in the row must come from this
  // registration.
  PinClock({.year = 2024, .month = 6, .day = 1, .hour = 12, .minute = 0, .second = 0});
  add(kSobaka);
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{kCompleted});
  EXPECT_EQ(list_items(m().lb_user_word), std::vector<UnicodeString>{u"собака / 犬 [いぬ]"});
  EXPECT_EQ(list_items(m().lb_user_word_ndx), std::vector<UnicodeString>{key_of(kFirstWord, 1)});
  EXPECT_EQ(m().lb_user_word->ItemIndex(), 0);
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
  EXPECT_TRUE(m().b_word_edit->Enabled());  // the list holds a pair now
  EXPECT_TRUE(m().b_word_del->Enabled());
  EXPECT_EQ(row_count(0), u"1");
  EXPECT_EQ(row_stamp(0), u"20240601120000");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Travel (1 item)");
  EXPECT_EQ(m().ud_use, 0);  // the bracket closed again
  // The files hold the word list, the row and the pair.
  EXPECT_NE(read_file(voice() + "uwl001.mp3").find("собака / 犬 [いぬ]"), std::string::npos);
  EXPECT_NE(read_file(voice() + "dc_1rrr.mp3").find("20240601120000"), std::string::npos);
  EXPECT_EQ(count_of("du03_0r"), 1);
  EXPECT_EQ(count_of("du03_8r"), 1);
  EXPECT_EQ(count_of("du1_8rr"), 1);
  EXPECT_EQ(count_of("du8_8rr"), 1);
  EXPECT_EQ(count_of("du61_8r"), 0);  // 犬 [いぬ] is a built-in word
  EXPECT_EQ(problems(), "");
}

TEST_F(PairRegisterTest, TheWordListTabComesToTheFrontWithTheNewLineSelected) {
  add(kSobaka);
  // Moves away from the word list tab between the two registrations; the second one has to bring
  // it back.
  m().PageControl1->SetActivePage(m().ts_dic_list);
  add({.russian = u"кошка", .rik = u"2", .japanese = u"猫", .reading = u"ねこ"});
  EXPECT_EQ(m().PageControl1->ActivePage(), m().ts_word_list);
  EXPECT_EQ(list_items(m().lb_user_word), (std::vector<UnicodeString>{u"собака / 犬 [いぬ]", u"кошка / 猫 [ねこ]"}));
  EXPECT_EQ(m().lb_user_word->ItemIndex(), 1);
}

TEST_F(PairRegisterTest, WithTheUserDictionariesOnTheSearchFindsTheRegisteredWord) {
  // собака is not in the built-in dictionary, so a hit in the search below can only come from the
  // registered pair.
  add(kSobaka);
  m().rbUserDic1->SetChecked(true);
  m().rbInputMode0->SetChecked(true);
  m().eInput->SetText(u"собака");
  s_find(m());
  EXPECT_EQ(list_items(m().lbWordTrans), std::vector<UnicodeString>{u"犬 [いぬ]"});
}

TEST_F(PairRegisterTest, TheSamePairTwiceInOneDictionaryIsRefusedAndChangesNothing) {
  add(kSobaka);
  const FolderBytes before = snapshot_folder(voice());
  const UnicodeString row = m().lb_dic_num->Items()[0];
  // Forgets the message of the first registration, so that only the refusal is compared.
  dialogs_.Reset();
  // The clock moves on before the second attempt: if the refusal renewed the row, its time would
  // change to 2025 and both comparisons below would fail.
  PinClock({.year = 2025, .month = 1, .day = 1, .hour = 0, .minute = 0, .second = 0});
  add(kSobaka);
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{kAlready});
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
  EXPECT_EQ(m().lb_dic_num->Items()[0], row);  // the row keeps its time
  EXPECT_EQ(m().lb_user_word->Count(), 1);
  EXPECT_EQ(add_quietly(kSobaka), PairRegistration::already_registered);
}

TEST_F(PairRegisterTest, ASecondDictionaryIsAskedAndYesAddsOnlyItsUses) {
  // 狗 is not a built-in word and the pair has a note, so Japanese word, pair and note all get user
  // records whose uses can be counted per dictionary.
  add({.russian = u"собака", .rik = u"4", .japanese = u"狗", .reading = u"いぬ", .note_jp = u"古い字"});
  select_dictionary(1);
  // Counts of the shared records, taken while only the first dictionary uses them. They must stay
  // the same after Yes, while the use counts go from 1 to 2.
  const int32_t pairs = count_of("du03_0r"), words = count_of("du1_0rr"), japanese = count_of("du61_0r");
  // No: nothing changes.
  dialogs_.Reset();
  dialogs_.AnswerButton(IDNO);
  const FolderBytes before = snapshot_folder(voice());
  add({.russian = u"собака", .rik = u"4", .japanese = u"狗", .reading = u"いぬ", .note_jp = u"古い字"});
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"There is the same data in other User Dictionary. Do you "
                                                              u"registrate duplicated data to User Dictionary (Work)?"});
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
  // Yes: the second dictionary uses the first one's pair.
  dialogs_.Reset();
  dialogs_.AnswerButton(IDYES);
  add({.russian = u"собака", .rik = u"4", .japanese = u"狗", .reading = u"いぬ", .note_jp = u"古い字"});
  EXPECT_EQ(dialogs_.ShownTexts().back(), kCompleted);
  EXPECT_EQ(count_of("du03_0r"), pairs);
  EXPECT_EQ(count_of("du1_0rr"), words);
  EXPECT_EQ(count_of("du61_0r"), japanese);
  EXPECT_EQ(count_of("du03_8r"), 2);  // the pair's use by each dictionary
  EXPECT_EQ(count_of("du04_8r"), 2);  // its note's
  EXPECT_EQ(count_of("du61_8r"), 2);  // its Japanese word's, a user one
  EXPECT_EQ(count_of("du681_8"), 2);
  // The list now shown belongs to the second dictionary, yet its key is that of the first one's
  // pair: the entry id and the translation number are shared.
  EXPECT_EQ(list_items(m().lb_user_word_ndx), std::vector<UnicodeString>{key_of(kFirstWord, 1)});
  EXPECT_EQ(row_count(1), u"1");
  EXPECT_EQ(problems(), "");
}

TEST_F(PairRegisterTest, ANewTranslationOfAWordWithTwoGetsNumberThree) {
  // The built-in стол has translations 1 and 2, so the next free number is 3 although this is the
  // first pair in the user dictionary.
  add(builtin_stol(u"卓", u"たく"));
  EXPECT_EQ(list_items(m().lb_user_word_ndx), std::vector<UnicodeString>{key_of(stol_, 3)});
  EXPECT_EQ(count_of("du1_0rr"), 0);  // the built-in word
  // A fourth, a user one beside it, then gets 4, and the list keeps its keys in order.
  add(builtin_stol(u"デスク", u"ですく"));
  add({.russian = u"собака", .rik = u"4", .japanese = u"犬", .reading = u"いぬ"});
  // Built-in ids are lower than user ids, so both lines of стол come before собака; within стол
  // the translation number decides.
  EXPECT_EQ(list_items(m().lb_user_word_ndx),
            (std::vector<UnicodeString>{key_of(stol_, 3), key_of(stol_, 4), key_of(kFirstWord, 1)}));
  EXPECT_EQ(list_items(m().lb_user_word),
            (std::vector<UnicodeString>{u"стол / 卓 [たく]", u"стол / デスク [ですく]", u"собака / 犬 [いぬ]"}));
  EXPECT_EQ(problems(), "");
}

// The word's note is typed on the maintenance page only: without it the entry is found by the rest,
// with another one the pair gets an entry of its own.
TEST_F(PairRegisterTest, TheWordsNoteIsKeptOrMakesAnEntryOfItsOwn) {
  // The empty note still leads to the built-in стол, and the pair becomes its translation 3.
  EditorPair no_note = builtin_stol(u"卓", u"たく");
  no_note.note_ru = u"";
  add(no_note);
  // 机 [つくえ] is already translation 1 of стол, but the different note keeps the two apart: the pair
  // goes to a new entry and starts again at number 1.
  EditorPair other_note = builtin_stol(u"机", u"つくえ");
  other_note.note_ru = u"письменный";
  add(other_note);
  EXPECT_EQ(list_items(m().lb_user_word_ndx), (std::vector<UnicodeString>{key_of(stol_, 3), key_of(kFirstWord, 1)}));
  EXPECT_EQ(count_of("du04_8r"), 2);  // the built-in note of стол and the note of the new entry
  EXPECT_EQ(problems(), "");
}

TEST_F(PairRegisterTest, AnIdenticalBuiltInPairIsTakenSilentlyWithMessagesOff) {
  EXPECT_EQ(add_quietly(builtin_stol(u"机", u"つくえ")), PairRegistration::built_in);
  EXPECT_TRUE(dialogs_.ShownTexts().empty());
  // The dictionary only records its use of the built-in pair, so the use table grows to 1 while
  // the pair table stays empty.
  EXPECT_EQ(count_of("du03_0r"), 0);  // no pair record of its own
  EXPECT_EQ(count_of("du03_8r"), 1);
  EXPECT_EQ(list_items(m().lb_user_word_ndx), std::vector<UnicodeString>{key_of(stol_, 1)});
  // The caller saves the word list and the row.
  EXPECT_EQ(row_count(0), u"0");
  // Three bytes, the UTF-8 byte order mark alone, mean a saved list without lines: the new key is
  // so far only in the window.
  EXPECT_EQ(read_file(voice() + "uwn001.mp3"), "\xEF\xBB\xBF");
  // Does the caller's part, so that the word list files agree with the tables before the check
  // reads them.
  s_word_list_save(m());
  EXPECT_EQ(problems(), "");
  // With messages on, the question; the second time, the refusal.
  select_dictionary(1);
  dialogs_.AnswerButton(IDYES);
  add(builtin_stol(u"机", u"つくえ"));
  EXPECT_EQ(dialogs_.ShownTexts(), (std::vector<UnicodeString>{u"There is the same data in Basic Dictionary. Do you "
                                                               u"registrate duplicated data to User Dictionary (Work)?",
                                                               kCompleted}));
  dialogs_.Reset();
  add(builtin_stol(u"机", u"つくえ"));
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"There is the same data in this Dictionary."});
  EXPECT_EQ(problems(), "");
}

TEST_F(PairRegisterTest, AFileThatCannotBeOpenedEndsTheRegistrationAndLeavesEverythingAsItWas) {
  // Removed before the snapshot is taken, so the missing file itself does not show up as a
  // difference.
  std::filesystem::remove(voice() + "du1_1rr.mp3");
  const FolderBytes before = snapshot_folder(voice());
  add(kSobaka);
  EXPECT_EQ(dialogs_.ShownTexts(),
            std::vector<UnicodeString>{u"next_user_id: File " + Utf8ToUnicode(voice()) + u"du1_1rr.mp3 cannot be opened."});
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
  EXPECT_EQ(m().lb_user_word->Count(), 0);
  EXPECT_EQ(row_count(0), u"0");
}

// The import registers pair after pair with messages off inside its own change, and saves the word
// list and the row once at its end.
TEST_F(PairRegisterTest, RegistrationsWithMessagesOffJoinTheCallersChange) {
  // Opened before the first registration and committed after both saves, so all the pairs belong
  // to one change.
  UserDicChange change(m(), u"s_dic_import");
  EXPECT_EQ(add_quietly(kSobaka), PairRegistration::added);
  EXPECT_EQ(add_quietly(kSobaka), PairRegistration::already_registered);  // the file's pair again
  // Counted from 1, rik 1 of кот falls on the consonant к, while 2 of кошка falls on the vowel о.
  // A rejected pair ends neither the change nor the registrations after it.
  EXPECT_EQ(add_quietly({.russian = u"кот", .rik = u"1", .japanese = u"猫", .reading = u"ねこ"}),
            PairRegistration::rejected);  // the import goes on with the next pair
  EXPECT_EQ(add_quietly({.russian = u"кошка", .rik = u"2", .japanese = u"猫", .reading = u"ねこ"}),
            PairRegistration::added);
  EXPECT_TRUE(s_word_list_save(m()) && s_dic_row_upd(m()));
  EXPECT_TRUE(change.commit());
  EXPECT_TRUE(dialogs_.ShownTexts().empty());
  // Four calls, but only the two that returned added are counted.
  EXPECT_EQ(row_count(0), u"2");
  EXPECT_EQ(problems(), "");
}

TEST_F(PairRegisterTest, ARejectedPairWritesNothing) {
  const FolderBytes before = snapshot_folder(voice());
  add({.russian = u"кот", .rik = u"1", .japanese = u"猫", .reading = u"ねこ"});
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
  EXPECT_EQ(m().lb_user_word->Count(), 0);
  // The page stays where it was, because only a completed registration shows the list.
  EXPECT_EQ(m().PageControl2->ActivePage() == m().ts_user_list, false);
}

TEST_F(PairRegisterTest, WithoutACurrentDictionaryNothingIsRegistered) {
  // Zero stands for no current dictionary; the message must come before anything is written.
  m().ud_num = 0;
  const FolderBytes before = snapshot_folder(voice());
  add(kSobaka);
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"Please select a User Dictionary to register in."});
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
}

TEST_F(PairRegisterTest, AWordOf255TranslationsTakesNoMore) {
  // The number appended to 犬 makes each translation different, so none is refused as a repeat.
  // After 254 rounds the plain 犬 takes number 255, and 狗 would need 256. The loop stops at the
  // first failure and prints its k.
  for (int k = 1; k <= 254; ++k) {
    ASSERT_EQ(add_quietly({.russian = u"собака", .rik = u"4", .japanese = u"犬" + IntToStr(k), .reading = u"いぬ"}),
              PairRegistration::added)
        << k;
  }
  EXPECT_EQ(add_quietly({.russian = u"собака", .rik = u"4", .japanese = u"犬", .reading = u"いぬ"}),
            PairRegistration::added);  // number 255
  add({.russian = u"собака", .rik = u"4", .japanese = u"狗", .reading = u"いぬ"});
  EXPECT_EQ(dialogs_.ShownTexts(),
            std::vector<UnicodeString>{u"No more translation can be registered to this Russian word (255 at most)."});
  EXPECT_EQ(count_of("du03_0r"), 255);
}

TEST_F(PairRegisterTest, APhraseAndItsTextsAreRecordedForTheDictionary) {
  // The positions run through the whole phrase, comma and space included: 2 is the а of Да and 8
  // the first е of конечно.
  add({.russian = u"Да, конечно", .rik = u"2", .rik2 = u"8", .japanese = u"はい、もちろん", .reading = u"はいもちろん"});
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{kCompleted});
  EXPECT_EQ(list_items(m().lb_user_word), std::vector<UnicodeString>{u"Да, конечно / はい、もちろん [はいもちろん]"});
  EXPECT_EQ(count_of("du1b_8r"), 1);
  EXPECT_EQ(count_of("du1c_8r"), 3);  // a use per word
  EXPECT_EQ(count_of("du8_8rr"), 3);  // every word a user text
  EXPECT_EQ(count_of("du681_8"), 1);
  EXPECT_EQ(count_of("du682_8"), 1);
  EXPECT_EQ(problems(), "");
}

}  // namespace
