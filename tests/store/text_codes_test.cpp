/*
 * Checks the alphabets that give characters their one-byte codes, and the encoding and decoding of
 * one-byte and two-byte texts. A one-byte code is the character's 1-based position in its
 * alphabet, so a character that moved would change the meaning of texts already stored.
 */
#include "store/text_codes.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "store/keys.h"

namespace {

UnicodeString decode(TfMain& m, const std::string& bytes, int count, uint8_t code_set) {
  // count is in characters; for the two-byte sets the buffer must hold twice as many bytes.
  return s_code2str(m, count, reinterpret_cast<const uint8_t*>(bytes.data()), code_set);
}

TEST(TextCodes, AlphabetsKeepTheirFixedPositions) {
  struct Case {
    std::u16string_view alphabet;
    size_t size;
    size_t position;  // 1-based
    char16_t character;
  };
  const Case cases[] = {
      {alphabet_a(), 227, 1, u' '},     {alphabet_a(), 227, 2, u'\''},  {alphabet_a(), 227, 3, u'-'},
      {alphabet_a(), 227, 32, u'･'},    {alphabet_a(), 227, 33, u'0'},  {alphabet_a(), 227, 43, u'a'},
      {alphabet_a(), 227, 44, u'A'},    {alphabet_a(), 227, 95, u'、'}, {alphabet_a(), 227, 145, u'ー'},
      {alphabet_a(), 227, 146, u'ぁ'},  {alphabet_a(), 227, 227, u'ん'},
      {alphabet_a_full_width(), 227, 1, u'　'}, {alphabet_a_full_width(), 227, 33, u'０'},
      {alphabet_a_full_width(), 227, 44, u'Ａ'}, {alphabet_a_full_width(), 227, 146, u'ぁ'},
      {alphabet_k(), 85, 1, u' '},      {alphabet_k(), 85, 2, u'ー'},   {alphabet_k(), 85, 8, u'ウ'},
      {alphabet_k(), 85, 9, u'ヴ'},     {alphabet_k(), 85, 85, u'ン'},
      {alphabet_c(), 123, 1, u' '},     {alphabet_c(), 123, 2, u'!'},   {alphabet_c(), 123, 11, u'-'},
      {alphabet_c(), 123, 31, u'0'},    {alphabet_c(), 123, 67, u'α'},  {alphabet_c(), 123, 91, u'а'},
      {alphabet_c(), 123, 97, u'ё'},    {alphabet_c(), 123, 123, u'я'},
  };
  for (const Case& c : cases) {
    // Has to stop the test on a wrong size, because the next line indexes the alphabet with the
    // expected position.
    ASSERT_EQ(c.alphabet.size(), c.size);
    EXPECT_EQ(c.alphabet[c.position - 1], c.character) << c.position;
  }
  // The small wa is left out of both alphabets, in hiragana and in katakana, so it has no one-byte
  // code there.
  EXPECT_EQ(alphabet_a().find(u'ゎ'), std::u16string_view::npos);
  EXPECT_EQ(alphabet_k().find(u'ヮ'), std::u16string_view::npos);
}

TEST(TextCodes, DecodesEveryCodeSet) {
  TfMain m;
  struct Case {
    std::string bytes;
    int count;
    uint8_t code_set;
    UnicodeString expected;
  };
  // 0x21 is 33, the place of 0 in alphabet A, and 0x1F is 31, its place in alphabet C. 0x5B is 91,
  // the Russian а.
  const Case cases[] = {
      {"\x01\x02", 2, 115, u" ー"},
      {"\x21", 1, 21, u"0"},
      {"\x21", 1, 27, u"0"},
      {"\x21", 1, 121, u"0"},
      {"\x1F", 1, 8, u"0"},
      {"\x5B\x5C", 2, 17, u"аб"},
      {std::string("\x5B\x00\xFF\x5C", 4), 4, 8, u"аб"},  // 0 and codes beyond the alphabet decode to nothing
      {"", 0, 21, u""},
      {"\x21", -1, 21, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(m, c.bytes, c.count, c.code_set), c.expected) << int(c.code_set);
}

TEST(TextCodes, EveryAlphabetCharacterRoundTrips) {
  TfMain m;
  const std::pair<std::u16string_view, uint8_t> sets[] = {
      {alphabet_a(), 21}, {alphabet_k(), 115}, {alphabet_c(), 8}};
  // Encoding a whole alphabet uses each of its codes, so a character that stood in it twice would
  // still decode to itself.
  for (const auto& [alphabet, code_set] : sets) {
    std::string codes;
    EXPECT_TRUE(encode_text_codes(alphabet, code_set, m.key_shift, codes));
    EXPECT_EQ(decode(m, codes, static_cast<int>(codes.size()), code_set), UnicodeString(alphabet));
  }
}

TEST(TextCodes, TwoByteTextsRoundTripAndStopAtAZeroUnit) {
  TfMain m;
  for (const UnicodeString text : {u"家族", u"かぞく", u"ＡＢＣ abc", u"日本語のテキスト", u"\xFFFF\x0001"}) {
    uint8_t key[64];
    const int length = key_encode_shift(m, text, key);
    // key_encode_shift returns a length in bytes, hence the halving.
    EXPECT_EQ(s_code2str(m, length / 2, key, 22), text);
    EXPECT_EQ(s_code2str(m, length / 2, key, 122), text);
  }
  uint8_t key[16];
  // The zero is added as a character of its own, since a zero inside a literal would end the
  // string there. The text has 4 units, and decoding has to stop at the third.
  key_encode_shift(m, UnicodeString(u"ab") + char16_t(0) + u"c", key);
  EXPECT_EQ(s_code2str(m, 4, key, 22), u"ab");
}

TEST(TextCodes, TwoByteDecodeTakesAtMost255Characters) {
  TfMain m;
  const UnicodeString text(300, u'あ');
  std::string codes;
  encode_text_codes(text, 22, m.key_shift, codes);
  // The buffer really holds 300 characters, so the cut to 255 comes from the decoder and not from
  // a lack of input.
  EXPECT_EQ(decode(m, codes, 300, 22), UnicodeString(255, u'あ'));
}

}  // namespace
