/*
 * Builds the tutor window in code, wires its events, and moves the word lists and settings between
 * files, the main window and the controls. The constructor creates each control and binds the
 * handlers last; FormCreate then applies what fMain holds: language, size, fonts, level and
 * exercise filter. Five level lists are loaded one by one, and level_read and level_encoding
 * remember how each load went, so that t_close writes back just the lists that were read, in the
 * encoding they came in. Window size travels the same way, through the captions of two labels of
 * fMain. The phrasebook section is saved last, and only when it was changed.
 */
#include "tutor/tutor_form.h"

#include <array>

#include "app/control_layout.h"
#include "app/main_form.h"
#include "app/named_captions.h"
#include "tutor/phrasebook.h"
#include "tutor/tutor_lists.h"

// The constructor does not set this pointer. The main window's tutor commands use it without a
// null test, so it must be assigned before they can run.
TfTutor* fTutor = nullptr;

namespace {

// The tutor's captions and hints in both interface languages, each applied in table order.
// Columns: control ("" for the window itself), Japanese, English.
// clang-format off
constexpr std::array<NamedText, 24> kCaptions = {{
  {u"",               u"基本単語リスト", u"Basic Word List"},
  {u"gbExerciseWord", u"演習対象単語", u"Exercise Word"},
  {u"b_mark",         u"マーク", u"Mark"},
  {u"b_all_set",      u"全セット", u"All Set"},
  {u"b_all_clear",    u"全クリア", u"All Clear"},
  {u"l_u_mark",       u"語", u"words"},
  {u"l_u_count",      u"語", u"words"},
  {u"b_add",          u"追加", u"Add"},
  {u"b_del",          u"削除", u"Del"},
  {u"b_load",         u"読込", u"Load"},
  {u"b_new",          u"新規", u"New"},
  {u"b_save",         u"保存", u"Save"},
  {u"b_sort",         u"ソート", u"Sort"},
  {u"ts_word",        u"基本単語リスト", u"Basic Word List"},
  {u"ts_talk",        u"会話帳", u"Phrasebook"},
  {u"b_menu",         u"メニュー", u"Menu"},
  {u"b_snd_start",    u"音声演習/START", u"Snd Exercise/START"},
  {u"b_snd_set",      u"設定", u"Set"},
  {u"gbLang",         u"言語", u"Language"},
  {u"rbLang0",        u"ロシア語", u"Russian"},
  {u"rbLang1",        u"日本語", u"Japanese"},
  {u"gbCont",         u"内容", u"Contents"},
  {u"rbCont0",        u"単語", u"Word"},
  {u"rbCont1",        u"文例", u"Phrase"},
}};
// The first column must match the name the constructor gives the control. The array size must
// follow the number of rows: too many rows do not compile, while missing rows would be filled with
// value-initialised entries.
constexpr std::array<NamedText, 13> kHints = {{
  {u"b_all_set",   u"全単語をマーク", u"Mark All Words"},
  {u"b_all_clear", u"全単語のマークをクリア", u"All Word Mark Clear"},
  {u"b_add",       u"単語リストに原形表示欄の単語を追加", u"Add Word to List"},
  {u"b_del",       u"単語リストの選択単語を削除", u"Delete Selected Word from List"},
  {u"b_load",      u"単語リストを読込", u"Load Word List"},
  {u"b_new",       u"単語リストを新規作成", u"New Word List"},
  {u"b_mark",      u"選択単語をマーク/アンマーク", u"Mark/Unmark Selected Word"},
  {u"b_save",      u"単語リストを保存", u"Save Word List"},
  {u"b_sort",      u"単語リストをソート", u"Sort Word List"},
  {u"b_go_first",  u"最初の単語に移動", u"Move to First Word"},
  {u"b_go_prev",   u"前の単語に移動", u"Move to Previous Word"},
  {u"b_go_next",   u"次の単語に移動", u"Move to Next Word"},
  {u"b_go_last",   u"最後の単語に移動", u"Move to Last Word"},
}};
// clang-format on

constexpr int kDefaultWidth = 328;
// Used twice: as the size the constructor gives the window, and as the fallback in FormCreate when
// the stored size is not a number.
constexpr int kDefaultHeight = 478;

}  // namespace

