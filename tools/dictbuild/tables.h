// The building blocks every data file is assembled from: a byte buffer written through the store's
// big-endian writer, fixed-width tables sorted the way the table search reads them, and text stores
// whose texts are numbered once and indexed both by number and by their stored bytes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dictbuild {

// A file's (or an area's) bytes.
class Bytes {
 public:
  // Appends value as `width` big-endian bytes (1 to 4).
  void put(uint32_t value, int width);
  // Overwrites the `width` bytes at offset (written before) with value, big-endian.
  void put_at(int32_t offset, uint32_t value, int width);
  // Appends bytes as they are.
  void raw(const std::string& bytes) { data_ += bytes; }
  void raw(const Bytes& bytes) { data_ += bytes.data_; }
  // Offset of the next byte.
  int32_t size() const { return static_cast<int32_t>(data_.size()); }
  const std::string& data() const { return data_; }

 private:
  std::string data_;
};

// One field of a fixed-width record.
struct Field {
  uint32_t value;
  int width;
};
using Record = std::vector<Field>;

// Writes a table: the u32 count, then the records sorted by their first `key_fields` fields,
// compared as signed 32-bit numbers (the table search's order); records with equal keys keep the
// order they were given in. Returns the records in the order written.
std::vector<Record> put_table(Bytes& out, std::vector<Record> records, size_t key_fields);

// Two records of a list that share their first key_fields values, by their indexes in the list:
// `earlier` comes before `later`.
struct DuplicateKey {
  size_t earlier;
  size_t later;
};

// The first pair of records that share their first key_fields values (the list need not be
// sorted), or nothing when every key is unique.
std::optional<DuplicateKey> find_duplicate_key(const std::vector<Record>& records, size_t key_fields);

// The key comparison of the key indexes: unsigned bytes, a key that is a prefix of another first.
bool codes_less(const std::string& a, const std::string& b);

// Texts stored once each and numbered from `first_number` in the order they are first added.
class TextStore {
 public:
  explicit TextStore(int32_t first_number) : next_(first_number) {}

  // The number of a text given by its stored codes; adds it when it is new.
  int32_t add(const std::string& codes);
  // The number of a text already added, or 0.
  int32_t find(const std::string& codes) const;
  bool empty() const { return texts_.empty(); }

  // Writes the heap (each text as `prefix`, a count of count_width bytes, the codes) and records
  // the address of every text. char_width is the bytes per character (the count counts characters).
  void write_heap(Bytes& heap, int count_width, int char_width, const std::string& prefix = {});
  // The two indexes of 8-byte entries (number, address): by number, and by the stored bytes in the
  // key comparison's order (unsigned bytes, a prefix before the longer key). write_heap goes first.
  void write_by_number(Bytes& out) const;
  void write_by_text(Bytes& out) const;
  // The same by-text index over a subset of the numbers.
  void write_by_text(Bytes& out, const std::vector<int32_t>& numbers) const;
  int32_t address(int32_t number) const { return address_.at(number); }

 private:
  struct Text {
    int32_t number;
    std::string codes;
  };
  std::vector<Text> texts_;
  std::map<std::string, int32_t> numbers_;
  std::map<int32_t, int32_t> address_;
  int32_t next_;
};

}  // namespace dictbuild
