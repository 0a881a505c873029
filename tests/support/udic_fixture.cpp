/*
 * Builds the user dictionary files in memory from a model that the add_ calls fill, then writes
 * them to disk. The add_ methods number each new thing and share equal texts. files() first lays
 * down an empty form of the user files, then passes the pairs of the dictionaries one by one to a
 * Spread, which notes what they use and which dictionary uses it. Spread::put runs last, because
 * the texts, notes and words to store are known once the last pair has been added. Addresses in
 * the indexes are byte offsets into the data built alongside them, so a record must be appended
 * and indexed in one step.
 */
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

// Gives a number as a field of exactly width bytes, so that fields can be joined with + into a
// record whose offsets are known.
Bytes be(uint32_t value, int width) {
  Bytes out(static_cast<size_t>(width), '\0');
  be_put(reinterpret_cast<uint8_t*>(out.data()), value, width);
  return out;
}

Bytes id4(int32_t id) { return be(static_cast<uint32_t>(id), 4); }

// A table of fixed records: its count, then the records in order (sorted when asked).
Bytes table(std::vector<Bytes> records, bool sort = true) {
  // Records are compared as byte strings, which for big-endian fields of fixed width is the order
  // of their leading numbers. A caller whose order depends on something outside the records passes
  // false.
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

// Fills up with zeros on the left: 7 in width 3 gives 007. A longer number is kept whole, and the
// comparison keeps the unsigned subtraction from wrapping round.
UnicodeString padded(int64_t value, size_t width) {
  UnicodeString text = IntToStr(value);
  return UnicodeString(width > text.size() ? width - text.size() : 0, u'0') + text;
}

// Entry 12 with translation 1 gives 000000012001. The fixed widths make the order of these texts
// the order of the numbers, as long as the numbers fit, and files() sorts by it.
UnicodeString key_line(const PairSpec& p) { return padded(p.i_mid, 9) + padded(p.s_r2j, 3); }

// Keeps the last three digits: 1 gives 001 and 1234 gives 234.
UnicodeString list_number(int32_t number) {
  const UnicodeString digits = padded(number, 3);
  return digits.substr(digits.size() - 3);
}

// A dictionary row by its documented layout (see userdic/dic_row.h).
UnicodeString dic_row(int32_t number, const UnicodeString& count, const UnicodeString& owner) {
  // Three spaces are put in front and the last three characters kept, which right-aligns the
  // number: 7 becomes two spaces and 7. The owner's length is aligned in the same way to two
  // places.
  UnicodeString field = u"   " + IntToStr(number);
  UnicodeString owner_length = u"  " + IntToStr(static_cast<int64_t>(owner.size()));
  // The count goes in behind its own length and the owner behind a two-place length, so a reader
  // can find where each ends. With 12 pairs and the owner Ivan the row ends in 2, 12, a space, 4,
  // Ivan.
  return field.substr(field.size() - 3) + u"0" + u"20240403090507" + UnicodeString(39, u'x') +
         IntToStr(static_cast<int64_t>(count.size())) + count + owner_length.substr(owner_length.size() - 2) + owner;
}

// Tells the model's own ids from built-in ones. Text and note stores hold just the former, while
// built-in ids are merely referred to.
bool user_id(int32_t id) { return id >= kFirstUserNumber; }

Bytes word_key(const UnicodeString& text, int kind) {
  std::string key;
  make_word_key(text, kind, kKeyShift, key);
  return key;
}

// The stored key of a Russian word: its lower-case form with ё folded, one byte per letter.
Bytes russian_word_key(const UnicodeString& text) {
  int32_t mask = 0;
  return word_key(russian_key(text, mask), 8);
}

// Runs the same conversion as russian_word_key but keeps the mask and drops the key. It needs the
// text as typed, since the stored texts have already been through russian_key.
int32_t capital_mask(const UnicodeString& text) {
  int32_t mask = 0;
  russian_key(text, mask);
  return mask;
}

// A key store (heap _0, id order _1, key order _2) of the texts given.
struct KeyStore {
  Bytes heap;
  std::vector<Bytes> by_id;
  std::vector<std::pair<Bytes, Bytes>> by_key;  // key, record
  void add(int32_t id, const Bytes& key, int char_width) {
    // The address is the heap size before the key goes in, so it points at the length byte.
    const auto at = static_cast<uint32_t>(heap.size());
    // The length counts characters, not bytes: a key of 6 bytes with char_width 2 is stored with
    // length 3.
    heap += static_cast<char>(key.size() / static_cast<size_t>(char_width));
    heap += key;
    by_id.push_back(id4(id) + be(at, 4));
    // The same id and address record is kept beside its key, because the record alone does not
    // tell its place in the key order.
    by_key.push_back({key, by_id.back()});
  }
  void put(std::map<std::string, Bytes>& files, const std::string& group) const {
    auto keyed = by_key;
    // Sorts by key, and by record where keys are equal. The member itself keeps its order, as put
    // is const.
    std::sort(keyed.begin(), keyed.end());
    std::vector<Bytes> ordered;
    for (const auto& [key, record] : keyed) ordered.push_back(record);
    files[file_name(group + "_0")] = heap;
    files[file_name(group + "_1")] = table(by_id);
    // Sorting must stay off here: the records begin with the id, so a byte sort would turn the key
    // order back into the id order.
    files[file_name(group + "_2")] = table(ordered, false);
  }
};

// The dictionary tables of one group: _8 by the entry, _9 by the dictionary; each use once.
struct Uses {
  // Sets, since one use can be reported repeatedly: two translations of a word in one dictionary
  // both report the word's note with the same bytes, and it must be listed once.
  std::set<Bytes> by_entry, by_dic;
  void add(const Bytes& entry_first, const Bytes& dic_first) {
    by_entry.insert(entry_first);
    by_dic.insert(dic_first);
  }
  void put(std::map<std::string, Bytes>& files, const std::string& group) const {
    files[file_name(group + "_8")] = table({by_entry.begin(), by_entry.end()});
    files[file_name(group + "_9")] = table({by_dic.begin(), by_dic.end()});
  }
};

// A counted data file and the indexes of its records.
struct Counted {
  // Starts with a count of zero, so a file without records is four bytes long and the first record
  // gets address 4.
  Bytes data = be(0, 4);
  uint32_t count = 0;
  // Appends a record; returns its address.
  uint32_t add(const Bytes& record) {
    const auto at = static_cast<uint32_t>(data.size());
    data += record;
    ++count;
    // Rewrites the count at the front after each append, so data is a complete file at any time.
    // The pointer is taken after the append, which may have moved the buffer.
    be_put(reinterpret_cast<uint8_t*>(data.data()), count, 4);
    return at;
  }
};

template <class T>
const T* by_id(const std::vector<T>& all, int32_t id) {
  for (const T& x : all) {
    if (x.id == id) return &x;
  }
  // Null means that the model has no such thing, which is how add() recognises built-in words and
  // Japanese entries.
  return nullptr;
}

// Everything the pairs use, with the dictionary tables that record each use.
class Spread {
 public:
  Spread(const std::vector<UserDictionaries::Text>& written, const std::vector<UserDictionaries::Text>& readings,
         const std::vector<UserDictionaries::Text>& russian, const std::vector<UserDictionaries::Text>& notes,
         const std::vector<UserDictionaries::Japanese>& japanese, const std::vector<UserDictionaries::Word>& words,
         const std::vector<UserDictionaries::Phrase>& phrases)
      : written_(written), readings_(readings), russian_(russian), notes_(notes), japanese_(japanese),
        words_(words), phrases_(phrases) {}

  void add(int32_t number, const PairSpec& p) {
    // The dictionary number takes two bytes in the tables, so its low 16 bits are what is kept.
    const Bytes dic = be(static_cast<uint32_t>(number & 0xFFFF), 2);
    const Bytes ru = id4(p.i_mid) + be(static_cast<uint32_t>(p.s_r2j), 1);
    // A pair held by several dictionaries has one record, written from the first one seen; later
    // ones add just their table entries. The test of builtin comes first, so a pair taken over
    // from the built-in dictionary is not entered in stored_ and gets no record here.
    if (!p.builtin && stored_.insert({p.i_mid, p.s_r2j}).second) add_record(p, ru);
    pair_uses_.add(ru + dic, dic + ru);
    if (p.i_dsc != 0) note(p.i_dsc, ru, dic);
    int32_t word_note = p.word_note;
    if (const auto* w = by_id(words_, p.i_mid)) {
      // The note given with a user word replaces the one in the pair, which serves for built-in
      // words.
      word_note = w->given.note;
      used_words_.insert(w->id);
      word_uses_.add(ru + dic, dic + ru);
      // A single word is listed with part number 0; the words of a phrase count from 1, so the two
      // kinds of use stay apart in the table.
      russian_text(w->text_id, ru, 0, dic);
    }
    if (const auto* ph = by_id(phrases_, p.i_mid)) {
      word_note = ph->given.note;
      used_phrases_.insert(ph->id);
      phrase_uses_.add(ru + dic, dic + ru);
      for (size_t k = 0; k < ph->text_ids.size(); ++k) {
        // The part number sits right after the entry and translation in both orders of the table,
        // the dictionary coming last in one and first in the other.
        const Bytes n_ser = be(static_cast<uint32_t>(k + 1), 1);
        part_uses_.add(ru + n_ser + dic, dic + ru + n_ser);
        russian_text(ph->text_ids[k], ru, static_cast<int>(k + 1), dic);
      }
    }
    // A note of the word itself is listed under translation number 0, which keeps it apart from
    // the notes of its translations and makes it one use however many translations the dictionary
    // has.
    if (word_note != 0) note(word_note, id4(p.i_mid) + be(0, 1), dic);
    if (const auto* j = by_id(japanese_, p.i_mid_jp)) {
      used_japanese_.insert(j->id);
      japanese_uses_.add(id4(j->id) + ru + dic, dic + ru + id4(j->id));
      // The written form and the reading are tested separately, because a user Japanese word may
      // have a built-in number for either of them.
      if (user_id(j->written_id)) {
        used_written_.insert(j->written_id);
        written_uses_.add(id4(j->written_id) + ru + dic, dic + ru + id4(j->written_id));
      }
      if (user_id(j->reading_id)) {
        used_readings_.insert(j->reading_id);
        reading_uses_.add(id4(j->reading_id) + ru + dic, dic + ru + id4(j->reading_id));
      }
    }
  }

  // Call once after the last add(). The put of a Uses writes the _8 and _9 files of a group, while
  // the data and the other indexes are written here or in the three helpers.
  void put(std::map<std::string, Bytes>& files) const {
    files[file_name("du03_0")] = pairs_.data;
    files[file_name("du03_1")] = table(by_pair_);
    files[file_name("du03_2")] = table(by_japanese_);
    pair_uses_.put(files, "du03");
    note_uses_.put(files, "du04");
    word_uses_.put(files, "du1");
    phrase_uses_.put(files, "du1b");
    part_uses_.put(files, "du1c");
    japanese_uses_.put(files, "du61");
    written_uses_.put(files, "du681");
    reading_uses_.put(files, "du682");
    russian_uses_.put(files, "du8");
    put_notes(files);
    put_japanese(files);
    put_russian(files);
  }

 private:
  void add_record(const PairSpec& p, const Bytes& ru) {
    std::string key;
    encode_text_codes(p.translation, 22, kKeyShift, key);
    // The entry, translation number, Japanese id and note take 13 bytes. Then come a count of
    // subject fields (0 or 1), the field if there is one, the number of codes and the codes at two
    // bytes each. Three codes without a field give 13 + 1 + 1 + 6 = 21 bytes.
    const uint32_t at = pairs_.add(ru + id4(p.i_mid_jp) + id4(p.i_dsc) +
                                   (p.field == 0 ? be(0, 1) : be(1, 1) + be(p.field, 1)) +
                                   be(static_cast<uint32_t>(key.size() / 2), 1) + key);
    by_pair_.push_back(ru + be(at, 4));
    by_japanese_.push_back(id4(p.i_mid_jp) + be(at, 4));
  }

  void note(int32_t id, const Bytes& ru, const Bytes& dic) {
    // The use is listed for built-in notes too, but the text is marked for storing just when the
    // note is the user's.
    note_uses_.add(id4(id) + ru + dic, dic + ru + id4(id));
    if (user_id(id)) used_notes_.insert(id);
  }

  void russian_text(int32_t id, const Bytes& ru, int n_ser, const Bytes& dic) {
    // Unlike note(), this leaves built-in texts out of the dictionary table as well as out of the
    // store.
    if (!user_id(id)) return;
    used_russian_.insert(id);
    const Bytes n = be(static_cast<uint32_t>(n_ser), 1);
    russian_uses_.add(id4(id) + ru + n + dic, dic + ru + n + id4(id));
  }

  void put_notes(std::map<std::string, Bytes>& files) const {
    Bytes heap;
    std::vector<Bytes> index;
    for (const auto& n : notes_) {
      // Notes that no pair refers to are skipped but keep their ids, so the ids in the index can
      // have gaps.
      if (used_notes_.count(n.id) == 0) continue;
      std::string codes;
      encode_text_codes(n.text, 22, kKeyShift, codes);
      index.push_back(id4(n.id) + be(static_cast<uint32_t>(heap.size()), 4));
      // This heap has no count in front, so the first note is at address 0. A note of 5 codes
      // takes 1 + 2 + 10 = 13 bytes, and the next one starts at 13. The address must be taken
      // before this append.
      heap += be(0, 1) + be(static_cast<uint32_t>(codes.size() / 2), 2) + codes;
    }
    files[file_name("du04_0")] = heap;
    files[file_name("du04_1")] = table(index);
  }

  void put_japanese(std::map<std::string, Bytes>& files) const {
    Counted records;
    std::vector<Bytes> ids, by_written, by_reading;
    for (const auto& j : japanese_) {
      if (used_japanese_.count(j.id) == 0) continue;
      // A record is 23 bytes, so the first two are at 4 and 27. The last 11 bytes stay zero
      // because the model has no values for them.
      const uint32_t at = records.add(id4(j.id) + id4(j.written_id) + id4(j.reading_id) + Bytes(11, '\0'));
      ids.push_back(id4(j.id) + be(at, 4));
      // This index and the next hold the text ids even where they are built-in, so a word can be
      // found from either kind of text.
      by_written.push_back(id4(j.written_id) + be(at, 4));
      by_reading.push_back(id4(j.reading_id) + be(at, 4));
    }
    files[file_name("du61_0")] = records.data;
    files[file_name("du61_1")] = table(ids);
    files[file_name("du61_2")] = table(by_written);
    files[file_name("du61_3")] = table(by_reading);
    store_of(written_, used_written_, 22, 2).put(files, "du681");
    store_of(readings_, used_readings_, 21, 1).put(files, "du682");
  }

  void put_russian(std::map<std::string, Bytes>& files) const {
    Counted records;
    std::vector<Bytes> ids, by_text;
    for (const auto& w : words_) {
      if (used_words_.count(w.id) == 0) continue;
      const WordSpec& s = w.given;
      // The record adds up to 49 bytes, putting the first two words at 4 and 53. The mask is
      // worked out from the given text, since words that differ in capitals share one stored text.
      const uint32_t at = records.add(id4(w.id) + id4(w.text_id) + be(s.pos, 1) + be(0, 4) + be(s.rik, 1) +
                                      be(s.rik2, 1) + id4(capital_mask(s.text)) + be(0, 2) + Bytes(16, '\0') +
                                      id4(s.note) + Bytes(8, '\0'));
      ids.push_back(id4(w.id) + be(at, 4));
      // The word id follows the text id, so words with the same text stand in id order.
      by_text.push_back(id4(w.text_id) + id4(w.id) + be(at, 4));
    }
    files[file_name("du1_0")] = records.data;
    files[file_name("du1_1")] = table(ids);
    files[file_name("du1_2")] = table(by_text);

    // Phrases go into two files: a head with the note and the number of words, and one record per
    // word in parts. The part addresses run on across phrases: after a first phrase of two words,
    // at 4 and 25, the next phrase's parts begin at 46.
    Counted heads, parts;
    std::vector<Bytes> head_ids, part_ids, parts_by_text;
    for (const auto& ph : phrases_) {
      if (used_phrases_.count(ph.id) == 0) continue;
      const auto n = static_cast<uint32_t>(ph.text_ids.size());
      const uint32_t at = heads.add(id4(ph.id) + be(0, 3) + be(0, 4) + id4(ph.given.note) + be(n, 1) + Bytes(8, '\0'));
      head_ids.push_back(id4(ph.id) + be(at, 4));
      for (uint32_t k = 0; k < n; ++k) {
        // add_phrase fills text_ids in step with the words, so the same k fits both.
        const WordSpec& s = ph.given.words[k];
        const int32_t text = ph.text_ids[k];
        const uint32_t part = parts.add(id4(ph.id) + be(k + 1, 1) + id4(text) + be(0, 4) + id4(capital_mask(s.text)) +
                                        be(0, 2) + be(s.rik, 1) + be(s.rik2, 1));
        part_ids.push_back(id4(ph.id) + be(k + 1, 1) + be(part, 4));
        parts_by_text.push_back(id4(text) + id4(ph.id) + be(k + 1, 1) + be(part, 4));
      }
    }
    files[file_name("du1b_0")] = heads.data;
    files[file_name("du1b_1")] = table(head_ids);
    files[file_name("du1c_0")] = parts.data;
    files[file_name("du1c_1")] = table(part_ids);
    files[file_name("du1c_3")] = table(parts_by_text);
    KeyStore texts;
    for (const auto& t : russian_) {
      // Letters of these keys take one byte, hence the width of 1.
      if (used_russian_.count(t.id) > 0) texts.add(t.id, russian_word_key(t.text), 1);
    }
    texts.put(files, "du8");
  }

  // Collects the used texts of one store. The kind must go with the character width, as the width
  // turns the key's bytes into the stored length.
  static KeyStore store_of(const std::vector<UserDictionaries::Text>& all, const std::set<int32_t>& used, int kind,
                           int char_width) {
    KeyStore store;
    for (const auto& t : all) {
      if (used.count(t.id) > 0) store.add(t.id, word_key(t.text, kind), char_width);
    }
    return store;
  }

  // Borrowed from the model, which must outlive the Spread; files() keeps the Spread as a local
  // for that reason.
  const std::vector<UserDictionaries::Text>& written_;
  const std::vector<UserDictionaries::Text>& readings_;
  const std::vector<UserDictionaries::Text>& russian_;
  const std::vector<UserDictionaries::Text>& notes_;
  const std::vector<UserDictionaries::Japanese>& japanese_;
  const std::vector<UserDictionaries::Word>& words_;
  const std::vector<UserDictionaries::Phrase>& phrases_;

  Counted pairs_;
  std::vector<Bytes> by_pair_, by_japanese_;
  // The entry and translation numbers whose record is already in pairs_.
  std::set<std::pair<int32_t, int32_t>> stored_;
  Uses pair_uses_, note_uses_, word_uses_, phrase_uses_, part_uses_, japanese_uses_, written_uses_, reading_uses_,
      russian_uses_;
  std::set<int32_t> used_notes_, used_japanese_, used_written_, used_readings_, used_words_, used_phrases_,
      used_russian_;
};

}  // namespace

