/*
 * Cuts the phrasebook's sections out of one master text by their "lv_" names, puts them into
 * lbLevel and writes them back in place. The text after "lv_" is a section's id: chapter stem, two
 * zeros, a content digit and a language digit, or just 50 or 51 for the tables of contents. The
 * caption of l_talk holds the id on show; the chapter, contents and language handlers rewrite it
 * and then call t_show_list. t_load_section has to come before t_save_section, because it records
 * the start, the length and the sec_writable flag that saving relies on.
 */
#include "tutor/phrasebook.h"

#include <algorithm>
#include <array>

#include "app/main_form.h"
#include "platform/exceptions.h"
#include "tutor/tutor_form.h"
#include "tutor/tutor_lists.h"

namespace {

// What a chapter holds: its word sections, its phrase sections, or both.
enum ChapterKind { kWords, kPhrases, kBoth };

// Order and kind must agree with the master file, because a section ends where the next name in
// this order begins. A kind that promises a section the file lacks makes the section before it
// fail to load; a kind that omits one lets the section before it run on over the omitted text.
struct Chapter {
  const char16_t* stem;  // the chapter number with every "." made "t"
  ChapterKind kind;
};

// The chapters in the order of the master file. Columns: stem, the sections it has.
// clang-format off
constexpr std::array<Chapter, 88> kChapters = {{
  {u"01t01t",     kWords},
  {u"01t02t",     kWords},
  {u"01t03t",     kBoth},
  {u"02t",        kBoth},
  {u"03t",        kBoth},
  {u"04t",        kBoth},
  {u"05t",        kBoth},
  {u"06t",        kBoth},
  {u"07t",        kBoth},
  {u"08t",        kBoth},
  {u"08t01t",     kBoth},
  {u"08t02t",     kBoth},
  {u"08t03t",     kBoth},
  {u"08t04t",     kBoth},
  {u"08t05t",     kBoth},
  {u"08t06t",     kBoth},
  {u"08t07t",     kBoth},
  {u"08t08t",     kBoth},
  {u"08t09t",     kBoth},
  {u"08t10t",     kBoth},
  {u"09t",        kBoth},
  {u"09t01t",     kBoth},
  {u"09t02t",     kBoth},
  {u"09t03t",     kBoth},
  {u"09t04t",     kBoth},
  {u"09t05t",     kBoth},
  {u"09t06t",     kBoth},
  {u"09t07t",     kBoth},
  {u"09t08t",     kBoth},
  {u"09t09t",     kBoth},
  {u"09t10t",     kBoth},
  {u"09t11t",     kBoth},
  {u"09t12t",     kBoth},
  {u"09t13t",     kBoth},
  {u"09t14t",     kBoth},
  {u"09t15t",     kBoth},
  {u"09t16t",     kBoth},
  {u"09t17t",     kBoth},
  {u"09t18t",     kBoth},
  {u"09t19t",     kPhrases},
  {u"09t20t",     kBoth},
  {u"10t",        kBoth},
  {u"10t01t",     kBoth},
  {u"10t02t",     kBoth},
  {u"10t03t",     kBoth},
  {u"10t04t",     kBoth},
  {u"10t05t",     kBoth},
  {u"10t06t",     kBoth},
  {u"11t",        kBoth},
  {u"11t01t",     kBoth},
  {u"11t02t",     kPhrases},
  {u"11t03t",     kPhrases},
  {u"11t04t",     kPhrases},
  {u"11t05t",     kPhrases},
  {u"11t06t",     kPhrases},
  {u"11t07t",     kPhrases},
  {u"12t",        kBoth},
  {u"12t01t",     kWords},
  {u"12t02t",     kBoth},
  {u"12t03t",     kBoth},
  {u"12t04t",     kPhrases},
  {u"12t05t",     kPhrases},
  {u"12t06t",     kPhrases},
  {u"12t07t",     kPhrases},
  {u"13t",        kBoth},
  {u"13t01t",     kWords},
  {u"13t02t",     kWords},
  {u"13t03t",     kBoth},
  {u"13t04t",     kPhrases},
  {u"13t05t",     kPhrases},
  {u"13t05t01t",  kWords},
  {u"13t05t02t",  kWords},
  {u"13t05t03t",  kWords},
  {u"13t05t04t",  kWords},
  {u"13t05t05t",  kWords},
  {u"13t06t",     kPhrases},
  {u"14t",        kBoth},
  {u"14t01t",     kWords},
  {u"14t02t",     kWords},
  {u"14t03t",     kWords},
  {u"14t04t",     kPhrases},
  {u"14t05t",     kPhrases},
  {u"14t05t01t",  kWords},
  {u"14t05t02t",  kWords},
  {u"14t05t03t",  kWords},
  {u"14t05t04t",  kWords},
  {u"14t05t05t",  kWords},
  {u"14t06t",     kPhrases},
}};

// The chapter flags, one line per line of a table of contents: the flag digit, two blanks, the
// chapter number and its Japanese title.
constexpr std::array<const char16_t*, 65> kChapterFlags = {
  u"0  01. 出入国",
  u"1  01.01. 出入国手続き",
  u"1  01.02. 通関",
  u"3  01.03. 荷物",
  u"3  02. 空港、飛行機",
  u"3  03. ホテル",
  u"1  04. パソコン、インターネット",
  u"3  05. 郵便局、電話",
  u"3  06. 散髪",
  u"3  07. 市内観光",
  u"3  08. レストラン",
  u"3  09. ショッピング",
  u"3  09.01. 衣服",
  u"3  09.02. 布地",
  u"3  09.03. 履物",
  u"3  09.04. 小間物",
  u"3  09.05. 毛皮、帽子",
  u"3  09.06. スポーツ用品",
  u"3  09.07. 電気製品",
  u"1  09.08. カメラ、ビデオ",
  u"3  09.09. 時計",
  u"3  09.10. 音楽、楽器他",
  u"3  09.11. 玩具",
  u"3  09.12. 御土産",
  u"3  09.13. 化粧品他",
  u"3  09.14. 宝飾品",
  u"3  09.15. 書籍",
  u"3  09.16. 文房具",
  u"3  09.17. タバコ",
  u"3  09.18. 花",
  u"2  09.19. 食料品店",
  u"3  09.20. パン屋、菓子店",
  u"0  10. 娯楽",
  u"3  10.01. 観劇、コンサートホール、音楽院",
  u"3  10.02. 映画",
  u"3  10.03. サーカス",
  u"3  10.04. クラブ、文化宮殿",
  u"3  10.05. 公園",
  u"3  10.06. スポーツ",
  u"3  11. 医療",
  u"2  11.01. 歯科医院",
  u"2  11.02. 薬局",
  u"0  12. 挨拶",
  u"1  12.01. 挨拶",
  u"2  12.02. 自己紹介、お祝い、乾杯",
  u"2  12.03. 招待",
  u"2  12.04. 同意",
  u"2  12.05. 反対、否定",
  u"2  12.06. 請願、お願い",
  u"2  13. 親戚、年齢他 (個人情報等)",
  u"1  13.01. 国籍",
  u"1  13.02. 旧ソ連の国籍",
  u"1  13.03. 職業",
  u"3  14. 慣用句",
  u"1  14.01. 性質",
  u"1  14.02. 数字 (個数詞)",
  u"1  14.03. 数字 (順序数詞)",
  u"2  14.04. 看板、標識",
  u"2  14.05. 曜日、月、季節",
  u"1  14.05.01. 祝日他",
  u"1  14.05.02. 曜日",
  u"1  14.05.03. 月",
  u"1  14.05.04. 季節",
  u"1  14.05.05. 時間",
  u"2  14.06. 天気",
};
// clang-format on

// A chapter's sections in the order content 0 language 0, content 0 language 1, content 1
// language 0, content 1 language 1; the kind keeps the word or the phrase pair.
std::vector<UnicodeString> build_section_names() {
  std::vector<UnicodeString> names = {u"lv_50", u"lv_51"};
  for (const Chapter& c : kChapters) {
    // The third digit is the content (0 words, 1 phrases), the fourth the language. So 01t01t,
    // with words only, gives lv_01t01t0000 and lv_01t01t0001, while 01t03t gives all four names.
    for (const char16_t* suffix : {u"0000", u"0001", u"0010", u"0011"}) {
      const bool phrases = suffix[2] == u'1';
      if ((phrases && c.kind == kWords) || (!phrases && c.kind == kPhrases)) continue;
      names.push_back(u"lv_" + UnicodeString(c.stem) + suffix);
    }
  }
  return names;
}

// The master text: every line of the file followed by CR LF, in the encoding the file shows.
UnicodeString read_master(TfTutor& t, TEncoding& encoding) {
  // Loading and saving both count their offsets in the text returned here, with its line ends
  // already made uniform, so a position recorded by one fits the other even where the file's own
  // line ends differ.
  TStringList lines;
  encoding = lines.LoadFromFileAsWritten(t.mast_path, kLegacyCodePage);
  return lines.Text();
}

// The flag digit of table-of-contents line `index`; 0 for a line without a flag.
int chapter_flag(TfTutor& t, int32_t index) {
  // An index outside the list gets 0 as well, the flag of a heading that opens nothing, so callers
  // need no range check of their own.
  if (index < 0 || index >= t.lbTalk->Count()) return 0;
  const UnicodeString& line = t.lbTalk->Items()[index];
  return !line.empty() && line[0] >= u'0' && line[0] <= u'9' ? line[0] - u'0' : 0;
}

// Sets the contents buttons for a chapter flag; false for a flag that opens nothing.
bool set_contents_buttons(TfTutor& t, int flag) {
  // The flag works as a sum: 1 for words, 2 for phrases, 3 for both. With 3 both buttons are
  // enabled and the chapter opens on its phrases. Digits above 3 are handled like 2.
  switch (flag) {
    case 0:
      for (TRadioButton* rb : {t.rbCont0, t.rbCont1}) {
        rb->SetChecked(false);
        rb->SetEnabled(false);
      }
      return false;
    case 1:
      t.rbCont0->SetEnabled(true);
      t.rbCont0->SetChecked(true);
      t.rbCont1->SetEnabled(false);
      return true;
    case 3:
      t.rbCont0->SetChecked(false);
      t.rbCont0->SetEnabled(true);
      t.rbCont1->SetEnabled(true);
      t.rbCont1->SetChecked(true);
      t.gbCont->SetEnabled(true);
      return true;
    default:
      t.rbCont0->SetEnabled(false);
      t.rbCont1->SetEnabled(true);
      t.rbCont1->SetChecked(true);
      return true;
  }
}

// The chapter stem of a table-of-contents line: its first word with every "." made "t".
UnicodeString chapter_stem(const UnicodeString& line) {
  // "01.03. 荷物" gives "01t03t": the dot closing the number supplies the final "t" that the stems
  // in kChapters have. A line without a blank gives an empty stem, and the id built from that
  // matches no section name.
  const UnicodeString trimmed = Trim(line);
  const size_t blank = trimmed.find(u' ');
  UnicodeString stem = blank == UnicodeString::npos ? UnicodeString() : trimmed.substr(0, blank);
  std::replace(stem.begin(), stem.end(), u'.', u't');
  return stem;
}

// Replaces the character `from_end` places before the end of l_talk (1: the last) by `c`.
void set_talk_char(TfTutor& t, size_t from_end, char16_t c) {
  UnicodeString id = t.l_talk->Caption();
  // Keeps the subtraction below from wrapping round on a short or empty caption. from_end must be
  // at least 1, since 0 would address the place after the last character.
  if (id.size() < from_end) return;
  id[id.size() - from_end] = c;
  t.l_talk->SetCaption(id);
}

void choose_contents(TfTutor& t, char16_t content) {
  // The ids 50 and 51 have no content digit; without this return the "5" would be overwritten and
  // the caption would no longer name a table of contents.
  if (t_is_contents(t.l_talk->Caption())) return;
  t_set_position(t, 1);
  set_talk_char(t, 2, content);
  t_show_list(t, 1);
}

}  // namespace

