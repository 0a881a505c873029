// The shared file slots: each built-in file that has a user twin shares one handle of fp_main with
// it. The slot holds the built-in file (opened "rb") between operations; code that needs the user
// copy switches the slot to it ("rb+"), works, and switches back.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

class TfMain;

// Switches the slot whose built-in or user path equals path exactly (built-in paths are compared
// first). To a user path: the user file is opened "rb+" into the slot (a user file there before is
// closed, so its writes are flushed), and the built-in handle is kept aside in fp_parked. To the
// built-in path: the user file is closed and the built-in file is back in the slot at position 0
// (the kept handle, or the file opened "rb" anew). A failed open leaves the slot empty and shows
// "s_fp_chg: File <path> cannot be opened.". A path of no shared slot changes nothing. Returns 0.
int s_fp_chg(TfMain& m, const std::string& path);

// True when the slot has a user twin and both its paths are known, so it can be switched and back.
bool has_user_twin_path(TfMain& m, int main_slot);

// Switches a main slot to its user twin / back to the built-in file (through s_fp_chg); a slot
// without both paths is left as it is.
void slot_to_user(TfMain& m, int main_slot);
void slot_to_builtin(TfMain& m, int main_slot);

// Calls read(false) with the slots on their built-in files and then, while the user dictionaries are
// in use (ud_use 1), read(true) with the slots switched to their user twins. The slots are back on
// their built-in files when it returns, also when read throws.
void read_builtin_then_user(TfMain& m, std::initializer_list<int> slots, const std::function<void(bool user)>& read);
