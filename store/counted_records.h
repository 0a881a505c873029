// Counted fixed-record tables edited in place: a 4-byte big-endian count N at offset 0, then N
// records of width W, record k (1-based) at 4 + (k - 1) * W, sorted by their leading fields. The
// file is never shortened: a removal leaves the old last record behind the new end.
#pragma once

#include <cstdint>

#include "store/store_state.h"

class TfMain;

inline constexpr int kMaxRecordWidth = 100;

// Removes record `position`: writes N - 1 as the count and moves records position + 1 .. N down one
// place. A position outside 1..N, a count the file cannot hold or an empty handle changes nothing.
void f_rec_del_at(TfMain& m, DataHandle file, int32_t position, int recordWidth);

// Writes newCount as the count, moves the records at position .. newCount - 1 up one place and writes
// the new record (each field whose width is not 0, big-endian; the record width is the sum of the
// widths) at position. Returns true when every write succeeded.
bool f_rec_ins_key(TfMain& m, DataHandle file, int32_t newCount, int32_t position, int32_t key1, int width1,
                   int32_t key2 = 0, int width2 = 0, int32_t key3 = 0, int width3 = 0, int32_t key4 = 0,
                   int width4 = 0, int32_t key5 = 0, int width5 = 0);

// Finds by binary search the record whose leading fields equal the given keys (a width of 0 ends the
// key), removes it with f_rec_del_at and returns N - 1; returns N when no record matches.
int32_t f_rec_del_key(TfMain& m, DataHandle file, int32_t key1, int width1, int32_t key2, int width2, int32_t key3,
                      int width3, int32_t key4, int width4, int32_t key5, int width5, int recordWidth);

// How many records of the width the file can hold behind its count (0 for an empty handle).
int64_t record_capacity(DataHandle file, int recordWidth);
