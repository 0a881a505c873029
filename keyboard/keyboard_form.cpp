/*
 * Builds the keyboard window, connects its controls to their handlers and puts it into its
 * starting state. The constructor lays out the top strip and the empty pages, lets the page
 * builders add the keys, and binds events last, when the controls exist. FormCreate then sets the
 * captions for the main window's language and picks the first page from kb_page.
 */
#include "keyboard/keyboard_form.h"

#include <array>

#include "app/main_form.h"
#include "app/named_captions.h"
#include "keyboard/key_voices.h"
#include "keyboard/page_en.h"
#include "keyboard/page_jp.h"
#include "keyboard/page_ru.h"

TfKeyboard* fKeyboard = nullptr;

namespace {

// The captions that follow the interface language. Columns: control, Japanese, English.
// clang-format off
constexpr std::array<NamedText, 7> kCaptions = {{
  {u"b_paste",  u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞから貼付", u"Paste from Clipboard"},
  {u"b_cancel", u"閉じる",              u"Close"},
  {u"b_clear",  u"ｸﾘｱ",                 u"Clear"},
  {u"cb_voice", u"音声",                u"voice"},
  {u"ts_ru",    u"ロシア語",            u"Russian"},
  {u"ts_en",    u"英語/ロシア語",       u"English/Russian"},
  {u"ts_jp",    u"日本語",              u"Japanese"},
}};
// clang-format on

// The keyboard's values of the main window's kb_page that open the Russian and the kana page, and
// the English/Russian page with Russian letters; any other value opens it with Latin letters.
constexpr int kStartRussian = 0;
constexpr int kStartKana = 1;
constexpr int kStartEnglishRussian = 3;

constexpr char16_t kStripFont[] = u"ＭＳ Ｐゴシック";
constexpr int kStripFontPx = 16;
constexpr int kPageFontPx = 27;

}  // namespace

TfKeyboard::TfKeyboard(TComponent* Owner) : TForm(Owner, u"fKeyboard") {
  SetCaption(u"fKeyboard");
  SetLeft(0);
  SetTop(0);
  SetClientWidth(606);
  SetClientHeight(301);
  Font().SetName(u"Tahoma");

  Panel1 = new TPanel(this, this, u"Panel1");
  Panel1->SetHeight(41);
  Panel1->SetAlign(alTop);
  // Places one control in the strip at the panel's full height of 41. It returns the pointer with
  // its own type, so one helper serves both TButton and TCheckBox members.
  auto strip = [this](auto* control, int left, int width, const UnicodeString& caption) {
    control->SetBounds(left, 0, width, 41);
    control->SetCaption(caption);
    control->Font().SetName(kStripFont);
    control->Font().SetHeight(-kStripFontPx);
    return control;
  };
  b_paste = strip(new TButton(this, Panel1, u"b_paste"), 4, 165, u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞから貼付");
  cb_voice = strip(new TCheckBox(this, Panel1, u"cb_voice"), 338, 90, u"音声");
  b_clear = strip(new TButton(this, Panel1, u"b_clear"), 436, 67, u"ｸﾘｱ");
  b_cancel = strip(new TButton(this, Panel1, u"b_cancel"), 534, 65, u"閉じる");
  MediaPlayer1 = new TMediaPlayer(this, Panel1, u"MediaPlayer1");
  MediaPlayer1->SetVisible(false);

  PageControl1 = new TPageControl(this, this, u"PageControl1");
  // Takes what the strip leaves of the client area: 301 - 41 = 260 pixels in height.
  PageControl1->SetAlign(alClient);
  PageControl1->Font().SetName(kStripFont);
  PageControl1->Font().SetHeight(-kPageFontPx);
  PageControl1->Font().SetCharset(SHIFTJIS_CHARSET);
  PageControl1->SetShowHint(true);
  ts_ru = new TTabSheet(this, PageControl1, u"ts_ru");
  ts_ru->SetCaption(u"ロシア語");
  ts_en = new TTabSheet(this, PageControl1, u"ts_en");
  ts_en->SetCaption(u"英語/ロシア語");
  ts_jp = new TTabSheet(this, PageControl1, u"ts_jp");
  ts_jp->SetCaption(u"日本語");
  // The builders must run before bind_events, which dereferences the key pointers they fill, such
  // as b_r_shift and b_e_zER.
  build_ru_page(*this);
  build_en_page(*this);
  build_jp_page(*this);
  PageControl1->SetActivePage(ts_ru);

  bind_events();
}

// Destroys the owned controls here, while the members that their handlers reach through the form
// still exist; a base class destructor runs only after those members are gone.
TfKeyboard::~TfKeyboard() { DestroyComponents(); }

void TfKeyboard::bind_events() {
  // Wraps a member function as an event handler. The closure holds the form by plain pointer, so
  // it may not be called once the form is gone.
  auto click = [this](void (TfKeyboard::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  OnCreate = click(&TfKeyboard::FormCreate);
  PageControl1->OnChange = click(&TfKeyboard::PageControl1Change);
  b_paste->OnClick = click(&TfKeyboard::b_pasteClick);
  b_r_shift->OnClick = click(&TfKeyboard::b_pasteClick);
  b_clear->OnClick = click(&TfKeyboard::b_clearClick);
  b_cancel->OnClick = click(&TfKeyboard::b_cancelClick);
  b_r_zbs->OnClick = click(&TfKeyboard::b_r_zbsClick);
  b_e_zbs->OnClick = click(&TfKeyboard::b_e_zbsClick);
  b_e_shift->OnClick = click(&TfKeyboard::b_e_shiftClick);
  b_e_zER->OnClick = click(&TfKeyboard::b_e_zERClick);
  b_e_zblank->OnClick = click(&TfKeyboard::b_e_zblankClick);
  b_j_zbs->OnClick = click(&TfKeyboard::b_j_zbsClick);
  b_j_shift->OnClick = click(&TfKeyboard::b_j_shiftClick);
  bind_key_voices(*this);
}

void TfKeyboard::FormCreate(TObject*) {
  kb_caption(*this, fMain->disp_mode);
  // Setting the page from code runs no page change: the voice box and the input mode stay.
  switch (fMain->kb_page) {
    case kStartRussian:
      PageControl1->SetActivePage(ts_ru);
      break;
    case kStartKana:
      PageControl1->SetActivePage(ts_jp);
      break;
    default:
      PageControl1->SetActivePage(ts_en);
      if (fMain->kb_page == kStartEnglishRussian) {
        // The toggle's caption is where the page keeps its letter set, so it changes before the
        // keys are relabelled.
        b_e_zER->SetCaption(kToggleRussian);
        kb_e_relabel(*this);
      }
      break;
  }
}

// The table refers to controls by name: renaming one in the constructor needs the same change in
// kCaptions.
void kb_caption(TfKeyboard& k, int language) { set_named_captions(k, kCaptions, language); }
