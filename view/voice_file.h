// Pronunciation files: a headword's voice number written in base 35 with a digit alphabet of the
// installation's recordings gives the name of its mp3 file in the voice folder.
//
// The alphabets are the fixed installation file "voice/voice_digits.txt": line 1 the Russian
// alphabet, line 2 the Japanese one, each the 36 characters 0-9 and a-z once in an order of the
// recordings' own (only the first 35 serve as digits). A language whose line is missing or malformed
// offers no recordings.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

inline constexpr const char* kVoiceDigitsFile = "voice_digits.txt";

// Reads the two alphabets from dir_voice_ru + "voice_digits.txt" into voice_digits_ru and
// voice_digits_jp; an alphabet that is missing or malformed is left empty. Called at start-up.
void voice_digits_load(TfMain& m);

// Sets the recording of the headword on the page. A voice number below 1 disables b_voice and
// leaves the player's file as it was. Otherwise b_voice is enabled when the language's voice switch
// (rbRuVoice1 for language 0, rbJpVoice1 for any other) is checked and its alphabet is known, and
// then MediaPlayer1's file becomes the language's voice folder + seven base-35 digits (least
// significant first) + ".mp3"; with b_voice disabled the player keeps its file.
void s_voice_file(TfMain& m, int32_t voice, int language);
