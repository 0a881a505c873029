// A change of the user dictionaries that happens whole or not at all: the files through a
// transaction of the user files (store/user_journal.h), and what the pages show of them (the
// dictionary lists, the word list, the current dictionary, its captions and editability), which is
// put back as it was when the files are. Every operation that writes the user dictionaries runs in
// one; an operation made of others (an import of many pairs) opens one around them all, and theirs
// join it.
#pragma once

#include <memory>

#include "platform/strings.h"
#include "store/user_journal.h"

class TfMain;

class UserDicChange {
 public:
  // `routine` names the operation in failure messages.
  UserDicChange(TfMain& m, const UnicodeString& routine);
  // Not committed: the outermost change puts files and pages back as they were.
  ~UserDicChange();
  UserDicChange(const UserDicChange&) = delete;
  UserDicChange& operator=(const UserDicChange&) = delete;

  // True while no write of the change has failed.
  bool ok() const;

  // True when the change is in place. False when it failed and was undone (files and pages as
  // before; the failure was reported), or when it stands but could not be finished (reported; it is
  // finished at the next start, and the pages keep it). A joined change tells whether everything so
  // far went through.
  bool commit();

 private:
  struct Pages;
  static std::unique_ptr<Pages> take_pages(TfMain& m);
  void put_pages_back();

  TfMain& m_;
  std::unique_ptr<Pages> before_;  // taken by the outermost change, before its transaction begins
  UserTransaction tx_;
  bool finished_ = false;
};
