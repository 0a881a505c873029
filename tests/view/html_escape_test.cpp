#include "view/html_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlEscape, WritesMarkupCharactersAsReferencesAndKeepsTheRest) {
  struct Case {
    UnicodeString text;
    UnicodeString expected;
  };
  const Case cases[] = {
      {u"", u""},
      {u"дом 家", u"дом 家"},
      {u"<b>&</b>", u"&lt;b&gt;&amp;&lt;/b&gt;"},
      {u"a=\"1\" b='2'", u"a=&quot;1&quot; b=&#39;2&#39;"},
      // An existing reference is text like any other: its ampersand is escaped again.
      {u"&lt;", u"&amp;lt;"},
  };
  for (const Case& c : cases) EXPECT_EQ(html_escape(c.text), c.expected) << UnicodeToUtf8(c.text);
}

}  // namespace
