// The detail pages of a Russian headword and of a Japanese entry.
#pragma once

#include <cstdint>

class TfMain;

// Builds and shows the detail page of a Russian headword. `source` says where the headword comes
// from: -1 the candidate list, 1 and 2 the translation and phrase lists, 11 and 12 the pop-up
// translation and phrase lists. The two flags are handed on to the analysis of unregistered words.
// Until the detail pages are built this only records the request (detail_ru_calls, the source and
// the flags in the detail_last_* fields).
void detail_html_ru(TfMain& m, int32_t source, uint8_t flag1, uint8_t flag2);

// Builds and shows the detail page of a Japanese entry; `source` as above (-1, 1 or 11). Until the
// detail pages are built this only records the request (detail_jp_calls, detail_last_source).
void detail_html_jp(TfMain& m, int32_t source);
