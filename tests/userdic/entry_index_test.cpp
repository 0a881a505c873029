/*
 * Checks how a typed Russian or Japanese entry becomes an entry id: an existing built-in or user
 * entry is found, otherwise records and index entries are added to the user files. The tests call
 * the look-up functions directly and then read the files back byte by byte, with folder snapshots
 * showing that finding an entry writes nothing. A Russian call also leaves its texts in
 * n_ent_words and i_ent_words. For a single word n_ent_words is the text's number, for a phrase it
 * is the count of words, whose numbers follow in i_ent_words from index 1.
 */
#include "userdic/entry_index.h"

#include <gtest/gtest.h>

#include "store/be_fields.h"
#include "store/records.h"
#include "store/word_key_lookup.h"
#include "tests/support/folder_snapshot.h"
#include "tests/userdic/registration_fixture.h"
#include "tools/dictbuild/user_files.h"
#include "view/headword_text.h"

namespace {

// User numbers start here for words, and user texts start at the same value, so a word or text
// number below it is a built-in one. Phrases have a range of their own.
constexpr int32_t kFirstWord = 0x1000001;
constexpr int32_t kFirstPhrase = 0x2000001;

class EntryIndexTest : public RegistrationTest {
 protected:
  void SetUp() override {
    RegistrationTest::SetUp();
    m().ud_use = 1;
    m().disp_mode = 0;
  }
  // Looks the text up without adding it: the fourth argument is 0, where a call that adds a new
  // text passes 1.
  int32_t word_number(const UnicodeString& key) { return f_key_find(m(), key, word_key::kRussianWord, 0, 0); }

