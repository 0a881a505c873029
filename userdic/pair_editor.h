// The pair editor (the page ts_user): opening a listed pair in it, opening it for a new pair, and
// going back to the list. What a pair holds when it is opened is copied to the maintenance page "5.
// ユーザ辞書保守画面", so that an overwrite knows what changed and which pair to replace.
#pragma once

class TfMain;

// Opens the selected line of the word list in the editor: the Russian word with its stress,
// part of speech and note from its entry, the translation with its subject field and note from the
// pair record (user files first, then the built-in ones), its reading from the Japanese word. The
// save buttons follow the dictionary's editability. Nothing happens without a selected line; a pair
// found nowhere (damaged files) keeps the fields read so far.
void s_word_edit(TfMain& m);
