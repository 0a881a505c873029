/*
 * Brings the main window from construction to its search page: settings from the registry first,
 * then the data files, the user files, the folders and the history. FormCreate runs the steps, and
 * they hand results to each other through the fields of the one TfMain. The install directory
 * steers the course: the paths are built on it, and when it is empty start-up stops at the notice
 * page with the menus and main tabs still off.
 */
#include "app/startup.h"

#include "app/captions.h"
#include "app/fonts.h"
#include "app/history_files.h"
#include "app/main_form.h"
#include "app/settings.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "search/select_head.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/user_journal.h"
#include "userdic/dic_list.h"
#include "view/page_head.h"
#include "view/voice_file.h"

// The outer group opened by {\rtf1 stays open, so an exporter has to close it with } after its
// text. \f0 is for Cyrillic, \f1 for Japanese and \f2 for Latin; the colour table starts with an
// empty entry, so \cf1 is red, \cf2 blue and \cf3 green.
const char* const kRtfHead =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname Arial;}Arial "
    "CYR;}{\\f1\\fnil\\fcharset128 MS Gothic;}{\\f2\\fnil\\fcharset0 Calibri;}}{\\colortbl "
    ";\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green128\\blue0;}{\\*\\generator Msftedit "
    "5.41.21.2509;}\\viewkind4\\uc1\\pard";

namespace {

constexpr const char* kVoiceFolder = "voice/";

// The pages whose tabs stay hidden until the dictionary files are open, and those shown then.
void set_tabs(TfMain& m, bool usable) {
  for (TTabSheet* sheet : {m.ts_find, m.ts_browser, m.ts_history}) sheet->SetTabVisible(usable);
  // The second group is only ever hidden here: a call with usable true leaves those four tabs as
  // they are.
  if (!usable) {
    for (TTabSheet* sheet : {m.ts_set, m.ts_user, m.ts_user_list, m.ts_notice}) sheet->SetTabVisible(false);
  }
  for (TMenuItem* item : {m.Translate1, m.Tools1, m.Help1}) item->SetEnabled(usable);
}

// The controls that the window shows on every installation.
void show_installed_controls(TfMain& m) {
  for (TControl* c : {static_cast<TControl*>(m.gbUserDic), static_cast<TControl*>(m.gbOSLangMode),
                      static_cast<TControl*>(m.gbJpVoice), static_cast<TControl*>(m.gbRuVoice),
                      static_cast<TControl*>(m.b_ud_reset), static_cast<TControl*>(m.m_ud_reset)}) {
    c->SetVisible(true);
  }
  m.rbJpVoice1->SetChecked(true);
  m.rbRuVoice1->SetChecked(true);
  m.UserDic1->SetVisible(true);
  m.ts_set1->SetTabVisible(true);
}

// Plain concatenation, so install_dir must already end with its separator: "/opt/p/" gives
// "/opt/p/voice/".
void build_folders(TfMain& m) {
  const AnsiString voice = m.install_dir + kVoiceFolder;
  m.dir_kb_ru = voice;
  m.dir_kb_kana = voice;
  m.path_sample = m.install_dir + "sample";
  m.dir_voice_ru = voice;
  m.dir_voice_jp = voice;
  m.dir_uwl = voice;
  m.dir_tutor = voice;
}

}  // namespace

AnsiString install_dir_of(const UnicodeString& stored) { return UnicodeToUtf8(stored) + "/"; }

void open_main_files(TfMain& m) {
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const MainFileEntry& entry = main_file_entry(slot);
    if (entry.use == MainUse::no_path) continue;
    m.path_main[slot] = data_file_path(m.install_dir, entry.base);
    if (entry.use != MainUse::opened) continue;
    m.fp_main[slot] = store_open(m.path_main[slot], "rb");
    if (m.fp_main[slot] == nullptr) {
      ShowMessage(u"File " + Utf8ToUnicode(m.path_main[slot]) + u" cannot be opened.");
    } else if (slot == mf::d53_0) {
      // Reached only with an open handle; if d53_0 fails to open, the base offsets keep their
      // earlier values.
      read_base_offsets(m);
    }
  }
}

