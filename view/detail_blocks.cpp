#include "view/detail_blocks.h"

#include "app/fonts.h"
#include "app/main_form.h"
#include "app/messages.h"
#include "store/records.h"
#include "view/detail_source.h"
#include "view/headword_records.h"
#include "view/headword_text.h"
#include "view/html_escape.h"
#include "view/page_head.h"
#include "view/translation_entries.h"

namespace {

constexpr int kKatakanaReading = 115;  // text kind of the reading of a Russian headword
constexpr int kDescription = 9;        // i_mid2str mode of a description text
constexpr uint8_t kHtmlMode = 38;      // i_mid2tan1: the word as HTML in cur_word_html

// The reading of a Russian headword or entry, as the store keeps it.
UnicodeString russian_reading(TfMain& m, int32_t i_yomi) { return html_escape(i_tan2str(m, i_yomi, kKatakanaReading)); }

// A description text with its Japanese runs in the Japanese span.
UnicodeString description(TfMain& m, int32_t i_dsc) { return span_cyrillic(m, i_mid2str(m, kDescription, i_dsc)); }

// The word that a short form abbreviates, as HTML, followed by the label "の短縮形".
UnicodeString full_word(TfMain& m, int32_t i_abbrev) {
  i_mid2tan1(m, i_abbrev, kHtmlMode);
  return m.cur_word_html + m.JpSpanOpener + u"の短縮形" + u"</span><br>";
}

// One line of a partner word: "(" + the label of its role + ": " + the word + ")".
UnicodeString partner_line(TfMain& m, const UnicodeString& caption, const UnicodeString& word_html) {
  if (word_html.empty()) return {};
  return m.JpSpanOpener + u"(" + caption + u": </span>" + word_html + u")<br>";
}

}  // namespace

UnicodeString detail_abbr_block(TfMain& m, const UnicodeString& form_lines, int32_t id, const UnicodeString& label,
                                int32_t i_yomi, int32_t i_abbrev, int32_t i_dsc, const PartnerHtml& partners,
                                int list_flag) {
  const UnicodeString& j = m.JpSpanOpener;
  UnicodeString html = u"<p class=MsoNormal>";
  if (i_yomi >= 1) html += j + u" [" + russian_reading(m, i_yomi) + u"]</span>";
  html += u"<br>";
  if (!label.empty()) html += j + u"【" + label + u"】" + u"</span><br>";
  html += partner_line(m, m.cap_impf_word, partners.impf);
  html += partner_line(m, m.cap_pf_word, partners.pf);
  html += partner_line(m, m.cap_tan_gen, partners.related);
  if (i_abbrev >= 1) html += full_word(m, i_abbrev);
  if (!form_lines.empty()) html += u"<br>" + form_lines + u"<br>";
  html += u"<br>";
  if (i_dsc >= 1) html += description(m, i_dsc) + u"<br>";
  return detail_reading_line(m, html, id, list_flag) + u"</p>";
}

UnicodeString detail_reading_line(TfMain& m, const UnicodeString& text, int32_t id, int list_flag) {
  const bool fill_lists = list_flag == 0;
  if (fill_lists) s_font_trans(m, 1);
  UnicodeString html = text;
  for (const TranslationEntry& entry : translations_of(m, id)) {
    const JpWord word = jp_word(m, entry.i_mid_jp);
    html += span_cyrillic(m, entry.text + u" [" + word.reading + u"]") + u"<br>";
    if (entry.i_dsc >= 1) html += u"    " + description(m, entry.i_dsc) + u"<br>";
    if (fill_lists) add_translation_row(m, word.written + u" [" + word.reading + u"]", entry.i_mid_jp);
  }
  return html;
}

UnicodeString detail_abbr_line(TfMain& m, int32_t id, int32_t i_yomi, int32_t i_abbrev, int32_t i_dsc) {
  UnicodeString html;
  if (i_yomi >= 1) html = m.JpSpanOpener + u"[" + russian_reading(m, i_yomi) + u"]</span><br>";
  if (i_abbrev >= 1) html += u"&nbsp;" + full_word(m, i_abbrev);
  // The compact block ends its description with "</br>", as the result pages have always shown it.
  if (i_dsc >= 1) html += description(m, i_dsc) + u"</br>";
  return detail_reading_line(m, html, id, 1);
}

UnicodeString detail_related_line(TfMain& m, int32_t id, int line_flag) {
  const EntryHeader header = read_entry_header(m, id);
  i_mid2tan1(m, id, kHtmlMode);
  const UnicodeString entry_html = m.cur_word_html;
  const UnicodeString line =
      u"<b>" + entry_html + u"</b>&nbsp;" + detail_abbr_line(m, id, header.i_yomi, header.i_abbrev, header.i_dsc);
  return line_flag == 0 ? u"<p class=MsoNormal>* " + line + u"</p>" : line;
}
