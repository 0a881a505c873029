#include "exchange/list_export.h"

#include <optional>

#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "exchange/export_steps.h"
#include "exchange/pair_reader.h"
#include "exchange/word_rows.h"
#include "userdic/word_list.h"
#include "platform/classes.h"
#include "store/records.h"
#include "view/headword_text.h"

namespace {

constexpr int kRussian = 0;
constexpr int kPlainWordMode = 8;  // i_mid2tan1
constexpr const char16_t* kListFilter = u"Virelko User Word List (*.viw)|*.viw";
constexpr const char16_t* kUnmarked = u"  ";

// The word of a row in the list's language; nothing when its pair or Japanese word is missing.
std::optional<UnicodeString> row_word(TfMain& m, PairReader& pairs, const WordRow& row, int language) {
  if (language == kRussian) return i_mid2tan1(m, row.id, kPlainWordMode);
  const std::optional<PairFields> pair = pairs.pair(row.id, row.s_r2j);
  if (!pair) return std::nullopt;
  const std::optional<JapaneseTexts> jp = pairs.japanese(pair->i_mid_jp);
  if (!jp) return std::nullopt;
  return i_tan2str(m, jp->written, 22);
}

}  // namespace

void f_exp_list(TfMain& m, int language) {
  UnicodeString name = f_export->l_dic_name->Caption() + (language == kRussian ? u"r" : u"j");
  if (!confirm_export(m, f_export->l_dic_name->Caption())) return;
  std::string path;
  if (!choose_export_path(m, name + u".viw", kListFilter, path)) return;
  if (!s_word_list_follow(m) || m.lb_user_word_ndx->Items().Count() == 0) return;
  if (f_export->cb_sort_lang->Checked()) s_word_sort(m, language + 1);
  PairReader pairs(m, u"f_exp");
  if (!pairs.ok()) return;
  const std::vector<WordRow> rows = word_rows(m);
  const auto n = static_cast<int32_t>(rows.size());
  progress_begin(m, u"User Dictionary(" + name + u") Export to RTF File", u"ユーザ辞書(" + name + u")のRTFファイルエクスポート",
                 n);
  TStringList lines;
  UnicodeString previous;
  bool failed = false;
  for (int32_t k = 0; k < n && !failed; ++k) {
    progress_step(m, k + 1, n);
    const std::optional<UnicodeString> word = row_word(m, pairs, rows[static_cast<size_t>(k)], language);
    if (!word) {
      report_missing_pair(m, u"f_exp_list", rows[static_cast<size_t>(k)]);
      failed = true;
    } else if (lines.Count() == 0 || *word != previous) {
      lines.Add(kUnmarked + *word);
      previous = *word;
    }
  }
  progress_end(m);
  if (failed || !save_export_file(m, u"f_exp_list", path, UnicodeToUtf8(lines.Text()))) return;
  show_export_completed(m);
}
