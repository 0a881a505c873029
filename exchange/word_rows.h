// The rows of the current user dictionary's word list as the exports read them: the keys of
// lb_user_word_ndx, each the Russian word id in 9 digits and the translation number in 3.
#pragma once

#include <cstdint>
#include <vector>

class TfMain;

struct WordRow {
  int32_t id = 0;
  int32_t s_r2j = 0;
};

// The rows in list order (the lists hold the current dictionary's word list: s_word_list_follow);
// a key that is not 12 digits is left out.
std::vector<WordRow> word_rows(TfMain& m);

// Shows "<routine>: The pair <key> is not in the user dictionary files." for a row whose pair
// record cannot be read.
void report_missing_pair(TfMain& m, const char16_t* routine, const WordRow& row);
