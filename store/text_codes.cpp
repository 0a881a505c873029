#include "store/text_codes.h"

#include <array>
#include <memory>

#include "app/main_form.h"

namespace {

// clang-format off
// Alphabet A (227): 32 symbols (space, apostrophe, hyphen first, the half-width middle dot last), the
// digits, the Latin letters in lower/upper pairs, "、", "。", the Greek pairs, "ー", the hiragana
// (without the small wa).
constexpr std::u16string_view kAlphabetA =
    u" '-!\"#$%&()*+,./:;<=>?@[]^_{|}~･"
    u"0123456789"
    u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ"
    u"、。"
    u"αΑβΒγΓδΔεΕζΖηΗθΘιΙκΚλΛμΜνΝξΞοΟπΠρΡσΣτΤυΥφΦχΧψΨωΩ"
    u"ー"
    u"ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとど"
    u"なにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろわゐゑをん";
// The full-width companion of alphabet A: the same positions, the first 94 in their full-width forms.
constexpr std::u16string_view kAlphabetAFullWidth =
    u"　＇－！＂＃＄％＆（）＊＋，．／：；＜＝＞？＠［］＾＿｛｜｝～・"
    u"０１２３４５６７８９"
    u"ａＡｂＢｃＣｄＤｅＥｆＦｇＧｈＨｉＩｊＪｋＫｌＬｍＭｎＮｏＯｐＰｑＱｒＲｓＳｔＴｕＵｖＶｗＷｘＸｙＹｚＺ"
    u"、。"
    u"αΑβΒγΓδΔεΕζΖηΗθΘιΙκΚλΛμΜνΝξΞοΟπΠρΡσΣτΤυΥφΦχΧψΨωΩ"
    u"ー"
    u"ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとど"
    u"なにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろわゐゑをん";
// Alphabet K (85): space, "ー", the katakana without the small wa, "ヴ" right after "ウ".
constexpr std::u16string_view kAlphabetK =
    u" ー"
    u"ァアィイゥウヴェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
    u"ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロワヰヱヲン";
// Alphabet C (123): 30 symbols (space and "!" first, the hyphen 11th), the digits, the Latin lower
// case, the Greek lower case, the Russian lower case with "ё" after "е".
constexpr std::u16string_view kAlphabetC =
    u" !\"#$%&'()-*+,./:;<=>?@[]^_{}~"
    u"0123456789"
    u"abcdefghijklmnopqrstuvwxyz"
    u"αβγδεζηθικλμνξοπρστυφχψω"
    u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
// clang-format on

// Code of every UTF-16 unit in one alphabet (0: none), built once.
using CodeTable = std::array<uint8_t, 0x10000>;

std::unique_ptr<CodeTable> make_code_table(std::u16string_view alphabet, std::u16string_view companion) {
  auto table = std::make_unique<CodeTable>();
  table->fill(0);
  // The companion goes first so that a character present in both keeps its own alphabet's code.
  for (size_t i = 0; i < companion.size(); ++i) (*table)[companion[i]] = static_cast<uint8_t>(i + 1);
  for (size_t i = 0; i < alphabet.size(); ++i) (*table)[alphabet[i]] = static_cast<uint8_t>(i + 1);
  return table;
}

const CodeTable& table_a() {
  static const auto table = make_code_table(kAlphabetA, kAlphabetAFullWidth);
  return *table;
}
const CodeTable& table_k() {
  static const auto table = make_code_table(kAlphabetK, {});
  return *table;
}
const CodeTable& table_c() {
  static const auto table = make_code_table(kAlphabetC, {});
  return *table;
}

bool is_two_byte(uint8_t code_set) { return code_set == 22 || code_set == 122; }

std::u16string_view alphabet_of(uint8_t code_set) {
  switch (code_set) {
    case 21: case 27: case 121: return kAlphabetA;
    case 115: return kAlphabetK;
    default: return kAlphabetC;
  }
}

const CodeTable& table_of(uint8_t code_set) {
  switch (code_set) {
    case 21: case 27: case 121: return table_a();
    case 115: return table_k();
    default: return table_c();
  }
}

constexpr int kMaxTwoByteChars = 255;  // the decode buffer holds 256 units with the ending 0

}  // namespace

std::u16string_view alphabet_a() { return kAlphabetA; }
std::u16string_view alphabet_a_full_width() { return kAlphabetAFullWidth; }
std::u16string_view alphabet_k() { return kAlphabetK; }
std::u16string_view alphabet_c() { return kAlphabetC; }

int alphabet_a_code(char16_t c) { return table_a()[c]; }
int alphabet_k_code(char16_t c) { return table_k()[c]; }
int alphabet_c_code(char16_t c) { return table_c()[c]; }

int code_set_width(uint8_t code_set) { return is_two_byte(code_set) ? 2 : 1; }

bool encode_text_codes(std::u16string_view text, uint8_t code_set, uint32_t key_shift, std::string& out) {
  out.clear();
  if (is_two_byte(code_set)) {
    for (char16_t u : text) {
      const auto d = static_cast<uint16_t>(u + key_shift);
      out.push_back(static_cast<char>(d >> 8));
      out.push_back(static_cast<char>(d & 0xFF));
    }
    return true;
  }
  const CodeTable& table = table_of(code_set);
  bool all_coded = true;
  for (char16_t u : text) {
    const uint8_t code = table[u];
    all_coded = all_coded && code != 0;
    out.push_back(static_cast<char>(code));
  }
  return all_coded;
}

UnicodeString s_code2str(TfMain& m, int count, const uint8_t* codes, uint8_t codeSet) {
  UnicodeString text;
  if (count <= 0 || codes == nullptr) return text;
  if (is_two_byte(codeSet)) {
    const auto shift = static_cast<uint16_t>(m.key_shift & 0xFFFF);
    const int n = count < kMaxTwoByteChars ? count : kMaxTwoByteChars;
    for (int i = 0; i < n; ++i) {
      const auto unit = static_cast<char16_t>(((codes[2 * i] << 8) | codes[2 * i + 1]) - shift);
      if (unit == 0) break;
      text.push_back(unit);
    }
    return text;
  }
  const std::u16string_view alphabet = alphabet_of(codeSet);
  for (int i = 0; i < count; ++i) {
    const uint8_t b = codes[i];
    if (b >= 1 && b <= alphabet.size()) text.push_back(alphabet[b - 1]);
  }
  return text;
}
