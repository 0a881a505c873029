#include "view/headword_text.h"

#include <optional>
#include <string_view>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/records.h"
#include "view/ru_html.h"
#include "view/ru_rtf.h"
#include "view/word_restore.h"

namespace {

constexpr int kExchangeMode = 108;
constexpr int kMaxParts = 50;  // parts of one entry that are read
// The character of a punctuation part, by its text id (1 to 9).
constexpr std::u16string_view kPunctuation = u".!?4,:;8-";
constexpr int32_t kLastPunctuation = 9;
constexpr int kLastPlainPosition = 100;  // above it a stress value marks ё

// One record group and where its records are found: the built-in table is searched for the value
// field directly; a user index or exchange section gives the record's address, and the value field
// follows the key there.
struct RecordGroup {
  int main_slot;         // the built-in table, which shares its handle with the user records
  int user_index_slot;   // the user index, opened by name
  int32_t StoreState::*exchange_index;
  uint8_t StoreState::*builtin_width;
  uint8_t StoreState::*index_width;
  int key2_width;        // n_ser of the parts
  int value_width;       // the field read by the search: i_gen, c_hin or i_tan
};

constexpr RecordGroup kSingleWords{mf::d1_0,  uf::du1_1,  &StoreState::vgp1_1,  &StoreState::w_d1_0,
                                   &StoreState::w_du1_1,  0, 4};
constexpr RecordGroup kEntryHeaders{mf::d1b_0, uf::du1b_1, &StoreState::vgp1b_1, &StoreState::w_d1b_0,
                                    &StoreState::w_du1b_1, 0, 1};
constexpr RecordGroup kEntryParts{mf::d1c_0, uf::du1c_1, &StoreState::vgp1c_1, &StoreState::w_d1c_0,
                                  &StoreState::w_du1c_1, 1, 4};

enum class Source { builtin, user_files, exchange };

// Finds the records of one group for the lifetime of the object. For the user files it switches
// the group's shared handle to its user twin and opens the user index; both go back when it ends.
class RecordFinder {
 public:
  RecordFinder(TfMain& m, const RecordGroup& g, Source source) : m_(m), g_(g), source_(source) {
    if (source_ == Source::exchange) {
      file_ = index_ = m_.fp_exch;
    } else if (source_ == Source::builtin) {
      file_ = m_.fp_main[g_.main_slot];
    } else if (has_user_twin_path(m_, g_.main_slot)) {
      slot_to_user(m_, g_.main_slot);
      switched_ = true;
      file_ = m_.fp_main[g_.main_slot];
      open_user_index();
    }
  }
  ~RecordFinder() {
    if (source_ == Source::user_files) store_close(index_);
    if (switched_) slot_to_builtin(m_, g_.main_slot);
  }
  RecordFinder(const RecordFinder&) = delete;
  RecordFinder& operator=(const RecordFinder&) = delete;

  // The value field of record (id, n_ser) with file() positioned right after it; nothing when the
  // record is not there.
  std::optional<int32_t> find(int32_t id, int32_t n_ser) {
    if (source_ == Source::builtin) {
      const int32_t value = f_ndx_bsearch(m_, id, n_ser, file_, 4, g_.key2_width, g_.value_width, m_.*g_.builtin_width, 0);
      return value == -1 ? std::nullopt : std::optional<int32_t>(value);
    }
    if (index_ == nullptr || file_ == nullptr) return std::nullopt;
    const int32_t base = source_ == Source::exchange ? m_.*g_.exchange_index : 0;
    const int32_t at = f_ndx_bsearch(m_, id, n_ser, index_, 4, g_.key2_width, 4, m_.*g_.index_width, base);
    if (at == -1 || !store_seek(file_, static_cast<int64_t>(at) + 4 + g_.key2_width)) return std::nullopt;
    return f_get_be(m_, g_.value_width, file_);
  }
  DataHandle file() const { return file_; }

 private:
  void open_user_index() {
    const std::string& path = m_.path_user[g_.user_index_slot];
    index_ = store_open(path, "rb");
    if (index_ == nullptr) ShowMessage(u"i_mid2tan1: File " + Utf8ToUnicode(path) + u" cannot be opened.");
  }

