#include "exchange/rtf_export.h"

#include <optional>

#include "app/main_form.h"
#include "exchange/export_form.h"
#include "exchange/export_steps.h"
#include "exchange/pair_reader.h"
#include "exchange/word_rows.h"
#include "userdic/word_list.h"
#include "store/file_slots.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "store/rtf_run.h"
#include "view/headword_text.h"
#include "view/ru_rtf.h"

namespace {

constexpr int kRussianOrder = 0;
constexpr int kAccentMode = 28;  // i_mid2tan1: stress as the combining acute accent
constexpr int kColourMode = 8;   // i_mid2tan1: stress by colour
constexpr int kNoteRtfMode = 1;  // i_mid2ansi: rich text

constexpr const char* kRussianRun = "\\lang1049\\f0\\fs20";
constexpr const char* kJapaneseRun = "\\lang1041\\f1\\fs20";
constexpr const char* kParagraph = "\\par";
constexpr const char* kCellEnd = "\\cell";
constexpr const char* kRowEnd = "\\row";
constexpr const char* kDocumentEnd = "\\pard}";
constexpr const char16_t* kRtfFilter = u"Rich Text File (*.rtf)|*.rtf";

// The options of the export dialog that shape the table.
struct RtfOptions {
  int order;
  bool pos, furi_r, note_jp_r, note_ru_r;  // Russian order
  bool furi_j, note_jp_j, note_ru_j;       // Japanese order
  bool repeat, borders, accent;
};

RtfOptions options_of(const Tf_export& f, int order) {
  return {order,
          f.cb_r_hin->Checked(),
          f.cb_r_furi->Checked(),
          f.cb_r_dsc_jp->Checked(),
          f.cb_r_dsc_ru->Checked(),
          f.cb_j_furi->Checked(),
          f.cb_j_dsc_jp->Checked(),
          f.cb_j_dsc_ru->Checked(),
          f.cb_dbl->Checked(),
          f.cb_kei->Checked(),
          f.rgRik->ItemIndex() == 0};
}

// The row definition: height and padding, the borders with cb_kei, and the right edges of the
// cells (the middle one only when the order shows its part of speech or reading).
std::string row_definition(const RtfOptions& o) {
  const std::string border = "\\brdrs\\brdrw10 ";
  std::string d = "\\trowd\\trgaph10\\trrh285";
  if (o.borders) d += "\\trbrdrl" + border + "\\trbrdrt" + border + "\\trbrdrr" + border + "\\trbrdrb" + border;
  d += "\\trpaddl10\\trpaddr10\\trpaddfl3\\trpaddfr3";
  const std::string cell = std::string(o.borders ? "\\clbrdrl\\brdrw10\\brdrs\\clbrdrt\\brdrw10\\brdrs"
                                                   "\\clbrdrr\\brdrw10\\brdrs\\clbrdrb\\brdrw10\\brdrs "
                                                 : "") +
                           "\\cellx";
  d += cell + "3287";
  if (o.order == kRussianOrder && o.pos) d += cell + "4227";
  if (o.order != kRussianOrder && o.furi_j) d += cell + "6227";
  d += cell + "9167";
  return d + "\\pard\\intbl\\nowidctlpar\\qj";
}

// The note as rich text; a user note is read through the shared slots, which go back to the
// built-in files afterwards.
std::string note_rtf(TfMain& m, int32_t id) {
  const std::string rtf = i_mid2ansi(m, kNoteRtfMode, id, 0);
  if (is_user_number(m, id)) {
    slot_to_builtin(m, mf::d04_0);
    slot_to_builtin(m, mf::d04_1);
  }
  return rtf;
}

// What one row of the table shows.
struct RowTexts {
  int32_t ru_id = 0;
  int32_t jp_id = 0;
  std::string word;         // the Russian word's rich text, with its stress
  std::string pos;          // the name of its part of speech
  int32_t word_note = 0;    // the Russian word's note
  std::string translation;  // the translation key
  int32_t pair_note = 0;    // the translation's note
  std::string written;      // the Japanese word
  std::string reading;
};

std::optional<RowTexts> row_texts(TfMain& m, PairReader& pairs, const WordRow& row, const RtfOptions& o) {
  RowTexts t;
  t.ru_id = row.id;
  i_mid2tan1(m, row.id, o.accent ? kAccentMode : kColourMode);
  t.word = m.cur_word_rtf;
  t.word_note = m.cur_dsc;
  if (m.cur_hin != 0) t.pos = f_rtf_uni_text(m, f_rhinshi_name(m, m.cur_hin, 1));
  const std::optional<PairFields> pair = pairs.pair(row.id, row.s_r2j);
  if (!pair) return std::nullopt;
  t.jp_id = pair->i_mid_jp;
  t.pair_note = pair->i_dsc;
  t.translation = f_rtf_run(m, 1, pair->key_length(), reinterpret_cast<const uint8_t*>(pair->key_codes.data()), 0);
  if (const std::optional<JapaneseTexts> jp = pairs.japanese(pair->i_mid_jp)) {
    t.written = f_rtf_uni_text(m, i_tan2str(m, jp->written, 22));
    t.reading = f_rtf_uni_text(m, i_tan2str(m, jp->reading, 21));
  }
  return t;
}

std::string with_note(TfMain& m, bool wanted, int32_t note) {
  return wanted && note > 0 ? kParagraph + note_rtf(m, note) : std::string();
}

std::string russian_order_cells(TfMain& m, const RowTexts& t, bool first, const RtfOptions& o) {
  std::string cells;
  if (first) cells += kRussianRun + t.word + kJapaneseRun + with_note(m, o.note_ru_r, t.word_note);
  cells += kCellEnd;
  if (o.pos) cells += (first ? t.pos : std::string()) + kCellEnd;
  cells += t.translation;
  if (o.furi_r) cells += " [" + t.reading + "]";
  return cells + with_note(m, o.note_jp_r, t.pair_note);
}

std::string japanese_order_cells(TfMain& m, const RowTexts& t, bool first, const RtfOptions& o) {
  std::string cells;
  if (first) cells += kJapaneseRun + t.written + with_note(m, o.note_jp_j, t.pair_note);
  cells += kCellEnd;
  if (o.furi_j) cells += (first ? t.reading : std::string()) + kCellEnd;
  return cells + kRussianRun + t.word + kJapaneseRun + with_note(m, o.note_ru_j, t.word_note);
}

}  // namespace

