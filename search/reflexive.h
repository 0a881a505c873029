// The reflexive ending of Russian verbs as the word analyses take it off and put it back.
#pragma once

#include "platform/strings.h"

// True when text is the reflexive ending itself, "ся" or "сь".
bool is_reflexive_ending(const UnicodeString& text);

// True when word ends in "ся" or "сь".
bool has_reflexive_ending(const UnicodeString& word);

// The reflexive ending that a word without it takes back: "сь" after "ти", else "ся".
UnicodeString reflexive_ending_for(const UnicodeString& word);
