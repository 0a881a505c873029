/*
 * Loads every regular file of a folder into a map from name to bytes and works on that map alone,
 * so each check and each description sees the same bytes. The checks read counted tables through a
 * small view that yields no records when a file is absent or its count overstates its size, which
 * lets later checks run on damaged input without repeating that finding. Constant tables hold the
 * layouts and the relations between files, and the check functions are loops over those rows. A
 * runner calls the checks in a set order and puts each check's name before its findings. A second
 * entry point prints the same tables with addresses resolved to the records they reach, for
 * comparing two folders as text.
 */
#include "tests/support/udic_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <set>

#include "store/file_catalogue.h"
#include "tests/support/test_files.h"

namespace udic_check {

namespace {

using Problems = std::vector<std::string>;

// The map of files is keyed by the bare name on disk, so a lookup by a base such as du03_1 has to
// come through here first.
std::string file_name(const std::string& base) { return stored_name(base) + ".mp3"; }

// Reads a big-endian number: the bytes 00 00 01 02 give 258. The cast to uint8_t keeps a byte of
// 0x80 or more from being sign-extended into the higher bits. Nothing is bounds-checked here, so
// the caller must know that at + width lies inside the bytes, and width may be at most 4.
uint32_t be_at(const std::string& bytes, size_t at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

// A counted table's records as far as its count and its size agree.
struct Table {
  // Stays false for a missing file and for one too short to hold its count. A present table can
  // still have count 0.
  bool present = false;
  uint32_t count = 0;
  int width = 0;
  // Points into the Files map, so a Table must not outlive it. It is null when the table is not
  // present, which is why at() may be called only with k below count.
  const std::string* bytes = nullptr;
  // The 4 skips the count at the head of the file: with a width of 9, record 2 starts at byte 22.
  size_t record(uint32_t k) const { return 4 + static_cast<size_t>(k) * static_cast<size_t>(width); }  // 0-based
  std::string at(uint32_t k) const { return bytes->substr(record(k), static_cast<size_t>(width)); }
};

// Gives a view that can be looped over whatever state the file is in: missing, short and
// overstated files all end with a count of 0. The width must not be zero.
Table table_of(const Files& files, const std::string& base, int width) {
  Table t;
  auto it = files.find(file_name(base));
  if (it == files.end() || it->second.size() < 4) return t;
  t.present = true;
  t.bytes = &it->second;
  t.width = width;
  t.count = be_at(it->second, 0, 4);
  // A 31-byte file of 9-byte records has room for (31 - 4) / 9 = 3, so a count of 4 is turned into
  // 0. Dividing the size, instead of multiplying the count, leaves no product that could overflow.
  if (t.count > (it->second.size() - 4) / static_cast<size_t>(width)) t.count = 0;  // reported by the table check
  return t;
}

// The result points into the map and lasts as long as the map does; nullptr means that there is no
// such file, while an empty file gives an empty string.
const std::string* file_of(const Files& files, const std::string& name) {
  auto it = files.find(name);
  return it == files.end() ? nullptr : &it->second;
}

// The text store of a key-store group: where the key at an address stands, or false.
bool key_at(const std::string& heap, uint32_t address, int char_width, std::string& key) {
  // A key is one length byte, counted in characters, and then the characters. At address 10 with
  // length byte 3 and two-byte characters, the key is bytes 11 to 16 and the store needs at least
  // 17 bytes. On false, key is left as it was.
  if (address >= heap.size()) return false;
  const size_t length = static_cast<uint8_t>(heap[address]) * static_cast<size_t>(char_width);
  if (address + 1 + length > heap.size()) return false;
  key = heap.substr(address + 1, length);
  return true;
}

// The length of the pair record at an address of du03_0, or 0 when it does not fit.
size_t pair_record_length(const std::string& data, size_t at) {
  // The fixed part is 14 bytes and its last byte is a length n; n bytes follow, then a count byte
  // m, then 2 * m bytes. With n = 5 and m = 3 the record is 14 + 5 + 1 + 6 = 26 bytes long. The
  // end is compared with the size before each of the two length bytes is read, and an address
  // below 4 would lie in the file's own count.
  size_t end = at + 4 + 1 + 4 + 4 + 1;
  if (at < 4 || end > data.size()) return 0;
  end += static_cast<uint8_t>(data[end - 1]) + 1;
  if (end > data.size()) return 0;
  end += 2 * static_cast<size_t>(static_cast<uint8_t>(data[end - 1]));
  return end > data.size() ? 0 : end - at;
}

// ---- tables ----------------------------------------------------------------------------------

bool key_order_table(const std::string& base) { return base == "du681_2" || base == "du682_2" || base == "du8_2"; }

// These tables are sorted by the text their addresses lead to, so each key is fetched from the
// group's _0 file and compared with the one before. Equal keys are reported too, because the order
// must be strict. Without the _0 file nothing is compared.
void check_key_order(const Files& files, const std::string& base, const Table& t, Problems& problems) {
  const std::string group = base.substr(0, base.size() - 2);
  const std::string* heap = file_of(files, file_name(group + "_0"));
  // The same character widths as in the kAddressIndexes rows: text2 for du681, text1 for du682 and
  // du8.
  const int char_width = group == "du681" ? 2 : 1;
  std::string previous;
  for (uint32_t k = 0; k < t.count && heap != nullptr; ++k) {
    std::string key;
    // A record whose key cannot be read is passed over and previous keeps the last key that could
    // be, so the next readable key is compared across the gap.
    if (!key_at(*heap, be_at(*t.bytes, t.record(k) + 4, 4), char_width, key)) continue;  // the address check tells
    if (k > 0 && !(previous < key)) problems.push_back(file_name(base) + ": keys not ascending at record " + std::to_string(k + 1));
    previous = key;
  }
}

// The other checks treat a missing or overstated table as one without records, so its absence or
// wrong count has to be reported here.
void check_tables(const Files& files, Problems& problems) {
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const UserFileEntry& e = user_file_entry(slot);
    if (e.base[0] == '\0' || (e.kind != FileKind::index && e.kind != FileKind::counted)) continue;
    const std::string name = file_name(e.base);
    const std::string* bytes = file_of(files, name);
    if (bytes == nullptr) {
      problems.push_back(name + ": missing");
      continue;
    }
    if (bytes->size() < 4) {
      problems.push_back(name + ": shorter than its count");
      continue;
    }
    const uint32_t count = be_at(*bytes, 0, 4);
    const size_t room = (bytes->size() - 4) / e.width;
    // Only a count that is too large is a problem. Bytes left over behind the last counted record
    // are accepted.
    if (count > room) {
      problems.push_back(name + ": count " + std::to_string(count) + " but room for " + std::to_string(room));
      continue;
    }
    if (e.kind != FileKind::index) continue;
    const Table t = table_of(files, e.base, e.width);
    // Byte order of the whole records means nothing for these tables, so they get the comparison
    // by key instead of the loop below.
    if (key_order_table(e.base)) {
      check_key_order(files, e.base, t, problems);
      continue;
    }
    // std::string compares bytes as unsigned values and the numbers are stored big-endian, so byte
    // order is also numeric order. A duplicate record fails the strict comparison and is reported.
    for (uint32_t k = 1; k < t.count; ++k) {
      if (!(t.at(k - 1) < t.at(k))) problems.push_back(name + ": not ascending at record " + std::to_string(k + 1));
    }
  }
  // The pair records of du03_0: as many as its count says, each whole.
  if (const std::string* pairs = file_of(files, file_name("du03_0")); pairs != nullptr && pairs->size() >= 4) {
    // Pair records vary in length, so the only way to the next one is to step over the current
    // one, starting behind the count.
    size_t at = 4;
    for (uint32_t k = 0; k < be_at(*pairs, 0, 4); ++k) {
      const size_t length = pair_record_length(*pairs, at);
      if (length == 0) {
        problems.push_back(file_name("du03_0") + ": pair record " + std::to_string(k + 1) + " cut short");
        // Without a length the start of the next record is unknown, so one finding ends the walk.
        break;
      }
      at += length;
    }
  }
}

// ---- addresses -------------------------------------------------------------------------------

enum class Target { pair, note, record, text1, text2 };

// One row for each index that stores addresses; both the address check and the textual description
// work from these rows.
struct AddressIndex {
  const char* index;
  int width;
  // In each row of kAddressIndexes this is width - 4: the address is the last field of the record.
  // describe_table relies on that, since it prints just the bytes in front of the address.
  int address_at;  // byte of the address inside the index record
  const char* data;
  Target target;
  // 0 for the other targets, whose records carry their own length. The modulo in address_fits is
  // reached only for Target::record, so the 0 is never a divisor.
  int record_width;  // for Target::record
};

// clang-format off
constexpr std::array<AddressIndex, 17> kAddressIndexes = {{
  {"du03_1",  9,  5, "du03_0",  Target::pair,   0},
  {"du03_2",  8,  4, "du03_0",  Target::pair,   0},
  {"du04_1",  8,  4, "du04_0",  Target::note,   0},
  {"du1_1",   8,  4, "du1_0",   Target::record, 49},
  {"du1_2",   12, 8, "du1_0",   Target::record, 49},
  {"du1b_1",  8,  4, "du1b_0",  Target::record, 24},
  {"du1c_1",  9,  5, "du1c_0",  Target::record, 21},
  {"du1c_3",  13, 9, "du1c_0",  Target::record, 21},
  {"du61_1",  8,  4, "du61_0",  Target::record, 23},
  {"du61_2",  8,  4, "du61_0",  Target::record, 23},
  {"du61_3",  8,  4, "du61_0",  Target::record, 23},
  {"du681_1", 8,  4, "du681_0", Target::text2,  0},
  {"du681_2", 8,  4, "du681_0", Target::text2,  0},
  {"du682_1", 8,  4, "du682_0", Target::text1,  0},
  {"du682_2", 8,  4, "du682_0", Target::text1,  0},
  {"du8_1",   8,  4, "du8_0",   Target::text1,  0},
  {"du8_2",   8,  4, "du8_0",   Target::text1,  0},
}};
// clang-format on

bool address_fits(const AddressIndex& x, const std::string& data, uint32_t address) {
  // Only receives the text that key_at copies out; whether the key fits is all that counts here.
  std::string key;
  switch (x.target) {
    case Target::pair: return pair_record_length(data, address) > 0;
    case Target::note:
      return address + 3 <= data.size() && address + 3 + 2 * size_t{be_at(data, address + 1, 2)} <= data.size();
    case Target::record:
      // Fixed-width records stand on a grid that begins behind the count. For a width of 49 the
      // valid addresses are 4, 53, 102 and so on; 50 would point into the middle of a record and
      // is refused.
      return address >= 4 && (address - 4) % static_cast<uint32_t>(x.record_width) == 0 &&
             address + static_cast<size_t>(x.record_width) <= data.size();
    case Target::text1: return key_at(data, address, 1, key);
    case Target::text2: return key_at(data, address, 2, key);
  }
  return false;
}

// An index or data file that is absent gives no finding here, and the loop over a table with an
// overstated count does not run.
void check_addresses(const Files& files, Problems& problems) {
  for (const AddressIndex& x : kAddressIndexes) {
    const Table t = table_of(files, x.index, x.width);
    const std::string* data = file_of(files, file_name(x.data));
    if (!t.present || data == nullptr) continue;
    for (uint32_t k = 0; k < t.count; ++k) {
      const uint32_t address = be_at(*t.bytes, t.record(k) + static_cast<size_t>(x.address_at), 4);
      if (!address_fits(x, *data, address)) {
        problems.push_back(file_name(x.index) + ": record " + std::to_string(k + 1) + " points outside " +
                           file_name(x.data) + " (" + std::to_string(address) + ")");
      }
    }
  }
}

// ---- twins -----------------------------------------------------------------------------------

struct Twins {
  const char* group;
  // Their sum is the record width of both tables, as the twin holds the same fields rearranged.
  std::vector<int> widths;  // the fields of _8, in order
  // Has to name each field of widths exactly once. For du03, {2, 0, 1} means that the two-byte
  // field, last in _8, comes first in _9.
  std::vector<int> order;   // the _8 fields in the order _9 holds them
};

const std::vector<Twins>& twins() {
  static const std::vector<Twins> all = {
      {"du03", {4, 1, 2}, {2, 0, 1}},          {"du04", {4, 4, 1, 2}, {3, 1, 2, 0}},
      {"du1", {4, 1, 2}, {2, 0, 1}},           {"du1b", {4, 1, 2}, {2, 0, 1}},
      {"du1c", {4, 1, 1, 2}, {3, 0, 1, 2}},    {"du61", {4, 4, 1, 2}, {3, 1, 2, 0}},
      {"du681", {4, 4, 1, 2}, {3, 1, 2, 0}},   {"du682", {4, 4, 1, 2}, {3, 1, 2, 0}},
      {"du8", {4, 4, 1, 1, 2}, {4, 1, 2, 3, 0}},
  };
  return all;
}

// Rewrites each _8 record into the form its twin should have and compares the two collections. For
// du04, a record AAAA BBBB C DD with order {3, 1, 2, 0} becomes DD BBBB C AAAA.
void check_twins(const Files& files, Problems& problems) {
  for (const Twins& tw : twins()) {
    int width = 0;
    for (int w : tw.widths) width += w;
    const Table by_entry = table_of(files, std::string(tw.group) + "_8", width);
    const Table by_dic = table_of(files, std::string(tw.group) + "_9", width);
    // The tables are sorted by different leading fields, so they are compared without regard to
    // position. A multiset, unlike a set, also notices a record that stands twice in one table and
    // once in the other.
    std::multiset<std::string> expected, found;
    for (uint32_t k = 0; k < by_entry.count; ++k) {
      const std::string record = by_entry.at(k);
      std::vector<std::string> fields;
      size_t at = 0;
      for (int w : tw.widths) {
        fields.push_back(record.substr(at, static_cast<size_t>(w)));
        at += static_cast<size_t>(w);
      }
      std::string twin;
      for (int i : tw.order) twin += fields[static_cast<size_t>(i)];
      expected.insert(twin);
    }
    for (uint32_t k = 0; k < by_dic.count; ++k) found.insert(by_dic.at(k));
    if (expected != found) {
      // The two numbers can be equal in this message: the tables then hold as many entries but not
      // the same ones.
      problems.push_back(file_name(std::string(tw.group) + "_8") + " and " + file_name(std::string(tw.group) + "_9") +
                         " differ (" + std::to_string(expected.size()) + " and " + std::to_string(found.size()) +
                         " entries)");
    }
  }
}

// ---- uses ------------------------------------------------------------------------------------

// A part of a record: its offset and width.
struct Span {
  int at;
  int width;
};

// Every entry a dictionary table says a pair uses is held by the index of its group: the key, taken
// from the table's record, is the leading part of a record of the index (or of the built-in index,
// where a built-in pair or note may be used).
struct UseRule {
  const char* uses;
  int width;
  // The spans are joined in this order, and the result must match the index record from its first
  // byte on. For du1c_8 they take bytes 0 to 3 and byte 5, leaving out byte 4, to form the five
  // bytes that begin a du1c_1 record.
  std::vector<Span> key;
  const char* index;
  int index_width;
  // Read with index_width too, so a built-in index named here must have the same record layout as
  // the user index.
  const char* builtin_index;  // nullptr: only user entries are recorded
};

const std::vector<UseRule>& use_rules() {
  // clang-format off
  static const std::vector<UseRule> all = {
    {"du03_8",  7,  {{0, 4}, {4, 1}}, "du03_1",  9, "d03_1"},
    {"du04_8",  11, {{0, 4}},         "du04_1",  8, "d04_1"},
    {"du1_8",   7,  {{0, 4}},         "du1_1",   8, nullptr},
    {"du1b_8",  7,  {{0, 4}},         "du1b_1",  8, nullptr},
    {"du1c_8",  8,  {{0, 4}, {5, 1}}, "du1c_1",  9, nullptr},
    {"du61_8",  11, {{0, 4}},         "du61_1",  8, nullptr},
    {"du681_8", 11, {{0, 4}},         "du681_1", 8, nullptr},
    {"du682_8", 11, {{0, 4}},         "du682_1", 8, nullptr},
    {"du8_8",   12, {{0, 4}},         "du8_1",   8, nullptr},
  };
  // clang-format on
  return all;
}

// The leading `length` bytes of every record of a table.
std::set<std::string> leading_keys(const Table& t, size_t length) {
  // The result is empty for a table that is missing or has an overstated count, so every use that
  // is looked up in it is then reported.
  std::set<std::string> keys;
  for (uint32_t k = 0; k < t.count; ++k) keys.insert(t.at(k).substr(0, length));
  return keys;
}

// Runs from the use to the entry: it finds uses whose entry is gone. The opposite case, an entry
// that nothing uses, belongs to check_used.
void check_uses(const Files& files, Problems& problems) {
  for (const UseRule& rule : use_rules()) {
    size_t length = 0;
    for (const Span& s : rule.key) length += static_cast<size_t>(s.width);
    const std::set<std::string> user = leading_keys(table_of(files, rule.index, rule.index_width), length);
    const std::set<std::string> builtin =
        rule.builtin_index == nullptr ? std::set<std::string>()
                                      : leading_keys(table_of(files, rule.builtin_index, rule.index_width), length);
    const Table t = table_of(files, rule.uses, rule.width);
    for (uint32_t k = 0; k < t.count; ++k) {
      const std::string record = t.at(k);
      std::string key;
      for (const Span& s : rule.key) key += record.substr(static_cast<size_t>(s.at), static_cast<size_t>(s.width));
      if (user.count(key) > 0 || builtin.count(key) > 0) continue;
      problems.push_back(file_name(rule.uses) + ": record " + std::to_string(k + 1) + " uses an entry that " +
                         file_name(rule.index) + (rule.builtin_index == nullptr ? "" : " or " + file_name(rule.builtin_index)) +
                         " does not hold");
    }
  }
}

// ---- lists -----------------------------------------------------------------------------------

// The lines of a list file (UTF-8 with or without its mark; CR LF, CR or LF; no line for a final
// break).
std::vector<std::string> lines_of(const std::string& bytes) {
  // compare takes at most three bytes, so a file shorter than the mark is simply unequal to it and
  // is kept whole.
  std::string text = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  // Text behind the last break is a line as well: "a\nb" and "a\nb\n" both give two lines, and an
  // empty file gives none. Empty lines in between are kept, since the line counts are compared.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Pads to the form used in the word list names: 7 gives "007", and 42 goes through "0042" to
// "042".
std::string three_digits(int number) {
  std::string digits = "00" + std::to_string(number);
  return digits.substr(digits.size() - 3);
}

// The dictionary numbers of the rows of dc_1.
std::vector<int> dictionary_numbers(const Files& files) {
  std::vector<int> numbers;
  const std::string* rows = file_of(files, "dc_1rrr.mp3");
  if (rows == nullptr) return numbers;
  // The number is the first three characters of a row; atoi gives 0 for a row that does not begin
  // with digits.
  for (const std::string& row : lines_of(*rows)) numbers.push_back(std::atoi(row.substr(0, 3).c_str()));
  return numbers;
}

// A missing file counts as having no lines, so it agrees with a missing or an empty partner and
// differs from a filled one.
void check_list_lengths(const Files& files, Problems& problems) {
  auto compare = [&](const std::string& a, const std::string& b) {
    const std::string* first = file_of(files, a);
    const std::string* second = file_of(files, b);
    const size_t n = first == nullptr ? 0 : lines_of(*first).size();
    const size_t k = second == nullptr ? 0 : lines_of(*second).size();
    if (n != k) problems.push_back(a + " has " + std::to_string(n) + " lines, " + b + " " + std::to_string(k));
  };
  compare("dc_0rrr.mp3", "dc_1rrr.mp3");
  for (int number : dictionary_numbers(files)) {
    compare("uwl" + three_digits(number) + ".mp3", "uwn" + three_digits(number) + ".mp3");
  }
}

// Goes from the lists to the table only: a du03_9 entry without a line in a word list is not
// reported. If du03_9 has no readable records, every key is.
void check_word_list_keys(const Files& files, Problems& problems) {
  const Table uses = table_of(files, "du03_9", 7);
  std::set<std::string> used;
  for (uint32_t k = 0; k < uses.count; ++k) used.insert(uses.at(k));
  for (int number : dictionary_numbers(files)) {
    const std::string name = "uwn" + three_digits(number) + ".mp3";
    const std::string* keys = file_of(files, name);
    if (keys == nullptr) continue;
    for (const std::string& key : lines_of(*keys)) {
      const auto i_mid = static_cast<uint32_t>(std::atol(key.substr(0, 9).c_str()));
      const auto s_r2j = static_cast<uint32_t>(std::atoi(key.substr(9, 3).c_str()));
      // Rebuilds the 7-byte du03_9 record from the list's number and the decimal key, nine digits
      // and then three. For dictionary 2 and key 000000258003 it is 00 02 00 00 01 02 03.
      const char entry[7] = {static_cast<char>(number >> 8),  static_cast<char>(number),
                             static_cast<char>(i_mid >> 24),  static_cast<char>(i_mid >> 16),
                             static_cast<char>(i_mid >> 8),   static_cast<char>(i_mid),
                             static_cast<char>(s_r2j)};
      // The explicit length of 7 is needed because the entry contains zero bytes, at which a plain
      // C string would end.
      if (used.count(std::string(entry, 7)) == 0) problems.push_back(name + ": key " + key + " is not in du03_9");
    }
  }
}

// ---- used ------------------------------------------------------------------------------------

// The byte runs [at, at + length) of every record of a table.
std::set<std::string> runs_of(const Table& t, size_t at, size_t length) {
  // at + length must stay within the record width; substr would otherwise return a shorter run,
  // which could match nothing of the full length.
  std::set<std::string> runs;
  for (uint32_t k = 0; k < t.count; ++k) runs.insert(t.at(k).substr(at, length));
  return runs;
}

// An index entry names something (bytes [at, at + length) of its record) that another table must
// hold at `used_at`: an id that a pair of some dictionary uses (its _8 table), or the entry of the
// main index that an address or an id belongs to.
struct Use {
  const char* table;
  int width;
  int at;
  // Applies to both sides, so the bytes at `at` in table and at used_at in used_by must have the
  // same layout.
  int length;
  const char* used_by;
  int used_width;
  int used_at;
};

// clang-format off
constexpr std::array<Use, 17> kUses = {{
  {"du03_1",  9,  0, 5, "du03_8",  7,  0},   // a pair record that some dictionary lists
  {"du03_2",  8,  4, 4, "du03_1",  9,  5},   // the address of an indexed pair record
  {"du04_1",  8,  0, 4, "du04_8",  11, 0},
  {"du1_1",   8,  0, 4, "du1_8",   7,  0},
  {"du1_2",   12, 4, 8, "du1_1",   8,  0},   // id and address of an indexed word
  {"du1b_1",  8,  0, 4, "du1b_8",  7,  0},
  {"du1c_1",  9,  0, 4, "du1b_1",  8,  0},
  {"du1c_3",  13, 4, 9, "du1c_1",  9,  0},   // phrase, position and address of an indexed part
  {"du61_1",  8,  0, 4, "du61_8",  11, 0},
  {"du61_2",  8,  4, 4, "du61_1",  8,  4},
  {"du61_3",  8,  4, 4, "du61_1",  8,  4},
  {"du681_1", 8,  0, 4, "du681_8", 11, 0},
  {"du681_2", 8,  0, 8, "du681_1", 8,  0},
  {"du682_1", 8,  0, 4, "du682_8", 11, 0},
  {"du682_2", 8,  0, 8, "du682_1", 8,  0},
  {"du8_1",   8,  0, 4, "du8_8",   12, 0},
  {"du8_2",   8,  0, 8, "du8_1",   8,  0},
}};
// clang-format on

std::string hex(const std::string& bytes) {
  // The cast to uint8_t comes before the shift because a plain char may be negative and would give
  // an index outside the digits.
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (char c : bytes) {
    text += kDigits[static_cast<uint8_t>(c) >> 4];
    text += kDigits[static_cast<uint8_t>(c) & 15];
  }
  return text;
}

// The reverse of check_uses: it finds index entries that were left behind. For du1_2, bytes 4 to
// 11 of each record must equal bytes 0 to 7 of some du1_1 record, so an entry with the right id
// but an outdated address is reported as well.
void check_used(const Files& files, Problems& problems) {
  for (const Use& u : kUses) {
    const Table t = table_of(files, u.table, u.width);
    const std::set<std::string> used =
        runs_of(table_of(files, u.used_by, u.used_width), static_cast<size_t>(u.used_at), static_cast<size_t>(u.length));
    for (uint32_t k = 0; k < t.count; ++k) {
      const std::string named = t.at(k).substr(static_cast<size_t>(u.at), static_cast<size_t>(u.length));
      if (used.count(named) == 0) {
        problems.push_back(file_name(u.table) + ": record " + std::to_string(k + 1) + " (" + hex(named) +
                           ") is not in " + file_name(u.used_by));
      }
    }
  }
}

// ---- links name pairs --------------------------------------------------------------------------

// Every dictionary-table entry of a dictionary belongs to a pair that du03_9 lists for it (the
// word's own note, translation 0, to some pair of the word); every pair that du03_9 lists has its
// record in the user or the built-in pair index.
void check_links_name_pairs(const Files& files, Problems& problems) {
  // A du03_9 record is two bytes of dictionary number, four of the word and one of the
  // translation. The first seven bytes of the other _9 tables have the same layout, so prefixes
  // can be compared directly.
  const Table pairs = table_of(files, "du03_9", 7);
  const std::set<std::string> listed = runs_of(pairs, 0, 7);
  const std::set<std::string> words = runs_of(pairs, 0, 6);
  // du04 must stay first, because the test for a word's own note is g == 0. The widths below run
  // parallel to this list and equal the field sums in twins().
  const char* const groups[] = {"du04", "du1", "du1b", "du1c", "du61", "du681", "du682", "du8"};
  const int widths[] = {11, 7, 7, 8, 11, 11, 11, 12};
  for (size_t g = 0; g < std::size(groups); ++g) {
    const std::string name = std::string(groups[g]) + "_9";
    const Table t = table_of(files, name, widths[g]);
    for (uint32_t k = 0; k < t.count; ++k) {
      const std::string entry = t.at(k);
      // Byte 6 is the translation. A note with 0 there belongs to the word as a whole, so six
      // matching bytes are enough; in the other groups a 0 gets no such exception.
      const bool own_note = g == 0 && entry[6] == '\0';
      if (own_note ? words.count(entry.substr(0, 6)) > 0 : listed.count(entry.substr(0, 7)) > 0) continue;
      problems.push_back(file_name(name) + ": record " + std::to_string(k + 1) + " (" + hex(entry.substr(0, 7)) +
                         ") names no pair of its dictionary");
    }
  }
  std::set<std::string> records = runs_of(table_of(files, "du03_1", 9), 0, 5);
  const std::set<std::string> builtin = runs_of(table_of(files, "d03_1", 9), 0, 5);
  records.insert(builtin.begin(), builtin.end());
  for (uint32_t k = 0; k < pairs.count; ++k) {
    // Dropping the two bytes of the dictionary number leaves the five bytes that begin a pair
    // index record: 00 02 00 00 01 02 03 is looked up as 00 00 01 02 03.
    if (records.count(pairs.at(k).substr(2, 5)) == 0) {
      problems.push_back(file_name("du03_9") + ": record " + std::to_string(k + 1) + " (" + hex(pairs.at(k)) +
                         ") has no pair record");
    }
  }
}

// ---- empty -------------------------------------------------------------------------------------

// With no pair left in any dictionary, every user file is in its empty form: 0 bytes for a text
// store, a count of 0 and nothing behind it for the rest.
void check_empty_without_pairs(const Files& files, Problems& problems) {
  const std::string* pairs = file_of(files, file_name("du03_9"));
  // Reads the raw count, not the one from table_of, which is also 0 for an overstated table and
  // would make a damaged file look like an empty one. If du03_9 is missing or too short, nothing
  // is concluded.
  if (pairs == nullptr || pairs->size() < 4 || be_at(*pairs, 0, 4) != 0) return;
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const UserFileEntry& e = user_file_entry(slot);
    if (e.base[0] == '\0') continue;
    const std::string name = file_name(e.base);
    const std::string* bytes = file_of(files, name);
    const std::string empty = e.kind == FileKind::heap ? std::string() : std::string(4, '\0');
    // The file must equal the empty form byte for byte, so stale bytes behind a count of 0,
    // accepted by the table check, are a problem here. A missing file is not reported.
    if (bytes != nullptr && *bytes != empty) {
      problems.push_back(name + ": " + std::to_string(bytes->size()) + " bytes, though no pair is left");
    }
  }
}

struct NamedCheck {
  const char* name;
  Check check;
  // Rows that leave this out run in every call. A check that fails in the middle of an operation
  // needs true, or tests of single steps would report it.
  bool between_operations = false;  // holds only once a whole pair operation is done
};

// The checks, in the order their problems are listed.
const std::vector<NamedCheck>& checks() {
  static const std::vector<NamedCheck> all = {
      {"tables", check_tables},
      {"addresses", check_addresses},
      {"twins", check_twins},
      {"uses", check_uses},
      {"used", check_used, true},
      {"word lists", check_word_list_keys},
      {"list lengths", check_list_lengths},
      {"links name pairs", check_links_name_pairs, true},
      {"empty", check_empty_without_pairs, true},
  };
  return all;
}

}  // namespace

// Subfolders are not entered. A file that cannot be read arrives as an empty string, and a counted
// one is then reported as shorter than its count. A folder that cannot be opened makes
// directory_iterator throw.
std::vector<std::string> check_user_dictionaries(const std::string& voice_dir, bool between_operations) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(voice_dir)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = read_file(entry.path().string());
  }
  Problems problems;
  for (const NamedCheck& c : checks()) {
    if (c.between_operations && !between_operations) continue;
    // Each check gets a list of its own so that its name can be put in front of its findings
    // afterwards.
    Problems found;
    c.check(files, found);
    for (const std::string& p : found) problems.push_back(std::string(c.name) + ": " + p);
  }
  return problems;
}

