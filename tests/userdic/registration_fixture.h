// The main window on an installation of a small built-in dictionary and two empty user
// dictionaries, "Travel" (1, current) and "Work" (2), for the tests that check, index and register
// pairs. The built-in dictionary holds:
//   стол      a masculine noun with a note, translated 1 机 [つくえ] and 2 テーブル [てーぶる] (with a note)
//   ёлка      a feminine noun (stressed ё: 101)
//   добрый день          a phrase of two words
//   русско-японский      a hyphenated adjective stored whole
//   кто-нибудь           a phrase of the parts of a hyphenated word
// and the Japanese words 机, テーブル, 卓 [たく] and 犬 [いぬ].
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_form.h"
#include "platform/clock.h"
#include "tests/support/editor_pair.h"
#include "tests/support/test_files.h"
#include "tests/support/udic_check.h"
#include "tests/support/udic_fixture.h"
#include "tests/support/ui_windows.h"
#include "tests/userdic/userdic_fixture.h"
#include "tools/dictbuild/fixture.h"
#include "userdic/dic_list.h"
#include "userdic/dic_page.h"
#include "userdic/word_list.h"

class RegistrationTest : public UiWindowsTest {
 protected:
  void SetUp() override {
    UiWindowsTest::SetUp();
    stol_ = d_.add(dictbuild::RuHeadword{.text = u"сто'л", .pos = 1, .note = u"мебель"});
    d_.add(dictbuild::RuHeadword{.text = u"ёлка", .pos = 4});
    d_.add(dictbuild::RuHeadword{.text = u"ру'сско-япо'нский", .pos = 46});
    dobryi_den_ = d_.add(dictbuild::RuPhrase{.parts = {{u"до'брый"}, {u"де'нь"}}});
    kto_nibud_ = d_.add(dictbuild::RuPhrase{.hyphenated = true, .parts = {{u"кто'"}, {u"нибу'дь"}}});
    tsukue_ = d_.add(dictbuild::JpHeadword{.written = u"机", .reading = u"つくえ"});
    const int32_t table = d_.add(dictbuild::JpHeadword{.written = u"テーブル", .reading = u"てーぶる"});
    d_.add(dictbuild::JpHeadword{.written = u"卓", .reading = u"たく"});
    d_.add(dictbuild::JpHeadword{.written = u"犬", .reading = u"いぬ"});
    d_.add(dictbuild::Translation{.ru = stol_, .jp = tsukue_, .text = u"机"});
    d_.add(dictbuild::Translation{.ru = stol_, .jp = table, .text = u"テーブル", .note = u"食卓"});
    fx_ = std::make_unique<dictbuild::FixtureInstallation>(d_);
    udic_fixture::UserDictionaries u;
    u.add_dictionary(1, u"Travel");
    u.add_dictionary(2, u"Work");
    u.write(fx_->voice_dir());
    fx_->open(m());
    point_at_lists(m(), fx_->voice_dir());
    PinClock({.year = 2024, .month = 5, .day = 6, .hour = 7, .minute = 8, .second = 9});
    s_dic_list_load(m());
    select_dictionary(0);
  }
  void TearDown() override {
    fx_.reset();
    UiWindowsTest::TearDown();
  }

  // Makes line i of the dictionary list current, with its word list shown.
  void select_dictionary(int i) {
    m().lb_dic_name->SetItemIndex(i);
    m().lb_dic_nameDblClick(nullptr);
  }

  // Fills the pair editor.
  void type(const EditorPair& p) { type_pair(m(), p); }

  std::string voice() const { return fx_->voice_dir(); }
  std::string user_file(const std::string& stored) const { return read_file(voice() + stored + ".mp3"); }
  // The checker's findings over the installation, one a line ("" when consistent).
  std::string problems() const { return udic_check::join(udic_check::check_user_dictionaries(voice())); }
  // The same for a state between the steps of a registration (an entry no pair uses yet).
  std::string step_problems() const { return udic_check::join(udic_check::check_user_dictionaries(voice(), false)); }

  dictbuild::Dictionary d_;
  int32_t stol_ = 0, dobryi_den_ = 0, kto_nibud_ = 0, tsukue_ = 0;
  std::unique_ptr<dictbuild::FixtureInstallation> fx_;
};
