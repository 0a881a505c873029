// The case tables of a numeral: HTML tables with one row per case, labelled in Japanese, whose cells
// hold the number's Russian words in that case.
//
// Each table is its title (the digit form of the number, with "й" for an ordinal, and "<br>") and
// then "<table border=1 width=100%>", its rows and "</table>". A label cell is grey
// (" align=center bgcolor=#C0C0C0>"); a tall group cell spanning several rows is 30 pixels wide.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The case index of a row whose accusative equals the nominative or the genitive and that shows
// " 主格/生格" in place of words.
inline constexpr uint8_t kAccusativeAsOther = 13;

// One table row: `opener` ("<tr>", or "</td>" to close the open group cell of the row before it),
// a label cell 30 × n + 30 wide (with colspan=n when n > 1) holding `label` in the Japanese span,
// and a cell holding the words of the number for the gender, ordinal flag, case and animacy in the
// Russian span (empty words when the texts are no number), or " 主格/生格" for case 13.
UnicodeString s_tbl_cell(TfMain& m, uint8_t n, const UnicodeString& opener, const UnicodeString& label,
                         const UnicodeString& integer, const UnicodeString& decimals, uint8_t g, uint8_t ordinal,
                         uint8_t c, uint8_t animate);

// Six rows, one form per case, of the cardinal in gender g; the accusative row has case
// `accusative` (3, or 13 when the accusative is the nominative or the genitive).
UnicodeString s_num_tbl1(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t g,
                         uint8_t accusative);

// The four gender groups 男性 女性 中性 複数 with all six cases: 26 rows for a cardinal (the
// masculine and plural accusative split into inanimate and animate, the animate one being the
// genitive), 24 for an ordinal (whose masculine and plural accusative rows read " 主格/生格").
UnicodeString s_num_tbl_gender(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals,
                               uint8_t ordinal);

// Ten rows of the cardinal: the nominative and the accusative (case `accusative`, 3 or 13) split
// into 男性 女性 中性, the other cases in the masculine.
UnicodeString s_num_tbl_case(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals,
                             uint8_t accusative);
