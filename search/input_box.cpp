#include "search/input_box.h"

#include "app/fonts.h"
#include "app/main_form.h"
#include "platform/keys.h"
#include "search/clip_find.h"
#include "search/find.h"
#include "search/history.h"
#include "search/input_check.h"
#include "search/kana_to_russian.h"
#include "store/keys.h"
#include "store/string_prims.h"
#include "store/word_key_lookup.h"
#include "view/word_restore.h"

namespace {

constexpr int kReadingHistory = 2;

// The longest words an index key holds: one byte per character, or two for written Japanese.
constexpr int kOneByteKeyMax = kKeyBufferBytes - 1;
constexpr int kTwoByteKeyMax = (kKeyBufferBytes - 1) / 2;

// Fills the assist list with the look-ahead rows of a word for a key kind; returns what the lookup
// returns (-1: a character outside the reading alphabet). A word longer than an index key holds
// finds nothing and hides the list, so that rows of an earlier, shorter input do not stay on show.
int32_t look_ahead(TfMain& m, const UnicodeString& word, int kind) {
  const int longest = kind == word_key::kJapanesePrefix ? kTwoByteKeyMax : kOneByteKeyMax;
  if (static_cast<int>(word.size()) > longest) {
    s_assist_show(m, false);
    return 0;
  }
  return f_key_find(m, word, kind, 0, 1);
}

// Japanese look-ahead: readings first, written words when the text is no reading.
void look_ahead_japanese(TfMain& m, const UnicodeString& text) {
  if (look_ahead(m, text, word_key::kReadingPrefix) == -1 && look_ahead(m, text, word_key::kJapanesePrefix) == -1) {
    s_assist_show(m, false);
  }
}

// Cuts the text down to its last word, adding the characters cut off to pred_word_start. A text
// that ends in a space becomes empty.
UnicodeString last_word(TfMain& m, UnicodeString text) {
  const int n = static_cast<int>(text.size());
  for (int counter = 1; counter < n; ++counter) {
    const int space = s_pos(m, text, u" ");
    if (space == 0) break;
    m.pred_word_start += space;
    if (space == static_cast<int>(text.size())) return {};
    text = s_copy(m, text, space + 1, static_cast<int>(text.size()));
  }
  return text;
}

void look_ahead_russian(TfMain& m, const UnicodeString& text) {
  const UnicodeString word = last_word(m, text);
  if (word.empty() || word == u" ") {
    s_assist_show(m, false);
    return;
  }
  const int kind = m.rbAhead0->Checked() ? word_key::kRussianHeadwordPrefix : word_key::kRussianWordPrefix;
  look_ahead(m, f_ru_key(m, word), kind);
}

}  // namespace

void s_pred_input(TfMain& m) {
  if (!m.cb_pred->Checked()) {
    s_assist_show(m, false);
    return;
  }
  m.pred_word_start = 0;
  const UnicodeString text = m.eInput->Text();  // not trimmed: a final space ends the word
  s_input_check(m, text);
  // An over-long input that the check cut has been looked ahead already, through the change event
  // that the cut fired; the words cut off are gone from the input.
  if (m.eInput->Text() != text) return;
  if (text.empty()) {
    s_assist_show(m, false);
  } else if (m.rbInputMode0->Checked()) {
    look_ahead_russian(m, text);
  } else if (m.cb_yomi->Checked()) {
    f_kana2ru(m, text);
  } else {
    look_ahead_japanese(m, text);
  }
}

void TfMain::eInputChange(TObject* /*Sender*/) { s_pred_input(*this); }

void TfMain::cb_predClick(TObject* /*Sender*/) { s_pred_input(*this); }

void TfMain::eInputKeyUp(TObject* /*Sender*/, uint16_t& Key, TShiftState /*Shift*/) {
  // Only Russian input searches on Enter; Japanese input is often still being converted then.
  if (Key == VK_RETURN && !Trim(eInput->Text()).empty() && rbInputMode0->Checked() && !cb_yomi->Checked()) {
    s_find(*this);
  }
}

void TfMain::lbAssistSelectClick(TObject* /*Sender*/) {
  if (lbAssistSelect->Count() == 0) return;
  const int index = lbAssistSelect->ItemIndex();
  UnicodeString row = index >= 0 ? lbAssistSelect->Items()[index] : UnicodeString();
  const bool group_row = !row.empty() && row.back() == u'*';
  if (group_row) row.pop_back();

  // The capitals of the typed word come back on the chosen one. A kana reading has none: its
  // candidates are taken as they are written in the dictionary.
  int32_t capitals = cap_mask;
  if (cb_yomi->Checked()) {
    s_history_add(*this, Trim(eInput->Text()), kReadingHistory);
    rbInputMode0->SetChecked(true);
    cb_yomi->SetChecked(false);
    capitals = 0;
  }
  // Setting the input looks ahead again, for the new text.
  eInput->SetText(s_copy(*this, eInput->Text(), 1, pred_word_start) +
                  f_word_restore(*this, row, static_cast<uint32_t>(capitals), 0, 0));

  if (group_row) {
    // A group row narrows the list; in Russian always over every word form.
    if (rbInputMode0->Checked()) {
      look_ahead(*this, row, word_key::kRussianWordPrefix);
    } else {
      look_ahead_japanese(*this, row);
    }
  } else if (pred_word_start != 0) {
    s_assist_show(*this, false);  // a word of a phrase: the user goes on typing
  } else {
    s_find(*this);
  }
}

void TfMain::b_AssistSelectClick(TObject* /*Sender*/) { s_assist_show(*this, false); }

void TfMain::bFindClick(TObject* /*Sender*/) { s_find(*this); }

void TfMain::mmTranslate2Click(TObject* /*Sender*/) { s_find(*this); }

void TfMain::mmTranslateTextfromClipboard1Click(TObject* /*Sender*/) {
  PageControl2->SetActivePage(ts_find);
  s_clip_find(*this);
}

void TfMain::mmClear1Click(TObject* /*Sender*/) { eInput->SetText(u""); }

void TfMain::m1Clear1Click(TObject* /*Sender*/) { eInput->Clear(); }

void TfMain::m1Cut1Click(TObject* /*Sender*/) { eInput->CutToClipboard(); }

void TfMain::m1Copy1Click(TObject* /*Sender*/) { eInput->CopyToClipboard(); }

void TfMain::m1Paste1Click(TObject* /*Sender*/) { eInput->PasteFromClipboard(); }

void TfMain::m1SelectAll1Click(TObject* /*Sender*/) { eInput->SelectAll(); }

void TfMain::mmUndo1Click(TObject* /*Sender*/) { eInput->Undo(); }
