// The Japanese form tables: the split of the entry and its stems, endings that are missing or
// empty, the verb table, the auxiliary bases, the form grid, the noun line and the window sizes.
#include <gtest/gtest.h>

#include "form_table_fixture.h"
#include "tools/dictbuild/source.h"
#include "wordforms/form_tables.h"

namespace {

const UnicodeString kP = u"<p class=MsoNormal>";
const UnicodeString kPJ = kP + u"<J>";

// Endings in the sample's source format, and the empty endings that it cannot write.
constexpr char kEndings[] =
    "jpending 160 | 3096 する | 3098 します | 3144 して | 3097 しない | 3100 した\n"
    "jpending 122 | 3096 る | 3098 ます | 3097 ない | 3100 た\n"  // no て form
    // One- and two-character endings for the sizes.
    "jpending 130 | 3096 くる | 3098 きま | 3144 きて | 3097 こな | 3100 きた\n"
    // An auxiliary verb with every base, the second variant of 連用形 missing.
    "jpending 210 | 7176 させ | 7432 さ | 7184 させ | 7696 さし | 7192 させる | 7448 さす | 7200 させる"
    " | 7456 さす | 7208 させれ | 7216 させろ | 7472 させよ\n"
    "jpending 211 | 7176 ら | 7432 ろ | 7184 り | 7440 っ | 7696 ん | 7192 る | 7448 るる | 7200 る | 7456 るる"
    " | 7208 れ | 7216 れ | 7472 ろ\n"
    // A verb grid of three-character endings but its dictionary form; no te and ba forms in the
    // reading class 141, no prohibitive in its written class 142.
    "jpending 140 | 3096 る | 3097 ないで | 3098 ますよ | 3099 ません | 3100 たんだ | 3101 なかっ | 3102 ました"
    " | 3103 ませぬ | 3104 るもの | 3105 ないの | 3106 ますの | 3107 せんの | 3108 たもの | 3109 なかっ"
    " | 3110 ました | 3111 ませぬ | 3128 ようよ | 3129 ましょ | 3130 るまい | 3120 ろよね | 3121 るなよ"
    " | 3136 たりて | 3137 ずにい | 3144 てから | 3145 ないで | 3146 まして | 3147 なくて | 3152 たらば"
    " | 3153 なかっ | 3112 ればよ | 3113 なけれ | 3168 たりし | 3169 なかっ | 3160 ながら\n"
    "jpending 141 | 3096 る | 3097 ない | 3098 ます | 3099 ません | 3100 た | 3101 なかった | 3121 るな"
    " | 3145 ないで\n"
    "jpending 142 | 3096 る | 3097 ない | 3098 ます | 3099 ません | 3100 た | 3101 なかった | 3144 て"
    " | 3112 れば\n"
    // An i-adjective, and a verb + た whose dictionary form is grid row 4.
    "jpending 21 | 2072 い | 2073 くない | 2080 い | 2064 かっ | 2320 く | 2376 く | 2028 かったら | 2136 さ\n"
    "jpending 23 | 2072 た | 2084 たら | 2080 てた\n";

class JpTablesTest : public FormTableTest {
 protected:
  JpTablesTest() {
    dictbuild::Dictionary d = dictbuild::compile_source({{"test", kEndings}});
    // A stored empty ending: a form, but no text to show.
    d.jp_endings.push_back({122, 3144, u""});
    install(d);
    m.cur_is_jp = 1;
  }

  void entry(const char16_t* word, int32_t reading_class, int32_t written_class, int lead_written = 0,
             int lead_reading = 0) {
    m.cur_word = word;
    m.cur_pt_jp = reading_class;
    m.cur_pt_jp_h = written_class;
    m.cur_lead_h = static_cast<uint8_t>(lead_written);
    m.cur_lead_f = static_cast<uint8_t>(lead_reading);
  }

