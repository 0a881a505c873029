// Overwriting an opened pair: what changes, what is refused, and what the files hold afterwards,
// checked against the tests' writer for the pairs as they should then stand.
#include "userdic/pair_overwrite.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/messages.h"
#include "store/be_fields.h"
#include "store/file_catalogue.h"
#include "store/write_points.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/main_window_fixture.h"
#include "tests/userdic/userdic_fixture.h"
#include "userdic/pair_records.h"

namespace {

using udic_fixture::PairSpec;
using udic_fixture::UserDictionaries;

// The messages in English, which SetUp selects with disp_mode = 0.
const UnicodeString kCompleted = u"Registration has completed.";
const UnicodeString kRefused = u"Information of russian word/phrase shall not be modified.";
const UnicodeString kNoChange = u"There is no modification.";
const UnicodeString kSameHere = u"There is the same Japahese translation.";

struct Listing {
  int32_t dic;
  PairSpec pair;
};

// The listings of the model, by name.
enum : size_t { kPtitsa, kYolka, kMoskva1, kMoskva2, kStol, kPtitsa2, kListings };

// Each test opens a listing, edits controls, saves and compares the files with model(change), the
// same dictionaries built afresh with the expected difference. Comparing descriptions instead of
// bytes leaves the records free to stand elsewhere in the files.
class PairOverwriteTest : public BuiltUserDicTest {
 protected:
  // The order matters: install() comes before the built-in note is read, and the note before
  // model(), whose listing of "стол" uses it. The user files are written last.
  void SetUp() override {
    BuiltUserDicTest::SetUp();
    add_table_words();
    install();
    m().disp_mode = 0;
    furniture_ = builtin_pair_note();
    write_user_dictionaries(model());
  }

  // The dictionaries as written, or as `change` leaves them: it may add words, texts and notes
  // (after the ones every model has, so ids agree) and change the listings.
  UserDictionaries model(const std::function<void(UserDictionaries&, std::vector<Listing>&)>& change = {}) {
    // Ids follow the order of the add calls, so a new word, text or note that all models need
    // belongs here, while one for a single test belongs in its change function.
    UserDictionaries u;
    u.add_dictionary(1, u"Первый");
    u.add_dictionary(2, u"Второй");
    tori_ = u.add_japanese(u"鳥", u"とり");
    tsubasa_ = u.add_japanese(u"翼", u"つばさ");
    old_ = u.add_note(u"古い");
    const int32_t ptitsa = u.add_word({.text = u"птица", .rik = 3});
    const int32_t yolka = u.add_word({.text = u"елка", .rik = 101, .note = old_});  // ёлка, stressed on its ё
    const int32_t moskva = u.add_word({.text = u"Москва", .rik = 6});
    // Used for both dictionaries, so they share one pair. That sharing decides whether a save may
    // overwrite the record or has to make a new one.
    const PairSpec bird = {.i_mid = ptitsa, .i_mid_jp = tori_, .translation = u"鳥", .row = u"птица / 鳥 [とり]"};
    // In the order of the enum, whose names index this vector.
    std::vector<Listing> l = {
        {1, bird},
        {1, {.i_mid = yolka, .i_mid_jp = tori_, .field = 3, .translation = u"【航空学】鳥", .row = u"ёлка / 【航空学】鳥 [とり]"}},
        {1, {.i_mid = moskva, .s_r2j = 1, .i_mid_jp = inu_, .translation = u"犬", .row = u"Москва / 犬 [いぬ]"}},
        {1, {.i_mid = moskva, .s_r2j = 2, .i_mid_jp = tsubasa_, .translation = u"翼", .row = u"Москва / 翼 [つばさ]"}},
        {1, {.i_mid = stol_, .s_r2j = 1, .i_mid_jp = tsukue_, .i_dsc = furniture_, .translation = u"机",
             .row = u"стол / 机 [つくえ]", .builtin = true}},
        {2, bird},
    };
    // Runs after the common words and before the pairs are added, so its own additions get later
    // ids and its edits of the listings reach the writer.
    if (change) change(u, l);
    for (const Listing& x : l) u.add_pair(x.dic, x.pair);
    // Each call replaces listings_, also with a changed set. open() takes its key from there, so
    // after model(change) it looks for the pair as changed.
    listings_ = l;
    return u;
  }

