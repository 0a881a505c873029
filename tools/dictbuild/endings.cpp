// The paradigm and ending groups: paradigms (d4c_0), the endings of their forms (d5a_0, d5a_2), the
// three d7 files with their tables and text areas at base offsets, and d53_0 with the trailer that
// gives those base offsets to start-up.
//
// Layout of the d7 files as written here, each area right after the one before:
//   d7_0: ending texts | [1] form-code lists | [2] word table records | [3] affix keys, group 1 |
//         [4] affix keys, group 2 | [5] Japanese ending table | [6] Japanese ending texts
//   d7_1: ending texts by number | [1] form lists by number | [2] word table by number |
//         [3] affix index, group 1 | [4] affix index, group 2 | [5] Japanese ending texts by number
//   d7_2: ending texts by text | [1] word table by text | [2] affix records, group 1 |
//         [3] affix records, group 2 | [4] Japanese endings to table rows | [5] Japanese ending
//         texts by text | [6] headword texts by text
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "tools/dictbuild/compile.h"

namespace dictbuild {

namespace {

struct D7 {
  Bytes file[3];
  std::array<int32_t, 7> base0{}, base1{}, base2{};  // numbered from 1
};

std::string russian_codes(const UnicodeString& text, const std::string& entry, int limit) {
  return store_codes(text, Store::russian, limit, entry);
}

void put_text(Bytes& out, const std::string& codes, int char_width) {
  out.put(uint32_t(codes.size() / size_t(char_width)), 1);
  out.raw(codes);
}

// The names of the entries in messages, led by their origins.
std::string paradigm_entry(const Paradigm& p) { return with_origin(p.origin, "paradigm " + std::to_string(p.id)); }
std::string ending_entry(const ParadigmEnding& e) {
  return with_origin(e.origin, "ending of paradigm " + std::to_string(e.paradigm) + " form " + std::to_string(e.code));
}
std::string form_list_entry(const FormList& l) { return with_origin(l.origin, "form list " + std::to_string(l.id)); }
std::string jp_ending_entry(const JpEnding& e) {
  return with_origin(e.origin, "Japanese ending " + quote(e.ending) + " of class " + std::to_string(e.conj_class) +
                                   " form " + std::to_string(e.form));
}

// d4c_0 (paradigm -> form list) and d5a_0 / d5a_2 (the ending of each form, and the forms by
// ending); the ending texts are added to gb. Refuses a paradigm given twice, one that names no
// form list, and a form of a paradigm given twice.
void compile_paradigms(Compilation& c, TextStore& gb) {
  std::set<uint16_t> lists;
  for (const auto& l : c.dict.form_lists) lists.insert(l.id);
  std::vector<Record> paradigms;
  for (const auto& p : c.dict.paradigms) {
    if (lists.count(p.form_list) == 0)
      throw BuildError(paradigm_entry(p) + ": form list " + std::to_string(p.form_list) + " does not exist");
    paradigms.push_back({{p.id, 2}, {p.form_list, 2}});
  }
  if (const auto dup = find_duplicate_key(paradigms, 1)) {
    const auto& d = c.dict.paradigms;
    throw given_twice(paradigm_entry(d[dup->later]), "", d[dup->earlier].origin);
  }
  put_table(c.files["d4c_0"], paradigms, 1);

  std::vector<Record> endings;
  for (const auto& e : c.dict.endings) {
    const int32_t number = gb.add(russian_codes(e.ending, ending_entry(e), max_chars(Store::russian, true)));
    endings.push_back({{e.paradigm, 2}, {e.code, 2}, {uint32_t(number), 4}, {e.preposition, 2}});
  }
  if (const auto dup = find_duplicate_key(endings, 2)) {
    const auto& d = c.dict.endings;
    throw given_twice(ending_entry(d[dup->later]), "", d[dup->earlier].origin);
  }
  endings = put_table(c.files["d5a_0"], endings, 2);
  std::vector<Record> by_ending;
  for (size_t k = 0; k < endings.size(); ++k)
    by_ending.push_back({endings[k][2], endings[k][0], endings[k][1], {uint32_t(4 + 10 * k), 4}});
  put_table(c.files["d5a_2"], by_ending, 3);
}

// The form-code lists (d7_0 at [1]) and their index by number (d7_1 at [1]).
void compile_form_lists(const Compilation& c, D7& d) {
  std::vector<FormList> lists = c.dict.form_lists;
  // Stable, so that of two lists of one number the one given first stays first.
  std::stable_sort(lists.begin(), lists.end(), [](const FormList& a, const FormList& b) { return a.id < b.id; });
  Bytes area;
  std::vector<Record> index;
  for (size_t k = 0; k < lists.size(); ++k) {
    if (k > 0 && lists[k].id == lists[k - 1].id)
      throw given_twice(form_list_entry(lists[k]), "", lists[k - 1].origin);
    if (lists[k].codes.size() > 255) throw BuildError(form_list_entry(lists[k]) + ": more than 255 codes");
    index.push_back({{lists[k].id, 2}, {uint32_t(area.size()), 4}});
    area.put(uint32_t(lists[k].codes.size()), 1);
    for (uint16_t code : lists[k].codes) area.put(code, 2);
  }
  d.base0[1] = d.file[0].size();
  d.file[0].raw(area);
  d.base1[1] = d.file[1].size();
  put_table(d.file[1], index, 1);
}

// The word table: its records (d7_0 at [2]), by number (d7_1 at [2]) and by word (d7_2 at [1]).
// Refuses a number or a word given twice.
void compile_word_table(const Compilation& c, D7& d) {
  Bytes area;
  std::vector<Record> by_number;
  std::vector<std::pair<std::string, Record>> by_text;
  std::map<int32_t, std::string> numbers;  // number -> origin of its entry
  std::map<std::string, std::string> words;  // stored word -> origin of its entry
  for (const auto& w : c.dict.d7_words) {
    const std::string entry = describe("word table entry", w.word, w.origin);
    const auto number = numbers.emplace(w.id, w.origin);
    if (!number.second) throw given_twice(entry, "number " + std::to_string(w.id), number.first->second);
    const std::string codes = russian_codes(w.word, entry, max_chars(Store::russian, false));
    const auto word = words.emplace(codes, w.origin);
    if (!word.second) throw given_twice(entry, "the word", word.first->second);
    const Record r{{uint32_t(w.id), 4}, {uint32_t(area.size()), 4}};
    by_number.push_back(r);
    by_text.push_back({codes, r});
    put_text(area, codes, 1);
    area.put(w.hin, 1);
    put_text(area, store_codes(w.jp, Store::wide, max_chars(Store::wide, false), entry + " gloss"), 2);
  }
  d.base0[2] = d.file[0].size();
  d.file[0].raw(area);
  d.base1[2] = d.file[1].size();
  put_table(d.file[1], by_number, 1);
  std::stable_sort(by_text.begin(), by_text.end(), [](const auto& a, const auto& b) { return codes_less(a.first, b.first); });
  d.base2[1] = d.file[2].size();
  d.file[2].put(uint32_t(by_text.size()), 4);
  for (const auto& t : by_text)
    for (const Field& f : t.second) d.file[2].put(f.value, f.width);
}

// One affix group: keys in d7_0 at key_slot, the index in d7_1 at key_slot, the records in d7_2 at
// record_slot.
void compile_affixes(const std::vector<Affix>& affixes, int group, D7& d, int key_slot, int record_slot) {
  TextStore keys(1);
  Bytes records;
  records.put(uint32_t(affixes.size()), 4);
  struct Row {
    std::string key;
    Record fields;
  };
  std::vector<Row> rows;
  for (const auto& a : affixes) {
    const std::string entry = with_origin(a.origin, "affix " + quote(a.key) + " of group " + std::to_string(group));
    const std::string key = russian_codes(a.key, entry, max_chars(Store::russian, false));
    keys.add(key);
    const uint32_t record_address = uint32_t(records.size());
    put_text(records, russian_codes(a.text, entry + " text", max_chars(Store::russian, false)), 1);
    records.put(a.accent, 1);
    records.put(a.pos, 1);
    put_text(records, store_codes(a.jp, Store::wide, max_chars(Store::wide, false), entry + " gloss"), 2);
    rows.push_back({key, {{uint32_t(a.number), 4}, {0, 4}, {record_address, 4}, {a.code, 2}}});
  }
  Bytes key_area;
  keys.write_heap(key_area, 1, 1);
  for (auto& r : rows) r.fields[1].value = uint32_t(keys.address(keys.find(r.key)));
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return codes_less(a.key, b.key); });

