#include "search/find.h"

#include "app/fonts.h"
#include "app/main_form.h"
#include "numbers/number_input.h"
#include "search/find_ru.h"
#include "search/history.h"
#include "search/jp_deinflection.h"
#include "search/kana_conv.h"
#include "store/word_key_lookup.h"

namespace {

// Kana conversion modes of f_kana_conv.
constexpr int kToHiragana = 0;
constexpr int kToKatakana = 1;
constexpr int kKanaCheck = 2;

// The last retry of both branches: the input in katakana, looked up as a word (a reading is never
// looked up in katakana). Takes the trimmed input and the trace label of the branch; returns
// whether the look-up found something. No look-up and no trace when the katakana form equals the
// input.
bool find_katakana_word(TfMain& m, const UnicodeString& text, const char16_t* label) {
  const UnicodeString katakana = f_kana_conv(m, text, kToKatakana);
  if (katakana == text) return false;
  const int32_t count = s_j_deinfl(m, katakana, word_key::kJapaneseWord);
  s_find_trace(m, label, IntToStr(count));
  return count > 0;
}

// Text of kana, Latin letters and digits only: first a reading as typed, then the hiragana form as
// a word and as a reading, then the katakana form as a word. Returns whether the last look-up made
// found something.
bool find_kana_text(TfMain& m, const UnicodeString& text) {
  if (s_j_deinfl(m, text, word_key::kReading) > 0) return true;
  const UnicodeString hiragana = f_kana_conv(m, text, kToHiragana);
  s_find_trace(m, u"s_find:2111 vstr1=", hiragana);
  if (hiragana == text) return find_katakana_word(m, text, u"s_find:2111.21 vresult=");
  if (s_j_deinfl(m, hiragana, word_key::kJapaneseWord) > 0 || s_j_deinfl(m, hiragana, word_key::kReading) > 0) return true;
  return find_katakana_word(m, text, u"s_find:2111.1111 vresult=");
}

// Text with kanji or other characters: a word as typed, then its hiragana form as a word, then its
// katakana form as a word. Returns whether the last look-up made found something.
bool find_word_text(TfMain& m, const UnicodeString& text) {
  s_find_trace(m, u"s_find:212 vstr=", text);
  if (s_j_deinfl(m, text, word_key::kJapaneseWord) > 0) return true;
  const UnicodeString hiragana = f_kana_conv(m, text, kToHiragana);
  s_find_trace(m, u"s_find:2121 vstr1=", hiragana);
  if (hiragana == text) return find_katakana_word(m, text, u"s_find:2121.121 vresult=");
  if (s_j_deinfl(m, hiragana, word_key::kJapaneseWord) > 0) return true;
  return find_katakana_word(m, text, u"s_find:2121.1111 vresult=");
}

}  // namespace

void s_find(TfMain& m) {
  const UnicodeString text = Trim(m.eInput->Text());
  if (text.empty()) return;
  s_assist_show(m, false);
  if (m.eInput->Font().Charset() == RUSSIAN_CHARSET) {
    s_find_ru(m, text);
    return;
  }
  // The Japanese history gets the text whatever the look-ups find.
  s_history_add(m, text, 1);
  const bool kana_only = f_kana_conv(m, text, kKanaCheck).empty();
  const bool found = kana_only ? find_kana_text(m, text) : find_word_text(m, text);
  if (!found) s_num_page(m, text);
}

void s_find_trace(TfMain& m, const UnicodeString& label, const UnicodeString& value) {
  if (!m.rbMainte1->Checked()) return;
  m.Memo2->SetText(m.Memo2->Text() + Utf8ToUnicode(m.crlf) + label + value);
}
