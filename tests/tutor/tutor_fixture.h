// A main window and a tutor window for the tutor's tests, built by their constructors (no
// start-up), with the installation's tutor paths in a fresh folder and helpers to show a list.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "tutor/tutor_form.h"
#include "tutor/phrasebook.h"
#include "tutor/tutor_lists.h"

class TutorTest : public testing::Test {
 protected:
  void SetUp() override {
    fMain = &main_;
    main_.lv_prefix = dir_.file("lv_");
    main_.ext_mp3 = ".mp3";
    main_.dir_tutor = dir_.path() + "/";
    fTutor = &tutor_;
    tutor_.mast_path = dir_.file("lv_mast.mp3");
    dialogs().Reset();
  }
  void TearDown() override {
    fTutor = nullptr;
    fMain = nullptr;
  }

  ScriptedDialogs& dialogs() { return *TestDialogs(); }

  // A master text in UTF-8 with a byte-order mark: every section name in the table's order,
  // followed by the lines given for it.
  static std::string master_text(const std::map<UnicodeString, std::vector<UnicodeString>>& bodies) {
    UnicodeString text;
    for (const UnicodeString& name : t_section_names()) {
      text += name;
      const auto body = bodies.find(name);
      if (body != bodies.end()) {
        // A table of contents begins on its name's line, so that its lines count from 0 as its
        // chapter flags do; a chapter's first line is the empty rest of its name's line.
        const bool contents = name.rfind(u"lv_5", 0) == 0;
        for (size_t i = 0; i < body->second.size(); ++i) {
          text += (i == 0 && contents ? u"" : u"\r\n") + body->second[i];
        }
      }
      text += u"\r\n";
    }
    return "\xEF\xBB\xBF" + UnicodeToUtf8(text);
  }
  void write_master(const std::map<UnicodeString, std::vector<UnicodeString>>& bodies = {}) {
    write_file(tutor_.mast_path, master_text(bodies));
  }
  std::string level_file(int level) const { return dir_.file("lv_" + std::to_string(level) + ".mp3"); }

  // Shows level list `level` (0 .. 4) on the word page with the given lines.
  void show_level(int level, const std::vector<UnicodeString>& lines) {
    tutor_.PageControl1->SetActivePage(tutor_.ts_word);
    tutor_.pc_level->SetActivePage(tutor_.pc_level->Pages(level));
    TStrings& items = t_level_list(tutor_, level)->Items();
    items.Clear();
    for (const UnicodeString& line : lines) items.Add(line);
    t_show_list(tutor_, 0);
  }

  std::vector<UnicodeString> items(const TListBox* list) const { return list_items(list); }
  UnicodeString mark_count() const { return tutor_.l_mark->Caption(); }
  UnicodeString total_count() const { return tutor_.l_count->Caption(); }
  UnicodeString position() const { return tutor_.ecurrent->Text(); }

  TempDir dir_;
  TfMain main_;
  TfTutor tutor_{nullptr};
};
