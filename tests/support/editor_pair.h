// The pair editor's fields of one pair, as the tests type them into the editor and read them back.
// Stresses are the edits' texts; "-----" and "----" choose no part of speech and no subject field.
#pragma once

#include <ostream>
#include <tuple>

#include "app/main_form.h"

struct EditorPair {
  UnicodeString russian;
  UnicodeString rik = u"0";
  UnicodeString rik2 = u"0";
  UnicodeString japanese;
  UnicodeString reading;
  UnicodeString pos = u"-----";
  UnicodeString field = u"----";
  UnicodeString note_ru{};
  UnicodeString note_jp{};

  auto fields() const { return std::tie(russian, rik, rik2, japanese, reading, pos, field, note_ru, note_jp); }
  bool operator==(const EditorPair& o) const { return fields() == o.fields(); }
  bool operator<(const EditorPair& o) const { return fields() < o.fields(); }
};

inline std::ostream& operator<<(std::ostream& out, const EditorPair& p) {
  return out << UnicodeToUtf8(p.russian + u" " + p.rik + u"/" + p.rik2 + u" " + p.pos + u" " + p.field + u" " +
                              p.japanese + u" [" + p.reading + u"] " + p.note_ru + u" | " + p.note_jp);
}

// Fills the pair editor with the pair.
inline void type_pair(TfMain& m, const EditorPair& p) {
  m.e_new_word_ru->SetText(p.russian);
  m.e_rik->SetText(p.rik);
  m.e_rik2->SetText(p.rik2);
  m.cb_hin->SetText(p.pos);
  m.cb_cate->SetText(p.field);
  m.e_new_word_jp->SetText(p.japanese);
  m.e_new_word_yomi->SetText(p.reading);
  m.Memo4->SetText(p.note_ru);
  m.Memo5->SetText(p.note_jp);
}

// What the pair editor shows.
inline EditorPair editor_pair(TfMain& m) {
  return {m.e_new_word_ru->Text(), m.e_rik->Text(),        m.e_rik2->Text(), m.e_new_word_jp->Text(),
          m.e_new_word_yomi->Text(), m.cb_hin->Text(),     m.cb_cate->Text(), m.Memo4->Text(),
          m.Memo5->Text()};
}
