/*
 * Checks the bytes of a dictionary file and gathers what it finds in a Report instead of stopping
 * at the first problem. The header is read first, then a table of 18 section starts, which cuts
 * the rest into nine groups of a data part and an index part. In each group the data records are
 * walked by their own lengths, and the index is then compared with the starts found. A later step
 * is skipped when an earlier one leaves it without usable offsets.
 */
#include "tests/support/vud_validator.h"

#include <optional>

namespace vud_validator {

namespace {

// How the records of one data part are laid out, and its index.
enum class Layout { pair, note, fixed, wide_text, narrow_text };

struct Part {
  const char* name;
  Layout layout;
  int width;        // fixed records
  bool own_count;   // the data part starts with a count
  int second_key;   // bytes of the index's second key (0, or 1 for s_r2j / n_ser)
  bool keyed_data;  // the data record starts with the index's keys
};

// clang-format off
// name     layout              width  own count  second key  keyed data
constexpr Part kParts[9] = {
  {"d03",  Layout::pair,        0,  true,  1, true},
  {"d04",  Layout::note,        0,  false, 0, false},
  {"d1",   Layout::fixed,       49, true,  0, true},
  {"d1b",  Layout::fixed,       24, true,  0, true},
  {"d1c",  Layout::fixed,       21, true,  1, true},
  {"d61",  Layout::fixed,       19, true,  0, true},
  {"d681", Layout::wide_text,   0,  false, 0, false},
  {"d682", Layout::narrow_text, 0,  false, 0, false},
  {"d8",   Layout::narrow_text, 0,  false, 0, false},
};
// clang-format on

// Reads the file front to back; a read past the end gives nothing.
class Reader {
 public:
  // Keeps a reference, so the bytes must outlive the reader.
  explicit Reader(const std::string& bytes) : b_(bytes) {}
  size_t size() const { return b_.size(); }
  std::optional<uint32_t> be(size_t at, int width) const {
    // The second comparison catches an offset so large that the sum wraps round to a small number.
    if (at + static_cast<size_t>(width) > b_.size() || at + static_cast<size_t>(width) < at) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(b_[at + static_cast<size_t>(i)]);
    return v;
  }
  std::optional<UnicodeString> units(size_t at, size_t n) const {
    if (at + 2 * n > b_.size()) return std::nullopt;
    UnicodeString text;
    for (size_t i = 0; i < n; ++i) {
      const auto lo = static_cast<unsigned char>(b_[at + 2 * i]);
      const auto hi = static_cast<unsigned char>(b_[at + 2 * i + 1]);
      // Text units have their low byte first, the opposite of the numbers read by be().
      text.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    return text;
  }

 private:
  const std::string& b_;
};

bool all_digits(const UnicodeString& text) {
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  // An empty text passes, so a header text that could not be read is reported once, as running
  // past the end, and not also as lacking digits.
  return true;
}

std::string hex(size_t v) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // The body runs before the test, so 0 gives "0" and not an empty text; 30 gives "1E".
  do {
    out.insert(out.begin(), digits[v % 16]);
    v /= 16;
  } while (v != 0);
  return out;
}

// The length of the data record at `at`, or nothing when it runs past `end`.
std::optional<size_t> record_length(const Reader& r, const Part& p, size_t at, size_t end) {
  auto field = [&](size_t offset, int width) -> std::optional<uint32_t> {
    // Bounded by the end of the part and not of the file, so a length is not picked up from the
    // part that follows.
    if (at + offset + static_cast<size_t>(width) > end) return std::nullopt;
    return r.be(at + offset, width);
  };
  size_t n = 0;
  switch (p.layout) {
    case Layout::fixed:
      n = static_cast<size_t>(p.width);
      break;
    case Layout::note: {
      const auto count = field(1, 2);
      if (!count) return std::nullopt;
      // One byte, a two-byte count and two bytes per code: a count of 5 gives 13.
      n = 3 + 2 * *count;
      break;
    }
    case Layout::wide_text:
    case Layout::narrow_text: {
      const auto count = field(0, 1);
      if (!count) return std::nullopt;
      n = 1 + (p.layout == Layout::wide_text ? 2 : 1) * *count;
      break;
    }
    case Layout::pair: {
      const auto categories = field(13, 1);
      if (!categories) return std::nullopt;
      const auto key = field(14 + *categories, 1);
      if (!key) return std::nullopt;
      // Thirteen fixed bytes, a count of categories, one byte for each, a count of codes and two
      // bytes per code. One category and three codes give 15 + 1 + 6 = 22.
      n = 15 + *categories + 2 * *key;
      break;
    }
  }
  if (at + n > end) return std::nullopt;
  return n;
}

struct Checker {
  const Reader& r;
  Report& report;

