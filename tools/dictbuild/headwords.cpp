// The Russian groups: single-word headwords (d1_0, d1_2), their stored forms (d2_0, d2_2), the
// entries of several words (d1b_0, d1c_0, d1c_2, d1c_3) and the katakana readings they refer to.
#include <map>
#include <set>

#include "tools/dictbuild/compile.h"

namespace dictbuild {

namespace {

constexpr int32_t kFirstUserNumber = 0x1000000;  // numbers from here up belong to the user side
constexpr size_t kMaxParts = 50;                 // parts of one entry that the readers hold

// clang-format off
// The part-of-speech values (3i+1 of the code list) whose dictionary form is not the singular
// nominative, and that form's code. Columns: first value, last value, form code. Every other value
// that names a code uses 9; values without a dictionary form (parentheses, sentences) use none.
// (The store's part-of-speech table holds the same codes for the program; it needs a main window,
// which the builder does not make.)
struct DictionaryFormRow { uint8_t first, last; uint16_t code; };
constexpr DictionaryFormRow kDictionaryForms[] = {
  {10,  10,  17},   // 14 plural noun
  {28,  28,  73},   // 1A personal pronoun
  {31,  31,  10},   // 1B reflexive pronoun
  {46,  67,  33},   // 21..2D adjectives and adjectival pronouns
  {70,  79,  256},  // 31..34 verbs
  {85,  85,  17},   // 42 collective numeral
  {97,  115, 1},    // 50..56 adverbs
  {118, 121, 2},    // 61, 62 prepositions
  {124, 124, 3},    // 71 conjunction
  {127, 127, 4},    // 81 interjection
  {130, 130, 5},    // 91 particle
  {133, 133, 0},    // 92 parenthesis
  {136, 136, 6},    // A1 particle
  {139, 139, 0},    // A2 negative particle
  {142, 142, 7},    // C1 predicative
  {145, 157, 0},    // Y1..Y5 sentences
};
// clang-format on

// The punctuation marks a part may be, by their code (the position in the text, from 1).
constexpr std::u16string_view kPunctuation = u".!?4,:;8-";
constexpr std::u16string_view kPartMarks = u".!?,:;-";

std::string ru_entry(const RuHeadword& w) { return describe("Russian headword", w.text, w.origin); }

std::string phrase_entry(const RuPhrase& p) {
  UnicodeString text;
  for (const auto& part : p.parts) text += (text.empty() ? u"" : u" ") + part.text;
  return with_origin(p.origin, "Russian entry " + std::to_string(p.id) + " " + quote(text));
}

// A stored form names the line that lists it; the dictionary form, which no line lists, names its
// headword's.
std::string form_entry(const RuHeadword& w, const RuForm& f) {
  return describe("Russian headword", w.text, f.origin.empty() ? w.origin : f.origin) + " form " +
         std::to_string(f.code);
}

void check_number(int32_t id, const std::string& entry) {
  if (id < 1 || id >= kFirstUserNumber)
    throw BuildError(entry + ": number " + std::to_string(id) + " is outside 1.." + std::to_string(kFirstUserNumber - 1));
}

// Every Russian number once, and every number an entry refers to names a Russian entry.
void check_ru_numbers(const Dictionary& d) {
  std::map<int32_t, std::string> seen;  // number -> origin of its entry
  auto claim = [&](int32_t id, const std::string& entry, const std::string& origin) {
    check_number(id, entry);
    const auto [it, added] = seen.emplace(id, origin);
    if (!added) throw given_twice(entry, "number " + std::to_string(id), it->second);
  };
  for (const auto& w : d.ru_words) claim(w.id, ru_entry(w), w.origin);
  for (const auto& p : d.phrases) claim(p.id, phrase_entry(p), p.origin);
  auto refer = [&](int32_t id, const std::string& entry, const char* field) {
    if (id != 0 && seen.count(id) == 0)
      throw BuildError(entry + ": " + field + " " + std::to_string(id) + " names no Russian entry");
  };
  for (const auto& w : d.ru_words) {
    refer(w.imperfective, ru_entry(w), "imperfective partner");
    refer(w.perfective, ru_entry(w), "perfective partner");
    refer(w.related, ru_entry(w), "related headword");
    refer(w.abbrev_of, ru_entry(w), "full form");
  }
  for (const auto& p : d.phrases) {
    refer(p.abbrev_of, phrase_entry(p), "full form");
    for (const auto& part : p.parts) refer(part.headword, phrase_entry(p), "part headword");
  }
}

}  // namespace

Record headword_record(Compilation& c, const RuHeadword& w) {
  const std::string entry = ru_entry(w);
  const StoredRussian s = store_russian(w.text, entry);
  return {{uint32_t(w.id), 4},
          {uint32_t(c.word_number(s)), 4},
          {w.pos, 1},
          {w.pattern, 2},
          {w.paradigm, 2},
          {s.stress1, 1},
          {s.stress2, 1},
          {uint32_t(s.capitals), 4},
          {w.live, 1},
          {w.keimei_ptn, 1},
          {uint32_t(w.imperfective), 4},
          {uint32_t(w.perfective), 4},
          {uint32_t(w.related), 4},
          {uint32_t(w.abbrev_of), 4},
          {uint32_t(c.note_number(w.note, entry)), 4},
          {uint32_t(w.voice), 4},
          {uint32_t(c.ru_reading_number(w.reading, entry)), 4}};
}

namespace {

// The stored forms of one headword, its dictionary form added when no form of that code is listed.
std::vector<RuForm> forms_of(const RuHeadword& w) {
  std::vector<RuForm> forms = w.forms;
  const uint16_t code = w.form_code != 0 ? w.form_code : dictionary_form_code(w.pos);
  bool listed = false;
  for (const auto& f : forms) listed = listed || f.code == code;
  if (!listed && (code != 0 || forms.empty())) forms.insert(forms.begin(), RuForm{code, w.text, 0, w.voice});
  return forms;
}

// d1_0 and d1_2 (by word text), d2_0 and d2_2 (by form text). Refuses a form code given twice.
void compile_single_words(Compilation& c) {
  std::vector<Record> heads;
  std::vector<Record> forms;
  std::vector<std::string> form_entries, form_origins;  // by the index of forms
  for (const auto& w : c.dict.ru_words) {
    heads.push_back(headword_record(c, w));
    for (const auto& f : forms_of(w)) {
      form_entries.push_back(form_entry(w, f));
      form_origins.push_back(f.origin.empty() ? w.origin : f.origin);
      const StoredRussian s = store_russian(f.text, form_entries.back());
      forms.push_back({{uint32_t(w.id), 4},
                       {f.code, 2},
                       {uint32_t(c.word_number(s)), 4},
                       {s.stress1, 1},
                       {s.stress2, 1},
                       {f.preposition, 2},
                       {uint32_t(f.voice), 4}});
    }
  }
  if (const auto dup = find_duplicate_key(forms, 2))
    throw given_twice(form_entries[dup->later], "", form_origins[dup->earlier]);

  heads = put_table(c.files["d1_0"], heads, 1);
  std::vector<Record> by_text;  // d1_2: i_gen, i_mid, address
  for (size_t k = 0; k < heads.size(); ++k)
    by_text.push_back({heads[k][1], heads[k][0], {uint32_t(4 + 49 * k), 4}});
  put_table(c.files["d1_2"], by_text, 2);

  forms = put_table(c.files["d2_0"], forms, 2);
  std::vector<Record> by_form;  // d2_2: i_tan, i_mid, s_hen, address
  for (size_t k = 0; k < forms.size(); ++k)
    by_form.push_back({forms[k][2], forms[k][0], forms[k][1], {uint32_t(4 + 18 * k), 4}});
  put_table(c.files["d2_2"], by_form, 3);
}

// A part's text number: a punctuation code, or the number of its word.
uint32_t part_text(Compilation& c, const PhrasePart& part, const std::string& entry, StoredRussian& s) {
  if (part.text.size() == 1 && kPartMarks.find(part.text[0]) != std::u16string_view::npos)
    return uint32_t(kPunctuation.find(part.text[0]) + 1);
  s = store_russian(part.text, entry);
  return uint32_t(c.word_number(s));
}

}  // namespace

Record phrase_header(Compilation& c, const RuPhrase& p) {
  const std::string entry = phrase_entry(p);
  if (p.parts.empty() || p.parts.size() > kMaxParts)
    throw BuildError(entry + ": " + std::to_string(p.parts.size()) + " parts (1 to 50 are allowed)");
  return {{uint32_t(p.id), 4},
          {p.pos, 1},
          {p.hyphenated ? 1u : 0u, 1},
          {p.n_main, 1},
          {uint32_t(p.abbrev_of), 4},
          {uint32_t(c.note_number(p.note, entry)), 4},
          {uint32_t(p.parts.size()), 1},
          {uint32_t(c.ru_reading_number(p.reading, entry)), 4},
          {uint32_t(p.voice), 4}};
}

std::vector<Record> phrase_part_records(Compilation& c, const RuPhrase& p) {
  const std::string entry = phrase_entry(p);
  std::vector<Record> parts;
  for (size_t k = 0; k < p.parts.size(); ++k) {
    const PhrasePart& part = p.parts[k];
    StoredRussian s;
    const uint32_t text = part_text(c, part, entry + " part " + std::to_string(k + 1), s);
    parts.push_back({{uint32_t(p.id), 4},
                     {uint32_t(k + 1), 1},
                     {text, 4},
                     {uint32_t(part.headword), 4},
                     {uint32_t(s.capitals), 4},
                     {part.code, 2},
                     {s.stress1, 1},
                     {s.stress2, 1}});
  }
  return parts;
}

namespace {

// d1b_0 (headers), d1c_0 (parts), d1c_2 (parts by headword) and d1c_3 (parts by word text).
void compile_phrases(Compilation& c) {
  std::vector<Record> headers, parts;
  for (const auto& p : c.dict.phrases) {
    headers.push_back(phrase_header(c, p));
    for (Record& r : phrase_part_records(c, p)) parts.push_back(std::move(r));
  }
  put_table(c.files["d1b_0"], headers, 1);
  parts = put_table(c.files["d1c_0"], parts, 2);
  std::vector<Record> by_headword, by_word;  // d1c_2, d1c_3: key, i_mid_m, n_ser, address
  for (size_t k = 0; k < parts.size(); ++k) {
    const Record& r = parts[k];
    const Field address{uint32_t(4 + 21 * k), 4};
    if (r[3].value != 0) by_headword.push_back({r[3], r[0], r[1], address});
    if (r[2].value >= uint32_t(kFirstWordText)) by_word.push_back({r[2], r[0], r[1], address});
  }
  put_table(c.files["d1c_2"], by_headword, 3);
  put_table(c.files["d1c_3"], by_word, 3);
}

}  // namespace

uint16_t dictionary_form_code(uint8_t pos) {
  if (pos == 0 || pos > 157 || (pos - 1) % 3 != 0) return 0;  // no part-of-speech code starts there
  for (const auto& row : kDictionaryForms)
    if (pos >= row.first && pos <= row.last) return row.code;
  return 9;
}

uint8_t russian_pos_value(const std::string& code) {
  static const std::string kCodes =
      "11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1J 21 22 23 26 2A 2B 2C 2D 31 32 33 34 41 42 43 44 45 50 51 52 "
      "53 54 55 56 61 62 71 81 91 92 A1 A2 C1 Y1 Y2 Y3 Y4 Y5";
  if (code.size() != 2) return 0;
  for (size_t i = 0; i + 1 < kCodes.size(); i += 3)
    if (kCodes.compare(i, 2, code) == 0) return static_cast<uint8_t>(i + 1);
  return 0;
}

int32_t Compilation::note_number(const UnicodeString& note, const std::string& entry) {
  if (note.empty()) return 0;
  return notes.add(store_codes(note, Store::wide, max_chars(Store::wide, false), entry + " note"));
}

int32_t Compilation::ru_reading_number(const UnicodeString& reading, const std::string& entry) {
  if (reading.empty()) return 0;
  return ru_readings.add(
      store_codes(reading, Store::katakana, max_chars(Store::katakana, true), entry + " reading"));
}

void compile_headwords(Compilation& c) {
  check_ru_numbers(c.dict);
  compile_single_words(c);
  compile_phrases(c);
  // The word texts of the preposition records go into the word store with the others.
  for (const auto& r : c.dict.preposition_records)
    c.word_number(store_russian(r.word, describe("preposition record", r.word, r.origin)));
}

}  // namespace dictbuild
