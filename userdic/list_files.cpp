/*
 * Loads, saves and removes line lists, choosing the encoding from the form's radio buttons at each
 * call. Loading turns a read failure into an empty list, then compares the line counts of the two
 * files. Saving and removing register their change with a UserTransaction first and then commit
 * it.
 */
#include "userdic/list_files.h"

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/user_journal.h"

namespace {

TEncoding list_encoding(TfMain& m) {
  return user_lists_in_code_page(m) ? TEncoding::CodePage(kLegacyCodePage) : TEncoding::UTF8();
}

// Replaces the lines by the file's; a file that cannot be read gives none.
void load_lines(TStrings& lines, const UnicodeString& path, const TEncoding& encoding) {
  try {
    lines.LoadFromFile(UnicodeToUtf8(path), encoding);
  } catch (const Exception&) {
    // Drops lines left from before, so a failed read counts as 0 in load_list_pair.
    lines.Clear();
  }
}

}  // namespace

bool user_lists_in_code_page(TfMain& m) { return !m.rbMainte0->Checked() && !m.rbUnicode1->Checked(); }

bool load_list_pair(TfMain& m, const UnicodeString& routine, const UnicodeString& first_path, TStrings& first,
                    const UnicodeString& second_path, TStrings& second) {
  auto load_both = [&](const TEncoding& encoding) {
    load_lines(first, first_path, encoding);
    load_lines(second, second_path, encoding);
  };
  load_both(list_encoding(m));
  // Only the first list is tested, but both are read again so that they share one encoding.
  if (!user_lists_in_code_page(m) && first.Count() == 0) load_both(TEncoding::CodePage(kLegacyCodePage));
  // Two unreadable files pass as 0 and 0; 12 lines against 11 fail, and both lists stay filled.
  if (first.Count() == second.Count()) return true;
  ShowMessage(routine + u": Files " + first_path + u" (" + IntToStr(first.Count()) + u" lines) and " + second_path +
              u" (" + IntToStr(second.Count()) + u" lines) do not match.");
  return false;
}

bool save_user_list(TfMain& m, const UnicodeString& routine, const TStrings& lines, const UnicodeString& path) {
  UserTransaction tx(m, routine);
  const std::string file = UnicodeToUtf8(path);
  if (!tx.stage(file, lines.SaveToBytes(list_encoding(m)))) {
    report_user_file_failure(routine, file, u"be written");
    return false;
  }
  // Every commit result except undone counts as success.
  return tx.commit() != UserTransaction::Commit::undone;
}

bool remove_user_list(TfMain& m, const UnicodeString& routine, const UnicodeString& path) {
  UserTransaction tx(m, routine);
  const std::string file = UnicodeToUtf8(path);
  if (!tx.remove_at_commit(file)) {
    report_user_file_failure(routine, file, u"be written");
    return false;
  }
  return tx.commit() != UserTransaction::Commit::undone;
}
