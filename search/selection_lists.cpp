// The candidate lists that the analyses fill.
#include "search/selection_lists.h"

#include "app/main_form.h"

namespace {

// Language marks of the candidate list's font and the faces it shows them in.
constexpr uint8_t kCharsetJapanese = 128;
constexpr uint8_t kCharsetRussian = 204;

}  // namespace

// Until the interface fonts have their own routine this clears the lists and sets the font itself.
void selection_clear(TfMain& m, uint8_t japanese) {
  m.lbSelect->Items().Clear();
  m.lbWordSelect->Items().Clear();
  TFont& font = m.lbWordSelect->Font();
  font.SetName(japanese != 0 ? u"ＭＳ ゴシック" : u"Arial Unicode MS");
  font.SetCharset(japanese != 0 ? kCharsetJapanese : kCharsetRussian);
}

void selection_add(TfMain& m, const UnicodeString& row, const UnicodeString& id) {
  m.lbWordSelect->Items().Add(row);
  m.lbSelect->Items().Add(id);
}

void selection_select_first(TfMain& m) {
  if (m.lbWordSelect->Items().Count() > 0) m.lbWordSelect->SetItemIndex(0);
}

void selection_header_empty(TfMain& m) { m.lbSelA->SetCaption(u"[0/0]"); }
