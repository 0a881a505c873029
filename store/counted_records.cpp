#include "store/counted_records.h"

#include <array>

#include "store/be_fields.h"
#include "store/data_file.h"

namespace {

constexpr int kMaxProbes = 40;

int64_t slot_start(int64_t k, int width) { return 4 + (k - 1) * width; }

bool read_slot(DataHandle file, int64_t k, int width, uint8_t* buf) {
  return store_seek(file, slot_start(k, width)) && store_read(file, buf, static_cast<size_t>(width)) ==
                                                       static_cast<size_t>(width);
}

bool write_slot(DataHandle file, int64_t k, int width, const uint8_t* buf) {
  return store_seek(file, slot_start(k, width)) && store_write(file, buf, static_cast<size_t>(width));
}

bool write_count(DataHandle file, int64_t count) {
  uint8_t bytes[4];
  be_put(bytes, static_cast<uint32_t>(count), 4);
  return store_seek(file, 0) && store_write(file, bytes, 4);
}

int64_t read_count(DataHandle file) {
  return static_cast<int64_t>(static_cast<uint32_t>(be_read_at(file, 0, 4)));
}

}  // namespace

int64_t record_capacity(DataHandle file, int recordWidth) {
  const int64_t size = store_size(file);
  if (recordWidth < 1 || size < 4) return 0;
  return (size - 4) / recordWidth;
}

void f_rec_del_at(TfMain& /*m*/, DataHandle file, int32_t position, int recordWidth) {
  if (file == nullptr || recordWidth < 1 || recordWidth > kMaxRecordWidth) return;
  const int64_t n = read_count(file);
  if (position < 1 || position > n || n > record_capacity(file, recordWidth)) return;
  // The records move first and the count follows, so an interrupted removal leaves a record twice
  // rather than losing one.
  std::array<uint8_t, kMaxRecordWidth> buf{};
  for (int64_t q = position; q < n; ++q) {
    if (!read_slot(file, q + 1, recordWidth, buf.data()) || !write_slot(file, q, recordWidth, buf.data())) return;
  }
  write_count(file, n - 1);
  std::fflush(file);
}

bool f_rec_ins_key(TfMain& /*m*/, DataHandle file, int32_t newCount, int32_t position, int32_t key1, int width1,
                   int32_t key2, int width2, int32_t key3, int width3, int32_t key4, int width4, int32_t key5,
                   int width5) {
  const std::array<std::pair<int32_t, int>, 5> fields = {
      {{key1, width1}, {key2, width2}, {key3, width3}, {key4, width4}, {key5, width5}}};
  std::array<uint8_t, kMaxRecordWidth> record{};
  int width = 0;
  for (const auto& [value, w] : fields) {
    if (w < 1 || w > 4) continue;
    be_put(record.data() + width, static_cast<uint32_t>(value), w);
    width += w;
  }
  if (file == nullptr || width == 0 || position < 1 || position > newCount) return false;
  if (newCount - 1 > record_capacity(file, width)) return false;
  // Move the tail up from the end so that every record is read before it is overwritten; the count
  // is written last, after the records it counts.
  std::array<uint8_t, kMaxRecordWidth> buf{};
  for (int64_t i = newCount - 1; i >= position; --i) {
    if (!read_slot(file, i, width, buf.data()) || !write_slot(file, i + 1, width, buf.data())) return false;
  }
  const bool ok = write_slot(file, position, width, record.data()) && write_count(file, newCount);
  return std::fflush(file) == 0 && ok;
}

int32_t f_rec_del_key(TfMain& m, DataHandle file, int32_t key1, int width1, int32_t key2, int width2, int32_t key3,
                      int width3, int32_t key4, int width4, int32_t key5, int width5, int recordWidth) {
  const std::array<std::pair<int32_t, int>, 5> fields = {
      {{key1, width1}, {key2, width2}, {key3, width3}, {key4, width4}, {key5, width5}}};
  const int64_t n = read_count(file);
  if (file == nullptr || recordWidth < 1 || recordWidth > kMaxRecordWidth) return static_cast<int32_t>(n);
  // Compares the key fields with record k: <0 when the key sorts before it, >0 after, 0 equal.
  auto compare = [&](int64_t k) {
    if (!store_seek(file, slot_start(k, recordWidth))) return -1;
    for (const auto& [value, w] : fields) {
      if (w < 1 || w > 4) break;
      const int32_t stored = f_get_be(m, w, file);
      if (value != stored) return value < stored ? -1 : 1;
    }
    return 0;
  };
  int64_t lo = 0;
  int64_t hi = n + 1;
  for (int probe = 0; probe < kMaxProbes && hi - lo > 1; ++probe) {
    const int64_t mid = (lo + hi) / 2;
    const int cmp = compare(mid);
    if (cmp == 0) {
      f_rec_del_at(m, file, static_cast<int32_t>(mid), recordWidth);
      return static_cast<int32_t>(read_count(file));
    }
    (cmp < 0 ? hi : lo) = mid;
  }
  return static_cast<int32_t>(n);
}