// Equal texts share a number, compared exactly as passed. Entries are not removed, so the size of
// the store gives the next free number; each store counts from kFirstUserNumber on its own.
int32_t UserDictionaries::text_number(std::vector<Text>& store, const UnicodeString& text) {
  for (const Text& t : store) {
    if (t.text == text) return t.id;
  }
  store.push_back({kFirstUserNumber + static_cast<int32_t>(store.size()), text});
  return store.back().id;
}

void UserDictionaries::add_dictionary(int32_t number, const UnicodeString& name, const UnicodeString& owner) {
  dictionaries_.push_back({number, name, owner, {}});
}

int32_t UserDictionaries::add_japanese(const UnicodeString& written, const UnicodeString& reading, int32_t written_id,
                                       int32_t reading_id) {
  const int32_t id = kFirstUserNumber + static_cast<int32_t>(japanese_.size());
  // A given built-in number keeps the text out of the user store. The Japanese word itself gets a
  // new id on each call, even when its texts are shared.
  japanese_.push_back({id, written_id != 0 ? written_id : text_number(written_, written),
                       reading_id != 0 ? reading_id : text_number(readings_, reading)});
  return id;
}

int32_t UserDictionaries::add_word(const WordSpec& word) {
  const int32_t id = kFirstUserNumber + static_cast<int32_t>(words_.size());
  int32_t mask = 0;
  // The text is stored in the form russian_key gives, so spellings that differ just in capitals
  // find the same number. The mask is not needed yet; put_russian works it out from the word as
  // given.
  const int32_t text_id = word.text_id != 0 ? word.text_id : text_number(russian_texts_, russian_key(word.text, mask));
  words_.push_back({id, text_id, word});
  return id;
}

