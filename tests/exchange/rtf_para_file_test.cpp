// The one-paragraph rich-text file of the detail view's rows.
#include "exchange/rtf_para_file.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/startup.h"
#include "platform/exceptions.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"
#include "tests/support/temp_dir.h"

namespace {

// Gives each test its own temporary folder and a TfMain of which the fixture sets just the head
// and the target path.
class RtfParaFileTest : public testing::Test {
 protected:
  RtfParaFileTest() {
    m_.rtf_head = kRtfHead;
    m_.path_sample = dir_.file("sample");
  }
  TempDir dir_;
  TfMain m_;
};

TEST_F(RtfParaFileTest, WritesTheHeadTheLanguageAndTheBoldBody) {
  // The older content is longer than the new file, so the exact comparison also shows that none of
  // it stays behind.
  dir_.write("sample", std::string(4000, 'x'));
  EXPECT_EQ(f_rtf_para_file(m_, "\\uc1\\u1076\\'20", 0, "22"), m_.path_sample);
  EXPECT_EQ(TempDir::read(m_.path_sample),
            std::string(kRtfHead) + "\\lang1049\\f0\\fs22\\b\\uc1\\u1076\\'20\\b0\\par}\r\n");
  // Flag 1 turns language 1049 into 1041 and \f0 into \f1; the size is in half points, so 36 means
  // 18 points.
  f_rtf_para_file(m_, "x", 1, "36");
  EXPECT_EQ(TempDir::read(m_.path_sample), std::string(kRtfHead) + "\\lang1041\\f1\\fs36\\bx\\b0\\par}\r\n");
}

TEST_F(RtfParaFileTest, TheJapaneseFlagShowsInTheJapaneseFace) {
  f_rtf_para_file(m_, "\\uc1\\u23478\\'20", 1, "22");
  TForm form(nullptr, u"fRow");
  auto* row = new TRichEdit(&form, &form, u"re_row");
  row->LoadFromFile(m_.path_sample);
  EXPECT_EQ(row->Text(), u"家");
  row->SetSelStart(0);
  EXPECT_EQ(row->SelAttributes().Name(), u"MS Gothic");
  EXPECT_EQ(row->SelAttributes().Charset(), 128);
  EXPECT_TRUE(row->SelAttributes().Style().Contains(fsBold));
}

TEST_F(RtfParaFileTest, AnUnwritableFolderRaisesTheFileError) {
  m_.path_sample = dir_.file("missing/sample");
  EXPECT_THROW(f_rtf_para_file(m_, "x", 0, "22"), EFOpenError);
}

}  // namespace
