// The rich-text and word-list exports: the documents they write (golden files), what an independent
// reader makes of the rich text, and the word lists.
#include "exchange/rtf_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/main_form.h"
#include "exchange/export_form.h"
#include "exchange/list_export.h"
#include "platform/forms.h"
#include "tests/exchange/exchange_fixture.h"
#include "tests/support/golden.h"

namespace {

const std::string kGolden = EXCHANGE_GOLDEN_DIR;

class RtfExport : public ExchangeTest {
 protected:
  void SetUp() override {
    write_user(sample_user_dictionary(builtins_));
    start();
    m().ud_num = 1;
    select_for_export(u"動物", m().lb_dic_num->Items()[0]);
  }
  // Runs an export button with Yes and the file `name`; returns the file's bytes.
  std::string run(TButton* button, const std::string& name) {
    dialogs().Reset();
    dialogs().AnswerButton(IDYES);
    dialogs().AnswerFile(Utf8ToUnicode(out_.file(name)));
    button->Click();
    return TempDir::read(out_.file(name));
  }
};

TEST_F(RtfExport, RussianOrderWithPartOfSpeechReadingAndNotes) {
  expect_golden(kGolden + "/russian_order.rtf", run(f_export->b_rtf_ru, "r.rtf"));
  EXPECT_EQ(dialogs().Shown()[1].default_text, u"動物r.rtf");
  EXPECT_EQ(dialogs().ShownTexts().back(), u"エクスポートが完了しました。");
}

TEST_F(RtfExport, JapaneseOrderWithBordersAndColouredStress) {
  f_export->cb_kei->SetChecked(true);
  f_export->rgRik->SetItemIndex(1);
  expect_golden(kGolden + "/japanese_order.rtf", run(f_export->b_rtf_jp, "j.rtf"));
  EXPECT_EQ(dialogs().Shown()[1].default_text, u"動物j.rtf");
}

TEST_F(RtfExport, BordersAndTheMiddleCellFollowTheOptions) {
  const std::string plain = run(f_export->b_rtf_ru, "plain.rtf");
  EXPECT_EQ(plain.find("brdr"), std::string::npos) << "no border without cb_kei";
  EXPECT_NE(plain.find("\\cellx3287\\cellx4227\\cellx9167"), std::string::npos);
  f_export->cb_r_hin->SetChecked(false);
  f_export->cb_dbl->SetChecked(true);
  const std::string repeated = run(f_export->b_rtf_ru, "repeated.rtf");
  EXPECT_NE(repeated.find("\\cellx3287\\cellx9167\\pard"), std::string::npos);
  // Кошка has two pairs: with cb_dbl both rows show it.
  const std::string koshka = "\\uc1\\u1050\\'20";  // К
  size_t rows = 0;
  for (size_t at = repeated.find(koshka); at != std::string::npos; at = repeated.find(koshka, at + 1)) ++rows;
  EXPECT_EQ(rows, 2u);
}

TEST_F(RtfExport, NoAnswerOrNoFileWritesNothing) {
  dialogs().AnswerButton(IDNO);
  f_export->b_rtf_ru->Click();
  dialogs().AnswerButton(IDYES);
  dialogs().AnswerCancel();
  f_export->b_list->Click();
  EXPECT_TRUE(std::filesystem::is_empty(out_.path()));
}

bool have_office_reader() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// The text the office suite's writer reads from each "<name>.rtf" of the folder (one run of it).
std::map<std::string, std::string> read_with_office(const TempDir& dir, const std::vector<std::string>& names) {
  std::string command = "cd '" + dir.path() + "' && timeout 120 soffice -env:UserInstallation=file://" + dir.path() +
                        "/profile --headless --convert-to 'txt:Text (encoded):UTF8'";
  for (const std::string& name : names) command += " " + name + ".rtf";
  command += " >/dev/null 2>&1";
  std::map<std::string, std::string> texts;
  if (std::system(command.c_str()) != 0) return texts;
  for (const std::string& name : names) texts[name] = TempDir::read(dir.file(name + ".txt"));
  return texts;
}

TEST_F(RtfExport, AnOfficeReaderFindsEveryWordTranslationAndReading) {
  if (!have_office_reader()) GTEST_SKIP() << "soffice (libreoffice-writer-nogui) is not installed";
  run(f_export->b_rtf_ru, "russian.rtf");
  run(f_export->b_rtf_jp, "japanese.rtf");
  const auto texts = read_with_office(out_, {"russian", "japanese"});
  ASSERT_EQ(texts.size(), 2u) << "the office reader did not convert the files";
  const std::string acute = "\xCC\x81";  // U+0301: "Symbol" marks the stress (words of one syllable have none)
  const std::string koshka = "Ко" + acute + "шка";
  for (const auto& [name, text] : texts) {
    for (const std::string& word : {std::string("дом"), std::string("ёж"), koshka, "чита" + acute + "ть",
                                    "се" + acute + "рая, ко" + acute + "шка"})
      EXPECT_NE(text.find(word), std::string::npos) << name << ": " << word << "\n" << text;
    for (const char* jp : {"言語", "針鼠", "猫", "家", "読む", "げんご", "ねこ", "はりねずみ", "いえ", "よむ"})
      EXPECT_NE(text.find(jp), std::string::npos) << name << ": " << jp << "\n" << text;
  }
  const std::string& ru = texts.at("russian");
  for (const char* text : {"【建築】針鼠 [はりねずみ]", "灰色の猫 [ねこ]", "男性名詞", "不完了体動詞"})
    EXPECT_NE(ru.find(text), std::string::npos) << text << "\n" << ru;
  // A repeated word leaves its first cells empty: the second pair of Кошка in Russian order, the
  // second pair of 猫 in Japanese order.
  EXPECT_NE(ru.find(koshka + "\n女性名詞\n家 [いえ]\n\n\n猫 [ねこ]\n動物\n"), std::string::npos) << ru;
  const std::string& jp = texts.at("japanese");
  EXPECT_NE(jp.find("猫\n動物\nねこ\n" + koshka + "\n\n\nсе" + acute + "рая"), std::string::npos) << jp;
}

class ListExport : public RtfExport {};

TEST_F(ListExport, OneUnmarkedLinePerWordNeighboursOnce) {
  // Russian order sorted: дом, ёж, Кошка (two pairs, one line), серая, кошка, читать.
  EXPECT_EQ(run(f_export->b_list, "r.viw"), "  дом\r\n  ёж\r\n  Кошка\r\n  серая, кошка\r\n  читать\r\n");
  EXPECT_EQ(dialogs().Shown()[1].default_text, u"動物r.viw");
  EXPECT_EQ(dialogs().ShownTexts().back(), u"エクスポートが完了しました。");
  // In Japanese the two pairs of 猫 are no neighbours when the list keeps its order.
  f_export->rg_lang->SetItemIndex(1);
  f_export->cb_sort_lang->SetChecked(false);
  m().uw_list_num = 0;  // the lists are loaded again in their file's order
  EXPECT_EQ(run(f_export->b_list, "j.viw"), "  言語\r\n  猫\r\n  家\r\n  針鼠\r\n  読む\r\n  猫\r\n");
}

TEST_F(ListExport, AnEmptyWordListWritesNothing) {
  m().ud_num = 2;
  run(f_export->b_list, "empty.viw");
  EXPECT_FALSE(file_exists(out_.file("empty.viw")));
}

}  // namespace
