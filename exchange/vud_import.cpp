/*
 * Imports a user dictionary from an exchange file, or only shows its pairs, depending on the radio
 * buttons of the main form. The click handler runs s_dic_import, which opens the chosen file as
 * m.fp_exch, has vud_read_file check its structure, and then asks about version and duplicates.
 * Only after that are the section addresses stored in the main form, where vud_pair_to_editor and
 * japanese_reading find them, so both need an open m.fp_exch and a prior vud_set_sections. Header
 * and editor texts pass through import_text before they are used.
 */
#include "exchange/vud_import.h"

#include <algorithm>

#include "app/main_form.h"
#include "app/messages.h"
#include "exchange/udic_switch.h"
#include "exchange/vud_check.h"
#include "exchange/vud_import_run.h"
#include "numbers/number_checks.h"
#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/field_codes.h"
#include "store/index_table.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "store/string_prims.h"
#include "store/text_codes.h"
#include "userdic/text_time.h"
#include "view/headword_text.h"

namespace {

constexpr const char16_t* kCaptionJp = u"ユーザ辞書のインポート";
constexpr const char16_t* kVudFilter = u"Virelko User Dictionary File (*.vud)|*.vud";
constexpr int kBuiltinWordMode = 8;    // i_mid2tan1: the built-in dictionary
constexpr int kExchangeWordMode = 108;  // i_mid2tan1: the exchange file
constexpr int kExchangeNoteKind = 10;   // i_mid2str: a user note from the exchange file
constexpr int kYoMark = 100;            // a stress position above it marks the letter ё
constexpr const char16_t* kFieldEnd = u"】";

// The file's bytes, read by offset; every read is checked against the file's size.
class FileBytes {
 public:
  explicit FileBytes(DataHandle f) : f_(f), size_(store_size(f)) {}
  int64_t size() const { return size_; }
  // Subtracting at from the size, instead of adding n to at, keeps the comparison from
  // overflowing. A range of zero bytes at the very end of the file is accepted, as an empty name
  // or owner needs.
  bool has(int64_t at, int64_t n) const { return at >= 0 && n >= 0 && n <= size_ - at; }
  // The range is not tested here or in units; the caller must have established it first, through
  // has or through the bounds of a part already checked.
  uint32_t be(int64_t at, int width) const { return static_cast<uint32_t>(be_read_at(f_, at, width)); }
  UnicodeString units(int64_t at, int n) const {
    std::string b(2 * static_cast<size_t>(n), '\0');
    store_seek(f_, at);
    store_read(f_, b.data(), b.size());
    UnicodeString text;
    for (size_t i = 0; i < b.size(); i += 2)
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8)));
    return text;
  }

 private:
  DataHandle f_;
  int64_t size_;
};

// Reads the header fields in order; false when one runs past the end of the file or the update
// time or the protect flag is not what the format allows.
bool read_header(TfMain& m, const FileBytes& b, VudHeader& h, int64_t& at) {
  // Moves at past the text only when the whole text is in the file. n is in units, so 14 units
  // need 28 bytes.
  auto text = [&](int n, UnicodeString& out) {
    if (!b.has(at, 2 * static_cast<int64_t>(n))) return false;
    out = b.units(at, n);
    at += 2 * static_cast<int64_t>(n);
    return true;
  };
  auto counted_text = [&](UnicodeString& out) {
    if (!b.has(at, 1)) return false;
    const auto n = static_cast<int>(b.be(at++, 1));
    return text(n, out);
  };
  // The chain of || runs from left to right and stops at the first failure, so its order is the
  // order of the fields in the file. When it succeeds, at is on the protect flag, and after that
  // flag on the section table.
  if (!counted_text(h.name) || !counted_text(h.owner) || !text(kVudStampUnits, h.stamp) ||
      !text(kVudVersionUnits, h.version) || !text(kVudIdUnits, h.id) || !b.has(at, 1))
    return false;
  h.protect = static_cast<uint8_t>(b.be(at++, 1));
  // The version code is not judged here, because file_version replaces one that is not six digits.
  return s_is_digits(m, h.stamp) && h.protect <= 1;
}

