// Two steps of the Russian detail page that fill controls beside the page: the related-phrase
// lists with the phrase and example lines of the page, and the partner rows under the page.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Height in pixels of one partner row at 100 % display scale, without and with the touch pad.
inline constexpr int kPartnerRowHeight = 23;
inline constexpr int kTouchPadPartnerRowHeight = 34;