  TfMain& m_;
  const RecordGroup& g_;
  Source source_;
  DataHandle file_ = nullptr;
  DataHandle index_ = nullptr;
  bool switched_ = false;
};

Source source_of(int32_t id, int32_t user_bound, int mode) {
  if (id < user_bound) return Source::builtin;
  return mode == kExchangeMode ? Source::exchange : Source::user_files;
}

int text_kind(int mode) { return mode == kExchangeMode ? kExchangeMode : 8; }

// What a mode renders: HTML, rich text in a stress style.
struct Renderings {
  bool html;
  bool rtf;
  int style;  // 0 colour, 1 accent
};

Renderings single_word_renderings(int mode) {
  return {mode == 8 || mode == 38, mode != 38 && mode != kExchangeMode, mode == 8 ? 0 : 1};
}
Renderings entry_renderings(int mode) { return {mode == 38, mode != 38 && mode != kExchangeMode, mode == 8 ? 0 : 1}; }

void clear_result(TfMain& m) {
  m.cur_hin = m.cur_rik = m.cur_rik2 = 0;
  m.cur_dsc = 0;
  m.cur_word_html.clear();
  m.cur_word_rtf.clear();
}

// The single word of text id i_gen, from the record header at the file's position.
UnicodeString single_word(TfMain& m, DataHandle file, int32_t i_gen, int mode) {
  const uint32_t mask = static_cast<uint32_t>(f_rec_head(m, file));
  const UnicodeString stored = i_tan2str(m, i_gen, text_kind(mode));
  const Renderings r = single_word_renderings(mode);
  if (r.html) m.cur_word_html = f_ru_html_prep(m, stored, m.cur_rik, m.cur_rik2, 0, mask);
  if (r.rtf) m.cur_word_rtf = f_ru_rtf_prep(m, stored, m.cur_rik, m.cur_rik2, 0, mask, r.style);
  return f_word_restore(m, stored, mask, m.cur_rik, m.cur_rik2);
}

// One part of an entry as its record gives it.
struct Part {
  int32_t i_tan = 0;  // a word's text id, or a punctuation code (9 or less)
  uint32_t mask = 0;
  int stress1 = 0, stress2 = 0;
};

// An entry of several parts being assembled into the plain text and its renderings.
class EntryText {
 public:
  EntryText(TfMain& m, int mode, bool hyphenated)
      : m_(m), mode_(mode), r_(entry_renderings(mode)), joint_(hyphenated ? u"-" : u" "),
        html_joint_(hyphenated ? u"-" : u"&nbsp;"), rtf_joint_(hyphenated ? "-" : "\\'20") {}

  void add(const Part& p) {
    if (p.i_tan <= kLastPunctuation) {
      add_mark(p.i_tan);
    } else {
      add_word(p);
    }
  }
  const UnicodeString& text() const { return text_; }

 private:
  void add_mark(int32_t code) {
    if (code < 1) return;  // no mark has code 0
    const char16_t mark = kPunctuation[static_cast<size_t>(code - 1)];
    ++offset_;
    if (mark == u'-') {  // a dash stands apart from the word before it
      text_ += joint_;
      ++offset_;
      if (r_.html) m_.cur_word_html += u"&nbsp;";
      if (r_.rtf) m_.cur_word_rtf += "\\'20";
    }
    text_ += mark;
    if (r_.html) m_.cur_word_html += mark;
    if (r_.rtf) m_.cur_word_rtf += static_cast<char>(mark);
  }

