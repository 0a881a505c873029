// Shared file slots switched to their user twins for the lifetime of a guard: every slot it
// switched is back on its built-in file when the guard ends, on every path out of the scope
// (returns, failures, exceptions). Guards do not nest on one slot: an inner guard would put the
// slot back on its built-in file while the outer one still works on the user file.
//
//   {
//     UserSlots user(m, {mf::d03_0, mf::d03_1});
//     ... m.fp_main[mf::d03_0] reads and writes du03_0 ...
//   }  // d03_0 and d03_1 serve the built-in files again
#pragma once

#include <initializer_list>
#include <vector>

class TfMain;

class UserSlots {
 public:
  UserSlots(TfMain& m, std::initializer_list<int> main_slots);
  ~UserSlots();
  UserSlots(const UserSlots&) = delete;
  UserSlots& operator=(const UserSlots&) = delete;

 private:
  TfMain& m_;
  std::vector<int> slots_;
};
