#include "view/code_arithmetic.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
// Form type and group bits (a code without its case and variant) of the case forms in the sets:
// type 0 singular, plural, masculine, adjective plural; participle types 5 to 8 masculine, plural.
constexpr std::array<int32_t, 12> kCaseGroups = {
  0x008, 0x010, 0x020, 0x038,
  0x520, 0x538,
  0x620, 0x638,
  0x720, 0x738,
  0x820, 0x838,
};
// The participle type codes (case and group 0).
constexpr std::array<int32_t, 4> kParticipleTypes = {0x500, 0x600, 0x700, 0x800};
// The variants the sets hold (variant 3 is not among them).
constexpr std::array<int32_t, 4> kVariants = {0x0000, 0x1000, 0x2000, 0x4000};
// clang-format on

constexpr int32_t kNominative = 1, kGenitive = 2, kAccusative = 4;
constexpr int32_t kVariantBits = 0xF000, kGroupBits = 0x0FF8, kCaseBits = 0x0007;

template <size_t N>
bool holds(const std::array<int32_t, N>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool is_form_code(int32_t code) { return code >= 0 && code <= 0xFFFF && holds(kVariants, code & kVariantBits); }

// True when code is the form of case `case_number` of one of the set groups.
bool is_case_form(int32_t code, int32_t case_number) {
  return is_form_code(code) && holds(kCaseGroups, code & kGroupBits) && (code & kCaseBits) == case_number;
}

bool is_participle_type(int32_t code) { return is_form_code(code) && holds(kParticipleTypes, code & ~kVariantBits); }

bool never_folded(int32_t code) { return code >= 0x4022 && code <= 0x403E; }

}  // namespace

int32_t code_fold(TfMain&, int32_t code) {
  for (int step = 0; step < 4; ++step) {
    if (code > 0x1000 && !never_folded(code)) code -= 0x1000;
  }
  return code;
}

int32_t code_plus21(TfMain&, int32_t code) { return is_participle_type(code) ? code + 0x21 : code; }

bool code_in_set(TfMain&, int32_t flag, int32_t code) {
  if (flag != 0) return false;
  return is_case_form(code, kNominative) || is_case_form(code, kGenitive) || is_case_form(code, kAccusative);
}

int32_t code_plus2(TfMain&, int32_t code) { return is_case_form(code, kGenitive) ? code + 2 : 0; }

int32_t code_plus3(TfMain&, int32_t code) {
  if (is_case_form(code, kNominative)) return code + 3;
  if (is_participle_type(code)) return code + 0x24;
  return 0;
}

int32_t code_partner(TfMain& m, int32_t code, const UnicodeString& pos_code, const UnicodeString& animacy) {
  if (pos_code == u"12" || pos_code == u"17") return 0;
  if (animacy == u"1") return code_plus2(m, code);
  if (animacy == u"0") return code_plus3(m, code);
  const int32_t nominative_partner = code_plus3(m, code);
  return nominative_partner != 0 ? nominative_partner : code_plus2(m, code);
}
