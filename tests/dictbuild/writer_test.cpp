/*
 * Builds small dictionaries in memory, passes them to build_files and checks the result, which is
 * looked up by file name and holds each file's bytes. The tests start from one_word() and add what
 * they need, so the first Russian headword is there to refer to. Well-formed input is judged by
 * file sizes, leading counts and offsets. Faulty input is judged by the BuildError that
 * build_files throws and by the text of its message.
 */
#include "tools/dictbuild/writer.h"

#include <gtest/gtest.h>

#include <functional>

#include "store/be_fields.h"
#include "tools/dictbuild/encode.h"

namespace dictbuild {
namespace {

// Reads `width` bytes from `offset`, counted from the front of the file. Nothing here checks the
// range, so the caller must know that the bytes exist; the d53_0 test asserts the whole size
// before it walks the trailer.
int32_t be_at(const std::string& bytes, size_t offset, int width) {
  return be_get(reinterpret_cast<const uint8_t*>(bytes.data()) + offset, width);
}

// The headwords go in first because add returns the number that the translation needs to link
// them. Other tests rely on стол being ru_words[0].
Dictionary one_word() {
  Dictionary d;
  const int32_t stol = d.add(RuHeadword{.text = u"сто'л", .pos = 1});
  const int32_t tsukue = d.add(JpHeadword{.written = u"机", .reading = u"つくえ", .pos = 2});
  d.add(Translation{.ru = stol, .jp = tsukue, .text = u"机"});
  return d;
}

TEST(WriterTest, WritesEveryBuiltInFileAndEmptyTablesForWhatTheModelLacks) {
  const auto files = build_files(one_word());
  EXPECT_EQ(files.size(), 40u);
  // One headword in each language gives one record after the four leading bytes: 4 + 49 = 53 bytes
  // here and 4 + 23 = 27 in d61_0. A change in the width of either record fails here.
  EXPECT_EQ(files.at("d1_0").size(), 4u + 49u);
  EXPECT_EQ(files.at("d61_0").size(), 4u + 23u);
  // A table without records still has its four leading bytes, all zero. That differs from the text
  // heap d04_0 below, which has no leading bytes and so has size 0.
  for (const char* empty : {"d1_3", "d1_6", "d1_p1", "d61_6", "d4c_0", "d5a_0", "d1b_0", "d1c_2"})
    EXPECT_EQ(files.at(empty), std::string(4, '\0')) << empty;
  EXPECT_EQ(files.at("d04_0"), "") << "a text heap without texts is empty";
}

TEST(WriterTest, EveryKeyIndexHoldsAsManyEntriesAsItsNumberFile) {
  Dictionary d = one_word();
  d.add(RuHeadword{.text = u"до'м", .pos = 1, .forms = {{.code = 10, .text = u"до'ма"}}});
  d.add(JpHeadword{.written = u"家", .reading = u"いえ", .pos = 2});
  d.endings = {{.paradigm = 1, .code = 9, .ending = u""}, {.paradigm = 1, .code = 10, .ending = u"а"}};
  // The paradigm below names form list 1, so the list must be given too: build_files refuses a
  // paradigm whose list is absent, as the refusal test shows.
  d.form_lists = {{.id = 1, .codes = {9, 10}}};
  d.paradigms = {{.id = 1, .form_list = 1}};
  const auto files = build_files(d);
  const std::pair<const char*, const char*> pairs[] = {{"d8_1", "d8_2"}, {"d681_1", "d681_2"}, {"d682_1", "d682_2"}};
  for (const auto& [numbers, keys] : pairs) {
    // Two empty files would also agree, with 0 on both sides, so the count must first be above 1
    // for the comparison to prove anything.
    EXPECT_GT(be_at(files.at(numbers), 0, 4), 1) << numbers;
    EXPECT_EQ(be_at(files.at(numbers), 0, 4), be_at(files.at(keys), 0, 4)) << keys;
  }
  // The two endings given above, for codes 9 and 10, must appear in both indexes, so each count is
  // 2.
  EXPECT_EQ(be_at(files.at("d7_1"), 0, 4), 2) << "the ending texts by number";
  EXPECT_EQ(be_at(files.at("d7_2"), 0, 4), 2) << "the ending texts by text";
}

TEST(WriterTest, TheTrailerOfD53FollowsItsRecordsAndNamesAreasThatDoNotOverlap) {
  Dictionary d = one_word();
  d.preposition_records.push_back({.preposition = 1, .word = u"в", .headword = d.ru_words[0].id});
  d.form_lists.push_back({.id = 1, .codes = {9, 10}});
  d.paradigms.push_back({.id = 7, .form_list = 1});
  d.endings.push_back({.paradigm = 7, .code = 10, .ending = u"а"});
  d.d7_words.push_back({.id = 3, .word = u"пере", .hin = 1, .jp = u"再"});
  d.affixes1.push_back({.key = u"ость", .number = 1, .code = 9, .text = u"ость", .jp = u"性質"});
  d.jp_endings.push_back({.conj_class = 21, .form = 2080, .ending = u"る"});
  const auto files = build_files(d);
  const std::string& t = files.at("d53_0");
  ASSERT_EQ(be_at(t, 0, 4), 1);
  // The sum is 90 bytes: 4 leading bytes, one record of 10, then groups of 6, 5 and 6 four-byte
  // bases, with 4 other bytes after each of the first two groups.
  ASSERT_EQ(t.size(), 4u + 10u + 6 * 4 + 4 + 5 * 4 + 4 + 6 * 4);
  const size_t trailer = 14;
  for (int file = 0; file < 3; ++file) {
    // The trailer begins at 4 + 10 = 14. The first group takes 24 bytes and 4 more follow, so the
    // second starts at 14 + 28 = 42; it takes 20 and 4 more follow, so the third starts at 14 + 52
    // = 66 and ends at 90.
    const size_t first = trailer + (file == 0 ? 0 : file == 1 ? 28 : 52);
    const int count = file == 1 ? 5 : 6;
    const std::string& bytes = files.at("d7_" + std::to_string(file));
    // Starts again at 0 for each file, because the bases of a group are offsets into that group's
    // own d7 file.
    int32_t previous = 0;
    for (int i = 0; i < count; ++i) {
      const int32_t base = be_at(t, first + 4 * size_t(i), 4);
      // Equal neighbours are allowed, since an empty area begins where the next one does. For the
      // same reason a base may equal the file size, when nothing follows it.
      EXPECT_GE(base, previous) << "d7_" << file << " base " << i + 1;
      EXPECT_LE(base, int32_t(bytes.size())) << "d7_" << file << " base " << i + 1;
      previous = base;
    }
  }
}

TEST(WriterTest, RefusesWhatItCannotWriteAndNamesTheEntry) {
  struct Case {
    // Labels the case in failure output only; the message of the exception is compared with
    // `named`.
    const char* fault;
    std::function<void(Dictionary&)> change;
    const char* named;  // a part of the message
  };
  const Case cases[] = {
      {"a Latin capital in a Russian word", [](Dictionary& d) { d.add(RuHeadword{.text = u"Tокио", .pos = 1}); }, "Tокио"},
      {"a kanji in a reading", [](Dictionary& d) { d.add(JpHeadword{.written = u"本", .reading = u"本", .pos = 2}); }, "本"},
      {"katakana in a reading", [](Dictionary& d) { d.add(JpHeadword{.written = u"パン", .reading = u"パン", .pos = 2}); }, "パン"},
      {"a word longer than its readers take",
       [](Dictionary& d) { d.add(RuHeadword{.text = UnicodeString(101, u'а'), .pos = 1}); }, "longer than 100"},
      {"a written form longer than its readers take",
       [](Dictionary& d) { d.add(JpHeadword{.written = UnicodeString(51, u'字'), .reading = u"じ", .pos = 2}); }, "longer than 50"},
      {"a number given twice", [](Dictionary& d) { d.add(RuHeadword{.id = d.ru_words[0].id, .text = u"до'м", .pos = 1}); }, "given twice"},
      {"a number in the user range", [](Dictionary& d) { d.add(RuHeadword{.id = 0x1000000, .text = u"до'м", .pos = 1}); }, "outside"},
      {"a Japanese number in the user range",
       [](Dictionary& d) { d.add(JpHeadword{.id = 0x1000000, .written = u"家", .reading = u"いえ", .pos = 2}); }, "家"},
      {"one form code twice",
       [](Dictionary& d) { d.ru_words[0].forms = {{.code = 10, .text = u"стола'"}, {.code = 10, .text = u"сто'ла"}}; }, "form 10 is given twice"},
      {"a translation to no headword", [](Dictionary& d) { d.add(Translation{.ru = d.ru_words[0].id, .jp = 999, .text = u"x"}); }, "999"},
      {"a partner that does not exist", [](Dictionary& d) { d.ru_words[0].perfective = 4242; }, "4242"},
      {"three stress marks", [](Dictionary& d) { d.add(RuHeadword{.text = u"а'а'а'", .pos = 1}); }, "more than two stress"},
      {"two paradigms of one number",
       [](Dictionary& d) {
         // Form list 1 is supplied so that the repeated paradigm number is the only thing wrong;
         // otherwise the absent list could be what is refused.
         d.form_lists.push_back({.id = 1});
         d.paradigms = {{.id = 5, .form_list = 1}, {.id = 5, .form_list = 1}};
       },
       "paradigm 5"},
      {"a paradigm without its form list", [](Dictionary& d) { d.paradigms = {{.id = 5, .form_list = 9}}; }, "form list 9"},
      {"one word twice in a find index",
       [](Dictionary& d) { d.d7_words = {{.id = 1, .word = u"пере"}, {.id = 2, .word = u"пере"}}; }, "пере"},
      {"an entry of 51 parts",
       [](Dictionary& d) { d.add(RuPhrase{.pos = 145, .parts = std::vector<PhrasePart>(51, PhrasePart{.text = u"да"})}); }, "51 parts"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh dictionary, so a fault cannot carry over into the next one.
    Dictionary d = one_word();
    // Runs outside the try block, so a BuildError thrown while the entry is being added would not
    // count as the refusal expected from build_files.
    c.change(d);
    try {
      build_files(d);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.fault << ": accepted";
    } catch (const BuildError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.fault << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace dictbuild
