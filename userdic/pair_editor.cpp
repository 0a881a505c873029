/*
 * Fills the pair editor from the selected word-list line and switches between its pages. The
 * line's key comes from a second list box that runs parallel to the visible one. The key leads to
 * the Russian entry, then to the pair record, and through that to the Japanese word. The Russian
 * entry's details pass between the helpers in the form's cur_ fields, so that side is shown first.
 * Last, the filled controls and the ids behind them are copied to the maintenance page, where the
 * overwrite reads them back.
 */
#include "userdic/pair_editor.h"

#include "app/main_form.h"
#include "exchange/udic_switch.h"
#include "search/find.h"
#include "store/field_codes.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "store/string_prims.h"
#include "userdic/pair_records.h"
#include "userdic/word_list.h"
#include "view/headword_text.h"

namespace {

constexpr int kStressLetterYo = 100;  // a stress position above this marks the letter ё
constexpr int kReadingKind = 21;
constexpr int kNoteKind = 9;

// The note text of a note id, "" for none.
UnicodeString note_text(TfMain& m, int32_t id) { return id < 1 ? UnicodeString() : i_mid2str(m, kNoteKind, id); }

// Shows a text in a combo box, selecting the item that holds it.
void show_choice(TComboBox* box, const UnicodeString& text) {
  // A text that is no item gives index -1, which selects nothing. The text is set last so that it
  // shows even then.
  box->SetItemIndex(box->Items().IndexOf(text));
  box->SetText(text);
}

// The Russian side: the entry's text, stress positions (ё's mark taken off), part of speech and note.
void show_russian_entry(TfMain& m, int32_t i_mid) {
  m.e_new_word_ru->SetText(i_mid2tan1(m, i_mid, 8));
  // A position of 103 becomes 3; 100 or less stays as it is. The stress boxes and their copies
  // hold only the reduced number.
  if (m.cur_rik > kStressLetterYo) m.cur_rik -= kStressLetterYo;
  if (m.cur_rik2 > kStressLetterYo) m.cur_rik2 -= kStressLetterYo;
  m.e_rik->SetText(IntToStr(m.cur_rik));
  m.e_rik2->SetText(IntToStr(m.cur_rik2));
  m.rb_rik0->SetChecked(true);
  m.Memo4->SetText(note_text(m, m.cur_dsc));
  show_choice(m.cb_hin, m.cur_hin == 0 ? UnicodeString(u"-----") : f_rhinshi_name(m, m.cur_hin, 1));
}

// The translation side: the field, the translation without its field prefix, the reading, the note.
void show_translation(TfMain& m, const PairRecord& pair, const JapaneseWord& texts) {
  show_choice(m.cb_cate, pair.field == 0 ? UnicodeString(u"----") : f_field_name(m, pair.field));
  // Positions count from 1 and 0 means no prefix. In "【AB】xyz" the bracket is at 4, so the copy
  // starts at 5 and the box gets "xyz".
  const int bracket = s_pos(m, pair.translation, u"】");
  m.e_new_word_jp->SetText(bracket == 0 ? pair.translation
                                        : s_copy(m, pair.translation, bracket + 1,
                                                 static_cast<int>(pair.translation.size())));
  m.e_new_word_yomi->SetText(i_tan2str(m, texts.tan_f, kReadingKind));
  m.Memo5->SetText(note_text(m, pair.i_dsc));
}

// Copies the pair as it was opened to the maintenance page.
void keep_opened_pair(TfMain& m, const PairKey& key, const PairRecord& pair, const JapaneseWord& texts) {
  // Copied from the controls, not from the records: the overwrite compares control with copy, so
  // both must start as the same text.
  m.e_new_word_ru_bak->SetText(m.e_new_word_ru->Text());
  m.e_rik_bak->SetText(m.e_rik->Text());
  m.e_rik2_bak->SetText(m.e_rik2->Text());
  show_choice(m.cb_hin_bak, m.cb_hin->Text());
  show_choice(m.cb_cate_bak, m.cb_cate->Text());
  m.e_new_word_jp_bak->SetText(m.e_new_word_jp->Text());
  m.e_new_word_yomi_bak->SetText(m.e_new_word_yomi->Text());
  m.Memo4_bak->SetText(m.Memo4->Text());
  m.Memo5_bak->SetText(m.Memo5->Text());
  m.TrackBar2_bak->SetPosition(m.TrackBar2->Position());
  // The ids travel as label captions, which the overwrite turns back into numbers. The cur_ values
  // are still those of the Russian entry just shown.
  const std::pair<TLabel*, int32_t> numbers[] = {
      {m.li_mid, key.i_mid},         {m.ls_r2j, key.s_r2j},       {m.lsc_hin, m.cur_hin},
      {m.ls_cate, pair.field},       {m.li_dsc_ru, m.cur_dsc},    {m.li_mid_jp, pair.i_mid_jp},
      {m.li_tanh, texts.tan_h},      {m.li_tanf, texts.tan_f},    {m.li_dsc_jp, pair.i_dsc},
  };
  for (const auto& [label, value] : numbers) label->SetCaption(IntToStr(value));
}

// The switch is set and taken back here because s_word_edit has several early returns; each of
// them still reaches the second call.
void open_selected_pair(TfMain& m) {
  s_udic_on(m, 1);
  s_word_edit(m);
  s_udic_on(m, 0);
}

}  // namespace

void s_word_edit(TfMain& m) {
  if (!s_word_list_follow(m)) return;
  const int i = m.lb_user_word->ItemIndex();
  // The key is read at the visible line's index, so an index beyond the key list is refused as
  // well as no selection (-1).
  if (m.lb_user_word->Count() == 0 || i < 0 || i >= m.lb_user_word_ndx->Count()) return;
  const PairKey key = pair_key(m, m.lb_user_word_ndx->Items()[i]);
  m.PageControl2->SetActivePage(m.ts_user);
  const bool editable = m.b_dic_edit->Enabled();
  m.b_word_reg->SetEnabled(editable);
  m.b_word_save->SetEnabled(editable);
  show_russian_entry(m, key.i_mid);
  const PairRecord pair = find_pair(m, key);
  if (!pair.found) return;
  const JapaneseWord texts = japanese_word(m, pair.i_mid_jp, u"f_exp");
  show_translation(m, pair, texts);
  keep_opened_pair(m, key, pair, texts);
}

// A new pair has no opened one to replace, so only registering is offered. The search text goes to
// the Russian or the Japanese field by input mode, and only into an empty one, so typed text is
// kept.
void TfMain::b_word_addClick(TObject*) {
  PageControl2->SetActivePage(ts_user);
  b_word_save->SetEnabled(false);
  b_word_reg->SetEnabled(b_dic_edit->Enabled());
  TEdit* field = rbInputMode0->Checked() ? e_new_word_ru : e_new_word_jp;
  if (field->Text().empty()) field->SetText(eInput->Text());
}

void TfMain::b_word_editClick(TObject*) { open_selected_pair(*this); }

void TfMain::lb_user_wordDblClick(TObject*) { open_selected_pair(*this); }

void TfMain::b_word_cancelClick(TObject*) { PageControl2->SetActivePage(ts_user_list); }

void TfMain::b_mnt_user_word_chkClick(TObject*) {
  PageControl2->SetActivePage(ts_find);
  eInput->SetText(e_new_word_ru->Text());
  s_find(*this);
}
