#include "userdic/pair_editor.h"

#include <array>

#include "app/main_form.h"
#include "exchange/udic_switch.h"
#include "search/find.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/field_codes.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "store/string_prims.h"
#include "store/text_codes.h"
#include "store/user_journal.h"
#include "view/headword_text.h"
#include "userdic/word_list.h"

namespace {

constexpr int kStressLetterYo = 100;  // a stress position above this marks the letter ё
constexpr int kJapaneseCodeSet = 22;
constexpr int kReadingKind = 21;
constexpr int kNoteKind = 9;

// The pair a word-list key names: the Russian entry id (characters 1-9) and the translation number
// (characters 10-12).
struct PairKey {
  int32_t i_mid = 0;
  int32_t s_r2j = 0;
};

PairKey pair_key(TfMain& m, const UnicodeString& key) {
  return {StrToIntDef(s_copy(m, key, 1, 9), 0), StrToIntDef(s_copy(m, key, 10, 3), 0)};
}

// What the pair record holds beyond its key.
struct PairRecord {
  bool found = false;
  int32_t i_mid_jp = 0;
  int32_t i_dsc = 0;
  uint8_t field = 0;  // the last subject field, 0 none
  UnicodeString translation;  // the stored key text, "【field】" included
};

// The note text of a note id, "" for none.
UnicodeString note_text(TfMain& m, int32_t id) { return id < 1 ? UnicodeString() : i_mid2str(m, kNoteKind, id); }

// Shows a text in a combo box, selecting the item that holds it.
void show_choice(TComboBox* box, const UnicodeString& text) {
  box->SetItemIndex(box->Items().IndexOf(text));
  box->SetText(text);
}

// Reads the pair record at `address` of the pair data file in its slot (after i_mid and s_r2j).
PairRecord read_pair_record(TfMain& m, int32_t address) {
  DataHandle data = m.fp_main[mf::d03_0];
  PairRecord pair;
  if (!store_seek(data, static_cast<int64_t>(address) + 5)) return pair;
  pair.found = true;
  pair.i_mid_jp = f_get_be(m, 4, data);
  pair.i_dsc = f_get_be(m, 4, data);
  const int fields = f_get_be(m, 1, data);
  for (int i = 0; i < fields; ++i) pair.field = static_cast<uint8_t>(f_get_be(m, 1, data));
  const int count = f_get_be(m, 1, data);
  std::array<uint8_t, 2 * 255> codes{};
  const size_t got = store_read(data, codes.data(), static_cast<size_t>(2 * count));
  pair.translation = s_code2str(m, static_cast<int>(got / 2), codes.data(), kJapaneseCodeSet);
  return pair;
}

// Finds the pair in the user pair index, then in the built-in one, and reads its record.
PairRecord find_pair(TfMain& m, const PairKey& key) {
  for (bool user : {true, false}) {
    if (user) {
      slot_to_user(m, mf::d03_0);
      slot_to_user(m, mf::d03_1);
    } else {
      slot_to_builtin(m, mf::d03_0);
      slot_to_builtin(m, mf::d03_1);
    }
    const int32_t address = f_ndx_bsearch(m, key.i_mid, key.s_r2j, m.fp_main[mf::d03_1], 4, 1, 4, m.w_d03_1, 0);
    if (address == -1) continue;
    PairRecord pair = read_pair_record(m, address);
    slot_to_builtin(m, mf::d03_0);
    slot_to_builtin(m, mf::d03_1);
    return pair;
  }
  return {};
}

// The text ids of a Japanese word: the word's text and its reading.
struct JapaneseTexts {
  int32_t tan_h = 0;
  int32_t tan_f = 0;
};

JapaneseTexts japanese_texts(TfMain& m, int32_t i_mid_jp) {
  JapaneseTexts texts;
  if (!is_user_number(m, i_mid_jp)) {
    const int32_t tan_h = f_ndx_bsearch(m, i_mid_jp, 0, m.fp_main[mf::d61_0], 4, 0, 4, m.w_d61_0, 0);
    if (tan_h != -1) texts = {tan_h, f_get_be(m, 4, m.fp_main[mf::d61_0])};  // the reading's id follows
    return texts;
  }
  const std::string& index_path = m.path_user[uf::du61_1];
  DataHandle index = store_open(index_path, "rb");
  if (index == nullptr) {
    report_user_file_failure(u"f_exp", index_path, u"be opened");
    return texts;
  }
  const int32_t address = f_ndx_bsearch(m, i_mid_jp, 0, index, 4, 0, 4, m.w_du61_1, 0);
  store_close(index);
  slot_to_user(m, mf::d61_0);
  if (address != -1 && store_seek(m.fp_main[mf::d61_0], static_cast<int64_t>(address) + 4)) {
    texts.tan_h = f_get_be(m, 4, m.fp_main[mf::d61_0]);
    texts.tan_f = f_get_be(m, 4, m.fp_main[mf::d61_0]);
  }
  slot_to_builtin(m, mf::d61_0);
  return texts;
}

// The Russian side: the entry's text, stress positions (ё's mark taken off), part of speech and note.
void show_russian_entry(TfMain& m, int32_t i_mid) {
  m.e_new_word_ru->SetText(i_mid2tan1(m, i_mid, 8));
  if (m.cur_rik > kStressLetterYo) m.cur_rik -= kStressLetterYo;
  if (m.cur_rik2 > kStressLetterYo) m.cur_rik2 -= kStressLetterYo;
  m.e_rik->SetText(IntToStr(m.cur_rik));
  m.e_rik2->SetText(IntToStr(m.cur_rik2));
  m.rb_rik0->SetChecked(true);
  m.Memo4->SetText(note_text(m, m.cur_dsc));
  show_choice(m.cb_hin, m.cur_hin == 0 ? UnicodeString(u"-----") : f_rhinshi_name(m, m.cur_hin, 1));
}

// The translation side: the field, the translation without its field prefix, the reading, the note.
void show_translation(TfMain& m, const PairRecord& pair, const JapaneseTexts& texts) {
  show_choice(m.cb_cate, pair.field == 0 ? UnicodeString(u"----") : f_field_name(m, pair.field));
  const int bracket = s_pos(m, pair.translation, u"】");
  m.e_new_word_jp->SetText(bracket == 0 ? pair.translation
                                        : s_copy(m, pair.translation, bracket + 1,
                                                 static_cast<int>(pair.translation.size())));
  m.e_new_word_yomi->SetText(i_tan2str(m, texts.tan_f, kReadingKind));
  m.Memo5->SetText(note_text(m, pair.i_dsc));
}

// Copies the pair as it was opened to the maintenance page.
void keep_opened_pair(TfMain& m, const PairKey& key, const PairRecord& pair, const JapaneseTexts& texts) {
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
  const std::pair<TLabel*, int32_t> numbers[] = {
      {m.li_mid, key.i_mid},         {m.ls_r2j, key.s_r2j},       {m.lsc_hin, m.cur_hin},
      {m.ls_cate, pair.field},       {m.li_dsc_ru, m.cur_dsc},    {m.li_mid_jp, pair.i_mid_jp},
      {m.li_tanh, texts.tan_h},      {m.li_tanf, texts.tan_f},    {m.li_dsc_jp, pair.i_dsc},
  };
  for (const auto& [label, value] : numbers) label->SetCaption(IntToStr(value));
}

void open_selected_pair(TfMain& m) {
  s_udic_on(m, 1);
  s_word_edit(m);
  s_udic_on(m, 0);
}

}  // namespace

void s_word_edit(TfMain& m) {
  if (!s_word_list_follow(m)) return;
  const int i = m.lb_user_word->ItemIndex();
  if (m.lb_user_word->Count() == 0 || i < 0 || i >= m.lb_user_word_ndx->Count()) return;
  const PairKey key = pair_key(m, m.lb_user_word_ndx->Items()[i]);
  m.PageControl2->SetActivePage(m.ts_user);
  const bool editable = m.b_dic_edit->Enabled();
  m.b_word_reg->SetEnabled(editable);
  m.b_word_save->SetEnabled(editable);
  show_russian_entry(m, key.i_mid);
  const PairRecord pair = find_pair(m, key);
  if (!pair.found) return;
  const JapaneseTexts texts = japanese_texts(m, pair.i_mid_jp);
  show_translation(m, pair, texts);
  keep_opened_pair(m, key, pair, texts);
}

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
