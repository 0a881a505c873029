// The builder keeps its own small table of the dictionary-form code of each part of speech (it
// makes no main window); it must agree with the store's table for every stored value.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "store/pos_codes.h"
#include "tools/dictbuild/model.h"

namespace dictbuild {
namespace {

TEST(PosTableTest, AgreesWithTheStoresPartOfSpeechTable) {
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
