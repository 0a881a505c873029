#include "userdic/entry_index.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/main_form.h"
#include "app/messages.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/keys.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "store/user_journal.h"
#include "store/word_key_lookup.h"
#include "userdic/pair_check.h"
#include "userdic/user_records.h"
#include "userdic/user_slots.h"

namespace {

constexpr const char16_t* kRoutine = u"f_ud_i_mid";
constexpr const char16_t* kJapaneseRoutine = u"f_ud_i_mid_jp";

// The marks that a word ending in them gives as a word of their own.
constexpr std::u16string_view kSplitMarks = u",!?:;";

// Record layouts: widths and the byte offsets of the fields that are read.
// clang-format off
constexpr int kWordWidth = 49;     // du1_0 / d1_0
constexpr int kWordHin = 8, kWordRik = 13, kWordRik2 = 14, kWordMask = 15, kWordNote = 37;
constexpr int kByTextWidth = 12;   // du1_2 / d1_2: word number, id, address
constexpr int kByTextAddress = 8;
constexpr int kPhraseWidth = 24;   // du1b_0 / d1b_0
constexpr int kPhraseHyphen = 5, kPhraseNote = 11, kPhraseWords = 15;
constexpr int kLinkWidth = 21;     // du1c_0 / d1c_0
constexpr int kLinkMask = 13, kLinkStressA = 19, kLinkStressB = 20;
constexpr int kByWordWidth = 13;   // du1c_3 / d1c_3: word number, phrase id, position, address
constexpr int kByWordPhrase = 4, kByWordPosition = 8, kByWordAddress = 9;
constexpr int kJapaneseWidth = 23; // du61_0 / d61_0
constexpr int kJapaneseReading = 8;
constexpr int kByIdWidth = 8;      // du1_1, du1b_1, du61_1, d61_2, du61_2, d61_3: key 4, address 4
// clang-format on

// The bytes of a record at an address of a data file (zeros where the file ends).
template <size_t N>
std::array<uint8_t, N> record_at(DataHandle file, int64_t address) {
  std::array<uint8_t, N> record{};
  if (store_seek(file, address)) store_read(file, record.data(), N);
  return record;
}

// The address field of each record of a run in an index (records `width` bytes apart).
template <class Visit>
void walk_run(TfMain& m, DataHandle index, int32_t key, int width, Visit visit) {
  const KeyRun run = f_ndx_run(m, index, 0, key, 4, width);
  for (int64_t k = 0; k < run.count; ++k) {
    const auto record = record_at<kMaxRecordWidth>(index, run.start + k * width);
    if (!visit(record.data())) return;
  }
}

// The address that a user index by id (du1_1, du1b_1, du61_1) gives for id, -1 when none; the
// index is opened by name for the look-up.
int32_t user_address(TfMain& m, int index_slot, int32_t id) {
  DataHandle index = store_open(m.path_user[index_slot], "rb");
  if (index == nullptr) return -1;
  const int32_t address = f_ndx_bsearch(m, id, 0, index, 4, 0, 4, kByIdWidth, 0);
  store_close(index);
  return address;
}

// Runs `find` over the built-in files of the slots, then over their user twins; the first id it
// gives is the result.
template <class Find>
int32_t builtin_then_user(TfMain& m, std::initializer_list<int> slots, Find find) {
  if (const int32_t id = find(); id > 0) return id;
  for (int slot : slots) {
    if (!has_user_twin_path(m, slot)) return 0;
  }
  UserSlots user(m, slots);
  return find();
}

// ---- splitting -------------------------------------------------------------------------------

// The words of the text between the separators (none empty), each with its place. With `marks`, a
// word's last character of kSplitMarks becomes a word of its own after it.
std::vector<EntryWord> split_words(const UnicodeString& text, char16_t separator, bool marks) {
  std::vector<EntryWord> words;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == separator) {
      ++i;
      continue;
    }
    const size_t end = std::min(text.find(separator, i), text.size());
    EntryWord word{text.substr(i, end - i), static_cast<int>(i) + 1};
    const char16_t last = word.text.back();
    if (marks && word.text.size() > 1 && kSplitMarks.find(last) != std::u16string_view::npos) {
      word.text.pop_back();
      words.push_back(word);
      words.push_back({UnicodeString(1, last), word.start + static_cast<int>(word.text.size())});
    } else {
      words.push_back(word);
    }
    i = end;
  }
  return words;
}

