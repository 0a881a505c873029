// The sound drill against a fake dictionary (the tutor's search replaced), the fake player and
// pinned clocks that a timer of the test moves on while the drill waits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "app/app_main.h"
#include "platform/clock.h"
#include "platform/mediaplayer.h"
#include "platform/registry.h"
#include "platform/timer.h"
#include "platform/user_actions.h"
#include "tests/tutor/tutor_fixture.h"
#include "tools/dictbuild/installation.h"
#include "tutor/exercise.h"
#include "tutor/sound_drill.h"
#include "view/voice_file.h"

namespace {

// A clock step of the test's timer: every turn of the event loop moves both clocks this far.
constexpr int kStepMs = 100;
// How far a moment may lie from the one expected: one step of the moving clock and a margin.
constexpr int64_t kSlackMs = 2 * kStepMs;

class SoundDrillTest : public TutorTest {
 protected:
  struct Entry {
    bool voice;
    std::vector<UnicodeString> translations;
  };
  struct Search {
    UnicodeString text;
    uint8_t charset;
    uint8_t his_rec;
  };
  struct Play {
    UnicodeString text;
    int64_t ms;  // from the start of the drill
  };

  void SetUp() override {
    TutorTest::SetUp();
    PinClock(ClockMoment{2024, 5, 1, 12, 0, 0});
    PinMonotonicClock(0);
    clock_mover_.SetInterval(1);
    clock_mover_.OnTimer = [](TObject*) {
      AdvanceClock(kStepMs);
      AdvanceMonotonicClock(kStepMs);
    };
    clock_mover_.SetEnabled(true);
    main_.cb_pred->SetChecked(false);
    main_.rb_snd_random1->SetChecked(true);  // list order, so that the tests know the word
    t_use_search([this](TfMain& m) { fake_search(m); });
  }
  void TearDown() override {
    t_use_search(nullptr);
    tutor_.Timer1->SetEnabled(false);
    TutorTest::TearDown();
  }

  // A headword of the fake dictionary; with a voice its recording is a file of its own.
  void word(const UnicodeString& text, bool voice, std::vector<UnicodeString> translations = {}) {
    dictionary_[text] = Entry{voice, std::move(translations)};
    if (voice) write_file(voice_file(text), "ID3");
  }
  std::string voice_file(const UnicodeString& text) const { return dir_.file("v_" + UnicodeToUtf8(text) + ".mp3"); }

  // As the detail page does: a headword found sets base_word, the translations and the
  // pronunciation; a text found nowhere shows no headword and changes none of them.
  void fake_search(TfMain& m) {
    const UnicodeString text = Trim(m.eInput->Text());
    searches_.push_back({text, m.eInput->Font().Charset(), m.his_rec});
    const auto found = dictionary_.find(text);
    if (found == dictionary_.end()) return;
    m.base_word = text;
    m.lbWordTrans->Items().Clear();
    for (const UnicodeString& t : found->second.translations) m.lbWordTrans->Items().Add(t);
    m.b_voice->SetEnabled(found->second.voice);
    if (found->second.voice) m.MediaPlayer1->SetFileName(Utf8ToUnicode(voice_file(text)));
  }

  // Presses the start button on a level list with `selected` chosen and runs ticks until the
  // drill stops (at most `max_ticks`). Returns the number of ticks.
  int run_drill(const std::vector<UnicodeString>& lines, int selected = 0, int max_ticks = 20) {
    show_level(0, lines);
    t_set_index(tutor_, u"0", selected);
    start_ms_ = MonotonicMilliseconds();
    tutor_.b_snd_startClick(nullptr);
    int ticks = 0;
    while (tutor_.Timer1->Enabled() && ticks < max_ticks) {
      tutor_.Timer1->Tick();
      ++ticks;
    }
    end_ms_ = MonotonicMilliseconds() - start_ms_;
    return ticks;
  }

