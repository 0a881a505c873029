#include "userdic/pair_delete.h"

#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "exchange/udic_switch.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/user_journal.h"
#include "store/word_key_lookup.h"
#include "userdic/dic_page.h"
#include "userdic/user_change.h"
#include "userdic/user_files.h"
#include "userdic/user_reset.h"
#include "userdic/word_list.h"

namespace {

constexpr const char16_t* kRoutine = u"s_word_del";
constexpr int kPhraseWordsAt = 15;  // the component count n_tan in a du1b_0 record
constexpr int kWordTextAt = 4;      // i_gen in a du1_0 record
constexpr int kPartTextAt = 5;      // i_tan in a du1c_0 record
constexpr int kJapaneseTextsAt = 4; // i_tan_h, i_tan_f in a du61_0 record

const std::string& path(TfMain& m, int user_slot) { return m.path_user[user_slot]; }

// True when the table still holds a record that begins with the fields (found by name, never
// inserting): some pair of some dictionary still uses the id.
bool still_used(TfMain& m, int user_slot, const KeyFields& fields, int width) {
  return f_ndx_ins_f(m, path(m, user_slot), fields, width) > 0;
}

// Removes one use from a dictionary-table pair: _8 keyed by the entry, _9 by the dictionary.
void drop_links(TfMain& m, int by_entry, const KeyFields& entry_first, int by_dic, const KeyFields& dic_first,
                int width) {
  f_ndx_del1(m, path(m, by_entry), entry_first, width);
  f_ndx_del1(m, path(m, by_dic), dic_first, width);
}

// The address an index opened by name gives for (key1, key2), -1 when it holds none. An index that
// cannot be opened is reported (and gives -1).
int32_t indexed_address(TfMain& m, int user_slot, int32_t key1, int32_t key2, int width2, int record_width) {
  DataHandle index = store_open(path(m, user_slot), "rb");
  if (index == nullptr) {
    report_user_file_failure(kRoutine, path(m, user_slot), u"be opened");
    return -1;
  }
  const int32_t address = f_ndx_bsearch(m, key1, key2, index, 4, width2, 4, record_width, 0);
  store_close(index);
  return address;
}

// A field of a record in a user data file that shares the slot of its built-in twin.
int32_t user_field(TfMain& m, int main_slot, int64_t at, int width) {
  slot_to_user(m, main_slot);
  const int32_t value = be_read_at(m.fp_main[main_slot], at, width);
  slot_to_builtin(m, main_slot);
  return value;
}

bool is_user_id(TfMain& m, int32_t id) { return id >= m.wid_bound1; }
bool is_phrase_id(TfMain& m, int32_t id) { return id >= m.wid_bound2; }

// ---- The parts of a pair ---------------------------------------------------------------------

// The pair's record index entries, when no dictionary lists the pair any more. Only a record of the
// user files has them: a pair taken from the built-in files keeps its record there.
void drop_pair_record(TfMain& m, const PairKey& key, const PairRecord& pair) {
  if (!pair.found || !pair.user || still_used(m, uf::du03_8, {{key.i_mid, 4}, {key.s_r2j, 1}}, m.w_du03_8)) return;
  f_ndx_del_sw(m, path(m, uf::du03_1), m.path_main[mf::d03_1], mf::d03_1, {{key.i_mid, 4}, {key.s_r2j, 1}},
               m.w_d03_1);
  f_ndx_del_sw(m, path(m, uf::du03_2), m.path_main[mf::d03_2], mf::d03_2, {{pair.i_mid_jp, 4}, {pair.address, 4}},
               m.w_d03_2);
  s_file_reset(m, path(m, uf::du03_1));
}

// A user word: its dictionary-table entries, its indexes when no pair uses it any more (du1_2 also
// for a word whose text is built-in: every user word is indexed there), and its text's links.
void drop_user_word(TfMain& m, const PairKey& key, int32_t dic) {
  drop_links(m, uf::du1_8, {{key.i_mid, 4}, {key.s_r2j, 1}, {dic, 2}}, uf::du1_9,
             {{dic, 2}, {key.i_mid, 4}, {key.s_r2j, 1}}, m.w_du1_8);
  const int32_t address = indexed_address(m, uf::du1_1, key.i_mid, 0, 0, m.w_du1_1);
  const int32_t text = address < 0 ? 0 : user_field(m, mf::d1_0, int64_t{address} + kWordTextAt, 4);
  if (!still_used(m, uf::du1_8, {{key.i_mid, 4}}, m.w_du1_8)) {
    f_ndx_del1(m, path(m, uf::du1_1), {{key.i_mid, 4}}, m.w_du1_1);
    if (address >= 0) {
      f_ndx_del_sw(m, path(m, uf::du1_2), m.path_main[mf::d1_2], mf::d1_2, {{text, 4}, {key.i_mid, 4}}, m.w_d1_2);
    }
    s_file_reset(m, path(m, uf::du1_1));
  }
  if (address >= 0) f_ndx_del_phr(m, text, key.i_mid, key.s_r2j, 0);
}

// A user phrase: its dictionary-table entries, its head and word links when no pair uses it any
// more, and the links of its word texts.
void drop_user_phrase(TfMain& m, const PairKey& key, int32_t dic) {
  const int32_t head = indexed_address(m, uf::du1b_1, key.i_mid, 0, 0, m.w_du1b_1);
  const int words = head < 0 ? 0 : user_field(m, mf::d1b_0, int64_t{head} + kPhraseWordsAt, 1);
  drop_links(m, uf::du1b_8, {{key.i_mid, 4}, {key.s_r2j, 1}, {dic, 2}}, uf::du1b_9,
             {{dic, 2}, {key.i_mid, 4}, {key.s_r2j, 1}}, m.w_du1b_8);
  const bool used = still_used(m, uf::du1b_8, {{key.i_mid, 4}}, m.w_du1b_8);
  if (!used) {
    f_ndx_del1(m, path(m, uf::du1b_1), {{key.i_mid, 4}}, m.w_du1b_1);
    s_file_reset(m, path(m, uf::du1b_1));
  }
  std::vector<int32_t> texts;
  for (int k = 1; k <= words; ++k) {
    const int32_t address = used ? indexed_address(m, uf::du1c_1, key.i_mid, k, 1, m.w_du1c_1)
                                 : f_ndx_del_adrs(m, path(m, uf::du1c_1), key.i_mid, k, 4, 1, 4, m.w_du1c_1);
    const int32_t text = address < 0 ? 0 : user_field(m, mf::d1c_0, int64_t{address} + kPartTextAt, 4);
    if (!used && address >= 0) {
      f_ndx_del_sw(m, path(m, uf::du1c_3), m.path_main[mf::d1c_3], mf::d1c_3, {{text, 4}, {key.i_mid, 4}, {k, 1}},
                   m.w_d1c_3);
    }
    texts.push_back(text);
  }
  for (int k = 1; k <= words; ++k) {
    drop_links(m, uf::du1c_8, {{key.i_mid, 4}, {key.s_r2j, 1}, {k, 1}, {dic, 2}}, uf::du1c_9,
               {{dic, 2}, {key.i_mid, 4}, {key.s_r2j, 1}, {k, 1}}, m.w_du1c_8);
    if (texts[static_cast<size_t>(k - 1)] != 0) f_ndx_del_phr(m, texts[static_cast<size_t>(k - 1)], key.i_mid, key.s_r2j, k);
  }
  s_file_reset(m, path(m, uf::du1c_1));
}

// The Russian side: a phrase, a user word, or a built-in word (which has nothing of its own here).
void drop_russian_entry(TfMain& m, const PairKey& key, int32_t dic) {
  if (is_phrase_id(m, key.i_mid)) {
    drop_user_phrase(m, key, dic);
  } else if (is_user_id(m, key.i_mid)) {
    drop_user_word(m, key, dic);
  }
}

// The Japanese side: the word's links and, when no pair uses them any more, the word and its texts.
void drop_japanese_side(TfMain& m, const PairKey& key, int32_t i_mid_jp) {
  if (!is_user_id(m, i_mid_jp)) return;
  const JapaneseWord word = drop_japanese_word_use(m, i_mid_jp, key.i_mid, key.s_r2j);
  if (!word.found || !user_transaction_ok()) return;
  f_ndx_del_key(m, word.tan_h, key.i_mid, key.s_r2j, 22);
  f_ndx_del_key(m, word.tan_f, key.i_mid, key.s_r2j, 21);
}

void select_after_removal(TListBox* list, int removed) {
  const int n = list->Count();
  list->SetItemIndex(n == 0 ? -1 : (removed < n ? removed : n - 1));
}

}  // namespace

