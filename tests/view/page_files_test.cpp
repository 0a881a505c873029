// Page files: written whole as UTF-8 with its mark, shown in the control of their kind; and the
// numbering switch of the sentence page.
#include "view/page_files.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "platform/exceptions.h"
#include "platform/user_actions.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/installation.h"
#include "wordforms/henka_form.h"

namespace {

class PageFilesTest : public testing::Test {
 protected:
  PageFilesTest() {
    // The folder is given with its closing slash, as in the missing folder used below.
    m_.install_dir = dir_.path() + "/";
    // fHenka is a global pointer, and kind 5 shows its page in that form's browser. The destructor
    // resets it, because henka_ dies with the fixture and the pointer would otherwise dangle into
    // the next test.
    fHenka = &henka_;
  }
  ~PageFilesTest() override { fHenka = nullptr; }

  UnicodeString url(const std::string& name) const { return u"file://" + Utf8ToUnicode(dir_.file(name)); }

  // Declared first and so destroyed last: the folder outlives the forms that show pages from it.
  TempDir dir_;
  TfMain m_;
  TfHenka henka_{nullptr};
};

TEST_F(PageFilesTest, SavesTheMarkThePageAndOneLineBreak) {
  f_html_save(m_, u"<p>дом 家</p>", "samp2.htm");
  EXPECT_EQ(TempDir::read(dir_.file("samp2.htm")), "\xEF\xBB\xBF<p>дом 家</p>\r\n");
}

TEST_F(PageFilesTest, ALongerOldFileLeavesNoTail) {
  // The new file has 16 bytes: 3 for the mark, 11 for the page and 2 for the line break. Written
  // over the old one without truncation, it would be followed by 4984 x's.
  dir_.write("samp2.htm", std::string(5000, 'x'));
  f_html_save(m_, u"<p>да</p>", "samp2.htm");
  EXPECT_EQ(TempDir::read(dir_.file("samp2.htm")), "\xEF\xBB\xBF<p>да</p>\r\n");
}

TEST_F(PageFilesTest, AnUnwritableFolderRaisesTheFileErrorAndShowsNothing) {
  // A first page that succeeds gives the control something to keep. The second call has to fail at
  // the file, before the control is sent anywhere.
  s_samp_page(m_, u"<p>первая</p>", 1);
  m_.install_dir = dir_.path() + "/missing/";
  EXPECT_THROW(s_samp_page(m_, u"<p>вторая</p>", 1), EFOpenError);
  EXPECT_EQ(m_.wbTrans->LocationURL(), url("samp2.htm")) << "the control still shows the page before";
  EXPECT_NE(m_.wbTrans->DocumentText().find(u"первая"), UnicodeString::npos);
}

TEST_F(PageFilesTest, EveryKindWritesItsFileAndShowsItInItsControl) {
  struct Case {
    int kind;
    const char* file;
    TWebBrowser* shown;  // nullptr: written only
  };
  const Case cases[] = {
      {1, "samp2.htm", m_.wbTrans},      {5, "samp3.htm", henka_.WebBrowser1}, {3, "samp0.htm", nullptr},
      {4, "samp0.htm", nullptr},         {0, "samp0.htm", m_.WebBrowser1},    {7, "samp0.htm", m_.WebBrowser1},
  };
  for (const Case& c : cases) {
    // Every control starts from a blank page, so the check below also catches a page shown in a
    // control of another kind.
    for (TWebBrowser* b : {m_.wbTrans, henka_.WebBrowser1, m_.WebBrowser1}) b->Navigate(u"about:blank");
    // Four of the kinds share samp0.htm. The number in the text keeps a file left by an earlier
    // case from passing for this one.
    const UnicodeString page = u"<p>страница " + IntToStr(c.kind) + u"</p>";
    s_samp_page(m_, page, c.kind);
    EXPECT_EQ(TempDir::read(dir_.file(c.file)), "\xEF\xBB\xBF" + UnicodeToUtf8(page) + "\r\n") << c.kind;
    for (TWebBrowser* b : {m_.wbTrans, henka_.WebBrowser1, m_.WebBrowser1}) {
      EXPECT_EQ(b->LocationURL(), b == c.shown ? url(c.file) : u"about:blank") << c.kind << " " << UnicodeToUtf8(b->Name());
    }
  }
}

// The sentence page of three words, in its numbered form, with text between the entries.
const UnicodeString kNumbered =
    u"<p class=MsoNormal><a name=#1>Я</a><a href=samp1.htm#1 target=dic>(1)</a> "
    u"<a name=#2>читаю</a><a href=samp1.htm#2 target=dic>(2)</a>, <span lang=JP>読む</span> "
    u"<a name=#3a>книгу</a><a href=samp1.htm#3a target=dic>(3a)</a>.</p>";
// The link moves from the bracketed number to the word, and the name anchor disappears. The key in
// the address, such as 3a, is what remains to rebuild the number from; text between the entries
// stays as it is.
const UnicodeString kPlain =
    u"<p class=MsoNormal><a href=samp1.htm#1 target=dic>Я</a> "
    u"<a href=samp1.htm#2 target=dic>читаю</a>, <span lang=JP>読む</span> "
    u"<a href=samp1.htm#3a target=dic>книгу</a>.</p>";

class NumberDisplayTest : public PageFilesTest {
 protected:
  // The base constructor has already run, so the folder exists and install_dir points to it.
  NumberDisplayTest() { dictbuild::copy_fixed_files(dictbuild::fixed_files_dir(), dir_.path()); }
  std::string samp0() const { return TempDir::read(dir_.file("samp0.htm")); }
  static std::string saved(const UnicodeString& page) { return "\xEF\xBB\xBF" + UnicodeToUtf8(page) + "\r\n"; }
};

TEST_F(NumberDisplayTest, SwitchesBetweenNumberedAndPlainLinks) {
  m_.sample_html = kNumbered;
  // The caption is the state of the switch: ON means that numbers are shown, and a click from
  // there gives plain links.
  m_.bNumDisp->SetCaption(u"ON");
  m_.bNumDispClick(nullptr);
  EXPECT_EQ(m_.bNumDisp->Caption(), u"OFF");
  EXPECT_EQ(UnicodeToUtf8(m_.sample_html), UnicodeToUtf8(kPlain));
  EXPECT_EQ(samp0(), saved(kPlain));
  // The control shows the frame page, not samp0.htm directly; samp0.htm appears in its sentence
  // frame.
  EXPECT_EQ(m_.WebBrowser1->LocationURL(), url("sample.htm"));

  // Starts from the plain page that the first click left in sample_html, so the numbers have to
  // come from the links.
  m_.bNumDispClick(nullptr);
  EXPECT_EQ(m_.bNumDisp->Caption(), u"ON");
  EXPECT_EQ(samp0(), saved(kNumbered)) << "the second click gives the numbered page back byte for byte";
}

TEST_F(NumberDisplayTest, AnEmptyPageDoesNothing) {
  m_.bNumDisp->SetCaption(u"ON");
  m_.bNumDispClick(nullptr);
  EXPECT_EQ(m_.bNumDisp->Caption(), u"ON");
  EXPECT_FALSE(file_exists(dir_.file("samp0.htm")));
}

TEST_F(NumberDisplayTest, APageWithoutLinksChangesOnlyTheCaption) {
  // The anchor is never closed, so it must be passed over as text, as must the bare digits.
  const UnicodeString page = u"<p class=MsoNormal>12 + 5 = 17 <a name=#1 cut short</p>";
  m_.sample_html = page;
  for (const char16_t* caption : {u"OFF", u"ON"}) {
    m_.bNumDispClick(nullptr);
    EXPECT_EQ(m_.bNumDisp->Caption(), caption);
    EXPECT_EQ(samp0(), saved(page));
  }
}

TEST_F(NumberDisplayTest, ALinkOpensItsReadingInTheDicFrame) {
  dir_.write("samp1.htm", "\xEF\xBB\xBF<html><body><a name=1></a>я<a name=2></a>читать<a name=3a></a>книга</body></html>");
  m_.sample_html = kNumbered;
  m_.bNumDisp->SetCaption(u"ON");
  m_.bNumDispClick(nullptr);
  ASSERT_EQ(m_.WebBrowser1->FrameNames(), (std::vector<UnicodeString>{u"sentence", u"dic"}));
  // Here the target frame is given by the caller. The user's click below gives none, so it reaches
  // dic only through the target written in the link.
  m_.WebBrowser1->FollowLink(u"samp1.htm#2", u"dic", u"sentence");
  EXPECT_EQ(m_.WebBrowser1->FrameLocation(u"dic"), url("samp1.htm") + u"#2");
  UserClickLink(m_.WebBrowser1, u"samp1.htm#3a", u"sentence");
  EXPECT_EQ(m_.WebBrowser1->FrameLocation(u"dic"), url("samp1.htm") + u"#3a") << "the page's own link names the frame";
  EXPECT_EQ(m_.WebBrowser1->FrameLocation(u"sentence"), url("samp0.htm"));
}

}  // namespace
