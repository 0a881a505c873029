#include "keyboard/keyboard_form.h"

#include <array>

#include "app/control_layout.h"
#include "app/main_form.h"
#include "app/named_captions.h"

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
  auto strip = [this](auto* control, int left, int width, const UnicodeString& caption) {
    control->SetBounds(left, 0, width, 41);
    control->SetCaption(caption);
    control->Font().SetName(u"ＭＳ Ｐゴシック");
    control->Font().SetHeight(-16);
    return control;
  };
  b_paste = strip(new TButton(this, Panel1, u"b_paste"), 4, 165, u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞから貼付");
  cb_voice = strip(new TCheckBox(this, Panel1, u"cb_voice"), 338, 90, u"音声");
  b_clear = strip(new TButton(this, Panel1, u"b_clear"), 436, 67, u"ｸﾘｱ");
  b_cancel = strip(new TButton(this, Panel1, u"b_cancel"), 534, 65, u"閉じる");
  MediaPlayer1 = new TMediaPlayer(this, Panel1, u"MediaPlayer1");
  MediaPlayer1->SetVisible(false);

  PageControl1 = new TPageControl(this, this, u"PageControl1");
  PageControl1->SetAlign(alClient);
  PageControl1->Font().SetName(u"ＭＳ Ｐゴシック");
  PageControl1->Font().SetHeight(-27);
  PageControl1->Font().SetCharset(SHIFTJIS_CHARSET);
  PageControl1->SetShowHint(true);
  ts_ru = new TTabSheet(this, PageControl1, u"ts_ru");
  ts_ru->SetCaption(u"ロシア語");
  ts_en = new TTabSheet(this, PageControl1, u"ts_en");
  ts_en->SetCaption(u"英語/ロシア語");
  b_e_zER = place<TButton>(this, ts_en, u"b_e_zER", 4, 4, 90, 41, u"Eng");
  ts_jp = new TTabSheet(this, PageControl1, u"ts_jp");
  ts_jp->SetCaption(u"日本語");
  PageControl1->SetActivePage(ts_ru);

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

TfKeyboard::~TfKeyboard() { DestroyComponents(); }

void TfKeyboard::FormCreate(TObject*) {
  kb_caption(*this, fMain->disp_mode);
  switch (fMain->kb_page) {
    case 0:
      PageControl1->SetActivePage(ts_ru);
      break;
    case 1:
      PageControl1->SetActivePage(ts_jp);
      break;
    default:
      PageControl1->SetActivePage(ts_en);
      if (fMain->kb_page == 3) {
        b_e_zER->SetCaption(u"Rus");
        kb_e_relabel(*this);
      }
      break;
  }
}

void kb_caption(TfKeyboard& k, int language) { set_named_captions(k, kCaptions, language); }

void kb_e_relabel(TfKeyboard&) {}
