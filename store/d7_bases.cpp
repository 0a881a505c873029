/*
 * Picks one of the offset tables in the store state and returns the requested entry.
 */
#include "store/d7_bases.h"

#include <array>

namespace {

// N comes from the array passed in, so each table is checked against its own length.
template <size_t N>
int32_t entry_of(const std::array<int32_t, N>& table, int entry) {
  return entry >= 0 && static_cast<size_t>(entry) < N ? table[static_cast<size_t>(entry)] : 0;
}

}  // namespace

int32_t d7_base_offset(const StoreState& s, D7Base base, int entry) {
  switch (base) {
    case D7Base::d7_0: return entry_of(s.base_d7_0, entry);
    case D7Base::d7_1: return entry_of(s.base_d7_1, entry);
    case D7Base::d7_2: return entry_of(s.base_d7_2, entry);
    case D7Base::none: break;
  }
  return 0;
}
