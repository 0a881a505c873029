// The page head and its span openers follow the detail font size.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "view/page_head.h"

namespace {

// Three sizes come from the one setting: the size itself for Japanese, one point more for Russian
// and the body text, and two more in FontSizePt2.
TEST(PageHeadTest, DefaultSizeGivesTheWholeHead) {
  TfMain m;
  m.ud_font_size->SetPosition(10);
  s_html_head(m);
  EXPECT_EQ(m.FontSizePt, u"10");
  EXPECT_EQ(m.FontSizePt1, u"11");
  EXPECT_EQ(m.FontSizePt2, u"12");
  EXPECT_EQ(m.JpSpanOpener, u"<span lang=JP style='font-size:10pt;font-family:MS Gothic'>");
  EXPECT_EQ(m.RuSpanOpener, u"<span lang=RU style='font-size:11pt;font-family:Arial'>");
  EXPECT_EQ(m.PageHead,
            u"<html><head><meta http-equiv=Content-Type content=text/html; charset=utf-8><style><!--"
            u"p.MsoNormal, li.MsoNormal, div.MsoNormal{mso-style-parent:;margin:0mm;margin-bottom:.0001pt;"
            u"text-align:justify;text-justify:inter-ideograph;mso-pagination:none;font-size:11pt;"
            u"font-family:Arial;mso-bidi-font-size:11pt;mso-font-kerning:1.0pt;}--><title>virelko</title>"
            u"</style></head><body>");
}

// The same form is used twice, so texts that were added to instead of rebuilt would show up. Size
// 14 gives 14, 15 and 16.
TEST(PageHeadTest, ANewSizeRebuildsEveryText) {
  TfMain m;
  m.ud_font_size->SetPosition(10);
  s_html_head(m);
  m.ud_font_size->SetPosition(14);
  s_html_head(m);
  EXPECT_EQ(m.FontSizePt2, u"16");
  EXPECT_EQ(m.JpSpanOpener, u"<span lang=JP style='font-size:14pt;font-family:MS Gothic'>");
  EXPECT_NE(m.PageHead.find(u"font-size:15pt;font-family:Arial;mso-bidi-font-size:15pt;"), UnicodeString::npos);
  // 11pt was the body size of the first head; finding it here would mean that part of the old text
  // survived.
  EXPECT_EQ(m.PageHead.find(u"11pt"), UnicodeString::npos);
}

TEST(SpanCyrillicTest, PutsEveryOtherRunIntoTheJapaneseSpan) {
  TfMain m;
  m.ud_font_size->SetPosition(10);
  // span_cyrillic takes its opener from the form, so the head has to be built first.
  s_html_head(m);
  const UnicodeString jp = m.JpSpanOpener;
  struct Case {
    UnicodeString text;
    UnicodeString expected;
  };
  // Only Cyrillic letters stay outside the span. A space counts as the other kind, even between
  // two Russian words, and markup is escaped within the run. ё and Ё lie outside the contiguous
  // block from А to я, hence a case of their own.
  const Case cases[] = {
      {u"", u""},
      {u"ёлкаЁЛКА", u"ёлкаЁЛКА"},
      {u"дом家", u"дом" + jp + u"家</span>"},
      {u"家дом", jp + u"家</span>дом"},
      {u"новый дом", u"новый" + jp + u" </span>дом"},
      {u"Россия の首都", u"Россия" + jp + u" の首都</span>"},
      {u"дом <b>&", u"дом" + jp + u" &lt;b&gt;&amp;</span>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnicodeToUtf8(span_cyrillic(m, c.text)), UnicodeToUtf8(c.expected)) << UnicodeToUtf8(c.text);
  }
}

}  // namespace
