#include "userdic/dic_list.h"

#include "app/main_form.h"

namespace {

// Replaces the list's items by the file's lines; a file that cannot be read leaves it empty.
void load_list(TListBox* list, const UnicodeString& path, const TEncoding& encoding) {
  TStringList lines;
  try {
    lines.LoadFromFile(UnicodeToUtf8(path), encoding);
  } catch (const Exception&) {
    lines.Clear();
  }
  list->Items().Assign(lines);
}

void load_both(TfMain& m, const TEncoding& encoding) {
  load_list(m.lb_dic_name, m.path_dc_0, encoding);
  load_list(m.lb_dic_num, m.path_dc_1, encoding);
}

}  // namespace

void s_dic_list_load(TfMain& m) {
  const TEncoding legacy = TEncoding::CodePage(kLegacyCodePage);
  const bool developer_setting = !m.rbMainte0->Checked() && !m.rbUnicode1->Checked();
  if (developer_setting) {
    load_both(m, legacy);
    return;
  }
  load_both(m, TEncoding::UTF8());
  if (m.lb_dic_name->Count() == 0) load_both(m, legacy);
}
