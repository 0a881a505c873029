#include "store/maintenance_page.h"

#include "app/main_form.h"
#include "store/record_dump.h"
#include "store/string_prims.h"

namespace {

constexpr int kUserDictionaryItem = 1;  // rgDic on "ユーザ": the dump shows nothing

}  // namespace

void s_db_disp(TfMain& m) {
  const int index = m.lbDB->ItemIndex();
  if (index < 0 || index >= m.lbDB->Items().Count()) return;
  // The list number is the entry's first two characters (" 0" to "75").
  const int number = StrToInt(s_copy(m, m.lbDB->Items().Strings(index), 1, 2));
  if (m.rgDic->ItemIndex() == kUserDictionaryItem) return;
  const std::optional<DumpFiles> files = db_dump_files(m, number);
  if (!files) return;
  s_db_dump(m, number, files->path, files->record_file, files->address_file);
}

void s_db_dump(TfMain& m, int number, const std::string& path, DataHandle record_file, DataHandle address_file) {
  // eMaxChars bounds texts read from user-dictionary files, which this page never dumps; its text
  // must still be a number.
  StrToInt(m.eMaxChars->Text());
  DumpRange range;
  range.count_only = m.cb_kensu->Checked();
  if (!range.count_only) {
    range.first = StrToInt(m.ei_rec_b->Text());
    range.last = StrToInt(m.ei_rec_e->Text());
  }
  const std::optional<std::string> text = dump_records(m, number, path, record_file, address_file, range);
  if (!text) return;
  m.Memo2->SetText(Utf8ToUnicode(*text));
  m.PageControl4->SetActivePage(m.TabSheet2);
}

void TfMain::b_dispClick(TObject* /*Sender*/) { s_db_disp(*this); }

void TfMain::lbDBClick(TObject* /*Sender*/) { s_db_disp(*this); }

void TfMain::b_clear_memo2Click(TObject* /*Sender*/) { Memo2->SetText(u""); }

void TfMain::lb_dic_numClick(TObject* /*Sender*/) {
  const int index = lb_dic_num->ItemIndex();
  if (lb_dic_num->Items().Count() < 1 || index < 0 || index >= lb_dic_num->Items().Count()) return;
  Memo2->SetText(Memo2->Text() + u"\r\n" + lb_dic_num->Items().Strings(index));
}
