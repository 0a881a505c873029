// The one-paragraph rich-text file that the detail view loads into a partner or related-word row.
#pragma once

#include "platform/strings.h"

class TfMain;

// Writes rtf_head + ("\lang1041\f1\fs" with japanese set, else "\lang1049\f0\fs") + size + "\b" +
// body + "\b0\par}" as the single line of the paragraph file path_sample ("sample" in the
// installation folder) and returns that path. body is rich text already (plain ASCII escapes); size
// is the font size in half points as decimal text ("22"). The file is replaced whole; raises
// EFOpenError when it cannot be written (the old file is then left as it was).
AnsiString f_rtf_para_file(TfMain& m, const AnsiString& body, int japanese, const AnsiString& size);
