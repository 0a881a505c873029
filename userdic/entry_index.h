// The entries a registered pair needs on its two sides: the Russian entry (a single word or a
// phrase of several words) and the Japanese word (a text and its reading). An equal entry of the
// built-in dictionary or of the user dictionaries is used again; otherwise a user entry is made.
//
// User entry records (all integers big-endian; widths in bytes):
//   du1_0   count 4, then words    id 4, word number 4, part of speech 1, 0 2, 0 2, stress 1 1,
//                                  stress 2 1, capital mask 4, 0 1, 0 1, 0 4 x4, note id 4, 0 4, 0 4 (49)
//   du1_1   id 4, address 4 (8)                  du1_2   word number 4, id 4, address 4 (12)
//   du1b_0  count 4, then phrases  id 4, part of speech 1 (0), hyphen 1 (1: parts of one hyphenated
//                                  word), 0 1, 0 4, note id 4, word count 1, 0 4, 0 4 (24)
//   du1b_1  id 4, address 4 (8)
//   du1c_0  count 4, then links    phrase id 4, position 1 (from 1), word number 4, 0 4,
//                                  capital mask 4, 0 2, stress A 1, stress B 1 (21)
//   du1c_1  phrase id 4, position 1, address 4 (9)
//   du1c_3  word number 4, phrase id 4, position 1, address 4 (13)
//   du61_0  count 4, then words    id 4, text id 4, reading id 4, 0 x11 (23, as the built-in d61_0)
//   du61_1  id 4, address 4        du61_2  text id 4, address 4        du61_3  reading id 4, address 4
// A word number is the text id of a Russian word (word-key kind 8); stresses are 1-based places
// within the word (the whole word or, for a phrase link, the linked word), + 100 for ё, 0 none.
// Ids: words and Japanese words from 0x1000001, phrases from 0x2000001 (user_records.h).
//
// Every routine here puts the shared slots it switched back on their built-in files before it
// returns, on every path.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/strings.h"

class TfMain;

// A word of a Russian entry's text and the 1-based place where it starts in the text.
struct EntryWord {
  UnicodeString text;
  int start = 0;
};

// The words of an entry's text split at the blanks; a word ending in , ! ? : or ; gives that mark
// as a word of its own after it. Blanks in a row make no empty words.
std::vector<EntryWord> split_entry_words(const UnicodeString& text);

// A Russian entry to be found or made, as the splitting left it.
struct EntryPlan {
  struct Word {
    UnicodeString typed;    // as in the text (capitals kept, ё already folded)
    UnicodeString key;      // f_ru_key of it: the text stored in du8
    int32_t cap_mask = 0;   // its capital letters (f_cap_mask)
    uint8_t stress_a = 0;   // the entry's stress positions that fall on this word, within it
    uint8_t stress_b = 0;
    int32_t number = 0;     // its word number, 0 while the word is not stored
  };
  bool phrase = false;      // several words (else a single word: words[0])
  bool hyphenated = false;  // a phrase of the parts of a hyphenated word
  uint8_t pos = 0;          // the part of speech chosen in cb_hin (a single word keeps it)
  uint8_t s_rik = 0, s_rik2 = 0;  // the entry's stress positions
  int32_t note = 0;         // the note id of the Russian entry, 0 none given
  std::vector<Word> words;
};

// Splits the text (checked, trimmed, ё folded) into the entry's words: at blanks; one word whose key
// is not stored is split again at its hyphens. For a phrase word not stored that ends in "." the
// user is asked whether it is a word with its period; No (while messages are off, never) makes the
// period a word of its own. Reads word numbers and the part of speech; writes nothing.
EntryPlan plan_russian_entry(TfMain& m, const UnicodeString& text, uint8_t s_rik, uint8_t s_rik2, int32_t note,
                             bool messages);

// An equal entry of the built-in dictionary, else of the user dictionaries, or 0. A single word is
// equal in word number, part of speech, stresses, capitals and note; a phrase in its word count,
// hyphenation and note, and in each word's number, place, capitals and stresses (in either order).
// A plan without a note (0) takes an entry of any note: the note is then the entry's, and goes into
// plan.note. Every run of the indexes is read whole. Sets n_ent_words and i_ent_words when it finds
// one.
int32_t find_russian_entry(TfMain& m, EntryPlan& plan);

// Makes a user entry of the plan: stores the word texts that are missing (their numbers go into the
// plan), then the word or phrase records and their indexes. A part of speech chosen for a phrase is
// not kept, which is said while messages are on. Returns the new id, or 0 when a file could not be
// opened or written (reported; the open transaction fails). Sets n_ent_words and i_ent_words.
int32_t make_russian_entry(TfMain& m, EntryPlan& plan, bool messages);

// The id of the Russian entry of the text (plan, then find, else make), 0 for an empty text or a
// failure (reported).
int32_t f_ud_i_mid(TfMain& m, const UnicodeString& text, uint8_t s_rik, uint8_t s_rik2, int32_t note, bool messages);

// The Japanese word of a text id and a reading id, built-in first, then the user's; 0 when none.
int32_t find_japanese_word(TfMain& m, int32_t text_id, int32_t reading_id);

// The id of the Japanese word of the two text ids: found, or made as a user word with its three
// indexes. 0 when a file could not be opened or written (reported; the open transaction fails).
int32_t f_ud_i_mid_jp(TfMain& m, int32_t text_id, int32_t reading_id);
