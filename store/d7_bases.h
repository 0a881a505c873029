// The tables inside the alphabet files d7_0, d7_1 and d7_2 start at base offsets that start-up reads
// into base_d7_0, base_d7_1 and base_d7_2.
#pragma once

#include <cstdint>

#include "store/store_state.h"

// Which base-offset table an offset comes from; none: the file's start.
enum class D7Base : uint8_t { none, d7_0, d7_1, d7_2 };

// The base offset in entry `entry` of the named table; 0 for none and for an entry the table does
// not hold.
int32_t d7_base_offset(const StoreState& s, D7Base base, int entry);
