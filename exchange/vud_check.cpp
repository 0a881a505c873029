#include "exchange/vud_check.h"

#include <array>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "exchange/vud_format.h"
#include "search/kana_conv.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/text_codes.h"

namespace {

constexpr const char16_t* kBreak = u"\r\n";

// How a field is shown: hexadecimal, or decimal followed by hexadecimal in parentheses.
enum class Form { hex, dec_hex };

struct FieldSpec {
  const char16_t* label;
  int width;
  Form form;
};
using Fields = std::vector<FieldSpec>;

constexpr Form H = Form::hex;
constexpr Form D = Form::dec_hex;

// clang-format off
// The fields of the fixed data records and of the index records, group by group (kVudGroups order);
// the variable data records (pairs, notes, texts) are written by their own routines below.
const std::array<Fields, kVudGroupCount> kDataFields = {{
  {},
  {},
  {{u" i_mid:", 4, D}, {u" i_gen:", 4, D}, {u" c_hin:", 1, H}, {u" s_pt:", 2, H}, {u" s_pt_h:", 2, H},
   {u" s_rik:", 1, H}, {u" s_rik2:", 1, H}, {u" i_hyj:", 4, H}, {u" c_live:", 1, H}, {u" keimei_ptn:", 1, H},
   {u" i_mid_impf:", 4, D}, {u" i_mid_pf:", 4, D}, {u" i_mid_gen:", 4, D}, {u" i_abbrev:", 4, D},
   {u" i_dsc:", 4, D}, {u" i_voice:", 4, D}, {u" i_yomi:", 4, D}},
  {{u" i_mid_m:", 4, D}, {u" c_hin:", 1, D}, {u" hyphen:", 1, H}, {u" n_main:", 1, H}, {u" i_abbrev:", 4, D},
   {u" i_dsc:", 4, D}, {u" n_tan:", 1, H}, {u" i_yomi:", 4, D}, {u" i_voice:", 4, D}},
  {{u" i_mid_m:", 4, D}, {u" n_ser:", 1, H}, {u" i_tan:", 4, D}, {u" i_mid:", 4, D}, {u" i_hyj:", 4, H},
   {u" s_hen:", 2, H}, {u" s_rik:", 1, H}, {u" s_rik2:", 1, H}},
  {{u" i_mid_jp:", 4, D}, {u" i_tan_h:", 4, D}, {u" i_tan_f:", 4, D}, {u" c_hin_jp:", 1, H}, {u" s_pt_jp:", 2, H},
   {u" i_voice:", 4, D}},
  {},
  {},
  {},
}};
const std::array<Fields, kVudGroupCount> kIndexFields = {{
  {{u" i_mid:", 4, D}, {u" s_r2j:", 1, H}, {u" address:", 4, H}},
  {{u" i_dsc:", 4, D}, {u" address:", 4, H}},
  {{u" i_mid:", 4, D}, {u" address:", 4, H}},
  {{u" i_mid_m:", 4, D}, {u" address:", 4, H}},
  {{u" i_mid_m:", 4, D}, {u" n_ser:", 1, H}, {u" address:", 4, H}},
  {{u" i_mid_jp:", 4, D}, {u" address:", 4, H}},
  {{u" i_tan_t:", 4, D}, {u" address:", 4, H}},
  {{u" i_tan_f:", 4, D}, {u" address:", 4, H}},
  {{u" i_tan:", 4, D}, {u" address:", 4, H}},
}};

// The labels of the trace lines, group by group.
const std::array<std::pair<const char16_t*, const char16_t*>, kVudGroupCount> kTraceLabels = {{
  {u" b_dic_importClick: vgp03_0 =",  u" vgp03_1 ="},
  {u" b_dic_importClick: vgp04_0 =",  u" vgp04_1 ="},
  {u" b_dic_importClick: vgp1_0  =",  u" vgp1_1  ="},
  {u" b_dic_importClick: vgp1b_0 =",  u" vgp1b_1 ="},
  {u" b_dic_importClick: vgp1c_0 =",  u" vgp1c_1 ="},
  {u" b_dic_importClick: vgp61_0 =",  u" vgp61_1 ="},
  {u" b_dic_importClick: vgp681_0=",  u" vgp681_1="},
  {u" b_dic_importClick: vgp682_0=",  u" vgp682_1="},
  {u" b_dic_importClick: vgp8_0  =",  u" vgp8_1  ="},
}};
// clang-format on

// The texts of the variable text records: the label before their bytes, what stands between the
// bytes and the decoded text, and the code set they are decoded in.
struct TextRecord {
  const char16_t* label;
  const char16_t* before_text;
  uint8_t code_set;
};
const TextRecord kWideText{u" tan_jp:", u": ", 22};
const TextRecord kReading{u" furigana:", u": ", 21};
const TextRecord kRussianText{u" tan:", u" ", 8};

// Builds the lines of one part, reading the open exchange file from its current position.
class PartWriter {
 public:
  PartWriter(TfMain& m, UnicodeString& out) : m_(m), f_(m.fp_exch), out_(out) {}

