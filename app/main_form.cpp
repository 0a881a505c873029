/*
 * Builds the main window in its constructor and ties the events of its controls to the handlers of
 * TfMain. The controls come first, page by page, and bind_events last, since it uses the pointers
 * that the builders have set. Start-up work beyond that is left to FormCreate, which is hooked to
 * OnCreate. The bound functions hold the window's address, so they are valid only as long as the
 * window lives.
 */
#include "app/main_form.h"

// Points to the main window between create_windows and destroy_windows and is null outside that
// time.
TfMain* fMain = nullptr;

TfMain::TfMain(TComponent* Owner) : TForm(Owner, u"fMain") {
  SetCaption(u"VIRELKO");
  // The width is only a first value: rbDisplayScale1Click replaces it by the display scale times
  // 337, cut to whole pixels, so a scale of 1.25 gives 421.
  SetBounds(0, 0, 333, 473);
  Font().SetName(u"Tahoma");
  // By the Windows convention a negative height is the character height in pixels without the
  // leading; at 96 dpi, 11 pixels are about 8 points (11 * 72 / 96 = 8.25).
  Font().SetHeight(-11);
  build_menus();
  // The form is both the owner, which frees the page control, and the parent on which it shows. It
  // has to exist before ts_find is made, as that is one of its pages.
  PageControl2 = new TPageControl(this, this, u"PageControl2");
  PageControl2->SetAlign(alClient);
  build_search_page();
  build_result_page();
  build_history_page();
  build_settings_pages();
  build_user_entry_page();
  build_user_list_page();
  build_notice_page();
  build_maintenance_page();
  // Needs ts_find, so it follows the builders; the search page is then in front whichever page was
  // built last.
  PageControl2->SetActivePage(ts_find);
  // Comes last so that values set while building run no handler bound here: checking a radio
  // button from code would otherwise call its click handler on a half-made window.
  bind_events();
}

// The controls are owned by the form and go with it; the texts of the state structs are members.
TfMain::~TfMain() { DestroyComponents(); }

