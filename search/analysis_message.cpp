// The word analysis's messages to the user.
#include "search/analysis_message.h"

#include "platform/dialogs.h"

void analysis_message(TfMain&, const UnicodeString& text) { ShowMessage(text); }