  // Opens listing x in the editor as "編集" does.
  void open(size_t x) {
    const Listing& l = model_listing(x);
    select_dictionary(l.dic);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_GE(select_pair(pair_key_line(m(), {l.pair.i_mid, l.pair.s_r2j})), 0);
    m().b_word_edit->Click();
    ASSERT_EQ(m().PageControl2->ActivePage(), m().ts_user);
  }
  const Listing& model_listing(size_t x) {
    if (listings_.empty()) model();
    return listings_[x];
  }

  void save() { m().b_word_save->Click(); }
  // Gives an empty text when nothing was shown, so that the comparison fails instead of back()
  // being called on an empty vector.
  UnicodeString last_message() { return dialogs_.ShownTexts().empty() ? UnicodeString() : dialogs_.ShownTexts().back(); }

  int32_t furniture_ = 0, tori_ = 0, tsubasa_ = 0, old_ = 0;
  std::vector<Listing> listings_;
};

TEST_F(PairOverwriteTest, ChangingOnlyTheNoteMovesThePairToANewRecordWithTheNewNote) {
  open(kPtitsa);
  // Size of the pair file before the save, to see below that a record was added.
  const int64_t pairs_before = read_file(m().path_user[uf::du03_0]).size();
  m().Memo5->SetText(u"часто");
  save();
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{kCompleted});
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
  EXPECT_EQ(problems(), "");
  // Dictionary 2 lists the same pair: it keeps it, and this dictionary gets translation 2.
  const UserDictionaries after = model([](UserDictionaries& u, std::vector<Listing>& l) {
    // Translation 1 stays with dictionary 2, so the changed pair takes the next number, 2.
    l[kPtitsa].pair.s_r2j = 2;
    l[kPtitsa].pair.i_dsc = u.add_note(u"часто");
  });
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(after));
  // The old record is still in use by dictionary 2, so the new one makes the file longer.
  EXPECT_GT(static_cast<int64_t>(read_file(m().path_user[uf::du03_0]).size()), pairs_before);
}

// No other dictionary lists these pairs, so s_r2j stays as it was in all the expected listings.
TEST_F(PairOverwriteTest, APairOfThisDictionaryAloneIsOverwrittenInItsPlace) {
  struct Case {
    const char* what;
    size_t listing;
    // edit acts on the open editor and expected makes the same change in the model; the two must
    // be kept in step.
    std::function<void(TfMain&)> edit;
    std::function<void(UserDictionaries&, std::vector<Listing>&)> expected;
  };
  const Case cases[] = {
      {"the note", kMoskva2, [](TfMain& m) { m.Memo5->SetText(u"столица"); },
       [](UserDictionaries& u, std::vector<Listing>& l) { l[kMoskva2].pair.i_dsc = u.add_note(u"столица"); }},
      {"the field to ----", kYolka, [](TfMain& m) { m.cb_cate->SetText(u"----"); },
       [](UserDictionaries&, std::vector<Listing>& l) {
         // Without a field the prefix 【航空学】 goes from both the stored translation and the row.
         l[kYolka].pair.field = 0;
         l[kYolka].pair.translation = u"鳥";
         l[kYolka].pair.row = u"ёлка / 鳥 [とり]";
       }},
      {"a new text and reading", kMoskva2, [](TfMain& m) { m.e_new_word_jp->SetText(u"首都"); m.e_new_word_yomi->SetText(u"シュト"); },
       [](UserDictionaries& u, std::vector<Listing>& l) {
         // The reading is typed in katakana and stored in hiragana.
         l[kMoskva2].pair.i_mid_jp = u.add_japanese(u"首都", u"しゅと");
         l[kMoskva2].pair.translation = u"首都";
         l[kMoskva2].pair.row = u"Москва / 首都 [しゅと]";
       }},
      {"a built-in Japanese word", kMoskva2, [](TfMain& m) { m.e_new_word_jp->SetText(u"机"); m.e_new_word_yomi->SetText(u"つくえ"); },
       [this](UserDictionaries&, std::vector<Listing>& l) {
         // The text and reading match a built-in word, so the pair points to that word's id and no
         // user word is added.
         l[kMoskva2].pair.i_mid_jp = tsukue_;
         l[kMoskva2].pair.translation = u"机";
         l[kMoskva2].pair.row = u"Москва / 机 [つくえ]";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closes the user files of the case before and opens the installation again before they are
    // rewritten. The plain model() also puts back the listings that the last comparison changed.
    close_store_files(m());
    fx_->open(m());
    write_user_dictionaries(model());
    dialogs_.Reset();
    open(c.listing);
    c.edit(m());
    save();
    EXPECT_EQ(last_message(), kCompleted);
    EXPECT_EQ(problems(), "");
    EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model(c.expected)));
  }
}

