/*
 * Compares literal lower-case endings, with no dictionary look-up.
 */
#include "search/reflexive.h"

bool is_reflexive_ending(const UnicodeString& text) { return text == u"ся" || text == u"сь"; }

bool has_reflexive_ending(const UnicodeString& word) { return word.ends_with(u"ся") || word.ends_with(u"сь"); }

// "нести" gives "сь", "мыть" gives "ся".
UnicodeString reflexive_ending_for(const UnicodeString& word) { return word.ends_with(u"ти") ? u"сь" : u"ся"; }
