/*
 * Carries out the commands that change the user word list and the marks of the list shown. Two
 * flags link them to the rest: c_list_chg makes t_show_list write the list back on a tab change,
 * and ul_change makes t_ask_save question the user before New or Load replaces the list. Each
 * command also keeps l_mark and l_count in step with the lines, because later commands take their
 * numbers from those labels. New and Load must call t_ask_save before they touch the list.
 */
#include "tutor/word_list_edit.h"

#include <algorithm>

#include "app/main_form.h"
#include "app/messages.h"
#include "platform/dialogs.h"
#include "tutor/tutor_form.h"
#include "tutor/tutor_lists.h"
#include "userdic/text_time.h"

namespace {

constexpr char16_t kViwFilter[] = u"Virelko User Word List (*.viw)|*.viw";
constexpr char16_t kViwTxtFilter[] = u"Virelko User Word List (*.viw)|*.viw|Text File (*.txt)|*.txt";
constexpr char16_t kUserList[] = u"4";

bool maintenance_mode() { return fMain->rbMainte1->Checked(); }

// A text as Add compares it: one line, trimmed.
UnicodeString one_line(const UnicodeString& text) {
  return Trim(f_del_crlf(*fMain, text));
}

// The word Add takes from the main window: the base form shown, without a part in square brackets.
UnicodeString word_to_add() {
  UnicodeString w = Trim(fMain->base_word);
  // "run [verb]" gives "run"; a form that begins with the bracket gives an empty word, and
  // b_addClick then does nothing.
  const size_t bracket = w.find(u'[');
  if (bracket != UnicodeString::npos) w = w.substr(0, bracket);
  return one_line(w);
}

int32_t count_marked(const TStrings& lines) {
  int32_t marked = 0;
  for (int i = 0; i < lines.Count(); ++i) marked += t_is_marked(lines[i]) ? 1 : 0;
  return marked;
}

// The user word list was changed by a command.
void user_list_changed(TfTutor& t) {
  t.c_list_chg = 1;
  fMain->ul_change = 1;
}

void show_counts(TfTutor& t, int32_t marked, int32_t total) {
  t.l_mark->SetCaption(IntToStr(marked));
  t.l_count->SetCaption(IntToStr(total));
}

// The user word list now holds what the user chose; closing writes it to lv_4 from now on.
void user_list_replaced(TfTutor& t) {
  // Without this a list that failed to load at start-up would still count as unread, and t_close
  // would not write the new contents.
  t.level_read[4] = true;
  t.c_list_chg = 1;
  // The lines now match the chosen file or are newly empty, so the next New or Load need not ask;
  // c_list_chg is still set because the level list itself has changed.
  fMain->ul_change = 0;
  t_set_position(t, 0);
  show_counts(t, count_marked(t.lbLevel4->Items()), t.lbLevel4->Count());
}

}  // namespace

UnicodeString t_viw_name(const UnicodeString& chosen) {
  if (EndsStr(u".viw", chosen)) return chosen;
  return chosen + (EndsStr(u".", chosen) ? u"viw" : u".viw");
}

void TfTutor::b_addClick(TObject*) {
  const UnicodeString w = word_to_add();
  if (w.empty()) return;
  TStrings& lines = lbLevel4->Items();
  for (int i = 0; i < lines.Count(); ++i) {
    // The mark and outer blanks are left out of the comparison, so a word already present as a
    // marked line is selected instead of added twice.
    if (one_line(t_item_body(lines[i])) == w) {
      lbLevel4->SetItemIndex(i);
      return;
    }
  }
  lines.Add(u"  " + w);
  lbLevel4->SetItemIndex(lines.Count() - 1);
  user_list_changed(*this);
  l_count->SetCaption(IntToStr(lines.Count()));
}

void TfTutor::b_delClick(TObject*) {
  TStrings& lines = lbLevel4->Items();
  int deleted = -1;
  // A list of one line loses that line even when nothing is selected.
  if (lines.Count() == 1) {
    deleted = 0;
  } else if (lbLevel4->ItemIndex() >= 0) {
    deleted = lbLevel4->ItemIndex();
  }
  if (deleted >= 0) {
    // Read before the deletion, after which this index holds the next line or none.
    const bool was_marked = t_is_marked(lines[deleted]);
    lines.Delete(deleted);
    // The selection stays at the same place, or moves to the new last line: deleting index 4 of 5
    // lines selects index 3.
    if (lines.Count() > 0) lbLevel4->SetItemIndex(std::min(deleted, lines.Count() - 1));
    if (was_marked) l_mark->SetCaption(IntToStr(t_marked_count(*this) - 1));
    user_list_changed(*this);
  }
  l_count->SetCaption(IntToStr(lines.Count()));
}

void TfTutor::b_markClick(TObject*) {
  const UnicodeString id = t_current_id(*this);
  const int32_t index = t_item_index(*this, id);
  if (t_total_count(*this) == 0 || index < 0) return;
  const UnicodeString line = t_item_text(*this, id, index);
  const bool marked = !line.empty() && line[0] == u'*';
  t_set_item(*this, id, index, (marked ? u"  " : u"* ") + t_item_body(line));
  // The label is moved by one rather than recounted, so it must be right before the click.
  l_mark->SetCaption(IntToStr(t_marked_count(*this) + (marked ? -1 : 1)));
  c_list_chg = 1;
  if (id == kUserList) fMain->ul_change = 1;
}

