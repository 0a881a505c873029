// The entry of the number speller: what kind of number a text is (a clock time, a date, a number
// with thousands or decimal separators, an integer, an integer with a Russian ending), the page
// that spells it out in the main window, and the case tables that the word-forms window shows.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The page body (HTML without head or paragraph) of the number that text is, built in `mode`
// (speller_mode.h), or an empty text when it is none. The text is taken as it stands (callers trim
// it). In order: a text with ":" is a clock time (hours:minutes[:seconds]); with "/" a date
// (year/month/day); with "," a number with a decimal comma or comma thousands separators (1,234.5;
// 1.234,5; 1,234,567); with "." a decimal number, a time written with a point (12.30), a date
// day.month.year (25.05.2023) or point thousands separators; otherwise an integer with an optional
// sign, possibly followed by an ending (5-й, 5й, 5-летний). Whatever follows the digits that makes
// no ending is dropped (5abc reads 5).
UnicodeString s_num_conv(TfMain& m, const UnicodeString& text, uint8_t mode);

// Shows the number page of text in the main window's detail view and returns 1, or returns 0 and
// changes nothing when the text is no number. The page marks the headword state as a number
// (cur_hin_code "40"), keeps the text in num_page_text, disables b_detail and b_voice, is written
// as samp2.htm and shown in wbTrans with the detail tab active; its builder leaves b_henka enabled
// when the number has case tables. A page file that cannot be written raises the platform's file
// error (EFOpenError) before any of this state changes.
uint8_t s_num_page(TfMain& m, const UnicodeString& text);

// The body of the word-forms window's page for the number text (the trimmed search input): the
// number's case tables. Shows the main window's number page again on the way; empty when the text
// is no number or has no case tables (clock times, dates, and decimal numbers unless the setting
// cbDecimTblDisp is on). A number that has tables is added to the Russian history.
UnicodeString s_num_henka(TfMain& m, const UnicodeString& text);
