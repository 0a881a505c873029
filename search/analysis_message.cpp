// The word analysis's messages to the user.
#include "search/analysis_message.h"

#include "store/store_services.h"

void analysis_message(TfMain& m, const UnicodeString& text) { store_message(m, text); }