TEST_F(PairOverwriteTest, NothingIsWrittenWhenTheSaveIsRefused) {
  struct Case {
    const char* what;
    size_t listing;
    std::function<void(TfMain&)> edit;
    UnicodeString message;
  };
  // A pair's Russian side is fixed here: word, stresses, part of speech and the word's note are
  // refused one by one. 犬 is refused because it is already translation 1 of "Москва", with the
  // same reading and no note.
  const Case cases[] = {
      {"no change", kYolka, [](TfMain&) {}, kNoChange},
      {"the Russian word", kYolka, [](TfMain& m) { m.e_new_word_ru->SetText(u"ёлки"); }, kRefused},
      {"stress 1", kYolka, [](TfMain& m) { m.e_rik->SetText(u"4"); }, kRefused},
      {"stress 2", kYolka, [](TfMain& m) { m.e_rik2->SetText(u"4"); }, kRefused},
      {"the part of speech", kYolka, [](TfMain& m) { m.cb_hin->SetText(u"女性名詞"); }, kRefused},
      {"the word's note", kYolka, [](TfMain& m) { m.Memo4->SetText(u"новая"); }, kRefused},
      {"another translation's text", kMoskva2, [](TfMain& m) { m.e_new_word_jp->SetText(u"犬"); m.e_new_word_yomi->SetText(u"いぬ"); },
       kSameHere},
      {"an empty translation", kMoskva2, [](TfMain& m) { m.e_new_word_jp->SetText(u""); }, u"Please input Japanese translation."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opening again loads the stored values, so the refused edit of the case before does not carry
    // over.
    open(c.listing);
    // Taken after opening and compared byte by byte: a refused save must not touch even parts that
    // a description would leave out.
    const FolderBytes before = snapshot_folder(voice());
    dialogs_.Reset();
    c.edit(m());
    save();
    EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{c.message});
    EXPECT_EQ(folder_difference(snapshot_folder(voice()), before), "");
  }
}

TEST_F(PairOverwriteTest, AWordWithYoIsOverwritten) {
  open(kYolka);
  EXPECT_EQ(m().e_new_word_ru->Text(), u"ёлка");
  // The files hold "елка" with 101 while the editor shows "ёлка". The save has to see these as the
  // same word, or it would refuse the change of note as a change of the Russian word.
  m().Memo5->SetText(u"зимой");
  save();
  EXPECT_EQ(last_message(), kCompleted);
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()),
            described(model([](UserDictionaries& u, std::vector<Listing>& l) { l[kYolka].pair.i_dsc = u.add_note(u"зимой"); })));
}

TEST_F(PairOverwriteTest, AnOldUserJapaneseWordThatNoPairUsesGoes) {
  open(kMoskva2);  // the only pair of 翼
  m().e_new_word_jp->SetText(u"犬");
  m().e_new_word_yomi->SetText(u"いぬ");
  // Without a note, 犬 would repeat translation 1 of this word and be refused; a different note
  // makes it a translation of its own.
  m().Memo5->SetText(u"собака");  // not the same as translation 1 any more
  save();
  EXPECT_EQ(last_message(), kCompleted);
  EXPECT_EQ(problems(), "");
  // The files start with a big-endian number that must now be 1: of the user words 鳥 and 翼, only 鳥
  // is left.
  for (int slot : {uf::du61_1, uf::du61_2, uf::du61_3}) {
    EXPECT_EQ(be_get(reinterpret_cast<const uint8_t*>(read_file(m().path_user[slot]).data()), 4), 1) << slot;
  }
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model([this](UserDictionaries& u, std::vector<Listing>& l) {
              l[kMoskva2].pair.i_mid_jp = inu_;
              l[kMoskva2].pair.i_dsc = u.add_note(u"собака");
              l[kMoskva2].pair.translation = u"犬";
              l[kMoskva2].pair.row = u"Москва / 犬 [いぬ]";
            })));
}

