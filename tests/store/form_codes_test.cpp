/*
 * Checks the labels, categories and preposition headwords that belong to numeric form codes. A
 * code packs type, person, group and case; multiples of 4096 on top mark variants, and a separate
 * range above 16384 holds superlatives. expected_labels builds the labels from their parts, and
 * the label tests compare form_label with that map over whole ranges of codes, including those
 * without a label. The boundary cases then show where variants end and superlatives begin.
 */
#include "store/form_codes.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "app/main_form.h"

namespace {

// The labels built the long way, from the name parts of each field, so that every row of the
// program's label table is checked against how the label is put together.
using Labels = std::map<int32_t, std::pair<UnicodeString, UnicodeString>>;  // code -> {J, R}

// Indexed by the lowest three bits of a code. 1 to 6 are the cases and 7 is the short form.
const char16_t* const kCaseJ[] = {u"", u"主格", u"生格", u"与格", u"対格", u"造格", u"前置格", u"短語尾"};
const char16_t* const kCaseR[] = {u"", u"имен.", u"род.", u"дат.", u"вин.", u"твор.", u"пред.", u"крат."};
// Indexed by the group: 1 and 2 are singular and plural without gender, 4 to 6 the genders, and 7
// the plural that goes with them. 3 is not used.
const char16_t* const kGroupJ[] = {u"", u"単数", u"複数", u"", u"男性", u"女性", u"中性", u"複数"};
const char16_t* const kGroupR[] = {u"", u"ед.", u"мн.", u"", u"муж.", u"жен.", u"ср.", u"мн."};
const char16_t* const kPersonJ[] = {u"", u"一人称", u"二人称", u"三人称"};

// A third person singular without gender, group 1, gives the same он as the masculine group 4.
UnicodeString pronoun(int person, int group) {
  if (person == 1) return group == 1 ? u"я" : u"мы";
  if (person == 2) return group == 1 ? u"ты" : u"вы";
  switch (group) {
    case 1: return u"он";
    case 2: return u"они";
    case 4: return u"он";
    case 5: return u"она";
    default: return u"оно";
  }
}

struct FormType {
  int type;
  const char16_t* j;
  const char16_t* r;
};
const FormType kTypes[] = {
    {1, u"不定形", u"инф."},
    {2, u"現在", u"наст."},
    {3, u"過去", u"прош."},
    {4, u"命令形", u"повел."},
    {5, u"能動形動詞現在", u"прич.дейст.наст."},
    {6, u"能動形動詞過去", u"прич.дейст.прош."},
    {7, u"被動形動詞現在", u"прич.страд.наст."},
    {8, u"被動形動詞過去", u"прич.пас.прош."},
    {9, u"副動詞現在(不完了体)", u"деепр.наст."},
    {10, u"副動詞過去(完了体)", u"деепр.прош."},
    {11, u"第2副動詞(完了体)", u"деепр.прош.2"},
    {12, u"勧誘形", u"побуд."},
};

// The fields stay apart as long as person is at most 3 and group and case at most 7. Type 2,
// person 3, group 1 and case 0 give 512 + 192 + 8 = 712, the third person singular present.
int code_of(int type, int person, int group, int grammatical_case) {
  return type * 256 + person * 64 + group * 8 + grammatical_case;
}

Labels expected_labels() {
  Labels out;
  const std::pair<int, std::pair<const char16_t*, const char16_t*>> uninflected[] = {
      {1, {u"副詞", u"наречия"}}, {2, {u"前置詞", u"предлог"}}, {3, {u"接続詞", u"союз"}},
      {4, {u"間投詞", u"междометие"}}, {5, {u"小詞", u"частица"}}, {6, {u"助詞", u"частица"}},
      {7, {u"述語", u"сказуемое"}}, {8, {u"形容詞比較級", u"срав."}}, {16, {u"形容詞最上級", u"превос."}},
  };
  // Codes 8 and 16 look like groups 1 and 2 with case 0. The loops below start the cases at 1, so
  // they do not overwrite these two.
  for (const auto& [code, names] : uninflected) out[code] = {names.first, names.second};
  for (int g : {1, 2, 4, 5, 6, 7}) {
    // Only the groups from 4 up have the short form, so groups 1 and 2 stop at case 6.
    for (int k = 1; k <= (g < 4 ? 6 : 7); ++k) {
      out[code_of(0, 0, g, k)] = {UnicodeString(kGroupJ[g]) + kCaseJ[k], UnicodeString(kCaseR[k]) + kGroupR[g]};
    }
  }
  // The third person goes with plural 2 or a gender from 4 to 6, never with group 1.
  const std::pair<int, int> persons[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 2}, {3, 4}, {3, 5}, {3, 6}};
  for (const auto& [p, g] : persons) {
    for (int k = 1; k <= 6; ++k) {
      out[code_of(0, p, g, k)] = {UnicodeString(kPersonJ[p]) + kGroupJ[g] + kCaseJ[k],
                                  UnicodeString(kCaseR[k]) + u"(" + pronoun(p, g) + u")"};
    }
  }
  for (int p = 1; p <= 3; ++p) {
    for (int g : {1, 2}) {
      out[code_of(2, p, g, 0)] = {UnicodeString(kPersonJ[p]) + kGroupJ[g] + u"現在", u"наст.(" + pronoun(p, g) + u")"};
    }
  }
  for (int g : {4, 5, 6, 7}) out[code_of(3, 0, g, 0)] = {UnicodeString(kGroupJ[g]) + u"過去", UnicodeString(u"прош.") + kGroupR[g]};
  for (int g : {1, 2}) out[code_of(4, 0, g, 0)] = {UnicodeString(u"命令形") + kGroupJ[g], UnicodeString(u"повел.") + kGroupR[g]};
  for (const FormType& t : kTypes) {
    // Types 2 to 4 have no label of their own without a group; their labels are made above.
    if (t.type >= 2 && t.type <= 4) continue;
    out[code_of(t.type, 0, 0, 0)] = {t.j, t.r};
    if (t.type < 5 || t.type > 8) continue;
    for (int g : {4, 5, 6, 7}) {
      for (int k = 1; k <= 7; ++k) {
        out[code_of(t.type, 0, g, k)] = {UnicodeString(t.j) + kGroupJ[g] + kCaseJ[k],
                                         UnicodeString(t.r) + kCaseR[k] + kGroupR[g]};
      }
    }
  }
  for (int g : {4, 5, 6, 7}) {
    for (int k = 1; k <= 6; ++k) {
      // This would be 16384 + 33 = 16417, which form_label takes for a variant of 33, 男性主格, and
      // not for a superlative.
      if (g == 4 && k == 1) continue;
      out[16384 + code_of(0, 0, g, k)] = {UnicodeString(u"最上級") + kGroupJ[g] + kCaseJ[k],
                                          UnicodeString(u"превосх.") + kCaseR[k] + kGroupR[g]};
    }
  }
  out[16425].second = u"превосх.имен..жен.";  // the stored abbreviation has two full stops
  return out;
}