  void problem(const std::string& text) { report.problems.push_back(text); }

  // Reads the fields in file order, with both helpers moving the shared offset on, so the calls
  // cannot be rearranged. Returns the offset just behind the header, which is where the section
  // table starts.
  size_t header(size_t& at) {
    auto text = [&](const char* what, size_t n) -> UnicodeString {
      const auto t = r.units(at, n);
      if (!t) {
        problem(std::string("header: the ") + what + " runs past the end of the file");
        // One past the size is out of reach even for an empty text, so the reads after a failure
        // fail too.
        at = r.size() + 1;
        return {};
      }
      at += 2 * n;
      return *t;
    };
    auto length = [&](const char* what) -> size_t {
      const auto n = r.be(at, 1);
      if (!n) {
        problem(std::string("header: no ") + what + " length");
        at = r.size() + 1;
        return 0;
      }
      ++at;
      return *n;
    };
    // The inner call runs first and steps over the length byte, so the text is read from behind
    // it. Lengths count two-byte units.
    report.name = text("name", length("name"));
    const size_t owner = length("owner");
    if (owner > 99) problem("header: owner length " + std::to_string(owner) + " is above 99");
    report.owner = text("owner", owner);
    report.stamp = text("update time", 14);
    report.version = text("version code", 6);
    report.id = text("dictionary id", 39);
    if (!all_digits(report.stamp)) problem("header: the update time is not 14 digits");
    if (!all_digits(report.version)) problem("header: the version code is not 6 digits");
    const auto flag = r.be(at, 1);
    if (!flag) {
      problem("header: no protect flag");
      // Makes the first read of the section table fail, which ends the validation.
      return r.size() + 1;
    }
    report.protect = static_cast<int>(*flag);
    if (*flag > 1) problem("header: protect flag " + std::to_string(*flag));
    return ++at;
  }

  // Walks the records of a data part; returns their start offsets, or nothing when they do not end
  // exactly at `end`.
  std::optional<std::vector<size_t>> data_part(const Part& p, size_t start, size_t end, size_t count) {
    std::vector<size_t> starts;
    // Steps over the count that some data parts carry; group() has already compared it with the
    // index's count.
    size_t at = start + (p.own_count ? 4 : 0);
    for (size_t k = 0; k < count; ++k) {
      const auto n = record_length(r, p, at, end);
      if (!n) {
        problem(std::string(p.name) + "_0: record " + std::to_string(k + 1) + " at " + hex(at) +
                " runs past the end of its part at " + hex(end));
        return std::nullopt;
      }
      starts.push_back(at);
      at += *n;
    }
    // Bytes left over mean that the lengths or the count do not fit the part, so the starts are
    // withheld and the index is not compared with them.
    if (at != end) {
      problem(std::string(p.name) + "_0: its records end at " + hex(at) + ", the part at " + hex(end));
      return std::nullopt;
    }
    return starts;
  }

