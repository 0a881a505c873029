// Headword texts by id: single words, entries of several parts, user words and entries, and the
// exchange file, with their renderings and the fields left in the main window.
#include "view/headword_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/data_file.h"
#include "store/records.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/user_files.h"
#include "view/ru_rtf.h"

namespace {

using dictbuild::PhrasePart;
using dictbuild::RuHeadword;
using dictbuild::RuPhrase;

// In the HTML of single words the first stress is red and the second blue. In entries of several
// parts the stress of each part is red, as the Москва - столица case shows.
const UnicodeString kRed = u"<span style='color:red'>";
const UnicodeString kBlue = u"<span style='color:blue'>";
const UnicodeString kEnd = u"</span>";

// Gives each part its text alone and leaves the other fields of PhrasePart at their defaults.
std::vector<PhrasePart> parts_of(std::initializer_list<const char16_t*> texts) {
  std::vector<PhrasePart> parts;
  for (const char16_t* t : texts) parts.push_back(PhrasePart{t});
  return parts;
}

// The built-in dictionary of these tests; its ids are kept in the fixture.
struct Builtin {
  dictbuild::Dictionary d;
  int32_t moskva, yolka, dom, proshchay, comma, dash, hyphen, fifty, far;
  Builtin() {
    // The apostrophe follows the stressed vowel and is not part of the word: Москва' is shown as
    // Москва with its stress at character 6. The pos value comes back in cur_hin.
    moskva = d.add(RuHeadword{.text = u"Москва'", .pos = 19, .note = u"Россия の首都"});
    yolka = d.add(RuHeadword{.text = u"ёлка", .pos = 4});
    dom = d.add(RuHeadword{.text = u"до'м", .pos = 1});
    // This must stay the first phrase added. The test that patches d1b_0 finds the record of fifty
    // by its distance from this id, so a phrase placed before it would shift that offset.
    proshchay = d.add(RuPhrase{.note = u"別れ", .parts = parts_of({u"до", u"свида'ния"})});
    comma = d.add(RuPhrase{.parts = parts_of({u"Да'", u",", u"коне'чно"})});
    dash = d.add(RuPhrase{.parts = parts_of({u"Москва'", u"-", u"столи'ца"})});
    hyphen = d.add(RuPhrase{.hyphenated = true, .parts = parts_of({u"кто'", u"нибу'дь"})});
    std::vector<PhrasePart> many;
    for (int k = 0; k < 50; ++k) many.push_back(PhrasePart{u"и"});
    fifty = d.add(RuPhrase{.parts = many});
    // Five unstressed words of 18 letters put the following words beyond the 95th character.
    std::vector<PhrasePart> long_words(5, PhrasePart{u"превосходительство"});
    long_words.push_back(PhrasePart{u"ёлка"});     // ё at 96
    long_words.push_back(PhrasePart{u"молоко'"});  // stress at 106
    far = d.add(RuPhrase{.parts = long_words});
  }
};

// The ids below follow from the order here: the first word is 0x1000001 and the first phrase
// 0x2000001. Put new items after these, or the two constants name something else.
dictbuild::UserRussian user_side() {
  dictbuild::UserRussian u;
  u.words.push_back(RuHeadword{.text = u"Ко'шка", .pos = 4, .note = u"猫"});                  // 0x1000001
  u.phrases.push_back(RuPhrase{.note = u"灰色の猫", .parts = parts_of({u"се'рая", u"ко'шка"})});  // 0x2000001
  return u;
}

constexpr int32_t kUserWord = 0x1000001;
constexpr int32_t kUserEntry = 0x2000001;

class HeadwordTextTest : public testing::Test {
 protected:
  // fx_ is built from b_.d, which works because members are initialised in the order of their
  // declaration. b_ therefore has to stay above fx_ in the class.
  HeadwordTextTest() : fx_(b_.d) {
    dictbuild::write_user_files(user_side(), fx_.voice_dir());
    fx_.open(m_);
  }

