// Word-form code arithmetic: folding variants, participle types, and the accusative partners.
#include "view/code_arithmetic.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/main_form.h"

namespace {

TEST(CodeArithmetic, EdgeCases) {
  TfMain m;
  struct Case {
    const char* what;
    // The rows call functions with different arguments, so each wraps its own call and the loop
    // needs only the result.
    std::function<int32_t()> call;
    int32_t expected;
  };
  // Folding is not a plain mask: 0x100A loses 0x1000 and 0x4100 loses 0x4000, while 0x4022 and a
  // bare 0x1000 stay. Where nothing can be added, code_plus21 gives the code back (0x0009), but
  // code_plus2 and code_plus3 give 0. code_partner reaches 0x000C from the genitive 0x000A by +2
  // and from the nominative 0x0009 by +3; animacy 1 allows the first, 0 the second, and an open
  // value both.
  const Case cases[] = {
      {"fold 0x100A", [&] { return code_fold(m, 0x100A); }, 0x000A},
      {"fold 0x4022", [&] { return code_fold(m, 0x4022); }, 0x4022},
      {"fold 0x5022", [&] { return code_fold(m, 0x5022); }, 0x4022},
      {"fold 0x1000", [&] { return code_fold(m, 0x1000); }, 0x1000},
      {"fold 0x0009", [&] { return code_fold(m, 0x0009); }, 0x0009},
      {"fold 0x4100", [&] { return code_fold(m, 0x4100); }, 0x0100},
      {"plus21 0x1600", [&] { return code_plus21(m, 0x1600); }, 0x1621},
      {"plus21 0x3500 (variant 3)", [&] { return code_plus21(m, 0x3500); }, 0x3500},
      {"plus21 0x0009", [&] { return code_plus21(m, 0x0009); }, 0x0009},
      {"in set, flag 1", [&] { return int32_t{code_in_set(m, 1, 0x0024)}; }, 0},
      {"in set 0x0024", [&] { return int32_t{code_in_set(m, 0, 0x0024)}; }, 1},
      {"in set 0x0029 (feminine)", [&] { return int32_t{code_in_set(m, 0, 0x0029)}; }, 0},
      {"in set 0x0016 (prepositional)", [&] { return int32_t{code_in_set(m, 0, 0x0016)}; }, 0},
      {"in set 0x483A", [&] { return int32_t{code_in_set(m, 0, 0x483A)}; }, 1},
      {"in set 0x300A (variant 3)", [&] { return int32_t{code_in_set(m, 0, 0x300A)}; }, 0},
      {"genitive, animate", [&] { return code_partner(m, 0x000A, u"11", u"1"); }, 0x000C},
      {"genitive, inanimate", [&] { return code_partner(m, 0x000A, u"11", u"0"); }, 0},
      {"genitive, animacy open", [&] { return code_partner(m, 0x000A, u"11", u" "); }, 0x000C},
      {"nominative, inanimate", [&] { return code_partner(m, 0x0009, u"11", u"0"); }, 0x000C},
      {"nominative, feminine noun", [&] { return code_partner(m, 0x0009, u"12", u"0"); }, 0},
      {"nominative, animacy open", [&] { return code_partner(m, 0x1039, u"21", u""); }, 0x103C},
      {"accusative, animate", [&] { return code_partner(m, 0x000C, u"11", u"1"); }, 0},
      {"accusative, inanimate", [&] { return code_partner(m, 0x000C, u"11", u"0"); }, 0},
      {"accusative, animacy open", [&] { return code_partner(m, 0x000C, u"11", u"?"); }, 0},
      {"plus3 0x4800", [&] { return code_plus3(m, 0x4800); }, 0x4824},
      {"plus3 0x0012 (genitive)", [&] { return code_plus3(m, 0x0012); }, 0},
      {"plus2 0x2622", [&] { return code_plus2(m, 0x2622); }, 0x2624},
      {"plus2 0x0009 (nominative)", [&] { return code_plus2(m, 0x0009); }, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
}

// A partner of 0 means there is none. Any other must be in the set, give 4 under the mask 7 and
// keep the top hex digit: 0x0009 with animacy 0 gives 0x000C, where 0xC & 7 is 4 and the top digit
// stays 0.
TEST(CodeArithmetic, EveryPartnerIsAnAccusativeOfTheSameVariant) {
  TfMain m;
  // The counter is wider than 16 bits, so it can pass 0xFFFF and end the loop.
  for (int32_t code = 0; code <= 0xFFFF; ++code) {
    for (const char16_t* animacy : {u"1", u"0", u"x"}) {
      const int32_t partner = code_partner(m, code, u"11", animacy);
      if (partner != 0) {
        // ASSERT stops at the first bad code, which the message names in hex, instead of reporting
        // thousands.
        ASSERT_TRUE(code_in_set(m, 0, partner) && (partner & 7) == 4 && (partner & 0xF000) == (code & 0xF000))
            << std::hex << code << " -> " << partner;
      }
    }
    for (const char16_t* pos : {u"12", u"17"}) ASSERT_EQ(code_partner(m, code, pos, u"1"), 0) << std::hex << code;
  }
}

}  // namespace
