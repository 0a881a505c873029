// String lists: editing, sorting, text, and text files in every encoding, byte for byte.
#include <gtest/gtest.h>

#include "platform/classes.h"
#include "platform/exceptions.h"
#include "tests/support/temp_dir.h"

namespace {

// Copies the list out through Count and Strings, so that a test can compare all its lines and
// their order in one check.
std::vector<UnicodeString> lines_of(const TStrings& list) {
  std::vector<UnicodeString> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
  return out;
}

using Lines = std::vector<UnicodeString>;

TEST(StringList, EditsByIndexAndRaisesOutOfRange) {
  TStringList list;
  list.Add(u"дом");
  list.Add(u"家");
  list.Insert(0, u"ёж");
  // After the insert the list is ёж, дом, 家, so index 2 replaces 家.
  list.SetStrings(2, u"いえ");
  EXPECT_EQ(lines_of(list), (Lines{u"ёж", u"дом", u"いえ"}));
  list.Delete(1);
  EXPECT_EQ(lines_of(list), (Lines{u"ёж", u"いえ"}));
  // Two lines are left, so 0 and 1 are the valid indexes and 2 is the first one past the end.
  EXPECT_THROW(list.Strings(2), Exception);
  EXPECT_THROW(list.Delete(-1), Exception);
  // An insert at 2 would append; 3 would leave a gap.
  EXPECT_THROW(list.Insert(3, u"x"), Exception);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
  TStringList list;
  for (auto w : {u"Москва", u"дом", u"ДОМ"}) list.Add(w);
  EXPECT_EQ(list.IndexOf(u"москва"), 0);
  // With case ignored, "дом" at 1 matches before the exact "ДОМ" at 2 is reached.
  EXPECT_EQ(list.IndexOf(u"ДОМ"), 1);
  EXPECT_EQ(list.IndexOf(u"нет"), -1);
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf(u"ДОМ"), 2);
  EXPECT_EQ(list.IndexOf(u"москва"), -1);
}

TEST(StringList, SortedListKeepsOrderAndHandlesDuplicates) {
  TStringList list;
  // Set before the adds, so each Add has to find the place of its line.
  list.SetSorted(true);
  for (auto w : {u"яблоко", u"арбуз", u"Ёлка", u"банан"}) list.Add(w);
  // By code point Ё (U+0401) would come before every small letter here; its place between "банан"
  // and "яблоко" needs alphabetical order that ignores case.
  EXPECT_EQ(lines_of(list), (Lines{u"арбуз", u"банан", u"Ёлка", u"яблоко"}));
  EXPECT_EQ(list.Add(u"БАНАН"), 1) << "a duplicate is ignored and its place returned";
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf(u"яблоко"), 3);
  list.SetDuplicates(TDuplicates::dupError);
  EXPECT_THROW(list.Add(u"арбуз"), Exception);
  list.SetDuplicates(TDuplicates::dupAccept);
  list.Add(u"арбуз");
  // Five and not six: the Add that raised under dupError left nothing in the list.
  EXPECT_EQ(list.Count(), 5);
  EXPECT_THROW(list.Insert(0, u"x"), Exception) << "a sorted list takes no insert at a place";
}

TEST(StringList, TextSplitsAtEveryLineBreakKind) {
  struct Case {
    UnicodeString text;
    Lines lines;
  };
  // CR LF counts as one break, and a break ends a line instead of starting one: "a\r\n" is one
  // line and "\r\n" is one empty line. In "a\n\r\nb" the LF ends "a" and the CR LF ends an empty
  // line.
  const Case cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\nb\r\n", {u"a", u"b"}},
      {u"a\rb\nc", {u"a", u"b", u"c"}},
      {u"a\n\nb\n", {u"a", u"", u"b"}},
      {u"\r\n", {u""}},
      {u"a\n\r\nb", {u"a", u"", u"b"}},
  };
  for (const Case& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(lines_of(list), c.lines) << UnicodeToUtf8(c.text);
  }
  TStringList list;
  list.SetText(u"дом\nいえ");
  // Whatever breaks came in, Text gives CR LF after each line, the last one included.
  EXPECT_EQ(list.Text(), u"дом\r\nいえ\r\n");
}

TEST(StringListFiles, SavesEveryEncodingByteForByte) {
  struct Case {
    const char* name;
    TEncoding encoding;
    std::string bytes;
  };
  // The UTF-16 bytes contain zeros, at which a plain literal would be cut off, so their length is
  // given: 2 bytes of mark and 10 units of 2 bytes make 22. UTF8 writes a byte order mark, while
  // UTF8NoBOM and Default write the same bytes without it.
  const Case cases[] = {
      {"utf8", TEncoding::UTF8(), "\xEF\xBB\xBF" "\xD0\xB4\xD0\xBE\xD0\xBC\r\n\r\n\xE5\xAE\xB6\r\n"},
      {"utf8 no bom", TEncoding::UTF8NoBOM(), "\xD0\xB4\xD0\xBE\xD0\xBC\r\n\r\n\xE5\xAE\xB6\r\n"},
      {"default", TEncoding::Default(), "\xD0\xB4\xD0\xBE\xD0\xBC\r\n\r\n\xE5\xAE\xB6\r\n"},
      {"utf16", TEncoding::Unicode(), std::string("\xFF\xFE\x34\x04\x3E\x04\x3C\x04\r\0\n\0\r\0\n\0\xB6\x5B\r\0\n\0", 22)},
      {"utf16be", TEncoding::BigEndianUnicode(), std::string("\xFE\xFF\x04\x34\x04\x3E\x04\x3C\0\r\0\n\0\r\0\n\x5B\xB6\0\r\0\n", 22)},
      {"cp932", TEncoding::CodePage("CP932"), "\x84\x74\x84\x80\x84\x7D\r\n\r\n\x89\xC6\r\n"},
  };
  TempDir dir;
  TStringList list;
  // The empty line in the middle must show in the files as two breaks in a row.
  for (auto w : {u"дом", u"", u"家"}) list.Add(w);
  for (const Case& c : cases) {
    const std::string path = dir.file(std::string(c.name) + ".txt");
    list.SaveToFile(path, c.encoding);
    EXPECT_EQ(TempDir::read(path), c.bytes) << c.name;
    // Read into a new list, so nothing left from the saved one can hide a failed load.
    TStringList back;
    back.LoadFromFile(path, c.encoding);
    EXPECT_EQ(lines_of(back), lines_of(list)) << c.name;
  }
}

