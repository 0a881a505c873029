#include "view/page_head.h"

#include "app/main_form.h"

void s_html_head(TfMain& m) {
  const int size = m.ud_font_size->Position();
  m.FontSizePt = IntToStr(size);
  m.FontSizePt1 = IntToStr(size + 1);
  m.FontSizePt2 = IntToStr(size + 2);

  // The title stands inside the style element, after the comment that holds the rule.
  m.PageHead = u"<html>";
  m.PageHead += u"<head>";
  m.PageHead += u"<meta http-equiv=Content-Type content=text/html; charset=utf-8>";
  m.PageHead += u"<style>";
  m.PageHead += u"<!--";
  m.PageHead += u"p.MsoNormal, li.MsoNormal, div.MsoNormal";
  m.PageHead += u"{mso-style-parent:;";
  m.PageHead += u"margin:0mm;";
  m.PageHead += u"margin-bottom:.0001pt;";
  m.PageHead += u"text-align:justify;";
  m.PageHead += u"text-justify:inter-ideograph;";
  m.PageHead += u"mso-pagination:none;";
  m.PageHead += u"font-size:" + m.FontSizePt1 + u"pt;font-family:Arial;";
  m.PageHead += u"mso-bidi-font-size:" + m.FontSizePt1 + u"pt;";
  m.PageHead += u"mso-font-kerning:1.0pt;}";
  m.PageHead += u"-->";
  m.PageHead += u"<title>virelko</title>";
  m.PageHead += u"</style>";
  m.PageHead += u"</head>";
  m.PageHead += u"<body>";

  m.JpSpanOpener = u"<span lang=JP style='font-size:" + m.FontSizePt + u"pt;font-family:MS Gothic'>";
  m.RuSpanOpener = u"<span lang=RU style='font-size:" + m.FontSizePt1 + u"pt;font-family:Arial'>";
}
