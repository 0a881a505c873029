/*
 * Checks the searches over tables of fixed-width big-endian records that follow a four-byte count.
 * f_ndx_bsearch returns one value for one or two keys, or -1. f_ndx_bound works on runs of equal
 * keys: it either copies fields of the run into the lists of the main window and returns the run's
 * length, or returns the position for a new record. The fixtures write small sorted tables, open
 * them in their slots and wrap the long argument lists.
 */
#include "store/index_table.h"

#include "store_fixture.h"

namespace store_test {
namespace {

class IndexTableTest : public StoreTest {
 protected:
  // A table of (key1 4, key2 1, value 4) records, W = 9, at the given offset of d03_1.
  void write_pairs(const Bytes& prefix = "") {
    // The records have to be in order of key1 and then key2 for the search to work. In each of
    // them key2 is at byte 4 and the value at byte 5.
    write_main("d03_1", prefix + counted({
                                     be(10, 4) + be(1, 1) + be(100, 4),
                                     be(10, 4) + be(2, 1) + be(200, 4),
                                     be(20, 4) + be(1, 1) + be(300, 4),
                                     be(30, 4) + be(1, 1) + be(400, 4),
                                     be(30, 4) + be(2, 1) + be(500, 4),
                                     be(30, 4) + be(3, 1) + be(600, 4),
                                 }));
    open_main({mf::d03_1});
  }
  int32_t find(int32_t key1, int32_t key2, int32_t offset = 0) {
    return f_ndx_bsearch(m, key1, key2, m.fp_main[mf::d03_1], 4, 1, 4, 9, offset);
  }
};

TEST_F(IndexTableTest, FindsByOneOrTwoKeys) {
  write_pairs();
  struct Case {
    int32_t key1, key2, expected;
  };
  // The misses cover a key2 beyond its run, a key1 below the first and above the last, and one in
  // a gap.
  const Case cases[] = {
      {10, 1, 100}, {10, 2, 200}, {20, 1, 300}, {30, 3, 600}, {30, 2, 500},
      {10, 3, -1},  {5, 1, -1},   {40, 1, -1},  {25, 1, -1},  {30, 4, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(find(c.key1, c.key2), c.expected) << c.key1 << "/" << c.key2;
}

TEST_F(IndexTableTest, WithoutKey2TheValueFollowsKey1) {
  // The filler brings each record to 4 + 4 + 41 = 49 bytes, which has to agree with m.w_d1_0.
  write_main("d1_0", counted({be(3, 4) + be(33, 4) + Bytes(41, 'x'), be(7, 4) + be(77, 4) + Bytes(41, 'y')}));
  open_main({mf::d1_0});
  EXPECT_EQ(f_ndx_bsearch(m, 7, 0, m.fp_main[mf::d1_0], 4, 0, 4, m.w_d1_0, 0), 77);
  EXPECT_EQ(f_ndx_bsearch(m, 3, 0, m.fp_main[mf::d1_0], 4, 0, 4, m.w_d1_0, 0), 33);
  EXPECT_EQ(f_ndx_bsearch(m, 4, 0, m.fp_main[mf::d1_0], 4, 0, 4, m.w_d1_0, 0), -1);
}

TEST_F(IndexTableTest, SearchesATableAtABaseOffset) {
  write_pairs(Bytes(13, '\x7F'));
  EXPECT_EQ(find(20, 1, 13), 300);
  // Offset 0 takes four filler bytes as the count, 0x7F7F7F7F, and the search must still end with
  // -1.
  EXPECT_EQ(find(20, 1, 0), -1);
}

TEST_F(IndexTableTest, EmptyTruncatedAndMissingTablesGiveNoValue) {
  EXPECT_EQ(f_ndx_bsearch(m, 1, 0, nullptr, 4, 0, 4, 8, 0), -1);
  write_main("d03_1", be(0, 4));
  open_main({mf::d03_1});
  EXPECT_EQ(find(0, 0), -1);
  // A count far larger than the file: the records past the end read as zeros, nothing crashes.
  write_main("d03_1", be(0x7FFFFFFF, 4) + be(10, 4) + be(1, 1) + be(100, 4));
  open_main({mf::d03_1});
  // Record 1 holds the wanted keys, yet -1 is expected: the zeros past the end compare below 10,
  // so they do not lead back to it.
  EXPECT_EQ(find(10, 1), -1);
  // Here the file is shorter than the count itself.
  write_main("d03_1", Bytes("\x00\x00", 2));
  open_main({mf::d03_1});
  EXPECT_EQ(find(10, 1), -1);
}

// Tables with runs of equal keys for f_ndx_bound. With insert 0, bound gives the run's length and
// fills the lists; with 1 it gives a position counted from 1.
class BoundTest : public StoreTest {
 protected:
  // Records of d2_2 layout (W 14): i_tan 4, i_mid 4, s_hen 2, address 4.
  void write_runs(const std::vector<uint32_t>& keys) {
    std::vector<Bytes> records;
    uint32_t n = 0;
    for (uint32_t k : keys) {
      ++n;
      // Apart from the key, the fields carry the record's number, so a copied value shows its
      // source: address 5003 can only come from record 3.
      records.push_back(be(k, 4) + be(1000 + n, 4) + be(0x0100 + n, 2) + be(5000 + n, 4));
    }
    write_main("d2_2", counted(records));
    open_main({mf::d2_2});
  }
  int32_t bound(uint32_t key, uint8_t sel, int insert) {
    return f_ndx_bound(m, m.fp_main[mf::d2_2], 0, static_cast<int32_t>(key), 4, 14, sel, insert);
  }
};

TEST_F(BoundTest, CopiesTheWholeRunInOrder) {
  write_runs({1, 2, 2, 2, 3, 5, 5});
  ASSERT_EQ(bound(2, 10, 0), 3);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(m.run_pos[c], c + 2);
    EXPECT_EQ(m.run_val[c], 5000 + c + 2);  // the 4 bytes at byte 10 of the record
  }
  // Selector 4 copies the field right after the key, i_mid, so records 6 and 7 give 1006 and 1007.
  EXPECT_EQ(bound(5, 4, 0), 2);
  EXPECT_EQ(m.run_val[0], 1006);
  EXPECT_EQ(m.run_val[1], 1007);
  EXPECT_EQ(bound(4, 4, 0), 0);
  EXPECT_EQ(bound(0, 4, 0), 0);
  EXPECT_EQ(bound(9, 4, 0), 0);
}

TEST_F(BoundTest, FieldSelectorChoosesTheCopiedFields) {
  write_runs({7});
  struct Case {
    uint8_t sel;
    int32_t num;
    uint8_t byte;
    int32_t val;
  };
  // After key1: i_mid 1001 (4), then 0x01 0x01 (s_hen), then the address 5001.
  const Case cases[] = {
      {105, 1001, 0x01, static_cast<int32_t>(0x01000013)},  // num, next byte, the 4 bytes after it
      {115, 1001, 0x01, -7},                                 // num and byte only
      {121, 1001, 0x01, -7},                                 // num, skip a byte, byte
  };
  for (const Case& c : cases) {
    // The marker -7 shows whether run_val was written; selectors 115 and 121 must leave it alone.
    m.run_val[0] = -7;
    ASSERT_EQ(bound(7, c.sel, 0), 1);
    EXPECT_EQ(m.run_num[0], c.num) << int(c.sel);
    EXPECT_EQ(m.run_byte[0], c.byte) << int(c.sel);
    EXPECT_EQ(m.run_val[0], c.val) << int(c.sel);
  }
}

TEST_F(BoundTest, InsertPositionGoesAfterTheRun) {
  write_runs({2, 4, 4, 4, 6});
  struct Case {
    uint32_t key;
    int32_t position;
  };
  // An equal key goes behind its run: 4 fills records 2 to 4, so the position is 5. A key above
  // the last gets the count plus one, here 6.
  const Case cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 5}, {5, 5}, {6, 6}, {9, 6}};
  for (const Case& c : cases) EXPECT_EQ(bound(c.key, 4, 1), c.position) << c.key;
  write_runs({});
  EXPECT_EQ(bound(3, 4, 1), 1);
}

TEST_F(BoundTest, KeysCompareUnsigned) {
  write_runs({1, 0x80000000u, 0x90000000u});
  // As a signed number this key is negative and would sort before 1, so the search would miss
  // record 3.
  EXPECT_EQ(bound(0x90000000u, 4, 0), 1);
  EXPECT_EQ(m.run_pos[0], 3);
}

TEST_F(BoundTest, ARunLongerThanTheListsIsCut) {
  write_runs(std::vector<uint32_t>(kRunListMax + 20, 3));
  // The returned length is cut as well, so a caller can use it to index the lists.
  EXPECT_EQ(bound(3, 4, 0), kRunListMax);
  EXPECT_EQ(m.run_pos[kRunListMax - 1], kRunListMax);
}

TEST(RunListCopy, CopiesTheCountedEntriesAndHoldsAnyCountInsideTheList) {
  std::array<int32_t, kRunListMax> list{};
  for (int i = 0; i < kRunListMax; ++i) list[static_cast<size_t>(i)] = i + 1;
  struct Case {
    int32_t count;
    size_t size;
  };
  // A negative count gives an empty copy, and one above the list's size gives the whole list.
  const Case cases[] = {{0, 0}, {3, 3}, {kRunListMax, kRunListMax}, {-1, 0}, {kRunListMax + 5, kRunListMax}};
  for (const Case& c : cases) {
    const std::vector<int32_t> copy = run_list_copy(list, c.count);
    ASSERT_EQ(copy.size(), c.size) << c.count;
    for (size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(copy[i], static_cast<int32_t>(i + 1)) << c.count;
  }
}

}  // namespace
}  // namespace store_test
