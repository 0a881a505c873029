/*
 * Checks that a group of changes to the user's files takes effect whole or not at all, also when a
 * write fails or the program is killed midway. change_files makes one change of each sort inside a
 * transaction, and the folder is then compared with before_ or after_change(). A hook called ahead
 * of each write can refuse it or photograph the folder. The journal lies in the same folder, so
 * comparing folders also shows whether it is gone.
 */
#include "store/user_journal.h"

#include <vector>

#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/write_points.h"
#include "store_fixture.h"
#include "tests/support/folder_snapshot.h"

namespace store_test {
namespace {

class UserJournalTest : public StoreTest {
 protected:
  void SetUp() override {
    // StoreTest fills the path tables but not this field.
    m.install_dir = dir_ + "/";
    // The numbers leave a gap at 0x1000002, so the insert in change_files has to move the last
    // record.
    write_user("du1_1", counted({be(0x1000001, 4) + be(4, 4), be(0x1000003, 4) + be(53, 4)}));
    write_user("du1_0", be(2, 4) + Bytes(98, 'r'));
    // The literal is split because \x would take the letters a and b as further hex digits.
    write_user("du8_0", "\x02" "ab");
    write_file(voice() + "dc_0rrr.mp3", "old names\r\n");
    write_file(voice() + "uwl007.mp3", "a list that goes\r\n");
    // Taken after the last file is written, as this is the state that an undo must bring back.
    before_ = snapshot_folder(voice());
  }
  // The hook is shared by all tests, and the lambdas refer to variables of the test that set them.
  void TearDown() override { set_write_point_hook({}); }

  std::string voice() const { return dir_ + "/voice/"; }

  // One operation over several files: an insert into a table, an overwrite and a cut of a data file,
  // an append to a text store, a list staged to replace its file and another list removed.
  bool change_files(UserTransaction& tx) {
    DataHandle index = store_open(path_of("du1_1"), "rb+");
    DataHandle words = store_open(path_of("du1_0"), "rb+");
    DataHandle texts = store_open(path_of("du8_0"), "rb+");
    int64_t end = 0;
    // The store functions are not given tx: plain writes through these handles join the open
    // transaction by themselves. The chain stops at the first step that fails.
    const bool ok = f_ndx_find(m, index, {{0x1000002, 4}, {20, 4}}, 0) == 0 && store_seek(words, 0) &&
                    f_put_be(m, 3, 4, words) == 1 && store_seek(words, 4) && f_put_be(m, 7, 4, words) == 1 &&
                    store_truncate(words, 60) && store_seek_end(texts, end) && store_write(texts, "\x01z", 2) &&
                    tx.stage(voice() + "dc_0rrr.mp3", "new names\r\n") && tx.remove_at_commit(voice() + "uwl007.mp3");
    // Reached after a failed step too, so no handle is still open when the transaction is
    // committed or undone.
    for (DataHandle* h : {&index, &words, &texts}) store_close(*h);
    return ok;
  }

  FolderBytes after_change() const {
    // The keys are the names on disk, where du1_1 is stored as du1_1rr.mp3.
    FolderBytes after = before_;
    after["du1_1rr.mp3"] = counted({be(0x1000001, 4) + be(4, 4), be(0x1000002, 4) + be(20, 4), be(0x1000003, 4) + be(53, 4)});
    // The file had 4 + 98 = 102 bytes. Two numbers overwrite the first 8, and the cut to 60 leaves
    // 52 of the filler.
    after["du1_0rr.mp3"] = be(3, 4) + be(7, 4) + Bytes(52, 'r');
    after["du8_0rr.mp3"] = Bytes("\x02" "ab" "\x01z", 5);
    after["dc_0rrr.mp3"] = "new names\r\n";
    after.erase("uwl007.mp3");
    return after;
  }