int plain_place(uint8_t stress) { return stress > kYoMark ? stress - kYoMark : stress; }

// The stress of the entry that falls on a word starting at `start` with `length` letters, as a
// place within the word (+ 100 for ё), or 0.
uint8_t stress_within(uint8_t stress, int start, int length) {
  const int place = plain_place(stress) - (start - 1);
  if (stress == 0 || place < 1 || place > length) return 0;
  return static_cast<uint8_t>(stress > kYoMark ? place + kYoMark : place);
}

EntryPlan::Word plan_word(TfMain& m, const EntryWord& w) {
  EntryPlan::Word word;
  word.typed = w.text;
  word.key = f_ru_key(m, w.text);
  word.cap_mask = f_cap_mask(m, w.text);
  word.number = std::max(0, f_key_find(m, word.key, word_key::kRussianWord, 0, 0));
  return word;
}

// Asks whether an unknown phrase word ending in "." is a word with its period; Yes while messages
// are off.
bool keeps_period(TfMain& m, const UnicodeString& word, const UnicodeString& key, bool messages) {
  if (!messages) return true;
  const UnicodeString bare = key.substr(0, key.size() - 1);
  return f_lang_msg(m, 1,
                    u"Do you register '" + word + u"' as a word with period(.)? (In case '" + bare +
                        u"'and period(.)are registered as separare words, please select 'No'.)",
                    u"Word Registration",
                    u"「" + word + u"」はピリオド(.)付単語として登録しますか? (「" + bare +
                        u"」とピリオド(.)を別単語として登録する場合は「いいえ(No)」を選択してください。)",
                    u"単語登録") == 6;
}

// The phrase's words with their stresses; an unknown word with a period may lose it to a word ".".
void plan_phrase(TfMain& m, EntryPlan& plan, std::vector<EntryWord> words, bool messages) {
  for (size_t i = 0; i < words.size(); ++i) {
    EntryPlan::Word word = plan_word(m, words[i]);
    const int length = static_cast<int>(word.key.size());
    // Each word's stresses come from its place in the typed text.
    for (uint8_t stress : {plan.s_rik, plan.s_rik2}) {
      const uint8_t within = stress_within(stress, words[i].start, length);
      if (within == 0) continue;
      (word.stress_a == 0 ? word.stress_a : word.stress_b) = within;
    }
    if (word.number == 0 && length > 1 && word.key.back() == u'.' &&
        !keeps_period(m, word.typed, word.key, messages)) {
      word.typed.pop_back();
      word.key.pop_back();
      word.number = std::max(0, f_key_find(m, word.key, word_key::kRussianWord, 0, 0));
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                   {u".", words[i].start + length - 1});
    }
    plan.words.push_back(word);
  }
}

// ---- finding ---------------------------------------------------------------------------------

// True when an entry's note goes with the plan's: no note given takes the entry's note.
bool note_fits(const EntryPlan& plan, int32_t note) { return plan.note == 0 || note == plan.note; }

// A single word of the slots' files with the plan's word number, part of speech, stresses,
// capitals and note; its note goes to `note`.
int32_t find_single_word(TfMain& m, const EntryPlan& plan, int32_t& note) {
  const EntryPlan::Word& w = plan.words[0];
  DataHandle by_text = m.fp_main[mf::d1_2];
  DataHandle words = m.fp_main[mf::d1_0];
  int32_t found = 0;
  walk_run(m, by_text, w.number, kByTextWidth, [&](const uint8_t* entry) {
    const auto r = record_at<kWordWidth>(words, be_get(entry + kByTextAddress, 4));
    if (r[kWordHin] == plan.pos && r[kWordRik] == plan.s_rik && r[kWordRik2] == plan.s_rik2 &&
        be_get(r.data() + kWordMask, 4) == w.cap_mask && note_fits(plan, be_get(r.data() + kWordNote, 4))) {
      found = be_get(r.data(), 4);
      note = be_get(r.data() + kWordNote, 4);
    }
    return found == 0;
  });
  return found;
}

bool same_stresses(uint8_t a, uint8_t b, const EntryPlan::Word& w) {
  return (a == w.stress_a && b == w.stress_b) || (a == w.stress_b && b == w.stress_a);
}