int32_t UserDictionaries::add_phrase(const PhraseSpec& phrase) {
  // Phrases are numbered from their own starting number, apart from single words, so add() can
  // look an entry up in both lists.
  const int32_t id = kFirstUserPhraseNumber + static_cast<int32_t>(phrases_.size());
  Phrase p{id, {}, phrase};
  for (const WordSpec& w : phrase.words) {
    int32_t mask = 0;
    p.text_ids.push_back(w.text_id != 0 ? w.text_id : text_number(russian_texts_, russian_key(w.text, mask)));
  }
  phrases_.push_back(std::move(p));
  return id;
}

int32_t UserDictionaries::add_note(const UnicodeString& text) { return text_number(notes_, text); }

void UserDictionaries::add_pair(int32_t number, const PairSpec& pair) {
  for (Dictionary& d : dictionaries_) {
    // A number that no dictionary has matches nothing, and the pair is then left out.
    if (d.number == number) d.pairs.push_back(pair);
  }
}

std::map<std::string, std::string> UserDictionaries::files() const {
  std::map<std::string, Bytes> files;
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const UserFileEntry& e = user_file_entry(slot);
    // Every named slot gets its empty form first: no bytes for a heap, a zero count for the rest.
    // Spread::put then overwrites the ones it fills, so the others still exist as empty files.
    if (e.base[0] != '\0') files[file_name(e.base)] = e.kind == FileKind::heap ? Bytes() : be(0, 4);
  }
  Spread spread(written_, readings_, russian_texts_, notes_, japanese_, words_, phrases_);
  std::vector<UnicodeString> names, rows;
  for (const Dictionary& d : dictionaries_) {
    names.push_back(d.name);
    rows.push_back(dic_row(d.number, IntToStr(static_cast<int64_t>(d.pairs.size())), d.owner));
    std::vector<PairSpec> listed = d.pairs;
    // One sorted copy feeds both lists, so a line of the uwl file and the same line of the uwn
    // file describe one pair. It also fixes the order in which records get their addresses.
    std::sort(listed.begin(), listed.end(), [](const PairSpec& a, const PairSpec& b) { return key_line(a) < key_line(b); });
    std::vector<UnicodeString> list_rows, list_keys;
    for (const PairSpec& p : listed) {
      list_rows.push_back(p.row);
      list_keys.push_back(key_line(p));
      spread.add(d.number, p);
    }
    files["uwl" + UnicodeToUtf8(list_number(d.number)) + ".mp3"] = list_file(list_rows);
    files["uwn" + UnicodeToUtf8(list_number(d.number)) + ".mp3"] = list_file(list_keys);
  }
  // Must follow the loop, since a thing used by the last dictionary has to be in the shared files
  // too.
  spread.put(files);
  files["dc_0rrr.mp3"] = list_file(names);
  files["dc_1rrr.mp3"] = list_file(rows);
  return files;
}

