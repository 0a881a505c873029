// The search entry point.
#pragma once

class TfMain;

// Searches the text of the input box eInput and shows its results. Until the search itself is
// built this only records the request: it counts the call in `m.find_calls` and keeps the input
// text in `m.find_last_text`.
void s_find(TfMain& m);
