// The key voices of the on-screen keyboard: with the voice box checked, moving the mouse onto a
// kana key or a Russian letter key plays its recording through the keyboard's own player. The
// recordings are "j" + kana name + ".mp3" and "r" + letter name + ".mp3" in the installation's
// voice folder.
#pragma once

#include <string_view>

class TfKeyboard;

// Binds the hover of the 46 kana keys and the 33 letter keys to their voices.
void bind_key_voices(TfKeyboard& k);

// Plays the kana voice `name` (the key's base name; in the shift state its voiced or half-voiced
// name). Does nothing while the voice box is unchecked or for an empty name.
void kb_j_voice(TfKeyboard& k, std::string_view name);

// Plays the Russian letter voice `name`, whatever the page's case. Does nothing while the voice
// box is unchecked or for an empty name.
void kb_r_voice(TfKeyboard& k, std::string_view name);