// Creates the controls with Japanese texts and default choices, reading no file and nothing from
// fMain. These texts stay on the window until t_caption runs from FormCreate.
TfTutor::TfTutor(TComponent* Owner) : TForm(Owner, u"fTutor") {
  SetCaption(u"基本単語リスト");
  SetWidth(kDefaultWidth);
  SetHeight(kDefaultHeight);
  Font().SetName(u"Tahoma");

  p_control = new TPanel(this, this, u"p_control");
  // The rows inside are placed by hand and must fit this height: the lowest one starts at 122 and
  // is 24 high, so it ends at 146 of 150.
  p_control->SetHeight(150);
  p_control->SetAlign(alBottom);
  b_go_first = place<TButton>(this, p_control, u"b_go_first", 4, 4, 36, 24, u"|<");
  b_go_prev = place<TButton>(this, p_control, u"b_go_prev", 42, 4, 36, 24, u"<");
  ecurrent = place<TEdit>(this, p_control, u"ecurrent", 80, 4, 60, 24);
  ecurrent->SetText(u"0");
  ecurrent->SetReadOnly(true);
  b_go_next = place<TButton>(this, p_control, u"b_go_next", 142, 4, 36, 24, u">");
  b_go_last = place<TButton>(this, p_control, u"b_go_last", 180, 4, 36, 24, u">|");
  b_mark = place<TButton>(this, p_control, u"b_mark", 4, 32, 70, 24, u"マーク");
  b_all_set = place<TButton>(this, p_control, u"b_all_set", 76, 32, 70, 24, u"全セット");
  b_all_clear = place<TButton>(this, p_control, u"b_all_clear", 148, 32, 70, 24, u"全クリア");
  Label1 = place<TLabel>(this, p_control, u"Label1", 4, 62, 50, 16, u"Marked:");
  l_mark = place<TLabel>(this, p_control, u"l_mark", 56, 62, 40, 16, u"0");
  l_u_mark = place<TLabel>(this, p_control, u"l_u_mark", 98, 62, 40, 16, u"語");
  Label2 = place<TLabel>(this, p_control, u"Label2", 140, 62, 40, 16, u"Total:");
  l_count = place<TLabel>(this, p_control, u"l_count", 182, 62, 40, 16, u"0");
  l_u_count = place<TLabel>(this, p_control, u"l_u_count", 224, 62, 40, 16, u"語");
  gbExerciseWord = place<TGroupBox>(this, p_control, u"gbExerciseWord", 4, 80, 310, 38, u"演習対象単語");
  rbExerciseWord0 = place<TRadioButton>(this, gbExerciseWord, u"rbExerciseWord0", 4, 16, 130, 18, u"Marked/Not Marked");
  rbExerciseWord1 = place<TRadioButton>(this, gbExerciseWord, u"rbExerciseWord1", 136, 16, 70, 18, u"Marked");
  rbExerciseWord2 = place<TRadioButton>(this, gbExerciseWord, u"rbExerciseWord2", 208, 16, 96, 18, u"Not Marked");
  rbExerciseWord0->SetChecked(true);
  // The caption must end in "START", here and in both languages of kCaptions. b_snd_startClick
  // tests for that ending to choose between starting and stopping, and swaps just the last 5
  // characters for "STOP".
  b_snd_start = place<TButton>(this, p_control, u"b_snd_start", 4, 122, 150, 24, u"音声演習/START");
  b_snd_set = place<TButton>(this, p_control, u"b_snd_set", 158, 122, 60, 24, u"設定");
  l_former = place<TLabel>(this, p_control, u"l_former", 222, 126, 24, 16, u"0");
  lbLine = place<TLabel>(this, p_control, u"lbLine", 248, 126, 24, 16, u"0");
  // "51" is the id of the Japanese table of contents, which agrees with rbLang1 being checked
  // below. The two defaults should change together.
  l_talk = place<TLabel>(this, p_control, u"l_talk", 274, 126, 24, 16, u"51");
  for (TLabel* hidden : {l_former, lbLine, l_talk}) hidden->SetVisible(false);

  PageControl1 = new TPageControl(this, this, u"PageControl1");
  PageControl1->SetAlign(alClient);
  ts_word = new TTabSheet(this, PageControl1, u"ts_word");
  ts_word->SetCaption(u"基本単語リスト");
  pc_level = new TPageControl(this, ts_word, u"pc_level");
  pc_level->SetAlign(alClient);
  const std::array<const char16_t*, 5> captions = {u"Level 1", u"Level 2", u"Level 3", u"Level 4", u"User's"};
  const std::array<const char16_t*, 5> sheet_names = {u"ts_level0", u"ts_level1", u"ts_level2", u"ts_level3",
                                                      u"ts_level4"};
  const std::array<const char16_t*, 5> list_names = {u"lbLevel0", u"lbLevel1", u"lbLevel2", u"lbLevel3",
                                                     u"lbLevel4"};
  // These arrays hold the addresses of the member pointers, so the loop below fills ts_level0 to
  // ts_level4 and lbLevel0 to lbLevel4 themselves. The order must stay the level order, as in
  // t_level_list.
  std::array<TTabSheet**, 5> sheets = {&ts_level0, &ts_level1, &ts_level2, &ts_level3, &ts_level4};
  std::array<TListBox**, 5> lists = {&lbLevel0, &lbLevel1, &lbLevel2, &lbLevel3, &lbLevel4};
  for (size_t i = 0; i < 5; ++i) {
    *sheets[i] = new TTabSheet(this, pc_level, sheet_names[i]);
    (*sheets[i])->SetCaption(captions[i]);
    // Only the user's list gets an editing panel. ts_level4 is already valid here, because the
    // assignment through sheets[4] just above has set it.
    if (i == 4) {
      p_user = new TPanel(this, ts_level4, u"p_user");
      p_user->SetHeight(48);
      p_user->SetAlign(alBottom);
      b_add = place<TButton>(this, p_user, u"b_add", 2, 2, 48, 22, u"追加");
      b_del = place<TButton>(this, p_user, u"b_del", 52, 2, 48, 22, u"削除");
      b_sort = place<TButton>(this, p_user, u"b_sort", 102, 2, 48, 22, u"ソート");
      b_new = place<TButton>(this, p_user, u"b_new", 152, 2, 48, 22, u"新規");
      b_load = place<TButton>(this, p_user, u"b_load", 202, 2, 48, 22, u"読込");
      b_save = place<TButton>(this, p_user, u"b_save", 252, 2, 48, 22, u"保存");
      l_ul_file_d = place<TLabel>(this, p_user, u"l_ul_file_d", 4, 28, 290, 16);
      // Holds the folder part of the list's path, which t_show_path cuts off; l_ul_file_d, at the
      // same position, shows the remainder.
      l_ul_path = place<TLabel>(this, p_user, u"l_ul_path", 4, 28, 10, 16);
      l_ul_path->SetVisible(false);
    }
    *lists[i] = new TListBox(this, *sheets[i], list_names[i]);
    (*lists[i])->SetAlign(alClient);
  }

  ts_talk = new TTabSheet(this, PageControl1, u"ts_talk");
  ts_talk->SetCaption(u"会話帳");
  p_phasebook = new TPanel(this, ts_talk, u"p_phasebook");
  p_phasebook->SetHeight(44);
  p_phasebook->SetAlign(alTop);
  // Each radio button is wide enough for its caption in either language.
  gbLang = place<TGroupBox>(this, p_phasebook, u"gbLang", 2, 2, 150, 40, u"言語");
  rbLang0 = place<TRadioButton>(this, gbLang, u"rbLang0", 4, 16, 68, 18, u"ロシア語");
  rbLang1 = place<TRadioButton>(this, gbLang, u"rbLang1", 74, 16, 72, 18, u"日本語");
  rbLang1->SetChecked(true);
  gbCont = place<TGroupBox>(this, p_phasebook, u"gbCont", 154, 2, 110, 40, u"内容");
  rbCont0 = place<TRadioButton>(this, gbCont, u"rbCont0", 4, 16, 46, 18, u"単語");
  rbCont1 = place<TRadioButton>(this, gbCont, u"rbCont1", 52, 16, 56, 18, u"文例");
  rbCont1->SetChecked(true);
  b_menu = place<TButton>(this, p_phasebook, u"b_menu", 266, 10, 60, 24, u"メニュー");
  lbLevel = new TListBox(this, ts_talk, u"lbLevel");
  lbLevel->SetAlign(alClient);
  PageControl1->SetActivePage(ts_talk);

  // Serves as storage, not display. Its lines are found by position, so they must be added in
  // table order, without sorting or skipping.
  lbTalk = place<TListBox>(this, this, u"lbTalk", 0, 0, 10, 10);
  lbTalk->SetVisible(false);
  for (const UnicodeString& flag : t_chapter_flags()) lbTalk->Items().Add(flag);
  OpenDialog1 = new TOpenDialog(this, u"OpenDialog1");
  OpenDialog1->SetFilter(u"Virelko User Word List (*.viw)|*.viw");
  SaveDialog1 = new TSaveDialog(this, u"SaveDialog1");
  SaveDialog1->SetFilter(u"Virelko User Word List (*.viw)|*.viw");
  Timer1 = new TTimer(this, u"Timer1");
  // Stays off until b_snd_startClick enables it; t_snd_stop turns it off again.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(200);

  // Must come last: it dereferences the controls made above. It also means that the default radio
  // buttons and the page chosen above cannot run this form's handlers while the window is half
  // built.
  bind_events();
}

