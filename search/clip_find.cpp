#include "search/clip_find.h"

#include "app/main_form.h"
#include "search/find.h"
#include "search/input_check.h"
#include "userdic/text_time.h"

// Line breaks of the clipboard text put side by side in the one-line input.
constexpr int kMaxBreaksJoined = 100;

void s_clip_find(TfMain& m) {
  m.Memo1->SelectAll();
  m.Memo1->PasteFromClipboard();
  const UnicodeString text = replace_line_breaks(m, m.Memo1->Text(), u" | ", kMaxBreaksJoined);
  m.Memo1->Clear();
  m.eInput->SetText(text);
  s_input_check(m, m.eInput->Text());
  s_find(m);
}