  int64_t position() const { return store_tell(f_); }
  void seek(int64_t at) { store_seek(f_, at); }

  void fields(const Fields& layout) {
    for (const FieldSpec& s : layout) {
      out_ += s.label;
      if (s.form == Form::dec_hex) {
        out_ += f_read_nhex(m_, s.width, f_);
      } else {
        hex(s.width);
      }
    }
  }

  // Reads a field and shows it in hexadecimal; returns its value.
  uint32_t hex(int width) {
    const auto v = static_cast<uint32_t>(f_get_be(m_, width, f_));
    out_ += f_hex(m_, static_cast<int32_t>(v));
    return v;
  }

  void address() { out_ += u" address:" + f_hex(m_, static_cast<int32_t>(position())); }

  // Shows n bytes (each led by `before_each`, numbered when `numbered`) and returns them.
  std::string bytes(size_t n, bool numbered) {
    std::string b(n, '\0');
    store_read(f_, b.data(), n);
    for (size_t i = 0; i < n; ++i) {
      out_ += numbered ? u" (" + f_hex(m_, static_cast<int32_t>(i)) + u")" : UnicodeString(u" ");
      out_ += f_hex(m_, static_cast<unsigned char>(b[i]));
    }
    return b;
  }

  UnicodeString decoded(const std::string& codes, int count, uint8_t code_set) {
    return s_code2str(m_, count, reinterpret_cast<const uint8_t*>(codes.data()), code_set);
  }

  void pair(int number) {
    address();
    out_ += u" [" + f_itoa_pad(m_, number, 0) + u"(" + f_hex(m_, number) + u")]";
    out_ += u" i_mid:" + f_read_nhex(m_, 4, f_);
    out_ += u" s_r2j:";
    hex(1);
    out_ += u" i_mid_jp:" + f_read_nhex(m_, 4, f_);
    out_ += u" i_dsc:";
    hex(4);
    out_ += u" n_category:";
    const uint32_t categories = hex(1);
    if (categories > 0) {
      out_ += u" code_num:";
      bytes(categories, false);
    }
    out_ += u" len_tan:";
    const uint32_t length = hex(1);
    out_ += u" tan_jp_dic:";
    const std::string codes = bytes(2 * length, false);
    out_ += u": " + decoded(codes, static_cast<int>(length), 22);
  }

  void note() {
    address();
    out_ += u" lang:";
    hex(1);
    const auto length = static_cast<uint32_t>(f_get_be(m_, 2, f_));
    out_ += u" (n:" + f_hex(m_, static_cast<int32_t>(length)) + u")";
    const std::string codes = bytes(2 * static_cast<size_t>(length), false);
    out_ += u": " + decoded(codes, static_cast<int>(length), 22);
  }

  void text(const TextRecord& t, int char_width) {
    address();
    out_ += u" len_tan:";
    const uint32_t length = hex(1);
    out_ += t.label;
    const std::string codes = bytes(static_cast<size_t>(char_width) * length, true);
    out_ += t.before_text + decoded(codes, static_cast<int>(length), t.code_set);
  }

  void fixed(const Fields& layout) {
    address();
    fields(layout);
  }

