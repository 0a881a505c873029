/*
 * Turns the chosen font size into strings kept on the main form and wraps mixed text with one of
 * them. span_cyrillic copies JpSpanOpener as it stands, so a new size reaches its spans after
 * s_html_head has run.
 */
#include "view/page_head.h"

#include "app/main_form.h"
#include "view/html_escape.h"
#include "view/russian_letters.h"

void s_html_head(TfMain& m) {
  const int size = m.ud_font_size->Position();
  m.FontSizePt = IntToStr(size);
  m.FontSizePt1 = IntToStr(size + 1);
  m.FontSizePt2 = IntToStr(size + 2);

  // The title stands inside the style element, after the comment that holds the rule.
  m.PageHead = u"<html>"
               u"<head>"
               u"<meta http-equiv=Content-Type content=text/html; charset=utf-8>"
               u"<style>"
               u"<!--"
               u"p.MsoNormal, li.MsoNormal, div.MsoNormal"
               u"{mso-style-parent:;"
               u"margin:0mm;"
               u"margin-bottom:.0001pt;"
               u"text-align:justify;"
               u"text-justify:inter-ideograph;"
               u"mso-pagination:none;"
               u"font-size:" + m.FontSizePt1 + u"pt;font-family:Arial;"
               u"mso-bidi-font-size:" + m.FontSizePt1 + u"pt;"
               u"mso-font-kerning:1.0pt;}"
               u"-->"
               u"<title>virelko</title>"
               u"</style>"
               u"</head>"
               u"<body>";

  // At position 10 Japanese text gets 10pt and Russian 11pt, the size of the page style.
  m.JpSpanOpener = u"<span lang=JP style='font-size:" + m.FontSizePt + u"pt;font-family:MS Gothic'>";
  m.RuSpanOpener = u"<span lang=RU style='font-size:" + m.FontSizePt1 + u"pt;font-family:Arial'>";
}

UnicodeString span_cyrillic(TfMain& m, const UnicodeString& text) {
  UnicodeString out;
  bool in_span = false;
  for (char16_t c : text) {
    // In "да, нет" the comma opens a span, the space stays inside it, and н closes it before being
    // written itself.
    const bool russian = is_ru_letter(c);
    if (!russian && !in_span) out += m.JpSpanOpener;
    if (russian && in_span) out += u"</span>";
    in_span = !russian;
    out += html_escape(UnicodeString(1, c));
  }
  // A text that ends in a character other than a Russian letter still has its span open here.
  if (in_span) out += u"</span>";
  return out;
}
