#include "userdic/pair_overwrite.h"

#include <algorithm>
#include <set>

#include "app/main_form.h"
#include "app/messages.h"
#include "exchange/udic_switch.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/field_codes.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/user_journal.h"
#include "store/word_key_lookup.h"
#include "userdic/dic_page.h"
#include "userdic/entry_index.h"
#include "userdic/pair_check.h"
#include "userdic/pair_delete.h"
#include "userdic/pair_editor.h"
#include "userdic/pair_records.h"
#include "userdic/pair_register.h"
#include "userdic/user_change.h"
#include "userdic/user_files.h"
#include "userdic/user_records.h"
#include "userdic/user_reset.h"
#include "userdic/user_slots.h"
#include "userdic/word_list.h"

namespace {

constexpr const char16_t* kRoutine = u"s_word_save";
constexpr int32_t kNoteToStore = -1;  // a note whose text is not stored yet

// The pair as it was opened, from the copies on the maintenance page.
struct OpenedPair {
  PairKey key;
  int32_t note = 0;
  uint8_t field = 0;
  int32_t i_mid_jp = 0;
  int32_t tan_h = 0;
  int32_t tan_f = 0;
};

int32_t number_of(const TLabel* label) { return StrToIntDef(label->Caption(), 0); }

OpenedPair opened_pair(TfMain& m) {
  return {{number_of(m.li_mid), number_of(m.ls_r2j)}, number_of(m.li_dsc_jp), static_cast<uint8_t>(number_of(m.ls_cate)),
          number_of(m.li_mid_jp), number_of(m.li_tanh), number_of(m.li_tanf)};
}

// The word with ё and Ё written е and Е, as the checks leave the Russian word.
UnicodeString without_yo(UnicodeString word) {
  for (char16_t& c : word) {
    if (c == u'ё') c = u'е';
    if (c == u'Ё') c = u'Е';
  }
  return word;
}

// True when the Russian side is as it was opened. The opened spelling shows its ё (the copy keeps
// it), the checked one has it folded: both are compared folded, then as typed.
bool russian_side_kept(TfMain& m, const CheckedPair& pair) {
  return m.e_rik->Text() == m.e_rik_bak->Text() && m.e_rik2->Text() == m.e_rik2_bak->Text() &&
         pair.russian == without_yo(m.e_new_word_ru_bak->Text()) &&
         m.e_new_word_ru->Text() == m.e_new_word_ru_bak->Text() && m.cb_hin->Text() == m.cb_hin_bak->Text() &&
         pair.note_ru == m.Memo4_bak->Text();
}

// The Japanese side as the editor has it now. An id of 0 (a note kNoteToStore) is not stored yet.
struct NewSide {
  bool changed = false;
  int32_t text_id = 0;
  int32_t reading_id = 0;
  int32_t i_mid_jp = 0;
  uint8_t field = 0;
  int32_t note = 0;
  UnicodeString shown;  // the translation as the word list shows it
  std::string key;      // the record's key of it
};

NewSide new_side(TfMain& m, const CheckedPair& pair, const OpenedPair& old) {
  NewSide side;
  const bool text = pair.translation != m.e_new_word_jp_bak->Text();
  const bool reading = Trim(m.e_new_word_yomi->Text()) != m.e_new_word_yomi_bak->Text();
  side.text_id = text ? std::max(0, pair.translation_id) : old.tan_h;
  side.reading_id = reading ? std::max(0, pair.reading_id) : old.tan_f;
  if (text || reading) {
    side.changed = true;
    side.i_mid_jp = side.text_id > 0 && side.reading_id > 0 ? find_japanese_word(m, side.text_id, side.reading_id) : 0;
  } else {
    side.i_mid_jp = old.i_mid_jp;
  }
  side.field = old.field;
  if (m.cb_cate->Text() != m.cb_cate_bak->Text()) {
    side.field = pair.field;
    side.changed = true;
  }
  side.note = old.note;
  if (m.Memo5->Text() != m.Memo5_bak->Text()) {
    const int32_t found = pair.note_jp.empty() ? 0 : f_mid_find(m, pair.note_jp);
    side.note = found > 0 || pair.note_jp.empty() ? found : kNoteToStore;
    side.changed = true;
  }
  side.shown = side.field > 0 ? u"【" + f_field_name(m, side.field) + u"】" + pair.translation : pair.translation;
  side.key = translation_key(m, side.shown);
  return side;
}

// What the pair files hold of the word: where the opened pair's user record is (-1: none there),
// and whether another translation of the word that this dictionary lists is the same as the new one.
struct Scan {
  int32_t old_address = -1;
  bool same_here = false;
};

bool listed_here(TfMain& m, int32_t i_mid, int32_t s_r2j) {
  return f_ndx_ins_f(m, m.path_user[uf::du03_9], {{ud_dic_no(m), 2}, {i_mid, 4}, {s_r2j, 1}}, m.w_du03_8) > 0;
}

Scan scan_pairs(TfMain& m, const OpenedPair& old, const NewSide& side) {
  Scan scan;
  // Only a pair whose every part is stored already can have an identical one.
  const bool comparable = side.i_mid_jp > 0 && side.note != kNoteToStore;
  for (bool user : {false, true}) {
    UserSlots slots(m, user ? std::initializer_list<int>{mf::d03_0, mf::d03_1} : std::initializer_list<int>{});
    for (const PairRecord& r : pair_records_of(m, old.key.i_mid)) {
      if (r.s_r2j == old.key.s_r2j) {
        if (user) scan.old_address = r.address;
        continue;
      }
      if (comparable && same_translation(r, side.i_mid_jp, side.note, side.field, side.key) &&
          listed_here(m, old.key.i_mid, r.s_r2j)) {
        scan.same_here = true;
      }
    }
  }
  return scan;
}

// True when a dictionary other than the current one lists the pair.
bool listed_elsewhere(TfMain& m, const PairKey& key) {
  const std::string& path = m.path_user[uf::du03_8];
  DataHandle uses = store_open(path, "rb");
  if (uses == nullptr) {
    report_user_file_failure(kRoutine, path, u"be opened");
    return false;
  }
  const int width = m.w_du03_8;
  const KeyRun run = f_ndx_run(m, uses, 0, key.i_mid, 4, width);
  bool elsewhere = false;
  for (int64_t k = 0; k < run.count && !elsewhere; ++k) {
    const int64_t at = run.start + k * width;
    elsewhere = be_read_at(uses, at + 4, 1) == key.s_r2j && be_read_at(uses, at + 5, 2) != ud_dic_no(m);
  }
  store_close(uses);
  return elsewhere;
}

void say(TfMain& m, const UnicodeString& en, const UnicodeString& jp) { f_lang_msg(m, 0, en, u"", jp, u""); }

// ---- the pair overwritten in its place ---------------------------------------------------------

// Stores the texts, the Japanese word and the note that the new side needs and does not find.
bool store_missing(TfMain& m, const CheckedPair& pair, NewSide& side) {
  if (side.text_id == 0) side.text_id = f_key_find(m, pair.translation_text, word_key::kJapaneseWord, 1, 0);
  if (side.reading_id == 0) side.reading_id = f_key_find(m, pair.reading, word_key::kReading, 1, 0);
  if (side.text_id > 0 && side.reading_id > 0 && side.i_mid_jp == 0) {
    side.i_mid_jp = f_ud_i_mid_jp(m, side.text_id, side.reading_id);
  }
  if (side.note == kNoteToStore) side.note = f_mid_find_add(m, pair.note_jp);
  const bool stored = side.text_id > 0 && side.reading_id > 0 && side.i_mid_jp > 0 && side.note >= 0;
  if (!stored) report_user_file_failure(kRoutine, m.path_user[uf::du61_0], u"be written");
  return stored;
}

// Appends the new record and moves the pair's index entries from the old record to it.
bool move_pair_record(TfMain& m, const OpenedPair& old, const NewSide& side, int32_t old_address) {
  UserSlots user(m, {mf::d03_0, mf::d03_1, mf::d03_2});
  RecordBytes record;
  record.put(old.key.i_mid, 4).put(old.key.s_r2j, 1).put(f_pair_tail(m, side.i_mid_jp, side.note, side.field, side.key));
  const int64_t at = append_counted_records(m, kRoutine, m.fp_main[mf::d03_0], record.bytes(), 1, 0);
  if (at < 0) return false;
  const auto address = static_cast<int32_t>(at);
  if (old_address >= 0) {
    f_ndx_del0(m, m.fp_main[mf::d03_1], {{old.key.i_mid, 4}, {old.key.s_r2j, 1}, {old_address, 4}}, m.w_d03_1);
    f_ndx_del0(m, m.fp_main[mf::d03_2], {{old.i_mid_jp, 4}, {old_address, 4}}, m.w_d03_2);
  }
  return user_transaction_ok() &&
         index_insert(m, kRoutine, m.fp_main[mf::d03_1], {{old.key.i_mid, 4}, {old.key.s_r2j, 1}, {address, 4}}) &&
         index_insert(m, kRoutine, m.fp_main[mf::d03_2], {{side.i_mid_jp, 4}, {address, 4}});
}

// Records the pair's use of a user entry in a dictionary-table twin (_8 by the entry, _9 by the
// dictionary).
bool record_link(TfMain& m, int by_entry, int by_dic, int32_t entry, const PairKey& key) {
  const int32_t dic = ud_dic_no(m);
  return index_insert(m, kRoutine, m.path_user[by_entry], {{entry, 4}, {key.i_mid, 4}, {key.s_r2j, 1}, {dic, 2}}) &&
         index_insert(m, kRoutine, m.path_user[by_dic], {{dic, 2}, {key.i_mid, 4}, {key.s_r2j, 1}, {entry, 4}});
}

bool is_user_id(TfMain& m, int32_t id) { return id >= m.wid_bound1; }

// Moves the pair's links from each changed part to its new one: the note, the Japanese word, its
// text and its reading. A user part that no pair uses any more goes.
bool move_links(TfMain& m, const OpenedPair& old, const NewSide& side) {
  const PairKey& key = old.key;
  if (side.note != old.note) {
    if (old.note != 0 && !f_ndx_del3(m, key.i_mid, key.s_r2j)) return false;
    if (side.note != 0 && !record_link(m, uf::du04_8, uf::du04_9, side.note, key)) return false;
    if (!s_file_reset(m, m.path_user[uf::du04_1])) return false;
  }
  if (side.i_mid_jp != old.i_mid_jp) {
    drop_japanese_word_use(m, old.i_mid_jp, key.i_mid, key.s_r2j);
    if (is_user_id(m, side.i_mid_jp) && !record_link(m, uf::du61_8, uf::du61_9, side.i_mid_jp, key)) return false;
  }
  if (side.text_id != old.tan_h) {
    if (is_user_id(m, old.tan_h) && !f_ndx_del_key(m, old.tan_h, key.i_mid, key.s_r2j, word_key::kJapaneseWord)) {
      return false;
    }
    if (is_user_id(m, side.text_id) && !record_link(m, uf::du681_8, uf::du681_9, side.text_id, key)) return false;
  }
  if (side.reading_id != old.tan_f) {
    if (is_user_id(m, old.tan_f) && !f_ndx_del_key(m, old.tan_f, key.i_mid, key.s_r2j, word_key::kReading)) {
      return false;
    }
    if (is_user_id(m, side.reading_id) && !record_link(m, uf::du682_8, uf::du682_9, side.reading_id, key)) return false;
  }
  return user_transaction_ok();
}

UnicodeString list_row(TfMain& m, const CheckedPair& pair, const UnicodeString& shown) {
  return Trim(m.e_new_word_ru->Text()) + u" / " + shown + u" [" + pair.reading + u"]";
}

// The overwrite of a pair that only this dictionary lists: a new record in its place.
bool overwrite_in_place(TfMain& m, const CheckedPair& pair, const OpenedPair& old, NewSide& side, int32_t old_address) {
  if (!store_missing(m, pair, side) || !move_pair_record(m, old, side, old_address)) return false;
  const int line = m.lb_user_word_ndx->Items().IndexOf(pair_key_line(m, old.key));
  if (line >= 0 && line < m.lb_user_word->Count()) m.lb_user_word->Items().SetStrings(line, list_row(m, pair, side.shown));
  return s_word_list_save(m) && move_links(m, old, side);
}

// ---- the pair kept for the others --------------------------------------------------------------

// A pair that other dictionaries list, or one taken from the built-in dictionary, stays as it is
// for them: the changed pair is registered as a new translation in this dictionary (or as the
// identical pair another dictionary has), and this dictionary's use of the old one goes.
bool overwrite_as_new(TfMain& m, const OpenedPair& old) {
  TStrings& keys = m.lb_user_word_ndx->Items();
  std::set<UnicodeString> listed;
  for (int i = 0; i < keys.Count(); ++i) listed.insert(keys[i]);
  const PairRegistration registered = s_word_reg(m, 0);
  if (registered == PairRegistration::rejected) {
    say(m, u"No more translation can be registered to this Russian word (255 at most).",
        u"このロシア語にはこれ以上訳語を登録できません(最大255)。");
  }
  if (registered != PairRegistration::added && registered != PairRegistration::shared &&
      registered != PairRegistration::built_in) {
    return false;
  }
  const int line = keys.IndexOf(pair_key_line(m, old.key));
  if (line >= 0) {
    m.lb_user_word->Items().Delete(line);
    keys.Delete(line);
  }
  return remove_pair_entries(m, old.key) && s_word_list_save(m);
}

// The key of the line that the word list holds now and did not before; "" for none.
UnicodeString new_key(TfMain& m, const std::set<UnicodeString>& before) {
  const TStrings& keys = m.lb_user_word_ndx->Items();
  for (int i = 0; i < keys.Count(); ++i) {
    if (before.count(keys[i]) == 0) return keys[i];
  }
  return {};
}

// The saved pair on the list page, and opened again so that the editor's copies hold it as saved.
void show_saved(TfMain& m, const UnicodeString& key) {
  say(m, u"Registration has completed.", u"登録が完了いたしました。");
  const int line = m.lb_user_word_ndx->Items().IndexOf(key);
  if (line >= 0 && line < m.lb_user_word->Count()) {
    m.lb_user_word->SetItemIndex(line);
    s_word_edit(m);
  }
  m.PageControl2->SetActivePage(m.ts_user_list);
}

std::set<UnicodeString> listed_keys(TfMain& m) {
  std::set<UnicodeString> keys;
  const TStrings& lines = m.lb_user_word_ndx->Items();
  for (int i = 0; i < lines.Count(); ++i) keys.insert(lines[i]);
  return keys;
}

}  // namespace

