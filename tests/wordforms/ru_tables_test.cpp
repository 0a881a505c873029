// The Russian form tables: cells with their variants, prepositions and marks, the headwords with
// forms of their own, the buttons the tables switch, and the window sizes.
#include <gtest/gtest.h>

#include "form_table_fixture.h"
#include "store/store_state.h"
#include "wordforms/form_tables.h"
#include "wordforms/ru_form_frame.h"

namespace {

using dictbuild::RuForm;

constexpr int32_t kWord = 100;
const UnicodeString kP = u"<p class=MsoNormal>";

class RuTablesTest : public FormTableTest {
 protected:
  RuTablesTest() {
    // Variants of one form lie 4096 codes apart, so 9 + 8192 is variant 2 of form 9, with a gap at
    // variant 1. Code 14 is left out for the cells with nothing stored.
    dictbuild::Dictionary d;
    // Unstressed texts, so that a cell shows its forms as stored.
    d.add(ru_word(kWord, {{9, u"стол"}, {9 + 8192, u"стул"},                  // variants 0 and 2
                          {10 + 4096, u"лес"},                               // variant 1 alone
                          {11, u"лесу", 1},                                  // на лесу
                          {12, u"мост"}, {12 + 4096, u"мосты"},             // two variants
                          {13 + 4096, u"сад"}}));                            // variant 1 alone
    install(d);
  }
  RuCell cell(int32_t code, const RuCellRules& rules = {}) { return ru_cell({m, kWord, 0}, code, rules); }
};

TEST_F(RuTablesTest, ACellShowsEveryStoredVariantAndMeasuresThem) {
  const UnicodeString mark = kP + kJp + u"&nbsp;主/生";
  struct Case {
    const char* name;
    int32_t code;
    const UnicodeString* mark;
    UnicodeString html;
    int width;
  };
  // Widths count shown characters, except that the missing mark counts as 4 and the separator as
  // separator_width. Code 9 gives 4 + 2 + 4 = 10, its absent variant 1 adding nothing; code 10
  // gives 4 + 2 + 3 = 9, because an absent variant 0 shows the missing mark before a later
  // variant. Under the mark the width is 0 for code 12 but stays 4 for code 13, whose variant 0 is
  // missing. With nothing stored the dashes win over the mark.
  const Case cases[] = {
      {"variants 0 and 2", 9, nullptr, kP + u"стол, стул", 4 + 2 + 4},
      {"only variant 1", 10, nullptr, kP + u"&nbsp;-----, лес", 4 + 2 + 3},
      {"preposition", 11, nullptr, kP + u"на лесу", 3 + 4},
      {"nothing stored", 14, nullptr, kP + u"&nbsp;-----", 4},
      {"mark over two variants", 12, &mark, mark, 0},
      {"mark over the missing mark", 13, &mark, mark, 4},
      {"mark, nothing stored", 14, &mark, kP + u"&nbsp;-----", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RuCell got = cell(c.code, {.separator_width = 2, .mark = c.mark});
    EXPECT_EQ(got.html, c.html);
    EXPECT_EQ(got.width, c.width);
  }
  // Without a mark the forms count again: 4 for мост, 3 for the separator from the rules, 5 for
  // мосты, so 12.
  EXPECT_EQ(cell(12, {.separator_width = 3}).width, 4 + 3 + 5);
}

TEST_F(RuTablesTest, WithoutTheWordFormFileEveryCellIsMissing) {
  // The handle is put back in the last line, so m holds it again when the fixture closes its
  // files. EXPECT carries on after a failure, so that line is reached even when a check fails.
  DataHandle d2 = m.fp_main[mf::d2_0];
  m.fp_main[mf::d2_0] = nullptr;
  EXPECT_EQ(cell(9).html, kP + u"&nbsp;-----");
  const UnicodeString page = henka_verb_html(m, kWord, 0);
  EXPECT_EQ(page.find(u"стол"), UnicodeString::npos);
  EXPECT_FALSE(h().b_nogen->Enabled());
  m.fp_main[mf::d2_0] = d2;
}

// Headwords of the noun table with forms of their own.
class NounTableTest : public FormTableTest {
 protected:
  NounTableTest() {
    dictbuild::Dictionary d;
    // тот is a decoy at the unshifted nominative: the form wanted is at 9 + 216 = 225, so a page
    // with тот has read the wrong code.
    d.add(ru_word(30854, {{9, u"тот"}, {225, u"кто-то"}, {225 + 4096, u"кто-нибудь"}}));
    d.add(ru_word(28643, {{9, u"нечего"}}));                        // no prepositional stored
    d.add(ru_word(28888, {{9, u"нечто"}, {14, u"ничто"}}));  // a stored one wins
    install(d);
  }
};

TEST_F(NounTableTest, PronounsReadTheirShiftedCodesAndNegativesTheirOwnPrepositional) {
  // 30854 keeps its forms 216 codes up: its nominative is 225, not 9.
  const UnicodeString shifted = henka_noun_html(m, 30854, 0);
  EXPECT_NE(shifted.find(u">" + kP + u"кто-то, кто-нибудь</p></td>"), UnicodeString::npos);
  EXPECT_EQ(shifted.find(u"тот"), UnicodeString::npos);

  const UnicodeString negative = henka_noun_html(m, 28643, 0);
  // The built-in phrase has coloured letters, so a search for its plain text would not find it.
  EXPECT_NE(negative.find(kP + u"н<span style='color:red'>е</span> о ч<span style='color:blue'>ё</span>м</p></td>"),
            UnicodeString::npos);
  // не о чём is 8 characters: the singular column is 9 characters of 8 pixels.
  EXPECT_NE(negative.find(u"<td width=72><p class=MsoNormal>н<span"), UnicodeString::npos);

  const UnicodeString stored = henka_noun_html(m, 28888, 0);
  EXPECT_NE(stored.find(kP + u"ничто</p></td>"), UnicodeString::npos);
  EXPECT_EQ(stored.find(u"ч<span"), UnicodeString::npos);
}

TEST_F(NounTableTest, AnUnknownAdverbCodeShowsAnEmptyLabelAndTheMissingMark) {
  dictbuild::Dictionary d;
  d.add(ru_word(kWord, {{1, u"быстро"}, {5, u"ли"}}));
  // Replaces the constructor's dictionary. The two forms serve different adverb codes: 50 reads
  // form 1 and 92 reads form 5.
  install(d);
  auto row = [&](const UnicodeString& label, const UnicodeString& form) {
    return u"<tr><td width=80 bgcolor=#C0C0C0>" + kP + kJp + label + u"</span></p></td><td width=80>" + kP + form +
           u"</p></td></tr>";
  };
  struct Case {
    const char16_t* code;
    UnicodeString row;
  };
  const Case cases[] = {
      {u"50", row(u"副詞", u"быстро")},
      {u"92", row(u"挿入語", u"ли")},
      {u"62", row(u"", u"&nbsp;-----")},
      {u"00", row(u"", u"&nbsp;-----")},
      {u"Y1", row(u"", u"&nbsp;-----")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UnicodeToUtf8(c.code));
    // The whole page is compared, so an unknown code must still give a complete table of one row,
    // its two 80-pixel columns adding up to 160.
    EXPECT_EQ(henka_adv_html(m, kWord, 0, c.code), kHead + UnicodeString(u"<table border=1 width=160>") + c.row +
                                                        u"</table></body></html>");
  }
}

class AdjectiveTableTest : public FormTableTest {
 protected:
  AdjectiveTableTest() {
    dictbuild::Dictionary d;
    // Form 36 is stored because the accusative mark needs a form to stand over; an empty cell
    // would show the dashes instead. 1313 is 1280 + 33, the nominative that kind 30 shows in place
    // of новый.
    d.add(ru_word(kWord, {{33, u"новый"}, {36, u"новый"}, {60, u"новые"}, {8, u"новее"}, {16, u"новейший"},
                          {16 + 4096, u"новейшая"}, {16384 + 34, u"новейшего"}, {1313, u"читающий"}}));
    d.add(ru_word(kWord + 1, {{33, u"старший"}}));
    install(d);
  }
};

TEST_F(AdjectiveTableTest, TheFullPageSwitchesTheSuperlativeButton) {
  const UnicodeString full = henka_adj_html(m, kWord, 0, 20);
  EXPECT_TRUE(h().b_saisho->Enabled());
  EXPECT_NE(full.find(u"<p> </p><table border=1 width=384><tr><td width=72 bgcolor=#C0C0C0>" + kP + kJp +
                      u"比較級</span></p></td><td width=152>" + kP + u"новее</p></td>"),
            UnicodeString::npos);
  EXPECT_NE(full.find(kP + u"новейший, новейшая</p></td></tr></table></body></html>"), UnicodeString::npos);

  // With no form 16 the comparison table still appears, its last cell holding the missing mark,
  // and the button goes off.
  const UnicodeString none = henka_adj_html(m, kWord + 1, 0, 20);
  EXPECT_FALSE(h().b_saisho->Enabled());
  EXPECT_NE(none.find(kP + u"&nbsp;-----</p></td></tr></table></body></html>"), UnicodeString::npos);
  // Pages without the comparison leave the button as it was.
  henka_adj_html(m, kWord, 0, 10);
  // The button is already off and kWord does have a superlative, so a kind 10 page that touched
  // the button would turn it on and fail here.
  EXPECT_FALSE(h().b_saisho->Enabled());
}

TEST_F(AdjectiveTableTest, KindsChooseTablesCodesAndTheAccusativeMark) {
  const UnicodeString mark = kP + kJp + u"&nbsp;主/生";
  struct Case {
    int kind;
    std::vector<UnicodeString> present;
    std::vector<UnicodeString> absent;
  };
  // The labels tell the tables apart: 長語尾 for long forms, 短語尾 for short ones, 比較級 for the
  // comparison. Kind 10 shows the accusative itself where kind 21 shows the mark, and kind 99,
  // unlike the kinds above it, has the comparison.
  const Case cases[] = {
      {10, {kP + u"новый</p>", kP + u"новые</p>"}, {mark, u"短語尾", u"比較級"}},
      {21, {mark}, {u"новые", u"短語尾"}},
      {25, {mark, u"短語尾"}, {u"比較級"}},
      {26, {kHead + UnicodeString(u"<p> </p><table"), u"短語尾"}, {u"長語尾"}},
      // The superlative page: 16 and its variants for the masculine nominative, 16384 + base after.
      {29, {kP + u"новейший, новейшая</p>", kP + u"новейшего</p>"}, {u"новый", u"短語尾"}},
      {30, {kP + u"читающий</p>"}, {u"новый"}},
      {99, {u"比較級"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const UnicodeString page = henka_adj_html(m, kWord, 0, c.kind);
    for (const UnicodeString& p : c.present) EXPECT_NE(page.find(p), UnicodeString::npos) << UnicodeToUtf8(p);
    for (const UnicodeString& a : c.absent) EXPECT_EQ(page.find(a), UnicodeString::npos) << UnicodeToUtf8(a);
  }
}

class VerbTableTest : public FormTableTest {
 protected:
  VerbTableTest() {
    dictbuild::Dictionary d;
    // An intransitive verb: active participles, no passive ones; a second past masculine form.
    d.add(ru_word(kWord, {{800, u"шёл"}, {800 + 4096, u"шол"}, {1313, u"идущий"}, {1569, u"шедший"},
                          {2304, u"идя"}, {2816, u"шедши"}}));
    install(d);
  }
};

TEST_F(VerbTableTest, ParticiplesSwitchTheirButtonsAndTheGerundsKeepTheirFiller) {
  // Switched on first, so that finding it off afterwards proves the page did it and not an earlier
  // state.
  h().b_higen->SetEnabled(true);
  const UnicodeString page = henka_verb_html(m, kWord, 0);
  EXPECT_TRUE(h().b_nogen->Enabled());
  EXPECT_TRUE(h().b_noka->Enabled());
  EXPECT_FALSE(h().b_higen->Enabled());
  EXPECT_FALSE(h().b_hika->Enabled());
  EXPECT_NE(page.find(kP + u"шёл, шол</p></td>"), UnicodeString::npos);
  // The filler before шедши has four dashes and the missing mark five. The closing tag right after
  // the fourth dash keeps this search from matching the missing mark, and the closing html tag
  // pins the row to the end of the page.
  EXPECT_NE(page.find(u"<tr><td width=88>" + kP + u"&nbsp;----</p></td><td width=88>" + kP +
                      u"шедши</p></td></tr></table></body></html>"),
            UnicodeString::npos);
  // The passive participles show the missing mark.
  EXPECT_NE(page.find(u"被動形動詞</span></p></td><td width=88>" + kP + u"&nbsp;-----</p></td><td width=88>" + kP +
                      u"&nbsp;-----</p></td></tr></table>"),
            UnicodeString::npos);
  // The present tense comes first, every later table after "<p> </p>".
  EXPECT_EQ(page.find(kHead + UnicodeString(u"<table border=1 width=264>")), 0u);
}

}  // namespace