  std::vector<Play> plays() const {
    std::vector<Play> out;
    const auto& calls = fake_media::Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].rfind("play ", 0) != 0) continue;
      const std::string file = calls[i].substr(5);
      for (const auto& [text, entry] : dictionary_) {
        if (entry.voice && voice_file(text) == file) out.push_back({text, fake_media::CallTimes()[i] - start_ms_});
      }
    }
    return out;
  }
  std::vector<UnicodeString> played_texts() const {
    std::vector<UnicodeString> out;
    for (const Play& p : plays()) out.push_back(p.text);
    return out;
  }

  std::map<UnicodeString, Entry> dictionary_;
  std::vector<Search> searches_;
  TTimer clock_mover_{nullptr, u"clock_mover"};
  int64_t start_ms_ = 0;
  int64_t end_ms_ = 0;
};

TEST_F(SoundDrillTest, TheDefaultSequencePlaysTheWordThenEachTranslationOnce) {
  word(u"дом", true, {u"家 [いえ]", u"うち"});
  word(u"家", true);
  word(u"うち", true);
  EXPECT_EQ(run_drill({u"  дом"}), 1);

  // The word, 3 s, a 2 s pause, the first translation, 3 s, the second, 3 s.
  const std::vector<Play> p = plays();
  ASSERT_EQ(p.size(), 3u);
  const std::pair<const char16_t*, int64_t> expected[] = {{u"дом", 0}, {u"家", 5000}, {u"うち", 8000}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p[i].text, expected[i].first);
    EXPECT_NEAR(static_cast<double>(p[i].ms), static_cast<double>(expected[i].second), kSlackMs) << i;
  }
  EXPECT_NEAR(static_cast<double>(end_ms_), 11000.0, kSlackMs);

  // One word with sound ends a drill that is not continuous.
  EXPECT_FALSE(tutor_.Timer1->Enabled());
  EXPECT_EQ(tutor_.b_snd_start->Caption(), u"音声演習/START");
  EXPECT_TRUE(tutor_.b_snd_set->Enabled());
  // With look-ahead off the translations are searched in Japanese, and nothing of the drill goes
  // into the history; afterwards a user's search does again.
  for (const Search& s : searches_) {
    EXPECT_EQ(s.charset, s.text == u"дом" ? RUSSIAN_CHARSET : SHIFTJIS_CHARSET) << UnicodeToUtf8(s.text);
    EXPECT_EQ(s.his_rec, 0) << UnicodeToUtf8(s.text);
  }
  EXPECT_EQ(main_.his_rec, 1);
}

// A text has a sound only when its own search showed a headword with one: a translation that finds
// nothing leaves the voice button and the player as the search before left them, and is not played.
TEST_F(SoundDrillTest, OnlyTextsWhoseOwnSearchFoundASoundArePlayed) {
  word(u"нет", false);
  word(u"дом", true, {u"家", u"ничего"});
  word(u"家", true);
  word(u"кот", true, {u"猫"});
  EXPECT_EQ(run_drill({u"  неизвестно", u"  нет", u"  дом", u"  кот"}), 3);
  EXPECT_EQ(played_texts(), (std::vector<UnicodeString>{u"дом", u"家"}));
  EXPECT_EQ(tutor_.lbLevel0->ItemIndex(), 3);  // the next item waits for the next start
}

TEST_F(SoundDrillTest, AWordWithoutPlayableTranslationsShowsItsFirstAndTheDrillGoesOn) {
  word(u"дом", true, {u"家 [いえ]", u"うち"});
  word(u"家", false);
  word(u"кот", true, {u"猫"});
  word(u"猫", true);
  EXPECT_EQ(run_drill({u"  дом", u"  кот"}), 2);
  EXPECT_EQ(played_texts(), (std::vector<UnicodeString>{u"кот", u"猫"}));
  // The first translation was searched again to be shown, into the history as a user's search.
  const auto shown = std::find_if(searches_.begin(), searches_.end(),
                                  [](const Search& s) { return s.text == u"家" && s.his_rec == 1; });
  EXPECT_NE(shown, searches_.end());
}

