#include "number_fixture.h"

namespace number_test {

UnicodeString plain(const UnicodeString& html) {
  UnicodeString text;
  bool in_tag = false;
  for (size_t i = 0; i < html.size(); ++i) {
    const char16_t c = html[i];
    if (in_tag) {
      in_tag = c != u'>';
      continue;
    }
    if (c == u'<') {
      // A line break reads as a space between words; other tags join what stands around them.
      if (html.compare(i, 4, u"<br>") == 0) text += u' ';
      in_tag = true;
    } else if (html.compare(i, 6, u"&nbsp;") == 0) {
      text += u' ';
      i += 5;
    } else {
      text += c;
    }
  }
  UnicodeString collapsed;
  for (char16_t c : text) {
    if (c == u' ' && (collapsed.empty() || collapsed.back() == u' ')) continue;
    collapsed += c;
  }
  if (!collapsed.empty() && collapsed.back() == u' ') collapsed.pop_back();
  return collapsed;
}

}  // namespace number_test
