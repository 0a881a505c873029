#include "exchange/rtf_para_file.h"

#include "app/main_form.h"
#include "platform/classes.h"

AnsiString f_rtf_para_file(TfMain& m, const AnsiString& body, int japanese, const AnsiString& size) {
  const char* language = japanese != 0 ? "\\lang1041\\f1\\fs" : "\\lang1049\\f0\\fs";
  const AnsiString rtf = m.rtf_head + language + size + "\\b" + body + "\\b0\\par}";
  TStringList file;
  file.Add(Utf8ToUnicode(rtf));
  file.SaveToFile(m.path_sample, TEncoding::UTF8NoBOM());
  return m.path_sample;
}