TEST_F(SoundDrillTest, TranslationOrderAndCount) {
  struct Case {
    const char* name;
    bool each_n;
    bool all;
    int n;
    std::vector<UnicodeString> played;
  };
  const Case cases[] = {
      {"All*n plays the translations in turn, n times over", false, true, 2,
       {u"слово", u"A", u"B", u"C", u"D", u"E", u"A", u"B", u"C", u"D", u"E"}},
      {"Each*n plays each translation n times", true, false, 2, {u"слово", u"A", u"A", u"B", u"B"}},
      {"first N translations", false, false, 1, {u"слово", u"A", u"B"}},
      {"all translations", false, true, 1, {u"слово", u"A", u"B", u"C", u"D", u"E"}},
  };
  for (const Case& c : cases) {
    dictionary_.clear();
    fake_media::ClearCalls();
    word(u"слово", true, {u"A", u"B", u"C", u"D", u"E"});
    for (const char16_t* t : {u"A", u"B", u"C", u"D", u"E"}) word(t, true);
    (c.each_n ? main_.rb_snd_tr_order1 : main_.rb_snd_tr_order0)->SetChecked(true);
    (c.all ? main_.rb_snd_tr_item1 : main_.rb_snd_tr_item0)->SetChecked(true);
    main_.ud_snd_tr_repeat->SetPosition(c.n);
    run_drill({u"  слово"});
    EXPECT_EQ(played_texts(), c.played) << c.name;
  }
}

TEST_F(SoundDrillTest, TranslationsBeforeTheWord) {
  word(u"дом", true, {u"家", u"うち"});
  word(u"家", true);
  word(u"うち", true);
  main_.rb_snd_order1->SetChecked(true);
  run_drill({u"  дом"});
  const std::vector<Play> p = plays();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].text, u"家");
  EXPECT_EQ(p[1].text, u"うち");
  EXPECT_EQ(p[2].text, u"дом");
  EXPECT_NEAR(static_cast<double>(p[2].ms), 8000.0, kSlackMs);  // 3 + 3, then the 2 s pause
}

TEST_F(SoundDrillTest, RepeatedPassesWaitBetweenButNotAfterTheLast) {
  word(u"дом", true, {u"家", u"うち"});
  word(u"家", true);
  word(u"うち", true);
  main_.ud_snd_repeat->SetPosition(3);
  run_drill({u"  дом"});
  EXPECT_EQ(plays().size(), 9u);
  EXPECT_NEAR(static_cast<double>(end_ms_), 3 * 11000.0 + 2 * 2000.0, 3 * kSlackMs);
}

TEST_F(SoundDrillTest, TheHistoryOptionsLetTheirPlaysIntoTheHistory) {
  word(u"дом", true, {u"家"});
  word(u"家", true);
  main_.cb_snd_wd_hist->SetChecked(true);
  run_drill({u"  дом"});
  // The word's plays go into the history, the translation's do not.
  std::vector<uint8_t> word_plays;
  std::vector<uint8_t> translation_plays;
  for (const Search& s : searches_) (s.text == u"дом" ? word_plays : translation_plays).push_back(s.his_rec);
  EXPECT_EQ(word_plays, (std::vector<uint8_t>{0, 1}));  // the lookup of the item, then the play
  EXPECT_EQ(translation_plays, (std::vector<uint8_t>{0, 0}));
}

TEST_F(SoundDrillTest, ARecordingThatCannotBePlayedStopsTheDrillWithOneMessage) {
  word(u"дом", true, {u"家"});
  word(u"家", true);
  std::remove(voice_file(u"дом").c_str());
  main_.cb_snd_continue->SetChecked(true);
  EXPECT_EQ(run_drill({u"  дом", u"  дом"}), 1);
  EXPECT_FALSE(tutor_.Timer1->Enabled());
  EXPECT_EQ(dialogs().Shown().size(), 1u);
  EXPECT_TRUE(plays().empty());
  EXPECT_EQ(main_.his_rec, 1);
}

