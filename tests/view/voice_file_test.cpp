// Recording file names: base-35 digits of the voice number in the installation's alphabets.
#include "view/voice_file.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/installation.h"

namespace {

// The alphabets have 36 characters, but the digits run from 0 to 34, so the last character is not
// used in a name. The Japanese alphabet is reversed: its zero is z, which therefore fills the
// unused places.
constexpr const char* kRussianDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr const char* kJapaneseDigits = "zyxwvutsrqponmlkjihgfedcba9876543210";

class VoiceFileTest : public testing::Test {
 protected:
  VoiceFileTest() {
    m_.dir_voice_ru = dir_.path() + "/voice/";
    m_.dir_voice_jp = dir_.path() + "/voice/";
    m_.rbRuVoice1->SetChecked(true);
    m_.rbJpVoice1->SetChecked(true);
  }
  void write_digits(const std::string& text) { dir_.write("voice/voice_digits.txt", text); }
  // Serves both languages, because the constructor gives them the same folder.
  UnicodeString in_voice(const std::string& name) const { return Utf8ToUnicode(m_.dir_voice_ru + name); }

  TempDir dir_;
  TfMain m_;
};

TEST_F(VoiceFileTest, NamesTheRecordingOrKeepsThePlayersFile) {
  // The first line is the Russian alphabet, the second the Japanese. It has to be loaded before
  // s_voice_file can form a name.
  write_digits(std::string(kRussianDigits) + "\r\n" + kJapaneseDigits + "\r\n");
  voice_digits_load(m_);
  struct Case {
    const char* what;
    int32_t voice;
    int language;
    bool russian_switch;
    bool enabled;
    const char* file;  // the player's file afterwards; "": the file it had
  };
  // The lowest digit comes first and the name is filled to seven places: 36 = 1 + 1 * 35 gives
  // 1100000, and 35 gives 0100000. Seven digits are enough for the largest 32-bit number, as 35 to
  // the seventh power is above 64 thousand million.
  const Case cases[] = {
      {"1", 1, 0, true, true, "1000000.mp3"},
      {"35", 35, 0, true, true, "0100000.mp3"},
      {"36", 36, 0, true, true, "1100000.mp3"},
      {"the largest number, still seven digits", 0x7FFFFFFF, 0, true, true, "mu22v51.mp3"},
      {"1, Japanese", 1, 1, true, true, "yzzzzzz.mp3"},
      {"largest, Japanese", 0x7FFFFFFF, 1, true, true, "d5xx4uy.mp3"},
      {"no recording", 0, 0, true, false, ""},
      {"a negative number", -5, 1, true, false, ""},
      {"Russian switch off", 1, 0, false, false, ""},
      {"Japanese with the Russian switch off", 36, 1, false, true, "yyzzzzz.mp3"},
  };
  for (const Case& c : cases) {
    m_.MediaPlayer1->SetFileName(u"before.mp3");
    // The button starts in the opposite state, so the call itself must set it in both directions.
    m_.b_voice->SetEnabled(!c.enabled);
    (c.russian_switch ? m_.rbRuVoice1 : m_.rbRuVoice0)->SetChecked(true);
    s_voice_file(m_, c.voice, c.language);
    EXPECT_EQ(m_.b_voice->Enabled(), c.enabled) << c.what;
    EXPECT_EQ(m_.MediaPlayer1->FileName(), *c.file == '\0' ? u"before.mp3" : in_voice(c.file)) << c.what;
  }
}

TEST_F(VoiceFileTest, AMissingOrMalformedAlphabetOffersNoRecording) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: no file
    bool russian, japanese;
  };
  // Each line is judged on its own: a bad Russian line still leaves the Japanese one usable. A
  // repeated character would give two numbers the same name, so that line is refused as a whole.
  const Case cases[] = {
      {"no file", nullptr, false, false},
      {"Russian line only", "0123456789abcdefghijklmnopqrstuvwxyz\n", true, false},
      {"a character twice", "0023456789abcdefghijklmnopqrstuvwxyz\nzyxwvutsrqponmlkjihgfedcba9876543210\n", false, true},
      {"35 characters", "0123456789abcdefghijklmnopqrstuvwxy\nzyxwvutsrqponmlkjihgfedcba9876543210\n", false, true},
      {"a capital", "0123456789Abcdefghijklmnopqrstuvwxyz\nzyxwvutsrqponmlkjihgfedcba9876543210", false, true},
      {"not UTF-8", "\xff\xfe\n", false, false},
  };
  for (const Case& c : cases) {
    // Removing a file that does not exist is no error, so this also works on the first pass.
    std::filesystem::remove(dir_.file("voice/voice_digits.txt"));
    if (c.file != nullptr) write_digits(c.file);
    // The same form loads every case, so an alphabet kept from the case before would wrongly
    // enable the button.
    voice_digits_load(m_);
    s_voice_file(m_, 7, 0);
    EXPECT_EQ(m_.b_voice->Enabled(), c.russian) << c.what;
    s_voice_file(m_, 7, 1);
    EXPECT_EQ(m_.b_voice->Enabled(), c.japanese) << c.what;
  }
}

TEST(VoiceFileSample, EveryVoicedHeadwordOfTheSampleHasItsRecording) {
  const dictbuild::Dictionary d = dictbuild::sample_dictionary();
  dictbuild::TempInstallation install(d);
  TfMain m;
  m.dir_voice_ru = m.dir_voice_jp = install.voice_dir();
  m.rbRuVoice1->SetChecked(true);
  m.rbJpVoice1->SetChecked(true);
  voice_digits_load(m);
  int voiced = 0;
  auto expect_recording = [&](int32_t voice, int language, const UnicodeString& word) {
    // Numbers below 1 mean that the headword has no recording, so it is neither checked nor
    // counted.
    if (voice < 1) return;
    ++voiced;
    s_voice_file(m, voice, language);
    EXPECT_TRUE(m.b_voice->Enabled()) << UnicodeToUtf8(word);
    EXPECT_TRUE(file_exists(UnicodeToUtf8(m.MediaPlayer1->FileName()))) << UnicodeToUtf8(word);
  };
  for (const dictbuild::RuHeadword& w : d.ru_words) expect_recording(w.voice, 0, w.text);
  for (const dictbuild::JpHeadword& w : d.jp_words) expect_recording(w.voice, 1, w.written);
  // Without the count, a sample that had lost its voice numbers would pass with nothing checked.
  // It has to be changed along with the voiced headwords of the sample.
  EXPECT_EQ(voiced, 7);
}

}  // namespace
