// The browser control on local page files: reload, anchors, links and frames.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/user_actions.h"
#include "platform/webbrowser.h"
#include "tests/support/temp_dir.h"

namespace {

// Each test gets its own folder, form and browser control. The member order matters: form_ is
// built before browser_, whose constructor takes its address, and dir_, declared first, is
// destroyed last. The fixture does not delete browser_ itself; the control is handed to form_ on
// creation.
class BrowserTest : public testing::Test {
 protected:
  BrowserTest() : form_(nullptr, u"fMain"), browser_(new TWebBrowser(&form_, &form_, u"WebBrowser1")) {
    browser_->SetAlign(alClient);
  }
  static bool shows(const UnicodeString& text, const char16_t* part) { return text.find(part) != UnicodeString::npos; }
  TempDir dir_;
  TForm form_;
  TWebBrowser* browser_;
};

TEST_F(BrowserTest, ShowsWhatThePageFileHoldsNow) {
  // This version starts with a UTF-8 byte order mark and the rewritten one below has none; the
  // Cyrillic text must come out right from both.
  const std::string page = dir_.write("samp0.htm", "\xEF\xBB\xBF<html><body><p>первая страница</p></body></html>");
  browser_->Navigate(Utf8ToUnicode(page));
  EXPECT_TRUE(shows(browser_->DocumentText(), u"первая страница"));
  EXPECT_EQ(browser_->LocationURL(), u"file://" + Utf8ToUnicode(page));
  dir_.write("samp0.htm", "<html><body><p>вторая 二番目</p><script>document.write('x')</script></body></html>");
  browser_->Navigate(Utf8ToUnicode(page));
  EXPECT_TRUE(shows(browser_->DocumentText(), u"вторая 二番目")) << "a page rewritten under its name is read anew";
  EXPECT_FALSE(shows(browser_->DocumentText(), u"document.write")) << "scripts are neither run nor shown";
  // No file of this name was written, so the text must become empty instead of staying that of the
  // previous page.
  browser_->Navigate(Utf8ToUnicode(dir_.file("missing.htm")));
  EXPECT_TRUE(browser_->DocumentText().empty());
  browser_->Navigate(u"about:blank");
  EXPECT_TRUE(browser_->DocumentText().empty());
  EXPECT_EQ(browser_->LocationURL(), u"about:blank");
}

TEST_F(BrowserTest, FollowsAnchorsAndLinksBetweenLocalPages) {
  dir_.write("a.htm", "<html><body><a href=\"b.htm#m2\">to b</a><a name=\"top\"></a></body></html>");
  dir_.write("b.htm", "<html><body><p>страница b</p><a name=\"m2\"></a><p>метка</p></body></html>");
  browser_->Navigate(u"file://" + Utf8ToUnicode(dir_.file("a.htm")));
  // The link is relative, so it is resolved against the folder of a.htm, the page shown now.
  browser_->FollowLink(u"b.htm#m2");
  EXPECT_TRUE(shows(browser_->DocumentText(), u"страница b"));
  EXPECT_EQ(browser_->LocationURL(), u"file://" + Utf8ToUnicode(dir_.file("b.htm")) + u"#m2");
  // A bare fragment keeps the current page and replaces the old fragment: b.htm#m2 becomes
  // b.htm#top, although the anchor top exists only in a.htm.
  browser_->FollowLink(u"#top");
  EXPECT_EQ(browser_->LocationURL(), u"file://" + Utf8ToUnicode(dir_.file("b.htm")) + u"#top");
}

TEST_F(BrowserTest, FramesetShowsFramesAndLinksOpenInTheNamedFrame) {
  // The frame attributes come double-quoted, single-quoted and unquoted, and all three forms have
  // to be read.
  dir_.write("sample.htm",
             "<html><frameset cols=\"50%,50%\"><frame name=\"sent\" src=\"samp2.htm\">"
             "<frame name='dic' src=samp1.htm></frameset></html>");
  dir_.write("samp2.htm", "<html><body><a href=\"samp3.htm#m1\" target=\"dic\">дом</a></body></html>");
  dir_.write("samp1.htm", "<html><body>чтения</body></html>");
  dir_.write("samp3.htm", "<html><body><a name=m1></a>(1) дом — 家</body></html>");
  browser_->Navigate(Utf8ToUnicode(dir_.file("sample.htm")));
  EXPECT_EQ(browser_->FrameNames(), (std::vector<UnicodeString>{u"sent", u"dic"}));
  EXPECT_TRUE(shows(browser_->FrameText(u"dic"), u"чтения"));
  // The click happens in frame sent, but the link carries the target dic, so samp3.htm replaces
  // samp1.htm there.
  UserClickLink(browser_, u"samp3.htm#m1", u"sent");
  EXPECT_TRUE(shows(browser_->FrameText(u"dic"), u"дом — 家")) << "the link's target named the frame";
  EXPECT_TRUE(shows(browser_->FrameText(u"sent"), u"дом")) << "the frame with the link stays";
  EXPECT_EQ(browser_->FrameLocation(u"dic"), u"file://" + Utf8ToUnicode(dir_.file("samp3.htm")) + u"#m1");
  // The control's own address stays that of the frameset page; the link changes just the frame's
  // location.
  EXPECT_EQ(browser_->LocationURL(), u"file://" + Utf8ToUnicode(dir_.file("sample.htm")));
  // A link without a target, or with "_self", stays in its own frame.
  browser_->FollowLink(u"samp1.htm", u"_self", u"dic");
  EXPECT_TRUE(shows(browser_->FrameText(u"dic"), u"чтения"));
  EXPECT_EQ(browser_->FrameNames().size(), 2u);
}

}  // namespace