// Every index part fills its part with records of its width, its data part has the same count,
// and each record the index points at starts inside the data part and ends by its end.
bool group_ok(const FileBytes& b, DataHandle f, const VudGroup& g, int64_t data_at, int64_t index_at, int64_t end) {
  // The count must lie inside this group's part, not merely inside the file, before it is read.
  if (!b.has(index_at, 4) || index_at + 4 > end) return false;
  const int64_t count = b.be(index_at, 4);
  const int width = g.index_width();
  // Testing the remainder as well as the quotient rules out stray bytes after the last record. For
  // pairs the width is 9, so a count of 3 needs a part of exactly 4 + 27 = 31 bytes.
  if ((end - index_at - 4) % width != 0 || (end - index_at - 4) / width != count) return false;
  const int64_t first = data_at + (g.counted ? 4 : 0);
  // The comparison with index_at comes first: it proves that the data part has room for its 4-byte
  // count before that count is read.
  if (first > index_at || (g.counted && b.be(data_at, 4) != count)) return false;
  for (int64_t k = 0; k < count; ++k) {
    // The address is the last field of an index record, after one or two keys, so it is found from
    // the record's end: at offset 5 for a width of 9, at offset 4 for a width of 8.
    const int64_t address = b.be(index_at + 4 + k * width + width - 4, 4);
    if (address < first || address >= index_at || vud_record_bytes(f, address, index_at, g) < 0) return false;
  }
  return true;
}

// Checks the order of all entries first, since group_ok takes its bounds from neighbouring
// entries.
bool sections_ok(const FileBytes& b, DataHandle f, const std::array<int32_t, kVudSectionCount>& s, int64_t table_end) {
  int64_t previous = table_end;
  for (int32_t entry : s) {
    const auto at = static_cast<int64_t>(static_cast<uint32_t>(entry));
    if (at < previous || at > b.size()) return false;
    previous = at;
  }
  // The first data part must begin right behind the section table, without a gap.
  if (s[0] != table_end) return false;
  for (int g = 0; g < kVudGroupCount; ++g) {
    // A group ends where the next one's data part begins, entry 2g + 2; the last group has no
    // successor and ends with the file.
    const int64_t end = g + 1 < kVudGroupCount ? int64_t{s[static_cast<size_t>(2 * g + 2)]} : b.size();
    if (!group_ok(b, f, kVudGroups[static_cast<size_t>(g)], s[static_cast<size_t>(2 * g)],
                  s[static_cast<size_t>(2 * g + 1)], end))
      return false;
  }
  return true;
}

// A high surrogate needs a low one right after it, and a low one needs a high one right before it.
// D83D DE00 is a pair and passes; either unit alone, or at the wrong end of the text, is reported.
bool is_unpaired_surrogate(const UnicodeString& t, size_t i) {
  const char16_t c = t[i];
  if (c >= 0xD800 && c <= 0xDBFF) return i + 1 >= t.size() || t[i + 1] < 0xDC00 || t[i + 1] > 0xDFFF;
  if (c >= 0xDC00 && c <= 0xDFFF) return i == 0 || t[i - 1] < 0xD800 || t[i - 1] > 0xDBFF;
  return false;
}

// Closes the exchange file when the import leaves, however it leaves.
struct ExchangeFileGuard {
  // Holds the form, not the handle: the destructor closes whatever m.fp_exch is at that moment.
  TfMain& m;
  ~ExchangeFileGuard() { store_close(m.fp_exch); }
};

void show_not_exchange_file(TfMain& m) {
  f_lang_msg(m, 0, u"Selected file is not a import file of Virelko.", u"",
             u"選択されたファイルはVirelkoのインポートファイルではありません。", u"");
}

// The version code of the file, or the maintenance page's provisional code for a file whose code is not
// six digits.
UnicodeString file_version(TfMain& m, const UnicodeString& stored) {
  return stored.size() == kVudVersionUnits && s_is_digits(m, stored) ? stored : m.lbOldVersion->Caption();
}

bool version_allows(TfMain& m, const UnicodeString& file_code) {
  const UnicodeString own = f_ver_stamp(m);
  // Both codes are compared as text, which for six digits each gives the numeric order: "207001"
  // is below "209050". An equal code is allowed.
  if (!(own < file_code)) return true;
  f_lang_msg(m, 0,
             u"Virelko version (" + own + u") is older than User dictionary version (" + file_code +
                 u"). It is impossible to import. Please version up your Virelko.",
             u"",
             u"Virelkoのバージョン(" + own + u")がユーザ辞書のバージョン(" + file_code +
                 u")より古いためインポートできません。Virelkoをバージョンアップしてください。",
             u"");
  return false;
}