  d.base0[key_slot] = d.file[0].size();
  d.file[0].raw(key_area);
  d.base1[key_slot] = d.file[1].size();
  d.file[1].put(uint32_t(rows.size()), 4);
  for (const auto& r : rows)
    for (const Field& f : r.fields) d.file[1].put(f.value, f.width);
  d.base2[record_slot] = d.file[2].size();
  d.file[2].raw(records);
}

// The Japanese ending table (d7_0 at [5]), the ending texts (d7_0 at [6], by number d7_1 at [5],
// by text d7_2 at [5]) and the links from an ending to the table rows that use it (d7_2 at [4]).
// Refuses a class and form given twice.
void compile_jp_endings(const Compilation& c, D7& d) {
  TextStore texts(1);
  std::vector<Record> table;
  for (const auto& e : c.dict.jp_endings) {
    const int32_t number = texts.add(store_codes(e.ending, Store::kana, max_chars(Store::kana, true), jp_ending_entry(e)));
    table.push_back({{e.conj_class, 2}, {e.form, 2}, {uint32_t(number), 4}});
  }
  if (const auto dup = find_duplicate_key(table, 2)) {
    const auto& d = c.dict.jp_endings;
    throw given_twice(jp_ending_entry(d[dup->later]), "", d[dup->earlier].origin);
  }
  d.base0[5] = d.file[0].size();
  table = put_table(d.file[0], table, 2);
  d.base0[6] = d.file[0].size();
  Bytes area;
  texts.write_heap(area, 1, 1);
  d.file[0].raw(area);
  d.base1[5] = d.file[1].size();
  texts.write_by_number(d.file[1]);

  std::vector<Record> links;  // ending number, a word kept 0, offset of the table row from base0[5]
  for (size_t k = 0; k < table.size(); ++k) links.push_back({table[k][2], {0, 4}, {uint32_t(4 + 8 * k), 4}});
  d.base2[4] = d.file[2].size();
  put_table(d.file[2], links, 1);
  d.base2[5] = d.file[2].size();
  texts.write_by_text(d.file[2]);
}

