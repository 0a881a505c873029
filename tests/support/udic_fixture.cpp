#include "tests/support/udic_fixture.h"

#include <algorithm>
#include <set>

#include "store/be_fields.h"
#include "store/file_catalogue.h"
#include "store/keys.h"
#include "store/store_state.h"
#include "store/text_codes.h"
#include "tests/support/test_files.h"

namespace udic_fixture {

namespace {

using Bytes = std::string;

Bytes be(uint32_t value, int width) {
  Bytes out(static_cast<size_t>(width), '\0');
  be_put(reinterpret_cast<uint8_t*>(out.data()), value, width);
  return out;
}

// A table of fixed records: its count, then the records in order (sorted when asked).
Bytes table(std::vector<Bytes> records, bool sort = true) {
  if (sort) std::sort(records.begin(), records.end());
  Bytes out = be(static_cast<uint32_t>(records.size()), 4);
  for (const Bytes& r : records) out += r;
  return out;
}

std::string file_name(const std::string& base) { return stored_name(base) + ".mp3"; }

// A list file as the program writes it: UTF-8 with its mark, every line ended by CR LF.
Bytes list_file(const std::vector<UnicodeString>& lines) {
  Bytes out = "\xEF\xBB\xBF";
  for (const UnicodeString& line : lines) out += UnicodeToUtf8(line) + "\r\n";
  return out;
}

UnicodeString padded(int64_t value, size_t width) {
  UnicodeString text = IntToStr(value);
  return UnicodeString(width > text.size() ? width - text.size() : 0, u'0') + text;
}

UnicodeString key_line(const PairSpec& p) { return padded(p.i_mid, 9) + padded(p.s_r2j, 3); }

UnicodeString list_number(int32_t number) {
  const UnicodeString digits = padded(number, 3);
  return digits.substr(digits.size() - 3);
}

// A dictionary row by its documented layout (see userdic/dic_row.h).
UnicodeString dic_row(int32_t number, const UnicodeString& count, const UnicodeString& owner) {
  UnicodeString field = u"   " + IntToStr(number);
  UnicodeString owner_length = u"  " + IntToStr(static_cast<int64_t>(owner.size()));
  return field.substr(field.size() - 3) + u"0" + u"20240403090507" + UnicodeString(39, u'x') +
         IntToStr(static_cast<int64_t>(count.size())) + count + owner_length.substr(owner_length.size() - 2) + owner;
}

// A key store (heap _0, id order _1, key order _2) of the given texts, numbered from 0x1000001.
struct KeyStore {
  Bytes heap;
  std::vector<Bytes> by_id;
  std::vector<std::pair<Bytes, Bytes>> by_key;  // key, record
  void add(int32_t id, const Bytes& key, int char_width) {
    const auto at = static_cast<uint32_t>(heap.size());
    heap += static_cast<char>(key.size() / static_cast<size_t>(char_width));
    heap += key;
    by_id.push_back(be(static_cast<uint32_t>(id), 4) + be(at, 4));
    by_key.push_back({key, by_id.back()});
  }
  void put(std::map<std::string, Bytes>& files, const std::string& group) const {
    auto keyed = by_key;
    std::sort(keyed.begin(), keyed.end());
    std::vector<Bytes> ordered;
    for (const auto& [key, record] : keyed) ordered.push_back(record);
    files[file_name(group + "_0")] = heap;
    files[file_name(group + "_1")] = table(by_id, false);
    files[file_name(group + "_2")] = table(ordered, false);
  }
};

Bytes word_key(const UnicodeString& text, int kind) {
  std::string key;
  make_word_key(text, kind, kKeyShift, key);
  return key;
}

// The dictionary tables of one group: _8 as given, _9 with the dictionary first.
struct Uses {
  std::vector<Bytes> by_entry, by_dic;
  void add(const Bytes& entry_first, const Bytes& dic_first) {
    by_entry.push_back(entry_first);
    by_dic.push_back(dic_first);
  }
  void put(std::map<std::string, Bytes>& files, const std::string& group) const {
    files[file_name(group + "_8")] = table(by_entry);
    files[file_name(group + "_9")] = table(by_dic);
  }
};

}  // namespace

void UserDictionaries::add_dictionary(int32_t number, const UnicodeString& name, const UnicodeString& owner) {
  dictionaries_.push_back({number, name, owner, {}});
}

int32_t UserDictionaries::add_japanese(const UnicodeString& written, const UnicodeString& reading) {
  const auto n = static_cast<int32_t>(japanese_.size());
  japanese_.push_back({kFirstUserNumber + n, kFirstUserNumber + n, kFirstUserNumber + n, written, reading});
  return japanese_.back().id;
}

void UserDictionaries::add_pair(int32_t number, const PairSpec& pair) {
  for (Dictionary& d : dictionaries_) {
    if (d.number == number) d.pairs.push_back(pair);
  }
}

std::map<std::string, std::string> UserDictionaries::files() const {
  std::map<std::string, Bytes> files;
  // The Japanese words and their texts.
  Bytes words = be(static_cast<uint32_t>(japanese_.size()), 4);
  std::vector<Bytes> word_ids, by_written, by_reading;
  KeyStore written, readings;
  for (const Japanese& j : japanese_) {
    const auto at = static_cast<uint32_t>(words.size());
    words += be(static_cast<uint32_t>(j.id), 4) + be(static_cast<uint32_t>(j.written_id), 4) +
             be(static_cast<uint32_t>(j.reading_id), 4) + Bytes(11, '\0');
    word_ids.push_back(be(static_cast<uint32_t>(j.id), 4) + be(at, 4));
    by_written.push_back(be(static_cast<uint32_t>(j.written_id), 4) + be(at, 4));
    by_reading.push_back(be(static_cast<uint32_t>(j.reading_id), 4) + be(at, 4));
    written.add(j.written_id, word_key(j.written, 22), 2);
    readings.add(j.reading_id, word_key(j.reading, 21), 1);
  }
  files[file_name("du61_0")] = words;
  files[file_name("du61_1")] = table(word_ids);
  files[file_name("du61_2")] = table(by_written);
  files[file_name("du61_3")] = table(by_reading);
  written.put(files, "du681");
  readings.put(files, "du682");

  // The pairs, each record once however many dictionaries use it.
  Bytes records = be(0, 4);
  std::vector<Bytes> by_pair, by_japanese;
  std::set<std::pair<int32_t, int32_t>> stored;
  Uses pair_uses, note_uses, word_uses, written_uses, reading_uses;
  std::vector<UnicodeString> names, rows;
  uint32_t count = 0;
  for (const Dictionary& d : dictionaries_) {
    names.push_back(d.name);
    rows.push_back(dic_row(d.number, IntToStr(static_cast<int64_t>(d.pairs.size())), d.owner));
    std::vector<PairSpec> listed = d.pairs;
    std::sort(listed.begin(), listed.end(), [](const PairSpec& a, const PairSpec& b) { return key_line(a) < key_line(b); });
    std::vector<UnicodeString> list_rows, list_keys;
    const Bytes dic = be(static_cast<uint32_t>(d.number & 0xFFFF), 2);
    for (const PairSpec& p : listed) {
      list_rows.push_back(p.row);
      list_keys.push_back(key_line(p));
      const Bytes ru = be(static_cast<uint32_t>(p.i_mid), 4) + be(static_cast<uint32_t>(p.s_r2j), 1);
      if (stored.insert({p.i_mid, p.s_r2j}).second) {
        const auto at = static_cast<uint32_t>(records.size());
        std::string key;
        encode_text_codes(p.translation, 22, kKeyShift, key);
        records += ru + be(static_cast<uint32_t>(p.i_mid_jp), 4) + be(static_cast<uint32_t>(p.i_dsc), 4) +
                   (p.field == 0 ? be(0, 1) : be(1, 1) + be(p.field, 1)) + be(static_cast<uint32_t>(key.size() / 2), 1) +
                   key;
        by_pair.push_back(ru + be(at, 4));
        by_japanese.push_back(be(static_cast<uint32_t>(p.i_mid_jp), 4) + be(at, 4));
        ++count;
      }
      pair_uses.add(ru + dic, dic + ru);
      if (p.i_dsc >= kFirstUserNumber) {
        const Bytes note = be(static_cast<uint32_t>(p.i_dsc), 4);
        note_uses.add(note + ru + dic, dic + ru + note);
      }
      for (const Japanese& j : japanese_) {
        if (j.id != p.i_mid_jp) continue;
        const Bytes id = be(static_cast<uint32_t>(j.id), 4);
        word_uses.add(id + ru + dic, dic + ru + id);
        const Bytes w = be(static_cast<uint32_t>(j.written_id), 4);
        written_uses.add(w + ru + dic, dic + ru + w);
        const Bytes r = be(static_cast<uint32_t>(j.reading_id), 4);
        reading_uses.add(r + ru + dic, dic + ru + r);
      }
    }
    files["uwl" + UnicodeToUtf8(list_number(d.number)) + ".mp3"] = list_file(list_rows);
    files["uwn" + UnicodeToUtf8(list_number(d.number)) + ".mp3"] = list_file(list_keys);
  }
  be_put(reinterpret_cast<uint8_t*>(records.data()), count, 4);
  files[file_name("du03_0")] = records;
  files[file_name("du03_1")] = table(by_pair);
  files[file_name("du03_2")] = table(by_japanese);
  pair_uses.put(files, "du03");
  note_uses.put(files, "du04");
  word_uses.put(files, "du61");
  written_uses.put(files, "du681");
  reading_uses.put(files, "du682");
  files["dc_0rrr.mp3"] = list_file(names);
  files["dc_1rrr.mp3"] = list_file(rows);
  return files;
}

void UserDictionaries::write(const std::string& voice_dir) const {
  for (const auto& [name, bytes] : files()) write_file(voice_dir + name, bytes);
}

UserDictionaries generated_pairs(int32_t number, int n) {
  UserDictionaries u;
  u.add_dictionary(number, u"generated " + IntToStr(number));
  for (int k = 1; k <= n; ++k) {
    const UnicodeString word = u"слово" + IntToStr(k);
    const UnicodeString translation = u"訳" + IntToStr(k);
    u.add_pair(number, {.i_mid = k, .s_r2j = 1, .i_mid_jp = k, .translation = translation,
                        .row = word + u" / " + translation + u" [やく]"});
  }
  return u;
}

}  // namespace udic_fixture
