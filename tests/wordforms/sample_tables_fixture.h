// Fixture of the tests on the sample installation: the main window started on it with the
// word-forms window, a search as the search button makes it, and the page the word-forms window
// shows.
#pragma once

#include <string>

#include "tests/support/sample_window.h"
#include "wordforms/henka_form.h"

class SampleTablesTest : public SampleTest {
 protected:
  SampleTablesTest();
  ~SampleTablesTest() override;

  // Types text into the input box in Russian or Japanese mode and searches.
  void search(const UnicodeString& text, bool japanese = false);
  // The bytes of samp3.htm, the page the word-forms window shows; "" before the first.
  std::string page_file();

  TfHenka& h() { return *fHenka; }
};