bool f_ndx_del3(TfMain& m, int32_t i_mid, int32_t s_r2j) {
  const int32_t dic = ud_dic_no(m);
  const std::string& links = path(m, uf::du04_9);
  DataHandle file = store_open(links, "rb+");
  if (file == nullptr) {
    report_user_file_failure(u"f_ndx_del3", links, u"be opened");
    return false;
  }
  const int32_t at = f_ndx_find(m, file, {{dic, 2}, {i_mid, 4}, {s_r2j, 1}}, m.w_du04_8);
  // The word's own note stays while another translation of the word remains in the dictionary
  // (whether that translation has a note of its own or not).
  const bool keep = at > 0 && s_r2j == 0 && still_used(m, uf::du03_9, {{dic, 2}, {i_mid, 4}}, m.w_du03_8);
  int32_t note = 0;
  if (at > 0 && !keep) {
    note = f_get_be(m, 4, file);
    f_rec_del_at(m, file, at, m.w_du04_8);
  }
  store_close(file);
  if (at < 1 || keep) return user_transaction_ok();
  f_ndx_del1(m, path(m, uf::du04_8), {{note, 4}, {i_mid, 4}, {s_r2j, 1}, {dic, 2}}, m.w_du04_8);
  if (is_user_id(m, note) && !still_used(m, uf::du04_8, {{note, 4}}, m.w_du04_8)) {
    f_ndx_del_sw(m, path(m, uf::du04_1), m.path_main[mf::d04_1], mf::d04_1, {{note, 4}}, m.w_d04_1);
  }
  return user_transaction_ok();
}

