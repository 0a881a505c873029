// Text from outside the program (user input, user dictionaries, imported files) put into a page.
#pragma once

#include "platform/strings.h"

// Returns text with the characters that HTML reads as markup written as references: < > & " and '.
// Everything else is kept as it is.
UnicodeString html_escape(const UnicodeString& text);
