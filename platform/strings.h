// Text types of the program and the conversions between them.
//
// UnicodeString is UTF-16: lengths and positions count UTF-16 units. 8-bit texts (file names, some
// file fields) are std::string holding UTF-8, this platform's system code page. Legacy 8-bit code
// pages (Japanese or Cyrillic) are reached through iconv.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using UnicodeString = std::u16string;
using AnsiString = std::string;

// UTF-8 <-> UTF-16. Invalid UTF-8 sequences become U+FFFD; unpaired surrogates become U+FFFD.
UnicodeString Utf8ToUnicode(std::string_view utf8);
AnsiString UnicodeToUtf8(std::u16string_view text);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Legacy code pages through iconv (names as iconv knows them, e.g. "CP932", "CP1251").
// Bytes that cannot be converted become U+FFFD (decode) or '?' (encode).
// The legacy 8-bit code page of text files written by older installations (a Japanese system's).
inline constexpr const char* kLegacyCodePage = "CP932";
UnicodeString DecodeCodePage(std::string_view bytes, const char* code_page);
std::string EncodeCodePage(std::u16string_view text, const char* code_page);

// Decimal text of a number.
UnicodeString IntToStr(int64_t value);

// The platform's integer conversion: leading and trailing blanks are allowed, an optional sign,
// decimal digits or "$"/"0x" hexadecimal. Anything else, an empty text or a value outside 32 bits
// raises EConvertError with the message "'<text>' is not a valid integer value".
int StrToInt(const UnicodeString& text);
// As StrToInt, but gives `fallback` instead of raising.
int StrToIntDef(const UnicodeString& text, int fallback);

// True when `text` begins / ends with `sub` (case-sensitive; an empty `sub` always matches).
bool StartsStr(const UnicodeString& sub, const UnicodeString& text);
bool EndsStr(const UnicodeString& sub, const UnicodeString& text);

// Removes characters <= U+0020 from both ends / the start / the end.
UnicodeString Trim(const UnicodeString& text);
UnicodeString TrimLeft(const UnicodeString& text);
UnicodeString TrimRight(const UnicodeString& text);

// Case-sensitive ordinal comparison of UTF-16 units: <0, 0, >0.
int CompareStr(const UnicodeString& a, const UnicodeString& b);
// Case-insensitive comparison in the collation of a Japanese system, which orders Latin, Cyrillic
// (ё after е) and kana alphabetically; the same on every machine whatever its locale. Used by
// sorted string lists and IndexOf. Returns <0, 0, >0.
int AnsiCompareText(const UnicodeString& a, const UnicodeString& b);

// ASCII/Unicode-simple case mappings used by the program (Latin and Cyrillic letters).
UnicodeString UpperCase(const UnicodeString& text);
UnicodeString LowerCase(const UnicodeString& text);

// Shorthand for building UnicodeString from UTF-8 literals held in std::string.
inline UnicodeString U(std::string_view utf8) { return Utf8ToUnicode(utf8); }