// The phrases of the slots' files that hold the word at `position` with its capitals and stresses.
void add_phrases_with(TfMain& m, const EntryPlan::Word& w, int position, std::vector<int32_t>& phrases) {
  DataHandle links = m.fp_main[mf::d1c_0];
  walk_run(m, m.fp_main[mf::d1c_3], w.number, kByWordWidth, [&](const uint8_t* entry) {
    if (entry[kByWordPosition] != position) return true;
    const auto link = record_at<kLinkWidth>(links, be_get(entry + kByWordAddress, 4));
    if (be_get(link.data() + kLinkMask, 4) == w.cap_mask && same_stresses(link[kLinkStressA], link[kLinkStressB], w)) {
      phrases.push_back(be_get(entry + kByWordPhrase, 4));
    }
    return true;
  });
}

// The header of a phrase: built-in ones in d1b_0 by id, user ones through du1b_1.
std::array<uint8_t, kPhraseWidth> phrase_header(TfMain& m, int32_t id) {
  if (id < m.wid_bound2) {
    DataHandle headers = m.fp_main[mf::d1b_0];
    const KeyRun run = f_ndx_run(m, headers, 0, id, 4, kPhraseWidth);
    return run.count > 0 ? record_at<kPhraseWidth>(headers, run.start) : std::array<uint8_t, kPhraseWidth>{};
  }
  const int32_t address = user_address(m, uf::du1b_1, id);
  if (address < 0 || !has_user_twin_path(m, mf::d1b_0)) return {};
  UserSlots user(m, {mf::d1b_0});
  return record_at<kPhraseWidth>(m.fp_main[mf::d1b_0], address);
}

int32_t find_phrase(TfMain& m, const EntryPlan& plan, int32_t& note) {
  std::vector<int32_t> candidates;
  for (size_t q = 0; q < plan.words.size(); ++q) {
    std::vector<int32_t> counted;
    const int position = static_cast<int>(q) + 1;
    builtin_then_user(m, {mf::d1c_0, mf::d1c_3}, [&] {
      add_phrases_with(m, plan.words[q], position, counted);
      return 0;
    });
    if (q == 0) {
      candidates = counted;
    } else {
      std::erase_if(candidates, [&](int32_t id) { return std::find(counted.begin(), counted.end(), id) == counted.end(); });
    }
    if (candidates.empty()) return 0;
  }
  for (int32_t id : candidates) {
    const auto header = phrase_header(m, id);
    if (header[kPhraseWords] == plan.words.size() && header[kPhraseHyphen] == (plan.hyphenated ? 1 : 0) &&
        note_fits(plan, be_get(header.data() + kPhraseNote, 4))) {
      note = be_get(header.data() + kPhraseNote, 4);
      return id;
    }
  }
  return 0;
}

// Leaves the entry's words for the caller: a single word's number, or a phrase's count and numbers.
void leave_words(TfMain& m, const EntryPlan& plan) {
  m.i_ent_words.fill(0);
  if (!plan.phrase) {
    m.n_ent_words = plan.words[0].number;
    return;
  }
  m.n_ent_words = static_cast<int32_t>(plan.words.size());
  for (size_t q = 0; q < plan.words.size(); ++q) m.i_ent_words[q + 1] = plan.words[q].number;
}

// ---- making ----------------------------------------------------------------------------------

// Stores the word texts that are missing; false when one could not be stored (reported).
bool store_word_texts(TfMain& m, EntryPlan& plan) {
  for (EntryPlan::Word& w : plan.words) {
    if (w.number > 0) continue;
    w.number = f_key_find(m, w.key, word_key::kRussianWord, 1, 0);
    if (w.number > 0) continue;
    report_user_file_failure(kRoutine, m.path_user[uf::du8_0], u"be written");
    return false;
  }
  return true;
}

