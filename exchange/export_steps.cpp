#include "exchange/export_steps.h"

#include "app/main_form.h"
#include "app/messages.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"

bool confirm_export(TfMain& m, const UnicodeString& name) {
  return f_lang_msg(m, 1, u"Do you export User Dictionary (" + name + u")?", u"User Dictionary Export",
                    u"ユーザ辞書(" + name + u")をエクスポートしますか?", u"ユーザ辞書のエクスポート") == 6;
}

bool choose_export_path(TfMain& m, const UnicodeString& file_name, const UnicodeString& filter, std::string& path) {
  m.SaveDialog1->SetFileName(file_name);
  m.SaveDialog1->SetFilter(filter);
  if (!m.SaveDialog1->Execute()) return false;
  path = UnicodeToUtf8(m.SaveDialog1->FileName());
  return !path.empty();
}

bool save_export_file(TfMain&, const UnicodeString& routine, const std::string& path, std::string_view bytes) {
  try {
    SaveBytesToFile(path, bytes);
    return true;
  } catch (const EFOpenError&) {
    ShowMessage(routine + u": File " + Utf8ToUnicode(path) + u" cannot be written.");
    return false;
  }
}

void show_export_completed(TfMain& m) {
  f_lang_msg(m, 0, u"Export has completed.", u"", u"エクスポートが完了しました。", u"");
}
