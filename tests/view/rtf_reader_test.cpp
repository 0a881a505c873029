// The rich text the program writes, read by an independent reader: the office suite's writer
// converts the paragraph files to plain text. Skipped only where the suite is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/main_form.h"
#include "app/startup.h"
#include "exchange/rtf_para_file.h"
#include "tests/support/temp_dir.h"
#include "view/ru_rtf.h"

namespace {

bool have_office_reader() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// Converts every "<name>.rtf" of the folder to "<name>.txt" (UTF-8) in one run of the reader.
bool convert_to_text(const TempDir& dir, const std::vector<std::string>& names) {
  std::string command = "cd '" + dir.path() + "' && timeout 120 soffice -env:UserInstallation=file://" +
                        dir.path() + "/profile --headless --convert-to 'txt:Text (encoded):UTF8'";
  for (const std::string& name : names) command += " " + name + ".rtf";
  command += " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// The text of a converted file without its byte-order mark and line breaks.
std::string text_of(const std::string& path) {
  std::string text = TempDir::read(path);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

TEST(RtfReader, TheOfficeReaderReadsWhatTheProgramWrites) {
  if (!have_office_reader()) GTEST_SKIP() << "soffice (libreoffice-writer-nogui) is not installed";
  TempDir dir;
  TfMain m;
  m.rtf_head = kRtfHead;
  m.path_sample = dir.file("sample");
  auto write_copy = [&](const std::string& body, int japanese, const std::string& name) {
    std::filesystem::copy_file(f_rtf_para_file(m, body, japanese, "22"), dir.file(name + ".rtf"));
  };
  write_copy(f_ru_rtf_prep(m, u"молоко", 6, 0, 0, 0, 1), 0, "accent_word");
  write_copy(f_ru_rtf_prep(m, u"елка", 101, 0, 1, 0, 1), 0, "accent");  // на ёлка
  write_copy(f_ru_rtf_prep(m, u"молоко", 2, 6, 0, 0, 0), 0, "colour");
  write_copy(f_rtf_uni_text(m, u"語家あ𠮟"), 1, "kanji");
  ASSERT_TRUE(convert_to_text(dir, {"accent_word", "accent", "colour", "kanji"}));
  EXPECT_EQ(text_of(dir.file("accent_word.txt")), "молоко\u0301");
  EXPECT_EQ(text_of(dir.file("accent.txt")), "на ё\u0301лка");
  EXPECT_EQ(text_of(dir.file("colour.txt")), "молоко");
  EXPECT_EQ(text_of(dir.file("kanji.txt")), "語家あ𠮟");
}

}  // namespace
