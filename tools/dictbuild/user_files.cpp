#include "tools/dictbuild/user_files.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "store/file_catalogue.h"
#include "store/store_state.h"
#include "tools/dictbuild/compile.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/writer.h"

namespace dictbuild {

namespace {

constexpr int32_t kFirstUserPhrase = 0x2000001;
constexpr size_t kWordTextField = 1;   // i_gen of a d1_0 record
constexpr size_t kWordNoteField = 14;  // i_dsc of a d1_0 record
constexpr size_t kPartTextField = 2;   // i_tan of a d1c_0 record
constexpr int kJapaneseRecordWidth = 23;  // a du61_0 record: the built-in table's width
constexpr int kExchangeJapaneseWidth = 19;  // the exchange file keeps the fields up to i_voice

// One use of a record by a pair, as the dictionary tables list it: the pair's fields (i_mid, s_r2j
// and, for the parts of an entry, n_ser) and the record's own id when the table has one. _8 holds
// id, pair fields, dictionary; _9 dictionary, pair fields, id.
struct Use {
  Record pair_fields;
  std::optional<Field> id;
};

// A Japanese word of the user side: its id and the ids of its two texts.
struct UserJapanese {
  UnicodeString written, reading;
  int32_t id, written_id, reading_id;
};

// The records of every group, numbered and with their texts in the stores.
struct UserRecords {
  explicit UserRecords(const UserDictionary& d)
      : compilation(empty, kFirstUserNumber), written(kFirstUserNumber), readings(kFirstUserNumber) {
    int32_t next_word = kFirstUserNumber;
    for (RuHeadword w : d.russian.words) {
      if (w.id == 0) w.id = next_word;
      next_word = w.id + 1;
      words.push_back(headword_record(compilation, w));
    }
    int32_t next_phrase = kFirstUserPhrase;
    for (RuPhrase p : d.russian.phrases) {
      if (p.id == 0) p.id = next_phrase;
      next_phrase = p.id + 1;
      headers.push_back(phrase_header(compilation, p));
      for (Record& r : phrase_part_records(compilation, p)) parts.push_back(std::move(r));
    }
    for (const UserPair& p : d.pairs) add_pair(p);
    sort_by_key(words, 1);
    sort_by_key(headers, 1);
    sort_by_key(parts, 2);
    sort_by_key(pairs, 2);
  }

  static void sort_by_key(std::vector<Record>& records, size_t key_fields) {
    Bytes scratch;
    records = put_table(scratch, records, key_fields);
  }

  const Record* find(const std::vector<Record>& records, int32_t id) const {
    for (const Record& r : records)
      if (static_cast<int32_t>(r[0].value) == id) return &r;
    return nullptr;
  }

  const UserJapanese& japanese_of(const UserPair& p) {
    for (const UserJapanese& j : japanese)
      if (j.written == p.written && j.reading == p.reading) return j;
    const std::string entry = describe("user Japanese word", p.written);
    const int32_t w = written.add(store_codes(p.written, Store::wide, max_chars(Store::wide, true), entry));
    const int32_t r = readings.add(store_codes(p.reading, Store::kana, max_chars(Store::kana, true), entry));
    japanese.push_back({p.written, p.reading, kFirstUserNumber + static_cast<int32_t>(japanese.size()), w, r});
    return japanese.back();
  }

  void use(const std::string& group, const Record& pair_fields, std::optional<Field> id = std::nullopt) {
    uses[group].push_back({pair_fields, id});
  }

  // The records a pair's Russian entry uses: a user word with its text and note, or a user phrase
  // with its parts and their texts.
  void use_russian(int32_t ru, uint8_t s_r2j) {
    const Record pair_key{{uint32_t(ru), 4}, {s_r2j, 1}};
    if (const Record* w = find(words, ru)) {
      use("du1", pair_key);
      use("du8", {pair_key[0], pair_key[1], {0, 1}}, (*w)[kWordTextField]);
      if ((*w)[kWordNoteField].value != 0) use("du04", {pair_key[0], {0, 1}}, (*w)[kWordNoteField]);
    }
    if (find(headers, ru) != nullptr) {
      use("du1b", pair_key);
      for (const Record& part : parts) {
        if (static_cast<int32_t>(part[0].value) != ru) continue;
        const Record with_part{pair_key[0], pair_key[1], part[1]};
        use("du1c", with_part);
        if (static_cast<int32_t>(part[kPartTextField].value) >= kFirstUserNumber)
          use("du8", with_part, part[kPartTextField]);
      }
    }
  }

