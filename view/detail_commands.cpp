// The commands of the detail view: a click on a result, translation or phrase row, the partner and
// related-word buttons and the full-detail button. Each hands its work to the Russian or the
// Japanese detail page; the character set of a list's font tells which language its rows hold.
#include "view/detail_commands.h"

#include "app/main_form.h"
#include "view/detail_jp.h"
#include "view/detail_ru.h"
#include "view/detail_source.h"

namespace {

// The options that the commands hand on to the affix analysis of the Russian page.
constexpr uint8_t kOption1 = 0;
constexpr uint8_t kOption2 = 1;

bool holds_japanese(const TListBox* list) { return list->Font().Charset() == SHIFTJIS_CHARSET; }

}  // namespace

void open_row(TfMain& m, const TListBox* list, int32_t mode) {
  if (list->Items().Count() == 0) return;
  if (holds_japanese(list)) {
    detail_html_jp(m, mode);
  } else {
    detail_html_ru(m, mode, kOption1, kOption2);
  }
}

void TfMain::lbWordSelectClick(TObject*) { open_row(*this, lbWordSelect, detail_source::kResultList); }

void TfMain::lbWordTransClick(TObject*) { open_row(*this, lbWordTrans, detail_source::kTranslationList); }

void TfMain::lbWordPhraseClick(TObject*) { detail_html_ru(*this, detail_source::kPhraseList, kOption1, kOption2); }

void TfMain::b_impf_wordClick(TObject*) {
  if (cur_pair > 0) detail_html_ru(*this, detail_source::kPartnerRow, kOption1, kOption2);
}

void TfMain::b_tan_genClick(TObject*) {
  if (cur_gen > 0) detail_html_ru(*this, detail_source::kRelatedRow, kOption1, kOption2);
}

void TfMain::b_detailClick(TObject*) { detail_html_ru(*this, detail_source::kFullDetail, kOption1, kOption2); }
