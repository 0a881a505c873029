// Small text and time routines that several windows share: the 14-digit update stamp of the
// dictionary rows and its display form, line breaks and a bracketed remark taken out of a text, and
// the lowest free user-dictionary number.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The local date and time now (platform/clock.h, which tests pin) as 14 digits YYYYMMDDhhmmss.
UnicodeString f_now_stamp(TfMain& m);

// A 14-digit stamp as "YYYY/MM/DD hh:mm:ss"; a shorter text gives the parts it has.
UnicodeString f_stamp_disp(TfMain& m, const UnicodeString& stamp);

// The text with its first `max_breaks` CR LF pairs replaced by `replacement`, one at a time from the
// start; later pairs, and a lone CR or LF, stay.
UnicodeString replace_line_breaks(TfMain& m, UnicodeString text, const UnicodeString& replacement, int max_breaks);

// The text with up to ten CR LF pairs taken out, so that an entry pasted or edited over several
// lines stays one line.
UnicodeString f_del_crlf(TfMain& m, const UnicodeString& text);

// The text without its first bracketed group "(...)": what stands before "(" and what follows the
// first ")" after it; no blank is added or taken. Without "(" the text is unchanged; without a ")"
// after it, only what stands before "(" is kept.
UnicodeString f_del_paren(TfMain& m, const UnicodeString& text);

// The lowest dictionary number from 1 up that none of the first n rows of lb_dic_num carries
// (1 for no rows; n + 1 when 1 .. n are all taken).
int32_t s_dic_free_no(TfMain& m, int n);
