/*
 * Compiles small dictionary sources held in strings and checks the resulting model, or the message
 * of the BuildError when a source is refused. One long source covers the record kinds together,
 * because most of them refer to each other by word or by number. The refusals are a table of short
 * sources, each paired with a piece of the message it must produce.
 */
#include "tools/dictbuild/source.h"

#include <gtest/gtest.h>

#include "tools/dictbuild/encode.h"

namespace dictbuild {
namespace {

// The name given here is what error messages start with, as in "test.txt:2:".
Dictionary compile(const std::string& text) { return compile_source({{"test.txt", text}}); }

TEST(SourceTest, CompilesEveryKindOfRecordAndResolvesReferencesInAnyOrder) {
  // чита'ть names прочита'ть a line before that entry exists, so references can only be resolved
  // once all lines are read. The \r\n ending, the comment and the blank line must leave no trace
  // in the model.
  const Dictionary d = compile(
      "# a comment\n"
      "ru чита'ть | 32 | pf=прочита'ть | read=チターチ\r\n"
      "\n"
      "ru прочита'ть | 33 | impf=чита'ть\n"
      "ru за'мок | 11 | live=0 | note=крепость\n"
      "ru замо'к | 11 | id=4321\n"
      "ru до | 61 | id=5573\n"
      "ru свида'ние | 13\n"
      "form свида'ние | 10 свида'ния | 4110 свида'нии prep=1\n"
      "phrase До свида'ния! | 81 | read=ダスヴィダーニヤ\n"
      "phrase кто'-нибу'дь | 1D\n"
      "jp 読む [よむ] | 8 | lead=1,1 | class=21\n"
      "jp 錠 [じょう] | 2\n"
      "tr чита'ть | 読む\n"
      "tr замо'к | 錠 [じょう] | text=錠、錠前 | fields=3,12\n"
      "tr До свида'ния! | #100000\n"
      "formlist 1 | 9 10 4110\n"
      "paradigm 7 | 1\n"
      "ending 7 | 9 - | 10 а | 4110 у prep=1\n"
      "jpending 21 | 2080 る | 2320 た | 2056 -\n"
      "prepform 1 | лесу | #5573\n");
  ASSERT_EQ(d.ru_words.size(), 6u);
  const RuHeadword& chitat = d.ru_words[0];
  const RuHeadword& prochitat = d.ru_words[1];
  EXPECT_EQ(chitat.perfective, prochitat.id);
  EXPECT_EQ(prochitat.imperfective, chitat.id);
  EXPECT_EQ(chitat.pos, 73);
  EXPECT_EQ(chitat.reading, u"チターチ");
  EXPECT_EQ(d.ru_words[2].live, 2) << "feature 0 is the second character of the feature list";
  EXPECT_EQ(d.ru_words[3].id, 4321);
  EXPECT_EQ(d.ru_words[5].forms[1].preposition, 1);

  ASSERT_EQ(d.phrases.size(), 2u);
  const RuPhrase& bye = d.phrases[0];
  // The text is cut into До, свида'ния and "!". До finds the entry до despite its capital, and
  // свида'ния finds свида'ние through the form line, which also supplies code 10.
  ASSERT_EQ(bye.parts.size(), 3u);
  EXPECT_EQ(bye.parts[0].text, u"До");
  EXPECT_EQ(bye.parts[0].headword, 5573);
  EXPECT_EQ(bye.parts[0].code, 2);
  EXPECT_EQ(bye.parts[1].headword, d.ru_words[5].id);
  EXPECT_EQ(bye.parts[1].code, 10);
  EXPECT_EQ(bye.parts[2].text, u"!");
  EXPECT_FALSE(bye.hyphenated);
  const RuPhrase& someone = d.phrases[1];
  EXPECT_TRUE(someone.hyphenated);
  // The hyphen separates the two parts and is remembered in the flag, not kept as a part of its
  // own.
  ASSERT_EQ(someone.parts.size(), 2u);
  EXPECT_EQ(someone.parts[1].text, u"нибу'дь");

  ASSERT_EQ(d.jp_words.size(), 2u);
  EXPECT_EQ(d.jp_words[0].reading, u"よむ");
  EXPECT_EQ(d.jp_words[0].conj_class, 21);
  EXPECT_EQ(d.jp_words[0].lead_reading, 1);
  ASSERT_EQ(d.translations.size(), 3u);
  EXPECT_EQ(d.translations[0].text, u"読む") << "the written form when no text is given";
  // The stress mark decides: замо'к is entry 4321, while за'мок is another word with the same
  // letters.
  EXPECT_EQ(d.translations[1].ru, 4321);
  EXPECT_EQ(d.translations[1].categories, (std::vector<uint8_t>{3, 12}));
  EXPECT_EQ(d.translations[2].ru, bye.id);
  // #100000 refers to an entry by number, here the one 読む received without asking for an id.
  EXPECT_EQ(d.translations[2].jp, d.jp_words[0].id);
  EXPECT_EQ(d.endings.size(), 3u);
  EXPECT_EQ(d.endings[0].ending, u"");
  ASSERT_EQ(d.jp_endings.size(), 3u);
  EXPECT_EQ(d.jp_endings[2].ending, u"") << "\"-\" stands for an empty ending";
  EXPECT_EQ(d.preposition_records[0].headword, 5573);
}

TEST(SourceTest, RefusesALineItCannotReadAndNamesFileAndLine) {
  struct Case {
    const char* text;
    const char* named;
  };
  // Spelling without a mark is refused when it fits several entries: замок matches both за'мок and
  // замо'к. Two entries spelled exactly alike can't be told apart by the mark either.
  const Case cases[] = {
      {"ru сто'л | 11\nwort x", "test.txt:2: unknown kind of record 'wort'"},
      {"ru сто'л | 1X", "test.txt:1: '1X' is no Russian part-of-speech code"},
      {"ru сто'л | 11 | id=abc", "test.txt:1: id 'abc' is not a number"},
      {"ru сто'л | 11 | id=16777216", "outside"},
      {"ru сто'л | 11 | live=%", "no feature character"},
      {"ru сто'л | 11\ntr стул | 机 [つくえ]", "test.txt:2: 'стул' names no Russian entry"},
      {"ru за'мок | 11\nru замо'к | 11\ntr замок | 城 [しろ]", "names more than one entry"},
      {"ru клю'ч | 11\nru клю'ч | 11\ntr клю'ч | 鍵 [かぎ]", "names more than one entry"},
      {"ru сто'л | 11\njp 机 [つくえ] | 2\ntr сто'л | 机 [つきえ]", "names no Japanese headword"},
      {"jp 机 つくえ | 2", "brackets"},
      {"jp 机 [つくえ] | 22", "outside 1..21"},
      {"ru сто'л | 11 | pf=сказа'ть", "'сказа'ть' names no Russian entry"},
      {"ru сто'л | 11\nform сто'л | стола'", "<code> <form>"},
      {"phrase до свида'ния | 81\nform до свида'ния | 10 x", "single-word headwords"},
      {"ru сто'л\xff | 11", "not UTF-8"},
      {"ru | 11", "missing word"},
      {"ru сто'л | 11 | raed=ストール", "test.txt:1: 'ru' records take no option 'raed'"},
      {"formlist 1 | 9 | id=3", "'formlist' records take no option 'id'"},
      {"ru сто'л | 11\nru Tокио | 11", "test.txt:2: Russian headword 'Tокио': the character 'T'"},
      {"ru сто'л | 11\nform сто'л | 10 стол''а", "test.txt:2: form"},
      {"jp パン [パン] | 2", "test.txt:1: reading 'パン'"},
  };
  for (const Case& c : cases) {
    try {
      compile(c.text);
      ADD_FAILURE() << c.text << ": accepted";
    } catch (const BuildError& e) {
      // Looks for a fragment, so a case may give the whole message with file and line or just its
      // telling words.
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.text << "\n-> " << e.what();
    }
  }
}

}  // namespace
}  // namespace dictbuild
