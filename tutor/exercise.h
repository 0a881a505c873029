// Exercise navigation and lookup: moving through the list shown under the exercise filter
// (ex_word: 0 every item, 1 marked, 2 unmarked), picking the next exercise item, and looking an
// item up in the main window.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/strings.h"

class TfMain;
class TfTutor;

// Moves the selection of the list shown: kind 0 first, 1 previous, 2 next, 3 last eligible item.
// Nothing when no item is eligible; the position box follows. Nothing is looked up.
void t_go(TfTutor& t, int kind);

// Picks an eligible item of the list shown: at random for start < 0 (seeded from the time of day
// and n_rand_prev, which becomes the rank picked), else the first eligible item from index start
// on, wrapping to the list's start. Selects it, shows its position and returns its index; -1 (and
// nothing selected) when no item is eligible or the marks disagree with the marked count.
int32_t t_next_item(TfTutor& t, int32_t start);

// Acts on the selected item of the list shown: opens its chapter in a phrasebook table of contents,
// looks it up otherwise. Returns its index, -1 (nothing done) when no item is selected.
int32_t t_item_click(TfTutor& t);

// Looks an item up in the main window: its text without the mark and the first parenthesised part
// goes into eInput in the list's language (Japanese only for the Japanese phrasebook), the search
// page comes to the front, the search runs and the main window is shown.
void t_lookup(TfTutor& t, const UnicodeString& item_text);

// The query t_lookup searches for an item: the text after the mark, trimmed, without its first
// parenthesised part ("  книга (ж)" gives "книга ").
UnicodeString t_lookup_query(const UnicodeString& item_text);

// A search offers a sound when it shows a headword with a recording: it then enables b_voice and
// names the file in MediaPlayer1. A search that shows no headword leaves both as the search before
// left them, so every search whose sound counts is made after t_forget_sound: b_voice off and no
// player file. t_has_sound then tells whether that search offered one.
void t_forget_sound(TfMain& m);
bool t_has_sound(TfMain& m);
// t_forget_sound, s_find on eInput, t_has_sound.
bool t_find_sound(TfMain& m);

// The search the tutor runs: s_find. Tests put a fake dictionary in its place (an empty function
// puts s_find back).
void t_use_search(std::function<void(TfMain&)> search);
