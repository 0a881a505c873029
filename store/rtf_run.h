// Rich-text runs of 16-bit characters, as the exporters and the 8-bit headword reader write them.
#pragma once

#include <cstdint>
#include <string>

class TfMain;

// One UTF-16 unit as a rich-text Unicode escape with a space as its one-byte fallback:
// "\u" + the unit as a signed 16-bit decimal number + "\'20". Readers take the number as signed,
// so units above 32767 are written less 65536 (語, U+8A9E, gives "\u-30050\'20").
std::string rtf_unicode_escape(char16_t unit);

// Rich text for `count` characters of run: an "\uc1" switch, then each character as its escape
// (rtf_unicode_escape), with "\lang1049\f0" before a run of Cyrillic characters and "\lang1041\f1"
// before a run of other characters, at the font size "\fs20". mode and option are passed by the
// callers for the exporters' variants; the headword reader's modes use the plain form.
std::string f_rtf_run(TfMain& m, int mode, int count, const char16_t* run, int option);
