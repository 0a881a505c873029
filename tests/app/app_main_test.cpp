// The program entry's nine windows: their creation order, and what the later ones read in their own
// start-up from the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/app_main.h"
#include "app/main_form.h"
#include "app/settings.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "keyboard/keyboard_form.h"
#include "platform/registry.h"
#include "tests/support/program_windows.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "tools/dictbuild/installation.h"
#include "tutor/tutor_form.h"
#include "wordforms/henka_form.h"

namespace {

// An installation with the tutor's five level lists, and settings that name it.
class AppMainTest : public ProgramWindowsTest {
 protected:
  // The empty lists lv_0.mp3 to lv_4.mp3 are written before the base set-up runs, so whatever it
  // starts already finds them.
  void SetUp() override {
    for (int level = 0; level < 5; ++level) write_file(install_.voice_dir() + "lv_" + std::to_string(level) + ".mp3", "");
    ProgramWindowsTest::SetUp();
  }
};

// Each test runs in a process of its own: the application keeps the windows it created.
TEST_F(AppMainTest, NineWindowsAreCreatedInTheirOrder) {
  create_windows();
  const std::vector<TForm*>& forms = Application->Forms();
  const std::vector<const std::type_info*> expected = {
      &typeid(TfMain),      &typeid(TfHenka),      &typeid(TfKeyboard), &typeid(TfVersion), &typeid(TfWordTrans),
      &typeid(TfWordPhrase), &typeid(Tf_export), &typeid(Tf_progress), &typeid(TfTutor)};
  // A fatal check, because the loop below indexes `expected` by the length of `forms`; a longer
  // list of windows would read past its end.
  ASSERT_EQ(forms.size(), expected.size());
  // typeid of the dereferenced pointer gives the window's dynamic type, so a window of the wrong
  // class fails here even though the list holds plain TForm pointers.
  for (size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(typeid(*forms[i]), *expected[i]) << i;
  EXPECT_EQ(Application->MainForm(), fMain);
  EXPECT_EQ(fMain->PageControl2->ActivePage(), fMain->ts_find);
}

TEST_F(AppMainTest, TheKeyboardOpensOnTheStoredPage) {
  struct Case {
    int stored;
    const char16_t* page;
    const char16_t* toggle;
  };
  // Pages 2 and 3 share the tab ts_en and differ in the toggle: 3 shows "Rus", 2 shows "Eng". The
  // values 4 and -1 lie just outside the range 0 to 3 and must open like 2.
  const Case cases[] = {{0, u"ts_ru", u"Eng"}, {1, u"ts_jp", u"Eng"}, {2, u"ts_en", u"Eng"},
                        {3, u"ts_en", u"Rus"}, {4, u"ts_en", u"Eng"}, {-1, u"ts_en", u"Eng"}};
  Application->CreateForm(fMain);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    fMain->kb_page = c.stored;
    TfKeyboard keyboard(nullptr);
    fKeyboard = &keyboard;
    keyboard.FormCreate(&keyboard);
    EXPECT_EQ(keyboard.PageControl1->ActivePage()->Name(), c.page);
    EXPECT_EQ(keyboard.b_e_zER->Caption(), c.toggle);
    EXPECT_EQ(keyboard_page_shown(*fMain), c.stored >= 0 && c.stored <= 3 ? c.stored : 2);
    // The keyboard lives on the stack of this turn, so the global pointer is cleared before the
    // object goes.
    fKeyboard = nullptr;
  }
}

TEST_F(AppMainTest, TheTutorTakesItsSizeFromTheStoredLabels) {
  TRegIniFile reg;
  // The settings must be stored before create_windows(), since the tutor takes them in its
  // start-up. The sizes are stored as text, so "412" has to come back as the number 412.
  reg.WriteString(u"SetUp", u"TutorWidth", u"412");
  reg.WriteString(u"SetUp", u"TutorHeight", u"366");
  reg.WriteInteger(u"SetUp", u"ExerciseLevel", 3);
  create_windows();
  EXPECT_EQ(fTutor->Width(), 412);
  EXPECT_EQ(fTutor->Height(), 366);
  EXPECT_EQ(fTutor->pc_level->ActivePage(), fTutor->ts_level3);
  EXPECT_EQ(fTutor->mast_path, install_.dir() + "/voice/lv_mast.mp3");
}

TEST_F(AppMainTest, WithoutInstallationTheTutorDoesNotStart) {
  TRegIniFile().DeleteKey(u"2.0", u"INSTALLDIR");
  // A width is stored although the tutor must not use it: without it, the check for a width other
  // than 412 below would prove nothing.
  TRegIniFile().WriteString(u"SetUp", u"TutorWidth", u"412");
  create_windows();
  EXPECT_EQ(fMain->PageControl2->ActivePage(), fMain->ts_notice);
  EXPECT_NE(fTutor->Width(), 412);
  EXPECT_TRUE(fTutor->lbLevel0->Count() == 0);
}

}  // namespace
