/*
 * Converts text between UTF-16 strings, UTF-8 and named code pages, and adds number parsing,
 * trimming, comparison and case helpers on top. UTF-8 is decoded and encoded by hand here, while
 * other code pages go through iconv with UTF-8 as the middle step, so decoding a page runs bytes
 * to UTF-8 to UTF-16. Malformed UTF-8 and lone surrogates turn into U+FFFD instead of stopping a
 * conversion. Integer parsing has one core that takes a fallback, and the throwing form is built
 * on it. The functions share no mutable state.
 */
#include "platform/strings.h"

#include <iconv.h>

#include <QCollator>
#include <QLocale>
#include <QString>
#include <cerrno>
#include <limits>
#include <vector>

#include "platform/exceptions.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Code points above 0xFFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper
// bits give 0xD83D and lower ten bits 0xDE00. The caller must pass a valid code point, as no range
// is checked here.
void append_code_point(UnicodeString& out, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

// Decodes one UTF-8 sequence at `i`; returns the code point or -1 for a malformed sequence, and
// advances `i` past what it consumed (at least one byte).
long decode_utf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return -1;
  }
  size_t j = i + 1;
  for (int k = 0; k < extra; ++k, ++j) {
    // The byte that breaks the sequence is not consumed, so it is decoded afresh: E2 82 41 yields
    // one error and then "A".
    if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
      i = j;
      return -1;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
  }
  i = j;
  // Refuses overlong forms, values past the Unicode range and encoded surrogates. C0 80 decodes to
  // 0, below the two-byte minimum of 0x80, so it is malformed although its bits fit the pattern.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return static_cast<long>(cp);
}

// Returns what could be converted even when `ok` ends false; bytes that fail are left out with no
// mark in the output. An encoding name iconv does not know gives an empty result and `ok` false.
std::string iconv_convert(std::string_view in, const char* to, const char* from, bool& ok) {
  ok = true;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ok = false;
    return {};
  }
  std::string out;
  std::vector<char> buf(4 * in.size() + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  while (src_left > 0) {
    char* dst = buf.data();
    size_t dst_left = buf.size();
    size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    // Output is collected before the error test, because iconv may have written part of the result
    // before it stopped.
    out.append(buf.data(), buf.size() - dst_left);
    if (r == static_cast<size_t>(-1)) {
      // A full buffer is no failure: iconv has moved `src` on, and the next round continues from
      // there with the buffer empty again.
      if (errno == E2BIG) continue;
      ok = false;  // an unconvertible or incomplete sequence: skip one byte and go on
      ++src;
      --src_left;
    }
  }
  iconv_close(cd);
  return out;
}

// Counts control characters as blank along with the space, but not wider blanks such as U+00A0 or
// U+3000, which trimming therefore keeps.
bool is_blank(char16_t c) { return c <= 0x20; }

}  // namespace

UnicodeString Utf8ToUnicode(std::string_view utf8) {
  UnicodeString out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    long cp = decode_utf8(utf8, i);
    append_code_point(out, cp < 0 ? kReplacement : static_cast<char32_t>(cp));
  }
  return out;
}

AnsiString UnicodeToUtf8(std::u16string_view text) {
  // Written through a pointer into room for the longest form (3 bytes a unit; a pair of units
  // takes 4), then cut: lists of many thousand lines are saved this way.
  std::string out(text.size() * 3, '\0');
  char* p = out.data();
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate counts only with a low one right after it; D83D DE00 joins into U+1F600 and
    // uses up both units. A lone half becomes U+FFFD, whose three bytes still fit the room
    // reserved per unit.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *p++ = static_cast<char>(0xC0 | (cp >> 6));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (cp >> 12));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (cp >> 18));
      *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  out.resize(static_cast<size_t>(p - out.data()));
  return out;
}

// Tests the decoder's error value rather than looking for U+FFFD, so a correctly encoded U+FFFD
// passes. Empty input is valid.
bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    if (decode_utf8(bytes, i) < 0) return false;
  }
  return true;
}

// The `ok` result is not passed on: undecodable bytes are dropped, and an unknown code page gives
// empty text.
UnicodeString DecodeCodePage(std::string_view bytes, const char* code_page) {
  if (bytes.empty()) return {};  // no converter is loaded for nothing (an empty list file)
  bool ok = false;
  std::string utf8 = iconv_convert(bytes, "UTF-8", code_page, ok);
  return Utf8ToUnicode(utf8);
}