// The question about a dictionary of the same id that is registered already; true for Yes, or
// when there is none.
bool duplicate_allows(TfMain& m, const VudHeader& h) {
  const TStrings& rows = m.lb_dic_num->Items();
  for (int j = 0; j < rows.Count(); ++j) {
    const UnicodeString row = rows[j];
    // The id starts at character 19 of a row and the update time at character 5. The first row
    // with the same id decides; later rows are not looked at.
    if (s_copy(m, row, 19, kVudIdUnits) != h.id) continue;
    const UnicodeString registered = s_copy(m, row, 5, kVudStampUnits);
    const UnicodeString f = f_stamp_disp(m, h.stamp);
    const UnicodeString d = f_stamp_disp(m, registered);
    const UnicodeString name = j < m.lb_dic_name->Items().Count() ? m.lb_dic_name->Items()[j] : UnicodeString();
    UnicodeString en, jp;
    if (h.stamp == registered) {
      en = u"The same dictionary(" + name + u") is already registered. Are you sure to register?";
      jp = u"同じユーザ辞書(" + name + u")が既に登録されています。インポートを実行しますか?";
    } else {
      // Says that the registered dictionary is the newer one. Update times are YYYYMMDDhhmmss, so
      // comparing them as text compares them in time.
      const bool newer = h.stamp < registered;
      en = u"The same dictionary(" + name + (newer ? u") with newer update(" : u") with older update(") + d +
           u") than this(" + f + u") is already registered. Are you sure to register?";
      jp = u"同じユーザ辞書(" + name + u")で更新日時(" + f + (newer ? u")の新しいもの(" : u")の古いもの(") + d +
           u")が既に登録されています。インポートを実行しますか?";
    }
    return f_lang_msg(m, 1, en, u"User Dictionary Import", jp, kCaptionJp) == 6;
  }
  return true;
}

// The file the user chooses; its path also goes into Memo1, from which the import takes it.
bool choose_file(TfMain& m, std::string& path) {
  m.OpenDialog1->SetFilter(kVudFilter);
  // Clears only the multi-select bit and leaves the dialog's other options as they are, since the
  // import takes a single path.
  m.OpenDialog1->SetOptions(m.OpenDialog1->Options() & ~static_cast<uint32_t>(ofAllowMultiSelect));
  if (!m.OpenDialog1->Execute()) return false;
  m.Memo1->Lines().Clear();
  m.Memo1->Lines().Add(m.OpenDialog1->FileName());
  path = UnicodeToUtf8(Trim(m.Memo1->Text()));
  // A path that is blank after trimming is treated like a cancelled dialog.
  return !path.empty();
}

// The reading of the pair's Japanese word, from the file (a user word) or the built-in table; false
// when a user word is not in the file.
bool japanese_reading(TfMain& m, int32_t i_mid_jp, UnicodeString& reading) {
  if (is_user_number(m, i_mid_jp)) {
    // Searches the index part of the Japanese words inside the exchange file, so the result is an
    // absolute offset in that file and can be read without adding a base.
    const int32_t at = f_ndx_bsearch(m, i_mid_jp, 0, m.fp_exch, 4, 0, 4, m.w_du61_1, m.vgp61_1);
    if (at == -1) return false;
    // Offset 8 of the 19-byte word record holds the id of the reading, which is then looked up to
    // get the text.
    reading = i_tan2str(m, be_read_at(m.fp_exch, static_cast<int64_t>(at) + 8, 4), 121);
    return true;
  }
  DataHandle table = m.fp_main[mf::d61_0];
  // The id is read from where the search left the table, so nothing may move that position in
  // between. A built-in word that is not found leaves the reading as it was and still counts as
  // success.
  if (f_ndx_bsearch(m, i_mid_jp, 0, table, 4, 0, 4, m.w_d61_0, 0) != -1) reading = i_tan2str(m, f_get_be(m, 4, table), 21);
  return true;
}