const std::vector<UnicodeString>& t_section_names() {
  // Built on the first call and unchanged afterwards, so references and iterators into the list
  // stay valid.
  static const std::vector<UnicodeString> names = build_section_names();
  return names;
}

const std::vector<UnicodeString>& t_chapter_flags() {
  static const std::vector<UnicodeString> flags(kChapterFlags.begin(), kChapterFlags.end());
  return flags;
}

// Fills lbLevel with the text between the section's name and the next name in t_section_names.
// When either name can't be placed, lbLevel keeps its former lines and the section stays
// unwritable.
void t_load_section(TfTutor& t, const UnicodeString& id) {
  // One-character ids are not sections of the master file; they leave the recorded range and
  // sec_writable as they were, and t_save_section skips them too.
  if (id.size() == 1) return;
  TEncoding encoding = t.mast_encoding;
  const UnicodeString text = read_master(t, encoding);
  t.mast_encoding = encoding;
  // Cleared before the search, so that each early return below also blocks saving; otherwise the
  // old lines in lbLevel could be written over the range of an earlier section.
  t.sec_writable = false;
  const std::vector<UnicodeString>& names = t_section_names();
  const UnicodeString name = u"lv_" + id;
  const auto entry = std::find(names.begin(), names.end(), name);
  if (entry == names.end()) return;
  const size_t at = text.find(name);
  if (at == UnicodeString::npos) return;
  const size_t body_start = at + name.size();
  // The last name, lv_14t06t0011, has no successor, so its section runs to the end of the text.
  size_t body_end = text.size();
  if (entry + 1 != names.end()) {
    body_end = text.find(*(entry + 1));
    // A following name missing, or standing before this one, gives no place to write back to.
    if (body_end == UnicodeString::npos || body_end < body_start) return;
  }
  // The start is kept 1-based. With a 13-character name at index 100 and the next name at 500, the
  // body starts at 113, s_sec_pos becomes 114 and n_sec_len 387; saving turns these back into 113
  // and 500.
  t.s_sec_pos = static_cast<int32_t>(body_start) + 1;
  t.n_sec_len = static_cast<int32_t>(body_end - body_start);
  t.lbLevel->Items().SetText(text.substr(body_start, body_end - body_start));
  t.sec_writable = true;
}

