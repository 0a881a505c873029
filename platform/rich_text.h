// Inside the platform layer only: reading the text of a rich-text (RTF) document.
#pragma once

#include <string_view>
#include <vector>

#include "platform/strings.h"

// The paragraphs of an RTF document as plain lines: \par and \line end a line, \tab is a tab,
// \uN and \'hh (in the document's \ansicpg code page) give characters, and the document's tables
// (fonts, colours, styles, pictures, other hidden parts) are skipped. Damaged input yields what
// could be read.
std::vector<UnicodeString> RtfToLines(std::string_view rtf);
// A minimal RTF document holding `lines`, one paragraph each.
std::string LinesToRtf(const std::vector<UnicodeString>& lines);