  void add_word(const Part& p) {
    const UnicodeString stored = i_tan2str(m_, p.i_tan, text_kind(mode_));
    if (seen_word_) {
      text_ += joint_;
      if (r_.html) m_.cur_word_html += html_joint_;
      if (r_.rtf) m_.cur_word_rtf += rtf_joint_;
    }
    seen_word_ = true;
    if (r_.html) m_.cur_word_html += f_ru_html_prep(m_, stored, p.stress1, p.stress2, 0, p.mask);
    if (r_.rtf) m_.cur_word_rtf += f_ru_rtf_prep(m_, stored, p.stress1, p.stress2, 0, p.mask, r_.style);
    const UnicodeString word = f_word_restore(m_, stored, p.mask, static_cast<int16_t>(p.stress1),
                                              static_cast<int16_t>(p.stress2));
    take_stress(p.stress1);
    take_stress(p.stress2);
    text_ += word;
    offset_ += static_cast<int>(word.size()) + 1;
  }

  // A part's stress moved to its place in the whole text: into cur_rik, else cur_rik2, else
  // dropped. A place beyond the 100th character is dropped too, so that it can never read as a ё
  // mark (the ё mark of a part is carried over, 100 above the place).
  void take_stress(int stress) {
    if (stress == 0) return;
    const bool yo = stress > kLastPlainPosition;
    const int place = (yo ? stress - kLastPlainPosition : stress) + offset_;
    if (place > kLastPlainPosition) return;
    const auto value = static_cast<uint8_t>(yo ? place + kLastPlainPosition : place);
    if (m_.cur_rik == 0) {
      m_.cur_rik = value;
    } else if (m_.cur_rik2 == 0) {
      m_.cur_rik2 = value;
    }
  }

  TfMain& m_;
  int mode_;
  Renderings r_;
  UnicodeString joint_;
  UnicodeString html_joint_;
  std::string rtf_joint_;
  UnicodeString text_;
  int offset_ = 0;
  bool seen_word_ = false;
};

// The single word of id; nothing when id has no single-word record (an entry, or no headword).
std::optional<UnicodeString> read_single_word(TfMain& m, int32_t id, int mode) {
  if (id >= m.wid_bound2) return std::nullopt;
  RecordFinder words(m, kSingleWords, source_of(id, m.wid_bound1, mode));
  const std::optional<int32_t> i_gen = words.find(id, 0);
  if (!i_gen || *i_gen < 1) return std::nullopt;
  return single_word(m, words.file(), *i_gen, mode);
}

// The entry of id assembled from its parts; nothing when its header or a part is missing.
std::optional<UnicodeString> read_entry(TfMain& m, int32_t id, int mode) {
  const Source source = source_of(id, m.wid_bound2, mode);
  int hyphen = 0;
  int n_tan = 0;
  {
    RecordFinder headers(m, kEntryHeaders, source);
    if (!headers.find(id, 0)) return std::nullopt;  // the value read is c_hin, which an entry does not keep
    DataHandle f = headers.file();
    hyphen = f_get_be(m, 1, f);
    store_skip(f, 5);  // n_main, i_abbrev
    m.cur_dsc = f_get_be(m, 4, f);
    n_tan = f_get_be(m, 1, f);
  }
  m.cur_hin = m.cur_rik = m.cur_rik2 = 0;
  m.cur_word_html.clear();
  m.cur_word_rtf.clear();
  EntryText entry(m, mode, hyphen == 1);
  RecordFinder parts(m, kEntryParts, source);
  for (int n_ser = 1; n_ser <= n_tan && n_ser <= kMaxParts; ++n_ser) {
    Part p;
    const std::optional<int32_t> i_tan = parts.find(id, n_ser);
    if (!i_tan) return std::nullopt;
    DataHandle f = parts.file();
    p.i_tan = *i_tan;
    store_skip(f, 4);  // i_mid
    p.mask = static_cast<uint32_t>(f_get_be(m, 4, f));
    store_skip(f, 2);  // s_hen
    p.stress1 = f_get_be(m, 1, f);
    p.stress2 = f_get_be(m, 1, f);
    entry.add(p);
  }
  return entry.text();
}

}  // namespace

UnicodeString i_mid2tan1(TfMain& m, int32_t id, int mode) {
  if (std::optional<UnicodeString> word = read_single_word(m, id, mode)) return *word;
  if (std::optional<UnicodeString> entry = read_entry(m, id, mode)) return *entry;
  clear_result(m);
  return {};
}
