// Rich-text runs of 16-bit characters, as the exporters and the 8-bit headword reader write them.
#pragma once

#include <cstdint>
#include <string>

class TfMain;

// Rich text for `count` characters of run: an "\uc1" switch, then each character as "\u" + its
// decimal code + "\'20", with "\lang1049\f0" before a run of Cyrillic characters and "\lang1041\f1"
// before a run of other characters, at the font size "\fs20". mode and option are passed by the
// callers for the exporters' variants; the headword reader's modes use the plain form.
std::string f_rtf_run(TfMain& m, int mode, int count, const char16_t* run, int option);