bool f_ndx_del_key(TfMain& m, int32_t id, int32_t i_mid, int32_t s_r2j, int kind) {
  const int32_t dic = ud_dic_no(m);
  const bool written = kind == 22;
  const int by_entry = written ? uf::du681_8 : uf::du682_8;
  const int by_dic = written ? uf::du681_9 : uf::du682_9;
  const int width = written ? m.w_du681_8 : m.w_du682_8;
  drop_links(m, by_entry, {{id, 4}, {i_mid, 4}, {s_r2j, 1}, {dic, 2}}, by_dic, {{dic, 2}, {i_mid, 4}, {s_r2j, 1}, {id, 4}},
             width);
  if (is_user_id(m, id) && !still_used(m, by_entry, {{id, 4}}, width)) {
    remove_user_text_key(m, kind, id);
    s_file_reset(m, path(m, written ? uf::du681_1 : uf::du682_1));
  }
  return user_transaction_ok();
}

bool f_ndx_del_phr(TfMain& m, int32_t id, int32_t i_mid, int32_t s_r2j, int32_t n_ser) {
  const int32_t dic = ud_dic_no(m);
  drop_links(m, uf::du8_8, {{id, 4}, {i_mid, 4}, {s_r2j, 1}, {n_ser, 1}, {dic, 2}}, uf::du8_9,
             {{dic, 2}, {i_mid, 4}, {s_r2j, 1}, {n_ser, 1}, {id, 4}}, m.w_du8_8);
  if (is_user_id(m, id) && !still_used(m, uf::du8_8, {{id, 4}}, m.w_du8_8)) remove_user_text_key(m, 8, id);
  return user_transaction_ok();
}

