// Fixture of the detail-page tests: the sample installation started by the main window, with the
// pop-up lists and the word-forms window that the pages fill and close, and golden pages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "tests/support/sample_window.h"
#include "tools/dictbuild/model.h"

class DetailTest : public SampleTest {
 protected:
  explicit DetailTest(const std::string& extra = std::string());
  ~DetailTest() override;

  // Types text into the input box in Russian or Japanese mode and searches, as the search button does.
  void search(const UnicodeString& text, bool japanese = false);

  // The id of the Russian headword or entry written as `text` in the sources ("сто'л"), and of the
  // Japanese headword written `written`.
  int32_t ru_id(const UnicodeString& text) const;
  int32_t jp_id(const UnicodeString& written) const;

  // Puts one row into a visible list and its id into the twin list, and selects it.
  static void put_row(TListBox* shown, TListBox* ids, const UnicodeString& text, int32_t id);

  // Selects row `row` of a list and clicks it, as the user does.
  static void click_row(TListBox* list, int row);

  // True when every shared file slot serves its built-in file.
  bool slots_on_builtin_files() const;

  dictbuild::Dictionary dict_;
};

// Compares the detail page file with the golden page tests/view/golden/<name> (expect_golden: with
// VIRELKO_UPDATE_GOLDEN=1 the golden page is written instead, to be read before it is committed).
void expect_golden_page(TfMain& m, const std::string& name);
