/*
 * Parses the keys of the word list into number pairs, skipping other rows.
 */
#include "exchange/word_rows.h"


#include "app/main_form.h"
#include "app/messages.h"
#include "numbers/number_checks.h"
#include "platform/dialogs.h"
#include "store/string_prims.h"

namespace {

constexpr size_t kKeyLength = 12;

}  // namespace

std::vector<WordRow> word_rows(TfMain& m) {
  std::vector<WordRow> rows;
  const TStrings& keys = m.lb_user_word_ndx->Items();
  for (int i = 0; i < keys.Count(); ++i) {
    const UnicodeString key = keys[i];
    if (key.size() != kKeyLength || !s_is_digits(m, key)) continue;
    // s_copy counts positions from 1: key 016777217002 gives id 16777217 and s_r2j 2.
    rows.push_back({StrToInt(s_copy(m, key, 1, 9)), StrToInt(s_copy(m, key, 10, 3))});
  }
  return rows;
}

void report_missing_pair(TfMain& m, const char16_t* routine, const WordRow& row) {
  // Padding restores the 12-digit form, so 16777217 and 2 show as 016777217002.
  ShowMessage(UnicodeString(routine) + u": The pair " + f_itoa_pad(m, row.id, 9) + f_itoa_pad(m, row.s_r2j, 3) +
              u" is not in the user dictionary files.");
}