  // The records of a counted user file: each `width` bytes from byte 4.
  std::vector<std::string> records(const std::string& stored, int width) {
    // The file starts with a four-byte big-endian count, and it must be present for the read
    // below. With a width of 49 the records start at bytes 4, 53, 102 and so on.
    const std::string bytes = user_file(stored);
    std::vector<std::string> out;
    const uint32_t count = static_cast<uint32_t>(be_get(reinterpret_cast<const uint8_t*>(bytes.data()), 4));
    for (uint32_t k = 0; k < count; ++k) out.push_back(bytes.substr(4 + k * width, static_cast<size_t>(width)));
    return out;
  }
  static int32_t field(const std::string& record, int at, int width) {
    return be_get(reinterpret_cast<const uint8_t*>(record.data()) + at, width);
  }
  // While a slot is switched to a user file its built-in handle is parked. A handle still parked
  // after a call would leave later reads on the wrong file.
  bool handles_on_builtin() {
    for (DataHandle parked : m().fp_parked) {
      if (parked != nullptr) return false;
    }
    return true;
  }
};

// Starts count from 1 and include blanks and marks, because stress positions are given on the same
// scale. Two blanks in a row make no empty word: in the third case the second word simply starts
// at 5.
TEST_F(EntryIndexTest, TextsSplitAtBlanksAndTrailingMarksBecomeWordsOfTheirOwn) {
  struct Case {
    const char16_t* text;
    std::vector<std::pair<UnicodeString, int>> words;  // word, start
  };
  const Case cases[] = {
      {u"Да, конечно", {{u"Да", 1}, {u",", 3}, {u"конечно", 5}}},
      {u"Стоп!", {{u"Стоп", 1}, {u"!", 5}}},
      {u"да  нет", {{u"да", 1}, {u"нет", 5}}},
      {u",", {{u",", 1}}},
      {u"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<UnicodeString, int>> got;
    for (const EntryWord& w : split_entry_words(c.text)) got.push_back({w.text, w.start});
    EXPECT_EQ(got, c.words) << UnicodeToUtf8(c.text);
  }
}

TEST_F(EntryIndexTest, TheFirstUserWordGetsTheFirstIdAndItsRecordAndIndexes) {
  m().cb_hin->SetText(u"女性名詞");
  const int32_t id = f_ud_i_mid(m(), u"Собака", 4, 0, 0, true);
  EXPECT_EQ(id, kFirstWord);
  const int32_t text = word_number(u"собака");
  // The text is stored in lower case; the capital is kept apart, in the entry's record.
  EXPECT_EQ(text, kFirstWord);  // the first user text
  EXPECT_EQ(m().n_ent_words, text);
  const std::vector<std::string> words = records("du1_0rr", 49);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(field(words[0], 0, 4), id);
  EXPECT_EQ(field(words[0], 4, 4), text);
  EXPECT_EQ(field(words[0], 8, 1), 4);   // the part of speech
  EXPECT_EQ(field(words[0], 13, 1), 4);  // stress 1
  EXPECT_EQ(field(words[0], 15, 4), 1);  // the capital С
  // Both indexes end in the byte address of the record, 4 for the first one since it follows the
  // count. The first index leads with the id, the second with the text and then the id.
  EXPECT_EQ(records("du1_1rr", 8), std::vector<std::string>{words[0].substr(0, 4) + std::string("\0\0\0\x04", 4)});
  EXPECT_EQ(records("du1_2rr", 12), std::vector<std::string>{words[0].substr(4, 4) + words[0].substr(0, 4) +
                                                             std::string("\0\0\0\x04", 4)});
  EXPECT_TRUE(handles_on_builtin());
  EXPECT_EQ(step_problems(), "");
}

// An entry is the same only if text, stress, capitals, part of speech and note all agree. Each
// variation below changes one of them and takes the next id, while repeating the call with note 77
// finds id + 3 again.
TEST_F(EntryIndexTest, ARepeatedWordIsFoundAndWritesNothing) {
  const int32_t id = f_ud_i_mid(m(), u"собака", 2, 0, 0, true);
  const FolderBytes before = snapshot_folder(voice());
  EXPECT_EQ(f_ud_i_mid(m(), u"собака", 2, 0, 0, true), id);
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
  // Another stress, capitals, part of speech or note makes another entry.
  EXPECT_EQ(f_ud_i_mid(m(), u"собака", 4, 0, 0, true), id + 1);
  EXPECT_EQ(f_ud_i_mid(m(), u"Собака", 2, 0, 0, true), id + 2);
  EXPECT_EQ(f_ud_i_mid(m(), u"собака", 2, 0, 77, true), id + 3);
  EXPECT_EQ(f_ud_i_mid(m(), u"собака", 2, 0, 77, true), id + 3);
  m().cb_hin->SetText(u"女性名詞");
  EXPECT_EQ(f_ud_i_mid(m(), u"собака", 2, 0, 0, true), id + 4);
  EXPECT_EQ(step_problems(), "");
}

TEST_F(EntryIndexTest, ABuiltInWordAndPhraseAreUsedWhenEverythingMatches) {
  m().cb_hin->SetText(u"男性名詞");
  const int32_t note = f_mid_find(m(), u"мебель");
  ASSERT_GT(note, 0);
  EXPECT_EQ(f_ud_i_mid(m(), u"стол", 3, 0, note, true), stol_);
  m().cb_hin->SetText(u"-----");
  EXPECT_EQ(f_ud_i_mid(m(), u"добрый день", 2, 9, 0, true), dobryi_den_);
  // Four zero bytes are a count of 0: neither a word nor a phrase record was added.
  EXPECT_EQ(user_file("du1_0rr"), std::string(4, '\0'));  // nothing was made
  EXPECT_EQ(user_file("du1b_0r"), std::string(4, '\0'));
  // Without a note the word is found all the same; with another note it is another entry, a user
  // word of the built-in text.
  m().cb_hin->SetText(u"男性名詞");
  EXPECT_EQ(f_ud_i_mid(m(), u"стол", 3, 0, 0, true), stol_);
  EXPECT_EQ(f_ud_i_mid(m(), u"стол", 3, 0, f_mid_find_add(m(), u"стул"), true), kFirstWord);
  // The new entry reuses the built-in text, so its text number stays below the user range although
  // its own id is in it.
  EXPECT_EQ(m().n_ent_words, word_number(u"стол"));
  EXPECT_LT(m().n_ent_words, kFirstWord);
}

// The whole hyphenated text is looked for first, as a word or a stored phrase. If neither exists,
// its parts become the words of a new phrase. Stress positions count the hyphen too: 10 is the о
// in японский.
TEST_F(EntryIndexTest, AHyphenatedWordStaysWholeWhenStoredAndIsSplitWhenNot) {
  m().cb_hin->SetText(u"形容詞");
  const int32_t whole = f_ud_i_mid(m(), u"русско-японский", 2, 10, 0, true);
  EXPECT_LT(whole, kFirstWord);  // the built-in adjective
  m().cb_hin->SetText(u"-----");
  EXPECT_EQ(f_ud_i_mid(m(), u"кто-нибудь", 3, 8, 0, true), kto_nibud_);  // a built-in hyphenated phrase
  const int32_t parts = f_ud_i_mid(m(), u"северо-запад", 4, 0, 0, true);
  EXPECT_EQ(parts, kFirstPhrase);
  EXPECT_EQ(m().n_ent_words, 2);
  EXPECT_EQ(m().i_ent_words[1], word_number(u"северо"));
  EXPECT_EQ(m().i_ent_words[2], word_number(u"запад"));
  const std::vector<std::string> headers = records("du1b_0r", 24);
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(field(headers[0], 5, 1), 1);   // the parts of one hyphenated word
  EXPECT_EQ(field(headers[0], 15, 1), 2);  // two words
  // The mark in the header lets the text be put together again with a hyphen where an ordinary
  // phrase has a blank.
  EXPECT_EQ(i_mid2tan1(m(), parts, 8), u"северо-запад");
  EXPECT_EQ(step_problems(), "");
}

TEST_F(EntryIndexTest, APhraseSplitsOffItsCommaAndEachWordTakesTheStressAtItsPlace) {
  // Stress 2 on the а of Да, 8 on the е of конечно (its fourth letter).
  const int32_t id = f_ud_i_mid(m(), u"Да, конечно", 2, 8, 0, true);
  EXPECT_EQ(id, kFirstPhrase);
  EXPECT_EQ(m().n_ent_words, 3);
  const std::vector<std::string> links = records("du1c_0r", 21);
  ASSERT_EQ(links.size(), 3u);
  // A stress is turned from a place in the phrase into a place in its word: конечно starts at 5,
  // so 8 becomes 8 - 5 + 1 = 4. The comma holds neither stress and gets 0.
  const std::pair<UnicodeString, int> expected[] = {{u"да", 2}, {u",", 0}, {u"конечно", 4}};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q + 1);
    EXPECT_EQ(field(links[q], 0, 4), id);
    EXPECT_EQ(field(links[q], 4, 1), q + 1);
    EXPECT_EQ(field(links[q], 5, 4), word_number(expected[q].first));
    EXPECT_EQ(field(links[q], 5, 4), m().i_ent_words[static_cast<size_t>(q + 1)]);
    EXPECT_EQ(field(links[q], 19, 1), expected[q].second);
    EXPECT_EQ(field(links[q], 20, 1), 0);
  }
  EXPECT_EQ(field(links[0], 13, 4), 1);  // the capital Д
  // Each of the three links has its own entry in both indexes.
  EXPECT_EQ(records("du1c_1r", 9).size(), 3u);
  EXPECT_EQ(records("du1c_3r", 13).size(), 3u);
  // The same phrase again is found; the stresses in the other order too.
  const FolderBytes before = snapshot_folder(voice());
  EXPECT_EQ(f_ud_i_mid(m(), u"Да, конечно", 2, 8, 0, true), id);
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
  EXPECT_EQ(f_ud_i_mid(m(), u"да, конечно", 2, 8, 0, true), id + 1);  // other capitals
  EXPECT_EQ(step_problems(), "");
}