// The headword texts of the word store in text order (the look-ahead over headwords only).
void compile_headword_texts(Compilation& c, D7& d) {
  std::vector<int32_t> numbers;
  for (const auto& w : c.dict.ru_words) numbers.push_back(c.words.find(store_russian(w.text, "").codes));
  d.base2[6] = d.file[2].size();
  c.words.write_by_text(d.file[2], numbers);
}

// d53_0: its records, then the base offsets of the three d7 files in the layout start-up reads.
void compile_trailer(Compilation& c, const D7& d) {
  std::vector<Record> records;
  for (const auto& r : c.dict.preposition_records)
    records.push_back({{r.preposition, 2}, {uint32_t(c.words.find(store_russian(r.word, "").codes)), 4},
                       {uint32_t(r.headword), 4}});
  Bytes& file = c.files["d53_0"];
  file.put(uint32_t(records.size()), 4);
  for (const auto& r : records)
    for (const Field& f : r) file.put(f.value, f.width);
  for (int i = 1; i <= 6; ++i) file.put(uint32_t(d.base0[i]), 4);
  file.put(0, 4);
  for (int i = 1; i <= 5; ++i) file.put(uint32_t(d.base1[i]), 4);
  file.put(0, 4);
  for (int i = 1; i <= 6; ++i) file.put(uint32_t(d.base2[i]), 4);
}

}  // namespace

void compile_endings(Compilation& c) {
  TextStore gb(1);
  compile_paradigms(c, gb);
  D7 d;
  gb.write_heap(d.file[0], 1, 1);
  gb.write_by_number(d.file[1]);
  gb.write_by_text(d.file[2]);
  compile_form_lists(c, d);
  compile_word_table(c, d);
  compile_affixes(c.dict.affixes1, 1, d, 3, 2);
  compile_affixes(c.dict.affixes2, 2, d, 4, 3);
  compile_jp_endings(c, d);
  compile_headword_texts(c, d);
  compile_trailer(c, d);
  c.files["d7_0"] = d.file[0];
  c.files["d7_1"] = d.file[1];
  c.files["d7_2"] = d.file[2];
}

}  // namespace dictbuild
