// The on-screen keyboard's key layouts: for each page, what every character key types and shows in
// each state, its hint, its voice name and where it sits, and the one routine that makes a key.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/stdctrls.h"
#include "platform/strings.h"

class TfKeyboard;

namespace kb_layout {

// Character keys are 45 x 41 pixels; a row's keys sit 45 pixels apart and rows 41 pixels apart.
constexpr int kKeyWidth = 45;
constexpr int kKeyHeight = 41;
constexpr int kKeyPitch = 45;
constexpr int kRowPitch = 41;
// The "shift" key of the English/Russian and the kana page writes its caption smaller than the
// page's keys, so that it fits its key.
constexpr int kShiftFontPx = 19;

// Where a key sits on its page's panel, in pixels.
struct KeySpot {
  int left;
  int top;
  int width = kKeyWidth;
};

// ---- English/Russian page ---------------------------------------------------------------------

// The four states of the page, in the order of the cells of a row.
enum EnColumn { kLatinLower, kLatinUpper, kRussianLower, kRussianUpper };

// One key of the US keyboard: its control, the character it types (and shows) in each state, and
// its hint ("" for none). The Latin lower cell is the key's own character, which its click passes on.
struct EnKey {
  const char16_t* name;
  std::array<char16_t, 4> cells;  // indexed by EnColumn
  const char16_t* hint;
};

// The 46 character keys in the order of their position numbers (0-9, a-z, then the marks).
extern const std::array<EnKey, 46> kEnKeys;

// A row of keys: its indent in pixels from the panel's left edge, then its keys by their own
// character (the one their click passes on), left to right.
struct KeyRow {
  int indent;
  const char16_t* keys;
};

// The rows of the US keyboard, top to bottom, by the keys' Latin lower character.
extern const std::array<KeyRow, 4> kEnRows;

// The row of kEnKeys whose Latin lower character is `c`, or nullptr.
const EnKey* en_key_of(char16_t c);

// ---- Kana page --------------------------------------------------------------------------------

// One key of the kana table: its grid cell (column 1 at the right, row 1 at the top), its control,
// its base caption (also the character its click passes on) and hint, its shift caption and hint
// (0 and "" for a key without a variant) and its voice name ("" for a key without a sound).
struct KanaKey {
  int column;
  int row;
  const char16_t* name;
  char16_t base;
  const char16_t* base_hint;
  char16_t shift;
  const char16_t* shift_hint;
  const char* voice;
};

// The 46 kana, the long-vowel mark, the comma and the full stop, column by column from the right.
extern const std::array<KanaKey, 49> kKanaKeys;
constexpr int kKanaColumns = 11;

// The spot of grid cell (column, row) of the kana page.
KeySpot kana_spot(int column, int row);

// The row of kKanaKeys whose base character is `c`, or nullptr.
const KanaKey* kana_key_of(char16_t c);

// A kana key's voice name in the shift state: the voiced or half-voiced sound of the same key.
struct VoicePair {
  const char* base;
  const char* shift;
};
extern const std::array<VoicePair, 25> kKanaShiftVoices;

// The shift state's voice name for `base`: its pair's, or `base` itself when it has none.
std::string_view kana_shift_voice(std::string_view base);

// ---- Russian page -----------------------------------------------------------------------------

// One letter key: its control, its lower-case letter (also the character its click passes on), its
// upper-case letter, its hint and its voice name.
struct RuLetter {
  const char16_t* name;
  char16_t lower;
  char16_t upper;
  const char16_t* hint;
  const char* voice;
};

// The 33 letters of the Russian alphabet in alphabetical order.
extern const std::array<RuLetter, 33> kRuLetters;

// The letter rows of the page, top to bottom, by their lower-case letter (the last row starts
// right of the "shift" key).
extern const std::array<KeyRow, 4> kRuRows;

// The spot of cell (column, row), both from 0, of the Russian page.
KeySpot ru_spot(int column, int row, int cells = 1);

// The row of kRuLetters whose lower-case letter is `c`, or nullptr.
const RuLetter* ru_letter_of(char16_t c);

// ---- Making keys ------------------------------------------------------------------------------

// Makes the borderless panel `name` that holds a page's keys, at (left, top) of `page`, `width`
// by `height` pixels.
TPanel* add_key_panel(TfKeyboard& k, TWinControl* page, const char16_t* name, int left, int top, int width, int height);

// Makes the key `name` on `panel` of the keyboard at `spot`, 41 pixels high, with its caption and
// hint; a font height above 0 sets the key's own font size in pixels (else it takes the page's).
TButton* add_key(TfKeyboard& k, TWinControl* panel, const char16_t* name, KeySpot spot,
                 const UnicodeString& caption, const UnicodeString& hint = u"", int font_px = 0);

// The caption that shows the single character `c`: a lone "&" would mark a mnemonic, so it is
// doubled.
UnicodeString key_caption(char16_t c);

// The position of `row` in `table`.
template <class Row, size_t N>
size_t position_in(const std::array<Row, N>& table, const Row* row) {
  return static_cast<size_t>(row - table.data());
}

// Makes the keys of `rows` on `panel`, the rows 41 pixels apart from the top and the keys of a row
// 45 pixels apart from its indent. Each character c becomes the key of the table row find(c),
// named and hinted as that row says and captioned c; the key goes to `keys` at the table row's
// position, and its click runs put(k, c).
template <class Row, size_t N>
void add_key_rows(TfKeyboard& k, TWinControl* panel, std::span<const KeyRow> rows, const std::array<Row, N>& table,
                  const Row* (*find)(char16_t), void (*put)(TfKeyboard&, char16_t), std::array<TButton*, N>& keys) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int i = 0; rows[r].keys[i] != u'\0'; ++i) {
      const char16_t c = rows[r].keys[i];
      const Row* row = find(c);
      const KeySpot spot = {rows[r].indent + i * kKeyPitch, static_cast<int>(r) * kRowPitch};
      TButton* key = add_key(k, panel, row->name, spot, key_caption(c), row->hint);
      key->OnClick = [&k, put, c](TObject*) { put(k, c); };
      keys[position_in(table, row)] = key;
    }
  }
}

}  // namespace kb_layout
