// A consistency check of the user dictionaries of an installation, reading the files on its own
// (not through the program's readers), for the tests that change them, interrupt them or make
// their writes fail:
//
//   tables     every counted file: its count fits the file ((size - 4) / W records); the sorted
//              tables strictly ascending (the key-order tables of the text stores by their keys)
//   addresses  every address of a _1 / _2 / _3 index lies inside its data file, with its record
//   twins      every _8 table holds the same entries as its _9 twin, fields in the other order
//   uses       every entry an _8 table names is held by its group's index (du03_1 or d03_1 for a
//              pair, du04_1 or d04_1 for a note, du1_1, du1b_1, du1c_1, du61_1, du681_1, du682_1,
//              du8_1 for the user entries and texts)
//   word lists every key of a dictionary's "uwn" list is in du03_9 for that dictionary
//   lists      the dictionary lists, and each dictionary's two word lists, have equal line counts
//   used       no index entry of an id that no pair uses (its _8 table does not hold it), and no
//              further index entry of a record that the group's main index does not hold
//   links      every _9 entry belongs to a pair du03_9 lists for its dictionary, and every pair
//              du03_9 lists has its record in du03_1 or the built-in d03_1
//   empty      with no pair left, every user file in its empty form (0 bytes for the text stores
//              du04_0, du681_0, du682_0, du8_0; 4 zero bytes for the rest)
//
//   const std::vector<std::string> problems = check_user_dictionaries(voice_dir);
//   EXPECT_TRUE(problems.empty()) << join(problems);
//
// Each check is a row of the table in udic_check.cpp; a new rule of the files is a new row there.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace udic_check {

// The files of a voice folder by name ("du03_1rr.mp3", "dc_0rrr.mp3", "uwl001.mp3" ...).
using Files = std::map<std::string, std::string>;

// A check: adds a line to `problems` for everything it finds wrong.
using Check = void (*)(const Files& files, std::vector<std::string>& problems);

// The problems found in the user files of voice_dir (which ends with "/"); empty when consistent.
// With between_operations false, the rules that hold only once a whole pair operation is done
// (used, links, empty) are left out: for the tests of the steps a registration is made of.
std::vector<std::string> check_user_dictionaries(const std::string& voice_dir, bool between_operations = true);

// The problems as one text, a line each.
std::string join(const std::vector<std::string>& problems);

// What the user files and lists of voice_dir hold, as text to compare two installations by: the
// records of every table (as far as its count goes), each address replaced by the record it points
// at, so that files that differ only in where records were appended and in the stale bytes behind
// a count read alike. The files of a group whose main index holds no record are given byte for
// byte (an emptied group is in its empty form), and every dictionary list and word list line by
// line.
std::string describe_user_dictionaries(const std::string& voice_dir);

}  // namespace udic_check
