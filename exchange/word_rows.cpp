#include "exchange/word_rows.h"

#include <algorithm>
#include <numeric>

#include "app/main_form.h"
#include "app/messages.h"
#include "platform/dialogs.h"
#include "store/string_prims.h"

namespace {

constexpr size_t kKeyLength = 12;

bool all_digits(const UnicodeString& text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

std::vector<WordRow> word_rows(TfMain& m) {
  std::vector<WordRow> rows;
  const TStrings& keys = m.lb_user_word_ndx->Items();
  for (int i = 0; i < keys.Count(); ++i) {
    const UnicodeString key = keys[i];
    if (key.size() != kKeyLength || !all_digits(key)) continue;
    rows.push_back({StrToInt(s_copy(m, key, 1, 9)), StrToInt(s_copy(m, key, 10, 3))});
  }
  return rows;
}

void sort_word_rows(TfMain& m, int order) {
  // Russian order by the row text, Japanese order by the reading between its first "[" and "]".
  TStrings& shown = m.lb_user_word->Items();
  TStrings& keys = m.lb_user_word_ndx->Items();
  if (shown.Count() != keys.Count()) return;
  auto sort_text = [&](int i) {
    const UnicodeString row = shown[i];
    if (order == 1) return LowerCase(row);
    const size_t open = row.find(u'[');
    const size_t close = open == UnicodeString::npos ? open : row.find(u']', open);
    return close == UnicodeString::npos ? UnicodeString() : row.substr(open + 1, close - open - 1);
  };
  std::vector<int> index(static_cast<size_t>(shown.Count()));
  std::iota(index.begin(), index.end(), 0);
  std::vector<UnicodeString> texts;
  for (int i : index) texts.push_back(sort_text(i));
  std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return texts[a] < texts[b]; });
  std::vector<UnicodeString> new_shown, new_keys;
  for (int i : index) {
    new_shown.push_back(shown[i]);
    new_keys.push_back(keys[i]);
  }
  shown.Clear();
  keys.Clear();
  for (size_t i = 0; i < new_shown.size(); ++i) {
    shown.Add(new_shown[i]);
    keys.Add(new_keys[i]);
  }
}

void report_missing_pair(TfMain& m, const char16_t* routine, const WordRow& row) {
  ShowMessage(UnicodeString(routine) + u": The pair " + f_itoa_pad(m, row.id, 9) + f_itoa_pad(m, row.s_r2j, 3) +
              u" is not in the user dictionary files.");
}
