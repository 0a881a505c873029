/*
 * Constructor and destructor walk the same slot list, switching each to its user twin, then back.
 */
#include "userdic/user_slots.h"

#include "store/file_slots.h"

UserSlots::UserSlots(TfMain& m, std::initializer_list<int> main_slots) : m_(m), slots_(main_slots) {
  for (int slot : slots_) slot_to_user(m_, slot);
}

UserSlots::~UserSlots() {
  for (int slot : slots_) slot_to_builtin(m_, slot);
}