  void add_pair(const UserPair& p) {
    const std::string entry = describe("user pair", p.translation.empty() ? p.written : p.translation);
    int32_t jp = p.builtin_jp;
    const Record pair_key{{uint32_t(p.ru), 4}, {uint32_t(p.s_r2j), 1}};
    if (!p.written.empty()) {
      const UserJapanese& j = japanese_of(p);
      jp = j.id;
      use("du61", pair_key, Field{uint32_t(j.id), 4});
      use("du681", pair_key, Field{uint32_t(j.written_id), 4});
      use("du682", pair_key, Field{uint32_t(j.reading_id), 4});
    }
    const UnicodeString text = p.translation.empty() ? p.written : p.translation;
    const std::string codes = store_codes(text, Store::wide, max_chars(Store::wide, false), entry);
    const int32_t note = compilation.note_number(p.note, entry);
    Record r{pair_key[0], pair_key[1], {uint32_t(jp), 4}, {uint32_t(note), 4}};
    r.push_back({p.field != 0 ? 1u : 0u, 1});
    if (p.field != 0) r.push_back({p.field, 1});
    r.push_back({uint32_t(text.size()), 1});
    for (char c : codes) r.push_back({static_cast<unsigned char>(c), 1});
    pairs.push_back(r);
    use("du03", pair_key);
    if (note != 0) use("du04", pair_key, Field{uint32_t(note), 4});
    use_russian(p.ru, static_cast<uint8_t>(p.s_r2j));
  }

  // The Japanese-word records: every field of the built-in table's width, or the exchange file's.
  std::vector<Record> japanese_records(int width) const {
    std::vector<Record> out;
    for (const UserJapanese& j : japanese) {
      Record r{{uint32_t(j.id), 4}, {uint32_t(j.written_id), 4}, {uint32_t(j.reading_id), 4}};
      for (int k = 12; k < width; ++k) r.push_back({0, 1});
      out.push_back(r);
    }
    return out;
  }

