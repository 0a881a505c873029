/*
 * Turns a headword's voice number into an mp3 file name for the media player. voice_digits_load
 * has to run first, since s_voice_file reads the alphabets it leaves in the main window. An
 * alphabet that stayed empty keeps the button disabled, so voice_name only gets a checked one.
 */
#include "view/voice_file.h"

#include "app/main_form.h"
#include "platform/classes.h"
#include "platform/exceptions.h"

namespace {

constexpr size_t kAlphabetLength = 36;
constexpr int kBase = kAlphabetLength - 1;  // the alphabet's last character is never a digit
// Six digits would fall short: 35^6 is 1,838,265,625, below the largest voice number
// 2,147,483,647.
constexpr int kDigits = 7;                  // seven base-35 digits hold every positive 32-bit number

bool is_digit_character(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); }

UnicodeString voice_name(int32_t voice, const UnicodeString& alphabet) {
  UnicodeString name;
  uint32_t n = static_cast<uint32_t>(voice);
  // The count is fixed, so small numbers are padded with alphabet[0]: voice 36 gives alphabet[1]
  // twice, then alphabet[0] five times.
  for (int k = 0; k < kDigits; ++k) {
    name += alphabet[n % kBase];
    n /= kBase;
  }
  return name;
}

// The alphabet of a line of the digits file, or "" when the line is no such alphabet.
UnicodeString voice_digits_checked(const UnicodeString& line) {
  const UnicodeString alphabet = Trim(line);
  if (alphabet.size() != kAlphabetLength) return {};
  // With 36 distinct characters out of 36 possible ones, each occurs exactly once.
  for (size_t k = 0; k < alphabet.size(); ++k) {
    if (!is_digit_character(alphabet[k]) || alphabet.find(alphabet[k], k + 1) != UnicodeString::npos) return {};
  }
  return alphabet;
}

}  // namespace

void voice_digits_load(TfMain& m) {
  // Cleared first, so a failed load leaves no old alphabet behind.
  m.voice_digits_ru.clear();
  m.voice_digits_jp.clear();
  TStringList lines;
  try {
    lines.LoadFromFile(m.dir_voice_ru + kVoiceDigitsFile, TEncoding::UTF8());
  } catch (const EFOpenError&) {
    return;  // an installation without recordings
  }
  if (lines.Count() > 0) m.voice_digits_ru = voice_digits_checked(lines.Strings(0));
  if (lines.Count() > 1) m.voice_digits_jp = voice_digits_checked(lines.Strings(1));
}

void s_voice_file(TfMain& m, int32_t voice, int language) {
  if (voice < 1) {
    m.b_voice->SetEnabled(false);
    return;
  }
  const bool russian = language == 0;
  const UnicodeString& alphabet = russian ? m.voice_digits_ru : m.voice_digits_jp;
  const TRadioButton* offered = russian ? m.rbRuVoice1 : m.rbJpVoice1;
  m.b_voice->SetEnabled(offered->Checked() && !alphabet.empty());
  if (!m.b_voice->Enabled()) return;
  const AnsiString& folder = russian ? m.dir_voice_ru : m.dir_voice_jp;
  m.MediaPlayer1->SetFileName(Utf8ToUnicode(folder) + voice_name(voice, alphabet) + u".mp3");
}