std::string join(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

namespace {

// The record an address of an index points at, as hex, or "?" when it does not fit its data file.
std::string addressed_record(const AddressIndex& x, const std::string& data, uint32_t address) {
  size_t length = 0;
  switch (x.target) {
    case Target::pair: length = pair_record_length(data, address); break;
    case Target::note: length = address + 3 <= data.size() ? 3 + 2 * size_t{be_at(data, address + 1, 2)} : 0; break;
    case Target::record: length = static_cast<size_t>(x.record_width); break;
    case Target::text1: length = address < data.size() ? 1 + size_t{static_cast<uint8_t>(data[address])} : 0; break;
    case Target::text2: length = address < data.size() ? 1 + 2 * size_t{static_cast<uint8_t>(data[address])} : 0; break;
  }
  // The length worked out above comes partly from the data itself, so the end of the record is
  // tested once more before it is copied.
  if (length == 0 || address + length > data.size()) return "?";
  return hex(data.substr(address, length));
}

// nullptr means that the table stores no addresses, as with the _8 and _9 tables; describe_table
// then prints its records as they are.
const AddressIndex* address_index_of(const std::string& base) {
  for (const AddressIndex& x : kAddressIndexes) {
    if (base == x.index) return &x;
  }
  return nullptr;
}

// The records of a table, an address replaced by the record it points at.
void describe_table(const Files& files, const UserFileEntry& e, std::string& out) {
  // A missing table or one with an overstated count adds no lines here.
  const Table t = table_of(files, e.base, e.width);
  const AddressIndex* x = address_index_of(e.base);
  const std::string* data = x == nullptr ? nullptr : file_of(files, file_name(x->data));
  // Entries that differ only in their addresses are ordered by them: once resolved, they are sorted.
  std::vector<std::string> lines;
  for (uint32_t k = 0; k < t.count; ++k) {
    const std::string record = t.at(k);
    if (x == nullptr || data == nullptr) {
      lines.push_back("  " + hex(record) + "\n");
      continue;
    }
    const auto at = static_cast<size_t>(x->address_at);
    // The address itself is not printed, as it depends on where the record was appended. A du1_1
    // record 00 00 00 07 00 00 00 35 reads "00000007 -> " and then the 49 bytes at address 53.
    lines.push_back("  " + hex(record.substr(0, at)) + " -> " + addressed_record(*x, *data, be_at(record, at, 4)) + "\n");
  }
  // Tables without addresses keep their file order, so a difference in that order remains visible
  // in a comparison.
  if (x != nullptr) std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) out += line;
}

}  // namespace

