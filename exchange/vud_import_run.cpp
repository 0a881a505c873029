#include "exchange/vud_import_run.h"

#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "exchange/vud_import.h"
#include "userdic/dic_list.h"
#include "userdic/dic_page.h"
#include "userdic/dic_row.h"
#include "userdic/pair_register.h"
#include "userdic/text_time.h"
#include "userdic/user_change.h"
#include "userdic/word_list.h"

namespace {

constexpr const char16_t* kRoutine = u"s_dic_import";

void report_no_free_number(TfMain& m) {
  f_lang_msg(m, 0, u"No more User Dictionary can be added: the numbers 1 to 999 are all in use.", u"",
             u"ユーザ辞書はこれ以上追加できません。番号1～999はすべて使用中です。", u"");
}

// Whether a registration leaves the pair in the dictionary: a new pair, one shared with another
// dictionary or the built-in one, or the same translation the dictionary holds already (a pair the
// file gives twice).
bool pair_is_in(PairRegistration r) {
  return r == PairRegistration::added || r == PairRegistration::shared || r == PairRegistration::built_in ||
         r == PairRegistration::already_registered;
}

// Registers the file's pairs into the current dictionary; the number not registered, or -1 when a
// file could not be written (reported; the change is then undone).
int64_t register_pairs(TfMain& m, uint32_t pairs) {
  int64_t rejected = 0;
  progress_begin(m, u"User Dictionary Import", u"ユーザ辞書のインポート", static_cast<int32_t>(pairs));
  for (uint32_t k = 0; k < pairs; ++k) {
    progress_step(m, static_cast<int32_t>(k) + 1, static_cast<int32_t>(pairs));
    // A pair whose Japanese word the file lacks has no reading: it is not registered.
    if (!vud_pair_to_editor(m, k)) {
      ++rejected;
      continue;
    }
    const PairRegistration r = s_word_reg(m, 0);
    if (r == PairRegistration::failed) {
      progress_end(m);
      return -1;
    }
    if (!pair_is_in(r)) ++rejected;
  }
  progress_end(m);
  return rejected;
}

}  // namespace

int64_t import_pairs(TfMain& m, const VudHeader& h, uint32_t pairs) {
  const int rows = m.lb_dic_num->Items().Count();
  const int32_t number = s_dic_free_no(m, rows);
  if (number > kDicNumberMax) {
    report_no_free_number(m);
    return -1;
  }
  // One change: the new dictionary with all its pairs, or, after a failure, nothing at all (the
  // pages, the current dictionary and its editability included).
  UserDicChange change(m, kRoutine);
  const UnicodeString flag = IntToStr(h.protect);
  const UnicodeString name = Trim(h.name).empty() ? default_dic_name(number) : h.name;
  m.ud_num = number;
  if (!s_dic_caption(m, rows, name, flag, h.stamp, h.id, static_cast<int32_t>(pairs), h.owner)) return -1;
  m.ts_word_list->SetTabVisible(true);
  s_dic_edit_btn(m, flag);
  const int64_t rejected = register_pairs(m, pairs);
  if (rejected < 0) return -1;
  // The row counts the pairs registered; it keeps the file's update time.
  const UnicodeString row = dic_row_renewed(m, m.lb_dic_num->Items()[rows], h.stamp, IntToStr(m.lb_user_word->Count()));
  m.lb_dic_num->Items().SetStrings(rows, row);
  s_dic_name_caption(m, name, row);
  if (!s_word_list_save(m) || !s_dic_list_save(m) || !change.commit()) return -1;
  return rejected;
}
