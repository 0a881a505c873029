// Texts and stored Russian words in rich text: every character is written as a Unicode escape, so
// the output is plain ASCII that any reader shows in the right characters whatever the document's
// code page. The colours are those of the program's rich-text header (rtf_head): 1 red, 2 blue.
#pragma once

#include <cstdint>
#include <string>

#include "platform/strings.h"

class TfMain;

// "\uc1" + the unit's escape: "\u" + the unit as a signed 16-bit decimal number + "\'20" (units
// above 32767 are written less 65536, as readers take the number: 語 gives "\uc1\u-30050\'20").
std::string f_rtf_uni_char(TfMain& m, char16_t unit);

// Every UTF-16 unit of text as f_rtf_uni_char, in order (a surrogate pair gives two escapes); any
// length. An empty text gives "".
std::string f_rtf_uni_text(TfMain& m, const UnicodeString& text);

// The rich-text twin of f_ru_html_stress (view/ru_html.h): the same positions, capitals, ё and
// monosyllable rule. mode below 10: style = mode with the monosyllable rule; 10 or more: style =
// mode - 10 drawn whatever the word. Style 0 colours the first stressed letter "\cf1" ... "\cf0" and
// the second "\cf2" ... "\cf0"; any other style puts the combining acute accent "\u769\'3f" after
// the first stressed letter and marks no second stress.
std::string f_ru_rtf_stress(TfMain& m, const UnicodeString& word, int stress1, int stress2, uint32_t cap_mask,
                            int mode);

// The rich-text twin of f_ru_html_prep: the preposition prefix of code `prep` (plain, or carrying
// the stress in `style`) followed by the word in `style`.
std::string f_ru_rtf_prep(TfMain& m, const UnicodeString& word, int stress1, int stress2, int prep,
                          uint32_t cap_mask, int style);

// Writes the one-paragraph file of headword `id` in bold with coloured stress (f_rtf_para_file with
// the Russian font and `size`, the font size in half points as text) and returns its path. A
// headword that cannot be read gives an empty paragraph. Raises EFOpenError when the file cannot be
// written.
AnsiString f_rtf_ru_run(TfMain& m, int32_t id, const AnsiString& size);