void f_exp_rtf(TfMain& m, int order) {
  const UnicodeString name = f_export->l_dic_name->Caption();
  if (!confirm_export(m, name)) return;
  std::string path;
  const UnicodeString file_name = name + (order == kRussianOrder ? u"r" : u"j") + u".rtf";
  if (!choose_export_path(m, file_name, kRtfFilter, path)) return;
  const RtfOptions o = options_of(*f_export, order);
  if (!s_word_list_follow(m)) return;
  if (f_export->cb_sort->Checked()) s_word_sort(m, order + 1);
  PairReader pairs(m, u"f_exp_rtf");
  if (!pairs.ok()) return;
  const std::string definition = row_definition(o);
  std::string document = m.rtf_head;
  int32_t previous = 0;
  for (const WordRow& row : word_rows(m)) {
    const std::optional<RowTexts> t = row_texts(m, pairs, row, o);
    if (!t) {
      report_missing_pair(m, u"f_exp_rtf", row);
      return;
    }
    const int32_t key = order == kRussianOrder ? t->ru_id : t->jp_id;
    const bool first = o.repeat || key != previous;
    previous = key;
    document += definition;
    document += order == kRussianOrder ? russian_order_cells(m, *t, first, o) : japanese_order_cells(m, *t, first, o);
    document += std::string(kCellEnd) + kRowEnd;
  }
  document += kDocumentEnd;
  if (save_export_file(m, u"f_exp_rtf", path, document + m.crlf)) show_export_completed(m);
}
