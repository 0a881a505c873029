#include "wordforms/henka_form.h"

#include <array>

#include "app/control_layout.h"
#include "app/main_form.h"
#include "app/named_captions.h"

TfHenka* fHenka = nullptr;

namespace {

// The captions of a Russian headword's buttons. Columns: control, Japanese, English.
// clang-format off
constexpr std::array<NamedText, 7> kRussianCaptions = {{
  {u"b_henka",  u"変化形", u"Wordforms"},
  {u"b_saisho", u"最上級", u"Superlative"},
  {u"b_nogen",  u"能現",   u"ac.pr."},
  {u"b_noka",   u"能過",   u"ac.pt."},
  {u"b_higen",  u"被現",   u"ps.pr."},
  {u"b_hika",   u"被過",   u"ps.pt."},
  {u"b_close",  u"閉じる", u"Close"},
}};
// clang-format on

// The Japanese entry patterns whose alternative table has Japanese labels.
bool has_japanese_label_table(int32_t pattern) {
  return (pattern >= 201 && pattern <= 299) || (pattern >= 21 && pattern <= 24) || pattern == 26;
}

}  // namespace

TfHenka::TfHenka(TComponent* Owner) : TForm(Owner, u"fHenka") {
  SetCaption(u"fHenka");
  SetLeft(0);
  SetTop(0);
  SetClientWidth(330);
  SetClientHeight(296);
  Font().SetName(u"Tahoma");

  Panel1 = new TPanel(this, this, u"Panel1");
  Panel1->SetHeight(34);
  Panel1->SetAlign(alTop);
  auto button = [this](const char16_t* name, int left, int width, const UnicodeString& caption,
                       const UnicodeString& hint = u"") {
    auto* b = place<TButton>(this, Panel1, name, left, 0, width, 34, caption);
    if (!hint.empty()) {
      b->SetHint(hint);
      b->SetShowHint(true);
    }
    return b;
  };
  b_henka = button(u"b_henka", 8, 73, u"Wordforms");
  b_nogen = button(u"b_nogen", 88, 49, u"能現", u"能動形動詞現在形");
  b_saisho = button(u"b_saisho", 96, 73, u"Superlative");
  b_noka = button(u"b_noka", 136, 49, u"能過", u"能動形動詞過去形");
  b_higen = button(u"b_higen", 184, 49, u"被現", u"被動形動詞現在形");
  b_hika = button(u"b_hika", 232, 49, u"被過", u"被動形動詞過去形");
  b_close = button(u"b_close", 280, 49, u"閉じる");
  b_saisho->SetVisible(false);

  Panel2 = new TPanel(this, this, u"Panel2");
  Panel2->SetAlign(alClient);
  WebBrowser1 = new TWebBrowser(this, Panel2, u"WebBrowser1");
  WebBrowser1->SetAlign(alClient);

  OnActivate = [this](TObject* sender) { FormActivate(sender); };
}

TfHenka::~TfHenka() { DestroyComponents(); }

void TfHenka::FormActivate(TObject*) { k_henka_caption(*this, fMain->disp_mode); }

void k_henka_caption(TfHenka& h, int language) {
  if (fMain->cur_is_jp != 0) {
    h.b_henka->SetCaption(u"Wordforms");
    h.b_saisho->SetCaption(has_japanese_label_table(fMain->cur_pt_jp) ? u"日本語" : u"Details");
    h.b_close->SetCaption(u"Close");
    return;
  }
  set_named_captions(h, kRussianCaptions, language);
}