  Dictionary empty;
  Compilation compilation;  // du8 word texts and du04 notes, numbered from the user range
  TextStore written, readings;
  std::vector<UserJapanese> japanese;
  std::vector<Record> words, headers, parts, pairs;
  std::map<std::string, std::vector<Use>> uses;  // by group, "du03" ...
};

void put_record(Bytes& out, const Record& r) {
  for (const Field& f : r) out.put(f.value, f.width);
}

// Writes the count and the records into data; returns their index records (the first key_fields
// fields and the record's address), for put_table.
std::vector<Record> put_counted(Bytes& data, const std::vector<Record>& records, size_t key_fields) {
  data.put(static_cast<uint32_t>(records.size()), 4);
  std::vector<Record> keys;
  for (const Record& r : records) {
    Record key(r.begin(), r.begin() + static_cast<long>(key_fields));
    key.push_back({static_cast<uint32_t>(data.size()), 4});
    keys.push_back(key);
    put_record(data, r);
  }
  return keys;
}

void put_utf16le(Bytes& out, const UnicodeString& text) {
  for (char16_t unit : text) {
    out.put(unit & 0xFF, 1);
    out.put(unit >> 8, 1);
  }
}

// The two dictionary tables of a group, sorted on all their fields.
void put_uses(std::map<std::string, Bytes>& files, const std::string& group, const std::vector<Use>& uses,
              int32_t number) {
  const Field dic{uint32_t(number & 0xFFFF), 2};
  std::vector<Record> by_entry, by_dic;
  for (const Use& u : uses) {
    Record entry, dic_first{dic};
    if (u.id) entry.push_back(*u.id);
    entry.insert(entry.end(), u.pair_fields.begin(), u.pair_fields.end());
    entry.push_back(dic);
    dic_first.insert(dic_first.end(), u.pair_fields.begin(), u.pair_fields.end());
    if (u.id) dic_first.push_back(*u.id);
    by_entry.push_back(entry);
    by_dic.push_back(dic_first);
  }
  const size_t fields = by_entry.empty() ? 0 : by_entry.front().size();
  put_table(files[group + "_8"], by_entry, fields);
  put_table(files[group + "_9"], by_dic, fields);
}

// The address indexes of a counted data part over the field at `field` of each record.
std::vector<Record> addresses_by(const std::vector<Record>& index, const std::vector<Record>& records, size_t field) {
  std::vector<Record> out;
  for (size_t k = 0; k < records.size(); ++k) out.push_back({records[k][field], index[k].back()});
  return out;
}

}  // namespace

std::map<std::string, std::string> build_user_files(const UserDictionary& d) {
  UserRecords r(d);
  std::map<std::string, Bytes> files;
  const std::vector<Record> words = put_counted(files["du1_0"], r.words, 1);  // id, address
  put_table(files["du1_1"], words, 1);
  std::vector<Record> by_text;  // du1_2: i_gen, i_mid, address
  for (size_t k = 0; k < words.size(); ++k) by_text.push_back({r.words[k][1], r.words[k][0], words[k][1]});
  put_table(files["du1_2"], by_text, 3);
  put_table(files["du1b_1"], put_counted(files["du1b_0"], r.headers, 1), 1);
  const std::vector<Record> parts = put_counted(files["du1c_0"], r.parts, 2);  // i_mid_m, n_ser, address
  put_table(files["du1c_1"], parts, 2);
  std::vector<Record> by_word;  // du1c_3: i_tan, i_mid_m, n_ser, address (word texts, not marks)
  for (size_t k = 0; k < parts.size(); ++k) {
    if (r.parts[k][2].value >= uint32_t(kFirstUserNumber)) by_word.push_back({r.parts[k][2], parts[k][0], parts[k][1], parts[k][2]});
  }
  put_table(files["du1c_3"], by_word, 4);
  const std::vector<Record> pair_index = put_counted(files["du03_0"], r.pairs, 2);
  put_table(files["du03_1"], pair_index, 3);
  put_table(files["du03_2"], addresses_by(pair_index, r.pairs, 2), 2);
  const std::vector<Record> japanese = r.japanese_records(kJapaneseRecordWidth);
  const std::vector<Record> japanese_index = put_counted(files["du61_0"], japanese, 1);
  put_table(files["du61_1"], japanese_index, 2);
  put_table(files["du61_2"], addresses_by(japanese_index, japanese, 1), 2);
  put_table(files["du61_3"], addresses_by(japanese_index, japanese, 2), 2);
  r.compilation.words.write_heap(files["du8_0"], 1, 1);
  r.compilation.words.write_by_number(files["du8_1"]);
  r.compilation.words.write_by_text(files["du8_2"]);
  r.compilation.notes.write_heap(files["du04_0"], 2, 2, std::string(1, '\0'));
  r.compilation.notes.write_by_number(files["du04_1"]);
  r.written.write_heap(files["du681_0"], 1, 2);
  r.written.write_by_number(files["du681_1"]);
  r.written.write_by_text(files["du681_2"]);
  r.readings.write_heap(files["du682_0"], 1, 1);
  r.readings.write_by_number(files["du682_1"]);
  r.readings.write_by_text(files["du682_2"]);
  for (const auto& [group, uses] : r.uses) put_uses(files, group, uses, d.number);
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : files) out[name] = bytes.data();
  return out;
}

std::map<std::string, std::string> build_user_files(const UserRussian& u) {
  return build_user_files(UserDictionary{.russian = u});
}

