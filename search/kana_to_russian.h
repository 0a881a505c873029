// Kana-to-Russian spelling candidates: the Russian words of the dictionary that a kana reading may
// stand for, for a user who knows how a word sounds but not how it is written.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/strings.h"

class TfMain;

// Limits of the working lists of one look-up.
inline constexpr int kKanaSpellingsMax = 40;    // spellings taken of one kana unit
inline constexpr int kKanaFormedMax = 1000;     // combinations formed at one unit
inline constexpr int kKanaCandidatesMax = 200;  // combinations kept after the index test

// Takes the main window and a reading (hiragana or katakana); returns the combinations of Russian
// spellings, unit by unit, with which some word of the Russian key index begins, in the order of
// forming and without repeats. Empty when no unit matches or a unit leaves no combination. A full
// working list shows its bilingual message once and the search goes on with what it holds.
std::vector<UnicodeString> kana_spelling_candidates(TfMain& m, const UnicodeString& reading);

// Takes the main window and a reading; lists in the assist list lbAssistSelect the candidates that
// are whole Russian words of the dictionary (built-in, then user when in use) and returns their
// count. When candidates remain, the list is refilled and the Russian input mode is selected; the
// list is shown when the count is above 0 and hidden otherwise. An empty reading changes nothing.
int32_t f_kana2ru(TfMain& m, const UnicodeString& reading);
