#include "userdic/pair_register.h"

#include <algorithm>
#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "exchange/udic_switch.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/keys.h"
#include "store/records.h"
#include "store/user_journal.h"
#include "store/word_key_lookup.h"
#include "userdic/dic_page.h"
#include "userdic/entry_index.h"
#include "userdic/pair_check.h"
#include "userdic/user_change.h"
#include "userdic/user_files.h"
#include "userdic/user_records.h"
#include "userdic/user_slots.h"
#include "userdic/word_list.h"

namespace {

constexpr const char16_t* kRoutine = u"s_word_reg";
constexpr int kPairIndexWidth = 9;  // i_mid 4, s_r2j 1, address 4
constexpr int kPairUseWidth = 7;    // du03_9: dic 2, i_mid 4, s_r2j 1
constexpr int kMaxTranslationNumber = 255;
constexpr int32_t kUnknownNote = -1;  // a note whose text is not stored yet

// ---- the pair being registered ---------------------------------------------------------------

// What the pair needs, as far as it is stored already (0: not stored; a note kUnknownNote).
struct NewPair {
  int32_t text_id = 0;
  int32_t reading_id = 0;
  int32_t i_mid_jp = 0;
  int32_t note_ru = 0;
  int32_t note_jp = 0;
  int32_t i_mid = 0;
  uint8_t s_r2j = 0;
  uint8_t field = 0;
  std::string key;  // the translation as shown, two bytes per code
};

int32_t stored_note(TfMain& m, const UnicodeString& text) {
  if (text.empty()) return 0;
  const int32_t id = f_mid_find(m, text);
  return id > 0 ? id : kUnknownNote;
}

// ---- the duplicate scan ----------------------------------------------------------------------

enum class Found { none, here_in_user, other_user, here_built_in, built_in, failed };

struct Scan {
  Found found = Found::none;
  uint8_t s_r2j = 0;  // the identical pair's
  int highest = 0;    // the entry's highest translation number, user and built-in
};

// 1 when the current dictionary uses pair (i_mid, s_r2j), 0 when not, -1 when du03_9 could not be
// read (reported).
int used_here(TfMain& m, int32_t i_mid, uint8_t s_r2j) {
  const std::string& path = m.path_user[uf::du03_9];
  DataHandle uses = store_open(path, "rb");
  if (uses == nullptr) {
    report_user_file_failure(kRoutine, path, u"be opened");
    return -1;
  }
  const int32_t at = f_ndx_find(m, uses, {{ud_dic_no(m), 2}, {i_mid, 4}, {s_r2j, 1}}, kPairUseWidth);
  store_close(uses);
  if (at == -1) report_user_file_failure(kRoutine, path, u"be read");
  return at < 0 ? -1 : at > 0 ? 1 : 0;
}

// One pass over the entry's pairs in the files the slots hold. Returns true when the scan stops: an
// identical pair that this dictionary uses, one of the built-in files, or a failure.
bool scan_pass(TfMain& m, const NewPair& p, bool comparable, bool user, Scan& scan) {
  for (const PairRecord& r : pair_records_of(m, p.i_mid)) {
    scan.highest = std::max<int>(scan.highest, r.s_r2j);
    if (!comparable || !same_translation(r, p.i_mid_jp, p.note_jp, p.field, p.key)) continue;
    const int used = used_here(m, p.i_mid, r.s_r2j);
    if (used < 0) {
      scan.found = Found::failed;
      return true;
    }
    if (used == 0 && user) {
      // Another dictionary's pair; this one may still use an identical pair further on.
      if (scan.found == Found::none) scan = {Found::other_user, r.s_r2j, scan.highest};
      continue;
    }
    const Found found = used == 1 ? (user ? Found::here_in_user : Found::here_built_in) : Found::built_in;
    scan = {found, r.s_r2j, scan.highest};
    return true;
  }
  return false;
}

// The entry's pairs, the user's first, then the built-in ones (while the user's held none alike).
Scan scan_pairs(TfMain& m, const NewPair& p, bool comparable) {
  Scan scan;
  if (p.i_mid == 0) return scan;  // a new entry has no pairs yet
  if (has_user_twin_path(m, mf::d03_0) && has_user_twin_path(m, mf::d03_1)) {
    UserSlots user(m, {mf::d03_0, mf::d03_1});
    if (scan_pass(m, p, comparable, true, scan) || scan.found != Found::none) return scan;
  }
  scan_pass(m, p, comparable, false, scan);
  return scan;
}

// ---- messages --------------------------------------------------------------------------------

void say(TfMain& m, bool messages, const UnicodeString& en, const UnicodeString& jp) {
  if (messages) f_lang_msg(m, 0, en, u"", jp, u"");
}

UnicodeString current_dic_name(TfMain& m) {
  const int i = m.lb_dic_name->ItemIndex();
  return i >= 0 && i < m.lb_dic_name->Count() ? m.lb_dic_name->Items()[i] : UnicodeString();
}

// What an identical pair leads to: a message that ends the registration, or a question whose Yes
// goes on in `yes` (a question counts as Yes while messages are off). "{}" stands for the current
// dictionary's name.
struct IdenticalPair {
  Found found;
  bool question;
  const char16_t* en;
  const char16_t* jp;
  PairRegistration yes;
};

// clang-format off
constexpr IdenticalPair kIdenticalPairs[] = {
  {Found::here_in_user,  false, u"The same translation is already registered.",
                                u"同じものがユーザ辞書に既に登録されています。", PairRegistration::already_registered},
  {Found::here_built_in, false, u"There is the same data in this Dictionary.",
                                u"基本辞書に同じものが存在しますがカレントユーザ辞書”{}”で既に参照されています。",
                                PairRegistration::already_registered},
  {Found::other_user,    true,  u"There is the same data in other User Dictionary. Do you registrate duplicated data to User Dictionary ({})?",
                                u"他のユーザ辞書に同じものが存在しますがユーザ辞書({})に登録しますか?", PairRegistration::shared},
  {Found::built_in,      true,  u"There is the same data in Basic Dictionary. Do you registrate duplicated data to User Dictionary ({})?",
                                u"基本辞書に同じものが存在しますがカレントユーザ辞書”{}”に登録しますか?", PairRegistration::built_in},
};
// clang-format on

UnicodeString with_name(const char16_t* text, const UnicodeString& name) {
  UnicodeString out(text);
  const size_t at = out.find(u"{}");
  return at == UnicodeString::npos ? out : out.replace(at, 2, name);
}

PairRegistration tell_identical(TfMain& m, bool messages, const IdenticalPair& o) {
  const UnicodeString name = current_dic_name(m);
  const UnicodeString en = with_name(o.en, name), jp = with_name(o.jp, name);
  if (!o.question) {
    say(m, messages, en, jp);
    return o.yes;
  }
  const bool yes = !messages || f_lang_msg(m, 1, en, u"Duplicated Data Registration", jp, u"重複データの登録") == 6;
  return yes ? o.yes : PairRegistration::declined;
}

// The scan's outcome: the state the registration goes on in, or how it ends.
PairRegistration decide(TfMain& m, bool messages, const Scan& scan, NewPair& p) {
  if (scan.found == Found::failed) return PairRegistration::failed;
  for (const IdenticalPair& o : kIdenticalPairs) {
    if (o.found != scan.found) continue;
    p.s_r2j = scan.s_r2j;
    return tell_identical(m, messages, o);
  }
  if (scan.highest >= kMaxTranslationNumber) {
    say(m, messages, u"No more translation can be registered to this Russian word (255 at most).",
        u"このロシア語にはこれ以上訳語を登録できません(最大255)。");
    return PairRegistration::rejected;
  }
  p.s_r2j = static_cast<uint8_t>(scan.highest + 1);
  return PairRegistration::added;
}

// ---- storing ---------------------------------------------------------------------------------

// A step that gave nothing: reported (unless its failure was) as a file of `slot` not written.
bool not_stored(TfMain& m, int slot) {
  report_user_file_failure(kRoutine, m.path_user[slot], u"be written");
  return false;
}

// Stores the texts, the Japanese word, the notes and the Russian entry the pair needs and does not
// find. False when one could not be stored (reported).
bool store_missing(TfMain& m, const CheckedPair& pair, EntryPlan& plan, bool messages, NewPair& p) {
  if (p.text_id == 0) p.text_id = f_key_find(m, pair.translation_text, word_key::kJapaneseWord, 1, 0);
  if (p.text_id <= 0) return not_stored(m, uf::du681_0);
  if (p.reading_id == 0) p.reading_id = f_key_find(m, pair.reading, word_key::kReading, 1, 0);
  if (p.reading_id <= 0) return not_stored(m, uf::du682_0);
  if (p.i_mid_jp == 0) p.i_mid_jp = f_ud_i_mid_jp(m, p.text_id, p.reading_id);
  if (p.i_mid_jp == 0) return not_stored(m, uf::du61_0);
  for (auto [id, text] : {std::pair{&p.note_ru, &pair.note_ru}, std::pair{&p.note_jp, &pair.note_jp}}) {
    if (*id == kUnknownNote) *id = f_mid_find_add(m, *text);
    if (*id <= 0 && !text->empty()) return not_stored(m, uf::du04_0);
  }
  if (p.i_mid == 0) {
    plan.note = p.note_ru;
    p.i_mid = make_russian_entry(m, plan, messages);
  }
  return p.i_mid != 0 || not_stored(m, uf::du1_0);
}

// Appends the new pair record and puts it into the pair indexes.
bool store_pair_record(TfMain& m, const NewPair& p) {
  UserSlots user(m, {mf::d03_0, mf::d03_1, mf::d03_2});
  RecordBytes record;
  record.put(p.i_mid, 4).put(p.s_r2j, 1).put(f_pair_tail(m, p.i_mid_jp, p.note_jp, p.field, p.key));
  const int64_t at = append_counted_records(m, kRoutine, m.fp_main[mf::d03_0], record.bytes(), 1, 0);
  if (at < 0) return false;
  const auto address = static_cast<int32_t>(at);
  return index_insert(m, kRoutine, m.fp_main[mf::d03_1], {{p.i_mid, 4}, {p.s_r2j, 1}, {address, 4}}) &&
         index_insert(m, kRoutine, m.fp_main[mf::d03_2], {{p.i_mid_jp, 4}, {address, 4}});
}

KeyFields fields_of(const std::vector<KeyField>& f) {
  switch (f.size()) {
    case 3: return {f[0], f[1], f[2]};
    case 4: return {f[0], f[1], f[2], f[3]};
    default: return {f[0], f[1], f[2], f[3], f[4]};
  }
}

// The pair's use of one entry in a dictionary-table twin: _8 holds [entry,] i_mid, s_r2j,
// [component,] dic; _9 holds dic, i_mid, s_r2j, [component,] [entry]. An entry or component of
// -1 is absent.
struct Use {
  int by_entry;  // uf:: slot of _8
  int by_dic;    // uf:: slot of _9
  int32_t entry = -1;
  int32_t s_r2j = 0;
  int component = -1;
};

bool record_use(TfMain& m, const Use& u, int32_t i_mid) {
  const KeyField dic{ud_dic_no(m), 2};
  std::vector<KeyField> pair = {{i_mid, 4}, {u.s_r2j, 1}};
  if (u.component >= 0) pair.push_back({u.component, 1});
  std::vector<KeyField> by_entry, by_dic = {dic};
  if (u.entry >= 0) by_entry.push_back({u.entry, 4});
  by_entry.insert(by_entry.end(), pair.begin(), pair.end());
  by_entry.push_back(dic);
  by_dic.insert(by_dic.end(), pair.begin(), pair.end());
  if (u.entry >= 0) by_dic.push_back({u.entry, 4});
  return index_insert(m, kRoutine, m.path_user[u.by_entry], fields_of(by_entry)) &&
         index_insert(m, kRoutine, m.path_user[u.by_dic], fields_of(by_dic));
}

// Every use the pair makes, for the dictionary tables: the pair, its notes, the user entries and
// user texts it stands on (a built-in one needs no record of its own).
std::vector<Use> uses_of(TfMain& m, const NewPair& p) {
  auto user_id = [&](int32_t id) { return id >= m.wid_bound1; };
  std::vector<Use> uses = {{uf::du03_8, uf::du03_9, -1, p.s_r2j}};
  if (p.note_jp > 0) uses.push_back({uf::du04_8, uf::du04_9, p.note_jp, p.s_r2j});
  if (p.note_ru > 0) uses.push_back({uf::du04_8, uf::du04_9, p.note_ru, 0});  // the word's own note
  if (p.i_mid >= m.wid_bound2) {
    uses.push_back({uf::du1b_8, uf::du1b_9, -1, p.s_r2j});
    for (int q = 1; q <= m.n_ent_words && q <= kMaxEntryWords; ++q) {
      uses.push_back({uf::du1c_8, uf::du1c_9, -1, p.s_r2j, q});
      const int32_t text = m.i_ent_words[static_cast<size_t>(q)];
      if (user_id(text)) uses.push_back({uf::du8_8, uf::du8_9, text, p.s_r2j, q});
    }
  } else if (user_id(p.i_mid)) {
    uses.push_back({uf::du1_8, uf::du1_9, -1, p.s_r2j});
    if (user_id(m.n_ent_words)) uses.push_back({uf::du8_8, uf::du8_9, m.n_ent_words, p.s_r2j, 0});
  }
  if (user_id(p.i_mid_jp)) uses.push_back({uf::du61_8, uf::du61_9, p.i_mid_jp, p.s_r2j});
  if (user_id(p.text_id)) uses.push_back({uf::du681_8, uf::du681_9, p.text_id, p.s_r2j});
  if (user_id(p.reading_id)) uses.push_back({uf::du682_8, uf::du682_9, p.reading_id, p.s_r2j});
  return uses;
}

// Puts the pair's line into the word list before the first line whose key is greater; its index.
int add_list_line(TfMain& m, const UnicodeString& row, const UnicodeString& key) {
  TStrings& rows = m.lb_user_word->Items();
  TStrings& keys = m.lb_user_word_ndx->Items();
  int at = 0;
  while (at < keys.Count() && !(key < keys[at])) ++at;
  rows.Insert(at, row);
  keys.Insert(at, key);
  return at;
}

UnicodeString pair_key_line(TfMain& m, const NewPair& p) { return f_itoa_pad(m, p.i_mid, 9) + f_itoa_pad(m, p.s_r2j, 3); }

// The list page with the word list and its new line selected. A word list already shown holds the
// lines just saved, so only its buttons change: it holds a pair now.
void show_registered(TfMain& m, const UnicodeString& key) {
  f_lang_msg(m, 0, u"Registration has completed.", u"", u"登録が完了いたしました。", u"");
  m.PageControl2->SetActivePage(m.ts_user_list);
  if (m.PageControl1->ActivePage() == m.ts_word_list) {
    for (TButton* b : {m.b_word_edit, m.b_word_del}) b->SetEnabled(m.b_dic_edit->Enabled());
  } else {
    m.PageControl1->SetActivePage(m.ts_word_list);
    s_word_list_btn(m);
  }
  const int line = m.lb_user_word_ndx->Items().IndexOf(key);
  if (line >= 0 && line < m.lb_user_word->Count()) m.lb_user_word->SetItemIndex(line);
}

// Registers the checked pair inside the open change; how it ended, and the new list line's key.
PairRegistration register_pair(TfMain& m, const CheckedPair& pair, bool messages, UnicodeString& key) {
  NewPair p;
  p.text_id = std::max(0, pair.translation_id);
  p.reading_id = std::max(0, pair.reading_id);
  p.i_mid_jp = find_japanese_word(m, p.text_id, p.reading_id);
  p.note_ru = stored_note(m, pair.note_ru);
  p.note_jp = stored_note(m, pair.note_jp);
  p.field = pair.field;
  p.key = translation_key(m, pair.shown_translation);
  EntryPlan plan = plan_russian_entry(m, pair.russian, pair.s_rik, pair.s_rik2, std::max(0, p.note_ru), messages);
  if (plan.words.empty()) return PairRegistration::rejected;
  if (p.note_ru != kUnknownNote) p.i_mid = find_russian_entry(m, plan);
  if (p.i_mid > 0) p.note_ru = plan.note;  // an entry found keeps its own note
  // Only a pair whose every part is stored already can have an identical one.
  const bool comparable = p.i_mid_jp > 0 && p.note_jp != kUnknownNote;
  const PairRegistration state = decide(m, messages, scan_pairs(m, p, comparable), p);
  if (state != PairRegistration::added && state != PairRegistration::shared && state != PairRegistration::built_in) {
    return state;
  }
  if (!store_missing(m, pair, plan, messages, p)) return PairRegistration::failed;
  if (state == PairRegistration::added && !store_pair_record(m, p)) return PairRegistration::failed;
  for (const Use& u : uses_of(m, p)) {
    if (!record_use(m, u, p.i_mid)) return PairRegistration::failed;
  }
  key = pair_key_line(m, p);
  add_list_line(m, Trim(m.e_new_word_ru->Text()) + u" / " + pair.shown_translation + u" [" + pair.reading + u"]",
                key);
  return state;
}

}  // namespace

