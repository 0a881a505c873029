#include "store/keys.h"

#include "app/main_form.h"
#include "store/text_codes.h"

namespace {

// clang-format off
// Russian key folding: a character found in the first row becomes the character at the same
// position of the second row; every position but that of the small "ё" is a capital.
constexpr std::u16string_view kRuKeyFrom = u"АБВГДЕЁёЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::u16string_view kRuKeyTo   = u"абвгдееежзийклмнопрстуфхцчшщъыьэюя";
constexpr size_t kSmallYoPosition = 7;  // 0-based position of "ё" in kRuKeyFrom

// The capitals that f_cap_mask counts.
constexpr std::u16string_view kCapitals =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЬЪЭЮЯ";
// clang-format on

constexpr int kCapMaskChars = 31;
constexpr size_t kMaxKeyBytes = kKeyBufferBytes - 1;

// Bit of character position i (1-based) in a 32-bit mask; positions past 32 have none.
int32_t position_bit(size_t i) { return i <= 32 ? static_cast<int32_t>(uint32_t{1} << (i - 1)) : 0; }

}  // namespace

UnicodeString russian_key(const UnicodeString& word, int32_t& cap_mask) {
  UnicodeString key = Trim(word);
  uint32_t mask = 0;
  for (size_t i = 0; i < key.size(); ++i) {
    const size_t p = kRuKeyFrom.find(key[i]);
    if (p == std::u16string_view::npos) continue;
    key[i] = kRuKeyTo[p];
    if (p != kSmallYoPosition) mask |= static_cast<uint32_t>(position_bit(i + 1));
  }
  cap_mask = static_cast<int32_t>(mask);
  return key;
}

UnicodeString f_ru_key(TfMain& m, const UnicodeString& word) { return russian_key(word, m.cap_mask); }

int32_t f_cap_mask(TfMain& /*m*/, const UnicodeString& word) {
  const size_t n = word.size() < kCapMaskChars ? word.size() : kCapMaskChars;
  int32_t mask = 0;
  for (size_t i = 0; i < n; ++i) {
    if (kCapitals.find(word[i]) != std::u16string_view::npos) mask |= position_bit(i + 1);
  }
  return mask;
}

int key_encode_shift(TfMain& m, const UnicodeString& text, uint8_t* out) {
  size_t at = 0;
  for (char16_t u : text) {
    const auto d = static_cast<uint16_t>(u + m.key_shift);
    out[at++] = static_cast<uint8_t>(d >> 8);
    out[at++] = static_cast<uint8_t>(d & 0xFF);
  }
  out[at] = 0;
  return static_cast<int>(at);
}

KeyForm key_form_of_kind(int kind) {
  switch (kind) {
    case 22: case 221: return KeyForm::two_byte;
    case 21: case 211: case 67: return KeyForm::alphabet_a;
    default: return KeyForm::alphabet_c;
  }
}

KeyBuild make_word_key(const UnicodeString& word, int kind, uint32_t key_shift, std::string& key) {
  key.clear();
  switch (key_form_of_kind(kind)) {
    case KeyForm::two_byte:
      if (2 * word.size() > kMaxKeyBytes) return KeyBuild::too_long;
      encode_text_codes(word, 22, key_shift, key);
      return KeyBuild::ok;
    case KeyForm::alphabet_a:
      for (char16_t c : word) {
        const int code = alphabet_a_code(c);
        if (code == 0) return KeyBuild::no_code;
        key.push_back(static_cast<char>(code));
      }
      break;
    case KeyForm::alphabet_c:
      for (char16_t c : word) {
        const int code = alphabet_c_code(c);
        if (code == 1) return KeyBuild::space;
        key.push_back(static_cast<char>(code));
      }
      break;
  }
  return key.size() > kMaxKeyBytes ? KeyBuild::too_long : KeyBuild::ok;
}
