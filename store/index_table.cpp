#include "store/index_table.h"

#include <algorithm>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/data_file.h"

namespace {

constexpr int kMaxProbes = 40;

// Start of record k (1-based) of a table at offset.
int64_t record_start(int32_t offset, int64_t k, int record_width) {
  return static_cast<int64_t>(offset) + 4 + (k - 1) * record_width;
}

// Key1 of record k read as an unsigned value; position 0 counts as key1 0.
uint32_t run_key_at(DataHandle file, int32_t offset, int64_t k, int key1_width, int record_width) {
  if (k <= 0) return 0;
  return static_cast<uint32_t>(be_read_at(file, record_start(offset, k, record_width), key1_width));
}

// One step of the halving: moves lo or hi towards the sought key; false when the bounds met.
bool step_bounds(int32_t sought, int32_t stored, int64_t mid, int64_t& lo, int64_t& hi) {
  if (sought > stored) {
    if (lo == mid) return false;
    lo = mid;
  } else {
    if (hi == mid) return false;
    hi = mid;
  }
  return true;
}

// Copies the selected fields of record k into entry c of the run lists.
void copy_run_fields(TfMain& m, DataHandle file, int64_t start, int key1_width, uint8_t field_sel, int c) {
  if (field_sel < 101) {
    m.run_val[c] = be_read_at(file, start + field_sel, 4);
    return;
  }
  m.run_num[c] = be_read_at(file, start + key1_width, 4);
  if (field_sel > 120) {
    m.run_byte[c] = static_cast<uint8_t>(be_read_at(file, start + key1_width + 5, 1));
    return;
  }
  m.run_byte[c] = static_cast<uint8_t>(f_get_be(m, 1, file));
  if (field_sel < 110) m.run_val[c] = f_get_be(m, 4, file);
}

}  // namespace

int32_t f_ndx_bsearch(TfMain& m, int32_t key1, int32_t key2, DataHandle file, int key1Width, int key2Width,
                      int valueWidth, int recordWidth, int32_t offset) {
  if (!store_seek(file, offset)) return -1;
  const int64_t n = f_get_be(m, 4, file);
  // The probes read the keys in place when the file is held in memory (the stream gives the same
  // bytes, and zeros past the end).
  const StoreImage image(file);
  auto field_at = [&](int64_t at, int width) {
    return image.holds(at, width) ? be_get(image.data + at, width) : be_read_at(file, at, width);
  };
  // The value of a hit, read from the file so that it lies just past the value afterwards.
  auto value_at = [&](int64_t at) { return store_seek(file, at) ? f_get_be(m, valueWidth, file) : -1; };
  int64_t lo = 0;
  int64_t hi = n + 1;
  for (int probe = 0; probe < kMaxProbes; ++probe) {
    const int64_t mid = (lo + hi) / 2;
    if (mid < 1 || mid > n) return -1;
    const int64_t start = record_start(offset, mid, recordWidth);
    const int32_t stored1 = field_at(start, key1Width);
    if (stored1 != key1) {
      if (!step_bounds(key1, stored1, mid, lo, hi)) return -1;
      continue;
    }
    if (key2 == 0) return value_at(start + key1Width);
    const int32_t stored2 = field_at(start + key1Width, key2Width);
    if (stored2 == key2) return value_at(start + key1Width + key2Width);
    if (!step_bounds(key2, stored2, mid, lo, hi)) return -1;
  }
  return -1;
}

namespace {

// Where the run of key1 lies: found (its first and last position) or not (hi: the position where a
// record with key1 belongs).
struct RunSearch {
  bool found = false;
  int64_t first = 0, last = 0;
  int64_t hi = 1;
};

RunSearch search_run(TfMain& m, DataHandle file, int32_t offset, int32_t key1, int key1Width, int recordWidth) {
  RunSearch run;
  if (!store_seek(file, offset)) return run;
  const int64_t n = f_get_be(m, 4, file);
  const auto sought = static_cast<uint32_t>(key1);
  auto key_at = [&](int64_t k) { return run_key_at(file, offset, k, key1Width, recordWidth); };

  int64_t lo = 0;
  int64_t hi = n + 1;
  int64_t found = 0;
  for (int probe = 0; probe < kMaxProbes && found == 0; ++probe) {
    const int64_t mid = (lo + hi) / 2;
    const uint32_t stored = key_at(mid);
    if (stored < sought) {
      if (lo == mid) break;
      lo = mid;
    } else if (stored > sought) {
      if (hi == mid) break;
      hi = mid;
    } else if (mid >= 1) {
      found = mid;
    } else {
      break;  // a key of 0 meets the position before the table: no run
    }
  }
  run.hi = hi < 1 ? 1 : hi;
  if (found == 0) return run;

  run.found = true;
  run.first = found;
  for (int64_t a = lo, probe = 0; run.first - a > 1 && probe < kMaxProbes; ++probe) {
    const int64_t c = (a + run.first) / 2;
    (key_at(c) < sought ? a : run.first) = c;
  }
  run.last = found;
  for (int64_t b = hi, probe = 0; b - run.last > 1 && probe < kMaxProbes; ++probe) {
    const int64_t c = (run.last + b) / 2;
    (key_at(c) > sought ? b : run.last) = c;
  }
  return run;
}

}  // namespace

int32_t f_ndx_bound(TfMain& m, DataHandle file, int32_t offset, int32_t key1, int key1Width, int recordWidth,
                    uint8_t fieldSel, int insertMode) {
  const RunSearch run = search_run(m, file, offset, key1, key1Width, recordWidth);
  if (!run.found) return insertMode ? static_cast<int32_t>(run.hi) : 0;
  if (insertMode) return static_cast<int32_t>(run.last + 1);

  int c = 0;
  for (int64_t k = run.first; k <= run.last && c < kRunListMax; ++k, ++c) {
    m.run_pos[c] = static_cast<int32_t>(k);
    copy_run_fields(m, file, record_start(offset, k, recordWidth), key1Width, fieldSel, c);
  }
  return c;
}

KeyRun f_ndx_run(TfMain& m, DataHandle file, int32_t offset, int32_t key1, int key1Width, int recordWidth) {
  const RunSearch run = search_run(m, file, offset, key1, key1Width, recordWidth);
  if (!run.found) return {};
  return {record_start(offset, run.first, recordWidth), run.last - run.first + 1};
}

std::vector<int32_t> run_list_copy(const std::array<int32_t, kRunListMax>& list, int32_t count) {
  const int32_t n = std::clamp<int32_t>(count, 0, kRunListMax);
  return std::vector<int32_t>(list.begin(), list.begin() + n);
}
