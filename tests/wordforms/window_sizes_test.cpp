// The size every table gives the word-forms window, and the place of its close button, at the
// font sizes and display scales of the examples.
#include <gtest/gtest.h>

#include "form_table_fixture.h"
#include "tools/dictbuild/source.h"
#include "wordforms/form_tables.h"

namespace {

constexpr int32_t kWord = 100;

class WindowSizesTest : public FormTableTest {
 protected:
  WindowSizesTest() {
    dictbuild::Dictionary d = dictbuild::compile_source({{"test",
        // Endings of at most two characters, for an entry that is all ending.
        "jpending 130 | 3096 くる | 3098 きま | 3144 きて | 3097 こな | 3100 きた\n"
        // An auxiliary verb with all twelve bases: 16 lines.
        "jpending 211 | 7176 ら | 7432 ろ | 7184 り | 7440 っ | 7696 ん | 7192 る | 7448 るる | 7200 る"
        " | 7456 るる | 7208 れ | 7216 れ | 7472 ろ\n"
        // A verb grid whose reading endings have at most three characters, one in every column.
        "jpending 140 | 3096 る | 3097 ないで | 3098 ますよ | 3099 ません | 3100 たんだ\n"}});
    // Seven-letter forms in both noun columns: both are 8 characters. Nothing else is stored, so
    // every other table keeps its columns at their least width.
    d.add(ru_word(kWord, {{9, u"столами"}, {17, u"столами"}}));
    install(d);
  }
};

enum class Table { noun, adverb, adjective, verb, jp_verb, jp_bases, jp_grid, jp_noun };

TEST_F(WindowSizesTest, Examples) {
  struct Case {
    const char* name;
    Table table;
    int font;
    int scale;  // 0 100 %, 1 125 %, 2 150 %
    int height;
    int width;
    int close_left;
  };
  const Case cases[] = {
      {"noun", Table::noun, 10, 0, 258, 264, 205},
      {"noun 125 %", Table::noun, 10, 1, 285, 310, 236},
      {"adverb", Table::adverb, 10, 0, 130, 280, 221},
      {"adverb 150 %", Table::adverb, 12, 2, 146, 424, 335},
      {"adjective: widest table 360", Table::adjective, 10, 0, 375, 430, 371},
      {"adjective 125 %", Table::adjective, 10, 1, 411, 520, 446},
      {"verb: the past tense 440 wide", Table::verb, 10, 0, 494, 495, 436},
      {"verb 150 %", Table::verb, 12, 2, 681, 797, 708},
      {"japanese verb", Table::jp_verb, 12, 0, 303, 399, 340},
      {"japanese verb 150 %", Table::jp_verb, 12, 2, 380, 558, 469},
      {"auxiliary", Table::jp_bases, 12, 0, 495, 466, 407},
      {"grid", Table::jp_grid, 12, 0, 678, 886, 827},
      {"noun line", Table::jp_noun, 12, 0, 164, 358, 299},
      {"noun line 150 %", Table::jp_noun, 12, 2, 176, 497, 408},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_font_size(c.font);
    set_scale(c.scale);
    m.cur_is_jp = 1;
    switch (c.table) {
      case Table::noun: henka_noun_html(m, kWord, 0); break;
      case Table::adverb: henka_adv_html(m, kWord, 0, u"50"); break;
      case Table::adjective: henka_adj_html(m, kWord, 0, 10); break;
      case Table::verb: henka_verb_html(m, kWord, 0); break;
      case Table::jp_verb:
        m.cur_word = u"くる [くる]";
        m.cur_pt_jp = m.cur_pt_jp_h = 130;
        henka_jverb_html(m);
        break;
      case Table::jp_bases:
        m.cur_word = u"させる [させる]";
        m.cur_pt_jp = m.cur_pt_jp_h = 211;
        henka_jbase_html(m, 0);
        break;
      case Table::jp_grid:
        m.cur_word = u"食べる [たべる]";  // reading stem たべ
        m.cur_pt_jp = m.cur_pt_jp_h = 140;
        henka_jform_html(m, 0);
        break;
      case Table::jp_noun:
        m.cur_word = u"普通 [ふつう]";
        m.cur_pt_jp = 25;
        henka_jnoun_html(m);
        break;
    }
    EXPECT_EQ(height(), c.height);
    EXPECT_EQ(width(), c.width);
    EXPECT_EQ(close_left(), c.close_left);
  }
}

}  // namespace
