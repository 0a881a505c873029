// The mode byte that every builder of the number speller takes and passes on: what the page body it
// returns is for.
#pragma once

#include <cstdint>

namespace speller_mode {
// The main window's number page: blank lines between the blocks, and the builder sets whether the
// word-forms button b_henka is enabled.
inline constexpr uint8_t kPage = 0;
// A compact text for one number of a Russian sentence: no blank lines, no control touched.
inline constexpr uint8_t kCompact = 1;
// The word-forms window's page: the number's case tables instead of its readings.
inline constexpr uint8_t kWordForms = 2;
}  // namespace speller_mode