 private:
  TfMain& m_;
  DataHandle f_;
  UnicodeString& out_;
};

// One part: its name, where it starts and must end, and where its count stands.
struct CheckPart {
  const char* name;
  int64_t start;
  int64_t must_end;  // -1 for the last part: no end check
  int64_t count_at;  // its own count, or the count of the index part after it
  bool counted;      // the records follow a count of their own
  int group;
  bool index;
};

std::vector<CheckPart> check_parts(TfMain& m) {
  std::vector<CheckPart> parts;
  for (int g = 0; g < kVudGroupCount; ++g) {
    const VudGroup& group = kVudGroups[static_cast<size_t>(g)];
    const int64_t data_at = m.*group.data_at;
    const int64_t index_at = m.*group.index_at;
    const int64_t next = g + 1 < kVudGroupCount ? int64_t{m.*kVudGroups[static_cast<size_t>(g) + 1].data_at} : -1;
    parts.push_back({group.data_name, data_at, index_at, group.counted ? data_at : index_at, group.counted, g, false});
    parts.push_back({group.index_name, index_at, next, index_at, true, g, true});
  }
  return parts;
}

void write_record(PartWriter& w, const CheckPart& p, int number) {
  const VudGroup& g = kVudGroups[static_cast<size_t>(p.group)];
  if (p.index) {
    w.fields(kIndexFields[static_cast<size_t>(p.group)]);
    return;
  }
  switch (g.shape) {
    case VudShape::pair: w.pair(number); break;
    case VudShape::note: w.note(); break;
    case VudShape::fixed: w.fixed(kDataFields[static_cast<size_t>(p.group)]); break;
    case VudShape::text_wide: w.text(kWideText, 2); break;
    case VudShape::text_narrow: w.text(p.group == kVudGroupCount - 1 ? kRussianText : kReading, 1); break;
  }
}

void write_part(TfMain& m, UnicodeString& out, const CheckPart& p, int64_t file_size) {
  PartWriter w(m, out);
  const auto count = static_cast<uint32_t>(be_read_at(m.fp_exch, p.count_at, 4));
  if (!out.empty()) out += kBreak;
  out += u"[" + Utf8ToUnicode(p.name) + u"] - " + f_itoa_pad(m, static_cast<int32_t>(count), 0) + u"(" +
         f_hex(m, static_cast<int32_t>(count)) + u") records  address:" + f_hex(m, static_cast<int32_t>(p.start));
  // The records are walked up to where the part must end (the last part: the end of the file).
  const int64_t limit = p.must_end >= 0 && p.must_end <= file_size ? p.must_end : file_size;
  w.seek(p.start + (p.counted ? 4 : 0));
  uint32_t shown = 0;
  while (shown < count && w.position() < limit) {
    out += kBreak;
    write_record(w, p, static_cast<int>(shown) + 1);
    ++shown;
  }
  out += UnicodeString(kBreak) + u" " + Utf8ToUnicode(p.name) + u" end address:" + f_hex(m, static_cast<int32_t>(w.position()));
  if (p.must_end >= 0 && (w.position() != p.must_end || shown < count)) out += u" (ERROR)";
}

}  // namespace

UnicodeString vud_check_text(TfMain& m) {
  UnicodeString out;
  const int64_t size = store_size(m.fp_exch);
  for (const CheckPart& p : check_parts(m)) write_part(m, out, p, size);
  return out;
}

void vud_check_show(TfMain& m) {
  auto dec_hex = [&](int32_t v) { return f_itoa_pad(m, v, 0) + u"(" + f_hex(m, v) + u")"; };
  for (int g = 0; g < kVudGroupCount; ++g) {
    const VudGroup& group = kVudGroups[static_cast<size_t>(g)];
    const auto& [first, second] = kTraceLabels[static_cast<size_t>(g)];
    m.Memo2->SetText(m.Memo2->Text() + kBreak + first + dec_hex(m.*group.data_at) + second +
                     dec_hex(m.*group.index_at));
  }
  // The memo's text has no line break after its last line, so the check text begins on a line of
  // its own.
  m.Memo2->SetText(m.Memo2->Text() + kBreak + vud_check_text(m));
}
