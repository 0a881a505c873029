/*
 * Drives the main window through its input box and lists, and looks up expected ids in a model of
 * the sample dictionary. The constructor creates the three global windows and the destructor
 * deletes them and clears their pointers. Tests search or click a row, then check the result
 * against ids from dict_ or a golden page.
 */
#include "detail_fixture.h"

#include "app/fonts.h"
#include "app/small_windows.h"
#include "search/find.h"
#include "store/store_state.h"
#include "tests/support/golden.h"
#include "wordforms/henka_form.h"

// The base and dict_ get the same extra lines, so ids looked up here match the installed sample.
DetailTest::DetailTest(const std::string& extra) : SampleTest(extra), dict_(sample_dictionary(extra)) {
  fWordTrans = new TfWordTrans(nullptr);
  fWordPhrase = new TfWordPhrase(nullptr);
  fHenka = new TfHenka(nullptr);
}

DetailTest::~DetailTest() {
  delete fHenka;
  fHenka = nullptr;
  delete fWordPhrase;
  fWordPhrase = nullptr;
  delete fWordTrans;
  fWordTrans = nullptr;
}

void DetailTest::search(const UnicodeString& text, bool japanese) {
  m.eInput->SetText(text);
  (japanese ? m.rbInputMode1 : m.rbInputMode0)->SetChecked(true);
  s_font_input(m);
  s_find(m);
}

int32_t DetailTest::ru_id(const UnicodeString& text) const {
  for (const auto& w : dict_.ru_words)
    if (w.text == text) return w.id;
  for (const auto& p : dict_.phrases) {
    UnicodeString joined;
    for (const auto& part : p.parts) {
      // A lone punctuation mark joins the preceding part without a separator: "столе" and "." give
      // "столе.", while "на" and "улице" give "на улице".
      const bool mark = part.text.size() == 1 && UnicodeString(u".!?,:;").find(part.text) != UnicodeString::npos;
      if (!joined.empty() && !mark) joined += p.hyphenated ? u"-" : u" ";
      joined += part.text;
    }
    if (joined == text) return p.id;
  }
  // This failure does not stop the test, which goes on with id 0.
  ADD_FAILURE() << "no Russian entry " << UnicodeToUtf8(text);
  return 0;
}

int32_t DetailTest::jp_id(const UnicodeString& written) const {
  for (const auto& w : dict_.jp_words)
    if (w.written == written) return w.id;
  ADD_FAILURE() << "no Japanese headword " << UnicodeToUtf8(written);
  return 0;
}

void DetailTest::put_row(TListBox* shown, TListBox* ids, const UnicodeString& text, int32_t id) {
  shown->Items().Clear();
  ids->Items().Clear();
  shown->Items().Add(text);
  ids->Items().Add(IntToStr(id));
  shown->SetItemIndex(0);
}

void DetailTest::click_row(TListBox* list, int row) {
  // Select first: a click without a selected row builds no page.
  list->SetItemIndex(row);
  list->Click();
}

bool DetailTest::slots_on_builtin_files() const {
  for (DataHandle parked : m.fp_parked)
    if (parked != nullptr) return false;
  return true;
}

void expect_golden_page(TfMain& m, const std::string& name) {
  expect_golden(std::string(VIEW_GOLDEN_DIR) + "/" + name, detail_page_file(m));
}
