/*
 * Reduces page HTML to its visible text in two passes: the first drops tags and turns
 * line-breaking ones and "&nbsp;" into spaces, the second folds runs of spaces and trims the ends.
 */
#include "number_fixture.h"

namespace number_test {

namespace {

// Tags after which the text goes on in another line or cell.
bool breaks_text(const UnicodeString& tag) {
  // Closing tags count as well: for "</td>" the name starts at index 2, for "<td>" at index 1.
  const size_t start = tag.size() > 1 && tag[1] == u'/' ? 2 : 1;
  const size_t end = tag.find_first_of(u" >", start);
  const UnicodeString name = LowerCase(tag.substr(start, end - start));
  return name == u"br" || name == u"td" || name == u"tr" || name == u"p" || name == u"table";
}

}  // namespace

UnicodeString plain(const UnicodeString& html) {
  UnicodeString text;
  for (size_t i = 0; i < html.size(); ++i) {
    if (html[i] == u'<') {
      const size_t close = html.find(u'>', i);
      // A "<" that is never closed ends the text there.
      if (close == UnicodeString::npos) break;
      if (breaks_text(html.substr(i, close - i + 1))) text += u' ';
      i = close;
    } else if (html.compare(i, 6, u"&nbsp;") == 0) {
      text += u' ';
      // Five more characters, and the loop's own step makes the six of "&nbsp;".
      i += 5;
    } else {
      text += html[i];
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
