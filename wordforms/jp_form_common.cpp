#include "wordforms/jp_form_common.h"

#include "app/main_form.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/string_prims.h"
#include "view/html_escape.h"
#include "wordforms/window_fit.h"

namespace {

constexpr int kEndingTextKind = 27;
constexpr int kWidthMargin = 80;

// clang-format off
// The verb groups by reading class: first and last class, label.
struct VerbGroup { int32_t from; int32_t to; const char16_t* label; };
constexpr VerbGroup kVerbGroups[] = {
  {101, 119, u" глагол 1-ой группы "},
  {170, 170, u" глагол 1-ой группы "},
  {122, 159, u" глагол 2-ой группы "},
  {160, 162, u" глагол 3-ьей группы "},
};
// clang-format on

}  // namespace

JpEntry jp_current_entry(TfMain& m) {
  JpEntry e;
  e.written_class = m.cur_pt_jp_h;
  e.reading_class = m.cur_pt_jp;
  e.lead_written = m.cur_lead_h;
  e.lead_reading = m.cur_lead_f;
  const UnicodeString& word = m.cur_word;
  const int pos = s_pos(m, word, u"[");
  if (pos <= 0) {
    e.written = word;
    return e;
  }
  // "written [reading]": the written form ends before the space, the reading before the last
  // character. Lengths are counted in int, so a long written form cannot wrap them.
  const int written_length = pos - 2;
  const int reading_length = static_cast<int>(word.size()) - written_length - 3;
  e.written = s_copy(m, word, 1, written_length);
  e.reading = s_copy(m, word, pos + 1, reading_length);
  return e;
}

JpEnding jp_ending(TfMain& m, int32_t conj_class, int32_t form) {
  JpEnding e;
  e.number = f_ndx_bsearch(m, conj_class, form, m.fp_main[mf::d7_0], 2, 2, 4, m.w_d7_0_5, m.base_d7_0[5]);
  // A pair that is not in the table has no text to read: number -1 is never asked for.
  if (e.found()) e.text = i_tan2str(m, e.number, kEndingTextKind);
  return e;
}

UnicodeString jp_stem(TfMain& m, const UnicodeString& form, int lead, int ending_length) {
  const int length = static_cast<int>(form.size()) - lead - ending_length;
  if (length <= 0) return u"";
  return s_copy(m, form, lead + 1, length);
}

UnicodeString jp_p() { return u"<p class=MsoNormal>"; }

UnicodeString jp_pj(TfMain& m) { return jp_p() + m.JpSpanOpener; }

UnicodeString jp_td(int width, const UnicodeString& content, const UnicodeString& extra) {
  return u"<td width=" + IntToStr(width) + extra + u">" + content + u"</td>";
}

UnicodeString jp_header_line(TfMain& m, const JpEntry& entry, const UnicodeString& label) {
  const int lead = entry.lead_written;
  UnicodeString line = jp_pj(m);
  if (lead != 0) line += html_escape(s_copy(m, entry.written, 1, lead)) + u" +";
  const int rest = static_cast<int>(entry.written.size()) - lead;
  line += u"「" + html_escape(s_copy(m, entry.written, lead + 1, rest)) + u"」</span> <br>";
  return line + label;
}

UnicodeString jp_verb_group_label(int32_t reading_class) {
  for (const VerbGroup& g : kVerbGroups)
    if (reading_class >= g.from && reading_class <= g.to) return g.label;
  return u"";
}

void jp_fit(TfMain& m, int64_t a_tenths, int b, int64_t c_tenths) {
  const int font = page_font_size(m);
  henka_fit(m, {.height_tenths = font * a_tenths,
                .height_margin = b,
                .width_tenths = font * c_tenths,
                .width_margin = kWidthMargin});
}
