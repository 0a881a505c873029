/*
 * Keeps one word-forms window for the life of a test; a search sets text and mode first, then runs
 * the input font step and the find.
 */
#include "sample_tables_fixture.h"

#include "app/fonts.h"
#include "search/find.h"
#include "tests/support/test_files.h"

SampleTablesTest::SampleTablesTest() { fHenka = new TfHenka(nullptr); }

SampleTablesTest::~SampleTablesTest() {
  delete fHenka;
  fHenka = nullptr;
}

void SampleTablesTest::search(const UnicodeString& text, bool japanese) {
  m.eInput->SetText(text);
  (japanese ? m.rbInputMode1 : m.rbInputMode0)->SetChecked(true);
  s_font_input(m);
  s_find(m);
}

std::string SampleTablesTest::page_file() { return read_file(m.install_dir + "samp3.htm"); }