// The chosen part of speech is dropped, leaving 0 in the header, and the user is told. With
// messages off the same happens silently.
TEST_F(EntryIndexTest, APhraseKeepsNoPartOfSpeechAndSaysSo) {
  m().cb_hin->SetText(u"男性名詞");
  f_ud_i_mid(m(), u"белый дом", 2, 0, 0, true);
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"In case of hyphen word, phrase, or sentence Part of "
                                                              u"speech shall not be registered to user dictionary."});
  EXPECT_EQ(field(records("du1b_0r", 24)[0], 4, 1), 0);
  dialogs_.Reset();
  // Another phrase is used because the first one exists by now and would merely be found.
  f_ud_i_mid(m(), u"чёрный дом", 2, 0, 0, false);
  EXPECT_TRUE(dialogs_.ShownTexts().empty());
}

TEST_F(EntryIndexTest, AnUnknownWordWithAPeriodIsAskedAbout) {
  // No: the period is a word of its own.
  dialogs_.AnswerButton(IDNO);
  // Just the last period is in question. After No the inner one stays, giving the three words
  // "т.д", "." and "да".
  f_ud_i_mid(m(), u"т.д. да", 0, 0, 0, true);
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"Do you register 'т.д.' as a word with period(.)? (In "
                                                              u"case 'т.д'and period(.)are registered as separare "
                                                              u"words, please select 'No'.)"});
  EXPECT_EQ(m().n_ent_words, 3);
  EXPECT_EQ(m().i_ent_words[1], word_number(u"т.д"));
  EXPECT_EQ(m().i_ent_words[2], word_number(u"."));
  // Yes, and with messages off without a question: the word keeps its period.
  dialogs_.Reset();
  dialogs_.AnswerButton(IDYES);
  // Each step takes a new abbreviation, since one already stored with its period would no longer
  // be unknown.
  f_ud_i_mid(m(), u"т.п. да", 0, 0, 0, true);
  EXPECT_EQ(m().n_ent_words, 2);
  EXPECT_EQ(m().i_ent_words[1], word_number(u"т.п."));
  dialogs_.Reset();
  f_ud_i_mid(m(), u"т.е. да", 0, 0, 0, false);
  EXPECT_TRUE(dialogs_.ShownTexts().empty());
  EXPECT_EQ(m().i_ent_words[1], word_number(u"т.е."));
}

