#include "tutor/sound_drill.h"

#include <algorithm>
#include <vector>

#include "app/fonts.h"
#include "app/main_form.h"
#include "platform/clock.h"
#include "platform/nested_wait.h"
#include "search/input_check.h"
#include "tutor/exercise.h"
#include "tutor/tutor_form.h"
#include "tutor/tutor_lists.h"

namespace {

constexpr char16_t kStart[] = u"START";
constexpr char16_t kStop[] = u"STOP";
// The translations of one word that the drill considers.
constexpr int kMaxTranslations = 100;
constexpr int32_t kSecondsPerDay = 86400;
// A wait that ends after 23:00 is taken to have passed midnight when the clock reads before 01:00.
constexpr int32_t kLateTarget = 82800;
constexpr int32_t kEarlyNow = 3600;
// A wait never lasts longer than its seconds and this margin, whatever the wall clock does.
constexpr int64_t kWaitMarginMs = 5000;

// The sound-exercise settings as the main window's controls hold them now.
struct DrillSettings {
  int passes;           // snd_repeat
  int pass_interval;    // snd_int
  bool word_first;      // snd_order 0
  int word_plays;       // snd_wd_repeat
  int word_wait;        // snd_wd_int
  bool word_history;    // snd_wd_hist
  int pause;            // snd_pause
  int tr_outer;         // snd_tr_repeat with All*n, else 1
  int tr_inner;         // snd_tr_repeat with Each*n, else 1
  int tr_wait;          // snd_tr_int
  bool all_translations;  // snd_tr_item 1
  int tr_first_n;       // snd_tr_n
  bool tr_history;      // snd_tr_hist
};

DrillSettings read_settings(TfMain& m) {
  DrillSettings s{};
  s.passes = m.ud_snd_repeat->Position();
  s.pass_interval = m.ud_snd_int->Position();
  s.word_first = m.rb_snd_order0->Checked();
  s.word_plays = m.ud_snd_wd_repeat->Position();
  s.word_wait = m.ud_snd_wd_int->Position();
  s.word_history = m.cb_snd_wd_hist->Checked();
  s.pause = m.ud_snd_pause->Position();
  const int n = m.ud_snd_tr_repeat->Position();
  const bool all_n = m.rb_snd_tr_order0->Checked();
  s.tr_outer = all_n ? n : 1;
  s.tr_inner = all_n ? 1 : n;
  s.tr_wait = m.ud_snd_tr_int->Position();
  s.all_translations = m.rb_snd_tr_item1->Checked();
  s.tr_first_n = m.ud_snd_tr_n->Position();
  s.tr_history = m.cb_snd_tr_hist->Checked();
  return s;
}

// The word's translations as lbWordTrans shows them, trimmed and cut before the blank that comes
// before a bracketed note.
std::vector<UnicodeString> translations_shown(TfMain& m) {
  std::vector<UnicodeString> out;
  const TStrings& lines = m.lbWordTrans->Items();
  for (int i = 0; i < lines.Count() && i < kMaxTranslations; ++i) {
    UnicodeString text = Trim(lines[i]);
    const size_t bracket = text.find(u'[');
    if (bracket != UnicodeString::npos) text = text.substr(0, bracket == 0 ? 0 : bracket - 1);
    out.push_back(text);
  }
  return out;
}

// Puts a drill text into the input in the language its letters show and searches it; true when
// this search offered a sound. With the look-ahead off nothing else would switch the input mode.
bool drill_search(TfMain& m, const UnicodeString& text) {
  m.eInput->SetText(text);
  if (!text.empty()) {
    (holds_russian_letter(m, text) ? m.rbInputMode0 : m.rbInputMode1)->SetChecked(true);
    s_font_input(m);
  }
  return t_find_sound(m);
}

void drill_wait(TfTutor& t, int seconds) {
  if (!t.snd_abort && !s_wait_sec(seconds)) t.snd_abort = true;
}

// Within a tick his_rec is 0 but around the plays the history options ask for.
struct HistoryOff {
  explicit HistoryOff(TfMain& m) : m(m) { m.his_rec = 0; }
  ~HistoryOff() { m.his_rec = 1; }
  TfMain& m;
};

void play_word(TfTutor& t, const UnicodeString& word, const DrillSettings& s) {
  fMain->his_rec = s.word_history ? 1 : 0;
  for (int i = 0; i < s.word_plays; ++i) t_snd_word(t, word, s.word_wait);
}

void play_translations(TfTutor& t, const std::vector<UnicodeString>& playable, const DrillSettings& s) {
  const size_t n = s.all_translations ? playable.size() : std::min<size_t>(s.tr_first_n, playable.size());
  fMain->his_rec = s.tr_history ? 1 : 0;
  for (int outer = 0; outer < s.tr_outer; ++outer) {
    for (size_t k = 0; k < n; ++k) {
      for (int inner = 0; inner < s.tr_inner; ++inner) t_snd_word(t, playable[k], s.tr_wait);
    }
  }
  fMain->his_rec = 0;
}

void replace_caption_end(TButton* button, size_t drop, const UnicodeString& end) {
  const UnicodeString caption = button->Caption();
  button->SetCaption(caption.substr(0, caption.size() >= drop ? caption.size() - drop : 0) + end);
}

}  // namespace

