// Fixture of the form-table tests: a main window (no start-up) and the word-forms window, with a
// small dictionary of the test's own installed and opened, short span openers so that pages read
// easily, and the font size and display scale that the window sizes follow.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/main_form.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/model.h"
#include "wordforms/henka_form.h"

class FormTableTest : public testing::Test {
 protected:
  FormTableTest();
  ~FormTableTest() override;

  // Writes d as the installation and opens its files into m.
  void install(const dictbuild::Dictionary& d);
  // Sets the font size of the pages (FontSizePt).
  void set_font_size(int size);
  // Checks the display-scale button of 100 (0), 125 (1) or 150 (2) percent.
  void set_scale(int button);
  // The size of the word-forms window and the left of its close button.
  int height() const { return henka_.Height(); }
  int width() const { return henka_.Width(); }
  int close_left() const { return henka_.b_close->Left(); }

  // The openers the pages are built with here.
  static constexpr char16_t kHead[] = u"<head>";
  static constexpr char16_t kJp[] = u"<J>";

  TfMain m;
  TfHenka& h() { return henka_; }

 private:
  TfHenka henka_{nullptr};
  std::unique_ptr<dictbuild::FixtureInstallation> fx_;
};

// A Russian headword of the tests: no part of speech (so no form is added for it), a fixed number
// and the forms given.
dictbuild::RuHeadword ru_word(int32_t id, std::vector<dictbuild::RuForm> forms);
