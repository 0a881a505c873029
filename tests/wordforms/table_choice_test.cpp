// The table the word-forms window chooses for the current headword.
#include "wordforms/table_choice.h"

#include <gtest/gtest.h>

#include "form_table_fixture.h"

namespace {

using T = HenkaTable;

// The cases need no search: each one writes the current headword's fields straight into m and asks
// for the choice. The dictionary installed here matters only to the rows whose answer depends on
// the form list of a paradigm.
class TableChoiceTest : public FormTableTest {
 protected:
  TableChoiceTest() {
    // Paradigms (s_pt_h) 200 + c for the form lists (c_hep) c; no paradigm 99.
    dictbuild::Dictionary d;
    // Every list holds the single code 9, since these tests tell lists apart by number and not by
    // content. List 300, for example, becomes paradigm 500. List 123 is left out, so paradigm 323
    // in the last row has no list here and its answer cannot come from one.
    for (uint16_t list : {100, 200, 202, 224, 242, 300, 637, 638, 639, 640, 641}) {
      d.form_lists.push_back({list, {9}});
      d.paradigms.push_back({static_cast<uint16_t>(200 + list), list});
    }
    install(d);
  }
};

// The lowest paradigm stored is 300, for list 100, so 99 cannot meet one of them.
constexpr uint16_t kNoParadigm = 99;
// Goes from a form list to the paradigm that uses it, the same sum as in the constructor:
// list(639) is paradigm 839. Both must change together.
constexpr uint16_t list(int c_hep) { return static_cast<uint16_t>(200 + c_hep); }

TEST_F(TableChoiceTest, EveryBranch) {
  struct Case {
    uint8_t is_jp;
    int32_t pt_jp;
    const char16_t* hin;
    uint8_t keimei;
    uint16_t pt_h;
    int32_t mid;
    HenkaChoice choice;
  };
  // Several rows sit on limits or differ in one input. Classes 201 and 299 give the bases table
  // while 200 and 300 give the verb table, so that range excludes both ends. Code 1C with list 300
  // gives kind 21 for id 1000 but kind 10 for id 20824, which shows the id overruling the list.
  const Case cases[] = {
      // A number page wins over everything.
      {1, 21, u"40", 0, 0, 0, {T::numbers}},
      {0, 0, u"40", 0, 0, 0, {T::numbers}},
      // Japanese entries by their reading class.
      {1, 21, u"11", 0, 0, 0, {T::jp_grid, 0}},
      {1, 22, u"", 0, 0, 0, {T::jp_grid, 0}},
      {1, 23, u"", 0, 0, 0, {T::jp_grid, 0}},
      {1, 24, u"", 0, 0, 0, {T::jp_grid, 0}},
      {1, 26, u"", 0, 0, 0, {T::jp_grid, 0}},
      {1, 25, u"", 0, 0, 0, {T::jp_noun}},
      {1, 201, u"", 0, 0, 0, {T::jp_bases, 0}},
      {1, 299, u"", 0, 0, 0, {T::jp_bases, 0}},
      {1, 122, u"", 0, 0, 0, {T::jp_verb}},
      {1, 200, u"", 0, 0, 0, {T::jp_verb}},
      {1, 300, u"", 0, 0, 0, {T::jp_verb}},
      // Nouns by their keimei pattern.
      {0, 0, u"12", 0, 0, 0, {T::noun}},
      {0, 0, u"12", 1, 0, 0, {T::adjective, 10}},
      {0, 0, u"19", 2, 0, 0, {T::adjective, 10}},
      // Adjectives, verbs, personal pronouns.
      {0, 0, u"21", 0, 0, 0, {T::adjective, 20}},
      {0, 0, u"22", 0, 0, 0, {T::adjective, 20}},
      {0, 0, u"31", 0, 0, 0, {T::verb}},
      {0, 0, u"33", 0, 0, 0, {T::verb}},
      {0, 0, u"1A", 0, list(300), 0, {T::noun}},
      // The codes that follow their paradigm's form list.
      {0, 0, u"1C", 0, list(300), 1000, {T::adjective, 21}},
      {0, 0, u"1C", 0, list(300), 20824, {T::adjective, 10}},  // one of the seventeen
      {0, 0, u"1J", 0, list(300), 58897, {T::adjective, 10}},
      {0, 0, u"1D", 0, list(639), 63334, {T::noun}},
      {0, 0, u"1B", 0, list(300), 1000, {T::adjective, 10}},
      {0, 0, u"2B", 0, list(100), 1000, {T::adjective, 21}},
      {0, 0, u"41", 0, list(100), 1000, {T::noun}},
      {0, 0, u"41", 0, list(224), 1000, {T::adjective, 26}},
      {0, 0, u"41", 0, list(100), 17645, {T::adjective, 26}},
      {0, 0, u"23", 0, list(100), 63339, {T::adjective, 26}},
      {0, 0, u"45", 0, list(202), 1000, {T::adjective, 25}},
      {0, 0, u"1E", 0, list(242), 1000, {T::adjective, 25}},
      {0, 0, u"2B", 0, list(300), 49799, {T::noun}},
      {0, 0, u"41", 0, list(200), 1000, {T::adjective, 10}},
      {0, 0, u"41", 0, list(637), 1000, {T::adjective, 10}},
      {0, 0, u"41", 0, list(638), 1000, {T::noun}},
      {0, 0, u"41", 0, list(640), 1000, {T::noun}},
      {0, 0, u"41", 0, list(641), 1000, {T::adjective, 10}},
      {0, 0, u"41", 0, kNoParadigm, 1000, {T::noun}},
      // Everything else is uninflected, except the paradigm of short forms.
      {0, 0, u"50", 0, 0, 0, {T::adverb}},
      {0, 0, u"C1", 0, 0, 0, {T::adverb}},
      {0, 0, u"62", 0, 0, 0, {T::adverb}},
      {0, 0, u"00", 0, 0, 0, {T::adverb}},
      {0, 0, u"50", 0, 323, 0, {T::adjective, 26}},
  };
  for (const Case& c : cases) {
    // All rows fail at the same two lines below, so the trace is what tells which row it was.
    SCOPED_TRACE(UnicodeToUtf8(c.hin) + " jp " + std::to_string(c.is_jp) + " class " + std::to_string(c.pt_jp) +
                 " paradigm " + std::to_string(c.pt_h) + " id " + std::to_string(c.mid));
    // All six inputs are set for every row, so nothing carries over from the row before.
    m.cur_is_jp = c.is_jp;
    m.cur_pt_jp = c.pt_jp;
    m.cur_hin_code = c.hin;
    m.cur_keimei = c.keimei;
    m.cur_pt_h = c.pt_h;
    m.cur_mid = c.mid;
    const HenkaChoice got = henka_table_choice(m);
    EXPECT_EQ(static_cast<int>(got.table), static_cast<int>(c.choice.table));
    EXPECT_EQ(got.kind, c.choice.kind);
  }
}

// Checks the lookup that the list rows above rest on: paradigm 839 leads back to list 639. The
// result for a missing paradigm is -1, which no 16-bit list number can equal.
TEST_F(TableChoiceTest, AParadigmWithoutAListHasNone) {
  EXPECT_EQ(henka_form_list(m, list(639)), 639);
  EXPECT_EQ(henka_form_list(m, kNoParadigm), -1);
}

}  // namespace