void s_word_save(TfMain& m) {
  if (!s_word_list_follow(m)) return;
  const OpenedPair old = opened_pair(m);
  const CheckedPair pair = check_pair_editor(m, true);
  if (!pair.passed) return;
  if (!russian_side_kept(m, pair)) {
    return say(m, u"Information of russian word/phrase shall not be modified.",
               u"ロシア語単語/熟語の情報(綴り,力点,品詞,解説)は上書登録では修正できません。"
               u"修正された単語/熟語情報を新規登録した後に修正前の情報を削除してください。");
  }
  if (m.lb_user_word_ndx->Items().IndexOf(pair_key_line(m, old.key)) < 0) {
    return say(m, u"The pair opened in the editor is not in the current User Dictionary. Please open it again.",
               u"編集中の翻訳ペアはカレントユーザ辞書にありません。もう一度開いてください。");
  }
  NewSide side = new_side(m, pair, old);
  if (!side.changed) return say(m, u"There is no modification.", u"変更点がないので上書保存しません。");
  const Scan scan = scan_pairs(m, old, side);
  if (scan.same_here) return say(m, u"There is the same Japahese translation.", u"既存の日本語訳語で同じものがあります。");
  UnicodeString saved = pair_key_line(m, old.key);
  bool done = false;
  {
    UserDicChange change(m, kRoutine);
    bool changed = false;
    if (scan.old_address >= 0 && !listed_elsewhere(m, old.key)) {
      changed = overwrite_in_place(m, pair, old, side, scan.old_address);
    } else {
      const std::set<UnicodeString> before = listed_keys(m);
      changed = overwrite_as_new(m, old);
      saved = new_key(m, before);
    }
    done = changed && s_dic_row_upd(m) && change.commit();
  }
  if (done) show_saved(m, saved);
}

void TfMain::b_word_saveClick(TObject*) {
  s_udic_on(*this, 1);
  s_word_save(*this);
  s_udic_on(*this, 0);
}
