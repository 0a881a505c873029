#include "tools/dictbuild/user_files.h"

#include <iterator>

#include "store/file_catalogue.h"
#include "store/store_state.h"
#include "tools/dictbuild/compile.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/writer.h"

namespace dictbuild {

namespace {

constexpr int32_t kFirstUserPhrase = 0x2000001;

// The records of every group, numbered and with their texts in the stores.
struct UserRecords {
  explicit UserRecords(const UserRussian& u) : compilation(empty, kFirstUserNumber) {
    int32_t next_word = kFirstUserNumber;
    for (RuHeadword w : u.words) {
      if (w.id == 0) w.id = next_word;
      next_word = w.id + 1;
      words.push_back(headword_record(compilation, w));
    }
    int32_t next_phrase = kFirstUserPhrase;
    for (RuPhrase p : u.phrases) {
      if (p.id == 0) p.id = next_phrase;
      next_phrase = p.id + 1;
      headers.push_back(phrase_header(compilation, p));
      for (Record& r : phrase_part_records(compilation, p)) parts.push_back(std::move(r));
    }
  }
  Dictionary empty;
  Compilation compilation;
  std::vector<Record> words, headers, parts;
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

}  // namespace

std::map<std::string, std::string> build_user_files(const UserRussian& u) {
  UserRecords r(u);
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
  r.compilation.words.write_heap(files["du8_0"], 1, 1);
  r.compilation.words.write_by_number(files["du8_1"]);
  r.compilation.words.write_by_text(files["du8_2"]);
  r.compilation.notes.write_heap(files["du04_0"], 2, 2, std::string(1, '\0'));
  r.compilation.notes.write_by_number(files["du04_1"]);
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : files) out[name] = bytes.data();
  return out;
}

void write_user_files(const UserRussian& u, const std::string& voice_dir) {
  write_empty_user_files(voice_dir);
  for (const auto& [base, bytes] : build_user_files(u)) write_file(voice_dir + "/" + stored_name(base) + ".mp3", bytes);
}

std::string build_exchange_file(const UserRussian& u, const UnicodeString& name, ExchangeSections& sections) {
  UserRecords r(u);
  Bytes file;
  file.put(static_cast<uint32_t>(name.size()), 1);
  put_utf16le(file, name);
  file.put(0, 1);                                  // owner: none
  put_utf16le(file, u"20240101120000");            // update time
  put_utf16le(file, u"207000");                    // version code
  put_utf16le(file, UnicodeString(39, u'0'));      // dictionary id
  file.put(0, 1);                                  // protect flag
  const int32_t table_at = file.size();
  file.raw(std::string(18 * 4, '\0'));             // section table, filled in below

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
  counted_group({}, 2);                                              // pairs
  text_group(r.compilation.notes, 2, 2, std::string(1, '\0'));      // notes
  counted_group(r.words, 1);                                         // Russian words
  counted_group(r.headers, 1);                                       // entry headers
  counted_group(r.parts, 2);                                         // entry parts
  counted_group({}, 1);                                              // Japanese words
  text_group(r.compilation.written, 1, 2, {});                       // Japanese texts
  text_group(r.compilation.readings, 1, 1, {});                      // readings
  text_group(r.compilation.words, 1, 1, {});                         // Russian word texts

  for (size_t k = 0; k < std::size(entries); ++k)
    file.put_at(table_at + static_cast<int32_t>(4 * k), static_cast<uint32_t>(*entries[k]), 4);
  return file.data();
}

}  // namespace dictbuild
