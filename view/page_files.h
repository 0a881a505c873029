// Page files: every page is written as a file into the installation folder and a browser control is
// pointed at the file (a control is never handed a page as a string). Also the numbering switch
// bNumDisp of the sentence page (TfMain::bNumDispClick, defined with these routines).
//
//   file          written by                          shown in
//   "samp0.htm"   the sentence search, bNumDispClick  through "sample.htm" (WebBrowser1)
//   "samp1.htm"   the sentence search                 through "sample.htm", in its frame "dic"
//   "samp2.htm"   s_samp_page kind 1                  wbTrans (detail and number pages)
//   "samp3.htm"   s_samp_page kind 5                  WebBrowser1 of the word-forms window
//   "sample.htm"  never (part of the installation)    WebBrowser1 of the main window
#pragma once

#include "platform/strings.h"

class TfMain;

// Writes page as the file install_dir + file_name: the UTF-8 byte-order mark, the page in UTF-8,
// then CR LF. The file is replaced whole (a longer old file leaves no tail; a failed write leaves
// the old file as it was). Raises EFOpenError, the platform's file error, when it cannot be written.
void f_html_save(TfMain& m, const UnicodeString& page, const AnsiString& file_name);

// Points the control of `kind` at install_dir + file_name: kind 1 wbTrans, kind 5 the word-forms
// window's WebBrowser1, kinds 3 and 4 none, any other kind the main window's WebBrowser1.
void s_samp_show(TfMain& m, const AnsiString& file_name, int kind);

// Writes page as the file of `kind` (1 "samp2.htm", 5 "samp3.htm", any other "samp0.htm") and shows
// it in the control of the same kind. When the file cannot be written the platform's file error
// (EFOpenError) ends the call and nothing is shown.
void s_samp_page(TfMain& m, const UnicodeString& page, int kind);