UnicodeString unlabelled(int32_t code) { return u"(" + IntToStr(code) + u")"; }

TEST(FormLabel, EveryLabelledCodeHasItsLabelAndNoOtherCodeHasOne) {
  const Labels labels = expected_labels();
  // Two rows with one code would merge in the map without notice; the count rules that out.
  ASSERT_EQ(labels.size(), 253u);
  // Codes up to 4096 and the superlatives are never taken for variants, so each stands for itself.
  auto check = [&](int32_t code) {
    const auto it = labels.find(code);
    const UnicodeString j = it == labels.end() ? unlabelled(code) : it->second.first;
    const UnicodeString r = it == labels.end() ? unlabelled(code) : it->second.second;
    EXPECT_EQ(form_label(code, true), j) << "code " << code;
    EXPECT_EQ(form_label(code, false), r) << "code " << code;
  };
  for (int32_t code = 0; code <= 4096; ++code) check(code);
  // The range runs from 16384 + 34, the masculine genitive, to 16384 + 62, the plural
  // prepositional.
  for (int32_t code = 16418; code <= 16446; ++code) check(code);
}

TEST(FormLabel, VariantsCarryTheLabelOfTheirBaseCode) {
  const Labels labels = expected_labels();
  for (const auto& [code, names] : labels) {
    if (code >= 4096) continue;
    // Three steps keep the codes below the superlatives: the largest base, 3072, reaches 15360. A
    // fourth would turn 34 into 16418, which has a superlative label of its own.
    for (int variant = 1; variant <= 3; ++variant) {
      EXPECT_EQ(form_label(code + 4096 * variant, true), names.first) << code << " variant " << variant;
      EXPECT_EQ(form_label(code + 4096 * variant, false), names.second) << code << " variant " << variant;
    }
  }
}

