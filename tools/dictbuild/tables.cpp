/*
 * Assembles the binary tables and text areas in memory; nothing here touches the disk. Bytes is
 * the shared sink: tables, heaps and indexes are all appended to it, so an address is simply the
 * buffer's size at the moment an item starts. Texts go through a TextStore in a fixed order: add
 * them, write the heap, which fixes their addresses, then write the indexes that quote those
 * addresses.
 */
#include "tools/dictbuild/tables.h"

#include <algorithm>
#include <set>

#include "store/be_fields.h"

namespace dictbuild {

namespace {

// A field as the table search reads it: big-endian, taken as a signed 32-bit number.
int32_t as_read(const Field& f) { return static_cast<int32_t>(f.value); }

// Both records need at least key_fields fields. Because values compare as signed, 0xFFFFFFFF (-1)
// sorts before 0.
bool key_less(const Record& a, const Record& b, size_t key_fields) {
  for (size_t i = 0; i < key_fields; ++i) {
    if (as_read(a[i]) != as_read(b[i])) return as_read(a[i]) < as_read(b[i]);
  }
  return false;
}

bool key_equal(const Record& a, const Record& b, size_t key_fields) {
  return !key_less(a, b, key_fields) && !key_less(b, a, key_fields);
}

}  // namespace

// std::string compares char, which may be signed, so the bytes are compared as unsigned here.
bool codes_less(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

void Bytes::put(uint32_t value, int width) {
  uint8_t buf[4];
  be_put(buf, value, width);
  data_.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(width));
}

// The replaced and new lengths match, so later offsets stay valid; an offset past the end throws
// std::out_of_range.
void Bytes::put_at(int32_t offset, uint32_t value, int width) {
  uint8_t buf[4];
  be_put(buf, value, width);
  data_.replace(static_cast<size_t>(offset), static_cast<size_t>(width), reinterpret_cast<const char*>(buf),
                static_cast<size_t>(width));
}

// Sorts its own copy, so a caller that needs the written order must use the returned list.
std::vector<Record> put_table(Bytes& out, std::vector<Record> records, size_t key_fields) {
  std::stable_sort(records.begin(), records.end(),
                   [key_fields](const Record& a, const Record& b) { return key_less(a, b, key_fields); });
  out.put(static_cast<uint32_t>(records.size()), 4);
  for (const Record& r : records)
    for (const Field& f : r) out.put(f.value, f.width);
  return records;
}

// Sorts indexes rather than records, so the result refers to positions in the caller's list.
// "First" means lowest key: keys 5, 3, 5, 3 give order 1, 3, 0, 2 and the result {1, 3}.
std::optional<DuplicateKey> find_duplicate_key(const std::vector<Record>& records, size_t key_fields) {
  std::vector<size_t> order(records.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return key_less(records[a], records[b], key_fields); });
  for (size_t i = 1; i < order.size(); ++i) {
    // The sort is stable, so of two equal keys the one earlier in the list comes first.
    if (key_equal(records[order[i - 1]], records[order[i]], key_fields)) return DuplicateKey{order[i - 1], order[i]};
  }
  return std::nullopt;
}

// A repeated text uses up no number: from 1, adding a, b, a, c returns 1, 2, 1, 3.
int32_t TextStore::add(const std::string& codes) {
  auto it = numbers_.find(codes);
  if (it != numbers_.end()) return it->second;
  const int32_t number = next_++;
  numbers_.emplace(codes, number);
  texts_.push_back({number, codes});
  return number;
}

int32_t TextStore::find(const std::string& codes) const {
  auto it = numbers_.find(codes);
  return it == numbers_.end() ? 0 : it->second;
}

void TextStore::write_heap(Bytes& heap, int count_width, int char_width, const std::string& prefix) {
  for (const Text& t : texts_) {
    // The address points at the prefix, not at the codes, and counts from the start of the whole
    // buffer, including whatever it already held.
    address_[t.number] = heap.size();
    heap.raw(prefix);
    heap.put(static_cast<uint32_t>(t.codes.size() / static_cast<size_t>(char_width)), count_width);
    heap.raw(t.codes);
  }
}

void TextStore::write_by_number(Bytes& out) const {
  out.put(static_cast<uint32_t>(texts_.size()), 4);
  for (const Text& t : texts_) {  // numbers are handed out in this order, so it is ascending
    out.put(static_cast<uint32_t>(t.number), 4);
    // at() throws std::out_of_range for a text added after the last write_heap.
    out.put(static_cast<uint32_t>(address_.at(t.number)), 4);
  }
}

void TextStore::write_by_text(Bytes& out) const {
  std::vector<int32_t> all;
  for (const Text& t : texts_) all.push_back(t.number);
  write_by_text(out, all);
}

void TextStore::write_by_text(Bytes& out, const std::vector<int32_t>& numbers) const {
  // The set drops repeated numbers, and numbers the store does not hold are passed over, so the
  // count comes from the matches.
  const std::set<int32_t> wanted(numbers.begin(), numbers.end());
  std::vector<const Text*> sorted;
  for (const Text& t : texts_)
    if (wanted.count(t.number) != 0) sorted.push_back(&t);
  std::sort(sorted.begin(), sorted.end(), [](const Text* a, const Text* b) { return codes_less(a->codes, b->codes); });
  out.put(static_cast<uint32_t>(sorted.size()), 4);
  for (const Text* t : sorted) {
    out.put(static_cast<uint32_t>(t->number), 4);
    out.put(static_cast<uint32_t>(address_.at(t->number)), 4);
  }
}

}  // namespace dictbuild