TEST_F(PairOverwriteTest, ASharedPairChangedInOneDictionaryOpensUnchangedInTheOther) {
  // Opened from dictionary 2, whose only pair is also in dictionary 1.
  open(kPtitsa2);
  m().e_new_word_jp->SetText(u"小鳥");
  m().e_new_word_yomi->SetText(u"ことり");
  save();
  EXPECT_EQ(last_message(), kCompleted);
  EXPECT_EQ(list_items(m().lb_user_word), std::vector<UnicodeString>{u"птица / 小鳥 [ことり]"});
  // The key line changes with the row: word 16777217, now translation 2. A key still ending in 001
  // would open dictionary 1's pair.
  EXPECT_EQ(list_items(m().lb_user_word_ndx), std::vector<UnicodeString>{u"016777217002"});
  EXPECT_EQ(m().ls_r2j->Caption(), u"2");  // the editor's copies hold the pair as saved
  EXPECT_EQ(problems(), "");
  // Dictionary 1 must still find translation 1 with its old text and reading.
  open(kPtitsa);
  EXPECT_EQ(m().e_new_word_jp->Text(), u"鳥");
  EXPECT_EQ(m().e_new_word_yomi->Text(), u"とり");
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model([](UserDictionaries& u, std::vector<Listing>& l) {
              l[kPtitsa2].pair.s_r2j = 2;
              l[kPtitsa2].pair.i_mid_jp = u.add_japanese(u"小鳥", u"ことり");
              l[kPtitsa2].pair.translation = u"小鳥";
              l[kPtitsa2].pair.row = u"птица / 小鳥 [ことり]";
            })));
}

TEST_F(PairOverwriteTest, ABuiltInPairBecomesANewTranslationOfThisDictionary) {
  open(kStol);
  m().Memo5->SetText(u"рабочий");
  save();
  EXPECT_EQ(last_message(), kCompleted);
  EXPECT_EQ(problems(), "");
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model([](UserDictionaries& u, std::vector<Listing>& l) {
              // The built-in translation 1 stays, so the user's version becomes translation 2 of
              // the same built-in word.
              l[kStol].pair.s_r2j = 2;
              l[kStol].pair.builtin = false;
              l[kStol].pair.i_dsc = u.add_note(u"рабочий");
            })));
}

TEST_F(PairOverwriteTest, ASecondSaveComparesWithThePairAsSaved) {
  open(kMoskva2);
  m().Memo5->SetText(u"столица");
  save();
  dialogs_.Reset();
  // The first save went back to the list. Only the page is switched here, without opening the pair
  // again, so the editor's copies are those that the save left.
  m().PageControl2->SetActivePage(m().ts_user);
  save();
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{kNoChange});
  // The pair was opened with an empty note, so this would count as no change if the save still
  // compared with the values first opened.
  m().Memo5->SetText(u"");
  save();
  EXPECT_EQ(last_message(), kCompleted);
  EXPECT_EQ(problems(), "");
  // The listing is back to what it was, but the note text added by the first save stays in the
  // files.
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model([](UserDictionaries& u, std::vector<Listing>&) {
              u.add_note(u"столица");  // stored once, used no more
            })));
}

TEST_F(PairOverwriteTest, AFailedWriteLeavesThePairAsItWas) {
  open(kMoskva2);
  const FolderBytes before = snapshot_folder(voice());
  m().e_new_word_jp->SetText(u"首都");
  m().e_new_word_yomi->SetText(u"しゅと");
  dialogs_.Reset();
  int data_writes = 0;
  // Returning false makes a write fail. Only data writes are counted, since || skips the count for
  // other kinds; six succeed and the seventh fails, so there is work to undo.
  set_write_point_hook([&](WriteKind kind, const std::string&) { return kind != WriteKind::data || ++data_writes != 7; });
  save();
  // Removes the hook before anything else, so that later writes are not affected.
  set_write_point_hook({});
  EXPECT_EQ(folder_difference(snapshot_folder(voice()), before), "");
  ASSERT_EQ(dialogs_.ShownTexts().size(), 1u);
  EXPECT_NE(dialogs_.ShownTexts()[0].find(u" cannot be written."), UnicodeString::npos);
  // Row 4 although kMoskva2 is 3: the list is not in the order of the enum, so do not index it
  // with those names.
  EXPECT_EQ(list_items(m().lb_user_word)[4], u"Москва / 翼 [つばさ]");
}

}  // namespace
