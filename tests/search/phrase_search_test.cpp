#include "search/phrase_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/main_form.h"
#include "store/word_key_lookup.h"
#include "tests/search/search_fixture.h"
#include "tests/support/sample_window.h"
#include "tools/dictbuild/user_files.h"

namespace {

using Ids = std::vector<int32_t>;
using dictbuild::PhrasePart;
using dictbuild::RuForm;
using dictbuild::RuHeadword;
using dictbuild::RuPhrase;

constexpr uint16_t kNominative = 9, kGenitive = 10, kAdjMasculine = 33, kAdjGenitive = 34;

class PhraseSearchTest : public SearchFixture {
 protected:
  PhraseSearchTest() {
    dictbuild::Dictionary d;
    dom = d.add(RuHeadword{.text = u"до'м", .pos = 1, .forms = {{.code = kGenitive, .text = u"до'ма"}}});
    bolshoj = d.add(RuHeadword{.text = u"большо'й", .pos = 46, .forms = {{.code = kAdjGenitive, .text = u"большо'го"}}});
    stol = d.add(RuHeadword{.text = u"сто'л", .pos = 1});
    i = d.add(RuHeadword{.text = u"и", .pos = 124});
    // The noun стали and the verb form стали of two headwords.
    stal = d.add(RuHeadword{.text = u"ста'ль", .pos = 4, .forms = {{.code = kGenitive, .text = u"ста'ли"}}});
    stat = d.add(RuHeadword{.text = u"ста'ть", .pos = 76, .forms = {{.code = 824, .text = u"ста'ли"}}});
    big_house = d.add(RuPhrase{.pos = 127, .parts = {{u"большо'й", bolshoj, kAdjMasculine}, {u"до'м", dom, kNominative}}});
    big_houses = d.add(RuPhrase{.pos = 127, .parts = {{u"большо'й", bolshoj, kAdjMasculine}, {u"до'м", dom, kNominative},
                                                      {u"и", i, 0}, {u"сто'л", stol, kNominative}}});
    house_and_table = d.add(RuPhrase{.pos = 127, .parts = {{u"до'м", dom, kNominative}, {u"и", i, 0}, {u"сто'л", stol, kNominative}}});
    install(d);
  }

  // The ids of the phrases found for the input and the pass that found them.
  Ids search(const UnicodeString& input, int& pass) {
    TokenTable table = ru_tokenize(m(), input);
    collect_token_headwords(m(), table);
    return find_phrases(m(), table, pass);
  }

  int32_t dom = 0, bolshoj = 0, stol = 0, i = 0, stal = 0, stat = 0;
  int32_t big_house = 0, big_houses = 0, house_and_table = 0;
};

TEST_F(PhraseSearchTest, ThePassesFindExactFormsThenOtherFormsThenAnyOrder) {
  struct Case {
    const char16_t* input;
    Ids phrases;
    int pass;
  };
  const Case cases[] = {
      // The exact forms as the first words of the phrase, in input order.
      {u"большой дом", {big_house, big_houses}, 0},
      {u"Большой дом и стол", {big_houses}, 0},
      // Other forms of the same headwords.
      {u"большого дома", {big_house, big_houses}, 1},
      // The words anywhere in the phrase, in any order.
      {u"стол дом", {big_houses, house_and_table}, 2},
      {u"дом большой", {big_house, big_houses}, 2},
      // A word that no phrase of the others holds, a mark, a number or an unknown word: no pass.
      {u"большой стали", {}, -1},
      {u"большой дом.", {}, -1},
      {u"большой 5", {}, -1},
      {u"большой кот", {}, -1},
  };
  for (const Case& c : cases) {
    int pass = 9;
    EXPECT_EQ(search(c.input, pass), c.phrases) << UnicodeToUtf8(c.input);
    EXPECT_EQ(pass, c.pass) << UnicodeToUtf8(c.input);
  }
}

TEST_F(PhraseSearchTest, EachTokenGetsTheHeadwordsOfItsFormOnce) {
  TokenTable table = ru_tokenize(m(), u"стали дома кот 5");
  collect_token_headwords(m(), table);
  ASSERT_EQ(table.token_count, 4u);
  EXPECT_EQ(table.rows[0].headwords, (Ids{stal, stat}));
  EXPECT_EQ(table.rows[1].headwords, Ids{dom});
  EXPECT_EQ(table.rows[2].headwords, Ids{});
  EXPECT_EQ(table.rows[3].headwords, Ids{});
}

TEST_F(PhraseSearchTest, UserPhrasesOfTheExactFormsComeFirst) {
  // A user phrase "большой дом" and its index by word form (the built-in word texts of its words).
  dictbuild::UserRussian user;
  user.phrases.push_back({.pos = 127, .parts = {{u"большо'й"}, {u"до'м"}}});
  dictbuild::write_user_files(user, m().install_dir + "voice/");
  const int32_t user_phrase = 0x2000001;
  const auto text_id = [&](const UnicodeString& w) { return f_key_find(m(), w, word_key::kRussianWord, 0, 0); };
  const std::string index = be_bytes(2, 4) +  //
                            be_bytes(static_cast<uint32_t>(text_id(u"дом")), 4) + be_bytes(user_phrase, 4) + be_bytes(2, 1) + be_bytes(0, 4) +
                            be_bytes(static_cast<uint32_t>(text_id(u"большой")), 4) + be_bytes(user_phrase, 4) + be_bytes(1, 1) + be_bytes(0, 4);
  ASSERT_LT(text_id(u"дом"), text_id(u"большой"));  // the index is sorted by word text
  write_user_file(m(), "du1c_3", index);

  int pass = 9;
  m().ud_use = 1;
  EXPECT_EQ(search(u"большой дом", pass), (Ids{user_phrase, big_house, big_houses}));
  EXPECT_EQ(pass, 0);
  // The other passes read the built-in indexes only.
  EXPECT_EQ(search(u"дом большой", pass), (Ids{big_house, big_houses}));
  EXPECT_EQ(pass, 2);
  // Without the user dictionaries their phrases are not searched.
  m().ud_use = 0;
  EXPECT_EQ(search(u"большой дом", pass), (Ids{big_house, big_houses}));
}

}  // namespace
