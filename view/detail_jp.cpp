#include "view/detail_jp.h"

#include "app/fonts.h"
#include "app/main_form.h"
#include "app/small_windows.h"
#include "search/history.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "view/detail_source.h"
#include "view/headword_text.h"
#include "view/html_escape.h"
#include "view/page_files.h"
#include "view/page_head.h"
#include "view/translation_entries.h"
#include "view/voice_file.h"

namespace {

using detail_source::kResultList;
using detail_source::kTranslationList;
using detail_source::kPopupTranslationList;
constexpr uint8_t kHtmlMode = 38;   // i_mid2tan1: the word as HTML in cur_word_html
constexpr int kDescription = 9;     // i_mid2str mode of a description text
constexpr int kJapaneseVoice = 1;   // s_voice_file: a Japanese recording
constexpr int kJapaneseHistory = 1;

ListedEntry listed_japanese(TfMain& m, int32_t type) {
  switch (type) {
    case kResultList: return listed_row(m.lbWordSelect, m.lbSelect);
    case kTranslationList: return listed_row(m.lbWordTrans, m.lbTrans);
    case kPopupTranslationList:
      return fWordTrans != nullptr ? listed_row(fWordTrans->lbWordTrans, m.lbTrans) : ListedEntry{};
    default: return listed_row(m.lbWordSelect, m.lbSelect, true);
  }
}

// The written form of a listed "written [reading]" text (the whole text when it has no reading).
UnicodeString written_form(const UnicodeString& listed) { return listed.substr(0, listed.find(u" [")); }

// Leaves the record's fields in the Japanese state, and the word-forms button and recording set by
// them. Returns the part-of-speech paragraph (empty for a headword without label).
UnicodeString take_record(TfMain& m, const JpRecord& rec) {
  m.cur_pt_jp = rec.s_pt_jp;
  m.b_henka->SetEnabled(rec.s_pt_jp != 0 && rec.s_pt_jp != 11);
  s_voice_file(m, rec.i_voice, kJapaneseVoice);
  m.cur_pt_jp_h = rec.written_class;
  m.cur_lead_h = rec.lead_h;
  m.cur_lead_f = rec.lead_f;
  const UnicodeString label = f_jhinshi_name(m, rec.c_hin_jp, m.disp_mode != 0);
  if (label.empty()) return {};
  return u"<p class=MsoNormal>" + m.JpSpanOpener + u"【" + label + u"】" + u"</span></p>" + u"<br>";
}

// One Russian headword translated by the page's word: the word, every Japanese translation of it,
// its note; the word also goes into the translation lists.
UnicodeString russian_entry(TfMain& m, const RussianOfJapanese& entry) {
  const UnicodeString word = i_mid2tan1(m, entry.i_mid, kHtmlMode);
  UnicodeString html = u"<p class=MsoNormal>" + m.cur_word_html + u"&nbsp;" + m.JpSpanOpener;
  for (const TranslationEntry& translation : translations_of(m, entry.i_mid))
    html += u"/" + html_escape(jp_word(m, translation.i_mid_jp).written);
  html += u"</span></p>";
  if (entry.i_dsc >= 1) html += u"&nbsp;&nbsp;&nbsp;" + span_cyrillic(m, i_mid2str(m, kDescription, entry.i_dsc)) + u"<br>";
  add_translation_row(m, word, entry.i_mid);
  return html;
}

}  // namespace

void detail_html_jp(TfMain& m, int32_t type) {
  const ListedEntry listed = listed_japanese(m, type);
  if (!listed.found) return;
  close_word_forms(m);
  m.cur_is_jp = 1;
  m.cur_mid_jp = listed.id;
  if (type == kResultList) show_row_counter(m, listed.row);
  s_history_add(m, written_form(listed.text), kJapaneseHistory);
  m.cur_word = listed.text;

  UnicodeString html = u"<p class=MsoNormal><span lang=JP style='font-size:" + m.FontSizePt1 +
                       u"pt;font-family:MS Gothic'><b>" + html_escape(listed.text) + u"</b></span></p><br>";
  html += take_record(m, read_jp_record(m, listed.id));
  if (tutor_plays_word(m)) return;

  s_font_trans(m, 0);
  for (const RussianOfJapanese& entry : entries_of_japanese(m, listed.id)) html += russian_entry(m, entry);
  s_samp_page(m, m.PageHead + html + u"</body></html>", 1);

  m.p_impf_tan->SetVisible(false);
  m.b_detail->SetEnabled(false);
  show_result_tab(m);
}
