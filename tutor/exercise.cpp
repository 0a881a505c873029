#include "tutor/exercise.h"

#include <algorithm>

#include "app/fonts.h"
#include "app/main_form.h"
#include "platform/clock.h"
#include "search/find.h"
#include "tutor/phrasebook.h"
#include "tutor/tutor_form.h"
#include "tutor/tutor_lists.h"

namespace {

// The exercise filters of ex_word.
constexpr int kEveryItem = 0;
constexpr int kMarkedItems = 1;
constexpr int kUnmarkedItems = 2;

// The number of items the filter lets through, by the counts the labels hold.
int32_t eligible_count(TfTutor& t) {
  const int32_t marked = t_marked_count(t);
  const int32_t total = t_total_count(t);
  switch (fMain->ex_word) {
    case kMarkedItems: return marked;
    case kUnmarkedItems: return total - marked;
    default: return total;
  }
}

char16_t first_char(const UnicodeString& line) { return line.empty() ? u'\0' : line[0]; }

// Navigation stops on items that begin with the filter's mark character: "*" for marked items, a
// blank for unmarked ones.
bool navigable(const UnicodeString& line) {
  return first_char(line) == (fMain->ex_word == kMarkedItems ? u'*' : u' ');
}

// The next-item pick takes, under the unmarked filter, every item that does not begin with "*".
bool pickable(const UnicodeString& line) {
  switch (fMain->ex_word) {
    case kMarkedItems: return first_char(line) == u'*';
    case kUnmarkedItems: return first_char(line) != u'*';
    default: return true;
  }
}

// The index of the first navigable item from `from` in steps of `step` (within the list), or -1.
int32_t find_navigable(const TStrings& lines, int32_t from, int32_t step) {
  for (int32_t i = from; i >= 0 && i < lines.Count(); i += step) {
    if (navigable(lines[i])) return i;
  }
  return -1;
}

// The index of the item at which the count of items passing `eligible` reaches `rank`, or -1.
template <class Eligible>
int32_t item_of_rank(const TStrings& lines, int32_t rank, Eligible eligible) {
  int32_t count = 0;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    if (eligible(lines[i]) && ++count == rank) return i;
  }
  return -1;
}

// The filtered position after a move of `kind` from the position `cur` (1-based), or `cur`.
int32_t filtered_move(const TStrings& lines, int kind, int32_t cur, int32_t eligible) {
  if (kind == 1) cur = std::max(cur, 1);
  int32_t index = -1;
  switch (kind) {
    case 0: index = find_navigable(lines, 0, 1); break;
    case 1: index = find_navigable(lines, cur - 2, -1); break;
    case 2: index = find_navigable(lines, cur, 1); break;
    default: index = item_of_rank(lines, eligible, navigable); break;
  }
  return index < 0 ? cur : index + 1;
}

int32_t plain_move(int kind, int32_t cur, int32_t eligible, int32_t total) {
  switch (kind) {
    case 0: return 1;
    case 1: return std::max(cur, 1) > 1 ? std::max(cur, 1) - 1 : 1;
    case 2: return cur < eligible ? cur + 1 : cur;
    default: return total;
  }
}

int32_t random_rank(TfTutor& t, int32_t eligible) {
  const ClockMoment now = ClockNow();
  const int32_t seed = now.hour * 60 + now.minute * 200 + now.second * 100 + t.n_rand_prev;
  t.n_rand_prev = seed % eligible + 1;
  return t.n_rand_prev;
}

int32_t pick_in_order(const TStrings& lines, int32_t start) {
  const int32_t total = lines.Count();
  if (total == 0) return -1;
  for (int32_t p = 0; p < total; ++p) {
    const int32_t d = (start + p) % total;
    if (pickable(lines[d])) return d;
  }
  return -1;
}

// Sets the main window's input mode: Japanese for the Japanese phrasebook, Russian otherwise.
void set_lookup_mode(TfTutor& t) {
  const bool japanese = t.PageControl1->ActivePage() == t.ts_talk && t.rbLang1->Checked();
  (japanese ? fMain->rbInputMode1 : fMain->rbInputMode0)->SetChecked(true);
  s_font_input(*fMain);
}

}  // namespace

void t_go(TfTutor& t, int kind) {
  const int32_t eligible = eligible_count(t);
  if (eligible <= 0) return;
  const UnicodeString id = t_current_id(t);
  const TStrings& lines = t_list(t, id)->Items();
  const int32_t cur = t_position(t);
  const int32_t moved = fMain->ex_word == kEveryItem ? plain_move(kind, cur, eligible, t_total_count(t))
                                                      : filtered_move(lines, kind, cur, eligible);
  // The labels may promise more items than the list holds: never select past its end.
  const int32_t position = std::clamp(moved, 0, lines.Count());
  t_set_index(t, id, position - 1);
  t_set_position(t, position);
}