// Sections follow the order of the catalogue and then the sorted names of the lists, so the texts
// of two folders line up whatever order the directory returns its files in.
std::string describe_user_dictionaries(const std::string& voice_dir) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(voice_dir)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = read_file(entry.path().string());
  }
  std::string out;
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const UserFileEntry& e = user_file_entry(slot);
    if (e.base[0] == '\0') continue;
    const std::string base = e.base;
    const std::string group = base.substr(0, base.find('_'));
    const std::string* main_index = file_of(files, file_name(group + "_1"));
    // A main index that is missing or shorter than its count is treated like one with a count of
    // 0; the group's files are then shown as raw bytes.
    const bool empty_group = main_index == nullptr || main_index->size() < 4 || be_at(*main_index, 0, 4) == 0;
    // The _8 and _9 tables can hold records while the main index is empty, because a dictionary
    // may use built-in pairs and notes. They are therefore described by their records even then.
    const bool link = base.back() == '8' || base.back() == '9';
    const std::string* bytes = file_of(files, file_name(base));
    out += file_name(base) + ":\n";
    if (bytes == nullptr) {
      out += "  missing\n";
    } else if (!link && empty_group) {
      out += "  bytes " + hex(*bytes) + "\n";  // an empty group is in its empty form
    } else if (e.kind == FileKind::index) {
      describe_table(files, e, out);
    }
  }
  for (const auto& [name, bytes] : files) {
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    const bool list = name.rfind("dc_", 0) == 0 || name.rfind("uwl", 0) == 0 || name.rfind("uwn", 0) == 0;
    if (!list) continue;
    out += name + ":\n";
    // Printing the split lines makes lists that differ only in their byte order mark or kind of
    // line break read alike.
    for (const std::string& line : lines_of(bytes)) out += "  " + line + "\n";
  }
  return out;
}

}  // namespace udic_check
