/*
 * Builds a new string in one pass over the input, so the ampersands of the references it adds are
 * not escaped again.
 */
#include "view/html_escape.h"

UnicodeString html_escape(const UnicodeString& text) {
  UnicodeString out;
  out.reserve(text.size());
  for (char16_t c : text) {
    switch (c) {
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'&': out += u"&amp;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\'': out += u"&#39;"; break;
      default: out += c;
    }
  }
  return out;
}
