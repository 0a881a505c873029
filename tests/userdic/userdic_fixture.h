// The main window and the windows it talks to on installations of the tests' own.
//
// UserDicTest: an installation folder whose user files are as a fresh installation has them (all
// empty, no dictionaries), with the paths that start-up builds and a user name set.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "store/be_fields.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "tests/support/temp_dir.h"
#include "tests/support/udic_check.h"
#include "tests/support/udic_fixture.h"
#include "tests/support/ui_windows.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/installation.h"
#include "userdic/dic_list.h"
#include "userdic/dic_row.h"
#include "userdic/word_list.h"

// The paths of an installation's dictionary lists and word lists, as start-up sets them, and a user
// name, so that no question about it comes.
inline void point_at_lists(TfMain& w, const std::string& voice) {
  w.dir_uwl = voice;
  w.path_dc_0 = Utf8ToUnicode(voice + "dc_0rrr.mp3");
  w.path_dc_1 = Utf8ToUnicode(voice + "dc_1rrr.mp3");
  w.user_name = u"Ivan";
}

class UserDicTest : public UiWindowsTest {
 protected:
  void SetUp() override {
    UiWindowsTest::SetUp();
    dictbuild::write_empty_user_files(voice());
    dictbuild::write_dictionary_lists(voice());
    point_at_installation(m());
  }
  void TearDown() override {
    close_store_files(m());
    UiWindowsTest::TearDown();
  }

  // The paths of the installation, as start-up sets them.
  void point_at_installation(TfMain& w) {
    w.install_dir = dir_.path() + "/";
    point_at_lists(w, voice());
    build_user_paths(w);
  }

  std::string voice() const { return dir_.path() + "/voice/"; }
  std::string voice_file(const std::string& name) const { return voice() + name; }

  // The checker's findings over the installation, one a line ("" when consistent).
  std::string problems() const { return udic_check::join(udic_check::check_user_dictionaries(voice())); }

  TempDir dir_;
};

// The main window on a fixture installation of a built-in dictionary that the test adds to d_
// before install(): its user files as the test's writer leaves them, the lists' paths as start-up
// sets them, a user name, and a clock that stands, so that renewed rows are the writer's rows.
class BuiltUserDicTest : public UiWindowsTest {
 protected:
  void TearDown() override {
    fx_.reset();
    UiWindowsTest::TearDown();
  }

  void install() {
    fx_ = std::make_unique<dictbuild::FixtureInstallation>(d_);
    fx_->open(m());
    point_at_lists(m(), voice());
    PinClock({.year = 2024, .month = 4, .day = 3, .hour = 9, .minute = 5, .second = 7});
  }

  // Writes the user dictionaries and reads their lists as start-up does; the word lists hold none.
  // No user file may be open (a handle kept open would still read the old bytes).
  void write_user_dictionaries(const udic_fixture::UserDictionaries& u) {
    u.write(voice());
    s_dic_list_load(m());
    m().lb_user_word->Items().Clear();
    m().lb_user_word_ndx->Items().Clear();
    m().uw_list_num = 0;
    m().ud_num = 0;
  }

  // Makes dictionary `number` current as a click on its row does, with its word list loaded.
  void select_dictionary(int32_t number) {
    const TStrings& rows = m().lb_dic_num->Items();
    for (int i = 0; i < rows.Count(); ++i) {
      if (dic_row_number(m(), rows[i]) == number) m().lb_dic_name->SetItemIndex(i);
    }
    m().lb_dic_nameClick(nullptr);
    s_word_list_follow(m());
  }

  // Selects the word-list line of the pair key (-1 when it is not listed).
  int select_pair(const UnicodeString& key) {
    const int line = m().lb_user_word_ndx->Items().IndexOf(key);
    m().lb_user_word->SetItemIndex(line);
    return line;
  }

  // Adds to the built-in dictionary the masculine noun стол translated 机 [つくえ] with the note
  // 家具, and the Japanese word 犬 [いぬ]; before install().
  void add_table_words() {
    stol_ = d_.add(dictbuild::RuHeadword{.text = u"сто'л", .pos = 1});
    tsukue_ = d_.add(dictbuild::JpHeadword{.written = u"机", .reading = u"つくえ"});
    inu_ = d_.add(dictbuild::JpHeadword{.written = u"犬", .reading = u"いぬ"});
    d_.add(dictbuild::Translation{.ru = stol_, .jp = tsukue_, .text = u"机", .note = u"家具"});
  }

  // Where the built-in pair of стол lies in d03_0, and its note; after install(). Read from the
  // built-in files alone (no user file may be open before the user files are written).
  int32_t builtin_pair_address() { return f_ndx_bsearch(m(), stol_, 1, m().fp_main[mf::d03_1], 4, 1, 4, 9, 0); }
  int32_t builtin_pair_note() { return be_read_at(m().fp_main[mf::d03_0], builtin_pair_address() + 9, 4); }

  // What the tests' writer writes for u, as describe_user_dictionaries tells it.
  static std::string described(const udic_fixture::UserDictionaries& u) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/voice");
    u.write(dir.path() + "/voice/");
    return udic_check::describe_user_dictionaries(dir.path() + "/voice/");
  }

  std::string voice() const { return fx_->voice_dir(); }
  std::string problems() const { return udic_check::join(udic_check::check_user_dictionaries(voice())); }

  int32_t stol_ = 0, tsukue_ = 0, inu_ = 0;  // from add_table_words
  dictbuild::Dictionary d_;
  std::unique_ptr<dictbuild::FixtureInstallation> fx_;
};
