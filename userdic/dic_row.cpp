/*
 * Packs a dictionary's fields into one string without separators, so writers must produce exactly
 * the widths readers count on. The width digit before the pair count tells where the count ends
 * and the owner part starts; a renewal cuts the old row there.
 */
#include "userdic/dic_row.h"

#include <random>

#include "app/main_form.h"
#include "store/string_prims.h"

namespace {

constexpr int kCountWidthAt = 58;
constexpr int kCountAt = 59;
constexpr int kStampLength = 14;

// The last `width` characters of `width` blanks followed by the text.
UnicodeString right_aligned(const UnicodeString& text, size_t width) {
  // Prepending the full width keeps the substr start within the string: "5" in width 3 gives "
  // 5", while "1234" would keep only "234".
  const UnicodeString padded = UnicodeString(width, u' ') + text;
  return padded.substr(padded.size() - width);
}

int count_width(TfMain& m, const UnicodeString& row) { return StrToIntDef(s_copy(m, row, kCountWidthAt, 1), 0); }

// The random digits of the ids: one generator for the process, seeded from the system's entropy.
std::mt19937_64& id_digits() {
  static std::mt19937_64 generator = [] {
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

UnicodeString dic_number_field(int32_t number) { return right_aligned(IntToStr(number), 3); }

UnicodeString make_dic_row(TfMain& /*m*/, int32_t number, const UnicodeString& flag, const UnicodeString& stamp,
                           const UnicodeString& id, const UnicodeString& count, const UnicodeString& owner) {
  // Nothing here pads or cuts flag, stamp or id, so they must come as 1, 14 and 39 characters.
  return dic_number_field(number) + flag + stamp + id + IntToStr(static_cast<int64_t>(count.size())) + count +
         right_aligned(IntToStr(static_cast<int64_t>(owner.size())), 2) + owner;
}

int32_t dic_row_number(TfMain& m, const UnicodeString& row) { return StrToIntDef(s_copy(m, row, 1, 3), 0); }

UnicodeString dic_row_flag(TfMain& m, const UnicodeString& row) { return s_copy(m, row, 4, 1); }

UnicodeString dic_row_count(TfMain& m, const UnicodeString& row) {
  return s_copy(m, row, kCountAt, count_width(m, row));
}

UnicodeString dic_row_renewed(TfMain& m, const UnicodeString& row, const UnicodeString& stamp,
                              const UnicodeString& count) {
  // Cut by the old width, since the new count may be longer: from "9" to "10" the owner part moves
  // from 60 to 61.
  const UnicodeString owner_part = s_copy(m, row, kCountAt + count_width(m, row), static_cast<int>(row.size()));
  return s_copy(m, row, 1, 4) + stamp + s_copy(m, row, 5 + kStampLength, kDicIdLength) +
         IntToStr(static_cast<int64_t>(count.size())) + count + owner_part;
}

UnicodeString make_dic_id(TfMain& /*m*/, const UnicodeString& stamp) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  // A 14-digit stamp leaves 25 random digits to draw.
  UnicodeString id = stamp.substr(0, kStampLength);
  while (id.size() < static_cast<size_t>(kDicIdLength)) id += kHex[id_digits()() % 16];
  return id;
}
