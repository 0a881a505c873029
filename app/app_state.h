// State of the main window that belongs to start-up itself: the fixed texts, the install directory
// with the folders and paths built from it, and the mirrors and flags of the stored settings.
// Everything starts empty or 0; TfMain::FormCreate fills it, TfMain::FormClose saves what must
// survive the run. Fields keep the names the rest of the program uses (`m.install_dir`).
#pragma once

#include <cstdint>

#include "platform/strings.h"

struct AppState {
  // Fixed texts (8-bit).
  AnsiString crlf;      // CR LF, used wherever multi-line text is built
  AnsiString rtf_head;  // the header of every RTF document the exporters write

  // Install directory and the folders built from it (8-bit; `install_dir` always ends with "/").
  AnsiString path_sample;  // install_dir + "sample": the one-paragraph RTF file
  AnsiString lv_prefix;    // install_dir + "voice/lv_": the tutor's level lists
  AnsiString ext_mp3;      // ".mp3"
  AnsiString install_dir;
  AnsiString dir_voice_ru;
  AnsiString dir_voice_jp;
  AnsiString dir_kb_ru;
  AnsiString dir_kb_kana;
  AnsiString dir_uwl;
  AnsiString dir_tutor;

  // Paths of the history files and of the two user-dictionary list files.
  UnicodeString path_his_ru;
  UnicodeString path_his_jp;
  UnicodeString path_his_yomi;
  UnicodeString path_dc_0;
  UnicodeString path_dc_1;

  // Mirrors of the stored settings and flags.
  uint8_t his_rec = 0;        // 1: a search adds its word to the history lists
  uint8_t tutor_feed = 0;     // 1 while the tutor button feeds a word into the search
  uint8_t not_installed = 0;  // 1: no install directory; shutdown saves nothing
  int8_t ex_level = 0;        // tutor exercise level
  UnicodeString ul_file;      // the tutor's user word list file
  int8_t ul_change = 0;       // 1: the tutor's user word list has unsaved changes
  uint8_t ex_word = 0;        // tutor exercise word filter
  int32_t os_lang_mode = 0;   // OS language mode of the maintenance panel
  int32_t ud_num = 0;         // number of the current user dictionary
  int16_t input_max = 0;      // longest accepted search input (500 after start-up)
  UnicodeString user_name;    // the user's name
  int32_t kb_page = 0;        // on-screen keyboard page: 0 Russian, 1 kana, 2 Latin "Eng", 3 Latin "Rus"
};