  // Whether page holds part; a failure shows both.
  static testing::AssertionResult has(const UnicodeString& page, const UnicodeString& part) {
    if (page.find(part) != UnicodeString::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\n" << UnicodeToUtf8(part) << "\nnot in\n" << UnicodeToUtf8(page);
  }
};

// A row of the verb table: label cell, written cell, reading cell.
UnicodeString verb_row(const UnicodeString& label, const UnicodeString& written, const UnicodeString& reading,
                       int w1 = 64, int w2 = 64) {
  return u"<tr><td width=176>" + label + u"</td><td width=" + IntToStr(w1) + u">" + kPJ + written +
         u"</span></p></td><td width=" + IntToStr(w2) + u">" + kPJ + reading + u"</span></p></td></tr>";
}

TEST_F(JpTablesTest, StemsAreCutFromTheEntryWithoutItsLeadAndItsDictionaryEnding) {
  set_font_size(12);  // cw 16, the label column 176
  struct Case {
    const char* name;
    const char16_t* word;
    int32_t reading_class;
    int lead_written;
    int lead_reading;
    UnicodeString header;
    UnicodeString masu_row;
  };
  const UnicodeString masu = kPJ + u"ます</span>-форма</p>";
  const UnicodeString suru = u" глагол 3-ьей группы ";
  const Case cases[] = {
      {"a lead", u"勉強する [べんきょうする]", 160, 2, 5, kPJ + u"勉強 +「する」</span> <br>" + suru,
       verb_row(masu, u"します", u"します")},
      {"all ending", u"する [する]", 160, 0, 0, kPJ + u"「する」</span> <br>" + suru,
       verb_row(masu, u"します", u"します")},
      {"no bracket", u"食べる", 122, 0, 0, kPJ + u"「食べる」</span> <br> глагол 2-ой группы ",
       verb_row(masu, u"食べます", u"ます", 80, 64)},
      {"a lead longer than the form", u"する [する]", 160, 5, 5, kPJ + u"する +「」</span> <br>" + suru,
       verb_row(masu, u"します", u"します")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    entry(c.word, c.reading_class, c.reading_class, c.lead_written, c.lead_reading);
    const UnicodeString page = henka_jverb_html(m);
    EXPECT_EQ(page.find(kHead + c.header + u"</p><table border=1 width="), 0u);
    EXPECT_TRUE(has(page, c.masu_row));
  }
}

TEST_F(JpTablesTest, AMissingOrEmptyEndingLeavesTheStemAlone) {
  set_font_size(12);
  entry(u"食べる [たべる]", 122, 122);
  const UnicodeString page = henka_jverb_html(m);
  const UnicodeString te = kPJ + u"て</span>-форма</p>";
  EXPECT_TRUE(has(page, verb_row(te, u"食べ", u"たべ", 80, 80)));  // stored empty
  entry(u"食べる [たべる]", 122, 999);  // the written class has no endings at all
  EXPECT_TRUE(has(henka_jverb_html(m), verb_row(te, u"食べる", u"たべ", 64, 80)));
}

TEST_F(JpTablesTest, TheVerbGroupLabelFollowsTheReadingClass) {
  struct Case {
    int32_t reading_class;
    const char16_t* label;
  };
  const Case cases[] = {
      {101, u" глагол 1-ой группы "}, {119, u" глагол 1-ой группы "}, {120, u""}, {121, u""},
      {122, u" глагол 2-ой группы "}, {159, u" глагол 2-ой группы "}, {160, u" глагол 3-ьей группы "},
      {162, u" глагол 3-ьей группы "}, {163, u""}, {170, u" глагол 1-ой группы "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading_class);
    entry(u"来る [くる]", c.reading_class, 130);
    EXPECT_TRUE(has(henka_jverb_html(m), u"」</span> <br>" + UnicodeString(c.label) + u"</p><table"));
  }
}

TEST_F(JpTablesTest, AuxiliaryBasesInBothLanguages) {
  entry(u"させる [させる]", 210, 210);
  const UnicodeString russian = henka_jbase_html(m, 0);
  const UnicodeString japanese = henka_jbase_html(m, 1);
  EXPECT_TRUE(has(russian, u"」</span> <br> Вспомогательный глагол</p>"));
  EXPECT_TRUE(has(russian, kPJ + kP + u"&nbsp;название формы</span></p>"));
  EXPECT_TRUE(has(japanese, kPJ + kP + u"&nbsp;変化形名称</span></p>"));
  // 連用形: the first and the third variant, one <br> between them.
  EXPECT_TRUE(has(russian, kP + u"Наречное наклонение</span></p></td><td width=140>" + kPJ +
                               u"させ[させ]<br>さし[さし]</span></p></td></tr>"));
  EXPECT_TRUE(has(japanese, kP + u"連用形</span></p></td><td width=140>" + kPJ + u"させ[させ]<br>さし[さし]"));
  EXPECT_TRUE(has(japanese, kP + u"仮定形</span></p></td><td width=140>" + kPJ + u"させれ[させれ]</span></p>"));
  // The longest code (させる[させる], 9) and empty stems: 10 characters of 14 pixels (+ 11 label).
  EXPECT_TRUE(has(russian, u"<table border=1 width=294>"));
}

TEST_F(JpTablesTest, AnAuxiliaryCountsTheLinesOfTheBasesItShows) {
  set_font_size(12);
  struct Case {
    const char* name;
    int32_t written_class;
    int height;
  };
  // All twelve codes: 4 + 2 + 3 + 2 + 2 + 1 + 2 = 16 lines, 12 × 16 × 1.8 = 345.6 cut to 345.
  // 連用形 with one further variant (the second missing): 15 lines. No base written: 4 lines.
  const Case cases[] = {
      {"all twelve", 211, 495}, {"one variant less", 210, 150 + 324}, {"no written endings", 999, 150 + 86}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    entry(u"させる [させる]", c.written_class == 211 ? 211 : 210, c.written_class);
    const UnicodeString page = henka_jbase_html(m, 0);
    EXPECT_EQ(height(), c.height);
    if (c.written_class == 999) {  // the head row alone
      EXPECT_TRUE(has(page, u"&nbsp;форма</span></p></td></tr></table></body></html>"));
    }
  }
}

TEST_F(JpTablesTest, TheVerbGridUsesItsOwnCodeForThePlainPastNegative) {
  set_font_size(12);
  entry(u"食べる [たべる]", 140, 140);
  const UnicodeString page = henka_jform_html(m, 0);
  EXPECT_TRUE(has(page, u"<td width=128>" + kPJ + u"食べなかっ<br>[たべなかっ]</span></p></td>"));
  // Column widths 3 + 2 + 2 + 1 = 8 characters of 16 pixels; the label columns 12.
  EXPECT_TRUE(has(page, u"</p><table border=1 width=704><tr><td width=192 colspan=2 rowspan=2 bgcolor=#C0C0C0>　</td>"
                        u"<td width=256 colspan=2 align=center bgcolor=#C0C0C0>" + kPJ + kP + u"Простая форма</span></p></td>"));
  EXPECT_EQ(height(), 678);
  EXPECT_EQ(width(), 886);
}

TEST_F(JpTablesTest, TheGridLeavesOutMissingTeAndBaRowsAndEmptiesMissingCells) {
  entry(u"食べる [たべる]", 141, 142);
  const UnicodeString page = henka_jform_html(m, 1);
  EXPECT_FALSE(has(page, u"テの形"));
  EXPECT_FALSE(has(page, u"バの形"));
  EXPECT_TRUE(has(page, u"タラの形"));  // row 9 stays, with empty cells
  // The prohibitive has a reading ending but no written one; ないで a written one only.
  EXPECT_TRUE(has(page, kPJ + u"命令形</span></p></td><td width=84>　</td><td width=126>　</td>"));
  // Japanese labels: PJ before each label's own opener.
  EXPECT_TRUE(has(page, kPJ + kPJ + u"&nbsp;普通形</span></p>"));
}

TEST_F(JpTablesTest, AnAdjectiveGridNestsItsFormsBeforeTaNaruAru) {
  entry(u"高い [たかい]", 21, 21);
  const UnicodeString page = henka_jform_html(m, 0);
  EXPECT_TRUE(has(page, u"「高い」</span> <br>" + kPJ + u"い</span>-прилагательное </p></p><table"));
  EXPECT_TRUE(has(page, u"<td colspan=4><table border=0 width=100%><tr><td width=126>" + kPJ +
                            u"高かっ(+た)<br>[たかかっ]</span></p></td><td width=112>" + kPJ +
                            u"高く(+なる)<br>[たかく]</span></p></td><td width=84>" + kPJ +
                            u"高く(+ある)<br>[たかく]</span></p></td><td width=56>　</td></tr></table></tr>"));
  EXPECT_TRUE(has(page, kP + u"Степень, качество</span></p></td><td width=126>" + kPJ + u"高さ<br>[たかさ]"));
  EXPECT_TRUE(has(page, u"</td></tr></table></body></html>"));
}

TEST_F(JpTablesTest, AVerbWithTaTakesItsStemsFromTheFourthRow) {
  entry(u"来たら [きたら]", 23, 23);
  const UnicodeString page = henka_jform_html(m, 0);
  EXPECT_TRUE(has(page, u"сослагательное наклонение глагола + вспомагательный глагол 「た」</p></p><table"));
  EXPECT_TRUE(has(page, kPJ + u"来た<br>[きた]</span></p>"));  // stem 来 from 来たら less たら
}

TEST_F(JpTablesTest, TheNounLineHidesTheSuperlativeButton) {
  h().b_saisho->SetVisible(true);
  entry(u"普通 [ふつう]", 25, 25);
  EXPECT_EQ(henka_jnoun_html(m), kHead + kPJ + u"「普通」</span> <br> существительное + частица「の」</p></body></html>");
  EXPECT_FALSE(h().b_saisho->Visible());
}

}  // namespace
