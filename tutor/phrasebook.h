// The phrasebook: one master text file ("lv_mast.mp3" in the voice folder) that holds every
// section, the fixed table of the 284 section names that finds them, the chapter flags of the
// tables of contents, and the page's buttons.
//
// A section begins at the first occurrence of its name in the master text and ends just before the
// first occurrence of the next name of the table (the last runs to the end). Its id is its name
// without "lv_": "50" and "51" the tables of contents (Russian, Japanese); a chapter's id is its
// number with every "." made "t", then "00", the content digit (0 words, 1 phrases) and the
// language digit (0 Russian, 1 Japanese): "09t01t0011" is the Japanese phrase list of 09.01.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/strings.h"

class TfTutor;

// The 284 section names in the order of the master file, from "lv_50" to "lv_14t06t0011".
const std::vector<UnicodeString>& t_section_names();

// The 65 chapter-flag lines of lbTalk: line k belongs to line k of a table of contents; its first
// character says what the chapter offers (0 nothing, 1 words, 2 phrases, 3 both).
const std::vector<UnicodeString>& t_chapter_flags();

// Shows section `id` in lbLevel and keeps its place (s_sec_pos, n_sec_len). A one-character id (a
// level list) is ignored. An id outside the table, or a section whose name or following name the
// master text lacks, loads nothing and leaves the section unwritable; lbLevel keeps its lines.
// Raises the platform's open error when the master file cannot be read (nothing changes then).
void t_load_section(TfTutor& t, const UnicodeString& id);

// Writes the lines of lbLevel into the master file as the body of the section last loaded,
// re-reading the file first and replacing it whole in the encoding it was read in. Nothing for a
// one-character id or a section that was not loaded whole. Raises the platform's open or create
// error when the file cannot be read or written; the file then stays as it was.
void t_save_section(TfTutor& t, const UnicodeString& id);

// Opens the chapter of line `index` of the table of contents shown: by its flag the contents
// buttons are set, and the chapter's word or phrase list in the chosen language is shown. A flag
// 0 (or a line without a flag) disables both contents buttons and opens nothing.
void t_open_chapter(TfTutor& t, int32_t index);