void t_mark_all(TfTutor& t, int set) {
  const int32_t n = t_total_count(t);
  if (n == 0) return;
  const UnicodeString question = set == 1 ? f_lang_text(*fMain, u"All Words shall be Marked.", u"全ての単語をマークします。")
                                          : f_lang_text(*fMain, u"Words Mark shall be All Cleared.",
                                                        u"全ての単語のマークをクリアします。");
  if (MessageDlg(question, mtWarning, mbYesNo) != mrYes) return;
  const UnicodeString id = t_current_id(t);
  // The label and the list box can differ, so the smaller number bounds the loop.
  const int32_t count = std::min(n, t_list(t, id)->Count());
  for (int32_t i = 0; i < count; ++i) {
    const UnicodeString line = t_item_text(t, id, i);
    const char16_t first = line.empty() ? u'\0' : line[0];
    // A line that begins with neither a blank nor a star is left unchanged by both commands.
    if (set == 1 && first == u' ') t_set_item(t, id, i, u"* " + t_item_body(line));
    if (set == 0 && first == u'*') t_set_item(t, id, i, u"  " + t_item_body(line));
  }
  t.l_mark->SetCaption(IntToStr(set == 1 ? n : 0));
  t.c_list_chg = 1;
  if (id == kUserList) fMain->ul_change = 1;
}

void TfTutor::b_all_setClick(TObject*) { t_mark_all(*this, 1); }
void TfTutor::b_all_clearClick(TObject*) { t_mark_all(*this, 0); }

void TfTutor::b_sortClick(TObject*) {
  TStrings& lines = lbLevel4->Items();
  // A marked line takes its mark at the end while sorting, so that every line sorts by its text.
  for (int i = 0; i < lines.Count(); ++i) {
    // "* cat" becomes "  cat*" and so sorts directly after "  cat" instead of among the other
    // starred lines.
    if (t_is_marked(lines[i])) lines.SetStrings(i, u"  " + t_item_body(lines[i]) + u"*");
  }
  lines.Sort();
  // The sort has moved the lines, so an old index would point at another word.
  lbLevel4->SetItemIndex(-1);
  // Blank lines and repeats go; the comparison sees the mark still at the end, so a marked and an
  // unmarked line of one word both stay.
  UnicodeString previous;
  int i = 0;
  while (i < lines.Count()) {
    const UnicodeString line = lines[i];
    // Puts the mark back in front: "  cat*" has 6 characters, the 4 from index 1 are " cat", and
    // the result is "* cat".
    if (!line.empty() && line.back() == u'*') lines.SetStrings(i, u"*" + line.substr(1, line.size() - 2));
    // One look back is enough to find repeats because the sort has made equal lines neighbours.
    // The test uses the copy taken before the mark was moved back.
    if (Trim(line).empty() || line == previous) {
      lines.Delete(i);
      continue;
    }
    previous = line;
    ++i;
  }
  t_set_position(*this, 0);
  show_counts(*this, count_marked(lines), lines.Count());
  user_list_changed(*this);
}

void TfTutor::b_newClick(TObject*) {
  // Cancel, or a save that did not happen, stops here with the list untouched.
  if (!t_ask_save(*this)) return;
  lbLevel4->Items().Clear();
  fMain->ul_file.clear();
  l_ul_file_d->SetCaption(u"");
  user_list_replaced(*this);
}

void TfTutor::b_loadClick(TObject*) {
  if (!t_ask_save(*this)) return;
  if (maintenance_mode()) OpenDialog1->SetFilter(kViwTxtFilter);
  if (!OpenDialog1->Execute()) return;
  const UnicodeString path = OpenDialog1->FileName();
  TStringList read;
  // A file that cannot be read raises its open error here: the list and ul_file stay as they were.
  const TEncoding encoding = read.LoadFromFileAsWritten(UnicodeToUtf8(path), kLegacyCodePage);
  if (maintenance_mode() && EndsStr(u".txt", path)) {
    // Lines of a text file are taken as bare words, so each gets the two blanks of an unmarked
    // line: "cat" becomes "  cat". Without them t_item_body would cut off the first two letters.
    for (int i = 0; i < read.Count(); ++i) read.SetStrings(i, u"  " + read[i]);
  }
  lbLevel4->Items().Assign(read);
  // Later saves of the user word list write in this encoding; New leaves the previous one in
  // force.
  level_encoding[4] = encoding;
  fMain->ul_file = path;
  t_show_path(*this, path);
  user_list_replaced(*this);
}

void TfTutor::b_saveClick(TObject*) { t_save_user(*this); }

bool t_save_user(TfTutor& t) {
  if (!t.SaveDialog1->Execute()) return false;
  t.SaveDialog1->SetInitialDir(t.l_ul_path->Caption());
  t.SaveDialog1->SetFilter(kViwFilter);
  const UnicodeString path = t_viw_name(t.SaveDialog1->FileName());
  try {
    t.lbLevel4->Items().SaveToFile(UnicodeToUtf8(path), t.level_encoding[4]);
  } catch (const Exception& e) {
    ShowMessage(e.Message());
    return false;
  }
  // Reached only after a completed write, so a failed one keeps the old file name and leaves
  // ul_change set.
  fMain->ul_file = path;
  t_show_path(t, path);
  fMain->ul_change = 0;
  return true;
}

bool t_ask_save(TfTutor& t) {
  if (fMain->ul_change != 1) return true;
  const UnicodeString name = t.l_ul_file_d->Caption();
  const UnicodeString text =
      f_lang_text(*fMain, u"User Word List (" + name + u") has been changed. Do you save it?",
                  u"ユーザレベル単語リスト(" + name + u")は変更されています。保存しますか?");
  const UnicodeString caption = f_lang_text(*fMain, u"User Word List", u"ユーザレベル単語リスト");
  switch (Application->MessageBox(text, caption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    // The result of the save is passed on: cancelling the file dialog also stops the New or Load
    // that asked.
    case IDYES: return t_save_user(t);
    case IDNO: return true;
    default: return false;
  }
}
