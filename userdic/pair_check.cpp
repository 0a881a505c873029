#include "userdic/pair_check.h"

#include <string_view>

#include "app/main_form.h"
#include "app/messages.h"
#include "search/kana_conv.h"
#include "store/field_codes.h"
#include "store/word_key_lookup.h"
#include "userdic/entry_index.h"
#include "userdic/text_time.h"

namespace {

// The characters a Russian word of a user dictionary may hold: the blank, the marks that the
// splitting makes words of their own, and the Russian letters.
constexpr std::u16string_view kRussianWordCharacters =
    u" ,!?:;абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
// The letters a stress may fall on.
constexpr std::u16string_view kVowels = u"аеиоуыэюяАЕИОУЫЭЮЯёЁ";

// One message of the checks, English and Japanese.
struct Message {
  const char16_t* en;
  const char16_t* jp;
};

// clang-format off
constexpr Message kNoTranslation   = {u"Please input Japanese translation.",
                                      u"日本語訳語を入力してください。(括弧で囲まれた内容は表示されますが検索対象として認識されません。)"};
constexpr Message kBadTranslation  = {u"Japanese translation includes illegal character.",
                                      u"日本語訳語に不正な文字が入力されています。"};
constexpr Message kLongTranslation = {u"Japanese translation is too long. Please input it within 50 characters.",
                                      u"日本語訳語が長すぎます。50文字以内で入力してください。"};
constexpr Message kLongShown       = {u"Japanese translation with its category is too long. Please input it within 127 characters.",
                                      u"分類名を含めた日本語訳語が長すぎます。127文字以内で入力してください。"};
constexpr Message kNoReading       = {u"Please input Furigana in Hirakana.",
                                      u"日本語読みをひらかなで入力してください。(カッコで囲まれた内容は認識されません。)"};
constexpr Message kBadReading      = {u"Furigana includes illegal character.",
                                      u"ふりがなに不正な文字が入力されています。"};
constexpr Message kLongReading     = {u"Furigana is too long. Please input it within 100 characters.",
                                      u"ふりがなが長すぎます。100文字以内で入力してください。"};
constexpr Message kLongNote        = {u"The description is too long. Please input it within 255 characters.",
                                      u"解説が長すぎます。255文字以内で入力してください。"};
constexpr Message kNoRussian       = {u"Please input Russian word.",
                                      u"ロシア語を入力してください。"};
constexpr Message kManyWords       = {u"Russian phrase has too many words. Please input it within 40 words.",
                                      u"ロシア語の単語が多すぎます。40語以内で入力してください。"};
// clang-format on

// The checks under way: whether one failed, and whether to say so.
struct Checks {
  TfMain& m;
  bool messages;
  bool rejected = false;

  void fail(const UnicodeString& en, const UnicodeString& jp) {
    rejected = true;
    if (messages) f_lang_msg(m, 0, en, u"", jp, u"");
  }
  void fail(const Message& message) { fail(message.en, message.jp); }
};

bool contains(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

// The translation: its stored text and id, and the translation as the word list shows it.
void check_translation(Checks& c, CheckedPair& p) {
  p.translation = Trim(c.m.e_new_word_jp->Text());
  p.translation_text = Trim(f_del_paren(c.m, p.translation));
  p.field = f_field_no(c.m, c.m.cb_cate->Text());
  p.shown_translation = p.field > 0 ? u"【" + f_field_name(c.m, p.field) + u"】" + p.translation : p.translation;
  // A translation that is a bracketed remark alone would store an empty text.
  if (p.translation_text.empty()) return c.fail(kNoTranslation);
  p.translation_id = f_key_find(c.m, p.translation_text, word_key::kJapaneseWord, 0, 0);
  if (p.translation_id == -1) c.fail(kBadTranslation);
  if (static_cast<int>(p.translation_text.size()) > kMaxStoredJapanese) c.fail(kLongTranslation);
  if (static_cast<int>(p.shown_translation.size()) > kMaxShownTranslation) c.fail(kLongShown);
}

// The reading, turned into hiragana and written back into its edit.
void check_reading(Checks& c, CheckedPair& p) {
  const UnicodeString reading = Trim(f_del_paren(c.m, Trim(c.m.e_new_word_yomi->Text())));
  if (reading.empty()) return c.fail(kNoReading);
  p.reading = f_kana_conv(c.m, reading, 0);
  c.m.e_new_word_yomi->SetText(p.reading);
  p.reading_id = f_key_find(c.m, p.reading, word_key::kReading, 0, 0);
  if (p.reading_id == -1) c.fail(kBadReading);
  if (static_cast<int>(p.reading.size()) > kMaxStoredReading) c.fail(kLongReading);
}

// A stress edit's number; a blank edit counts as 0, a text that is no number as -1 (out of range).
int stress_of(TEdit* edit) {
  const UnicodeString text = Trim(edit->Text());
  return text.empty() ? 0 : StrToIntDef(text, -1);
}

UnicodeString position_name(int which) { return which == 1 ? u"1" : u"2"; }

// One stress position: 0, or from 1 to 100 on a vowel of the word. A wrong one checks its radio
// button. Returns the position (0 when it was rejected).
uint8_t check_stress(Checks& c, const UnicodeString& word, int which) {
  TEdit* edit = which == 1 ? c.m.e_rik : c.m.e_rik2;
  TRadioButton* button = which == 1 ? c.m.rb_rik0 : c.m.rb_rik1;
  const int position = stress_of(edit);
  if (position == 0) return 0;
  if (position < 0 || position > kMaxStressPosition) {
    button->SetChecked(true);
    c.fail(u"Accent position " + position_name(which) + u" is out of range. Please set it from 0 to 100.",
           u"アクセント位置" + position_name(which) + u"が範囲外です。0～100の値を設定してください。");
    return 0;
  }
  const UnicodeString letter = position <= static_cast<int>(word.size()) ? word.substr(position - 1, 1) : u"";
  if (letter.empty() || !contains(kVowels, letter[0])) {
    button->SetChecked(true);
    c.fail(u"Accent position " + position_name(which) +
               u" is not on vowel character. If accent position is not clear, set it to zero.",
           u"アクセント位置" + position_name(which) + u"が母音以外(" + letter +
               u")に設定されています。アクセント位置が不明の場合はゼロに設定してください。");
    return 0;
  }
  return static_cast<uint8_t>(position);
}

bool is_yo(char16_t c) { return c == u'ё' || c == u'Ё'; }
char16_t folded(char16_t c) { return c == u'ё' ? u'е' : c == u'Ё' ? u'Е' : c; }

// Folds ё and Ё to е and Е: a stressed one keeps its stress 100 higher, every other one is
// recorded as a stress through f_yo_stress (a ё always carries the stress of its word).
void fold_yo(TfMain& m, UnicodeString& word) {
  for (uint8_t* stress : {&m.s_rik, &m.s_rik2}) {
    const int at = *stress;
    if (at >= 1 && at <= static_cast<int>(word.size()) && is_yo(word[at - 1])) {
      word[at - 1] = folded(word[at - 1]);
      *stress = static_cast<uint8_t>(at + kYoMark);
    }
  }
  int count = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    if (!is_yo(word[i])) continue;
    word[i] = folded(word[i]);
    // A place beyond the hundredth has no stress code: the letter is folded only.
    if (static_cast<int>(i) < kMaxStressPosition) count = f_yo_stress(m, count, static_cast<int>(i) + 1);
  }
}

// Shows a stress in its edit without the ё mark, when the edit shows another number.
void show_stress(TEdit* edit, int value) {
  const UnicodeString text = IntToStr(value > kYoMark ? value - kYoMark : value);
  if (edit->Text() != text) edit->SetText(text);
}

}  // namespace