TEST_F(SoundDrillTest, AContinuousDrillRunsUntilTheButtonStopsIt) {
  word(u"дом", true, {u"家"});
  word(u"家", true);
  main_.cb_snd_continue->SetChecked(true);
  EXPECT_EQ(run_drill({u"  дом"}, 0, 3), 3);
  EXPECT_TRUE(tutor_.Timer1->Enabled());
  EXPECT_EQ(tutor_.b_snd_start->Caption(), u"音声演習/STOP");
  EXPECT_FALSE(tutor_.b_snd_set->Enabled());
  tutor_.b_snd_startClick(nullptr);
  EXPECT_FALSE(tutor_.Timer1->Enabled());
  EXPECT_EQ(tutor_.b_snd_start->Caption(), u"音声演習/START");
}

TEST_F(SoundDrillTest, StartAndStopExchangeOnlyTheLastWordOfTheCaption) {
  tutor_.b_snd_start->SetCaption(u"Snd Exercise/START");
  tutor_.b_snd_startClick(nullptr);
  EXPECT_EQ(tutor_.b_snd_start->Caption(), u"Snd Exercise/STOP");
  t_snd_stop(tutor_);
  EXPECT_EQ(tutor_.b_snd_start->Caption(), u"Snd Exercise/START");
}

TEST_F(SoundDrillTest, TheSetButtonShowsTheSoundSettings) {
  tutor_.b_snd_setClick(nullptr);
  EXPECT_EQ(main_.PageControl2->ActivePage(), main_.ts_set);
  EXPECT_EQ(main_.PageControl5->ActivePage(), main_.ts_set1);
}

// A wait lasts its seconds on the monotonic clock while the event loop runs on; one begun just
// before midnight ends when the wall clock, past midnight, reaches its target.
TEST_F(SoundDrillTest, AWaitRunsTheEventLoopAndPassesMidnight) {
  PinClock(ClockMoment{2024, 5, 1, 23, 59, 58});
  bool other_timer_fired = false;
  TTimer other(nullptr, u"other");
  other.SetInterval(1);
  other.OnTimer = [&](TObject*) {
    other_timer_fired = true;
    other.SetEnabled(false);
  };
  const int64_t start = MonotonicMilliseconds();
  EXPECT_TRUE(s_wait_sec(5));
  EXPECT_TRUE(other_timer_fired);
  EXPECT_NEAR(static_cast<double>(MonotonicMilliseconds() - start), 5000.0, kSlackMs);
  const ClockMoment now = ClockNow();
  EXPECT_EQ(now.hour * 3600 + now.minute * 60 + now.second, 3);  // 00:00:03
  const int64_t before = MonotonicMilliseconds();
  EXPECT_TRUE(s_wait_sec(0));  // a wait of 0 returns at once
  EXPECT_EQ(MonotonicMilliseconds(), before);
}

// A wall clock set back during a wait does not hold it beyond its seconds and a margin.
TEST_F(SoundDrillTest, AWallClockSetBackCannotHoldAWait) {
  const int64_t start = MonotonicMilliseconds();
  clock_mover_.OnTimer = [](TObject*) {
    AdvanceClock(-kStepMs);
    AdvanceMonotonicClock(kStepMs);
  };
  EXPECT_TRUE(s_wait_sec(2));
  EXPECT_NEAR(static_cast<double>(MonotonicMilliseconds() - start), 7000.0, kSlackMs);
}