TEST(FormLabel, VariantAndSuperlativeBoundaries) {
  struct Case {
    int32_t code;
    const char16_t* j;
    const char16_t* r;
  };
  // At most four steps of 4096 are taken off: 16393 comes down to 9, while 20489 stops at 4105 and
  // is shown as that number. A superlative is not reduced further, so 20514 becomes 16418 and
  // keeps the superlative label instead of falling to 34.
  const Case cases[] = {
      {4096, u"(4096)", u"(4096)"},
      {0, u"(0)", u"(0)"},
      {15, u"(15)", u"(15)"},
      {-1, u"(-1)", u"(-1)"},
      {4097, u"副詞", u"наречия"},
      {4105, u"単数主格", u"имен.ед."},
      {16393, u"単数主格", u"имен.ед."},  // four variant steps
      {20489, u"(4105)", u"(4105)"},      // a fifth step is not taken
      {16417, u"男性主格", u"имен.муж."},  // below the superlatives: an ordinary variant
      {20514, u"最上級男性生格", u"превосх.род.муж."},
      {16447, u"複数短語尾", u"крат.мн."},
      {16442, u"最上級複数生格", u"превосх.род.мн."},
      {16425, u"最上級女性主格", u"превосх.имен..жен."},
      {5, u"小詞", u"частица"},
      {6, u"助詞", u"частица"},
      {2087, u"被動形動詞過去男性短語尾", u"прич.пас.прош.крат.муж."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form_label(c.code, true), c.j) << "code " << c.code;
    EXPECT_EQ(form_label(c.code, false), c.r) << "code " << c.code;
  }
}

TEST(FormLabel, FollowsTheDisplayLanguageOfTheMainWindow) {
  TfMain m;
  struct Case {
    uint8_t disp_mode;
    const char16_t* label;
  };
  // Mode 0 gives the Russian label, modes 1 and 2 the Japanese one.
  for (const Case& c : {Case{1, u"三人称単数現在"}, Case{0, u"наст.(он)"}, Case{2, u"三人称単数現在"}}) {
    m.disp_mode = c.disp_mode;
    EXPECT_EQ(f_form_label(m, 712 + 4096), c.label) << int(c.disp_mode);
  }
}

TEST(FormCategory, IsTheFormTypeWithoutTheVariant) {
  struct Case {
    int32_t code;
    char16_t category;
  };
  // The category is the type as a lower-case hexadecimal digit: 712 is 2 * 256 + 200 and gives 2,
  // with or without three variant steps, and 0x0A00 gives a. Superlatives count as type 0.
  const Case cases[] = {
      {9, u'0'},    {9 + 4096, u'0'}, {16418 + 4096, u'0'}, {256, u'1'}, {712, u'2'},    {712 + 3 * 4096, u'2'},
      {824, u'3'},  {1032, u'4'},     {0x0521, u'5'},       {0x0824, u'8'}, {0x0A00, u'a'}, {0x0C00, u'c'},
  };
  TfMain m;
  for (const Case& c : cases) EXPECT_EQ(f_form_cat(m, c.code), c.category) << "code " << c.code;
}

TEST(PrepositionCode, LeadsToTheFixedHeadwordOfThePreposition) {
  struct Case {
    uint32_t code;
    int32_t headword;
  };
  // 101 and 113 lead to the same headwords as 1 and 13, but their neighbours 100 and 114 give 0. A
  // second hundred is not taken off, so 201 gives 0 as well.
  const Case cases[] = {
      {1, 5573},   {101, 5573}, {2, 906},    {3, 17789},  {4, 468},   {5, 2662},  {6, 10225},
      {7, 7014},   {8, 3955},   {9, 7744},   {10, 3645},  {11, 6761}, {12, 3104}, {13, 10924},
      {113, 10924}, {0, 0},     {14, 0},     {100, 0},    {114, 0},   {200, 0},   {201, 0},
      {0xFFFFFFFFu, 0},
  };
  TfMain m;
  for (const Case& c : cases) EXPECT_EQ(f_kind_const(m, c.code), c.headword) << "code " << c.code;
}

}  // namespace