// A word in more phrases than a run list holds: the phrase is still found among them.
TEST_F(EntryIndexTest, AWordOfManyPhrasesIsFoundInEveryOne) {
  dictbuild::UserRussian u;
  // Writes k in base 30 after с, lowest digit first, with а as 0: 1100 is 20, 6, 1 and gives
  // "сфжб". Different k give different words, so the phrases share nothing but да.
  auto name = [](int k) {
    UnicodeString word = u"с";
    for (; k > 0; k /= 30) word += static_cast<char16_t>(u'а' + k % 30);
    return word;
  };
  for (int k = 1; k <= 1100; ++k) u.phrases.push_back({.parts = {{u"да"}, {name(k)}}});
  // The files are replaced on disk, so they are closed first and opened again afterwards; handles
  // kept open would not belong to the new files.
  fx_->close();
  dictbuild::write_user_files(u, voice());
  fx_->open(m());
  // Phrases are numbered in the order they were added, so number k has the id kFirstPhrase + k -
  // 1. The last one is asked for, the furthest along the list for да.
  EXPECT_EQ(f_ud_i_mid(m(), u"да " + name(1100), 0, 0, 0, true), kFirstPhrase + 1099);
}

// A Japanese entry is the pair of a written text and a reading. Both texts here are already
// stored, but their combination is new, so one word record is added.
TEST_F(EntryIndexTest, AJapaneseWordIsFoundOrMadeWithItsThreeIndexes) {
  const int32_t tsukue = f_key_find(m(), u"机", word_key::kJapaneseWord, 0, 0);
  const int32_t reading = f_key_find(m(), u"つくえ", word_key::kReading, 0, 0);
  EXPECT_EQ(f_ud_i_mid_jp(m(), tsukue, reading), tsukue_);  // the built-in word
  const int32_t taku = f_key_find(m(), u"たく", word_key::kReading, 0, 0);
  const int32_t id = f_ud_i_mid_jp(m(), tsukue, taku);      // 机 read たく: a user word
  EXPECT_EQ(id, kFirstWord);
  EXPECT_TRUE(handles_on_builtin());
  const std::vector<std::string> words = records("du61_0r", 23);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(field(words[0], 0, 4), id);
  EXPECT_EQ(field(words[0], 4, 4), tsukue);
  EXPECT_EQ(field(words[0], 8, 4), taku);
  // Each index gets exactly one entry of eight bytes for the new word.
  for (const char* index : {"du61_1r", "du61_2r", "du61_3r"}) EXPECT_EQ(records(index, 8).size(), 1u) << index;
  const FolderBytes before = snapshot_folder(voice());
  // The same pair now has to be found through those indexes, leaving the files unchanged.
  EXPECT_EQ(f_ud_i_mid_jp(m(), tsukue, taku), id);
  EXPECT_EQ(folder_difference(before, snapshot_folder(voice())), "");
  EXPECT_EQ(step_problems(), "");
}

}  // namespace
