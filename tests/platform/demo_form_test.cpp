// A small form with Russian and Japanese text in its controls, grabbed to a PNG.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/comctrls.h"
#include "platform/forms.h"
#include "platform/menus.h"
#include "platform/stdctrls.h"
#include "platform/webbrowser.h"
#include "tests/support/temp_dir.h"

namespace {

class TfDemo : public TForm {
 public:
  explicit TfDemo(TComponent* owner) : TForm(owner, u"fDemo") {
    SetCaption(u"Virelko — словарь 辞書");
    SetClientWidth(480);
    SetClientHeight(320);
    Font().SetName(u"Noto Sans CJK JP");
    Font().SetSize(10);
    menu = new TMainMenu(this, u"MainMenu1");
    auto* file = new TMenuItem(this, menu->Items(), u"mmFile");
    file->SetCaption(u"&Файл");
    auto* find = new TMenuItem(this, file, u"mmFind");
    find->SetCaption(u"検索");
    find->SetShortCut(ShortCut('F', {ssCtrl}));

    top = new TPanel(this, this, u"p_top");
    top->SetHeight(36);
    top->SetAlign(alTop);
    eInput = new TEdit(this, top, u"eInput");
    eInput->SetBounds(8, 6, 200, 24);
    eInput->SetText(u"дом");
    b_find = new TButton(this, top, u"b_find");
    b_find->SetBounds(216, 6, 90, 24);
    b_find->SetCaption(u"&Найти 検索");

    pages = new TPageControl(this, this, u"PageControl1");
    pages->SetAlign(alClient);
    words = new TTabSheet(this, pages, u"ts_words");
    words->SetCaption(u"Слова 単語");
    auto* other = new TTabSheet(this, pages, u"ts_other");
    other->SetCaption(u"設定");
    lbWordSelect = new TListBox(this, words, u"lbWordSelect");
    lbWordSelect->SetAlign(alLeft);
    lbWordSelect->SetWidth(160);
    for (auto w : {u"дом", u"домашний", u"家 (いえ)", u"ёлка"}) lbWordSelect->Items().Add(w);
    lbWordSelect->SetItemIndex(0);
    cbKana = new TCheckBox(this, words, u"cbKana");
    cbKana->SetBounds(176, 8, 200, 20);
    cbKana->SetCaption(u"かな入力 — ввод каной");
    cbKana->SetChecked(true);
    rbRu = new TRadioButton(this, words, u"rbRu");
    rbRu->SetBounds(176, 34, 200, 20);
    rbRu->SetCaption(u"Русский → 日本語");
    rbRu->SetChecked(true);
    l_info = new TLabel(this, words, u"l_info");
    l_info->SetBounds(176, 62, 280, 20);
    l_info->SetCaption(u"Найдено: 4 — 4件見つかりました");
    progress = new TProgressBar(this, words, u"ProgressBar1");
    progress->SetBounds(176, 90, 200, 16);
    progress->SetMax(4);
    progress->SetStep(1);
    progress->StepIt();
    progress->StepIt();
    partner = new TRichEdit(this, words, u"re_impf_word");
    partner->SetBounds(176, 116, 200, 40);
  }

  TMainMenu* menu;
  TPanel* top;
  TEdit* eInput;
  TButton* b_find;
  TPageControl* pages;
  TTabSheet* words;
  TListBox* lbWordSelect;
  TCheckBox* cbKana;
  TRadioButton* rbRu;
  TLabel* l_info;
  TProgressBar* progress;
  TRichEdit* partner;
};

TEST(DemoForm, GrabsRussianAndJapaneseControlsToPng) {
  TempDir dir;
  auto* form = new TfDemo(nullptr);
  // A word with its stressed letter in red, as the detail view's partner rows show it.
  form->partner->LoadFromFile(dir.write("sample", "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\fs28\\b "
                                                  "\\u1076?\\u1077?\\u1083?{\\cf1\\u1072?}\\u1090?\\u1100?\\b0\\par}"));
  form->Show();
  Application->ProcessMessages();
  // The panel is aligned to the top across the client area; the pages fill the rest.
  EXPECT_EQ(form->top->Width(), form->ClientWidth());
  EXPECT_EQ(form->pages->Top(), form->top->Height());
  EXPECT_EQ(form->pages->Height(), form->ClientHeight() - form->top->Height());
  // Children follow the form's font, whose face name stays as given.
  EXPECT_EQ(form->eInput->Font().Name(), u"Noto Sans CJK JP");

  const std::string png = dir.file("demo.png");
  ASSERT_TRUE(form->GrabToPng(png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  // Kept for a look by eye when VIRELKO_DEMO_PNG names a place for it.
  if (const char* keep = std::getenv("VIRELKO_DEMO_PNG")) std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
  delete form;
}

}  // namespace
