// Grabs the number pages of the main window and the case tables in the word-forms window to PNG
// files for a person to look at (the tables' labels, cells and titles). The files go to
// $VIRELKO_GRAB_DIR when it is set, else to a temporary folder. Run on a real display
// (QT_QPA_PLATFORM=xcb) to see what a user sees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "number_fixture.h"
#include "numbers/number_input.h"
#include "platform/forms.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "view/page_files.h"
#include "wordforms/henka_form.h"

namespace number_test {
namespace {

constexpr int kWordFormsPage = 5;  // s_samp_page kind: samp3.htm in the word-forms window

TEST_F(NumberTest, WindowGrabOfNumberPagesAndCaseTables) {
  const char* wanted = std::getenv("VIRELKO_GRAB_DIR");
  TempDir temp;
  const std::filesystem::path dir = wanted != nullptr ? std::filesystem::path(wanted) : std::filesystem::path(temp.path());
  std::filesystem::create_directories(dir);
  TfHenka henka(nullptr);
  fHenka = &henka;
  m.cbDecimTblDisp->SetChecked(true);
  m.Show();
  struct Grab {
    const char16_t* text;
    const char* name;
  };
  const Grab grabs[] = {{u"21", "21"}, {u"2", "2"}, {u"22", "22"}, {u"3", "3"}, {u"125", "125"},
                        {u"21000000", "21000000"}, {u"5-й", "5th"}, {u"3,14", "3_14"}};
  for (const Grab& g : grabs) {
    henka.SetWidth(330);
    henka.SetHeight(296);
    const UnicodeString body = s_num_henka(m, g.text);
    ASSERT_FALSE(body.empty()) << g.name;
    Application->ProcessMessages();
    const auto page_png = dir / (std::string("page_") + g.name + ".png");
    EXPECT_TRUE(m.GrabToPng(page_png.string())) << page_png;
    s_samp_page(m, m.PageHead + u"<p class=MsoNormal>" + body + u"</p></body></html>", kWordFormsPage);
    henka.Show();
    // The browser shows a new page in a view of its own, which the event loop puts on screen.
    Application->ProcessMessages();
    const auto tables_png = dir / (std::string("tables_") + g.name + ".png");
    EXPECT_TRUE(henka.GrabToPng(tables_png.string())) << tables_png;
    EXPECT_EQ(read_file(tables_png.string()).substr(0, 8), "\x89PNG\r\n\x1a\n") << tables_png;
  }
  henka.Hide();
  fHenka = nullptr;
}

}  // namespace
}  // namespace number_test
