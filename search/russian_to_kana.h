// Russian-to-katakana transcription: a Russian word (or a short phrase) written in katakana by its
// sound, so that a mistyped word can be led back to the words that sound alike.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Where a word's stresses and its letter ё stand, 1-based; 0 is "none".
struct StressPositions {
  int stress1 = 0;
  int stress2 = 0;
  int yo1 = 0;
  int yo2 = 0;

  bool stressed(int pos) const { return pos > 0 && (pos == stress1 || pos == stress2); }
  bool yo(int pos) const { return pos > 0 && (pos == yo1 || pos == yo2); }
};

// Takes two stress values as the stored words carry them (0 none, 1..100 a stressed position,
// above 100 the position plus 100 of a stressed ё); returns their stress and ё positions.
StressPositions stress_positions(uint8_t stress1, uint8_t stress2);

// What one consonant (or, in the start row, no consonant) writes together with the vowel letter that
// follows it. An empty cell means the letter forms no syllable with the row.
struct KanaRow {
  char16_t letter;  // the consonant, or 0 for the start row
  const char16_t* a;
  const char16_t* i;
  const char16_t* short_i;
  const char16_t* soft_sign;
  const char16_t* u;
  const char16_t* e_hard;
  const char16_t* ya;
  const char16_t* y;
  const char16_t* yu;
  const char16_t* e;
  const char16_t* yo;
  const char16_t* o_unstressed;
  const char16_t* o_stressed;
};

// Takes the trimmed-to-be word and its two stress values; returns the word in katakana, with "ー"
// for long (stressed) vowels, "ッ" for doubled consonants and one " " per space between words.
// Characters that are no lower-case Russian letters write nothing. No side effects, no failure.
UnicodeString f_ru2kana(TfMain& m, const UnicodeString& word, uint8_t stress1, uint8_t stress2);

// The syllable step: takes the position of the current letter, the second previous, previous and
// current letters, the stress positions and the row of the previous letter (the start row after a
// fresh-start letter); returns the kana of the previous letter together with the current one.
UnicodeString f_ru2kana_cons(TfMain& m, int pos, const UnicodeString& prev2, const UnicodeString& prev,
                             const UnicodeString& cur, const StressPositions& stress, const KanaRow& row);

// е endings: take the position p of the letter before an е, the stress positions and a base kana;
// return the base followed by the kana of the е. The first variant lengthens the base when p is
// stressed; the second (after ь) does not.
UnicodeString f_ru2kana_e_tail(int pos, const StressPositions& stress, const UnicodeString& base);
UnicodeString f_ru2kana_e_tail2(int pos, const StressPositions& stress, const UnicodeString& base);

// Takes a letter and a devoice flag; returns the consonant's kana without a vowel (voiced or
// devoiced form), the empty text for anything that is no consonant.
UnicodeString f_ru2kana_bare(const UnicodeString& letter, bool devoice);
