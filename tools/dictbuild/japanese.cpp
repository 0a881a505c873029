// The Japanese headwords (d61_0 and its indexes by written form and by reading) and the
// Russian-to-Japanese translations (d03_0 and its indexes by Russian and by Japanese number).
#include <map>
#include <set>

#include "tools/dictbuild/compile.h"

namespace dictbuild {

namespace {

constexpr int32_t kFirstUserNumber = 0x1000000;
constexpr size_t kMaxTranslations = 255;  // s_r2j is one byte

std::string jp_entry(const JpHeadword& w) {
  return describe("Japanese headword", w.written + u" [" + w.reading + u"]", w.origin);
}

// The name of a translation in a message: its origin, the two numbers it joins and its text.
std::string translation_entry(const Translation& t) {
  return with_origin(t.origin, "translation " + std::to_string(t.ru) + " -> " + std::to_string(t.jp) + " " +
                                   quote(t.text));
}

bool same_translation(const Translation& a, const Translation& b) {
  return a.ru == b.ru && a.jp == b.jp && a.text == b.text && a.note == b.note && a.categories == b.categories;
}

}  // namespace

void compile_japanese(Compilation& c) {
  std::map<int32_t, std::string> seen;  // number -> origin of its headword
  std::vector<Record> heads;
  for (const auto& w : c.dict.jp_words) {
    const std::string entry = jp_entry(w);
    if (w.id < 1 || w.id >= kFirstUserNumber)
      throw BuildError(entry + ": number " + std::to_string(w.id) + " is outside 1.." +
                       std::to_string(kFirstUserNumber - 1));
    const auto [first, added] = seen.emplace(w.id, w.origin);
    if (!added) throw given_twice(entry, "number " + std::to_string(w.id), first->second);
    if (w.written.empty() || w.reading.empty()) throw BuildError(entry + ": the written form and the reading are both needed");
    const int32_t written = c.written.add(
        store_codes(w.written, Store::wide, max_chars(Store::wide, true), entry + " written form"));
    const int32_t reading = c.readings.add(
        store_codes(w.reading, Store::kana, max_chars(Store::kana, true), entry + " reading"));
    heads.push_back({{uint32_t(w.id), 4},
                     {uint32_t(written), 4},
                     {uint32_t(reading), 4},
                     {w.pos, 1},
                     {w.conj_class, 2},
                     {uint32_t(w.voice), 4},
                     {w.written_class, 2},
                     {w.lead_written, 1},
                     {w.lead_reading, 1}});
  }
  heads = put_table(c.files["d61_0"], heads, 1);
  std::vector<Record> by_written, by_reading;
  for (size_t k = 0; k < heads.size(); ++k) {
    const Field address{uint32_t(4 + 23 * k), 4};
    by_written.push_back({heads[k][1], address});
    by_reading.push_back({heads[k][2], address});
  }
  put_table(c.files["d61_2"], by_written, 1);
  put_table(c.files["d61_3"], by_reading, 1);
}

void compile_translations(Compilation& c) {
  std::set<int32_t> ru, jp;
  for (const auto& w : c.dict.ru_words) ru.insert(w.id);
  for (const auto& p : c.dict.phrases) ru.insert(p.id);
  for (const auto& w : c.dict.jp_words) jp.insert(w.id);

  std::map<int32_t, uint32_t> serial;  // the translations of each Russian number so far
  struct Entry {
    Record head;          // i_mid, s_r2j, i_mid_jp
    std::string rest;     // the bytes after i_mid_jp
  };
  std::vector<Record> order;  // i_mid, s_r2j, index into entries
  std::vector<Entry> entries;
  std::map<std::pair<int32_t, int32_t>, std::vector<const Translation*>> pairs;  // by Russian and Japanese number
  for (const auto& t : c.dict.translations) {
    const std::string entry = translation_entry(t);
    // A repeated record would be shown twice (a translations file given twice doubles every pair).
    auto& same_pair = pairs[{t.ru, t.jp}];
    for (const Translation* earlier : same_pair)
      if (same_translation(*earlier, t)) throw given_twice(entry, "", earlier->origin);
    same_pair.push_back(&t);
    if (ru.count(t.ru) == 0) throw BuildError(entry + ": " + std::to_string(t.ru) + " names no Russian entry");
    if (jp.count(t.jp) == 0) throw BuildError(entry + ": " + std::to_string(t.jp) + " names no Japanese headword");
    if (++serial[t.ru] > kMaxTranslations) throw BuildError(entry + ": more than 255 translations of one entry");
    if (t.categories.size() > 255) throw BuildError(entry + ": more than 255 subject fields");
    const std::string text = store_codes(t.text, Store::wide, max_chars(Store::wide, false), entry);
    Bytes rest;
    rest.put(uint32_t(c.note_number(t.note, entry)), 4);
    rest.put(uint32_t(t.categories.size()), 1);
    for (uint8_t category : t.categories) rest.put(category, 1);
    rest.put(uint32_t(t.text.size()), 1);
    rest.raw(text);
    entries.push_back({{{uint32_t(t.ru), 4}, {serial[t.ru], 1}, {uint32_t(t.jp), 4}}, rest.data()});
    order.push_back({{uint32_t(t.ru), 4}, {serial[t.ru], 1}, {uint32_t(entries.size() - 1), 4}});
  }
  // d03_0 in the order of its Russian index; the indexes point at each entry's first byte.
  Bytes scratch;
  order = put_table(scratch, order, 2);
  Bytes& file = c.files["d03_0"];
  file.put(uint32_t(entries.size()), 4);
  std::vector<Record> by_ru, by_jp;
  for (const Record& o : order) {
    const Entry& e = entries[o[2].value];
    const Field address{uint32_t(file.size()), 4};
    for (const Field& f : e.head) file.put(f.value, f.width);
    file.raw(e.rest);
    by_ru.push_back({e.head[0], e.head[1], address});
    by_jp.push_back({e.head[2], address});
  }
  put_table(c.files["d03_1"], by_ru, 2);
  put_table(c.files["d03_2"], by_jp, 1);
}

}  // namespace dictbuild