void UserDictionaries::write(const std::string& voice_dir) const {
  // The names are joined straight on to the directory.
  for (const auto& [name, bytes] : files()) write_file(voice_dir + name, bytes);
}

UserDictionaries generated_pairs(int32_t number, int n) {
  UserDictionaries u;
  u.add_dictionary(number, u"generated " + IntToStr(number));
  for (int k = 1; k <= n; ++k) {
    const UnicodeString word = u"слово" + IntToStr(k);
    const UnicodeString translation = u"訳" + IntToStr(k);
    // No word or Japanese entry is added to the model, so the lookups in Spread find nothing and
    // just the pair records, their indexes and their uses are filled. With n = 0 the dictionary is
    // there but empty.
    u.add_pair(number, {.i_mid = k, .s_r2j = 1, .i_mid_jp = k, .translation = translation,
                        .row = word + u" / " + translation + u" [やく]"});
  }
  return u;
}

UnicodeString generated_word(int k) {
  UnicodeString word = u"с";
  // The lowest digit comes first: 1 gives сб, 30 gives саб and 0 gives с alone. The letters run
  // from а to э, a stretch without gaps, and the highest digit is not zero, so different k give
  // different words.
  for (; k > 0; k /= 30) word += static_cast<char16_t>(u'а' + k % 30);
  return word;
}

UserDictionaries generated_user_pairs(int32_t number, int n) {
  UserDictionaries u;
  u.add_dictionary(number, u"generated " + IntToStr(number));
  for (int k = 1; k <= n; ++k) {
    const UnicodeString word = generated_word(k);
    const UnicodeString translation = u"訳" + IntToStr(k);
    // The reading is the same throughout, so the n Japanese words share one stored reading while
    // each has its own written form.
    const int32_t jp = u.add_japanese(translation, u"やく");
    u.add_pair(number, {.i_mid = u.add_word({.text = word}), .i_mid_jp = jp, .translation = translation,
                        .row = word + u" / " + translation + u" [やく]"});
  }
  return u;
}

}  // namespace udic_fixture