int32_t t_next_item(TfTutor& t, int32_t start) {
  const int32_t eligible = eligible_count(t);
  if (eligible <= 0) return -1;
  const UnicodeString id = t_current_id(t);
  const TStrings& lines = t_list(t, id)->Items();
  int32_t index = -1;
  if (start < 0) {
    const int32_t rank = random_rank(t, eligible);
    index = fMain->ex_word == kEveryItem ? (rank <= lines.Count() ? rank - 1 : -1)
                                         : item_of_rank(lines, rank, pickable);
  } else {
    index = fMain->ex_word == kEveryItem ? (lines.Count() > 0 ? start % lines.Count() : -1)
                                         : pick_in_order(lines, start);
  }
  if (index < 0) return -1;
  t_set_index(t, id, index);
  t_set_position(t, index + 1);
  return index;
}

int32_t t_item_click(TfTutor& t) {
  const UnicodeString id = t_current_id(t);
  const int32_t index = t_item_index(t, id);
  if (index < 0) return -1;
  t_set_position(t, index + 1);
  const UnicodeString text = t_item_text(t, id, index);
  if (t.PageControl1->ActivePage() == t.ts_talk && t_is_contents(t.l_talk->Caption())) {
    t_open_chapter(t, index);
  } else {
    t_lookup(t, text);
  }
  return index;
}

UnicodeString t_lookup_query(const UnicodeString& item_text) {
  const UnicodeString q = Trim(t_item_body(item_text));
  const size_t open = q.find(u'(');
  if (open == UnicodeString::npos) return q;
  const size_t close = q.find(u')');
  if (open == 0) return close == UnicodeString::npos ? q : q.substr(close + 1);
  UnicodeString query = q.substr(0, open);
  if (close != UnicodeString::npos && close > open && close + 1 < q.size()) query += q.substr(close + 1);
  return query;
}

void t_lookup(TfTutor& t, const UnicodeString& item_text) {
  TfMain& m = *fMain;
  const UnicodeString query = t_lookup_query(item_text);
  set_lookup_mode(t);
  m.eInput->SetText(query);
  m.PageControl2->SetActivePage(m.ts_find);
  t_find_sound(m);
  m.Show();
}

void t_forget_sound(TfMain& m) {
  m.b_voice->SetEnabled(false);
  m.MediaPlayer1->SetFileName(u"");
}

bool t_has_sound(TfMain& m) { return m.b_voice->Enabled() && !m.MediaPlayer1->FileName().empty(); }

namespace {
std::function<void(TfMain&)>& tutor_search() {
  static std::function<void(TfMain&)> search = s_find;
  return search;
}
}  // namespace

void t_use_search(std::function<void(TfMain&)> search) {
  tutor_search() = search ? std::move(search) : std::function<void(TfMain&)>(s_find);
}

bool t_find_sound(TfMain& m) {
  t_forget_sound(m);
  tutor_search()(m);
  return t_has_sound(m);
}

void TfTutor::rbExerciseWord0Click(TObject*) { fMain->ex_word = kEveryItem; }
void TfTutor::rbExerciseWord1Click(TObject*) { fMain->ex_word = kMarkedItems; }
void TfTutor::rbExerciseWord2Click(TObject*) { fMain->ex_word = kUnmarkedItems; }

void TfTutor::b_go_firstClick(TObject*) { t_go(*this, 0); }
void TfTutor::b_go_prevClick(TObject*) { t_go(*this, 1); }
void TfTutor::b_go_nextClick(TObject*) { t_go(*this, 2); }
void TfTutor::b_go_lastClick(TObject*) { t_go(*this, 3); }

void TfTutor::lbLevelClick(TObject*) { t_item_click(*this); }

namespace {

// The tutor window placed beside the main window, pulled in where it would leave a small screen.
void place_beside_main(TfMain& m, TfTutor& t) {
  t.SetTop(m.Top());
  const bool too_far = m.Left() + m.Width() + 300 > 1000 || m.Left() < 0;
  t.SetLeft(too_far ? 700 : m.Left() + m.Width());
}

// c_exercise (tutor_feed) is 1 exactly while the tutor button feeds its word into the search.
struct ExerciseFeed {
  explicit ExerciseFeed(TfMain& m) : m(m) { m.tutor_feed = 1; }
  ~ExerciseFeed() { m.tutor_feed = 0; }
  TfMain& m;
};

}  // namespace

void TfMain::b_tutorClick(TObject*) {
  TfTutor& t = *fTutor;
  if (!t.Visible()) {
    place_beside_main(*this, t);
    if (t.PageControl1->ActivePage() != t.ts_word) t.PageControl1->SetActivePage(t.ts_word);
    t_show_list(t, 0);
    t.Show();
    return;
  }
  const UnicodeString id = t_current_id(t);
  if (t_list(t, id)->Count() == 0 || t_is_contents(id)) {
    t.Show();
    return;
  }
  ExerciseFeed feed(*this);
  const int32_t index = t_next_item(t, -1);
  if (index < 0) return;
  eInput->SetText(t_item_body(t_item_text(t, id, index)));
  s_assist_show(*this, false);
  if (rbExerciseSound0->Checked()) return;
  if (t_find_sound(*this)) {
    MediaPlayer1->Open();
    MediaPlayer1->Play();
  }
}
