// The key voices: which recording the hover over a key plays in each page state, through the
// keyboard's own player (the recording fake), and a recording that cannot be opened.
#include "platform/mediaplayer.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace {

// Starts each test with the voice box checked and an empty player log, so whatever opened()
// returns was caused by the test's own presses and hovers.
class KeyVoices : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    // Has to follow the base SetUp(), which creates the keyboard that k() refers to. The log is
    // emptied last, so nothing from start-up or from this change is counted.
    k().cb_voice->SetChecked(true);
    fake_media::ClearCalls();
  }
  // The files the player was asked to open, in order.
  std::vector<std::string> opened() const {
    // The log mixes "open <path>" and "play <path>" entries. Only the first kind is kept, and
    // substr(5) cuts off "open " with its blank, leaving the bare path.
    std::vector<std::string> files;
    for (const std::string& call : fake_media::Calls()) {
      if (call.rfind("open ", 0) == 0) files.push_back(call.substr(5));
    }
    return files;
  }
  // Joins without adding a separator, so voice_dir() must already end in one.
  std::string voice(const std::string& file) const { return voice_dir() + file; }
};

// The rows depend on their order, because a pressed shift or case key stays in force for the rows
// after it. The first row turns the kana page to shift and the fifth turns it back, so b_j_ka
// gives jga.mp3 in the fourth row and jka.mp3 in the seventh.
TEST_F(KeyVoices, EachKeyPlaysTheRecordingOfWhatItShows) {
  const struct {
    const char* state;
    const char16_t* press_first;  // "" for none
    const char16_t* key;
    const char* file;
  } cases[] = {
      {"kana shift", u"b_j_shift", u"b_j_ma", "jpa.mp3"}, {"kana shift", u"", u"b_j_nu", "jnu.mp3"},
      {"kana shift", u"", u"b_j_a", "ja.mp3"},            {"kana shift", u"", u"b_j_ka", "jga.mp3"},
      {"kana base", u"b_j_shift", u"b_j_si", "jsi.mp3"},  {"kana base", u"", u"b_j_tu", "jtu.mp3"},
      {"kana base", u"", u"b_j_ka", "jka.mp3"},           {"Russian upper", u"b_paste", u"b_r_jo", "rjo.mp3"},
      {"Russian upper", u"", u"b_r_shch", "rshch.mp3"},   {"Russian upper", u"", u"b_r_tz", "rtz.mp3"},
      {"Russian upper", u"", u"b_r_mz", "rmz.mp3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + UnicodeToUtf8(c.key));
    if (c.press_first[0] != u'\0') press(c.press_first);
    // Cleared after the state key and before the hover, so the comparison below demands exactly
    // one open per row.
    fake_media::ClearCalls();
    hover(c.key);
    EXPECT_EQ(opened(), std::vector<std::string>{voice(c.file)});
    EXPECT_EQ(k().MediaPlayer1->FileName(), Utf8ToUnicode(voice(c.file)));
  }
}

TEST_F(KeyVoices, ARecordingThatExistsIsPlayedWithoutWaiting) {
  hover(u"b_j_ka");
  // The whole log is compared, so an extra call before, between or after the open and the play
  // fails the test.
  EXPECT_EQ(fake_media::Calls(), (std::vector<std::string>{"open " + voice("jka.mp3"), "play " + voice("jka.mp3")}));
  EXPECT_TRUE(window().dialogs().Shown().empty());
}

TEST_F(KeyVoices, WithTheVoiceOffAndOnKeysWithoutVoiceThePlayerIsNotTouched) {
  hover(u"b_j_ka");
  // Taken while the voice is still on, so that there is a real file name (jka.mp3) to find
  // unchanged after the silent hovers.
  const UnicodeString last = k().MediaPlayer1->FileName();
  k().cb_voice->SetChecked(false);
  fake_media::ClearCalls();
  for (const char16_t* name : {u"b_j_mo", u"b_r_a"}) hover(name);
  EXPECT_TRUE(fake_media::Calls().empty());
  EXPECT_EQ(k().MediaPlayer1->FileName(), last) << "the player keeps its last file";

  k().cb_voice->SetChecked(true);
  // The voice is on again here, so the silence must come from the keys themselves: punctuation,
  // shift, backspace, blank and keys of the English page. The log was last cleared before the
  // voice-off hovers and has to be still empty.
  for (const char16_t* name : {u"b_j_tire", u"b_j_comma", u"b_j_period", u"b_j_zbs", u"b_j_shift", u"b_r_zblank",
                               u"b_r_zslash", u"b_r_zhyph", u"b_r_shift", u"b_r_zbs", u"b_e_a", u"b_e_zER"}) {
    hover(name);
  }
  EXPECT_TRUE(fake_media::Calls().empty());
}

TEST_F(KeyVoices, ARecordingThatCannotBeOpenedIsReportedOncePerFile) {
  hover(u"b_j_mo");
  hover(u"b_j_mo");
  hover(u"b_r_b");
  hover(u"b_j_mo");
  EXPECT_EQ(opened().size(), 4u) << "each hover tries the file again";
  const auto report = [this](const char* routine, const std::string& file) {
    return Utf8ToUnicode(std::string(routine) + ": File " + voice(file) + " cannot be opened.");
  };
  // Four failed hovers give two messages: jmo.mp3 at the first and rb.mp3 at the third, while the
  // second and fourth repeat a reported file. The routine named in the text differs between the
  // kana and the Russian page.
  EXPECT_EQ(window().dialogs().ShownTexts(),
            (std::vector<UnicodeString>{report("kb_j_voice", "jmo.mp3"), report("kb_r_voice", "rb.mp3")}));
  hover(u"b_j_ka");
  EXPECT_EQ(fake_media::Calls().back(), "play " + voice("jka.mp3")) << "the keyboard's voices go on";
}

}  // namespace
