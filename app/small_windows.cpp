#include "app/small_windows.h"

#include "app/control_layout.h"
#include "app/main_form.h"
#include "app/messages.h"
#include "view/detail_commands.h"
#include "view/detail_ru.h"
#include "view/detail_source.h"

TfVersion* fVersion = nullptr;
TfWordTrans* fWordTrans = nullptr;
TfWordPhrase* fWordPhrase = nullptr;
Tf_progress* f_progress = nullptr;

namespace {

void window_font(TForm& form) {
  form.Font().SetName(u"Tahoma");
  form.Font().SetHeight(-11);
}

// The About box's layout: its texts centred one below the other across the box, the OK button
// centred at the bottom.
constexpr int kAboutWidth = 298;  // client area
constexpr int kAboutHeight = 277;
constexpr int kAboutMargin = 8;
constexpr int kAboutTop = 16;
constexpr int kAboutGap = 10;
constexpr int kAboutButtonWidth = 80;
constexpr int kAboutButtonHeight = 28;
constexpr int kAboutButtonBottom = 19;

// A centred text of the About box with its own font. It sizes itself to its text; a text wider than
// the box wraps. The box stacks its texts when it shows.
TLabel* about_text(TForm* form, const char16_t* name, const UnicodeString& caption, const UnicodeString& face,
                   int height) {
  TLabel* l = new TLabel(form, form, name);
  // Wrapped first, so that the label keeps the box's width as it fits its text.
  l->SetWordWrap(true);
  l->SetBounds(kAboutMargin, kAboutTop, kAboutWidth - 2 * kAboutMargin, height);
  l->SetAlignment(TLabel::TAlignment::taCenter);
  l->Font().SetName(face);
  l->Font().SetHeight(-height);
  l->SetCaption(caption);
  return l;
}

// A list box filling the window, with its font and item height.
TListBox* filling_list(TForm* form, const char16_t* name, const UnicodeString& face, uint8_t charset,
                       int item_height) {
  TListBox* list = new TListBox(form, form, name);
  list->SetAlign(alClient);
  list->Font().SetName(face);
  list->Font().SetHeight(-21);
  list->Font().SetCharset(charset);
  list->SetItemHeight(item_height);
  return list;
}

}  // namespace

TfVersion::TfVersion(TComponent* Owner) : TForm(Owner, u"fVersion") {
  SetCaption(u"About VIRELKO");
  SetClientWidth(kAboutWidth);
  SetClientHeight(kAboutHeight);
  window_font(*this);
  Label1 = about_text(this, u"Label1", u"VIRELKO", u"Georgia", 48);
  // The version text is set at every opening.
  lbVer = about_text(this, u"lbVer", u" ", u"Century", 16);
  Label5 = about_text(this, u"Label5", u"Russisan-Japanese Electronic Dictionary", u"MS UI Gothic", 16);
  Button1 = place<TButton>(this, this, u"Button1", (kAboutWidth - kAboutButtonWidth) / 2,
                           kAboutHeight - kAboutButtonHeight - kAboutButtonBottom, kAboutButtonWidth,
                           kAboutButtonHeight, u"OK");
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
}

TfVersion::~TfVersion() { DestroyComponents(); }

void TfVersion::SetVisible(bool visible) {
  if (visible) stack_texts();
  TForm::SetVisible(visible);
}

// Each text below the one before it, as it fits its caption in its font now: the box measures its
// texts, and loads their fonts, only when it shows.
void TfVersion::stack_texts() {
  int top = kAboutTop;
  for (TLabel* text : {Label1, lbVer, Label5}) {
    text->SetTop(top);
    top += text->Height() + kAboutGap;
  }
}

void TfVersion::Button1Click(TObject*) { Close(); }

TfWordTrans::TfWordTrans(TComponent* Owner) : TForm(Owner, u"fWordTrans") {
  SetCaption(u"fWordTrans");
  SetClientWidth(339);
  SetClientHeight(159);
  window_font(*this);
  lbWordTrans = filling_list(this, u"lbWordTrans", u"ＭＳ Ｐゴシック", SHIFTJIS_CHARSET, 21);
  lbWordTrans->OnClick = [this](TObject* sender) { lbWordTransClick(sender); };
}

TfWordTrans::~TfWordTrans() { DestroyComponents(); }

void TfWordTrans::lbWordTransClick(TObject*) { open_row(*fMain, lbWordTrans, detail_source::kPopupTranslationList); }

TfWordPhrase::TfWordPhrase(TComponent* Owner) : TForm(Owner, u"fWordPhrase") {
  SetCaption(u"Phrase");
  SetClientWidth(339);
  SetClientHeight(206);
  window_font(*this);
  lbWordPhrase = filling_list(this, u"lbWordPhrase", u"Arial Unicode MS", RUSSIAN_CHARSET, 24);
  lbWordPhrase->OnClick = [this](TObject* sender) { lbWordPhraseClick(sender); };
}

TfWordPhrase::~TfWordPhrase() { DestroyComponents(); }

void TfWordPhrase::lbWordPhraseClick(TObject*) { detail_html_ru(*fMain, detail_source::kPopupPhraseList, 0, 1); }

Tf_progress::Tf_progress(TComponent* Owner) : TForm(Owner, u"f_progress") {
  SetCaption(u"f_progress");
  SetClientWidth(338);
  SetClientHeight(65);
  window_font(*this);
  Label1 = new TLabel(this, this, u"Label1");
  Label1->SetBounds(8, 6, 321, 16);
  Label1->SetAlignment(TLabel::TAlignment::taCenter);
  Label1->SetCaption(u"0/0");
  ProgressBar1 = place<TProgressBar>(this, this, u"ProgressBar1", 8, 26, 321, 33);
  ProgressBar1->SetStep(1);
}

Tf_progress::~Tf_progress() { DestroyComponents(); }

void progress_begin(TfMain& m, const UnicodeString& en_title, const UnicodeString& jp_title, int32_t steps) {
  f_progress->SetCaption(f_lang_text(m, en_title, jp_title));
  f_progress->ProgressBar1->SetMax(steps);
  f_progress->ProgressBar1->SetPosition(0);
  f_progress->Label1->SetCaption(u"0/" + f_itoa_pad(m, steps, 0));
  f_progress->Show();
}

void progress_step(TfMain& m, int32_t k, int32_t n) {
  f_progress->Label1->SetCaption(f_itoa_pad(m, k, 0) + u"/" + f_itoa_pad(m, n, 0));
  f_progress->ProgressBar1->StepIt();
  f_progress->Repaint();
}

void progress_end(TfMain&) { f_progress->Close(); }

void TfMain::AboutVIRELKO1Click(TObject*) {
  // The version text is rebuilt at every opening from the two labels of the maintenance page.
  fVersion->lbVer->SetCaption(lbVer1->Caption() + lbVer2->Caption());
  fVersion->ShowModal();
}
