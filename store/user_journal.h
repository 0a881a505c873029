// The undo journal of the user files: every change to the user dictionaries runs as a transaction
// that either happens whole or not at all, even when the program is killed in the middle of it.
//
// While a transaction is open, the journal watches every change that store_write and store_truncate
// make (data_file.h). Before a file's first change it notes the file's size; before bytes below that
// size are overwritten or cut off for the first time, it keeps the old bytes. Text lists are not
// written in place: stage() writes them to a temporary file beside the list. Commit makes the files
// durable, writes a commit record that names the renames, renames the temporary files over the
// lists and removes the journal. Recovery, at start-up and before every transaction, reads a journal
// left behind: without its commit record the changes are undone (old bytes back, files cut to their
// old sizes, temporary files removed); with it the renames are finished. An entry cut short by a
// kill is dropped.
//
// Journal file "du_undo.jnl" in the folder of the user files (<install dir>/voice/):
//   +0   8         magic "VUDJRNL2" ("VUDJRNL1": a journal of the first kind, read as well)
//   then entries, each:
//   +0   1         type
//   +1   4         payload length n
//   +5   n         payload
//   +5+n 4         check of type, length and payload: FNV-1a over 8-byte words (little end
//                  first) and then the last bytes, folded to 32 bits (FNV-1a over the bytes in a
//                  journal of the first kind)
// Payloads (names are plain file names inside the journal's folder, with a 1-byte length):
//   'S' size      name, size 8 (-1: the file did not exist)   the file's size at its first change
//   'B' before    name, offset 8, the old bytes               bytes below that size, before a change
//   'T' temporary name                                        a temporary file the transaction writes
//   'C' commit    count 2, then count pairs of names,         temporary file, list it replaces;
//                 then count 2 and count names                files removed (absent: none)
// Integers are big-endian.
//
// Transactions nest: one opened while another is open joins it, so an operation made of many
// smaller ones (an import of many pairs) is one transaction. Only the outermost commits or undoes.
#pragma once

#include <string>

#include "platform/strings.h"

class TfMain;

// The journal's path for the installation of m: install_dir + "voice/du_undo.jnl".
std::string user_journal_path(TfMain& m);

// Reads a journal left in the installation's voice folder and undoes or finishes what it records;
// true when no journal is left afterwards (or there was none). A journal that is not one (another
// file under its name) is moved aside to "du_undo.jnl.damaged" and reported. Any file that cannot be
// put back is reported as "Recovery: File <path> cannot be written.", and the journal stays for the
// next start. Run at start-up before the dictionary lists are read; every transaction runs it too.
bool user_journal_recover(TfMain& m);

// One transaction over the user files. The outermost one begins with recovery; when that fails, the
// transaction is failed from the start and no change goes through.
class UserTransaction {
 public:
  // `routine` names the operation in failure messages ("<routine>: File <path> cannot be written.").
  UserTransaction(TfMain& m, const UnicodeString& routine);
  // Undoes everything the outermost transaction changed unless it was committed.
  ~UserTransaction();
  UserTransaction(const UserTransaction&) = delete;
  UserTransaction& operator=(const UserTransaction&) = delete;

  // True while no change of the transaction (or of the transaction it joined) has failed.
  bool ok() const;

  // Writes `bytes` to path + ".tmp" now; the outermost commit renames it over path. Staging the same
  // path again replaces the bytes. False (reported) when the temporary file cannot be written.
  bool stage(const std::string& path, const std::string& bytes);

  // Removes the file (a list of the user folder) when the outermost transaction commits; until then
  // it stays as it is, and an undone transaction leaves it. Staging the path later in the transaction
  // takes the removal back. False (reported) for a path outside the user folder.
  bool remove_at_commit(const std::string& path);

  // How a commit ended: done (every change is in place), undone (nothing changed: the transaction
  // had failed, or a step before the commit record failed; the failure is reported), or pending (the
  // commit record is written, so the change stands, but a rename failed twice: it is reported and
  // finished at the next start).
  enum class Commit { done, undone, pending };

  // The outermost transaction makes its changes durable and final, or undoes them. A joined
  // transaction only tells whether everything so far went through (done) or not (undone).
  Commit commit();

 private:
  bool outermost_ = false;
  bool done_ = false;
};

// Shows "<routine>: File <path> cannot <what>." unless the open transaction has already reported a
// failure, and marks the transaction failed. `what` is "be opened" or "be written". Outside a
// transaction the message is always shown.
void report_user_file_failure(const UnicodeString& routine, const std::string& path, const UnicodeString& what);

// True while a transaction is open.
bool user_transaction_open();

// False while the open transaction has failed (a step then goes no further: the change is undone).
bool user_transaction_ok();
