// Fonts and panels of the main window: the Cyrillic or Japanese face of the controls that show both
// languages, the look-ahead list and the maintenance controls shown or hidden, the touch-pad font
// sizes, and the history panels' proportions.
//
// The character set of a list's font is the language mark of its rows (128 Japanese, 204 Russian):
// the list click handlers choose the Japanese or the Russian detail page by it, so whoever fills
// such a list sets its font first through these routines.
#pragma once

#include <cstdint>

class TfMain;

// Sets the input box's font for the input mode (rbInputMode0 Russian, else Japanese). A font that
// already has the mode's character set is left as it is; the size never changes.
void s_font_input(TfMain& m);

// Shows or hides the look-ahead list and its close button.
void s_assist_show(TfMain& m, bool visible);

// Empties the look-ahead list and sets its font for the input mode; in Japanese mode the Japanese
// face is always set, in Russian mode only when the character set differs.
void s_font_assist(TfMain& m);

// Empties the hidden id list lbSelect and the candidate list, and gives the candidate list the
// Japanese (`japanese` non-zero) or Russian font unless it already has that character set.
void s_font_select(TfMain& m, uint8_t japanese);

// Empties the hidden id list lbTrans, the translation list and the pop-up translation list, and sets
// the font of both visible lists: Japanese always; Russian unless the main list already has it.
void s_font_trans(TfMain& m, uint8_t japanese);

// Shows the maintenance controls exactly when the maintenance switch is not at "off" (rbMainte0).
void s_mainte_show(TfMain& m);

// Applies the font sizes of the touch-pad setting (rbTouchPad1 on, else off).
void s_touch_pad_font(TfMain& m);
