// Reading the plain lines of rich-text documents, including damaged ones.
#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/forms.h"
#include "platform/rich_text.h"
#include "platform/stdctrls.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<UnicodeString>;

// Each case is a whole document with the plain lines expected from it. Formatting must leave no
// trace in the lines, and damaged input must give the text read so far instead of an exception,
// which would fail the test.
TEST(RichText, ParagraphsBecomeLines) {
  struct Case {
    const char* what;
    std::string rtf;
    Lines lines;
  };
  const Case cases[] = {
      {"tables skipped, paragraphs split",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0 first\\par second\\par}",
       {u"first", u"second"}},
      {"unicode escapes with fallbacks", "{\\rtf1\\uc1 \\u1076?\\u1086?\\u1084? \\u23478?\\par}", {u"дом 家"}},
      {"paragraph file of the detail view",
       "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
       "{\\f1\\fnil\\fcharset128 MS Gothic;}}{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator G;}\\viewkind4\\uc1\\pard"
       "\\lang1049\\f0\\fs22\\b\\uc1\\u1076\\'20\\cf1\\uc1\\u1086\\'20\\cf0\\uc1\\u1084\\'20\\b0\\par}",
       {u"дом"}},
      {"negative unicode numbers", "{\\rtf1 \\u-10176?\\u-9205?\\par}", {u"\U0002000B"}},
      {"code page bytes decoded together", "{\\rtf1\\ansi\\ansicpg932 \\'89\\'c6\\par}", {u"家"}},
      {"cyrillic code page", "{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'ee\\'ec\\par}", {u"Дом"}},
      {"escaped braces and tabs", "{\\rtf1 a\\{b\\}\\\\c\\tab d\\line e}", {u"a{b}\\c\td", u"e"}},
      {"hidden destinations", "{\\rtf1{\\*\\generator Tool;}{\\info{\\title T}}text\\par}", {u"text"}},
      {"last paragraph without par", "{\\rtf1 one\\par two}", {u"one", u"two"}},
      {"source line breaks are no text", "{\\rtf1 a\r\nb\\par}", {u"ab"}},
      {"truncated inside a group", "{\\rtf1 kept\\par {\\b half", {u"kept", u"half"}},
      {"stray closing braces", "}}{\\rtf1 x\\par}}}", {u"x"}},
      {"control word at the very end", "{\\rtf1 x\\", {u"x"}},
      {"hex escape cut short", "{\\rtf1 x\\'4", {u"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(RtfToLines(c.rtf), c.lines) << c.what;
}

TEST(RichText, RunsKeepTheirLookGroupByGroup) {
  // The colour table starts with an empty entry, so \cf1 is red and \cf2 is blue. Of the two
  // blanks after \plain the first only ends the control word; the second is text and opens the
  // last run.
  const std::string rtf =
      "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\fs22 "
      "\\b\\u1076?{\\cf1\\u1086?}\\cf2 \\u1084?\\b0\\plain  x\\par}";
  const std::vector<RtfParagraph> paragraphs = RtfToParagraphs(rtf);
  ASSERT_EQ(paragraphs.size(), 1u);
  const RtfParagraph& p = paragraphs[0];
  // One run per stretch of equal look: "д", the group's "о", "м" and " x". The checks below index
  // up to 3, so a wrong count has to stop the test here.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].text, u"д");
  EXPECT_TRUE(p[0].bold);
  // No \cf has come yet, and -1 stands for a colour that was not set.
  EXPECT_EQ(p[0].color, -1);
  EXPECT_EQ(p[0].half_points, 22);
  EXPECT_EQ(p[1].text, u"о");
  EXPECT_EQ(p[1].color, 0x0000FF) << "red, as 0x00BBGGRR";
  EXPECT_EQ(p[2].text, u"м");
  EXPECT_EQ(p[2].color, 0xFF0000) << "blue; the group's red ended with it";
  // Bold was switched on before the group and holds after it; only the colour set inside the group
  // is undone by the closing brace.
  EXPECT_TRUE(p[2].bold);
  EXPECT_EQ(p[3].text, u" x");
  EXPECT_FALSE(p[3].bold);
  // \plain drops the 22 half-points of \fs22, and 0 means that no size is set.
  EXPECT_EQ(p[3].half_points, 0);
}

TEST(RichText, FontsAreTheFontTablesFaces) {
  // No \f comes before the first letter, so its font must come from \deff0. Entry 0 gives its
  // plain name in a nested \fname group beside "Arial CYR", and entry 2 has a nested \panose group
  // whose digits must not get into the name.
  const std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
      "{\\f1\\fnil\\fcharset128 MS Gothic;}{\\f2\\fnil{\\*\\panose 02020603050405020304}Calibri;}}"
      "\\uc1\\u1076\\'20\\f1\\u-30050\\'20\\u35486\\'20\\f2 x\\lang1049\\f0\\u1072\\'20\\u769\\'3f\\par}";
  const std::vector<RtfParagraph> paragraphs = RtfToParagraphs(rtf);
  ASSERT_EQ(paragraphs.size(), 1u);
  const RtfParagraph& p = paragraphs[0];
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].text, u"д");
  EXPECT_EQ(p[0].face, u"Arial") << "the default font, by its name without the character-set suffix";
  EXPECT_EQ(p[0].charset, 204);
  // -30050 + 65536 = 35486, so both numbers are the same character. They share font 1 and
  // therefore form one run.
  EXPECT_EQ(p[1].text, u"語語") << "signed and unsigned numbers, their fallbacks skipped";
  EXPECT_EQ(p[1].face, u"MS Gothic");
  EXPECT_EQ(p[1].charset, 128);
  EXPECT_EQ(p[2].text, u"x");
  EXPECT_EQ(p[2].face, u"Calibri") << "hidden parts of an entry are no part of its name";
  EXPECT_EQ(p[3].text, u"а\u0301") << "the accent and its '?' fallback";
  EXPECT_EQ(p[3].face, u"Arial");
}

