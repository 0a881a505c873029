/*
 * Checks tables that hold a 4-byte record count followed by sorted records of fixed width, and how
 * records are found, inserted and removed in them. Most tests write a small table, run one
 * operation and compare the whole file byte by byte, so a wrong count, a misplaced record and an
 * unwanted write all show. Some functions work on an open handle and others take a path and open
 * the file themselves. Failures are checked through both the result and the messages collected by
 * the test dialogs.
 */
#include "store/counted_records.h"

#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/write_points.h"
#include "store_fixture.h"

namespace store_test {
namespace {

// Records of two 4-byte fields (an id and an address, as du1_1 holds them).
Bytes rec(uint32_t id, uint32_t address) { return be(id, 4) + be(address, 4); }
// Records of three fields (4, 1 and 2 bytes, as du03_8 holds them).
Bytes rec3(uint32_t a, uint32_t b, uint32_t c) { return be(a, 4) + be(b, 1) + be(c, 2); }

class CountedRecordsTest : public StoreTest {
 protected:
  // The hook is set by a free function, not on m. Clearing it after each test keeps a hook that
  // refuses writes from reaching the next one.
  void TearDown() override { set_write_point_hook({}); }
  // Writes du1_1 (a user-only table) with the given bytes and returns its path.
  std::string table(const Bytes& bytes) {
    write_user("du1_1", bytes);
    return path_of("du1_1");
  }
  // Opens du1_1 "rb+" with the given bytes.
  DataHandle open_table(const Bytes& bytes) {
    // "rb+" allows reading and writing in place without emptying the file. The fixture remembers a
    // single handle, so each open_table() needs its close_and_read() before the next call.
    handle_ = store_open(table(bytes), "rb+");
    return handle_;
  }
  Bytes close_and_read() {
    store_close(handle_);
    return read_file("du1_1");
  }
  std::vector<UnicodeString> messages() { return TestDialogs()->ShownTexts(); }
  DataHandle handle_ = nullptr;
};

// Width 0 means "insert if absent", with the record's size taken from the key fields; a real width
// such as 8 only looks. The result is the 1-based position of a match. It is 0 when the key was
// absent, even if it has just been inserted, so 0 does not mean that the file is unchanged.
TEST_F(CountedRecordsTest, FindInsertsAMissingKeyAtItsPlaceWhenNoWidthIsGiven) {
  struct Case {
    const char* what;
    Bytes before;
    KeyFields key;
    int width;
    int32_t result;
    Bytes after;
  };
  const Bytes two = counted({rec(10, 100), rec(20, 200)});
  // Fields are compared from left to right. Key (5, 1, 3) ties with the first two records on 5 and
  // 1, and its 3 falls between their 2 and 7, so it becomes the second record.
  const Bytes same_first = counted({rec3(5, 1, 2), rec3(5, 1, 7), rec3(9, 0, 0)});
  const Case cases[] = {
      {"empty, inserting", be(0, 4), {{7, 4}, {70, 4}}, 0, 0, counted({rec(7, 70)})},
      {"empty, find only", be(0, 4), {{7, 4}, {70, 4}}, 8, 0, be(0, 4)},
      {"below every key", two, {{5, 4}, {50, 4}}, 0, 0, counted({rec(5, 50), rec(10, 100), rec(20, 200)})},
      {"above every key", two, {{30, 4}, {300, 4}}, 0, 0, counted({rec(10, 100), rec(20, 200), rec(30, 300)})},
      {"between", two, {{15, 4}, {1, 4}}, 0, 0, counted({rec(10, 100), rec(15, 1), rec(20, 200)})},
      {"equal key, not again", two, {{20, 4}, {200, 4}}, 0, 2, two},
      {"last field decides", same_first, {{5, 4}, {1, 1}, {3, 2}}, 0, 0,
       counted({rec3(5, 1, 2), rec3(5, 1, 3), rec3(5, 1, 7), rec3(9, 0, 0)})},
      {"middle field decides", same_first, {{5, 4}, {0, 1}, {9, 2}}, 0, 0,
       counted({rec3(5, 0, 9), rec3(5, 1, 2), rec3(5, 1, 7), rec3(9, 0, 0)})},
      {"absent, find only", two, {{15, 4}, {1, 4}}, 8, 0, two},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataHandle f = open_table(c.before);
    EXPECT_EQ(f_ndx_find(m, f, c.key, c.width), c.result);
    EXPECT_EQ(close_and_read(), c.after);
  }
}

// A key may give only the leading fields. Three records start with 4, at positions 2 to 4, and
// which of them is found is left open.
TEST_F(CountedRecordsTest, ASearchByTheFirstFieldFindsOneOfItsRecordsAndStopsPastTheFields) {
  DataHandle f = open_table(counted({rec(1, 10), rec(4, 40), rec(4, 41), rec(4, 42), rec(9, 90)}));
  const int32_t at = f_ndx_find(m, f, {{4, 4}}, 8);
  EXPECT_GE(at, 2);
  EXPECT_LE(at, 4);
  // The handle stops right after the fields that were compared, so a caller can read the rest of
  // the record at once. For position 3 that is 4 + 2 * 8 + 4 = 24, where the address 41 begins.
  EXPECT_EQ(store_tell(f), 4 + (at - 1) * 8 + 4);
  EXPECT_EQ(f_ndx_find(m, f, {{4, 4}, {41, 4}}, 8), 3);
  EXPECT_EQ(store_tell(f), 4 + 2 * 8 + 8);
  close_and_read();
}

TEST_F(CountedRecordsTest, InsertsAtAPositionMovingTheTailUp) {
  struct Case {
    int32_t position;
    Bytes expected;
  };
  const Case cases[] = {
      {1, counted({rec(5, 50), rec(10, 100), rec(20, 200)})},
      {2, counted({rec(10, 100), rec(5, 50), rec(20, 200)})},
      {3, counted({rec(10, 100), rec(20, 200), rec(5, 50)})},
  };
  for (const Case& c : cases) {
    // The argument 3 is the count after the insertion, which the caller supplies. f_rec_ins_at
    // below is given no count, yet must leave the same bytes.
    EXPECT_TRUE(f_rec_ins_key(m, open_table(counted({rec(10, 100), rec(20, 200)})), 3, c.position, {{5, 4}, {50, 4}}));
    EXPECT_EQ(close_and_read(), c.expected) << c.position;
    EXPECT_TRUE(f_rec_ins_at(m, open_table(counted({rec(10, 100), rec(20, 200)})), 5, 0, 0, 50, 8, c.position));
    EXPECT_EQ(close_and_read(), c.expected) << c.position;
  }
}

// A zero id2 or byte is left out of the record, not stored as 0. The width is therefore 4 + 4,
// plus 4 for id2 and 1 for the byte: 8, 9, 12 or 13. Any disagreement with the width passed in is
// refused before the file changes.
TEST_F(CountedRecordsTest, InsertAtWritesOnlyThePresentFieldsAndWantsTheirWidth) {
  struct Case {
    int32_t id2;
    uint8_t byte;
    int width;
    Bytes record;
  };
  const Case cases[] = {
      {0, 0, 8, be(7, 4) + be(70, 4)},
      {0, 3, 9, be(7, 4) + be(3, 1) + be(70, 4)},
      {8, 0, 12, be(7, 4) + be(8, 4) + be(70, 4)},
      {8, 3, 13, be(7, 4) + be(8, 4) + be(3, 1) + be(70, 4)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(f_rec_ins_at(m, open_table(be(0, 4)), 7, c.id2, c.byte, 70, c.width, 1));
    EXPECT_EQ(close_and_read(), be(1, 4) + c.record) << c.width;
    EXPECT_FALSE(f_rec_ins_at(m, open_table(be(0, 4)), 7, c.id2, c.byte, 70, c.width + 1, 1));
    EXPECT_EQ(close_and_read(), be(0, 4)) << c.width;
  }
}

TEST_F(CountedRecordsTest, RemovalMovesTheTailDownAndLeavesTheLastRecordBehind) {
  struct Case {
    int32_t position;
    Bytes expected;
    bool done;
  };
  // The file keeps its 4 + 3 * 8 = 28 bytes after a removal. Taking out position 1 copies records
  // 2 and 3 one place down, so record 3 is there twice, and only the lowered count excludes the
  // second copy.
  const Bytes table = counted({rec(1, 10), rec(2, 20), rec(3, 30)});
  const Case cases[] = {
      {1, be(2, 4) + rec(2, 20) + rec(3, 30) + rec(3, 30), true},
      {2, be(2, 4) + rec(1, 10) + rec(3, 30) + rec(3, 30), true},
      {3, be(2, 4) + rec(1, 10) + rec(2, 20) + rec(3, 30), true},  // the last: only the count changes
      {0, table, false},
      {4, table, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f_rec_del_at(m, open_table(table), c.position, 8), c.done) << c.position;
    EXPECT_EQ(close_and_read(), c.expected) << c.position;
  }
}

TEST_F(CountedRecordsTest, RemovesByKeyAndGivesTheCountLeft) {
  const std::string path = table(counted({rec(1, 10), rec(4, 40), rec(9, 90), rec(12, 120)}));
  EXPECT_EQ(f_ndx_del1(m, path, {{9, 4}}, 8), 3);
  EXPECT_EQ(f_ndx_del1(m, path, {{5, 4}}, 8), 3);  // absent: nothing changes
  EXPECT_EQ(f_ndx_del1(m, path, {{1, 4}, {10, 4}}, 8), 2);
  EXPECT_EQ(f_ndx_del1(m, path, {{4, 4}, {41, 4}}, 8), 2);
  // Two removals moved the tail down twice, which leaves two stale copies of record 12 behind the
  // two that count.
  EXPECT_EQ(read_file("du1_1"), be(2, 4) + rec(4, 40) + rec(12, 120) + rec(12, 120) + rec(12, 120));
  EXPECT_EQ(f_ndx_ins_f(m, path, {{12, 4}, {120, 4}}, 8), 2);
  EXPECT_EQ(f_ndx_ins_f(m, path, {{2, 4}, {20, 4}}, 0), 0);
  // The insertion moves the tail up over the first stale copy, so the file does not grow.
  EXPECT_EQ(read_file("du1_1"), be(3, 4) + rec(2, 20) + rec(4, 40) + rec(12, 120) + rec(12, 120));
}

TEST_F(CountedRecordsTest, RemovalByAddressGivesTheValueOfTheEntry) {
  // du1c_1: phrase id 4, component 1, address 4.
  const auto entry = [](uint32_t id, uint32_t n, uint32_t at) { return be(id, 4) + be(n, 1) + be(at, 4); };
  write_user("du1c_1", counted({entry(0x2000001, 1, 4), entry(0x2000001, 2, 25), entry(0x2000002, 1, 46)}));
  const std::string path = path_of("du1c_1");
  // The arguments after the id and component are the widths of the three fields, 4, 1 and 4, and
  // then of the whole record, 9. The result is the address of the removed entry, here 25, or -1 if
  // there was none.
  EXPECT_EQ(f_ndx_del_adrs(m, path, 0x2000001, 2, 4, 1, 4, 9), 25);
  EXPECT_EQ(f_ndx_del_adrs(m, path, 0x2000001, 3, 4, 1, 4, 9), -1);
  EXPECT_EQ(read_file("du1c_1").substr(0, 4 + 2 * 9),
            counted({entry(0x2000001, 1, 4), entry(0x2000002, 1, 46)}));
}

TEST_F(CountedRecordsTest, RemovalThroughASharedSlotPointsItBackAtTheBuiltInFile) {
  write_main("d03_1", counted({be(1, 4) + be(1, 1) + be(0, 4)}));
  write_user("du03_1", counted({be(0x1000001, 4) + be(1, 1) + be(4, 4), be(0x1000002, 4) + be(1, 1) + be(30, 4)}));
  open_main({mf::d03_1});
  // The result is the number of records left in the user table.
  EXPECT_EQ(f_ndx_del_sw(m, m.path_user[uf::du03_1], m.path_main[mf::d03_1], mf::d03_1,
                         {{0x1000001, 4}, {1, 1}, {4, 4}}, 9),
            1);
  EXPECT_EQ(read_file("du03_1").substr(0, 13), counted({be(0x1000002, 4) + be(1, 1) + be(30, 4)}));
  EXPECT_EQ(be_read_at(m.fp_main[mf::d03_1], 0, 4), 1);  // the built-in table is in the slot again
  EXPECT_EQ(m.fp_parked[mf::d03_1], nullptr);
}

// The result alone cannot tell an unopened file from an absent key: f_ndx_ins_f gives 0 and
// f_ndx_del_adrs gives -1 in both cases. Only the message, which starts with the name of the
// called function, makes the difference.
TEST_F(CountedRecordsTest, FilesThatCannotBeOpenedAreReportedAndGiveTheResultOfAMissingKey) {
  const std::string missing = path_of("du03_8");
  EXPECT_EQ(f_ndx_ins_f(m, missing, {{1, 4}, {1, 1}, {1, 2}}, 0), 0);
  EXPECT_EQ(f_ndx_del1(m, missing, {{1, 4}}, 7), 0);
  EXPECT_EQ(f_ndx_del_adrs(m, missing, 1, 1, 4, 1, 2, 7), -1);
  const UnicodeString tail = u": File " + Utf8ToUnicode(missing) + u" cannot be opened.";
  EXPECT_EQ(messages(), (std::vector<UnicodeString>{u"f_ndx_ins_f" + tail, u"f_ndx_del1" + tail, u"f_ndx_del_adrs" + tail}));
}

TEST_F(CountedRecordsTest, ACountLargerThanTheFileIsReportedAndChangesNothing) {
  // A count of 1000 would need 4 + 8000 bytes, but the file has 20. Moving a tail by that count
  // would run past the end, so each operation must fail with the file still as it was.
  const Bytes damaged = be(1000, 4) + rec(1, 10) + rec(2, 20);
  EXPECT_FALSE(f_rec_del_at(m, open_table(damaged), 1, 8));
  EXPECT_EQ(close_and_read(), damaged);
  EXPECT_FALSE(f_rec_ins_key(m, open_table(damaged), 1001, 1, {{7, 4}, {70, 4}}));
  EXPECT_EQ(close_and_read(), damaged);
  EXPECT_EQ(f_ndx_find(m, open_table(damaged), {{7, 4}, {70, 4}}, 0), kRecordsFailed);
  EXPECT_EQ(close_and_read(), damaged);
  // kRecordsFailed keeps this failure apart from an ordinary count of records left.
  EXPECT_EQ(f_ndx_del1(m, table(damaged), {{2, 4}}, 8), kRecordsFailed);
  EXPECT_EQ(read_file("du1_1"), damaged);
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages()[0], u"f_rec_del_at: File " + Utf8ToUnicode(path_of("du1_1")) + u" cannot be read.");
  EXPECT_FALSE(f_rec_ins_key(m, nullptr, 1, 1, {{7, 4}}));
  EXPECT_FALSE(f_rec_del_at(m, nullptr, 1, 8));
}

TEST_F(CountedRecordsTest, AWriteThatFailsIsReportedAndReturned) {
  // A hook that returns false makes the write fail. The insertion inside f_ndx_find is done by
  // f_rec_ins_key, so the message carries that name while f_ndx_find passes the failure on.
  set_write_point_hook([](WriteKind, const std::string&) { return false; });
  EXPECT_EQ(f_ndx_find(m, open_table(counted({rec(10, 100)})), {{5, 4}, {50, 4}}, 0), kRecordsFailed);
  EXPECT_EQ(close_and_read(), counted({rec(10, 100)}));
  EXPECT_EQ(messages(), std::vector<UnicodeString>{u"f_rec_ins_key: File " + Utf8ToUnicode(path_of("du1_1")) +
                                                   u" cannot be written."});
}

}  // namespace
}  // namespace store_test