  void index_part(const Part& p, size_t start, size_t end, const std::vector<size_t>& records) {
    // Key, second key if the part has one, and address make 8 or 9 bytes. Three records with a
    // second key need 4 + 27 = 31 bytes.
    const size_t width = 4 + static_cast<size_t>(p.second_key) + 4;
    // The value is there, because group() has made sure that the count fits before the end of the
    // part.
    const size_t count = *r.be(start, 4);
    if (4 + count * width != end - start) {
      problem(std::string(p.name) + "_1: " + std::to_string(count) + " records of " + std::to_string(width) +
              " bytes do not fill the part of " + std::to_string(end - start) + " bytes");
      return;
    }
    uint64_t previous = 0;
    for (size_t k = 0; k < count; ++k) {
      const size_t at = start + 4 + k * width;
      const auto key = static_cast<int32_t>(*r.be(at, 4));
      const uint32_t key2 = p.second_key != 0 ? *r.be(at + 4, 1) : 0;
      // Joins both keys into one number that sorts as they should. Flipping the top bit puts
      // negative keys below the others: -1 becomes 7FFFFFFF and 0 becomes 80000000. The shift
      // leaves the low byte to the second key.
      const uint64_t order = (static_cast<uint64_t>(static_cast<uint32_t>(key) ^ 0x80000000u) << 8) | key2;
      // Equal keys are reported as well, since the order has to rise strictly.
      if (k > 0 && order <= previous)
        problem(std::string(p.name) + "_1: key " + std::to_string(key) + " of record " + std::to_string(k + 1) +
                " is not above the one before it");
      previous = order;
      const uint32_t address = *r.be(at + 4 + static_cast<size_t>(p.second_key), 4);
      // Data and index must run in the same order: record k of the index has to point at the start
      // of data record k, and not merely at some record.
      if (k >= records.size() || address != records[k]) {
        problem(std::string(p.name) + "_1: record " + std::to_string(k + 1) + " points at " + hex(address) +
                ", not at data record " + std::to_string(k + 1));
        // The keys are not compared then, because the address may lie anywhere, even past the end
        // of the file.
        continue;
      }
      if (p.keyed_data && (static_cast<int32_t>(*r.be(address, 4)) != key ||
                           (p.second_key != 0 && *r.be(address + 4, 1) != key2)))
        problem(std::string(p.name) + "_1: record " + std::to_string(k + 1) + " has another key than its data record");
    }
  }

  // The data part runs from data_start to index_start and the index from there to end.
  void group(size_t g, size_t data_start, size_t index_start, size_t end) {
    const Part& p = kParts[g];
    if (index_start + 4 > end) {
      problem(std::string(p.name) + "_1: no count");
      return;
    }
    const size_t count = *r.be(index_start, 4);
    // Stored before the checks below, so the report shows the count that the file states even when
    // the group fails.
    report.counts[g] = static_cast<uint32_t>(count);
    if (p.own_count) {
      // The data part's own count is read just when it fits in front of the index; a part too
      // short for it is reported like a differing count.
      const auto own = data_start + 4 <= index_start ? r.be(data_start, 4) : std::nullopt;
      if (!own || *own != count) {
        problem(std::string(p.name) + "_0: its count differs from its index's " + std::to_string(count));
        return;
      }
    }
    // A record takes at least one byte, so a larger count cannot be true, and it is turned down
    // before the walk begins.
    if (count > r.size()) {
      problem(std::string(p.name) + "_1: count " + std::to_string(count) + " is more than the file holds");
      return;
    }
    const auto records = data_part(p, data_start, index_start, count);
    if (records) index_part(p, index_start, end, *records);
  }
};

}  // namespace

Report validate(const std::string& bytes) {
  Report report;
  const Reader r(bytes);
  Checker c{r, report};
  size_t at = 0;
  const size_t header_end = c.header(at);
  std::array<size_t, 19> section{};
  for (size_t k = 0; k < 18; ++k) {
    const auto v = r.be(header_end + 4 * k, 4);
    if (!v) {
      c.problem("section table: entry " + std::to_string(k + 1) + " runs past the end of the file");
      return report;
    }
    section[k] = *v;
  }
  // The end of the file closes the last index, so the loops below need no special case for it.
  section[18] = r.size();
  // The table takes 18 * 4 = 72 bytes. A mismatch is reported, but the groups are still checked at
  // the starts that the table gives.
  if (section[0] != header_end + 72) c.problem("section table: the first part does not start after the header");
  for (size_t k = 1; k < 19; ++k) {
    // Equal starts pass here, as an empty data part has the same start as its index. Once the
    // order is broken no part has a usable length, so validation ends.
    if (section[k] < section[k - 1] || section[k] > r.size()) {
      c.problem("section table: entry " + std::to_string(k + 1) + " (" + hex(section[k]) +
                ") is below the one before it or past the end of the file");
      return report;
    }
  }
  // Group g takes three neighbouring starts: for g = 2, the d1 part, its data is from entry 4 to 5
  // and its index from 5 to 6, counting from 0. The order of kParts must therefore be that of the
  // section table.
  for (size_t g = 0; g < 9; ++g) c.group(g, section[2 * g], section[2 * g + 1], section[2 * g + 2]);
  return report;
}

}  // namespace vud_validator