int32_t make_single_word(TfMain& m, const EntryPlan& plan) {
  const EntryPlan::Word& w = plan.words[0];
  UserSlots user(m, {mf::d1_0, mf::d1_2});
  DataHandle words = m.fp_main[mf::d1_0];
  const int32_t id = next_entry_id(m, UserIdGroup::word, words, kWordWidth);
  if (id == 0) return 0;
  RecordBytes r;
  r.put(id, 4).put(w.number, 4).put(plan.pos, 1).put(0, 2).put(0, 2).put(plan.s_rik, 1).put(plan.s_rik2, 1);
  r.put(w.cap_mask, 4).put(0, 1).put(0, 1).put(0, 4).put(0, 4).put(0, 4).put(0, 4).put(plan.note, 4).put(0, 4).put(0, 4);
  const int64_t at = append_counted_records(m, kRoutine, words, r.bytes(), 1, kWordWidth);
  if (at < 0) return 0;
  const auto address = static_cast<int32_t>(at);
  const bool indexed = index_insert(m, kRoutine, m.path_user[uf::du1_1], {{id, 4}, {address, 4}}) &&
                       index_insert(m, kRoutine, m.fp_main[mf::d1_2], {{w.number, 4}, {id, 4}, {address, 4}});
  return indexed ? id : 0;
}

int32_t make_phrase(TfMain& m, const EntryPlan& plan) {
  UserSlots user(m, {mf::d1b_0, mf::d1c_0, mf::d1c_3});
  DataHandle headers = m.fp_main[mf::d1b_0];
  const int32_t id = next_entry_id(m, UserIdGroup::phrase, headers, kPhraseWidth);
  if (id == 0) return 0;
  const auto n = static_cast<uint32_t>(plan.words.size());
  RecordBytes header;
  header.put(id, 4).put(0, 1).put(plan.hyphenated ? 1 : 0, 1).put(0, 1).put(0, 4).put(plan.note, 4).put(n, 1);
  header.put(0, 4).put(0, 4);
  const int64_t header_at = append_counted_records(m, kRoutine, headers, header.bytes(), 1, kPhraseWidth);
  if (header_at < 0 || !index_insert(m, kRoutine, m.path_user[uf::du1b_1], {{id, 4}, {static_cast<int32_t>(header_at), 4}})) {
    return 0;
  }
  RecordBytes links;
  for (uint32_t q = 1; q <= n; ++q) {
    const EntryPlan::Word& w = plan.words[q - 1];
    links.put(id, 4).put(q, 1).put(w.number, 4).put(0, 4).put(w.cap_mask, 4).put(0, 2).put(w.stress_a, 1);
    links.put(w.stress_b, 1);
  }
  const int64_t links_at = append_counted_records(m, kRoutine, m.fp_main[mf::d1c_0], links.bytes(), static_cast<int>(n),
                                                  kLinkWidth);
  if (links_at < 0) return 0;
  for (uint32_t q = 1; q <= n; ++q) {
    const auto address = static_cast<int32_t>(links_at + kLinkWidth * (q - 1));
    const auto position = static_cast<int32_t>(q);
    if (!index_insert(m, kRoutine, m.path_user[uf::du1c_1], {{id, 4}, {position, 1}, {address, 4}}) ||
        !index_insert(m, kRoutine, m.fp_main[mf::d1c_3],
                      {{plan.words[q - 1].number, 4}, {id, 4}, {position, 1}, {address, 4}})) {
      return 0;
    }
  }
  return id;
}

void say_phrase_has_no_pos(TfMain& m) {
  f_lang_msg(m, 0, u"In case of hyphen word, phrase, or sentence Part of speech shall not be registered to user dictionary.",
             u"", u"ハイフン単語および熟語、文の場合、品詞はユーザ辞書に登録されません。", u"");
}

}  // namespace

std::vector<EntryWord> split_entry_words(const UnicodeString& text) { return split_words(text, u' ', true); }

EntryPlan plan_russian_entry(TfMain& m, const UnicodeString& text, uint8_t s_rik, uint8_t s_rik2, int32_t note,
                             bool messages) {
  EntryPlan plan;
  plan.s_rik = s_rik;
  plan.s_rik2 = s_rik2;
  plan.note = note;
  plan.pos = f_rhinshi_val(m, m.cb_hin->Text());
  std::vector<EntryWord> words = split_entry_words(text);
  if (words.empty()) return plan;
  if (words.size() == 1) {
    EntryPlan::Word word = plan_word(m, words[0]);
    if (word.number == 0) {
      std::vector<EntryWord> parts = split_words(text, u'-', false);
      plan.hyphenated = parts.size() > 1;
      if (plan.hyphenated) words = std::move(parts);
    }
    if (!plan.hyphenated) {
      word.stress_a = s_rik;
      word.stress_b = s_rik2;
      plan.words.push_back(word);
      return plan;
    }
  }
  plan.phrase = true;
  plan_phrase(m, plan, std::move(words), messages);
  return plan;
}

