// The exchange-file import: an exchange file ("vud", layout in vud_format.h) becomes a new user
// dictionary by replaying, pair by pair, the registration a user makes by hand. The file's ids only
// find texts inside the file; the registration gives the pairs this installation's own ids.
//
// Three modes, chosen on the maintenance page: execute (rbImportCheck0: a new dictionary with every
// pair), data check only (rbImportCheck1: the file described in Memo2, vud_check.h) and simulated
// (rbImportCheck2: every pair put into the pair editor, nothing registered). The file is checked
// whole before anything else happens, in every mode: a header cut short or with a broken field,
// section offsets out of order or past the end of the file, counts that do not fill their parts and
// addresses or lengths outside their parts make it "not a import file".
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "exchange/vud_export.h"
#include "exchange/vud_format.h"
#include "platform/strings.h"
#include "store/store_state.h"

class TfMain;

// The import of TfMain::b_dic_importClick, between s_udic_on 1 and 0.
void s_dic_import(TfMain& m);

// What the checks of a whole file found.
struct VudFile {
  VudHeader header;  // texts as read (not yet cleaned), version as stored
  std::array<int32_t, kVudSectionCount> sections{};
  uint32_t pairs = 0;  // the pair count N
};

// Reads the header and section table of f and checks the file's structure; nothing when the file
// is not an exchange file (a header cut short or broken, a protect flag other than 0 or 1, or a
// part out of order or out of its bounds).
std::optional<VudFile> vud_read_file(TfMain& m, DataHandle f);

// Sets the section offsets vgp03_0 .. vgp8_1, through which the store's readers find the parts of
// the open exchange file.
void vud_set_sections(TfMain& m, const std::array<int32_t, kVudSectionCount>& sections);

// A text of the file as the import uses it: every control character (and with `keep_breaks` false
// also CR and LF) and every unpaired surrogate becomes a blank.
UnicodeString import_text(const UnicodeString& text, bool keep_breaks);

// Puts pair k of the open exchange file (fp_exch, sections set) into the pair editor. False when the
// pair cannot be imported whole: its Japanese word is not in the file (the reading is then left
// empty).
bool vud_pair_to_editor(TfMain& m, uint32_t k);