TEST(RichText, WrittenDocumentReadsBack) {
  // These lines hold what the writer must escape: braces, a backslash, a tab and letters outside
  // ASCII. The empty line in the middle must come back as a paragraph of its own. Only the round
  // trip is compared, so the writer may change its exact markup.
  const Lines lines = {u"дом {дома}", u"", u"家\\いえ\tx"};
  EXPECT_EQ(RtfToLines(LinesToRtf(lines)), lines);
}

TEST(RichText, RichEditLoadsDocumentsAndPlainFiles) {
  TempDir dir;
  TForm form(nullptr, u"fMain");
  auto* rich = new TRichEdit(&form, &form, u"RichEdit1");
  rich->LoadFromFile(dir.write("sample.rtf", "{\\rtf1\\ansi \\u1103?\\par \\u12354?\\par}"));
  // The \par that ends the document closes the second line and adds no empty third one.
  EXPECT_EQ(rich->Lines().Count(), 2);
  EXPECT_EQ(rich->Lines().Strings(1), u"あ");
  rich->LoadFromFile(dir.write("stress.rtf",
                               "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\fs36 "
                               "\\b\\u1076?\\cf1\\u1086?\\cf0\\u1084?\\b0\\par}"));
  EXPECT_EQ(rich->Text(), u"дом");
  // With nothing selected, the attributes are those of the character after the caret: position 1
  // stands before "о", the letter under \cf1, and position 2 before "м", where \cf0 has ended the
  // red.
  rich->SetSelStart(1);
  EXPECT_EQ(rich->SelAttributes().Color(), clRed) << "the stressed letter is red";
  EXPECT_TRUE(rich->SelAttributes().Style().Contains(fsBold));
  // \fs36 counts half-points, so the size is 36 / 2 = 18 points.
  EXPECT_EQ(rich->SelAttributes().Size(), 18);
  rich->SetSelStart(2);
  EXPECT_NE(rich->SelAttributes().Color(), clRed);
  rich->LoadFromFile(dir.write("face.rtf", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 MS Gothic;}}\\f1\\u23478?\\par}"));
  rich->SetSelStart(0);
  EXPECT_EQ(rich->SelAttributes().Name(), u"MS Gothic");
  EXPECT_EQ(rich->SelAttributes().Charset(), 128);
  rich->LoadFromFile(dir.write("plain.txt", "просто\nтекст"));
  // The file has a bare line feed, but the control's text joins its lines with CR LF and puts no
  // break after the last.
  EXPECT_EQ(rich->Text(), u"просто\r\nтекст");
  EXPECT_THROW(rich->LoadFromFile(dir.file("missing.rtf")), EFOpenError);
  EXPECT_EQ(rich->Lines().Count(), 2) << "a failed load keeps what was shown";
  rich->SaveToFile(dir.file("out.rtf"));
  // A second control reads the saved file, so the text compared can only have come from the file
  // and not from what the first one still holds.
  TRichEdit* again = new TRichEdit(&form, &form, u"RichEdit2");
  again->LoadFromFile(dir.file("out.rtf"));
  EXPECT_EQ(again->Text(), u"просто\r\nтекст");
}

}  // namespace