std::map<std::string, std::string> build_user_lists(const UserDictionary& d) {
  if (d.name.empty()) return {};
  auto list = [](const std::vector<UnicodeString>& lines) {
    std::string out = "\xEF\xBB\xBF";
    for (const UnicodeString& line : lines) out += UnicodeToUtf8(line) + "\r\n";
    return out;
  };
  auto digits = [](int64_t value, size_t width) {
    const std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
  };
  std::vector<std::pair<std::string, UnicodeString>> keyed;
  for (const UserPair& p : d.pairs) keyed.push_back({digits(p.ru, 9) + digits(p.s_r2j, 3), p.row});
  std::sort(keyed.begin(), keyed.end());
  std::vector<UnicodeString> rows, keys;
  for (const auto& [key, row] : keyed) {
    keys.push_back(Utf8ToUnicode(key));
    rows.push_back(row);
  }
  const std::string number = digits(d.number % 1000, 3);
  return {{"dc_0rrr.mp3", list({d.name})},
          {"dc_1rrr.mp3", list({d.row})},
          {"uwl" + number + ".mp3", list(rows)},
          {"uwn" + number + ".mp3", list(keys)}};
}

void write_user_files(const UserDictionary& d, const std::string& voice_dir) {
  write_empty_user_files(voice_dir);
  for (const auto& [base, bytes] : build_user_files(d)) write_file(voice_dir + "/" + stored_name(base) + ".mp3", bytes);
  for (const auto& [name, bytes] : build_user_lists(d)) write_file(voice_dir + "/" + name, bytes);
}

void write_user_files(const UserRussian& u, const std::string& voice_dir) {
  write_user_files(UserDictionary{.russian = u}, voice_dir);
}

std::string build_exchange_file(const UserDictionary& d, const ExchangeHeader& h, ExchangeSections& sections) {
  UserRecords r(d);
  Bytes file;
  file.put(static_cast<uint32_t>(h.name.size()), 1);
  put_utf16le(file, h.name);
  file.put(static_cast<uint32_t>(h.owner.size()), 1);
  put_utf16le(file, h.owner);
  put_utf16le(file, h.stamp);
  put_utf16le(file, h.version);
  put_utf16le(file, h.id);
  file.put(h.protect, 1);
  const int32_t table_at = file.size();
  file.raw(std::string(18 * 4, '\0'));  // section table, filled in below

  int32_t* const entries[] = {&sections.vgp03_0, &sections.vgp03_1, &sections.vgp04_0, &sections.vgp04_1,
                              &sections.vgp1_0,  &sections.vgp1_1,  &sections.vgp1b_0, &sections.vgp1b_1,
                              &sections.vgp1c_0, &sections.vgp1c_1, &sections.vgp61_0, &sections.vgp61_1,
                              &sections.vgp681_0, &sections.vgp681_1, &sections.vgp682_0, &sections.vgp682_1,
                              &sections.vgp8_0,  &sections.vgp8_1};
  size_t next = 0;
  auto mark = [&] { *entries[next++] = file.size(); };
  // The index parts are written right behind their data parts, so both go into the file at once.
  auto counted_group = [&](const std::vector<Record>& records, size_t key_fields) {
    mark();
    const std::vector<Record> keys = put_counted(file, records, key_fields);
    mark();
    put_table(file, keys, key_fields);
  };
  auto text_group = [&](TextStore& store, int count_width, int char_width, const std::string& prefix) {
    mark();
    store.write_heap(file, count_width, char_width, prefix);
    mark();
    store.write_by_number(file);
  };
  counted_group(r.pairs, 2);                                          // pairs
  text_group(r.compilation.notes, 2, 2, std::string(1, '\0'));      // notes
  counted_group(r.words, 1);                                         // Russian words
  counted_group(r.headers, 1);                                       // entry headers
  counted_group(r.parts, 2);                                         // entry parts
  counted_group(r.japanese_records(kExchangeJapaneseWidth), 1);      // Japanese words
  text_group(r.written, 1, 2, {});                                   // Japanese texts
  text_group(r.readings, 1, 1, {});                                  // readings
  text_group(r.compilation.words, 1, 1, {});                         // Russian word texts

  for (size_t k = 0; k < std::size(entries); ++k)
    file.put_at(table_at + static_cast<int32_t>(4 * k), static_cast<uint32_t>(*entries[k]), 4);
  return file.data();
}

std::string build_exchange_file(const UserRussian& u, const UnicodeString& name, ExchangeSections& sections) {
  return build_exchange_file(UserDictionary{.russian = u}, ExchangeHeader{.name = name}, sections);
}

}  // namespace dictbuild
