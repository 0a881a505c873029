// The checks of the pair editor's fields before a pair is registered or overwritten: one routine
// that runs them in their fixed order and gives back the checked values, so that registration and
// overwrite check alike. Every check that fails shows its message (when messages are on, through
// f_lang_msg kind 0, English or Japanese) and rejects the pair, and the later checks still run, so
// that the user sees every problem at once. The checks write nothing to any file.
//
// In order:
//   translation  e_new_word_jp: not empty; its stored text (without its first bracketed part) has
//                key codes, holds at most 50 characters (what a text of the store holds), and the
//                translation as shown ("【<field>】" + translation) at most 127
//   reading      e_new_word_yomi without its first bracketed part: not empty, turned into hiragana
//                and written back, has key codes and at most 100 characters
//   notes        Memo4 (the Russian word's) and Memo5 (the translation's), trimmed: each at most 255
//                characters (what a note text reads back)
//   Russian      e_new_word_ru (s_word_ru_check): not empty; leading blanks cut (the stress positions
//                move with the word) and the trimmed word written back; only Russian letters, the
//                blank and , ! ? : ; ; every word at most 100 characters; at most 40 words
//   stress       e_rik, then e_rik2: 0 (none) or 1 to 100, on a vowel; a wrong one checks its radio
//                button rb_rik0 / rb_rik1
//   ё            a ё or Ё becomes е or Е, its position kept 100 higher as a stress (f_yo_stress)
// When nothing failed, s_rik_show shows the final stress positions.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

inline constexpr int kMaxStoredJapanese = 50;    // two-byte codes a Japanese text of the store holds
inline constexpr int kMaxStoredReading = 100;    // one-byte codes a reading holds
inline constexpr int kMaxShownTranslation = 127; // codes a pair record's key holds (its length byte counts bytes)
inline constexpr int kMaxNote = 255;             // characters a note text reads back
inline constexpr int kMaxRussianWord = 100;      // characters of one Russian word
inline constexpr int kMaxStressPosition = 100;   // above it a stress value marks the letter ё
inline constexpr int kYoMark = 100;              // added to the position of a ё

// The editor's fields as the checks left them.
struct CheckedPair {
  bool passed = false;                // no check failed
  UnicodeString translation;          // e_new_word_jp trimmed, bracketed remarks kept
  UnicodeString translation_text;     // the text stored for it: without its first bracketed part, trimmed
  int32_t translation_id = 0;         // that text's id (word-key kind 22), 0 while it is not stored
  UnicodeString reading;              // in hiragana, without its first bracketed part
  int32_t reading_id = 0;             // its id (kind 21), 0 while it is not stored
  uint8_t field = 0;                  // the subject field chosen in cb_cate, 0 none
  UnicodeString shown_translation;    // "【<field name>】" + translation with a field, else translation
  UnicodeString note_ru;              // Memo4 trimmed: the Russian word's note
  UnicodeString note_jp;              // Memo5 trimmed: the translation's note
  UnicodeString russian;              // the trimmed Russian word or phrase, ё and Ё folded to е and Е
  uint8_t s_rik = 0, s_rik2 = 0;      // its stress positions (position + 100 where ё stood), also in m
};

// Runs the checks on the pair editor's fields; messages only while `messages` is set. The ids are
// found, never added (the user side too while ud_use is 1).
CheckedPair check_pair_editor(TfMain& m, bool messages);

// The Russian word's check (the fourth above): 1 when the word is rejected, 0 when it passes. Cuts
// its leading blanks and moves the stress positions of e_rik and e_rik2 with it.
int s_word_ru_check(TfMain& m, bool messages);

// Records a ё at `position` as a stress in m.s_rik / m.s_rik2, given how many stresses the ё of
// the word have taken so far (`count`):
//   0: a stress already in s_rik moves to s_rik2 (a ё's only when s_rik2 holds no ё; count 2), or a
//      plain one does (count 1); s_rik becomes position + 100
//   1: when s_rik2 holds a ё, nothing changes (count 2); else s_rik becomes position + 100 (count 2)
//   2 or more: nothing changes.
// Returns the new count.
int f_yo_stress(TfMain& m, int count, int position);

// Settles the two stress positions (a lone second one becomes the first; a second equal to the
// first goes), keeps them in m.s_rik / m.s_rik2 and shows them in e_rik and e_rik2 (without the ё
// mark), writing an edit only when it shows another number.
void s_rik_show(TfMain& m, int a, int b);