void TfTutor::bind_events() {
  // Turns a member function into an event handler. The returned lambda copies both this and the
  // member pointer, so it stays valid after bind_events returns, for as long as the form lives.
  auto click = [this](void (TfTutor::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  OnCreate = click(&TfTutor::FormCreate);
  // Written out because close handlers take a second argument, which the click helper does not
  // pass.
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  PageControl1->OnChange = click(&TfTutor::PageControl1Change);
  pc_level->OnChange = click(&TfTutor::pc_levelChange);
  b_add->OnClick = click(&TfTutor::b_addClick);
  b_del->OnClick = click(&TfTutor::b_delClick);
  b_sort->OnClick = click(&TfTutor::b_sortClick);
  b_new->OnClick = click(&TfTutor::b_newClick);
  b_load->OnClick = click(&TfTutor::b_loadClick);
  b_save->OnClick = click(&TfTutor::b_saveClick);
  b_mark->OnClick = click(&TfTutor::b_markClick);
  b_all_set->OnClick = click(&TfTutor::b_all_setClick);
  b_all_clear->OnClick = click(&TfTutor::b_all_clearClick);
  b_menu->OnClick = click(&TfTutor::b_menuClick);
  rbLang0->OnClick = click(&TfTutor::rbLang0Click);
  rbLang1->OnClick = click(&TfTutor::rbLang1Click);
  rbCont0->OnClick = click(&TfTutor::rbCont0Click);
  rbCont1->OnClick = click(&TfTutor::rbCont1Click);
  rbExerciseWord0->OnClick = click(&TfTutor::rbExerciseWord0Click);
  rbExerciseWord1->OnClick = click(&TfTutor::rbExerciseWord1Click);
  rbExerciseWord2->OnClick = click(&TfTutor::rbExerciseWord2Click);
  b_go_first->OnClick = click(&TfTutor::b_go_firstClick);
  b_go_prev->OnClick = click(&TfTutor::b_go_prevClick);
  b_go_next->OnClick = click(&TfTutor::b_go_nextClick);
  b_go_last->OnClick = click(&TfTutor::b_go_lastClick);
  // The five level lists and the phrasebook list share one handler, so lbLevelClick has to work
  // out for itself which list is meant. lbTalk gets no handler.
  for (TListBox* list : {lbLevel0, lbLevel1, lbLevel2, lbLevel3, lbLevel4, lbLevel}) {
    list->OnClick = click(&TfTutor::lbLevelClick);
  }
  b_snd_start->OnClick = click(&TfTutor::b_snd_startClick);
  b_snd_set->OnClick = click(&TfTutor::b_snd_setClick);
  Timer1->OnTimer = click(&TfTutor::Timer1Timer);
}

// Destroys the components while the members of TfTutor still exist. The base destructor runs only
// after those are gone, and the bound handlers refer to this object.
TfTutor::~TfTutor() { DestroyComponents(); }

// Applies the main window's settings and loads the data. With not_installed equal to 1 it does
// nothing, so the constructor's texts and sizes remain, mast_path is not set and no list is read.
void TfTutor::FormCreate(TObject*) {
  if (fMain->not_installed == 1) return;
  t_caption(*this, fMain->disp_mode);
  // t_close stored these numbers as captions. "400" gives a width of 400; an empty or non-numeric
  // caption gives 328.
  SetWidth(StrToIntDef(fMain->lTutorWidth->Caption(), kDefaultWidth));
  SetHeight(StrToIntDef(fMain->lTutorHeight->Caption(), kDefaultHeight));
  t_font(*this);
  // Must be set before t_show_list at the end, which may need the master file.
  mast_path = fMain->dir_tutor + "lv_mast" + fMain->ext_mp3;
  // Values 1 to 4 pick that page, 4 being the user's list; anything else, such as 5 or -1, falls
  // back to page 0.
  const int level = fMain->ex_level >= 1 && fMain->ex_level <= 4 ? fMain->ex_level : 0;
  pc_level->SetActivePage(pc_level->Pages(level));
  t_load_levels(*this);
  (fMain->ex_word == 1 ? rbExerciseWord1 : fMain->ex_word == 2 ? rbExerciseWord2 : rbExerciseWord0)->SetChecked(true);
  t_show_path(*this, fMain->ul_file);
  // The hidden labels are set first: showing the first list raises when the master file is missing.
  const bool maintenance = fMain->rbMainte1->Checked();
  for (TLabel* label : {l_former, lbLine, l_talk}) label->SetVisible(maintenance);
  t_show_list(*this, 0);
}

// Leaves the close action as it was given. The files are written at each close of the window, not
// just at program end.
void TfTutor::FormClose(TObject*, TCloseAction&) { t_close(*this); }

// Level must be 0 to 4. Other values, negative ones included since the cast makes them huge, make
// at() throw std::out_of_range.
TListBox* t_level_list(TfTutor& t, int level) {
  const std::array<TListBox*, 5> lists = {t.lbLevel0, t.lbLevel1, t.lbLevel2, t.lbLevel3, t.lbLevel4};
  return lists.at(static_cast<size_t>(level));
}

// Joins prefix, level digit and extension. Loading and saving both use it, so a list returns to
// the file it came from.
std::string t_level_path(int level) { return fMain->lv_prefix + std::to_string(level) + fMain->ext_mp3; }

// Each level has its own try block, so one unreadable file is reported and the remaining lists
// still load.
void t_load_levels(TfTutor& t) {
  for (int level = 0; level < 5; ++level) {
    const std::string path = t_level_path(level);
    const auto i = static_cast<size_t>(level);
    try {
      // The encoding is kept for the save in t_close. level_read is set only after the load has
      // returned, because an exception skips that line.
      t.level_encoding[i] = t_level_list(t, level)->Items().LoadFromFileAsWritten(path, kLegacyCodePage);
      t.level_read[i] = true;
    } catch (const Exception& e) {
      // The list stays empty and unread: closing must not replace the file with it.
      t.level_read[i] = false;
      ShowMessage(e.Message());
    }
  }
}

// Writes the level lists first, then the window size, then the phrasebook section. The early
// returns near the end therefore skip nothing but the section.
void t_close(TfTutor& t) {
  for (int level = 0; level < 5; ++level) {
    const auto i = static_cast<size_t>(level);
    // If level 2 failed to load, files 0, 1, 3 and 4 are written and file 2 is left untouched.
    if (!t.level_read[i]) continue;
    const std::string path = t_level_path(level);
    try {
      t_level_list(t, level)->Items().SaveToFile(path, t.level_encoding[i]);
    } catch (const Exception&) {
      // Reports the path in place of the exception's own text, then goes on with the next level.
      ShowMessage(u"t_close: File " + Utf8ToUnicode(path) + u" cannot be opened.");
    }
  }
  fMain->lTutorWidth->SetCaption(IntToStr(t.Width()));
  fMain->lTutorHeight->SetCaption(IntToStr(t.Height()));
  if (t.PageControl1->ActivePage() != t.ts_talk) return;
  const UnicodeString id = t_current_id(t);
  // An empty list under a table of contents id is never written, whatever c_list_chg says. An
  // emptied chapter list does go on to the next test.
  if (t.lbLevel->Count() == 0 && t_is_contents(id)) return;
  if (t.c_list_chg != 1) return;
  try {
    t_save_section(t, id);
  } catch (const Exception& e) {
    // Closing goes on: the other lists and the settings are still written.
    ShowMessage(e.Message());
  }
}

// Only controls named in the tables change. The rbExerciseWord buttons have no row, so they keep
// their English captions in either language.
void t_caption(TfTutor& t, int language) {
  set_named_captions(t, kCaptions, language);
  set_named_hints(t, kHints, language);
}

// Touch mode enlarges the window's font but keeps the two button panels at 8, as their buttons are
// only 22 to 24 pixels high. The other branch leaves those panels alone, so they stay at 8 after
// touch mode.
void t_font(TfTutor& t) {
  if (fMain->rbTouchPad1->Checked()) {
    t.Font().SetSize(16);
    t.p_phasebook->Font().SetSize(12);
    t.p_control->Font().SetSize(8);
    t.p_user->Font().SetSize(8);
  } else {
    t.Font().SetSize(8);
    t.p_phasebook->Font().SetSize(8);
  }
}

// Splits the path at "/" only: "C:/a/b.viw" gives the folder "C:/a/" and the name "b.viw". The two
// captions joined always give back the whole path, and an empty path clears both.
void t_show_path(TfTutor& t, const UnicodeString& path) {
  UnicodeString folder;
  UnicodeString rest = path;
  // At most ten folders are moved. With twelve slashes in the path, the last two stay in the part
  // shown as the file name.
  for (int i = 0; i < 10; ++i) {
    const size_t slash = rest.find(u'/');
    if (slash == UnicodeString::npos) break;
    folder += rest.substr(0, slash + 1);
    rest = rest.substr(slash + 1);
  }
  t.l_ul_file_d->SetCaption(rest);
  t.l_ul_path->SetCaption(folder);
}
