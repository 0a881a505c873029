// Overwriting the pair that the pair editor opened (s_word_edit, which left the pair as opened on
// the maintenance page "5. ユーザ辞書保守画面"). Only the Japanese side may change: the translation,
// its reading, its subject field and the translation's note. A pair record is never rewritten in
// place: the changed pair is appended to du03_0 and the pair's index entries and links move to it;
// the old record stays behind, unreferenced.
#pragma once

class TfMain;

// Overwrites the opened pair of the current dictionary with the editor's fields, as one change of
// the user dictionaries:
//   - the fields are checked as registration checks them (pair_check.h), with its messages;
//   - a changed Russian side (spelling, stress, part of speech, the word's note) is refused:
//     "Information of russian word/phrase shall not be modified.";
//   - nothing changed on the Japanese side: "There is no modification.";
//   - another translation of the word in this dictionary the same as the new one: "There is the
//     same Japahese translation.";
//   in those cases nothing is written. Otherwise the new record takes the pair's place; a pair that
//   another dictionary lists too, or that was taken from the built-in dictionary, stays as it is for
//   the others: the changed pair becomes a new translation of the word in this dictionary and this
//   dictionary's use of the old one goes (its word-list line and key change with it). A part the old
//   pair alone used goes with it (pair_delete.h). Then "Registration has completed.", the list page
//   and the renewed row; the editor's copies of the opened pair now hold the pair as saved.
void s_word_save(TfMain& m);
