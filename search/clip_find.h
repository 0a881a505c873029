// The search of the clipboard's text.
#pragma once

class TfMain;

// Takes the main window; no result. Puts the clipboard text, its first 100 line breaks turned into
// " | ", into the input box, checks it (input limit and language) and searches it. The hidden memo
// Memo1 serves as the paste buffer and is left empty.
void s_clip_find(TfMain& m);