// "Import has completed.", with the count of the pairs that could not be registered when there are.
void show_import_completed(TfMain& m, int64_t rejected, uint32_t pairs) {
  UnicodeString en = u"Import has completed.";
  UnicodeString jp = u"インポートが完了しました。";
  // With 3 of 120 pairs rejected, the English text ends in "(3 of 120 pairs were not imported.)";
  // with none, the short sentence stands alone.
  if (rejected > 0) {
    const UnicodeString counts = IntToStr(rejected) + u" of " + IntToStr(pairs);
    en += u" (" + counts + u" pairs were not imported.)";
    jp += u"(" + IntToStr(pairs) + u"組中" + IntToStr(rejected) + u"組はインポートできませんでした。)";
  }
  f_lang_msg(m, 0, en, u"", jp, u"");
}

// A stored 103 is shown as 3. The comparison is strict, so 100 itself is shown unchanged.
int stress_shown(uint8_t stored) { return stored > kYoMark ? stored - kYoMark : stored; }

}  // namespace

// Writes through the member pointers of kVudGroups, so group 2, for example, puts entries 4 and 5
// into vgp1_0 and vgp1_1. The entries must have passed vud_read_file, because the later lookups
// use them as offsets without checking them again.
void vud_set_sections(TfMain& m, const std::array<int32_t, kVudSectionCount>& s) {
  for (size_t g = 0; g < kVudGroups.size(); ++g) {
    m.*kVudGroups[g].data_at = s[2 * g];
    m.*kVudGroups[g].index_at = s[2 * g + 1];
  }
}

// Replaces one unit by one space and never removes any, so the length stays the same; a 39-unit id
// keeps its width. Tabs count as control characters, and line breaks survive only with
// keep_breaks.
UnicodeString import_text(const UnicodeString& text, bool keep_breaks) {
  UnicodeString out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const char16_t c = out[i];
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    const bool kept_break = keep_breaks && (c == u'\r' || c == u'\n');
    // Surrogates are judged in the untouched text, so a replacement made earlier in the loop
    // cannot influence its neighbour.
    if ((control && !kept_break) || is_unpaired_surrogate(text, i)) out[i] = u' ';
  }
  return out;
}

std::optional<VudFile> vud_read_file(TfMain& m, DataHandle f) {
  const FileBytes b(f);
  VudFile file;
  int64_t at = 0;
  if (f == nullptr || !read_header(m, b, file.header, at) || !b.has(at, 4 * kVudSectionCount)) return std::nullopt;
  for (int k = 0; k < kVudSectionCount; ++k) file.sections[static_cast<size_t>(k)] = static_cast<int32_t>(b.be(at + 4 * k, 4));
  // The address handed over is the end of the 72-byte section table, where the first data part has
  // to begin.
  if (!sections_ok(b, f, file.sections, at + 4 * kVudSectionCount)) return std::nullopt;
  // Entry 1 is the index part of the pairs, which begins with its count; sections_ok has already
  // shown that these 4 bytes are there.
  file.pairs = b.be(file.sections[1], 4);
  return file;
}