// Reads the master text afresh and replaces just the recorded range with the lines of lbLevel, so
// the text before and after it comes from the file as it is now.
void t_save_section(TfTutor& t, const UnicodeString& id) {
  if (id.size() == 1 || !t.sec_writable) return;
  TEncoding encoding = t.mast_encoding;
  const UnicodeString text = read_master(t, encoding);
  const size_t head_length = static_cast<size_t>(t.s_sec_pos - 1);
  const size_t tail_start = head_length + static_cast<size_t>(t.n_sec_len);
  // Stops before anything is written when the recorded range reaches past the text just read;
  // substr would throw a less telling exception if its start lay beyond the end.
  if (tail_start > text.size()) {
    throw Exception(u"t_save_section: File " + Utf8ToUnicode(t.mast_path) +
                    u" has changed since the section was read; it was not written.");
  }
  const UnicodeString body = t.lbLevel->Items().Text();
  TStringList content;
  content.SetText(text.substr(0, head_length) + body + text.substr(tail_start));
  content.SaveToFile(t.mast_path, encoding);
  t.mast_encoding = encoding;
  // The start stays valid because the text before it is unchanged, but the length follows the
  // edited body, so a second save without reloading replaces exactly what this one wrote. A failed
  // write throws earlier and leaves the old length.
  t.n_sec_len = static_cast<int32_t>(body.size());
}

