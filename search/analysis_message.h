// The word analysis's messages to the user.
#pragma once

#include "platform/strings.h"

class TfMain;

// Shows text in a plain message box and returns when the user has closed it.
void analysis_message(TfMain& m, const UnicodeString& text);