int s_word_ru_check(TfMain& m, bool messages) {
  Checks c{m, messages};
  const UnicodeString typed = m.e_new_word_ru->Text();
  const UnicodeString word = Trim(typed);
  if (word.empty()) {
    c.fail(kNoRussian);
    return 1;
  }
  const int cut = static_cast<int>(typed.size() - TrimLeft(typed).size());
  if (cut > 0) {
    // The stress positions count from the word's first letter.
    for (TEdit* edit : {m.e_rik, m.e_rik2}) {
      const int position = stress_of(edit);
      if (position > 0) edit->SetText(IntToStr(position - cut));
    }
  }
  if (word != typed) m.e_new_word_ru->SetText(word);
  for (char16_t ch : word) {
    if (contains(kRussianWordCharacters, ch)) continue;
    const UnicodeString shown(1, ch);
    c.fail(u"Character '" + shown + u"' cannot be included in registrated word.", u"'" + shown + u"'を含む語は登録できません。");
    break;
  }
  const std::vector<EntryWord> words = split_entry_words(word);
  for (const EntryWord& w : words) {
    if (static_cast<int>(w.text.size()) <= kMaxRussianWord) continue;
    c.fail(u"Russian word '" + w.text + u"' is too long. Please input each word within 100 characters.",
           u"ロシア語の単語「" + w.text + u"」が長すぎます。各単語は100文字以内で入力してください。");
    break;
  }
  if (static_cast<int>(words.size()) > kMaxEntryWords) c.fail(kManyWords);
  return c.rejected ? 1 : 0;
}

CheckedPair check_pair_editor(TfMain& m, bool messages) {
  Checks c{m, messages};
  CheckedPair p;
  check_translation(c, p);
  check_reading(c, p);
  p.note_ru = Trim(m.Memo4->Text());
  p.note_jp = Trim(m.Memo5->Text());
  for (const UnicodeString* note : {&p.note_ru, &p.note_jp}) {
    if (static_cast<int>(note->size()) > kMaxNote) c.fail(kLongNote);
  }
  if (s_word_ru_check(m, messages) != 0) c.rejected = true;
  p.russian = Trim(m.e_new_word_ru->Text());
  m.s_rik = m.s_rik2 = 0;
  if (!p.russian.empty()) {
    m.s_rik = check_stress(c, p.russian, 1);
    m.s_rik2 = check_stress(c, p.russian, 2);
    fold_yo(m, p.russian);
  }
  if (c.rejected) return p;
  s_rik_show(m, m.s_rik, m.s_rik2);
  p.s_rik = m.s_rik;
  p.s_rik2 = m.s_rik2;
  p.passed = true;
  return p;
}

int f_yo_stress(TfMain& m, int count, int position) {
  const auto yo = static_cast<uint8_t>(position + kYoMark);
  if (count == 0) {
    if (m.s_rik > kYoMark) {
      if (m.s_rik2 <= kYoMark) m.s_rik2 = m.s_rik;
      count = 2;
    } else if (m.s_rik > 0) {
      m.s_rik2 = m.s_rik;
      count = 1;
    }
    m.s_rik = yo;
    return count;
  }
  if (count == 1) {
    if (m.s_rik2 <= kYoMark) m.s_rik = yo;
    return 2;
  }
  return count;
}

void s_rik_show(TfMain& m, int a, int b) {
  if (a == 0 && b > 0) {
    a = b;
    b = 0;
  }
  if (a == b && a != 0) b = 0;
  m.s_rik = static_cast<uint8_t>(a);
  m.s_rik2 = static_cast<uint8_t>(b);
  show_stress(m.e_rik, a);
  show_stress(m.e_rik2, b);
}
