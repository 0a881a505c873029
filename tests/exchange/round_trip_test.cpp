// The round trip of a user dictionary: 2,500 pairs registered through the pair editor in one
// installation, exported, checked by the independent reader and the data check, imported into a
// second installation, and there every pair the same, field by field, as the pair editor opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/main_form.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "exchange/udic_switch.h"
#include "exchange/vud_check.h"
#include "exchange/vud_import.h"
#include "platform/forms.h"
#include "store/data_file.h"
#include "tests/exchange/exchange_fixture.h"
#include "tests/support/editor_pair.h"
#include "tests/support/udic_check.h"
#include "tests/support/vud_validator.h"
#include "userdic/dic_page.h"
#include "userdic/pair_editor.h"
#include "userdic/pair_register.h"
#include "userdic/user_change.h"
#include "userdic/word_list.h"

namespace {

constexpr int kPairs = 2500;

UnicodeString letters(int k, const UnicodeString& alphabet, int length) {
  UnicodeString word;
  for (int i = 0; i < length; ++i, k /= static_cast<int>(alphabet.size()))
    word += alphabet[static_cast<size_t>(k) % alphabet.size()];
  return word;
}

// The pairs registered: user words in the five parts of speech below, with ё now and then, phrases
// with a comma and a stress in their second word, the built-in word дом with new translations,
// both notes, a note equal to a built-in one, subject fields, and kanji above U+7FFF.
std::vector<EditorPair> generated_pairs(int n) {
  const UnicodeString pos[] = {u"男性名詞", u"女性名詞", u"形容詞", u"不完了体動詞", u"副詞"};
  std::vector<EditorPair> pairs;
  for (int k = 0; k < n; ++k) {
    EditorPair f;
    const UnicodeString c = letters(k, u"бвгдклмнпрстфхц", 3);  // three consonants
    const UnicodeString stem = c.substr(0, 1) + u"и" + c.substr(1, 1) + u"у" + c.substr(2, 1);
    if (k % 50 == 7) {
      f.russian = u"се" + stem + u"ая, ко" + stem + u"ка";  // a phrase of two words
      f.rik = u"2";
      f.rik2 = IntToStr(static_cast<int64_t>(stem.size() + 8));
      f.pos = u"-----";
    } else if (k % 97 == 3) {
      f.russian = u"дом";
      f.rik = u"2";
      f.rik2 = u"0";
      f.pos = u"男性名詞";
    } else {
      f.russian = (k % 7 == 0 ? u"ё" : u"а") + stem + u"о";
      f.rik = k % 7 == 0 ? u"1" : u"3";
      f.rik2 = u"0";
      f.pos = pos[k % 5];
    }
    f.field = k % 5 == 0 ? UnicodeString(u"建築") : UnicodeString(u"----");
    f.japanese = u"語" + letters(k, u"読猫犬鳥花山川海空雨", 4);
    f.reading = letters(k, u"あいうえおかきくけこ", 5);
    if (k % 10 == 0) f.note_ru = u"説明" + letters(k, u"一二三四五", 3);
    if (k % 4 == 0) f.note_jp = k % 8 == 0 ? UnicodeString(u"家具") : u"注" + letters(k, u"一二三四五", 3);
    pairs.push_back(f);
  }
  return pairs;
}

class RoundTrip : public ExchangeTest {
 protected:
  // Starts the installation with one empty dictionary "往復" (number 1) made current.
  void start_with_dictionary() {
    dictbuild::UserDictionary d{.number = 1};
    d.name = u"往復";
    d.row = dic_row(1, u"0", u"20240403090507", UnicodeString(u"20240403090507") + UnicodeString(25, u'c'), 0,
                    u"Ivan");
    write_user(d);
    start();
    m().user_name = u"Ivan";
    m().lb_dic_name->SetItemIndex(0);
    s_dic_select(m());
    s_word_list_load(m());
  }
  // Every pair of the current dictionary as the pair editor opens it.
  std::vector<EditorPair> opened_pairs() {
    std::vector<EditorPair> out;
    for (int i = 0; i < m().lb_user_word->Count(); ++i) {
      m().lb_user_word->SetItemIndex(i);
      s_word_edit(m());
      out.push_back(editor_pair(m()));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(RoundTrip, EveryPairComesBackFieldByField) {
  const std::vector<EditorPair> pairs = generated_pairs(kPairs);
  start_with_dictionary();
  {
    UserDicChange change(m(), u"test");
    s_udic_on(m(), 1);
    for (const EditorPair& f : pairs) {
      type_pair(m(), f);
      ASSERT_EQ(s_word_reg(m(), 0), PairRegistration::added) << f << "\n" << [&] {
        std::string t;
        for (const UnicodeString& x : dialogs().ShownTexts()) t += UnicodeToUtf8(x) + "\n";
        return t;
      }();
    }
    s_udic_on(m(), 0);
    ASSERT_TRUE(s_dic_row_upd(m()) && s_word_list_save(m()) && change.commit());
  }
  const std::vector<EditorPair> registered = opened_pairs();
  ASSERT_EQ(registered.size(), pairs.size());

  const std::string path = out_.file("round.vud");
  m().b_dic_exportClick(nullptr);
  export_vud(path);
  const std::string bytes = TempDir::read(path);
  const vud_validator::Report r = vud_validator::validate(bytes);
  ASSERT_TRUE(r.problems.empty()) << udic_check::join(r.problems);
  EXPECT_EQ(r.counts[0], static_cast<uint32_t>(kPairs));

  // The second installation: the same built-in dictionary, a fresh user side.
  restart_on_second_installation();
  m().user_name = u"Pyotr";
  m().rbImportCheck1->SetChecked(true);
  dialogs().AnswerButton(IDYES);
  dialogs().AnswerFile(Utf8ToUnicode(path));
  m().b_dic_import->Click();
  EXPECT_EQ(m().Memo2->Text().find(u"(ERROR)"), UnicodeString::npos);

  m().rbImportCheck0->SetChecked(true);
  dialogs().AnswerButton(IDYES);
  dialogs().AnswerFile(Utf8ToUnicode(path));
  m().b_dic_import->Click();
  EXPECT_EQ(dialogs().ShownTexts().back(), u"インポートが完了しました。");
  EXPECT_EQ(m().lb_dic_name->Items()[0], u"往復");
  EXPECT_EQ(m().lb_user_word->Count(), kPairs);
  EXPECT_EQ(opened_pairs(), registered);
  EXPECT_EQ(udic_check::join(udic_check::check_user_dictionaries(voice_dir())), "");
}

}  // namespace
