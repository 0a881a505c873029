// The smaller windows' text tables name their controls; one routine applies them.
#include "app/named_captions.h"

#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/stdctrls.h"

namespace {

// clang-format off
// control     Japanese  English
constexpr NamedText kTexts[] = {
  {u"",        u"窓",     u"Window"},
  {u"b_ok",    u"了解",   u"OK"},
  {u"missing", u"無",     u"None"},
};
// clang-format on

TEST(NamedCaptions, EachNamedControlAndTheWindowGetTheTextOfTheLanguage) {
  struct Case {
    int language;
    UnicodeString window;
    UnicodeString button;
  };
  // Language 1 is Japanese; every other value is English.
  const Case cases[] = {{1, u"窓", u"了解"}, {0, u"Window", u"OK"}, {2, u"Window", u"OK"}};
  for (const Case& c : cases) {
    TForm form(nullptr, u"fTest");
    auto* ok = new TButton(&form, &form, u"b_ok");
    set_named_captions(form, kTexts, c.language);
    EXPECT_EQ(form.Caption(), c.window) << c.language;
    EXPECT_EQ(ok->Caption(), c.button) << c.language;
    EXPECT_EQ(ok->Hint(), u"") << c.language;

    set_named_hints(form, kTexts, c.language);
    EXPECT_EQ(ok->Hint(), c.button) << c.language;
    EXPECT_TRUE(ok->ShowHint()) << c.language;
  }
}

}  // namespace
