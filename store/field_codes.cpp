/*
 * Translates between subject field numbers and their Japanese names by scanning one constant table
 * in both directions. The name lookup goes through field_row, while the number lookup compares the
 * names itself. Nothing is changed at run time, so calls need no order and no set-up, and the
 * TfMain argument is not used.
 */
#include "store/field_codes.h"

#include <array>
#include <string_view>

namespace {

struct SubjectField {
  // Starts at 1, which leaves 0 free to mean no field in both directions.
  uint8_t number;
  std::u16string_view code;
  std::u16string_view name;
};

// One row per subject field, in number order. The editor offers the names of rows 1 to 53; rows 54
// to 60 are reached only through stored numbers.
// clang-format off
// number  code   Japanese name
constexpr std::array<SubjectField, 60> kFields = {{
    {1,  u"ab", u"短縮形"},
    {2,  u"ac", u"古語"},
    {3,  u"ae", u"航空学"},
    {4,  u"ag", u"農業"},
    {5,  u"ar", u"建築"},
    {6,  u"as", u"天文学"},
    {7,  u"bb", u"宗教"},
    {8,  u"bi", u"生物学"},
    {9,  u"ch", u"化学"},
    {10, u"ci", u"映画"},
    {11, u"cl", u"口語"},
    {12, u"cm", u"商業"},
    {13, u"cr", u"自動車"},
    {14, u"ec", u"経済"},
    {15, u"el", u"電気"},
    {16, u"et", u"民俗誌学"},
    {17, u"fo", u"民俗学"},
    {18, u"ge", u"地学"},
    {19, u"gg", u"地理"},
    {20, u"gm", u"幾何学"},
    {21, u"gr", u"文法"},
    {22, u"hi", u"歴史"},
    {23, u"ju", u"法律"},
    {24, u"li", u"文学"},
    {25, u"ma", u"数学"},
    {26, u"md", u"医学"},
    {27, u"me", u"機械"},
    {28, u"ml", u"軍事"},
    {29, u"mt", u"気象学"},
    {30, u"mu", u"音楽"},
    {31, u"na", u"海洋"},
    {32, u"nm", u"人名"},
    {33, u"pa", u"絵画"},
    {34, u"ph", u"生理学"},
    {35, u"pl", u"哲学"},
    {36, u"pn", u"植物学"},
    {37, u"po", u"政治"},
    {38, u"pr", u"詩"},
    {39, u"ps", u"心理学"},
    {40, u"pt", u"光学"},
    {41, u"py", u"物理"},
    {42, u"sc", u"科学"},
    {43, u"sp", u"スポーツ"},
    {44, u"st", u"統計"},
    {45, u"te", u"技術"},
    {46, u"th", u"劇場"},
    {47, u"zo", u"動物学"},
    {48, u"ln", u"言語学"},
    {49, u"cp", u"コンピュータ"},
    {50, u"gn", u"地名"},
    {51, u"nn", u"国名"},
    {52, u"fn", u"金融"},
    {53, u"co", u"料理"},
    {54, u"00", u"会話"},
    {55, u"sl", u"俗語"},
    {56, u"we", u"雅語"},
    {57, u"zi", u"昆虫"},
    {58, u"zp", u"鳥類"},
    {59, u"zb", u"細菌"},
    {60, u"zf", u"魚類"},
}};
// clang-format on

const SubjectField* field_row(uint8_t number) {
  for (const SubjectField& row : kFields) {
    // The stored number is compared, not the row's position, so 0 and 61 to 255 simply match
    // nothing. The pointer stays valid for the whole run because the table is constant.
    if (row.number == number) return &row;
  }
  return nullptr;
}

}  // namespace

uint8_t f_field_no(TfMain& m, const UnicodeString& name) {
  (void)m;
  for (const SubjectField& row : kFields) {
    // Rows 54 to 60 are found here too: 会話 gives 54.
    if (row.name == name) return row.number;
  }
  return 0;
}

UnicodeString f_field_name(TfMain& m, uint8_t number) {
  (void)m;
  const SubjectField* row = field_row(number);
  // The null row must be caught before name is read; 18 gives 地学, 61 the empty text.
  return row == nullptr ? UnicodeString() : UnicodeString(row->name);
}