JapaneseWord drop_japanese_word_use(TfMain& m, int32_t i_mid_jp, int32_t i_mid, int32_t s_r2j) {
  const int32_t dic = ud_dic_no(m);
  if (!is_user_id(m, i_mid_jp)) return {};
  drop_links(m, uf::du61_8, {{i_mid_jp, 4}, {i_mid, 4}, {s_r2j, 1}, {dic, 2}}, uf::du61_9,
             {{dic, 2}, {i_mid, 4}, {s_r2j, 1}, {i_mid_jp, 4}}, m.w_du61_8);
  const JapaneseWord word = japanese_word(m, i_mid_jp, kRoutine);
  if (!word.found || still_used(m, uf::du61_8, {{i_mid_jp, 4}}, m.w_du61_8)) return word;
  f_ndx_del1(m, path(m, uf::du61_1), {{i_mid_jp, 4}}, m.w_du61_1);
  f_ndx_del_sw(m, path(m, uf::du61_2), m.path_main[mf::d61_2], mf::d61_2, {{word.tan_h, 4}, {word.address, 4}},
               m.w_d61_2);
  f_ndx_del_sw(m, path(m, uf::du61_3), m.path_main[mf::d61_3], mf::d61_3, {{word.tan_f, 4}, {word.address, 4}},
               m.w_d61_3);
  s_file_reset(m, path(m, uf::du61_1));
  return word;
}

bool remove_pair_entries(TfMain& m, const PairKey& key) {
  const int32_t dic = ud_dic_no(m);
  drop_links(m, uf::du03_8, {{key.i_mid, 4}, {key.s_r2j, 1}, {dic, 2}}, uf::du03_9,
             {{dic, 2}, {key.i_mid, 4}, {key.s_r2j, 1}}, m.w_du03_8);
  const PairRecord pair = find_pair(m, key);
  drop_pair_record(m, key, pair);
  if (!user_transaction_ok()) return false;
  const bool notes = f_ndx_del3(m, key.i_mid, key.s_r2j) && f_ndx_del3(m, key.i_mid, 0) &&
                     s_file_reset(m, path(m, uf::du04_1));
  if (!notes) return false;
  drop_russian_entry(m, key, dic);
  if (!user_transaction_ok() || !s_file_reset(m, path(m, uf::du8_1))) return false;
  if (pair.found) drop_japanese_side(m, key, pair.i_mid_jp);
  return user_transaction_ok();
}

bool listed_pair_of_dictionary(TfMain& m, PairKey& pair) {
  DataHandle uses = store_open(path(m, uf::du03_9), "rb");
  if (uses == nullptr) return false;
  const bool found = f_ndx_find(m, uses, {{ud_dic_no(m), 2}}, m.w_du03_8) > 0;
  if (found) {
    pair.i_mid = f_get_be(m, 4, uses);
    pair.s_r2j = f_get_be(m, 1, uses);
  }
  store_close(uses);
  return found;
}

void s_word_del(TfMain& m, int ask) {
  if (!s_word_list_follow(m)) return;
  TStrings& rows = m.lb_user_word->Items();
  TStrings& keys = m.lb_user_word_ndx->Items();
  const int i = m.lb_user_word->ItemIndex();
  if (rows.Count() == 0 || i < 0 || i >= rows.Count() || i >= keys.Count()) return;
  const UnicodeString line = rows[i];
  if (ask != 0 && f_lang_msg(m, 1, u"Do you delete Translation Word Pair (" + line + u")?",
                             u"User Dictionary Word Pair Deletion", u"ユーザ辞書翻訳ペア(" + line + u")を削除しますか?",
                             u"ユーザ辞書翻訳ペアの削除") != 6) {
    return;
  }
  UserDicChange change(m, kRoutine);
  const UserTablesOpen tables(m);
  const PairKey key = pair_key(m, keys[i]);
  rows.Delete(i);
  keys.Delete(i);
  select_after_removal(m.lb_user_word, i);
  if (s_word_list_save(m) && remove_pair_entries(m, key)) s_dic_row_upd(m);
  change.commit();
}

void TfMain::b_word_delClick(TObject*) {
  s_udic_on(*this, 1);
  s_word_del(*this, 1);
  s_udic_on(*this, 0);
}
