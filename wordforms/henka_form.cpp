/*
 * Builds the word-forms window and routes its buttons to the form tables. The main window's
 * b_henkaClick picks the visible buttons from the current entry, has the table built and then
 * shows the window; activation sets the captions. The participle buttons, and b_saisho for a
 * Russian headword, pass a page kind to k_henka_kind. For a Japanese entry the caption of b_saisho
 * is itself the state that selects the next table, so captions here are more than display text.
 */
#include "wordforms/henka_form.h"

#include <array>

#include "app/control_layout.h"
#include "app/main_form.h"
#include "app/named_captions.h"
#include "view/page_files.h"
#include "wordforms/form_tables.h"
#include "wordforms/jp_form_common.h"
#include "wordforms/table_choice.h"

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
bool has_japanese_label_table(int32_t pattern) { return jp_auxiliary_class(pattern) || jp_adjective_class(pattern); }

// The captions of b_saisho for a Japanese entry.
constexpr char16_t kJapaneseLabels[] = u"日本語";
// These captions are compared in japanese_alternative, so changing a caption anywhere without
// using the constant breaks the choice of table.
constexpr char16_t kDetails[] = u"Details";
constexpr char16_t kDetailsShown[] = u"詳細表示";

constexpr int kWordFormPage = 5;    // s_samp_page: samp3.htm in this window
constexpr int kSuperlativePage = 29;

// The alternative table of a Japanese entry, by its pattern and the caption of b_saisho; an empty
// text when there is none (the hidden "日本語" button cannot be pressed).
UnicodeString japanese_alternative(TfMain& m, TfHenka& h) {
  TButton& b = *h.b_saisho;
  // Tested before the caption, because adjective classes carry the "日本語" caption too and would
  // otherwise get the table of inflection bases.
  if (jp_adjective_class(m.cur_pt_jp)) {
    b.SetVisible(false);
    return henka_jform_html(m, 1);
  }
  if (b.Caption() == kJapaneseLabels) {
    if (!b.Visible()) return u"";
    b.SetVisible(false);
    return henka_jbase_html(m, 1);
  }
  // The two captions alternate: a click on "Details" gives Russian labels, the next click gives
  // Japanese labels and restores "Details".
  if (b.Caption() == kDetails) {
    b.SetCaption(kDetailsShown);
    return henka_jform_html(m, 0);
  }
  b.SetCaption(kDetails);
  return henka_jform_html(m, 1);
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
  // Overlaps b_nogen and b_noka (96 to 169 against 88 to 137 and 136 to 185), so b_saisho and the
  // participle buttons must not be visible together.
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
  b_henka->OnClick = [this](TObject* sender) { b_henkaClick(sender); };
  b_nogen->OnClick = [this](TObject* sender) { b_nogenClick(sender); };
  b_noka->OnClick = [this](TObject* sender) { b_nokaClick(sender); };
  b_higen->OnClick = [this](TObject* sender) { b_higenClick(sender); };
  b_hika->OnClick = [this](TObject* sender) { b_hikaClick(sender); };
  b_saisho->OnClick = [this](TObject* sender) { b_saishoClick(sender); };
  b_close->OnClick = [this](TObject* sender) { b_closeClick(sender); };
}

// Destroys the components while the object is still a TfHenka, before the base destructor runs.
TfHenka::~TfHenka() { DestroyComponents(); }

// Besides the language, this resets b_saisho, so the alternation of a Japanese entry starts again
// at "Details".
void TfHenka::FormActivate(TObject*) { k_henka_caption(*this, fMain->disp_mode); }

void TfHenka::b_henkaClick(TObject*) { k_henka_table(*this); }
void TfHenka::b_nogenClick(TObject*) { k_henka_kind(*this, 30); }
void TfHenka::b_nokaClick(TObject*) { k_henka_kind(*this, 31); }
void TfHenka::b_higenClick(TObject*) { k_henka_kind(*this, 32); }
void TfHenka::b_hikaClick(TObject*) { k_henka_kind(*this, 33); }

void TfHenka::b_saishoClick(TObject*) {
  TfMain& m = *fMain;
  if (m.cur_is_jp == 0) {
    k_henka_kind(*this, kSuperlativePage);
    return;
  }
  const UnicodeString page = japanese_alternative(m, *this);
  // An empty text means no table was chosen, and the page shown stays.
  if (!page.empty()) s_samp_page(m, page, kWordFormPage);
}

void TfHenka::b_closeClick(TObject*) { Close(); }

void TfMain::b_henkaClick(TObject*) {
  TfHenka& h = *fHenka;
  // A Japanese entry and an adjective of code 21 offer b_saisho; a verb offers its participles. A
  // number's tables offer neither, whatever entry was shown before the number page.
  const bool number_page = cur_hin_code == u"40";
  const bool saisho = !number_page && (cur_is_jp != 0 || cur_hin_code == u"21");
  // Excluding saisho keeps the overlapping buttons apart, and the empty test guards the access to
  // character 0. For a Russian headword, code "21" gives b_saisho alone, a code starting with 3
  // the participles, "40" neither.
  const bool participles = !saisho && !cur_hin_code.empty() && cur_hin_code[0] == u'3';
  // Set before the table is built, since a builder may hide b_saisho again, as henka_jnoun_html
  // does. It also brings back a button that an earlier click on it hid.
  h.b_saisho->SetVisible(saisho);
  for (TButton* b : {h.b_nogen, h.b_noka, h.b_higen, h.b_hika}) b->SetVisible(participles);
  k_henka_table(h);
  h.Show();
}

// Changes captions only; which buttons are visible is left to b_henkaClick and the table code.
void k_henka_caption(TfHenka& h, int language) {
  if (fMain->cur_is_jp != 0) {
    h.b_henka->SetCaption(u"Wordforms");
    h.b_saisho->SetCaption(has_japanese_label_table(fMain->cur_pt_jp) ? kJapaneseLabels : kDetails);
    h.b_close->SetCaption(u"Close");
    return;
  }
  set_named_captions(h, kRussianCaptions, language);
}
