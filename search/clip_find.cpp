#include "search/clip_find.h"

#include "app/main_form.h"
#include "search/find.h"
#include "search/input_check.h"
#include "store/string_prims.h"

namespace {

constexpr int kMaxBreaksJoined = 100;

// The lines of a text side by side: up to 100 CR LF pairs become " | ".
UnicodeString join_lines(TfMain& m, UnicodeString text) {
  for (int i = 0; i < kMaxBreaksJoined; ++i) {
    const int at = s_pos(m, text, u"\r\n");
    if (at == 0) break;
    text = s_copy(m, text, 1, at - 1) + u" | " + s_copy(m, text, at + 2, static_cast<int>(text.size()));
  }
  return text;
}

}  // namespace

void s_clip_find(TfMain& m) {
  m.Memo1->SelectAll();
  m.Memo1->PasteFromClipboard();
  const UnicodeString text = join_lines(m, m.Memo1->Text());
  m.Memo1->Clear();
  m.eInput->SetText(text);
  s_input_check(m, m.eInput->Text());
  s_find(m);
}