// With a count of 3 the trailer starts at byte 4 + 30 = 34: six offsets at 34 to 57, five at 62 to
// 81 and six at 86 to 109. Element 0 of each array is not written.
void read_base_offsets(TfMain& m) {
  DataHandle file = m.fp_main[mf::d53_0];
  store_seek(file, 0);
  const int32_t count = f_get_be(m, 4, file);
  // Widened before the multiplication, since a count above 214,748,364 would overflow 32 bits.
  store_skip(file, 10 * static_cast<int64_t>(count));
  for (size_t i = 1; i <= 6; ++i) m.base_d7_0[i] = f_get_be(m, 4, file);
  store_skip(file, 4);
  for (size_t i = 1; i <= 5; ++i) m.base_d7_1[i] = f_get_be(m, 4, file);
  store_skip(file, 4);
  for (size_t i = 1; i <= 6; ++i) m.base_d7_2[i] = f_get_be(m, 4, file);
}

void build_user_paths(TfMain& m) {
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const UserFileEntry& entry = user_file_entry(slot);
    if (entry.base[0] != '\0') m.path_user[slot] = data_file_path(m.install_dir, entry.base);
  }
}

void show_not_installed(TfMain& m) {
  m.not_installed = 1;
  m.l_notice->SetCaption(u"プログラムは正しくインストールされていません。");
  m.b_cancel->SetCaption(u"OK");
  m.b_cancel->SetLeft(100);
  m.PageControl2->SetActivePage(m.ts_notice);
}

void TfMain::FormCreate(TObject*) {
  TfMain& m = *this;
  m.crlf = "\r\n";
  // The record widths, word-number bounds and key shift take their defined values; nothing is
  // open yet, so resetting the store's state loses nothing.
  static_cast<StoreState&>(m) = StoreState{};
  m.rtf_head = kRtfHead;

  {
    TRegIniFile reg(kSettingsKey);
    settings_read(m, reg);
    s_mainte_show(m);
    s_ui_lang(m);
    set_tabs(m, false);
    show_installed_controls(m);
    m.install_dir = UnicodeToUtf8(reg.ReadString(kSectionInstall, u"INSTALLDIR", u""));
  }
  // Tested before the separator is added: install_dir_of turns an empty value into "/", which
  // would pass for an installation.
  if (m.install_dir.empty()) {
    show_not_installed(m);
    return;
  }
  m.not_installed = 0;
  m.install_dir = install_dir_of(Utf8ToUnicode(m.install_dir));

  open_main_files(m);
  build_user_paths(m);
  const AnsiString voice = m.install_dir + kVoiceFolder;
  m.path_dc_0 = Utf8ToUnicode(voice + "dc_0rrr.mp3");
  m.path_dc_1 = Utf8ToUnicode(voice + "dc_1rrr.mp3");
  // A change of the user dictionaries that a crash cut short is undone or finished before anything
  // reads them.
  user_journal_recover(m);
  s_dic_list_load(m);
  build_folders(m);
  voice_digits_load(m);

  m.eInput->SetText(u"");
  s_html_head(m);
  m.path_his_ru = Utf8ToUnicode(m.install_dir + "historyr");
  m.path_his_jp = Utf8ToUnicode(m.install_dir + "historyj");
  m.path_his_yomi = Utf8ToUnicode(m.install_dir + "historyy");
  history_load(m);

  m.lv_prefix = voice + "lv_";
  m.ext_mp3 = ".mp3";
  m.his_rec = 1;
  m.input_max = 500;
  m.sample_html.clear();

  set_tabs(m, true);
  s_select_head(m, 0);
  m.PageControl2->SetActivePage(m.ts_find);
  m.tutor_feed = 0;
}

// Also serves the notice page, where show_not_installed relabels this button, so its OK closes the
// window.
void TfMain::b_cancelClick(TObject*) { Close(); }
