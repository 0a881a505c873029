// The stored settings: every value under the key "Software\Quillmarsh\Virelko", read once at
// start-up into the controls of the settings pages and the mirror fields of the main window, and
// written back from them when the main window closes.
#pragma once

#include "platform/strings.h"

class TfMain;
class TRegIniFile;

// The registry key of all settings, and the two sections besides "SetUp".
inline constexpr const char16_t* kSettingsKey = u"Software\\Quillmarsh\\Virelko";
inline constexpr const char16_t* kSectionSetUp = u"SetUp";
inline constexpr const char16_t* kSectionMaintenance = u"Maintenance";
inline constexpr const char16_t* kSectionInstall = u"2.0";

// Reads every setting in its table order, each with its default, into the controls and mirror
// fields of `m`. A missing value (or one of the wrong type) gives its default; a value outside a
// spinner's range is clamped to it; radio groups take their last button for any other value.
// Checking a button or box runs its click handler, as a user's click would. Never fails.
void settings_read(TfMain& m, TRegIniFile& reg);

// Writes every setting but the tutor's size, in table order except that "UserDic" and
// "UserDicUse" follow "font_size". The keyboard page is taken from the keyboard window (when it
// exists) and also stored in `m.kb_page`.
void settings_write(TfMain& m, TRegIniFile& reg);

// Writes "TutorHeight" and "TutorWidth" from the labels lTutorHeight and lTutorWidth; called after
// the tutor window has closed and put its size into them.
void settings_write_tutor_size(TfMain& m, TRegIniFile& reg);

// The keyboard page that the keyboard window shows: 0 Russian, 1 kana, 2 Latin with its toggle key
// on "Eng", 3 Latin with any other caption. Without a keyboard window, `m.kb_page` as it stands.
int keyboard_page_shown(const TfMain& m);
