// What the builder stores must agree with what the program's routines give: the Russian key and
// capital mask of a marked word (the builder takes off the stress marks first), and the
// dictionary-form code of each part of speech, which the builder works out itself because the
// store's routine needs a main window, which the builder does not make.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "store/keys.h"
#include "store/pos_codes.h"
#include "tools/dictbuild/encode.h"
#include "tools/dictbuild/model.h"

namespace dictbuild {
namespace {

TEST(StoreAgreementTest, RussianKeysAndCapitalMasks) {
  TfMain m;
  for (const char16_t* word : {u"Москва'", u"ЁЛКА", u"Ёлка", u"ёлка", u"США", u"кто'-нибу'дь", u"До",
                               u"ЭТОТ-ОЧЕНЬ-ДЛИННЫЙ-ТЕКСТ-ИЗ-БОЛЬШИХ-БУКВ"}) {
    const StoredRussian s = store_russian(word, "test");
    EXPECT_EQ(s.key, f_ru_key(m, s.plain)) << UnicodeToUtf8(word);
    EXPECT_EQ(s.capitals, m.cap_mask) << UnicodeToUtf8(word);
  }
}

TEST(StoreAgreementTest, DictionaryFormCodesOfEveryPartOfSpeech) {
  TfMain m;
  for (int v = 0; v < 256; ++v) {
    const auto value = static_cast<uint8_t>(v);
    EXPECT_EQ(dictionary_form_code(value), f_rhinshi_class(m, value)) << v;
    if (v > 0 && v <= 157 && (v - 1) % 3 == 0) {
      EXPECT_EQ(russian_pos_value(UnicodeToUtf8(f_rhinshi_name(m, value, 2))), value) << v;
    }
  }
  EXPECT_EQ(russian_pos_value("1X"), 0);
  EXPECT_EQ(russian_pos_value("00"), 0);
}

}  // namespace
}  // namespace dictbuild
