// The main window TfMain: its controls, page by page in the order the window shows them, its state
// (the plain state structs of the subsystems, so that every field keeps its own name) and its event
// handlers. Each handler is defined in the folder of the subsystem that owns it.
#pragma once

#include <cstdint>

#include "app/app_state.h"
#include "app/ui_state.h"
#include "numbers/number_state.h"
#include "platform/comctrls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/menus.h"
#include "platform/stdctrls.h"
#include "platform/strings.h"
#include "platform/webbrowser.h"
#include "search/input_state.h"
#include "search/analysis_state.h"
#include "store/pos_codes_state.h"
#include "store/store_state.h"
#include "userdic/userdic_state.h"
#include "view/view_state.h"

// Gathers the window, the subsystems' state and the controls in one object, so a handler reaches
// all of them through this. The control pointers start null and are filled while the window is
// built, so none may be used before its page exists. The private build methods depend on one
// another: menus come before the search page, which attaches them, and a container before what
// stands in it. TForm is the first base, so its constructor runs before the state structs are
// initialized. A field name shared by two bases would be ambiguous when used unqualified.
class TfMain : public TForm,
               public AppState,
               public UiState,
               public StoreState,
               public InputState,
               public ViewState,
               public PosCodesState,
               public AnalysisState,
               public NumberState,
               public UserDicState {
 public:
  explicit TfMain(TComponent* Owner = nullptr);
  // After the destructor body has run, the state structs are destroyed in reverse order of the
  // base list and TForm comes last. The body can therefore still use all of the state. The control
  // fields are raw pointers, so their going away frees nothing by itself.
  ~TfMain() override;

  // ---- Menus --------------------------------------------------------------------------------
  TMainMenu* MainMenu1 = nullptr;
  // Translate1, Tools1 and Help1 are the entries of the menu bar itself. The mm entries hang under
  // Translate1, UserDic1 and Settings1 under Tools1, and AboutVIRELKO1 under Help1.
  TMenuItem* Translate1 = nullptr;
  TMenuItem* mmUndo1 = nullptr;
  TMenuItem* mmTranslate2 = nullptr;
  TMenuItem* mmTranslateTextfromClipboard1 = nullptr;
  TMenuItem* mmClear1 = nullptr;
  TMenuItem* mmExercize1 = nullptr;
  TMenuItem* mmPhasebook1 = nullptr;
  TMenuItem* mmExit1 = nullptr;
  TMenuItem* Tools1 = nullptr;
  TMenuItem* UserDic1 = nullptr;
  TMenuItem* Settings1 = nullptr;
  TMenuItem* Help1 = nullptr;
  TMenuItem* AboutVIRELKO1 = nullptr;

  // Pop-up menu of the input box.
  TPopupMenu* PopupMenu1 = nullptr;
  // These entries are objects of their own, apart from the mm entries with the same captions. A
  // change on one side does not reach the other, so both must be set: Undo is mmUndo1 in the menu
  // bar and m1Undo1 here.
  TMenuItem* m1Cut1 = nullptr;
  TMenuItem* m1Copy1 = nullptr;
  TMenuItem* m1Paste1 = nullptr;
  TMenuItem* m1Clear1 = nullptr;
  TMenuItem* m1SelectAll1 = nullptr;
  TMenuItem* m1Undo1 = nullptr;
  TMenuItem* m1Translate1 = nullptr;
  TMenuItem* m1TranslateTextfromClipboard1 = nullptr;
  // Pop-up menus of the translation and phrase lists.
  TPopupMenu* PopupMenu2 = nullptr;
  // Menu 2 is attached to lbWordTrans and menu 3 to lbWordPhrase. Each has its own Copy, Select
  // All and Translate entry, so the entry clicked tells which list is meant.
  TMenuItem* m2Copy = nullptr;
  TMenuItem* m2SelectAll = nullptr;
  TMenuItem* m2Translate = nullptr;
  TPopupMenu* PopupMenu3 = nullptr;
  TMenuItem* m3Copy = nullptr;
  TMenuItem* m3SelectAll = nullptr;
  TMenuItem* m3Translate = nullptr;

  // Non-visual components.
  TMediaPlayer* MediaPlayer1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

  // ---- The main page control (tabs hidden; the program moves between its pages) --------------
  TPageControl* PageControl2 = nullptr;

  // Search page.
  TTabSheet* ts_find = nullptr;
  // Stacks p_input1, with the input box and its buttons, above lbWordSelect. It is built 68 pixels
  // high and p_input1 takes all 68, so the candidate list has no room until the panel is made
  // taller.
  TPanel* p_input = nullptr;
  TPanel* p_input1 = nullptr;
  TEdit* eInput = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TButton* bFind = nullptr;
  TGroupBox* gbInputMode = nullptr;
  TRadioButton* rbInputMode0 = nullptr;
  TRadioButton* rbInputMode1 = nullptr;
  TCheckBox* cb_yomi = nullptr;
  TCheckBox* cb_pred = nullptr;
  TButton* b_tutor = nullptr;
  TLabel* l_select = nullptr;
  TLabel* lbSelA = nullptr;
  // Shows the candidates as text, while lbSelect holds the ids behind them. The two are matched by
  // row, so a row added, removed or sorted in one has to change in the other as well.
  TListBox* lbWordSelect = nullptr;
  TListBox* lbSelect = nullptr;  // hidden: the id of each candidate row
  // A child of ts_find and not of p_input, below which it reaches. b_AssistSelect, the small x
  // beside it, is a sibling and has to be shown and hidden together with the list.
  TListBox* lbAssistSelect = nullptr;
  TButton* b_AssistSelect = nullptr;
  TPanel* p_btn_list = nullptr;
  TButton* b_detail = nullptr;
  TButton* b_henka = nullptr;
  TButton* b_voice = nullptr;
  TButton* b_sep = nullptr;
  TLabel* lPrePos = nullptr;  // hidden: the analysis flags in decimal
  TPageControl* PageControl3 = nullptr;
  TTabSheet* ts_detail = nullptr;
  TWebBrowser* wbTrans = nullptr;
  // Parent of p_tan_gen and p_impf_word, so hiding it takes both rows away whatever their own
  // visibility. A row is seen only when this panel and the row's own panel are both visible.
  TPanel* p_impf_tan = nullptr;  // the partner rows under the page
  TPanel* p_tan_gen = nullptr;   // the related-word row
  TButton* b_tan_gen = nullptr;
  TRichEdit* re_tan_gen = nullptr;
  TPanel* p_impf_word = nullptr;  // the aspect-partner row (or the related word when it is alone)
  TButton* b_impf_word = nullptr;
  TRichEdit* re_impf_word = nullptr;
  TTabSheet* ts_list = nullptr;
  TListBox* lbWordTrans = nullptr;
  TListBox* lbTrans = nullptr;  // hidden: the id of each translation row
  TTabSheet* ts_phrase = nullptr;
  TListBox* lbWordPhrase = nullptr;
  TListBox* lbPhrase = nullptr;  // hidden: the id of each phrase row

  // Result page.
  TTabSheet* ts_browser = nullptr;
  TPanel* p_browser = nullptr;
  TLabel* lbNumDisp = nullptr;
  TButton* bNumDisp = nullptr;
  TWebBrowser* WebBrowser1 = nullptr;

  // History page.
  TTabSheet* ts_history = nullptr;
  // The Russian block docks at the top and the reading block at the bottom, and the Japanese block
  // fills what the splitters leave between them. Its height is thus a remainder: it changes when
  // either splitter moves.
  TPanel* pHistoryRu = nullptr;
  TLabel* l_history_ru = nullptr;
  TButton* b_clear_ru = nullptr;
  TListBox* lbHistoryRu = nullptr;
  TSplitter* Splitter1 = nullptr;
  TPanel* pHistoryJp = nullptr;
  TLabel* l_history_jp = nullptr;
  TButton* b_clear_jp = nullptr;
  TListBox* lbHistoryJp = nullptr;
  TSplitter* Splitter2 = nullptr;
  TPanel* pHistoryYomi = nullptr;
  TLabel* l_history_yomi = nullptr;
  TButton* b_clear_yomi = nullptr;
  TListBox* lbHistoryYomi = nullptr;

  // Settings page and its three pages.
  TTabSheet* ts_set = nullptr;
  TPageControl* PageControl5 = nullptr;

  TTabSheet* ts_set0 = nullptr;
  TGroupBox* gbDispMode = nullptr;
  TRadioButton* rbDispMode0 = nullptr;
  TRadioButton* rbDispMode1 = nullptr;
  TGroupBox* gbExerciseSound = nullptr;
  TRadioButton* rbExerciseSound0 = nullptr;
  TRadioButton* rbExerciseSound1 = nullptr;
  TRadioButton* rbExerciseSound2 = nullptr;
  TGroupBox* gbDisplayScale = nullptr;
  TRadioButton* rbDisplayScale0 = nullptr;
  TRadioButton* rbDisplayScale1 = nullptr;
  TRadioButton* rbDisplayScale2 = nullptr;
  TGroupBox* gbResultMode = nullptr;
  TRadioButton* rbResultMode0 = nullptr;
  TRadioButton* rbResultMode1 = nullptr;
  TRadioButton* rbResultMode2 = nullptr;
  TGroupBox* gbPhraseList = nullptr;
  TRadioButton* rbPhraseList0 = nullptr;
  TRadioButton* rbPhraseList1 = nullptr;
  TLabel* l_disp_detail = nullptr;
  TCheckBox* cbAllPhrase = nullptr;
  // The number stands in the edit as text and in ud_max_phrase as a position, tied together by the
  // spinner's Associate. The spinner supplies the range, 0 to 100 here, and the start value 5.
  TEdit* e_max_phrase = nullptr;
  TUpDown* ud_max_phrase = nullptr;
  TLabel* l_max_phrase = nullptr;
  TCheckBox* cbAllSample = nullptr;
  TEdit* e_max_sample = nullptr;
  TUpDown* ud_max_sample = nullptr;
  TLabel* l_max_sample = nullptr;
  TLabel* l_his_max = nullptr;
  TLabel* l_his_max_rus = nullptr;
  TEdit* e_his_max_rus = nullptr;
  TUpDown* ud_his_max_rus = nullptr;
  TLabel* l_his_max_jpn = nullptr;
  TEdit* e_his_max_jpn = nullptr;
  TUpDown* ud_his_max_jpn = nullptr;
  TLabel* l_his_max_yomi = nullptr;
  TEdit* e_his_max_yomi = nullptr;
  TUpDown* ud_his_max_yomi = nullptr;
  TLabel* l_font_size = nullptr;
  TEdit* e_font_size = nullptr;
  TUpDown* ud_font_size = nullptr;

  TTabSheet* ts_set01 = nullptr;
  TGroupBox* gbTouchPad = nullptr;
  TRadioButton* rbTouchPad0 = nullptr;
  TRadioButton* rbTouchPad1 = nullptr;
  // Stands in the same rectangle as gbSpell, and the check boxes cbConstNotForm and cbAnalForm lie
  // in that area too. Both groups are built hidden; showing one without moving something would
  // make it collide with those boxes.
  TGroupBox* gbAhead = nullptr;
  TRadioButton* rbAhead0 = nullptr;
  TRadioButton* rbAhead1 = nullptr;
  TGroupBox* gbPrepos = nullptr;
  TRadioButton* rbPrepos0 = nullptr;
  TRadioButton* rbPrepos1 = nullptr;
  TGroupBox* gbSpell = nullptr;  // "ロシア語入力間違い修正", kept hidden
  TRadioButton* rbSpell0 = nullptr;
  TRadioButton* rbSpell1 = nullptr;
  TCheckBox* cbConstNotForm = nullptr;
  TCheckBox* cbAnalForm = nullptr;
  TLabel* lbAnalForm = nullptr;
  TCheckBox* cbDecimTblDisp = nullptr;
  TButton* b_ud_reset = nullptr;
  TMemo* m_ud_reset = nullptr;
  TGroupBox* gbMainte = nullptr;  // the maintenance switch
  TRadioButton* rbMainte0 = nullptr;
  TRadioButton* rbMainte1 = nullptr;
  TPanel* p_mainte1 = nullptr;  // shown in maintenance mode only
  // Has a visibility of its own inside p_mainte1, and both start hidden. Showing the panel alone
  // leaves the group out of sight.
  TGroupBox* gbOSLangMode = nullptr;
  TRadioButton* rbOSLangMode0 = nullptr;
  TRadioButton* rbOSLangMode1 = nullptr;
  TLabel* lTutorWidth = nullptr;   // hidden: the tutor's width between runs
  TLabel* lTutorHeight = nullptr;  // hidden: the tutor's height between runs

  // Built in full, but with its tab hidden. The controls exist with their start values all the
  // same, so they can be read and set while the page cannot be reached by its tab.
  TTabSheet* ts_set1 = nullptr;
  TLabel* l_snd_wdtr = nullptr;
  TGroupBox* gb_snd_random = nullptr;
  TRadioButton* rb_snd_random0 = nullptr;
  TRadioButton* rb_snd_random1 = nullptr;
  TCheckBox* cb_snd_continue = nullptr;
  TLabel* l_snd_repeat = nullptr;
  TEdit* e_snd_repeat = nullptr;
  TUpDown* ud_snd_repeat = nullptr;
  TLabel* l_snd_int = nullptr;
  TEdit* e_snd_int = nullptr;
  TUpDown* ud_snd_int = nullptr;
  TGroupBox* gb_snd_order = nullptr;
  TRadioButton* rb_snd_order0 = nullptr;
  TRadioButton* rb_snd_order1 = nullptr;
  TLabel* l_snd_wd = nullptr;
  TCheckBox* cb_snd_wd_hist = nullptr;
  TLabel* l_snd_wd_repeat = nullptr;
  TEdit* e_snd_wd_repeat = nullptr;
  TUpDown* ud_snd_wd_repeat = nullptr;
  TLabel* l_snd_wd_int = nullptr;
  TEdit* e_snd_wd_int = nullptr;
  TUpDown* ud_snd_wd_int = nullptr;
  TLabel* l_snd_pause = nullptr;
  TEdit* e_snd_pause = nullptr;
  TUpDown* ud_snd_pause = nullptr;
  TLabel* l_snd_tr = nullptr;
  TCheckBox* cb_snd_tr_hist = nullptr;
  TLabel* l_snd_tr_repeat = nullptr;
  TEdit* e_snd_tr_repeat = nullptr;
  TUpDown* ud_snd_tr_repeat = nullptr;
  TLabel* l_snd_tr_int = nullptr;
  TEdit* e_snd_tr_int = nullptr;
  TUpDown* ud_snd_tr_int = nullptr;
  TGroupBox* gb_snd_tr_item = nullptr;
  TRadioButton* rb_snd_tr_item0 = nullptr;
  TRadioButton* rb_snd_tr_item1 = nullptr;
  TEdit* e_snd_tr_n = nullptr;
  TUpDown* ud_snd_tr_n = nullptr;
  TGroupBox* gb_snd_tr_order = nullptr;
  TRadioButton* rb_snd_tr_order0 = nullptr;
  TRadioButton* rb_snd_tr_order1 = nullptr;

  // User-dictionary entry page (the pair editor).
  TTabSheet* ts_user = nullptr;
  TLabel* l_user_dic_mnt = nullptr;
  TLabel* l_user_dic_mnt1 = nullptr;
  TButton* b_word_reg = nullptr;
  TButton* b_word_save = nullptr;
  TButton* b_word_cancel = nullptr;
  TLabel* l_word_ru = nullptr;
  // Runs from 0 to 29 and marks a letter in e_new_word_ru, which is why that edit must keep its
  // fixed-pitch font. The copy TrackBar2_bak has the same range, so a position fits there
  // unchanged.
  TTrackBar* TrackBar2 = nullptr;
  TEdit* e_new_word_ru = nullptr;
  TGroupBox* gb_rik = nullptr;
  TRadioButton* rb_rik0 = nullptr;
  // Starts as the text 0, like e_rik2. Unlike the number edits of the settings pages neither has a
  // spinner, so no range is imposed on what is typed.
  TEdit* e_rik = nullptr;
  TRadioButton* rb_rik1 = nullptr;
  TEdit* e_rik2 = nullptr;
  TLabel* l_hinsi = nullptr;
  TComboBox* cb_hin = nullptr;
  TLabel* l_cate = nullptr;
  // The item index equals the field number, with index 0 for no field. cb_hin also keeps its entry
  // for none at index 0.
  TComboBox* cb_cate = nullptr;
  TLabel* l_word_jp = nullptr;
  TEdit* e_new_word_jp = nullptr;
  TLabel* l_word_furi = nullptr;
  TEdit* e_new_word_yomi = nullptr;
  TLabel* l_desc_jp = nullptr;
  TMemo* Memo5 = nullptr;

  // User-dictionary list page.
  TTabSheet* ts_user_list = nullptr;
  TLabel* l_user_dic_name1 = nullptr;
  TLabel* l_user_dic_name = nullptr;
  TLabel* l_user_dic1 = nullptr;
  TLabel* l_user_dic = nullptr;
  TGroupBox* gbUserDic = nullptr;
  TRadioButton* rbUserDic0 = nullptr;
  TRadioButton* rbUserDic1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* ts_dic_list = nullptr;
  TListBox* lb_dic_name = nullptr;
  TButton* b_dic_add = nullptr;
  TButton* b_dic_edit = nullptr;
  TButton* b_dic_del = nullptr;
  TButton* b_dic_export = nullptr;
  TButton* b_dic_import = nullptr;
  TTabSheet* ts_word_list = nullptr;
  TListBox* lb_user_word = nullptr;
  TButton* b_word_add = nullptr;
  TButton* b_word_edit = nullptr;
  TButton* b_word_del = nullptr;
  TLabel* lb_sort = nullptr;
  TButton* b_dic_sort_r = nullptr;
  TButton* b_dic_sort_j = nullptr;

  // Message page (shown alone when the program is not installed).
  TTabSheet* ts_notice = nullptr;
  TLabel* l_notice = nullptr;
  TButton* b_cancel = nullptr;

  // Maintenance page.
  TTabSheet* ts_mainte = nullptr;
  TPanel* p_mainte = nullptr;
  TLabel* lbVer1 = nullptr;
  TLabel* lbVer2 = nullptr;
  TButton* Button1 = nullptr;  // touch-pad toggle
  TPageControl* PageControl4 = nullptr;
  TTabSheet* TabSheet2 = nullptr;  // "1. 基本情報"
  TMemo* Memo2 = nullptr;
  TButton* b_clear_memo2 = nullptr;
  TGroupBox* gbOS = nullptr;
  TRadioButton* rbWindows = nullptr;
  TRadioButton* rbAndroid = nullptr;
  TMemo* Memo1 = nullptr;  // clipboard buffer
  TGroupBox* gbUnicode = nullptr;
  TRadioButton* rbUnicode0 = nullptr;
  TRadioButton* rbUnicode1 = nullptr;
  TGroupBox* gbJpVoice = nullptr;
  TRadioButton* rbJpVoice0 = nullptr;
  TRadioButton* rbJpVoice1 = nullptr;
  TGroupBox* gbRuVoice = nullptr;
  TRadioButton* rbRuVoice0 = nullptr;
  TRadioButton* rbRuVoice1 = nullptr;
  TTabSheet* TabSheet3 = nullptr;  // "2. ロシア語解説"
  TLabel* l_desc_ru = nullptr;
  TMemo* Memo4 = nullptr;
  TTabSheet* TabSheet4 = nullptr;  // "3. Import"
  TLabel* lbOldVersion = nullptr;
  TGroupBox* gbImportCheck = nullptr;
  TRadioButton* rbImportCheck0 = nullptr;
  TRadioButton* rbImportCheck1 = nullptr;
  TRadioButton* rbImportCheck2 = nullptr;
  TTabSheet* TabSheet5 = nullptr;  // "4. User Dic"
  TListBox* lb_dic_num = nullptr;
  TListBox* lb_user_word_ndx = nullptr;
  TButton* b_mnt_user_word_chk = nullptr;
  TTabSheet* TabSheet6 = nullptr;  // "5. ユーザ辞書保守画面": the pair as it was opened in the editor
  // Each copy has the same type as the control it mirrors, a combo box for a combo box and a memo
  // for a memo. Memo4_bak belongs to Memo4, which stands on TabSheet3 rather than in the pair
  // editor.
  TEdit* e_new_word_ru_bak = nullptr;
  TEdit* e_rik_bak = nullptr;
  TEdit* e_rik2_bak = nullptr;
  TComboBox* cb_hin_bak = nullptr;
  TComboBox* cb_cate_bak = nullptr;
  TEdit* e_new_word_jp_bak = nullptr;
  TEdit* e_new_word_yomi_bak = nullptr;
  TMemo* Memo4_bak = nullptr;
  TMemo* Memo5_bak = nullptr;
  TTrackBar* TrackBar2_bak = nullptr;
  TLabel* li_mid = nullptr;
  // These labels are storage as well as display: the numbers of the opened pair stand in their
  // captions as text and begin as 0.
  TLabel* ls_r2j = nullptr;
  TLabel* lsc_hin = nullptr;
  TLabel* ls_cate = nullptr;
  TLabel* li_dsc_ru = nullptr;
  TLabel* li_mid_jp = nullptr;
  TLabel* li_tanh = nullptr;
  TLabel* li_tanf = nullptr;
  TLabel* li_dsc_jp = nullptr;
  TTabSheet* TabSheet7 = nullptr;  // "6. db check"
  TButton* b_disp = nullptr;
  TLabel* l_rec_b = nullptr;
  TEdit* ei_rec_b = nullptr;
  TLabel* l_rec_e = nullptr;
  TEdit* ei_rec_e = nullptr;
  TCheckBox* cb_kensu = nullptr;
  TLabel* l_max_chars = nullptr;
  TEdit* eMaxChars = nullptr;
  // A TRadioGroup makes its buttons from its item texts, so there are no button fields here and
  // the choice is read from ItemIndex: 0 is the standard dictionary, 1 the user's.
  TRadioGroup* rgDic = nullptr;
  TListBox* lbDB = nullptr;

  // ---- Event handlers ----------------------------------------------------------------------
  // Start-up, shutdown and the not-installed page.
  void FormCreate(TObject* Sender);
  // Action comes in by reference, in the manner of the VCL close event: what the handler leaves in
  // it decides whether the form hides, is freed or stays open.
  void FormClose(TObject* Sender, TCloseAction& Action);
  void b_cancelClick(TObject* Sender);

  // Interface language, fonts, settings page, menus, small windows.
  void rbDispMode0Click(TObject* Sender);
  void rbDispMode1Click(TObject* Sender);
  void rbOSLangMode0Click(TObject* Sender);
  void rbOSLangMode1Click(TObject* Sender);
  void FormResize(TObject* Sender);
  void rbDisplayScale1Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void rbTouchPad0Click(TObject* Sender);
  void rbTouchPad1Click(TObject* Sender);
  void mmExit1Click(TObject* Sender);
  void Settings1Click(TObject* Sender);
  void rbInputMode0Click(TObject* Sender);
  void rbInputMode1Click(TObject* Sender);
  void cbAllPhraseClick(TObject* Sender);
  void cbAllSampleClick(TObject* Sender);
  void rbPhraseList0Click(TObject* Sender);
  void rbPhraseList1Click(TObject* Sender);
  void e_font_sizeChange(TObject* Sender);
  void rbUserDic0Click(TObject* Sender);
  void rbUserDic1Click(TObject* Sender);
  void rbMainte1Click(TObject* Sender);
  void b_voiceClick(TObject* Sender);
  void e_rikClick(TObject* Sender);
  void e_rik2Click(TObject* Sender);
  void e_rikChange(TObject* Sender);
  void e_rik2Change(TObject* Sender);
  void rb_rik0Click(TObject* Sender);
  void rb_rik1Click(TObject* Sender);
  void TrackBar2Change(TObject* Sender);
  void AboutVIRELKO1Click(TObject* Sender);
  void b_sepClick(TObject* Sender);

  // User-dictionary pages: the dictionary list, the word list and the pair editor.
  void UserDic1Click(TObject* Sender);
  void b_dic_addClick(TObject* Sender);
  void b_dic_editClick(TObject* Sender);
  void b_dic_delClick(TObject* Sender);
  void b_ud_resetClick(TObject* Sender);
  void lb_dic_nameClick(TObject* Sender);
  void lb_dic_nameDblClick(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void b_dic_sort_rClick(TObject* Sender);
  void b_dic_sort_jClick(TObject* Sender);
  void b_word_addClick(TObject* Sender);
  void b_word_editClick(TObject* Sender);
  void lb_user_wordDblClick(TObject* Sender);
  void b_word_delClick(TObject* Sender);
  void b_word_saveClick(TObject* Sender);
  void b_word_cancelClick(TObject* Sender);
  void b_word_regClick(TObject* Sender);
  void b_mnt_user_word_chkClick(TObject* Sender);

  // Detail view: result, translation and phrase rows, partner, related-word and full-detail buttons.
  void lbWordSelectClick(TObject* Sender);
  void lbWordTransClick(TObject* Sender);
  void lbWordPhraseClick(TObject* Sender);
  void b_impf_wordClick(TObject* Sender);
  void b_tan_genClick(TObject* Sender);
  void b_detailClick(TObject* Sender);
  // The word-forms window with the table of the headword shown.
  void b_henkaClick(TObject* Sender);

  // Input box, look-ahead, edit commands, history lists.
  void eInputChange(TObject* Sender);
  void eInputKeyUp(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void lbAssistSelectClick(TObject* Sender);
  void b_AssistSelectClick(TObject* Sender);
  void cb_predClick(TObject* Sender);
  void bFindClick(TObject* Sender);
  void mmTranslate2Click(TObject* Sender);
  void mmTranslateTextfromClipboard1Click(TObject* Sender);
  void mmClear1Click(TObject* Sender);
  void mmUndo1Click(TObject* Sender);
  void m1Cut1Click(TObject* Sender);
  void m1Copy1Click(TObject* Sender);
  void m1Paste1Click(TObject* Sender);
  void m1Clear1Click(TObject* Sender);
  void m1SelectAll1Click(TObject* Sender);
  void lbHistoryRuClick(TObject* Sender);
  void lbHistoryJpClick(TObject* Sender);
  void lbHistoryYomiClick(TObject* Sender);
  void b_clear_ruClick(TObject* Sender);
  void b_clear_jpClick(TObject* Sender);
  void b_clear_yomiClick(TObject* Sender);

  // Result page.
  void bNumDispClick(TObject* Sender);

  // Maintenance page.
  void b_dispClick(TObject* Sender);
  void lbDBClick(TObject* Sender);
  void b_clear_memo2Click(TObject* Sender);
  void lb_dic_numClick(TObject* Sender);

  // Export and import of user dictionaries.
  void b_dic_exportClick(TObject* Sender);
  void b_dic_importClick(TObject* Sender);

  // Tutor entries.
  void b_tutorClick(TObject* Sender);
  void mmPhasebook1Click(TObject* Sender);

 private:
  // Makes PopupMenu1 to PopupMenu3 as well as the menu bar. It has to run before
  // build_search_page, which hands those pointers to the input box and the lists; run later, they
  // would be given null.
  void build_menus();
  // Needs PageControl2, which it does not make itself. The same holds for every page builder that
  // opens a sheet on that control.
  void build_search_page();
  // Called from build_search_page once ts_detail exists, and not to be called again: a second call
  // would make a second set of rows and overwrite the pointers.
  void build_partner_rows();
  void build_result_page();
  void build_history_page();
  void build_settings_pages();
  void build_general_settings_page();
  void build_general_settings_page2();
  void build_sound_settings_page();
  void build_user_entry_page();
  void build_user_list_page();
  void build_notice_page();
  void build_maintenance_page();
  void build_opened_pair_page();
  void bind_events();
};

// Only a declaration: including this header makes the pointer known and creates neither the
// pointer nor a window.
extern TfMain* fMain;
