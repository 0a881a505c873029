// The shared file slots: each built-in file that has a user twin shares one handle of fp_main with
// it. The slot holds the built-in file (opened "rb") between operations; code that needs the user
// copy switches the slot to it, works, and switches back, or (where it takes its files as handles,
// as the word-key lookup does) takes the twin's handle itself (user_twin_handle).
//
// The user twins stay open ("rb+") in fp_user once first opened, so that switching costs no opening
// and no reading: their images are kept up to date by every write (data_file.h), so they always
// read as the files do.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "store/store_state.h"

class TfMain;

// Switches the slot whose built-in or user path equals path exactly (built-in paths are compared
// first). To a user path: the user file's handle (opened "rb+" the first time) takes the slot at
// position 0, and the built-in handle is kept aside in fp_parked. To the built-in path: the built-in
// handle is back in the slot at position 0 (the kept handle, or the file opened "rb" anew). A failed
// open leaves the slot empty and shows "s_fp_chg: File <path> cannot be opened."; inside a
// transaction of the user files it fails the transaction. A path of no shared slot changes nothing.
// Returns 0.
int s_fp_chg(TfMain& m, const std::string& path);

// The uf:: slot of the user file at path, or -1.
int user_slot_of_path(TfMain& m, const std::string& path);

// True when the slot has a user twin and both its paths are known, so it can be switched and back.
bool has_user_twin_path(TfMain& m, int main_slot);

// The handle of a main slot's user twin (opened "rb+" the first time, as a switch opens it, and kept
// open), without switching the slot; nullptr for a slot without a user twin or its path, or a failed
// open (shown as s_fp_chg shows it).
DataHandle user_twin_handle(TfMain& m, int main_slot);

// Switches a main slot to its user twin / back to the built-in file (as s_fp_chg does); a slot
// without both paths is left as it is.
void slot_to_user(TfMain& m, int main_slot);
void slot_to_builtin(TfMain& m, int main_slot);

// Calls read(false) with the slots on their built-in files and then, while the user dictionaries are
// in use (ud_use 1), read(true) with the slots switched to their user twins. The slots are back on
// their built-in files when it returns, also when read throws.
void read_builtin_then_user(TfMain& m, std::initializer_list<int> slots, const std::function<void(bool user)>& read);

// Closes every handle of the store: the main files, the built-in handles kept aside and the user
// twins kept open; each once, and every slot empty afterwards.
void close_store_files(TfMain& m);
