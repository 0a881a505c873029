// The tutor window TfTutor: four basic word lists and the user word list, each on a level tab, the
// phrasebook, and the navigation, marking and sound-drill controls below them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/classes.h"
#include "platform/comctrls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"
#include "platform/timer.h"

class TfTutor : public TForm {
 public:
  explicit TfTutor(TComponent* Owner);
  ~TfTutor() override;

  TPageControl* PageControl1 = nullptr;
  TTabSheet* ts_word = nullptr;
  TPageControl* pc_level = nullptr;
  TTabSheet* ts_level0 = nullptr;
  TTabSheet* ts_level1 = nullptr;
  TTabSheet* ts_level2 = nullptr;
  TTabSheet* ts_level3 = nullptr;
  TTabSheet* ts_level4 = nullptr;
  TListBox* lbLevel0 = nullptr;
  TListBox* lbLevel1 = nullptr;
  TListBox* lbLevel2 = nullptr;
  TListBox* lbLevel3 = nullptr;
  TListBox* lbLevel4 = nullptr;
  TPanel* p_user = nullptr;
  TButton* b_add = nullptr;
  TButton* b_del = nullptr;
  TButton* b_sort = nullptr;
  TButton* b_new = nullptr;
  TButton* b_load = nullptr;
  TButton* b_save = nullptr;
  TLabel* l_ul_file_d = nullptr;
  TLabel* l_ul_path = nullptr;
  TTabSheet* ts_talk = nullptr;
  TListBox* lbLevel = nullptr;
  TPanel* p_phasebook = nullptr;
  TGroupBox* gbLang = nullptr;
  TRadioButton* rbLang0 = nullptr;
  TRadioButton* rbLang1 = nullptr;
  TGroupBox* gbCont = nullptr;
  TRadioButton* rbCont0 = nullptr;
  TRadioButton* rbCont1 = nullptr;
  TButton* b_menu = nullptr;

  TPanel* p_control = nullptr;
  TButton* b_go_first = nullptr;
  TButton* b_go_prev = nullptr;
  TEdit* ecurrent = nullptr;
  TButton* b_go_next = nullptr;
  TButton* b_go_last = nullptr;
  TButton* b_mark = nullptr;
  TButton* b_all_set = nullptr;
  TButton* b_all_clear = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* l_mark = nullptr;
  TLabel* l_u_mark = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* l_count = nullptr;
  TLabel* l_u_count = nullptr;
  TGroupBox* gbExerciseWord = nullptr;
  TRadioButton* rbExerciseWord0 = nullptr;
  TRadioButton* rbExerciseWord1 = nullptr;
  TRadioButton* rbExerciseWord2 = nullptr;
  TButton* b_snd_start = nullptr;
  TButton* b_snd_set = nullptr;
  TLabel* l_former = nullptr;
  TLabel* lbLine = nullptr;
  TLabel* l_talk = nullptr;

  TListBox* lbTalk = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TTimer* Timer1 = nullptr;

  // Start-up of the tutor (nothing when the program is not installed): captions, size from the
  // main window's tutor-size labels, fonts, the master file path, the level tab of ex_level, the
  // five level lists, the exercise filter, the user word list's file name and the first list shown.
  void FormCreate(TObject* Sender);
  // Runs t_close; the window is then hidden.
  void FormClose(TObject* Sender, TCloseAction& Action);

  // A main tab or a level tab chosen: t_show_list in mode 1 (tutor_lists.cpp).
  void PageControl1Change(TObject* Sender);
  void pc_levelChange(TObject* Sender);

  // The user word list's commands and the marking buttons (word_list_edit.cpp).
  void b_addClick(TObject* Sender);
  void b_delClick(TObject* Sender);
  void b_sortClick(TObject* Sender);
  void b_newClick(TObject* Sender);
  void b_loadClick(TObject* Sender);
  void b_saveClick(TObject* Sender);
  void b_markClick(TObject* Sender);
  void b_all_setClick(TObject* Sender);
  void b_all_clearClick(TObject* Sender);

  // The phrasebook page (phrasebook.cpp).
  void b_menuClick(TObject* Sender);
  void rbLang0Click(TObject* Sender);
  void rbLang1Click(TObject* Sender);
  void rbCont0Click(TObject* Sender);
  void rbCont1Click(TObject* Sender);

  // Exercise filter, navigation and the click of all six lists (exercise.cpp).
  void rbExerciseWord0Click(TObject* Sender);
  void rbExerciseWord1Click(TObject* Sender);
  void rbExerciseWord2Click(TObject* Sender);
  void b_go_firstClick(TObject* Sender);
  void b_go_prevClick(TObject* Sender);
  void b_go_nextClick(TObject* Sender);
  void b_go_lastClick(TObject* Sender);
  void lbLevelClick(TObject* Sender);

  // The sound drill (sound_drill.cpp).
  void b_snd_startClick(TObject* Sender);
  void b_snd_setClick(TObject* Sender);
  void Timer1Timer(TObject* Sender);

  uint8_t c_list_chg = 0;  // 1: the list shown was changed
  int32_t n_rand_prev = 0;
  std::string mast_path;   // the phrasebook master file
  int32_t s_sec_pos = 0;
  int32_t n_sec_len = 0;

  // What start-up read of each level list: whether the file was read and how it was encoded, so
  // that closing writes back only what was read, in the encoding it came in. Load and New make the
  // user word list (4) the program's own, to be written at close.
  std::array<bool, 5> level_read{};
  std::array<TEncoding, 5> level_encoding{TEncoding::UTF8NoBOM(), TEncoding::UTF8NoBOM(), TEncoding::UTF8NoBOM(),
                                          TEncoding::UTF8NoBOM(), TEncoding::UTF8NoBOM()};

  // Whether s_sec_pos and n_sec_len describe a section found whole in the master text, so that a
  // write-back puts the list where it came from; and the master file's encoding as last read.
  bool sec_writable = false;
  TEncoding mast_encoding = TEncoding::UTF8NoBOM();

  // Set when a drill wait ended because the program is closing, or a pronunciation could not be
  // played: the rest of the tick plays nothing and the drill stops.
  bool snd_abort = false;

 private:
  void bind_events();
};

extern TfTutor* fTutor;

// The level list of a list id "0" to "4" (lbLevel0 .. lbLevel4).
TListBox* t_level_list(TfTutor& t, int level);

// The path of level list `level`: lv_prefix + level + ext_mp3 of the main window.
std::string t_level_path(int level);

// Reads the five level lists in the order 0 to 4, each in the encoding its bytes show (a
// byte-order mark, else UTF-8 when well-formed, else the legacy code page). A file that cannot be
// read is reported with its path and its list stays empty and unread.
void t_load_levels(TfTutor& t);

// Writes the level lists that were read back to their files, each in the encoding it was read in,
// the window's width and height into the main window's labels lTutorWidth and lTutorHeight, and,
// on the phrasebook page, a changed section back into the master file. A list that was never read
// is not written, so a file that could not be read is never replaced; a write that fails is
// reported and the rest is still written.
void t_close(TfTutor& t);

// Sets the tutor's captions and hints: Japanese for language 1, English otherwise.
void t_caption(TfTutor& t, int language);

// Font sizes for touch-pad mode (window 16, phrasebook panel 12, control and user panels 8) or the
// normal mode (window and phrasebook panel 8).
void t_font(TfTutor& t);

// Shows the folder part of `path` (up to ten separators, with the trailing one) in l_ul_path and
// the rest in l_ul_file_d.
void t_show_path(TfTutor& t, const UnicodeString& path);