// A close of the main window while the drill waits: the wait ends at once, the tick plays nothing
// more and stops the drill, and only when it has returned does the shutdown run, writing the
// settings and the lists, with every window still there.
TEST(DrillQuit, ClosingTheMainWindowDuringAWaitEndsTheTickThenThePrograms) {
  TempDir dir;
  const std::string settings = dir.file("settings.ini");
  setenv("VIRELKO_SETTINGS", settings.c_str(), 1);
  dictbuild::TempInstallation install;
  write_file(install.voice_dir() + "lv_0.mp3", "  дом\r\n  кот\r\n");
  write_file(install.voice_dir() + "drill.mp3", "ID3");
  TRegIniFile().WriteString(u"2.0", u"INSTALLDIR", Utf8ToUnicode(install.dir()));
  std::vector<UnicodeString> searched;
  t_use_search([&](TfMain& m) {
    const UnicodeString text = Trim(m.eInput->Text());
    searched.push_back(text);
    m.lbWordTrans->Items().Clear();
    if (text == u"дом") m.lbWordTrans->Items().Add(u"家");
    m.b_voice->SetEnabled(true);
    m.MediaPlayer1->SetFileName(Utf8ToUnicode(install.voice_dir() + "drill.mp3"));
  });
  create_windows();
  PinMonotonicClock(0);
  TTimer clock_mover(nullptr, u"clock_mover");
  clock_mover.SetInterval(1);
  clock_mover.OnTimer = [](TObject*) { AdvanceMonotonicClock(kStepMs); };
  TTimer closer(nullptr, u"closer");
  closer.SetInterval(1);
  closer.OnTimer = [&](TObject*) {
    if (MonotonicMilliseconds() < 1000) return;
    closer.SetEnabled(false);
    searched.push_back(u"(close)");
    UserCloseForm(fMain);
  };

  TfTutor& t = *fTutor;
  fMain->rb_snd_random1->SetChecked(true);
  t.PageControl1->SetActivePage(t.ts_word);
  t_show_list(t, 0);
  t_set_index(t, u"0", 0);
  t.b_snd_startClick(nullptr);
  t.Timer1->Tick();

  EXPECT_LT(MonotonicMilliseconds(), 2000) << "the wait ended at once";
  EXPECT_EQ(searched.back(), u"(close)") << "nothing was searched or played after the close";
  EXPECT_FALSE(t.Timer1->Enabled());
  EXPECT_TRUE(EndsStr(u"START", t.b_snd_start->Caption()));
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(read_file(settings).find("[SetUp]"), std::string::npos) << "no shutdown under the running tick";

  ProcessUserEvents();
  EXPECT_NE(read_file(settings).find("[SetUp]"), std::string::npos);
  EXPECT_EQ(read_file(install.voice_dir() + "lv_0.mp3"), "  дом\r\n  кот\r\n");
  EXPECT_NE(fTutor, nullptr);
  t_use_search(nullptr);
  destroy_windows();
  unsetenv("VIRELKO_SETTINGS");
}

// Every recording number of the sample dictionary has its silent recording in the installation
// files, and the drill's sample words have Japanese translations with recordings of their own.
TEST(SampleRecordings, EveryVoicedHeadwordHasItsFile) {
  const dictbuild::Dictionary sample = dictbuild::sample_dictionary();
  TfMain m;
  m.dir_voice_ru = m.dir_voice_jp = dictbuild::fixed_files_dir() + "/voice/";
  voice_digits_load(m);
  m.rbRuVoice1->SetChecked(true);
  m.rbJpVoice1->SetChecked(true);
  int voiced = 0;
  const auto check = [&](int32_t voice, int language, const UnicodeString& text) {
    if (voice < 1) return;
    ++voiced;
    m.MediaPlayer1->SetFileName(u"");
    s_voice_file(m, voice, language);
    EXPECT_TRUE(file_exists(UnicodeToUtf8(m.MediaPlayer1->FileName()))) << UnicodeToUtf8(text);
  };
  for (const auto& w : sample.ru_words) check(w.voice, 0, w.text);
  int voiced_japanese = 0;
  for (const auto& w : sample.jp_words) {
    check(w.voice, 1, w.written);
    if ((w.written == u"家" || w.written == u"本") && w.voice > 0) ++voiced_japanese;
  }
  EXPECT_GE(voiced, 5);
  EXPECT_EQ(voiced_japanese, 2);
}

}  // namespace