std::string f_pair_tail(TfMain& m, int32_t i_mid_jp, int32_t i_dsc, uint8_t field, const std::string& key) {
  (void)m;
  RecordBytes tail;
  tail.put(static_cast<uint32_t>(i_mid_jp), 4).put(static_cast<uint32_t>(i_dsc), 4);
  if (field == 0) {
    tail.put(0, 1);
  } else {
    tail.put(1, 1).put(field, 1);
  }
  tail.put(static_cast<uint32_t>(key.size() / 2), 1).put(key);
  return tail.bytes();
}

std::vector<PairRecord> pair_records_of(TfMain& m, int32_t i_mid) {
  DataHandle index = m.fp_main[mf::d03_1];
  DataHandle data = m.fp_main[mf::d03_0];
  const KeyRun run = f_ndx_run(m, index, 0, i_mid, 4, kPairIndexWidth);
  std::vector<PairRecord> records;
  for (int64_t k = 0; k < run.count; ++k) {
    records.push_back(read_pair_record(m, data, be_read_at(index, run.start + k * kPairIndexWidth + 5, 4)));
  }
  return records;
}

bool same_translation(const PairRecord& record, int32_t i_mid_jp, int32_t i_dsc, uint8_t field,
                      const std::string& key) {
  return record.i_mid_jp == i_mid_jp && record.i_dsc == i_dsc && record.field == field && record.key == key;
}

PairRegistration s_word_reg(TfMain& m, uint8_t messages) {
  const bool say_it = messages != 0;
  UnicodeString key;
  PairRegistration result = PairRegistration::rejected;
  {
    UserDicChange change(m, kRoutine);
    if (!s_word_list_follow(m)) return PairRegistration::failed;
    if (m.ud_num == 0) {
      say(m, say_it, u"Please select a User Dictionary to register in.", u"登録するユーザ辞書を選択してください。");
      return PairRegistration::rejected;
    }
    const CheckedPair pair = check_pair_editor(m, say_it);
    if (!pair.passed) return PairRegistration::rejected;
    result = register_pair(m, pair, say_it, key);
    if (key.empty()) return result;  // ended before anything was stored
    if (say_it && !(s_word_list_save(m) && s_dic_row_upd(m))) return PairRegistration::failed;
    if (!change.commit()) return PairRegistration::failed;
  }
  // Shown once the change is in place and closed.
  if (say_it) show_registered(m, key);
  return result;
}

void TfMain::b_word_regClick(TObject*) {
  s_udic_on(*this, 1);
  s_word_reg(*this, 1);
  s_udic_on(*this, 0);
}
