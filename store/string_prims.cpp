/*
 * Orders byte keys and finds or cuts text by 1-based position, with s_pos and s_copy adjusting
 * s_pos0 and s_copy0 for the zero-based switch.
 */
#include "store/string_prims.h"

#include <algorithm>
#include <cstring>

#include "store/store_services.h"

int s_key_cmp(TfMain& /*m*/, const uint8_t* key, int keyLength, const uint8_t* stored, int storedCount,
              int8_t charWidth) {
  // Lengths are compared in bytes: 3 stored characters of width 2 make 6, so a 4-byte key matching
  // their start gives -1.
  const int stored_length = storedCount * charWidth;
  int preset = 0;
  if (keyLength > stored_length) preset = 1;
  if (keyLength < stored_length) preset = -1;
  const int common = std::min(keyLength, stored_length);
  // Bytes compare as unsigned values, as memcmp compares them.
  const int order = common > 0 ? std::memcmp(key, stored, static_cast<size_t>(common)) : 0;
  // memcmp promises only a sign, hence the fixed 2 and -2.
  if (order != 0) return order > 0 ? 2 : -2;
  return preset;
}

int s_pos0(const UnicodeString& text, const UnicodeString& sub) {
  // Without this, find would match an empty sub at 0 and give position 1.
  if (sub.empty()) return 0;
  const size_t at = text.find(sub);
  return at == UnicodeString::npos ? 0 : static_cast<int>(at) + 1;
}

int s_pos(TfMain& m, const UnicodeString& text, const UnicodeString& sub) {
  const int pos = s_pos0(text, sub);
  if (!store_zero_based_strings(m)) return pos;
  return pos < 0 ? 0 : pos + 1;
}

UnicodeString s_copy0(const UnicodeString& text, int index, int count) {
  if (index > static_cast<int>(text.size()) || count < 1) return {};
  // Raising the index leaves count whole: index -2, count 2 on "abc" gives "ab".
  if (index < 1) index = 1;
  return text.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

UnicodeString s_copy(TfMain& m, const UnicodeString& text, int index, int count) {
  if (store_zero_based_strings(m)) --index;
  return s_copy0(text, index, count);
}
