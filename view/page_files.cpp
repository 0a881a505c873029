#include "view/page_files.h"

#include <string_view>

#include "app/main_form.h"
#include "platform/classes.h"
#include "wordforms/henka_form.h"

namespace {

// The control that shows the pages of a kind; nullptr for the kinds that are written only (and for
// the word-forms window before it exists).
TWebBrowser* browser_of_kind(TfMain& m, int kind) {
  switch (kind) {
    case 1: return m.wbTrans;
    case 5: return fHenka != nullptr ? fHenka->WebBrowser1 : nullptr;
    case 3:
    case 4: return nullptr;
    default: return m.WebBrowser1;
  }
}

const char* file_of_kind(int kind) {
  switch (kind) {
    case 1: return "samp2.htm";
    case 5: return "samp3.htm";
    default: return "samp0.htm";
  }
}

// The sentence page's two link forms (N a word's label, TEXT the word as typed):
//   numbered  "<a name=#N>TEXT</a><a href=samp1.htm#N target=dic>(N)</a>"
//   plain     "<a href=samp1.htm#N target=dic>TEXT</a>"
constexpr std::u16string_view kNameOpen = u"<a name=#";
constexpr std::u16string_view kHrefOpen = u"<a href=samp1.htm#";
constexpr std::u16string_view kTarget = u" target=dic>";
constexpr std::u16string_view kClose = u"</a>";

UnicodeString number_link(const UnicodeString& label) {
  return UnicodeString(kHrefOpen) + label + UnicodeString(kTarget) + u"(" + label + u")" + UnicodeString(kClose);
}

// The end (one past) of `what` found at or after `from` in text; npos when it is not there.
size_t end_of(const UnicodeString& text, std::u16string_view what, size_t from) {
  const size_t at = text.find(what, from);
  return at == UnicodeString::npos ? at : at + what.size();
}

// Rewrites every entry of `page` that begins with `opener` by `convert_entry`, which gets the page
// and the position right after the opener, appends the entry's new form and returns the position
// after the old one, or npos when the entry is cut short. Text between entries, and an entry cut
// short with everything after it, are copied unchanged.
template <typename ConvertEntry>
UnicodeString convert_links(const UnicodeString& page, std::u16string_view opener, ConvertEntry convert_entry) {
  UnicodeString out;
  size_t pos = 0;
  while (true) {
    const size_t at = page.find(opener, pos);
    if (at == UnicodeString::npos) break;
    UnicodeString entry;
    const size_t next = convert_entry(page, at + opener.size(), entry);
    if (next == UnicodeString::npos) break;
    out.append(page, pos, at - pos);
    out += entry;
    pos = next;
  }
  out.append(page, pos, UnicodeString::npos);
  return out;
}

UnicodeString numbered_to_plain_links(const UnicodeString& page) {
  return convert_links(page, kNameOpen, [](const UnicodeString& p, size_t from, UnicodeString& entry) {
    const size_t label_end = p.find(u'>', from);
    if (label_end == UnicodeString::npos) return UnicodeString::npos;
    const size_t text_end = end_of(p, kClose, label_end + 1);  // the word and its closing tag
    if (text_end == UnicodeString::npos) return UnicodeString::npos;
    const size_t number_end = end_of(p, kClose, text_end);     // the "(N)" link, dropped
    if (number_end == UnicodeString::npos) return UnicodeString::npos;
    entry = UnicodeString(kHrefOpen) + p.substr(from, label_end - from) + UnicodeString(kTarget) +
            p.substr(label_end + 1, text_end - label_end - 1);
    return number_end;
  });
}

UnicodeString plain_to_numbered_links(const UnicodeString& page) {
  return convert_links(page, kHrefOpen, [](const UnicodeString& p, size_t from, UnicodeString& entry) {
    const size_t label_end = p.find(u' ', from);
    if (label_end == UnicodeString::npos) return UnicodeString::npos;
    const size_t tag_end = p.find(u'>', label_end);
    if (tag_end == UnicodeString::npos) return UnicodeString::npos;
    const size_t text_end = end_of(p, kClose, tag_end + 1);
    if (text_end == UnicodeString::npos) return UnicodeString::npos;
    const UnicodeString label = p.substr(from, label_end - from);
    entry = UnicodeString(kNameOpen) + label + u">" + p.substr(tag_end + 1, text_end - tag_end - 1) + number_link(label);
    return text_end;
  });
}

}  // namespace

void f_html_save(TfMain& m, const UnicodeString& page, const AnsiString& file_name) {
  TStringList file;
  file.Add(page);
  file.SaveToFile(m.install_dir + file_name, TEncoding::UTF8());
}

void s_samp_show(TfMain& m, const AnsiString& file_name, int kind) {
  TWebBrowser* browser = browser_of_kind(m, kind);
  if (browser != nullptr) browser->Navigate(Utf8ToUnicode(m.install_dir + file_name));
}

void s_samp_page(TfMain& m, const UnicodeString& page, int kind) {
  const char* file_name = file_of_kind(kind);
  f_html_save(m, page, file_name);
  s_samp_show(m, file_name, kind);
}

// The sample page is the sentence search's page (sample_html); it is rewritten in the other link
// form, saved as samp0.htm and shown again through the installed frame page.
void TfMain::bNumDispClick(TObject*) {
  if (sample_html.empty()) return;
  if (bNumDisp->Caption() == u"ON") {
    bNumDisp->SetCaption(u"OFF");
    sample_html = numbered_to_plain_links(sample_html);
  } else {
    bNumDisp->SetCaption(u"ON");
    sample_html = plain_to_numbered_links(sample_html);
  }
  f_html_save(*this, sample_html, "samp0.htm");
  s_samp_show(*this, "sample.htm", 0);
}
