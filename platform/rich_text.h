// Inside the platform layer only: reading and writing rich-text (RTF) documents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/strings.h"

// A stretch of text with one look.
struct RtfRun {
  UnicodeString text;
  int32_t color = -1;    // 0x00BBGGRR from the document's colour table; -1: the control's own
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int half_points = 0;   // font size in half points; 0: the control's own
  UnicodeString face;    // the font table's face of the run's font; "": the control's own
  int charset = -1;      // that font's character set (\fcharset); -1: none given
  bool same_look(const RtfRun& o) const {
    return color == o.color && bold == o.bold && italic == o.italic && underline == o.underline &&
           half_points == o.half_points && face == o.face && charset == o.charset;
  }
};
using RtfParagraph = std::vector<RtfRun>;

// The paragraphs of an RTF document: \par and \line end a paragraph, \tab is a tab, \uN (N signed or
// unsigned, its fallback skipped as \ucN says) and \'hh (in the document's \ansicpg code page) give
// characters; \b \i \ul \cfN \fsN \fN \plain set the look of the text, group by group, \deffN the
// font of text without \fN. A font's face is its \*\fname in the font table, else its name there.
// The other tables (styles, pictures, other hidden parts) are skipped. Damaged input yields what
// could be read.
std::vector<RtfParagraph> RtfToParagraphs(std::string_view rtf);
// The paragraphs as plain lines.
std::vector<UnicodeString> RtfToLines(std::string_view rtf);
// A minimal RTF document holding `lines`, one paragraph each.
std::string LinesToRtf(const std::vector<UnicodeString>& lines);