void t_open_chapter(TfTutor& t, int32_t index) {
  t.lbLine->SetCaption(IntToStr(index));
  // This has to precede the building of the id, which reads the button states set here.
  if (!set_contents_buttons(t, chapter_flag(t, index))) return;
  UnicodeString id = chapter_stem(t_item_text(t, t_current_id(t), index));
  id += t.rbCont0->Checked() ? u"000" : u"001";
  id += t.rbLang0->Checked() ? u"0" : u"1";
  t.l_talk->SetCaption(id);
  t_show_list(t, 1);
}

void TfTutor::b_menuClick(TObject*) {
  l_talk->SetCaption(rbLang0->Checked() ? u"50" : u"51");
  t_show_list(*this, 1);
}

void TfTutor::rbLang0Click(TObject*) {
  // The language is the last digit of both kinds of id, so this needs no test for a table of
  // contents: 51 becomes 50 just as 01t03t0011 becomes 01t03t0010.
  set_talk_char(*this, 1, u'0');
  t_show_list(*this, 1);
}

void TfTutor::rbLang1Click(TObject*) {
  set_talk_char(*this, 1, u'1');
  t_show_list(*this, 1);
}

void TfTutor::rbCont0Click(TObject*) { choose_contents(*this, u'0'); }
void TfTutor::rbCont1Click(TObject*) { choose_contents(*this, u'1'); }

void TfMain::mmPhasebook1Click(TObject*) {
  // Only a hidden window is placed beside the main one; a visible one keeps its position.
  if (!fTutor->Visible()) {
    fTutor->SetTop(Top());
    fTutor->SetLeft(Left() + Width());
  }
  fTutor->PageControl1->SetActivePage(fTutor->ts_talk);
  t_show_list(*fTutor, 1);
  fTutor->Show();
}