void t_snd_stop(TfTutor& t) {
  replace_caption_end(t.b_snd_start, 4, kStart);
  t.b_snd_set->SetEnabled(true);
  t.Timer1->SetEnabled(false);
}

void TfTutor::b_snd_startClick(TObject*) {
  if (!EndsStr(kStart, b_snd_start->Caption())) {
    t_snd_stop(*this);
    return;
  }
  replace_caption_end(b_snd_start, 5, kStop);
  b_snd_set->SetEnabled(false);
  Timer1->SetEnabled(true);
}

void TfTutor::b_snd_setClick(TObject*) {
  fMain->PageControl2->SetActivePage(fMain->ts_set);
  fMain->PageControl5->SetActivePage(fMain->ts_set1);
}

void TfTutor::Timer1Timer(TObject*) {
  TfMain& m = *fMain;
  HistoryOff history(m);
  snd_abort = false;
  const bool in_order = m.rb_snd_random1->Checked();
  if (!in_order && t_next_item(*this, -1) < 0) {
    t_snd_stop(*this);
    return;
  }
  // Only the search of this tick's item may offer the sound t_snd_play plays.
  t_forget_sound(m);
  const int32_t index = t_item_click(*this);
  if (index < 0) {
    t_snd_stop(*this);
    return;
  }
  const int played = t_snd_play(*this);
  if (snd_abort) {
    t_snd_stop(*this);
    return;
  }
  if (in_order) {
    const int32_t next = index + 1 < t_list(*this, t_current_id(*this))->Count() ? index + 1 : 0;
    if (t_next_item(*this, next) < 0) {
      t_snd_stop(*this);
      return;
    }
  }
  if (played == 1 && !m.cb_snd_continue->Checked()) t_snd_stop(*this);
}

int t_snd_play(TfTutor& t) {
  TfMain& m = *fMain;
  if (!t_has_sound(m)) return 0;
  const UnicodeString word = m.eInput->Text();
  const std::vector<UnicodeString> translations = translations_shown(m);
  std::vector<UnicodeString> playable;
  for (const UnicodeString& translation : translations) {
    if (drill_search(m, translation)) playable.push_back(translation);
  }
  if (playable.empty()) {
    // The first translation stays on the screen, searched into the history as a user's would be.
    m.his_rec = 1;
    drill_search(m, translations.empty() ? UnicodeString() : translations.front());
    m.his_rec = 0;
    return 0;
  }
  const DrillSettings s = read_settings(m);
  for (int pass = 0; pass < s.passes; ++pass) {
    if (s.word_first) {
      play_word(t, word, s);
      drill_wait(t, s.pause);
      m.his_rec = 0;
    }
    play_translations(t, playable, s);
    if (!s.word_first) {
      drill_wait(t, s.pause);
      play_word(t, word, s);
      m.his_rec = 0;
    }
    if (pass + 1 < s.passes) drill_wait(t, s.pass_interval);
  }
  return 1;
}

void t_snd_word(TfTutor& t, const UnicodeString& text, int n) {
  if (t.snd_abort) return;
  TfMain& m = *fMain;
  if (!drill_search(m, text)) return;
  try {
    m.MediaPlayer1->Open();
    m.MediaPlayer1->Play();
  } catch (const Exception& e) {
    t.snd_abort = true;
    Application->ShowException(e);
    return;
  }
  drill_wait(t, n);
}

int32_t s_time_sec() {
  const ClockMoment now = ClockNow();
  return now.hour * 3600 + now.minute * 60 + now.second;
}

bool s_wait_sec(int n) {
  int32_t target = s_time_sec() + n;
  const int64_t start = MonotonicMilliseconds();
  const int64_t wanted_ms = static_cast<int64_t>(n) * 1000;
  const auto done = [&] {
    const int32_t now = s_time_sec();
    if (target > kLateTarget && now < kEarlyNow) target -= kSecondsPerDay;
    return now >= target && MonotonicMilliseconds() - start >= wanted_ms;
  };
  return WaitWithEvents(done, wanted_ms + kWaitMarginMs) != WaitEnd::kQuit;
}
