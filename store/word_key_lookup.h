// The word-key lookup: builds the key of a word for its kind and searches, adds or removes it in the
// key index of that kind, on the built-in side and then, where the kind has one, on the user side.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The word-key kinds that the searches ask for by name.
namespace word_key {
// clang-format off
inline constexpr int kEnding = 7;                   // Russian ending texts
inline constexpr int kRussianWord = 8;              // Russian word forms
inline constexpr int kReading = 21;                 // readings of Japanese words
inline constexpr int kJapaneseWord = 22;            // written Japanese words
inline constexpr int kJapaneseEnding = 67;          // Japanese ending texts
inline constexpr int kRussianWordPrefix = 81;       // look-ahead over Russian word forms
inline constexpr int kRussianHeadwordPrefix = 83;   // look-ahead over Russian headwords only
inline constexpr int kReadingPrefix = 211;          // look-ahead over readings
inline constexpr int kJapanesePrefix = 221;         // look-ahead over written Japanese words
inline constexpr int kAffixWord = 710;              // affix words (code collection)
inline constexpr int kSuffix = 720;                 // suffixes (code collection)
inline constexpr int kPrefix = 810;                 // prefixes
// clang-format on
}  // namespace word_key

// Kinds (files and widths in word_key_lookup.cpp):
//   find kinds 21, 22, 8, 67, 810 and every unlisted kind: the record number found or added, 0 none;
//   range kinds 211, 221, 81, 83: the number of look-ahead rows (listFlag set, rows go into
//     lbAssistSelect) or of matching entries, summed over both passes;
//   710, 720: the code collection's value, with the codes left in m.code_list.
// -1 when a character of a kind-21, 211 or 67 word has no code; 0 when an alphabet-C word holds a
// space or the key is longer than 227 bytes (nothing is read then).
// mode: 0 search, 1 add a missing key, 2 remove a found key; it acts on the user side of kinds 21,
// 22 and 8 (only while m.ud_use is 1) and on d7 for the unlisted kinds. The user side is searched
// through the user twins' own handles (file_slots.h): the slots keep the files they hold.
int32_t f_key_find(TfMain& m, const UnicodeString& word, int kind, int mode, int listFlag);

// Removes the key of the user text `id` of kind 8, 21 or 22 from the user key index and number
// file of its store, reading the key's bytes from the store itself (a text too long for i_tan2str
// would not give its key back whole). True when the key was there and went; false for another kind,
// an id the number file does not hold, or a failed write (reported). The text's bytes stay behind.
bool remove_user_text_key(TfMain& m, int kind, int32_t id);