void TfMain::bind_events() {
  // Turns a member function that takes only the sender into an event function for this window. It
  // serves OnChange, OnCreate and OnResize as well as OnClick, because they have the same
  // signature.
  auto click = [this](void (TfMain::*handler)(TObject*)) {
    // The handler is captured by value, since the parameter is gone once click returns, while the
    // event keeps the function.
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
  };

  OnCreate = click(&TfMain::FormCreate);
  // Written out because this event has a second parameter; action is passed by reference, so what
  // FormClose sets reaches the caller.
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  OnResize = click(&TfMain::FormResize);

  // Menus.
  mmUndo1->OnClick = click(&TfMain::mmUndo1Click);
  mmTranslate2->OnClick = click(&TfMain::mmTranslate2Click);
  mmTranslateTextfromClipboard1->OnClick = click(&TfMain::mmTranslateTextfromClipboard1Click);
  mmClear1->OnClick = click(&TfMain::mmClear1Click);
  // The menu item runs the same handler as the button b_tutor, so a change to b_tutorClick affects
  // both.
  mmExercize1->OnClick = click(&TfMain::b_tutorClick);
  mmPhasebook1->OnClick = click(&TfMain::mmPhasebook1Click);
  mmExit1->OnClick = click(&TfMain::mmExit1Click);
  UserDic1->OnClick = click(&TfMain::UserDic1Click);
  Settings1->OnClick = click(&TfMain::Settings1Click);
  AboutVIRELKO1->OnClick = click(&TfMain::AboutVIRELKO1Click);
  m1Cut1->OnClick = click(&TfMain::m1Cut1Click);
  m1Copy1->OnClick = click(&TfMain::m1Copy1Click);
  m1Paste1->OnClick = click(&TfMain::m1Paste1Click);
  m1Clear1->OnClick = click(&TfMain::m1Clear1Click);
  m1SelectAll1->OnClick = click(&TfMain::m1SelectAll1Click);
  m1Undo1->OnClick = click(&TfMain::mmUndo1Click);
  m1Translate1->OnClick = click(&TfMain::mmTranslate2Click);
  m1TranslateTextfromClipboard1->OnClick = click(&TfMain::mmTranslateTextfromClipboard1Click);

  // Search page.
  eInput->OnChange = click(&TfMain::eInputChange);
  // The key goes by reference, so eInputKeyUp can change it for the caller; the shift state is a
  // copy.
  eInput->OnKeyUp = [this](TObject* sender, uint16_t& key, TShiftState shift) { eInputKeyUp(sender, key, shift); };
  SpeedButton1->OnClick = click(&TfMain::SpeedButton1Click);
  bFind->OnClick = click(&TfMain::bFindClick);
  rbInputMode0->OnClick = click(&TfMain::rbInputMode0Click);
  rbInputMode1->OnClick = click(&TfMain::rbInputMode1Click);
  cb_pred->OnClick = click(&TfMain::cb_predClick);
  b_tutor->OnClick = click(&TfMain::b_tutorClick);
  lbAssistSelect->OnClick = click(&TfMain::lbAssistSelectClick);
  b_AssistSelect->OnClick = click(&TfMain::b_AssistSelectClick);
  b_voice->OnClick = click(&TfMain::b_voiceClick);
  b_sep->OnClick = click(&TfMain::b_sepClick);
  lbWordSelect->OnClick = click(&TfMain::lbWordSelectClick);
  lbWordTrans->OnClick = click(&TfMain::lbWordTransClick);
  lbWordPhrase->OnClick = click(&TfMain::lbWordPhraseClick);
  b_impf_word->OnClick = click(&TfMain::b_impf_wordClick);
  b_tan_gen->OnClick = click(&TfMain::b_tan_genClick);
  b_detail->OnClick = click(&TfMain::b_detailClick);
  b_henka->OnClick = click(&TfMain::b_henkaClick);

  // Result page.
  bNumDisp->OnClick = click(&TfMain::bNumDispClick);

  // History page.
  lbHistoryRu->OnClick = click(&TfMain::lbHistoryRuClick);
  lbHistoryJp->OnClick = click(&TfMain::lbHistoryJpClick);
  lbHistoryYomi->OnClick = click(&TfMain::lbHistoryYomiClick);
  b_clear_ru->OnClick = click(&TfMain::b_clear_ruClick);
  b_clear_jp->OnClick = click(&TfMain::b_clear_jpClick);
  b_clear_yomi->OnClick = click(&TfMain::b_clear_yomiClick);

  // Settings pages. The look-ahead subject buttons share the touch-pad handlers.
  rbDispMode0->OnClick = click(&TfMain::rbDispMode0Click);
  rbDispMode1->OnClick = click(&TfMain::rbDispMode1Click);
  rbDisplayScale1->OnClick = click(&TfMain::rbDisplayScale1Click);
  rbPhraseList0->OnClick = click(&TfMain::rbPhraseList0Click);
  rbPhraseList1->OnClick = click(&TfMain::rbPhraseList1Click);
  cbAllPhrase->OnClick = click(&TfMain::cbAllPhraseClick);
  cbAllSample->OnClick = click(&TfMain::cbAllSampleClick);
  e_font_size->OnChange = click(&TfMain::e_font_sizeChange);
  rbTouchPad0->OnClick = click(&TfMain::rbTouchPad0Click);
  rbTouchPad1->OnClick = click(&TfMain::rbTouchPad1Click);
  // The shared handler looks at rbTouchPad1, not at the sender, so a click here applies the
  // current touch-pad sizes again: with the touch pad on, lbWordTrans stays at 16 points.
  rbAhead0->OnClick = click(&TfMain::rbTouchPad0Click);
  rbAhead1->OnClick = click(&TfMain::rbTouchPad1Click);
  rbMainte1->OnClick = click(&TfMain::rbMainte1Click);
  rbOSLangMode0->OnClick = click(&TfMain::rbOSLangMode0Click);
  rbOSLangMode1->OnClick = click(&TfMain::rbOSLangMode1Click);

  // User-dictionary pages.
  e_rik->OnClick = click(&TfMain::e_rikClick);
  e_rik2->OnClick = click(&TfMain::e_rik2Click);
  e_rik->OnChange = click(&TfMain::e_rikChange);
  e_rik2->OnChange = click(&TfMain::e_rik2Change);
  rb_rik0->OnClick = click(&TfMain::rb_rik0Click);
  rb_rik1->OnClick = click(&TfMain::rb_rik1Click);
  TrackBar2->OnChange = click(&TfMain::TrackBar2Change);
  rbUserDic0->OnClick = click(&TfMain::rbUserDic0Click);
  rbUserDic1->OnClick = click(&TfMain::rbUserDic1Click);
  b_dic_add->OnClick = click(&TfMain::b_dic_addClick);
  b_dic_edit->OnClick = click(&TfMain::b_dic_editClick);
  b_dic_del->OnClick = click(&TfMain::b_dic_delClick);
  lb_dic_name->OnClick = click(&TfMain::lb_dic_nameClick);
  lb_dic_name->OnDblClick = click(&TfMain::lb_dic_nameDblClick);
  PageControl1->OnChange = click(&TfMain::PageControl1Change);
  b_dic_sort_r->OnClick = click(&TfMain::b_dic_sort_rClick);
  b_dic_sort_j->OnClick = click(&TfMain::b_dic_sort_jClick);
  b_word_add->OnClick = click(&TfMain::b_word_addClick);
  b_word_edit->OnClick = click(&TfMain::b_word_editClick);
  b_word_del->OnClick = click(&TfMain::b_word_delClick);
  // Bound to the double click alone, unlike lb_dic_name, which has a handler for the single click
  // as well.
  lb_user_word->OnDblClick = click(&TfMain::lb_user_wordDblClick);
  b_word_cancel->OnClick = click(&TfMain::b_word_cancelClick);
  b_ud_reset->OnClick = click(&TfMain::b_ud_resetClick);
  b_word_reg->OnClick = click(&TfMain::b_word_regClick);
  b_word_save->OnClick = click(&TfMain::b_word_saveClick);

  // Export and import of user dictionaries.
  b_dic_export->OnClick = click(&TfMain::b_dic_exportClick);
  b_dic_import->OnClick = click(&TfMain::b_dic_importClick);

  // Message and maintenance pages.
  b_cancel->OnClick = click(&TfMain::b_cancelClick);
  // Button1Click only checks the other touch-pad radio button, so it depends on the bindings of
  // rbTouchPad0 and rbTouchPad1 above to change the sizes.
  Button1->OnClick = click(&TfMain::Button1Click);
  b_clear_memo2->OnClick = click(&TfMain::b_clear_memo2Click);
  lb_dic_num->OnClick = click(&TfMain::lb_dic_numClick);
  b_mnt_user_word_chk->OnClick = click(&TfMain::b_mnt_user_word_chkClick);
  b_disp->OnClick = click(&TfMain::b_dispClick);
  lbDB->OnClick = click(&TfMain::lbDBClick);
}