bool vud_pair_to_editor(TfMain& m, uint32_t k) {
  DataHandle f = m.fp_exch;
  // Pair index records are 9 bytes long and follow a 4-byte count, so record k = 2 starts 4 + 18 =
  // 22 bytes into the part, and its address 5 bytes further on. k must be below the file's pair
  // count; it is not checked here.
  const int64_t entry = static_cast<int64_t>(m.vgp03_1) + 4 + 9 * static_cast<int64_t>(k);
  const int32_t i_mid = be_read_at(f, entry, 4);
  const int64_t at = static_cast<uint32_t>(be_read_at(f, entry + 5, 4));
  // Skips i_mid and s_r2j, 5 bytes together. The reads that follow go forward from this position
  // in the order of the record, so no other read of the file may come between them.
  store_seek(f, at + 5);
  const int32_t i_mid_jp = f_get_be(m, 4, f);
  const int32_t i_dsc = f_get_be(m, 4, f);
  const int categories = f_get_be(m, 1, f);
  m.cb_cate->SetText(u"----");
  for (int c = 0; c < categories; ++c) m.cb_cate->SetText(f_field_name(m, static_cast<uint8_t>(f_get_be(m, 1, f))));
  const int length = f_get_be(m, 1, f);
  // length counts two-byte codes, not bytes, hence the doubled buffer.
  std::string codes(2 * static_cast<size_t>(length), '\0');
  store_read(f, codes.data(), codes.size());
  const UnicodeString key = s_code2str(m, length, reinterpret_cast<const uint8_t*>(codes.data()), 22);
  // Whatever stands up to and including the first closing bracket is dropped from the shown word;
  // a key without the bracket is shown whole.
  const size_t field_end = key.find(kFieldEnd);
  m.e_new_word_jp->SetText(import_text(field_end == UnicodeString::npos ? key : key.substr(field_end + 1), false));

  // A user word has to be looked up in the exchange file, because its id belongs to the exporting
  // installation; a built-in id is looked up in the program's own dictionary.
  const int mode = is_user_number(m, i_mid) ? kExchangeWordMode : kBuiltinWordMode;
  m.e_new_word_ru->SetText(import_text(i_mid2tan1(m, i_mid, mode), false));
  m.e_rik2->SetText(IntToStr(stress_shown(m.cur_rik2)));
  m.e_rik->SetText(IntToStr(stress_shown(m.cur_rik)));
  // Notes keep their line breaks, unlike the one-line fields, and an id of 0 or less gives an
  // empty memo.
  m.Memo4->SetText(m.cur_dsc > 0 ? import_text(i_mid2str(m, kExchangeNoteKind, m.cur_dsc), true) : UnicodeString());
  m.cb_hin->SetText(m.cur_hin != 0 ? f_rhinshi_name(m, m.cur_hin, 1) : UnicodeString(u"-----"));
  UnicodeString reading;
  const bool found = japanese_reading(m, i_mid_jp, reading);
  m.e_new_word_yomi->SetText(import_text(reading, false));
  m.Memo5->SetText(i_dsc > 0 ? import_text(i_mid2str(m, kExchangeNoteKind, i_dsc), true) : UnicodeString());
  // False tells the caller that the reading of a user word is not in the file; the other fields
  // have been filled all the same.
  return found;
}

void s_dic_import(TfMain& m) {
  if (f_lang_msg(m, 1, u"Do you import new User Dictionary?", u"New User Dictionary Import",
                 u"ユーザ辞書をインポートしますか?", kCaptionJp) != 6)
    return;
  std::string path;
  if (!choose_file(m, path)) return;
  m.fp_exch = store_open(path, "rb");
  // Created straight after the open, so that each return below closes the file.
  const ExchangeFileGuard close_file{m};
  if (m.fp_exch == nullptr) {
    ShowMessage(u"s_dic_import: File " + Utf8ToUnicode(path) + u" cannot be opened.");
    return;
  }
  // Until this succeeds, no offset from the file is used and the main form's section addresses
  // stay as they were.
  const std::optional<VudFile> file = vud_read_file(m, m.fp_exch);
  if (!file) {
    show_not_exchange_file(m);
    return;
  }
  VudHeader h = file->header;
  h.name = import_text(h.name, false);
  // The length byte can announce up to 255 units, but an owner may have no more than 99.
  h.owner = import_text(h.owner, false).substr(0, kVudOwnerMax);
  // Has to come before duplicate_allows, which compares this id with the registered rows.
  h.id = import_text(h.id, false);
  h.version = file_version(m, h.version);
  if (!version_allows(m, h.version) || !duplicate_allows(m, h)) return;
  vud_set_sections(m, file->sections);
  // The protection is meant for other users, so the owner gets the dictionary back as editable.
  if (h.owner == m.user_name) h.protect = 0;
  if (file->pairs == 0) return;
  int64_t rejected = 0;
  if (m.rbImportCheck1->Checked()) {
    vud_check_show(m);
  } else if (m.rbImportCheck2->Checked()) {
    // Runs every pair through the editor and ignores the result, so a missing reading does not
    // stop the loop.
    for (uint32_t k = 0; k < file->pairs; ++k) vud_pair_to_editor(m, k);
    m.PageControl2->SetActivePage(m.ts_user);  // the pair editor shows the file's last pair
  } else {
    rejected = import_pairs(m, h, file->pairs);
    // A negative result ends the import without the completion message; zero or more is the number
    // of rejected pairs.
    if (rejected < 0) return;
  }
  show_import_completed(m, rejected, file->pairs);
}

void TfMain::b_dic_importClick(TObject*) {
  // The two calls of s_udic_on bracket the import. A cancelled or refused import returns here as
  // well, so the call with 0 follows it too.
  s_udic_on(*this, 1);
  s_dic_import(*this);
  s_udic_on(*this, 0);
}