TEST(StringListFiles, LoadsBomsLineBreaksAndRefusesBadUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
    TEncoding encoding;
    Lines lines;
  };
  // A byte order mark wins over the encoding asked for. In the strict case \xC3 opens a two-byte
  // sequence that \x28 cannot continue; the load then raises nothing but leaves the list empty,
  // without even the good line "ok". Default puts U+FFFD in place of a bad byte. "\xBF" and "a"
  // are separate literals because a hex escape would take the "a" as one more digit.
  const Case cases[] = {
      {"utf8 bom, mixed breaks", "\xEF\xBB\xBF" "a\rb\nc\r\n\r\nd", TEncoding::UTF8(), {u"a", u"b", u"c", u"", u"d"}},
      {"final break adds nothing", "a\r\n", TEncoding::UTF8(), {u"a"}},
      {"strict utf8 refuses bad bytes", "ok\r\nbad \xC3\x28\r\n", TEncoding::UTF8(), {}},
      {"default keeps going", "bad \xFF", TEncoding::Default(), {u"bad \uFFFD"}},
      {"utf16 le found by bom", std::string("\xFF\xFE" "a\0\r\0\n\0\x34\x04", 10), TEncoding::UTF8(), {u"a", u"д"}},
      {"utf16 be found by bom", std::string("\xFE\xFF\0a\0\n\x04\x34", 8), TEncoding::Default(), {u"a", u"д"}},
      {"legacy code page", "\xC4\xEE\xEC\r\n\xEC\xE8\xF0", TEncoding::CodePage("CP1251"), {u"Дом", u"мир"}},
      {"empty file", "", TEncoding::UTF8(), {}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.write("in.txt", c.bytes);
    TStringList list;
    // A line from before the load, which must be gone afterwards in each case, the refused and the
    // empty file included.
    list.Add(u"old");
    list.LoadFromFile(path, c.encoding);
    EXPECT_EQ(lines_of(list), c.lines) << c.what;
  }
}

// A list read in the encoding its bytes show comes back with that encoding, to be written back in.
TEST(StringListFiles, LoadsAsWrittenAndTellsTheEncoding) {
  using Kind = TEncoding::Kind;
  struct Case {
    const char* what;
    std::string bytes;
    Kind kind;
    Lines lines;
  };
  // A mark decides first, then whether the bytes are well-formed UTF-8, and only then the legacy
  // code page. \x83 cannot begin a UTF-8 character, so the last case is read as CP932. After a
  // UTF-8 mark a damaged byte does not change the kind: it becomes U+FFFD and the other lines
  // stay, where LoadFromFile with UTF8 gives an empty list.
  const Case cases[] = {
      {"utf8 bom", "\xEF\xBB\xBF" "\xD0\xB4\r\n", Kind::UTF8, {u"д"}},
      {"utf8 bom with a damaged byte keeps its lines", "\xEF\xBB\xBF" "a\r\nb\xFF\r\n", Kind::UTF8, {u"a", u"b\uFFFD"}},
      {"utf16 le", std::string("\xFF\xFE" "a\0", 4), Kind::Unicode, {u"a"}},
      {"utf16 be", std::string("\xFE\xFF\0a", 4), Kind::BigEndianUnicode, {u"a"}},
      {"well-formed utf8 without a mark", "\xD0\xB4\n", Kind::UTF8NoBOM, {u"д"}},
      {"anything else: the legacy code page", "\x83\x66\x83\x5E\r\n", Kind::CodePage, {u"デタ"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.write("in.txt", c.bytes);
    TStringList list;
    // The name passed in is the code page to fall back on, used when neither a mark nor the UTF-8
    // check settles the encoding.
    const TEncoding encoding = list.LoadFromFileAsWritten(path, "CP932");
    EXPECT_EQ(encoding.kind(), c.kind) << c.what;
    EXPECT_EQ(lines_of(list), c.lines) << c.what;
  }
  TStringList list;
  EXPECT_THROW(list.LoadFromFileAsWritten(dir.file("missing.txt"), "CP932"), EFOpenError);
}

TEST(StringListFiles, MissingOrUnwritableFileRaisesAndKeepsWhatWasThere) {
  TempDir dir;
  TStringList list;
  list.Add(u"keep");
  EXPECT_THROW(list.LoadFromFile(dir.file("missing.txt"), TEncoding::UTF8()), EFOpenError);
  // A file that cannot be opened leaves the list untouched, unlike one that opens but holds bad
  // UTF-8, which empties it.
  EXPECT_EQ(lines_of(list), Lines{u"keep"});
  // Saving does not create missing folders.
  EXPECT_THROW(list.SaveToFile(dir.file("no/such/folder/x.txt"), TEncoding::UTF8()), EFOpenError);
}

}  // namespace