  // Runs i_mid2tan1 with both renderings set to a mark first, so that what it leaves is seen.
  UnicodeString text(int32_t id, int mode) {
    // The marks are not empty so that two outcomes can be told apart: a rendering that was left
    // alone still reads "(html before)", one that was cleared reads "".
    m_.cur_word_html = u"(html before)";
    m_.cur_word_rtf = "(rtf before)";
    return i_mid2tan1(m_, id, mode);
  }
  // The expected rich text comes from f_ru_rtf_prep itself, with preposition 0. These tests thus
  // check which word, stress, mask and style i_mid2tan1 renders; the escapes themselves are
  // checked in the tests of ru_rtf.h.
  std::string rtf(const UnicodeString& word, int s1, int s2, uint32_t mask, int style) {
    return f_ru_rtf_prep(m_, word, s1, s2, 0, mask, style);
  }

  Builtin b_;
  dictbuild::FixtureInstallation fx_;
  TfMain m_;
};

TEST_F(HeadwordTextTest, BuiltInSingleWords) {
  EXPECT_EQ(text(b_.moskva, 8), u"Москва");
  EXPECT_EQ(m_.cur_word_html, u"Москв" + kRed + u"а" + kEnd);
  // The word reaches the renderer in lower case; bit 0 of the mask makes its first letter a
  // capital again.
  EXPECT_EQ(m_.cur_word_rtf, rtf(u"москва", 6, 0, 1, 0));
  EXPECT_EQ(m_.cur_hin, 19);
  EXPECT_EQ(m_.cur_rik, 6);
  EXPECT_EQ(m_.cur_rik2, 0);
  // cur_dsc is not the note but the value from which i_mid2str, with kind 9, fetches it. A word
  // without a note leaves 0 there, as ёлка does below.
  EXPECT_EQ(i_mid2str(m_, 9, m_.cur_dsc), u"Россия の首都");

  EXPECT_EQ(text(b_.moskva, 38), u"Москва");
  EXPECT_EQ(m_.cur_word_html, u"Москв" + kRed + u"а" + kEnd);
  EXPECT_EQ(m_.cur_word_rtf, "(rtf before)") << "mode 38 leaves the rich text";

  EXPECT_EQ(text(b_.yolka, 28), u"ёлка");
  EXPECT_EQ(m_.cur_word_html, u"(html before)") << "the export's mode leaves the HTML";
  // ё is passed as е with a stress of 100 plus its position, so ё at character 1 gives 101. Mode
  // 28 asks for style 1, mode 8 for style 0.
  EXPECT_EQ(m_.cur_word_rtf, rtf(u"елка", 101, 0, 0, 1));
  EXPECT_EQ(m_.cur_rik, 101);
  EXPECT_EQ(m_.cur_dsc, 0);

  EXPECT_EQ(text(b_.dom, 8), u"дом");
  EXPECT_EQ(m_.cur_word_html, u"дом") << "one vowel: no stress drawn";
}

TEST_F(HeadwordTextTest, EntriesOfSeveralParts) {
  struct Case {
    const char* what;
    int32_t id;
    UnicodeString text;
    UnicodeString html;  // mode 38
    // Positions count from 1 in the joined text, with spaces and punctuation. In "Да, конечно" the
    // second word starts at character 5, so its е is at 8. Да is still recorded as 2, although a
    // word of one vowel gets no colour in the HTML.
    uint8_t rik, rik2;
  };
  const Case cases[] = {
      {"a phrase", b_.proshchay, u"до свидания", u"до&nbsp;свид" + kRed + u"а" + kEnd + u"ния", 8, 0},
      {"a comma joins without a space", b_.comma, u"Да, конечно",
       u"Да,&nbsp;кон" + kRed + u"е" + kEnd + u"чно", 2, 8},
      {"a dash stands apart", b_.dash, u"Москва - столица",
       u"Москв" + kRed + u"а" + kEnd + u"&nbsp;-&nbsp;стол" + kRed + u"и" + kEnd + u"ца", 6, 14},
      {"a hyphenated word", b_.hyphen, u"кто-нибудь", u"кто-ниб" + kRed + u"у" + kEnd + u"дь", 3, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnicodeToUtf8(text(c.id, 38)), UnicodeToUtf8(c.text)) << c.what;
    EXPECT_EQ(UnicodeToUtf8(m_.cur_word_html), UnicodeToUtf8(c.html)) << c.what;
    // Entries differ from single words here: mode 38 empties the rich text of an entry, but leaves
    // that of a word as it was.
    EXPECT_EQ(m_.cur_word_rtf, "") << c.what;
    EXPECT_EQ(m_.cur_hin, 0) << c.what;
    EXPECT_EQ(m_.cur_rik, c.rik) << c.what;
    EXPECT_EQ(m_.cur_rik2, c.rik2) << c.what;

    EXPECT_EQ(text(c.id, 8), c.text) << c.what;
    // Mode 8 does the reverse for an entry: it builds the rich text and empties the HTML.
    EXPECT_EQ(m_.cur_word_html, u"") << c.what;
    EXPECT_FALSE(m_.cur_word_rtf.empty()) << c.what;
  }
  // Each part is rendered on its own, with its stress counted inside the part: столица starts at
  // character 10 of the entry, so position 14 becomes 5. The spaces round the dash are written as
  // escapes.
  text(b_.dash, 8);
  EXPECT_EQ(m_.cur_word_rtf, rtf(u"москва", 6, 0, 1, 0) + "\\'20-\\'20" + rtf(u"столица", 5, 0, 0, 0));
  // The hyphen joins the parts without spaces. The second part starts at character 5, so position
  // 8 of the entry is 4 in нибудь.
  text(b_.hyphen, 28);
  EXPECT_EQ(m_.cur_word_rtf, rtf(u"кто", 3, 0, 0, 1) + "-" + rtf(u"нибудь", 4, 0, 0, 1));
  text(b_.proshchay, 38);
  EXPECT_EQ(i_mid2str(m_, 9, m_.cur_dsc), u"別れ");
}

TEST_F(HeadwordTextTest, AtMostFiftyPartsAndNoStressBeyondTheHundredthCharacter) {
  // Fifty letters joined by 49 spaces, 99 characters in all.
  UnicodeString fifty = u"и";
  for (int k = 1; k < 50; ++k) fifty += u" и";
  EXPECT_EQ(text(b_.fifty, 38), fifty);

  // The header claims 51 parts; the 51st, which is not there, is not asked for.
  fx_.close();
  std::string d1b = TempDir::read(fx_.data_file("d1b_0"));
  // Records of 24 bytes start at byte 4, and proshchay is the first. fifty comes four entries
  // later, so its record starts at 4 + 24 * 4 = 100 and its count of parts is byte 115.
  const size_t record = 4 + 24 * static_cast<size_t>(b_.fifty - b_.proshchay);
  // Stops the test if the offset no longer hits the count, before another byte is overwritten.
  ASSERT_EQ(static_cast<uint8_t>(d1b[record + 15]), 50);
  d1b[record + 15] = 51;
  write_file(fx_.data_file("d1b_0"), d1b);
  fx_.open(m_);
  EXPECT_EQ(text(b_.fifty, 38), fifty);

  const UnicodeString far = text(b_.far, 8);
  // substr counts from 0, so index 95 is character 96. If this fails, the positions below mean
  // nothing.
  ASSERT_EQ(far.substr(95, 4), u"ёлка");
  // 196 is 100 + 96. Since values above 100 stand for ё, a plain stress at 106 would read as ё at
  // character 6.
  EXPECT_EQ(m_.cur_rik, 196) << "the ё at character 96 keeps its mark";
  EXPECT_EQ(m_.cur_rik2, 0) << "the stress at character 106 is dropped, not read as a ё mark";
}

TEST_F(HeadwordTextTest, UserWordsAndEntriesLeaveTheHandlesOnTheBuiltInFiles) {
  // The slots are noted before the user lookups and compared after them. A handle left changed or
  // parked would send later lookups of built-in ids to the wrong file.
  const DataHandle d1_0 = m_.fp_main[mf::d1_0];
  const DataHandle d1b_0 = m_.fp_main[mf::d1b_0];
  const DataHandle d1c_0 = m_.fp_main[mf::d1c_0];
  EXPECT_EQ(text(kUserWord, 8), u"Кошка");
  EXPECT_EQ(m_.cur_word_html, u"К" + kRed + u"о" + kEnd + u"шка");
  EXPECT_EQ(m_.cur_hin, 4);
  EXPECT_EQ(m_.cur_rik, 2);
  EXPECT_EQ(i_mid2str(m_, 9, m_.cur_dsc), u"猫");

  EXPECT_EQ(text(kUserEntry, 38), u"серая кошка");
  EXPECT_EQ(m_.cur_word_html, u"с" + kRed + u"е" + kEnd + u"рая&nbsp;к" + kRed + u"о" + kEnd + u"шка");
  EXPECT_EQ(m_.cur_rik, 2);
  EXPECT_EQ(m_.cur_rik2, 8);
  EXPECT_EQ(i_mid2str(m_, 9, m_.cur_dsc), u"灰色の猫");

  EXPECT_EQ(m_.fp_main[mf::d1_0], d1_0);
  EXPECT_EQ(m_.fp_main[mf::d1b_0], d1b_0);
  EXPECT_EQ(m_.fp_main[mf::d1c_0], d1c_0);
  for (DataHandle parked : m_.fp_parked) EXPECT_EQ(parked, nullptr);
  EXPECT_TRUE(TestDialogs()->Shown().empty());
}

TEST_F(HeadwordTextTest, TheExchangeFileInMode108) {
  dictbuild::ExchangeSections s{};
  TempDir dir;
  const std::string path = dir.write("words.vud", dictbuild::build_exchange_file(user_side(), u"猫の辞書", s));
  // The user files of the installation say something else: mode 108 must not read them.
  dictbuild::write_user_files(dictbuild::UserRussian{.words = {RuHeadword{.text = u"пё'с"}}}, fx_.voice_dir());
  m_.fp_exch = store_open(path, "rb");
  ASSERT_NE(m_.fp_exch, nullptr);
  // The builder fills s with the section values of this file, and they must be in the form before
  // the first lookup in mode 108.
  m_.vgp1_1 = s.vgp1_1;
  m_.vgp1b_1 = s.vgp1b_1;
  m_.vgp1c_1 = s.vgp1c_1;
  m_.vgp8_1 = s.vgp8_1;

  EXPECT_EQ(text(kUserWord, 108), u"Кошка");
  // In mode 108 a single word leaves both renderings alone, while an entry, below, empties both.
  EXPECT_EQ(m_.cur_word_html, u"(html before)");
  EXPECT_EQ(m_.cur_word_rtf, "(rtf before)");
  EXPECT_EQ(m_.cur_rik, 2);
  EXPECT_EQ(m_.cur_hin, 4);

  EXPECT_EQ(text(kUserEntry, 108), u"серая кошка");
  EXPECT_EQ(m_.cur_word_html, u"");
  EXPECT_EQ(m_.cur_word_rtf, "");
  EXPECT_EQ(m_.cur_rik2, 8);

  EXPECT_EQ(text(b_.moskva, 108), u"Москва") << "built-in ids come from the built-in files";
  store_close(m_.fp_exch);
}

TEST_F(HeadwordTextTest, WhatIsNotThereGivesNothing) {
  text(b_.moskva, 8);  // leaves every field set
  EXPECT_EQ(text(999, 8), u"");
  EXPECT_EQ(m_.cur_word_html, u"");
  EXPECT_EQ(m_.cur_word_rtf, "");
  // The lookup of moskva left 19 in cur_hin and 6 in cur_rik, so a sum of 0 shows that a failed
  // lookup clears them too.
  EXPECT_EQ(m_.cur_hin + m_.cur_rik + m_.cur_rik2 + m_.cur_dsc, 0);
  for (int32_t id : {kUserWord + 5, kUserEntry + 5, 0x3000000, -2, 0}) EXPECT_EQ(text(id, 38), u"") << id;
  EXPECT_EQ(text(kUserWord, 108), u"") << "no exchange file open";

  // The file goes after the installation was opened, and the lookup still reports it: the index of
  // the user words is opened at the time of the lookup.
  std::filesystem::remove(fx_.data_file("du1_1"));
  EXPECT_EQ(text(kUserWord, 8), u"");
  EXPECT_EQ(TestDialogs()->ShownTexts(),
            std::vector<UnicodeString>{u"i_mid2tan1: File " + Utf8ToUnicode(fx_.data_file("du1_1")) + u" cannot be opened."});
  EXPECT_EQ(text(kUserEntry, 8), u"серая кошка") << "the entries have indexes of their own";

  fx_.close();
  EXPECT_EQ(text(b_.moskva, 8), u"") << "files that are not open";
  EXPECT_EQ(m_.cur_word_html, u"");
}

// The sample dictionary's entries that show the renderings at their edges.
TEST(HeadwordTextSample, SampleEntriesRender) {
  const dictbuild::Dictionary d = dictbuild::sample_dictionary();
  dictbuild::FixtureInstallation fx(d);
  TfMain m;
  fx.open(m);
  // Finds an id by the text as the dictionary source writes it, apostrophes included. The number
  // of parts is needed as well, because Москва' can be a word of its own or the first part of a
  // phrase. Returns 0 if nothing matches.
  auto id_of = [&](const UnicodeString& first_part, size_t parts) {
    for (const auto& w : d.ru_words) {
      if (parts == 0 && w.text == first_part) return w.id;
    }
    for (const auto& p : d.phrases) {
      if (p.parts.size() == parts && p.parts[0].text == first_part) return p.id;
    }
    return 0;
  };
  struct Case {
    UnicodeString entry;
    size_t parts;  // 0: a single word
    UnicodeString text;
    UnicodeString html;
  };
  // The HTML can show more stresses than cur_rik and cur_rik2 can hold: the Москва entry has three
  // red vowels.
  const Case cases[] = {
      {u"ру'сско-япо'нский", 0, u"русско-японский",
       u"р" + kRed + u"у" + kEnd + u"сско-яп" + kBlue + u"о" + kEnd + u"нский"},
      {u"Королёв", 0, u"Королёв", u"Корол" + kRed + u"ё" + kEnd + u"в"},
      {u"Приве'т", 5, u"Привет, как дела?",
       u"Прив" + kRed + u"е" + kEnd + u"т,&nbsp;как&nbsp;дел" + kRed + u"а" + kEnd + u"?"},
      {u"Москва'", 5, u"Москва - столица России.",
       u"Москв" + kRed + u"а" + kEnd + u"&nbsp;-&nbsp;стол" + kRed + u"и" + kEnd + u"ца&nbsp;Росс" + kRed + u"и" +
           kEnd + u"и."},
      {u"кто'", 2, u"кто-нибудь", u"кто-ниб" + kRed + u"у" + kEnd + u"дь"},
  };
  for (const Case& c : cases) {
    const int32_t id = id_of(c.entry, c.parts);
    ASSERT_NE(id, 0) << UnicodeToUtf8(c.entry);
    EXPECT_EQ(UnicodeToUtf8(i_mid2tan1(m, id, 38)), UnicodeToUtf8(c.text));
    EXPECT_EQ(UnicodeToUtf8(m.cur_word_html), UnicodeToUtf8(c.html));
  }
}

}  // namespace
