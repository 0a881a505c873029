#include "search/kana_conv.h"

#include <string_view>

namespace {

// clang-format off
// Parallel conversion tables: the character at index k of a table converts to the character at
// index k of its partner. The katakana table keeps the hiragana ゐ and ゑ in the places of the old
// katakana wi and we, so those two letters pass through both directions unchanged.
//   table                      characters
constexpr std::u16string_view kHiragana =
    u"ーぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろわゐゑをん";
constexpr std::u16string_view kKatakana =
    u"ーァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロワゐゑヲン";
// Half-width letters that take no voicing mark, and their hiragana.
constexpr std::u16string_view kHalfPlain          = u"ｰｧｱｨｲｩｳｪｴｫｵｯﾅﾆﾇﾈﾉﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜｦﾝ";
constexpr std::u16string_view kHalfPlainHiragana  = u"ーぁあぃいぅうぇえぉおっなにぬねのまみむめもゃやゅゆょよらりるれろわをん";
// Half-width letters that may take a voicing mark: plain, voiced and (first five only) semi-voiced.
constexpr std::u16string_view kHalfVoiceable      = u"ﾊﾋﾌﾍﾎｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ";
constexpr std::u16string_view kHalfUnvoiced       = u"はひふへほかきくけこさしすせそたちつてと";
constexpr std::u16string_view kHalfVoiced         = u"ばびぶべぼがぎぐげござじずぜぞだぢづでど";
constexpr std::u16string_view kHalfSemiVoiced     = u"ぱぴぷぺぽ";
// The half-width voiced and semi-voiced marks.
constexpr char16_t kHalfVoicedMark     = u'ﾞ';
constexpr char16_t kHalfSemiVoicedMark = u'ﾟ';
// Latin letters and digits, half and full width, allowed in reading input beside kana.
constexpr std::u16string_view kAlnum =
    u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    u"０１２３４５６７８９ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
// clang-format on

constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";

bool contains(std::u16string_view table, char16_t c) { return table.find(c) != std::u16string_view::npos; }

// Maps c through a pair of parallel tables; false when c is not in `from`.
bool map_through(std::u16string_view from, std::u16string_view to, char16_t c, UnicodeString& out) {
  const size_t k = from.find(c);
  if (k == std::u16string_view::npos) return false;
  out.push_back(to[k]);
  return true;
}

// Converts a half-width voiceable letter at text[i], consuming a voicing mark that follows it.
// Returns the number of characters consumed.
size_t convert_voiceable(const UnicodeString& text, size_t i, size_t k, UnicodeString& out) {
  const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
  if (next == kHalfSemiVoicedMark && k < kHalfSemiVoiced.size()) {
    out.push_back(kHalfSemiVoiced[k]);
    return 2;
  }
  if (next == kHalfVoicedMark) {
    out.push_back(kHalfVoiced[k]);
    return 2;
  }
  // A semi-voiced mark that the letter cannot take stays in the text after the plain letter.
  out.push_back(kHalfUnvoiced[k]);
  return 1;
}

UnicodeString to_hiragana(const UnicodeString& text) {
  UnicodeString out;
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (map_through(kKatakana, kHiragana, c, out) || map_through(kHalfPlain, kHalfPlainHiragana, c, out)) {
      ++i;
      continue;
    }
    const size_t k = kHalfVoiceable.find(c);
    if (k != std::u16string_view::npos) {
      i += convert_voiceable(text, i, k, out);
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

UnicodeString to_katakana(const UnicodeString& text) {
  UnicodeString out;
  for (const char16_t c : text) {
    if (!map_through(kHiragana, kKatakana, c, out)) out.push_back(c);
  }
  return out;
}

bool in_reading_set(char16_t c) {
  for (const auto table : {kHiragana, kKatakana, kHalfPlain, kHalfPlainHiragana, kHalfVoiceable, kHalfUnvoiced,
                           kHalfVoiced, kHalfSemiVoiced, kAlnum}) {
    if (contains(table, c)) return true;
  }
  return false;
}

bool in_hiragana_set(char16_t c) { return contains(kHiragana, c) || contains(kAlnum, c); }

// "1" at the first character outside the allowed set, "" when all are inside.
UnicodeString check_text(const UnicodeString& text, bool (*allowed)(char16_t)) {
  for (const char16_t c : text) {
    if (!allowed(c)) return u"1";
  }
  return u"";
}

}  // namespace

UnicodeString f_put_yo(TfMain&, const UnicodeString& word, uint8_t pos) {
  if (pos <= 100) return word;
  const size_t yo_pos = pos - 100u;
  UnicodeString out;
  out.reserve(word.size());
  // Positions count from 1, as the stored stress positions do.
  size_t n = 1;
  for (const char16_t c : word) {
    if (n == yo_pos) {
      out.push_back(c == u'Е' ? u'Ё' : u'ё');
    } else {
      out.push_back(c);
    }
    ++n;
  }
  return out;
}

UnicodeString f_yo_to_e(TfMain&, const UnicodeString& word) {
  UnicodeString out = word;
  for (char16_t& c : out) {
    if (c == u'ё') c = u'е';
  }
  return out;
}

UnicodeString f_kana_conv(TfMain&, const UnicodeString& text, int mode) {
  switch (mode) {
    case 0:
      return to_hiragana(text);
    case 1:
      return to_katakana(text);
    case 2:
      return check_text(text, in_reading_set);
    default:
      return check_text(text, in_hiragana_set);
  }
}

UnicodeString hex_digits(uint32_t value) {
  UnicodeString out;
  do {
    out.insert(out.begin(), kHexDigits[value % 16]);
    value /= 16;
  } while (value > 0);
  return out;
}

UnicodeString f_hex(TfMain&, int32_t value) {
  int64_t v = value;
  if (v < 0) {
    int64_t power = 256;
    while (v + power < 1) power *= 256;
    v += power;
  }
  return hex_digits(static_cast<uint32_t>(v));
}