  FolderBytes before_;
};

TEST_F(UserJournalTest, ACommittedTransactionLeavesItsChangesAndNoJournal) {
  UserTransaction tx(m, u"test");
  ASSERT_TRUE(change_files(tx));
  EXPECT_TRUE(file_exists(user_journal_path(m)));
  EXPECT_EQ(tx.commit(), UserTransaction::Commit::done);
  EXPECT_EQ(folder_difference(snapshot_folder(voice()), after_change()), "");
  EXPECT_TRUE(TestDialogs()->ShownTexts().empty());
}

TEST_F(UserJournalTest, ATransactionLeftWithoutCommitIsUndoneWhole) {
  {
    // The inner block ends the transaction's life before the comparison, since it is the
    // destructor that undoes the changes.
    UserTransaction tx(m, u"test");
    ASSERT_TRUE(change_files(tx));
  }
  EXPECT_EQ(folder_difference(snapshot_folder(voice()), before_), "");
}

TEST_F(UserJournalTest, JoinedTransactionsCommitAndUndoWithTheOutermost) {
  for (bool outer_commits : {false, true}) {
    SCOPED_TRACE(outer_commits);
    // The second round must start from the same files as the first, whatever that one left.
    restore_folder(voice(), before_);
    {
      UserTransaction outer(m, u"outer");
      {
        UserTransaction inner(m, u"inner");
        ASSERT_TRUE(change_files(inner));
        EXPECT_EQ(inner.commit(), UserTransaction::Commit::done);
        EXPECT_TRUE(file_exists(user_journal_path(m)));  // nothing is final yet
      }
      // If the outer transaction is left without a commit, the inner one's changes go too,
      // although its own commit returned done.
      if (outer_commits) {
        EXPECT_EQ(outer.commit(), UserTransaction::Commit::done);
      }
    }
    EXPECT_EQ(folder_difference(snapshot_folder(voice()), outer_commits ? after_change() : before_), "");
  }
}

TEST_F(UserJournalTest, AFailedWriteUndoesTheTransactionAndIsReportedOnce) {
  int data_writes = 0;
  set_write_point_hook([&](WriteKind kind, const std::string&) {
    // Only data writes are counted, and only the third is refused, so the hook does not stand in
    // the way of the undo. The message below shows that it falls within the insert into du1_1.
    return kind != WriteKind::data || ++data_writes != 3;
  });
  UserTransaction tx(m, u"test");
  EXPECT_FALSE(change_files(tx));
  EXPECT_FALSE(tx.ok());
  // After a failed write a commit can no longer succeed, and it adds no second message.
  EXPECT_EQ(tx.commit(), UserTransaction::Commit::undone);
  EXPECT_EQ(folder_difference(snapshot_folder(voice()), before_), "");
  ASSERT_EQ(TestDialogs()->ShownTexts().size(), 1u);
  // The message begins with the routine whose write failed; a bare store_write, as in the next
  // test, is reported under the transaction's title.
  EXPECT_EQ(TestDialogs()->ShownTexts()[0], u"f_rec_ins_key: File " + Utf8ToUnicode(path_of("du1_1")) +
                                                u" cannot be written.");
}

TEST_F(UserJournalTest, AFileOutsideTheUserFolderIsNotChangedInATransaction) {
  write_file(dir_ + "/elsewhere", "keep");
  UserTransaction tx(m, u"test");
  DataHandle f = store_open(dir_ + "/elsewhere", "rb+");
  EXPECT_FALSE(store_write(f, "x", 1));
  store_close(f);
  EXPECT_EQ(tx.commit(), UserTransaction::Commit::undone);
  EXPECT_EQ(::read_file(dir_ + "/elsewhere"), "keep");
  EXPECT_EQ(TestDialogs()->ShownTexts(),
            std::vector<UnicodeString>{u"test: File " + Utf8ToUnicode(dir_ + "/elsewhere") + u" cannot be written."});
}

// A kill leaves the journal as it stood before one of its appends, with any part of that append
// written. Every such journal, with the files as they stood then, recovers to the files before the
// transaction; once the commit record is whole, to the files after it.
TEST_F(UserJournalTest, EveryCutOfTheJournalRecoversToBeforeOrAfter) {
  struct Moment {
    FolderBytes files;  // the folder (journal included) just before an append
    size_t journal_length;
  };
  std::vector<Moment> moments;
  Bytes whole_journal;
  FolderBytes committed;
  const std::string journal = user_journal_path(m);
  // The hook runs before the write it announces, so each snapshot shows the folder without that
  // append. At the first rename the journal is complete, commit record included, and no list has
  // been replaced yet.
  set_write_point_hook([&](WriteKind kind, const std::string&) {
    if (kind == WriteKind::journal) moments.push_back({snapshot_folder(voice()), ::read_file(journal).size()});
    if (kind == WriteKind::rename && whole_journal.empty()) {
      whole_journal = ::read_file(journal);
      committed = snapshot_folder(voice());
    }
    return true;
  });
  {
    UserTransaction tx(m, u"test");
    ASSERT_TRUE(change_files(tx));
    ASSERT_EQ(tx.commit(), UserTransaction::Commit::done);
  }
  // Without this the recoveries below would go on adding to moments while the loop walks through
  // it.
  set_write_point_hook({});
  ASSERT_GE(moments.size(), 5u);
  // A closing moment, so that the last entry also has an end to measure its length by.
  moments.push_back({committed, whole_journal.size()});
  for (size_t i = 0; i + 1 < moments.size(); ++i) {
    const size_t from = moments[i].journal_length;
    const size_t length = moments[i + 1].journal_length - from;
    for (size_t cut : {size_t{0}, size_t{1}, size_t{6}, length / 2, length - 1, length}) {
      // Short entries skip the cuts that exceed them. A whole entry is tried only for the last
      // one, because elsewhere the next moment with a cut at 0 has the same journal.
      if (cut > length || (cut == length && i + 2 < moments.size())) continue;
      SCOPED_TRACE("entry " + std::to_string(i) + " cut at " + std::to_string(cut));
      FolderBytes files = moments[i].files;

      // The journal only grows by appending, so any earlier state of it is a beginning of the
      // whole one.
      files["du_undo.jnl"] = whole_journal.substr(0, from + cut);
      restore_folder(voice(), files);
      EXPECT_TRUE(user_journal_recover(m));
      // Only a complete last entry, the commit record, turns the outcome from undoing to
      // finishing.
      const bool whole = i + 2 == moments.size() && cut == length;
      EXPECT_EQ(folder_difference(snapshot_folder(voice()), whole ? after_change() : before_), "");
    }
  }
  EXPECT_TRUE(TestDialogs()->ShownTexts().empty());
}

TEST_F(UserJournalTest, ACommitWhoseRenamesFailIsFinishedByTheNextRecovery) {
  set_write_point_hook([](WriteKind kind, const std::string&) { return kind != WriteKind::rename; });
  {
    UserTransaction tx(m, u"test");
    ASSERT_TRUE(change_files(tx));
    // The commit record is already written, so the outcome is settled and only the renames are
    // outstanding. Leaving the block must therefore not undo anything; the journal stays for the
    // next recovery.
    EXPECT_EQ(tx.commit(), UserTransaction::Commit::pending);
  }
  EXPECT_EQ(TestDialogs()->ShownTexts(), std::vector<UnicodeString>{u"user_journal_recover: File " +
                                                                    Utf8ToUnicode(voice() + "dc_0rrr.mp3") +
                                                                    u" cannot be written."});
  EXPECT_TRUE(file_exists(user_journal_path(m)));
  set_write_point_hook({});
  EXPECT_TRUE(user_journal_recover(m));
  EXPECT_EQ(folder_difference(snapshot_folder(voice()), after_change()), "");
}

// A journal that a program of the first kind left (entries checked byte by byte) is still undone.
TEST_F(UserJournalTest, AJournalOfTheFirstKindIsUndone) {
  auto fnv1a = [](const Bytes& bytes) {
    uint32_t h = 2166136261u;
    // The cast keeps bytes from 0x80 up from being sign-extended before the xor.
    for (char c : bytes) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
  };
  const Bytes name = "du1_0rr.mp3";
  // An entry is a tag, the length of what follows, the name with its length byte, and 8 bytes that
  // end in the file length to go back to. Here the length is 1 + 11 + 8 = 20, and du1_0 is cut
  // from 102 bytes to 60. The checksum covers the entry from its tag on.
  const Bytes entry = "S" + be(static_cast<uint32_t>(1 + name.size() + 8), 4) + static_cast<char>(name.size()) + name +
                      be(0, 4) + be(60, 4);
  write_file(user_journal_path(m), "VUDJRNL1" + entry + be(fnv1a(entry), 4));
  EXPECT_TRUE(user_journal_recover(m));
  EXPECT_EQ(::read_file(path_of("du1_0")).size(), 60u);
  EXPECT_FALSE(file_exists(user_journal_path(m)));
  EXPECT_TRUE(TestDialogs()->ShownTexts().empty());
}

TEST_F(UserJournalTest, StagingAListTakesItsRemovalBack) {
  {
    UserTransaction tx(m, u"test");
    ASSERT_TRUE(tx.remove_at_commit(voice() + "uwl007.mp3"));
    // The later call wins: the commit must write the new list and not remove it afterwards.
    ASSERT_TRUE(tx.stage(voice() + "uwl007.mp3", "made anew\r\n"));
    EXPECT_EQ(tx.commit(), UserTransaction::Commit::done);
  }
  EXPECT_EQ(::read_file(voice() + "uwl007.mp3"), "made anew\r\n");
  {
    UserTransaction tx(m, u"test");
    ASSERT_TRUE(tx.remove_at_commit(voice() + "uwl007.mp3"));
    EXPECT_EQ(tx.commit(), UserTransaction::Commit::done);  // a removal alone commits too
  }
  EXPECT_FALSE(file_exists(voice() + "uwl007.mp3"));
  EXPECT_FALSE(file_exists(user_journal_path(m)));
}

TEST_F(UserJournalTest, AJournalThatIsNotOneIsPutAsideAndReported) {
  write_file(user_journal_path(m), "not a journal at all");
  // Recovery succeeds although there was nothing it could undo; the bytes are kept under another
  // name.
  EXPECT_TRUE(user_journal_recover(m));
  EXPECT_FALSE(file_exists(user_journal_path(m)));
  EXPECT_EQ(::read_file(user_journal_path(m) + ".damaged"), "not a journal at all");
  ASSERT_EQ(TestDialogs()->ShownTexts().size(), 1u);
  EXPECT_NE(TestDialogs()->ShownTexts()[0].find(u"is damaged"), UnicodeString::npos);
}

}  // namespace
}  // namespace store_test
