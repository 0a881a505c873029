/*
 * Maps list ids to list boxes and redraws the tutor when a tab changes. Both tab handlers go
 * through t_show_list, which saves a changed list under its old id, loads the new section, joins
 * and counts its lines and fills the labels. Those labels are the shared state: l_former, l_mark,
 * l_count and ecurrent hold the id, the counts and the position as text, and the accessors here
 * parse them back. The old list must be saved before the load, while the labels still describe it.
 */
#include "tutor/tutor_lists.h"

#include <array>

#include "app/main_form.h"
#include "tutor/phrasebook.h"
#include "tutor/tutor_form.h"
#include "userdic/text_time.h"

namespace {

constexpr char16_t kUnmarked[] = u"  ";

// The level of a one-character list id "0" .. "4", or -1 for a phrasebook id.
int level_of(const UnicodeString& id) {
  // Ids such as "50" have two characters and so give -1, which t_list turns into lbLevel.
  if (id.size() != 1 || id[0] < u'0' || id[0] > u'4') return -1;
  return id[0] - u'0';
}

UnicodeString level_id(int level) { return UnicodeString(1, static_cast<char16_t>(u'0' + level)); }

bool on_phrasebook(TfTutor& t) { return t.PageControl1->ActivePage() == t.ts_talk; }

// The id of the list that belongs to the tab now shown.
UnicodeString shown_id(TfTutor& t) {
  if (on_phrasebook(t)) return t.l_talk->Caption();
  return level_id(t.pc_level->ActivePageIndex());
}

void set_mark_buttons(TfTutor& t, const UnicodeString& new_id, const UnicodeString& old_id) {
  const bool contents = new_id == u"50" || new_id == u"51";
  // The buttons change only on entering or leaving a table of contents; between two other lists
  // their state is left as it is.
  if (contents || old_id == u"50" || old_id == u"51") {
    for (TButton* b : {t.b_mark, t.b_all_set, t.b_all_clear}) b->SetEnabled(!contents);
  }
}

// An unmarked line after the first of the user word list that begins with neither mark goes on
// the end of the item before it; returns the number of marked lines.
int32_t join_and_count(TfTutor& t, const UnicodeString& id) {
  TStrings& lines = t_list(t, id)->Items();
  const bool user_list = id == u"4";
  int32_t marked = 0;
  int i = 0;
  while (i < lines.Count()) {
    const UnicodeString line = lines[i];
    if (t_is_marked(line)) {
      ++marked;
    } else if (i > 0 && user_list && !StartsStr(kUnmarked, line)) {
      const UnicodeString& before = lines[i - 1];
      // The item keeps its own mark and no blank is added: "* take" followed by " off" becomes "*
      // take off", but followed by "off" it becomes "* takeoff".
      const UnicodeString joined = before.substr(0, 2) + Trim(t_item_body(before)) + line;
      lines.SetStrings(i - 1, f_del_crlf(*fMain, joined));
      lines.Delete(i);
      // i stays, because the next line has moved up to i and may continue the same item.
      continue;
    }
    ++i;
  }
  return marked;
}

}  // namespace

TListBox* t_list(TfTutor& t, const UnicodeString& id) {
  const int level = level_of(id);
  return level < 0 ? t.lbLevel : t_level_list(t, level);
}

UnicodeString t_current_id(TfTutor& t) { return t.l_former->Caption(); }

bool t_is_contents(const UnicodeString& id) { return StartsStr(u"5", id); }

bool t_is_marked(const UnicodeString& line) { return StartsStr(u"* ", line); }

// A line of two characters or fewer has no text after its mark and gives an empty body.
UnicodeString t_item_body(const UnicodeString& line) { return line.size() > 2 ? line.substr(2) : UnicodeString(); }

UnicodeString t_item_text(TfTutor& t, const UnicodeString& id, int32_t index) {
  const TStrings& lines = t_list(t, id)->Items();
  return index >= 0 && index < lines.Count() ? lines[index] : UnicodeString();
}

int32_t t_item_index(TfTutor& t, const UnicodeString& id) { return t_list(t, id)->ItemIndex(); }

void t_set_index(TfTutor& t, const UnicodeString& id, int32_t index) { t_list(t, id)->SetItemIndex(index); }

void t_set_item(TfTutor& t, const UnicodeString& id, int32_t index, const UnicodeString& text) {
  TStrings& lines = t_list(t, id)->Items();
  if (index >= 0 && index < lines.Count()) lines.SetStrings(index, text);
}

int32_t t_marked_count(TfTutor& t) { return StrToIntDef(t.l_mark->Caption(), 0); }
int32_t t_total_count(TfTutor& t) { return StrToIntDef(t.l_count->Caption(), 0); }
int32_t t_position(TfTutor& t) { return StrToIntDef(t.ecurrent->Text(), 0); }
void t_set_position(TfTutor& t, int32_t position) { t.ecurrent->SetText(IntToStr(position)); }

void t_show_list(TfTutor& t, int mode) {
  const UnicodeString new_id = shown_id(t);
  const bool phrasebook = on_phrasebook(t);
  t.b_snd_start->SetVisible(!phrasebook);
  t.b_snd_set->SetVisible(!phrasebook);
  const UnicodeString old_id = t_current_id(t);
  set_mark_buttons(t, new_id, old_id);
  if (mode == 1) {
    if (new_id == old_id) return;
    // A table of contents whose count is 0 is not written back; a changed list of any other id is,
    // even when empty.
    if (t.c_list_chg == 1 && (t_total_count(t) > 0 || !t_is_contents(old_id))) t_save_section(t, old_id);
    fMain->ex_level = static_cast<int8_t>(t.pc_level->ActivePageIndex());
  }
  // If this raises, l_former, the counts and c_list_chg keep their earlier values, since they are
  // set further down.
  t_load_section(t, new_id);
  if (phrasebook && t_is_contents(new_id)) t_set_index(t, new_id, StrToIntDef(t.lbLine->Caption(), -1));
  // Cleared before the lines are joined, so joining does not count as a change.
  t.c_list_chg = 0;
  const int32_t marked = join_and_count(t, new_id);
  const int32_t total = t_list(t, new_id)->Count();
  int32_t position = 0;
  if (phrasebook && !t_is_contents(t.l_talk->Caption()) && !t_is_contents(old_id)) {
    position = t_position(t);
    // Positions count from 1 and 0 means none: a kept position 5 in a list of 3 becomes 0, while 3
    // selects index 2.
    if (position > total) position = 0;
    if (position > 0) t_set_index(t, new_id, position - 1);
  } else {
    position = t_item_index(t, new_id) + 1;
  }
  t_set_position(t, position);
  if (phrasebook && t_is_contents(t.l_talk->Caption())) {
    for (TRadioButton* rb : {t.rbCont0, t.rbCont1}) {
      rb->SetChecked(false);
      rb->SetEnabled(false);
    }
  }
  t.l_mark->SetCaption(IntToStr(marked));
  t.l_count->SetCaption(IntToStr(total));
  // Set last: until here t_current_id still names the list shown before.
  t.l_former->SetCaption(new_id);
}

void TfTutor::PageControl1Change(TObject*) { t_show_list(*this, 1); }
void TfTutor::pc_levelChange(TObject*) { t_show_list(*this, 1); }
