/*
 * Holds the keys of the three keyboard pages as constant tables, with the lookups, positions and
 * control factories that turn them into buttons. The row strings of the English and Russian pages
 * name keys by lower-case character, which en_key_of and ru_letter_of resolve to a table row; a
 * kana row carries its own grid cell, which kana_spot converts to pixels. add_key makes a button
 * from such a spot on a panel from add_key_panel. Table order matters: bind_key_voices pairs
 * kKanaKeys[i] with jp_keys[i] and kRuLetters[i] with ru_letters[i], so moving a row moves its
 * voice to another button.
 */
#include "keyboard/layouts.h"

#include "app/control_layout.h"
#include "keyboard/keyboard_form.h"

namespace kb_layout {

// clang-format off

// Columns: control, the characters typed and shown in Latin lower, Latin upper, Russian lower and
// Russian upper case, hint. The Russian columns lay the Russian typewriter layout on the US keys.
const std::array<EnKey, 46> kEnKeys = {{
  {u"b_e_0",        {u'0',  u')',  u'%',  u'0'},  u""},
  {u"b_e_1",        {u'1',  u'!',  u'№',  u'1'},  u""},
  {u"b_e_2",        {u'2',  u'@',  u'-',  u'2'},  u""},
  {u"b_e_3",        {u'3',  u'#',  u'/',  u'3'},  u""},
  {u"b_e_4",        {u'4',  u'$',  u'"',  u'4'},  u""},
  {u"b_e_5",        {u'5',  u'%',  u':',  u'5'},  u""},
  {u"b_e_6",        {u'6',  u'^',  u',',  u'6'},  u""},
  {u"b_e_7",        {u'7',  u'&',  u'.',  u'7'},  u""},
  {u"b_e_8",        {u'8',  u'*',  u'_',  u'8'},  u""},
  {u"b_e_9",        {u'9',  u'(',  u'?',  u'9'},  u""},
  {u"b_e_a",        {u'a',  u'A',  u'ф',  u'Ф'},  u""},
  {u"b_e_b",        {u'b',  u'B',  u'и',  u'И'},  u""},
  {u"b_e_c",        {u'c',  u'C',  u'с',  u'С'},  u""},
  {u"b_e_d",        {u'd',  u'D',  u'в',  u'В'},  u""},
  {u"b_e_e",        {u'e',  u'E',  u'у',  u'У'},  u""},
  {u"b_e_f",        {u'f',  u'F',  u'а',  u'А'},  u""},
  {u"b_e_g",        {u'g',  u'G',  u'п',  u'П'},  u""},
  {u"b_e_h",        {u'h',  u'H',  u'р',  u'Р'},  u""},
  {u"b_e_i",        {u'i',  u'I',  u'ш',  u'Ш'},  u""},
  {u"b_e_j",        {u'j',  u'J',  u'о',  u'О'},  u""},
  {u"b_e_k",        {u'k',  u'K',  u'л',  u'Л'},  u""},
  {u"b_e_l",        {u'l',  u'L',  u'д',  u'Д'},  u""},
  {u"b_e_m",        {u'm',  u'M',  u'ь',  u'Ь'},  u""},
  {u"b_e_n",        {u'n',  u'N',  u'т',  u'Т'},  u""},
  {u"b_e_o",        {u'o',  u'O',  u'щ',  u'Щ'},  u""},
  {u"b_e_p",        {u'p',  u'P',  u'з',  u'З'},  u""},
  {u"b_e_q",        {u'q',  u'Q',  u'й',  u'Й'},  u""},
  {u"b_e_r",        {u'r',  u'R',  u'к',  u'К'},  u""},
  {u"b_e_s",        {u's',  u'S',  u'ы',  u'Ы'},  u""},
  {u"b_e_t",        {u't',  u'T',  u'е',  u'Е'},  u""},
  {u"b_e_u",        {u'u',  u'U',  u'г',  u'Г'},  u""},
  {u"b_e_v",        {u'v',  u'V',  u'м',  u'М'},  u""},
  {u"b_e_w",        {u'w',  u'W',  u'ц',  u'Ц'},  u""},
  {u"b_e_x",        {u'x',  u'X',  u'ч',  u'Ч'},  u""},
  {u"b_e_y",        {u'y',  u'Y',  u'н',  u'Н'},  u""},
  {u"b_e_z",        {u'z',  u'Z',  u'я',  u'Я'},  u""},
  {u"b_e_zminus",   {u'-',  u'_',  u'!',  u'='},  u""},
  {u"b_e_zequal",   {u'=',  u'+',  u';',  u'\\'}, u""},
  {u"b_e_zparen0",  {u'[',  u'{',  u'х',  u'Х'},  u""},
  {u"b_e_zparen1",  {u']',  u'}',  u'ъ',  u'Ъ'},  u""},
  {u"b_e_zsemi",    {u';',  u':',  u'ж',  u'Ж'},  u""},
  {u"b_e_zcomma",   {u',',  u'<',  u'б',  u'Б'},  u"comma"},
  {u"b_e_zperiod",  {u'.',  u'>',  u'ю',  u'Ю'},  u"period"},
  {u"b_e_zslash",   {u'/',  u'?',  u'ё',  u'Ё'},  u"question mark"},
  {u"b_e_zapos",    {u'\'', u'"',  u'э',  u'Э'},  u""},
  {u"b_e_zbkslash", {u'\\', u'|',  u')',  u'('},  u""},
}};

// Columns: indent in pixels, the keys left to right by their Latin lower character.
const std::array<KeyRow, 4> kEnRows = {{
  {0,  u"1234567890-=\\"},
  {27, u"qwertyuiop[]"},
  {37, u"asdfghjkl;'"},
  {60, u"zxcvbnm,./"},
}};

// Columns: grid column (1 at the right) and row, control, base caption and hint, shift caption and
// hint (0: no variant), voice name.
const std::array<KanaKey, 49> kKanaKeys = {{
  {1,  1, u"b_j_a",      u'あ', u"a",         u'ぁ', u"small a",  "a"},
  {1,  2, u"b_j_i",      u'い', u"i",         u'ぃ', u"small i",  "i"},
  {1,  3, u"b_j_u",      u'う', u"u",         u'ぅ', u"small u",  "u"},
  {1,  4, u"b_j_e",      u'え', u"e",         u'ぇ', u"small e",  "e"},
  {1,  5, u"b_j_o",      u'お', u"o",         u'ぉ', u"small o",  "o"},
  {2,  1, u"b_j_ka",     u'か', u"ka",        u'が', u"ga",       "ka"},
  {2,  2, u"b_j_ki",     u'き', u"ki",        u'ぎ', u"gi",       "ki"},
  {2,  3, u"b_j_ku",     u'く', u"ku",        u'ぐ', u"gu",       "ku"},
  {2,  4, u"b_j_ke",     u'け', u"ke",        u'げ', u"ge",       "ke"},
  {2,  5, u"b_j_ko",     u'こ', u"ko",        u'ご', u"go",       "ko"},
  {3,  1, u"b_j_sa",     u'さ', u"sa",        u'ざ', u"za",       "sa"},
  {3,  2, u"b_j_si",     u'し', u"shi",       u'じ', u"ji",       "si"},
  {3,  3, u"b_j_su",     u'す', u"su",        u'ず', u"zu",       "su"},
  {3,  4, u"b_j_se",     u'せ', u"se",        u'ぜ', u"ze",       "se"},
  {3,  5, u"b_j_so",     u'そ', u"so",        u'ぞ', u"zo",       "so"},
  {4,  1, u"b_j_ta",     u'た', u"ta",        u'だ', u"da",       "ta"},
  {4,  2, u"b_j_ti",     u'ち', u"chi",       u'ぢ', u"di",       "ti"},
  {4,  3, u"b_j_tu",     u'つ', u"tsu",       u'づ', u"zu",       "tu"},
  {4,  4, u"b_j_te",     u'て', u"te",        u'で', u"de",       "te"},
  {4,  5, u"b_j_to",     u'と', u"to",        u'ど', u"do",       "to"},
  {5,  1, u"b_j_na",     u'な', u"na",        0,     u"",         "na"},
  {5,  2, u"b_j_ni",     u'に', u"ni",        0,     u"",         "ni"},
  {5,  3, u"b_j_nu",     u'ぬ', u"nu",        u'っ', u"small tu", "nu"},
  {5,  4, u"b_j_ne",     u'ね', u"ne",        0,     u"",         "ne"},
  {5,  5, u"b_j_no",     u'の', u"no",        0,     u"",         "no"},
  {6,  1, u"b_j_ha",     u'は', u"ha",        u'ば', u"ba",       "ha"},
  {6,  2, u"b_j_hi",     u'ひ', u"hi",        u'び', u"bi",       "hi"},
  {6,  3, u"b_j_hu",     u'ふ', u"fu",        u'ぶ', u"bu",       "hu"},
  {6,  4, u"b_j_he",     u'へ', u"he",        u'べ', u"be",       "he"},
  {6,  5, u"b_j_ho",     u'ほ', u"ho",        u'ぼ', u"bo",       "ho"},
  {7,  1, u"b_j_ma",     u'ま', u"ma",        u'ぱ', u"pa",       "ma"},
  {7,  2, u"b_j_mi",     u'み', u"mi",        u'ぴ', u"pi",       "mi"},
  {7,  3, u"b_j_mu",     u'む', u"mu",        u'ぷ', u"pu",       "mu"},
  {7,  4, u"b_j_me",     u'め', u"me",        u'ぺ', u"pe",       "me"},
  {7,  5, u"b_j_mo",     u'も', u"mo",        u'ぽ', u"po",       "mo"},
  {8,  1, u"b_j_ya",     u'や', u"ya",        u'ゃ', u"small ya", "ya"},
  {8,  3, u"b_j_yu",     u'ゆ', u"yu",        u'ゅ', u"small yu", "yu"},
  {8,  5, u"b_j_yo",     u'よ', u"yo",        u'ょ', u"small yo", "yo"},
  {9,  1, u"b_j_ra",     u'ら', u"ra",        0,     u"",         "ra"},
  {9,  2, u"b_j_ri",     u'り', u"ri",        0,     u"",         "ri"},
  {9,  3, u"b_j_ru",     u'る', u"ru",        0,     u"",         "ru"},
  {9,  4, u"b_j_re",     u'れ', u"re",        0,     u"",         "re"},
  {9,  5, u"b_j_ro",     u'ろ', u"ro",        0,     u"",         "ro"},
  {10, 1, u"b_j_wa",     u'わ', u"wa",        0,     u"",         "wa"},
  {10, 2, u"b_j_tire",   u'ー', u"long tone", 0,     u"",         ""},
  {10, 3, u"b_j_comma",  u'、', u"comma",     0,     u"",         ""},
  {10, 4, u"b_j_period", u'。', u"period",    0,     u"",         ""},
  {10, 5, u"b_j_wo",     u'を', u"wo",        0,     u"",         "wo"},
  {11, 1, u"b_j_n",      u'ん', u"n",         0,     u"",         "n"},
}};

// Pixels from the top of the kana panel to each of its five rows.
constexpr std::array<int, 5> kKanaRowTops = {6, 46, 87, 128, 169};

// Columns: voice name in the base state, in the shift state.
const std::array<VoicePair, 25> kKanaShiftVoices = {{
  {"ka", "ga"}, {"ki", "gi"}, {"ku", "gu"}, {"ke", "ge"}, {"ko", "go"},
  {"sa", "za"}, {"si", "zi"}, {"su", "zu"}, {"se", "ze"}, {"so", "zo"},
  {"ta", "da"}, {"ti", "di"}, {"tu", "du"}, {"te", "de"}, {"to", "do"},
  {"ha", "ba"}, {"hi", "bi"}, {"hu", "bu"}, {"he", "be"}, {"ho", "bo"},
  {"ma", "pa"}, {"mi", "pi"}, {"mu", "pu"}, {"me", "pe"}, {"mo", "po"},
}};

// Columns: control, lower-case letter, upper-case letter, hint, voice name.
const std::array<RuLetter, 33> kRuLetters = {{
  {u"b_r_a",    u'а', u'А', u"a",         "a"},
  {u"b_r_b",    u'б', u'Б', u"b",         "b"},
  {u"b_r_v",    u'в', u'В', u"v",         "v"},
  {u"b_r_g",    u'г', u'Г', u"g",         "g"},
  {u"b_r_d",    u'д', u'Д', u"d",         "d"},
  {u"b_r_je",   u'е', u'Е', u"ye",        "je"},
  {u"b_r_jo",   u'ё', u'Ё', u"yo",        "jo"},
  {u"b_r_zh",   u'ж', u'Ж', u"zh",        "zh"},
  {u"b_r_z",    u'з', u'З', u"z",         "z"},
  {u"b_r_i",    u'и', u'И', u"i",         "i"},
  {u"b_r_ik",   u'й', u'Й', u"short i",   "ik"},
  {u"b_r_k",    u'к', u'К', u"k",         "k"},
  {u"b_r_l",    u'л', u'Л', u"l",         "l"},
  {u"b_r_m",    u'м', u'М', u"m",         "m"},
  {u"b_r_n",    u'н', u'Н', u"n",         "n"},
  {u"b_r_o",    u'о', u'О', u"o",         "o"},
  {u"b_r_p",    u'п', u'П', u"p",         "p"},
  {u"b_r_r",    u'р', u'Р', u"r",         "r"},
  {u"b_r_s",    u'с', u'С', u"s",         "s"},
  {u"b_r_t",    u'т', u'Т', u"t",         "t"},
  {u"b_r_u",    u'у', u'У', u"u",         "u"},
  {u"b_r_f",    u'ф', u'Ф', u"f",         "f"},
  {u"b_r_kh",   u'х', u'Х', u"kh",        "kh"},
  {u"b_r_ts",   u'ц', u'Ц', u"ts",        "ts"},
  {u"b_r_ch",   u'ч', u'Ч', u"ch",        "ch"},
  {u"b_r_sh",   u'ш', u'Ш', u"sh",        "sh"},
  {u"b_r_shch", u'щ', u'Щ', u"shch",      "shch"},
  {u"b_r_tz",   u'ъ', u'Ъ', u"hard mark", "tz"},
  {u"b_r_y",    u'ы', u'Ы', u"y",         "y"},
  {u"b_r_mz",   u'ь', u'Ь', u"soft mark", "mz"},
  {u"b_r_e",    u'э', u'Э', u"e",         "e"},
  {u"b_r_ju",   u'ю', u'Ю', u"yu",        "ju"},
  {u"b_r_ja",   u'я', u'Я', u"ya",        "ja"},
}};

// Columns: indent in pixels, the letters of the row left to right.
const std::array<KeyRow, 4> kRuRows = {{
  {0,         u"абвгдеёжзи"},
  {0,         u"йклмнопрст"},
  {0,         u"уфхцчшщъыь"},
  {kKeyPitch, u"эюя"},
}};

// clang-format on

namespace {

// The row of `table` whose character `field` equals `c`, or nullptr.
template <class Row, size_t N, class Field>
const Row* row_of(const std::array<Row, N>& table, Field field, char16_t c) {
  // The first match wins, so the searched column must not repeat a character; the three columns
  // searched below hold no duplicates. The result points into a table that lives for the whole
  // run, so callers may keep it and never free it.
  for (const Row& row : table) {
    // The comparison is by exact code unit, without case folding: Latin a (U+0061) and the
    // Cyrillic letter that looks like it (U+0430) are different keys.
    if (field(row) == c) return &row;
  }
  return nullptr;
}

}  // namespace

// Searches by the Latin lower-case cell whatever the page shows at the moment: u'q' finds b_e_q
// with its cells q, Q, й and Й, while u'Q' or u'й' gives nullptr. The strings of kEnRows use the
// same characters and together name each of the 46 keys once (13 + 12 + 11 + 10), so a new key
// needs both a table row and a place in a row string.
const EnKey* en_key_of(char16_t c) {
  return row_of(kEnKeys, [](const EnKey& key) { return key.cells[kLatinLower]; }, c);
}

// Turns a grid cell, counted from 1 with column 1 at the right, into pixels from the panel's left
// and top. Column kKanaColumns lands at left 0, and each lower column lies one kKeyPitch further
// right. The width is left to KeySpot's default.
KeySpot kana_spot(int column, int row) {
  // The row tops come from a table because their steps are uneven (40, then 41 pixels): row 3
  // reads index 2 and gives 87. at() throws std::out_of_range for a row outside 1 to 5; row 0
  // becomes a huge index through the cast. The column has no such check and must lie within 1 to
  // kKanaColumns.
  return {(kKanaColumns - column) * kKeyPitch, kKanaRowTops.at(static_cast<size_t>(row - 1))};
}

// Finds a key by its base kana only: u'か' gives b_j_ka, but its shift form u'が' gives nullptr. A
// caption read from a key in the shift state therefore cannot be looked up here.
const KanaKey* kana_key_of(char16_t c) {
  return row_of(kKanaKeys, [](const KanaKey& key) { return key.base; }, c);
}

// Maps a key's voice name to the one for its shift caption: "ka" gives "ga", and "ma" gives "pa"
// because that key shows ぱ in the shift state.
std::string_view kana_shift_voice(std::string_view base) {
  for (const VoicePair& pair : kKanaShiftVoices) {
    if (pair.base == base) return pair.shift;
  }
  // A name without a pair keeps its base voice. That covers keys with no shift variant, such as
  // "ra", and those whose shift form is a small kana, such as "a", "ya" and "nu". The returned
  // view then refers to the caller's own characters and must not outlive them; kb_j_voice copies
  // it at once.
  return base;
}

// Columns and rows count from 0 at the top left here, unlike in kana_spot. A key may span several
// cells: column 2, row 1 and 3 cells give a left edge of 2 key pitches, a top of 1 row pitch and a
// width of 3 key pitches.
KeySpot ru_spot(int column, int row, int cells) {
  return {column * kKeyPitch, row * kRowPitch, cells * kKeyPitch};
}

// Finds a letter by its lower-case form only, so u'Я' gives nullptr where u'я' gives b_r_ja. The
// strings of kRuRows name all 33 letters once (10 + 10 + 10 + 3), and ё has an entry of its own,
// separate from е.
const RuLetter* ru_letter_of(char16_t c) {
  return row_of(kRuLetters, [](const RuLetter& letter) { return letter.lower; }, c);
}

TPanel* add_key_panel(TfKeyboard& k, TWinControl* page, const char16_t* name, int left, int top, int width,
                      int height) {
  auto* panel = place<TPanel>(&k, page, name, left, top, width, height);
  // A TPanel has a raised outer bevel by default, which would draw a frame around the block of
  // keys.
  panel->SetBevelOuter(TBevelCut::bvNone);
  return panel;
}

// Makes one key button on the panel. The spot gives position and width, while the height is
// kKeyHeight for every key made here. The caption is displayed as passed, so a character that may
// be an ampersand has to go through key_caption first.
TButton* add_key(TfKeyboard& k, TWinControl* panel, const char16_t* name, KeySpot spot,
                 const UnicodeString& caption, const UnicodeString& hint, int font_px) {
  auto* key = place<TButton>(&k, panel, name, spot.left, spot.top, spot.width, kKeyHeight, caption);
  key->SetHint(hint);
  // A font_px of 0 leaves the key's font as it is. A positive size is set as a negative height,
  // which by the VCL convention measures the characters without their internal leading: 20 becomes
  // -20.
  if (font_px > 0) key->Font().SetHeight(-font_px);
  return key;
}

// A single ampersand in a button caption marks the next character as the accelerator and is not
// drawn, so it is doubled to appear as one. This concerns the upper-case Latin cell of b_e_7,
// whose caption becomes two units long; code that takes the typed character from a caption has to
// allow for that.
UnicodeString key_caption(char16_t c) { return c == u'&' ? UnicodeString(u"&&") : UnicodeString(1, c); }

}  // namespace kb_layout