int32_t find_russian_entry(TfMain& m, EntryPlan& plan) {
  if (plan.words.empty() || static_cast<int>(plan.words.size()) > kMaxEntryWords) return 0;
  for (const EntryPlan::Word& w : plan.words) {
    if (w.number == 0) return 0;  // a word not stored yet: no entry has it
  }
  int32_t note = 0;
  const int32_t id = plan.phrase ? find_phrase(m, plan, note) : builtin_then_user(m, {mf::d1_0, mf::d1_2}, [&] {
    return find_single_word(m, plan, note);
  });
  if (id == 0) return 0;
  plan.note = note;
  leave_words(m, plan);
  return id;
}

int32_t make_russian_entry(TfMain& m, EntryPlan& plan, bool messages) {
  if (plan.words.empty() || static_cast<int>(plan.words.size()) > kMaxEntryWords) return 0;
  UserTransaction tx(m, kRoutine);
  if (!store_word_texts(m, plan)) return 0;
  if (plan.phrase && plan.pos != 0) {
    if (messages) say_phrase_has_no_pos(m);
    plan.pos = 0;
  }
  const int32_t id = plan.phrase ? make_phrase(m, plan) : make_single_word(m, plan);
  if (id == 0 || tx.commit() == UserTransaction::Commit::undone) return 0;
  leave_words(m, plan);
  return id;
}

int32_t f_ud_i_mid(TfMain& m, const UnicodeString& text, uint8_t s_rik, uint8_t s_rik2, int32_t note, bool messages) {
  EntryPlan plan = plan_russian_entry(m, text, s_rik, s_rik2, note, messages);
  if (plan.words.empty()) return 0;
  if (const int32_t id = find_russian_entry(m, plan); id > 0) return id;
  return make_russian_entry(m, plan, messages);
}

int32_t find_japanese_word(TfMain& m, int32_t text_id, int32_t reading_id) {
  if (text_id < 1 || reading_id < 1) return 0;
  return builtin_then_user(m, {mf::d61_0, mf::d61_2}, [&] {
    DataHandle words = m.fp_main[mf::d61_0];
    int32_t found = 0;
    walk_run(m, m.fp_main[mf::d61_2], text_id, kByIdWidth, [&](const uint8_t* entry) {
      const auto word = record_at<kJapaneseWidth>(words, be_get(entry + 4, 4));
      if (be_get(word.data() + kJapaneseReading, 4) == reading_id) found = be_get(word.data(), 4);
      return found == 0;
    });
    return found;
  });
}

int32_t f_ud_i_mid_jp(TfMain& m, int32_t text_id, int32_t reading_id) {
  if (const int32_t id = find_japanese_word(m, text_id, reading_id); id > 0) return id;
  UserTransaction tx(m, kJapaneseRoutine);
  UserSlots user(m, {mf::d61_0, mf::d61_2, mf::d61_3});
  DataHandle words = m.fp_main[mf::d61_0];
  const int32_t id = next_entry_id(m, UserIdGroup::japanese_word, words, kJapaneseWidth);
  if (id == 0) return 0;
  RecordBytes r;
  r.put(id, 4).put(text_id, 4).put(reading_id, 4).put(std::string(kJapaneseWidth - 12, '\0'));
  const int64_t at = append_counted_records(m, kJapaneseRoutine, words, r.bytes(), 1, kJapaneseWidth);
  if (at < 0) return 0;
  const auto address = static_cast<int32_t>(at);
  const bool indexed = index_insert(m, kJapaneseRoutine, m.path_user[uf::du61_1], {{id, 4}, {address, 4}}) &&
                       index_insert(m, kJapaneseRoutine, m.fp_main[mf::d61_2], {{text_id, 4}, {address, 4}}) &&
                       index_insert(m, kJapaneseRoutine, m.fp_main[mf::d61_3], {{reading_id, 4}, {address, 4}});
  return indexed && tx.commit() != UserTransaction::Commit::undone ? id : 0;
}
