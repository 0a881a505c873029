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
  // five level lists, the exercise filter and the user word list's file name.
  void FormCreate(TObject* Sender);
  // Runs t_close; the window is then hidden.
  void FormClose(TObject* Sender, TCloseAction& Action);

  uint8_t c_list_chg = 0;  // 1: the list shown was changed
  int32_t n_rand_prev = 0;
  std::string mast_path;   // the phrasebook master file
  int32_t s_sec_pos = 0;
  int32_t n_sec_len = 0;

  // What start-up read of each level list: whether the file was read and how it was encoded, so
  // that closing writes back only what was read, in the encoding it came in.
  std::array<bool, 5> level_read{};
  std::array<TEncoding, 5> level_encoding{TEncoding::UTF8NoBOM(), TEncoding::UTF8NoBOM(), TEncoding::UTF8NoBOM(),
                                          TEncoding::UTF8NoBOM(), TEncoding::UTF8NoBOM()};
};

extern TfTutor* fTutor;

// The level list of a list id "0" to "4" (lbLevel0 .. lbLevel4).
TListBox* t_level_list(TfTutor& t, int level);

// The path of level list `level`: lv_prefix + level + ext_mp3 of the main window.
std::string t_level_path(int level);

// Reads the five level lists in the order 0 to 4. A file that cannot be read is reported with its
// path and its list stays empty and unread.
void t_load_levels(TfTutor& t);

// Writes the level lists that were read back to their files, each in the encoding it was read in,
// and the window's width and height into the main window's labels lTutorWidth and lTutorHeight.
// A list that was never read is not written, so a file that could not be read is never replaced.
void t_close(TfTutor& t);

// Sets the tutor's captions and hints: Japanese for language 1, English otherwise.
void t_caption(TfTutor& t, int language);

// Font sizes for touch-pad mode (window 16, phrasebook panel 12, control and user panels 8) or the
// normal mode (window and phrasebook panel 8).
void t_font(TfTutor& t);

// Shows the folder part of `path` (up to ten separators, with the trailing one) in l_ul_path and
// the rest in l_ul_file_d.
void t_show_path(TfTutor& t, const UnicodeString& path);