std::string EncodeCodePage(std::u16string_view text, const char* code_page) {
  std::string result;
  for (char16_t unit : text) {
    // Convert unit by unit so that one unmappable character becomes '?' without losing the rest.
    std::string utf8 = UnicodeToUtf8(std::u16string_view(&unit, 1));
    bool ok = false;
    std::string encoded = iconv_convert(utf8, code_page, "UTF-8", ok);
    result += ok ? encoded : std::string("?");
  }
  return result;
}

UnicodeString IntToStr(int64_t value) { return Utf8ToUnicode(std::to_string(value)); }

// Accepts blanks around the number, one sign, and "$" or "0x" for hexadecimal. Empty text, a bare
// sign or prefix, a stray character or a value out of range gives the fallback.
int StrToIntDef(const UnicodeString& text, int fallback) {
  UnicodeString t = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
  int base = 10;
  if (i < t.size() && t[i] == u'$') {
    base = 16, ++i;
  } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
    base = 16, i += 2;
  }
  if (i >= t.size()) return fallback;
  int64_t value = 0;
  for (; i < t.size(); ++i) {
    char16_t c = t[i];
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    if (digit < 0) return fallback;
    value = value * base + digit;
    // Checked at every digit, so `value` cannot overflow 64 bits however long the text is. The
    // decimal limit is one above the largest int, to let "-2147483648" through; the same digits
    // without the minus are refused by the range test below.
    if (value > (base == 16 ? int64_t{0xFFFFFFFF} : int64_t{0x80000000})) return fallback;
  }
  if (negative) value = -value;
  // Unsigned hexadecimal is taken as a 32-bit pattern, so "$FFFFFFFF" gives -1.
  if (base == 16 && !negative) return static_cast<int>(static_cast<uint32_t>(value));
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(value);
}

int StrToInt(const UnicodeString& text) {
  // Two fallbacks that cannot both be the result tell a failure from a genuine value.
  int a = StrToIntDef(text, 0);
  // A nonzero result is settled by the first parse. For "0" both parses give 0; for "abc" they
  // give 0 and 1, and the error is raised.
  if (a != 0 || StrToIntDef(text, 1) == 0) return a;
  throw EConvertError(u"'" + text + u"' is not a valid integer value");
}

UnicodeString TrimLeft(const UnicodeString& text) {
  size_t b = 0;
  while (b < text.size() && is_blank(text[b])) ++b;
  return text.substr(b);
}

UnicodeString TrimRight(const UnicodeString& text) {
  size_t e = text.size();
  while (e > 0 && is_blank(text[e - 1])) --e;
  return text.substr(0, e);
}

UnicodeString Trim(const UnicodeString& text) { return TrimLeft(TrimRight(text)); }

// Compares by UTF-16 code unit, so case matters and no language rules apply, unlike
// AnsiCompareText.
int CompareStr(const UnicodeString& a, const UnicodeString& b) { return a.compare(b); }

int AnsiCompareText(const UnicodeString& a, const UnicodeString& b) {
  // One fixed collation, whatever the machine's locale: lists sort the same everywhere.
  static const QCollator collator = [] {
    QCollator c(QLocale(QLocale::Japanese, QLocale::Japan));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  // A shortcut for identical strings; 0 can also come from the collator, as for "ABC" and "abc".
  if (a == b) return 0;
  // Views, not copies: sorted lists compare often.
  return collator.compare(QStringView(a.data(), static_cast<qsizetype>(a.size())),
                          QStringView(b.data(), static_cast<qsizetype>(b.size())));
}

UnicodeString UpperCase(const UnicodeString& text) {
  QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUpper();
  // The length comes from the converted string, since upper-casing can lengthen text: "ß" becomes
  // "SS".
  return UnicodeString(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

UnicodeString LowerCase(const UnicodeString& text) {
  QString s = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower();
  return UnicodeString(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}

// A text shorter than `sub` compares unequal, and an empty `sub` matches any text.
bool StartsStr(const UnicodeString& sub, const UnicodeString& text) { return text.compare(0, sub.size(), sub) == 0; }

bool EndsStr(const UnicodeString& sub, const UnicodeString& text) {
  // The size test must come first: with a longer `sub` the unsigned subtraction would wrap, and
  // compare would throw for a start past the end.
  return text.size() >= sub.size() && text.compare(text.size() - sub.size(), sub.size(), sub) == 0;
}
