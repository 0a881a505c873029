#include "store/counted_records.h"

#include "store/data_file.h"
#include "store_fixture.h"

namespace store_test {
namespace {

class CountedRecordsTest : public StoreTest {
 protected:
  // Opens du1_1 (a user-only index, W 8) "rb+" with the given records.
  DataHandle open_table(const Bytes& bytes) {
    write_user("du1_1", bytes);
    handle_ = store_open(path_of("du1_1"), "rb+");
    return handle_;
  }
  Bytes close_and_read() {
    store_close(handle_);
    return read_file("du1_1");
  }
  static Bytes rec(uint32_t id, uint32_t address) { return be(id, 4) + be(address, 4); }
  DataHandle handle_ = nullptr;
};

TEST_F(CountedRecordsTest, InsertsAtEveryPosition) {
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
    DataHandle f = open_table(counted({rec(10, 100), rec(20, 200)}));
    EXPECT_TRUE(f_rec_ins_key(m, f, 3, c.position, 5, 4, 50, 4));
    EXPECT_EQ(close_and_read(), c.expected) << c.position;
  }
  DataHandle f = open_table(be(0, 4));
  EXPECT_TRUE(f_rec_ins_key(m, f, 1, 1, 0x1000001, 4, 0, 4));
  EXPECT_EQ(close_and_read(), counted({rec(0x1000001, 0)}));
}

TEST_F(CountedRecordsTest, RemovalMovesTheTailDownAndLeavesTheLastRecordBehind) {
  struct Case {
    int32_t position;
    Bytes expected;
  };
  const Bytes table = counted({rec(1, 10), rec(2, 20), rec(3, 30)});
  const Case cases[] = {
      {1, be(2, 4) + rec(2, 20) + rec(3, 30) + rec(3, 30)},
      {2, be(2, 4) + rec(1, 10) + rec(3, 30) + rec(3, 30)},
      {3, be(2, 4) + rec(1, 10) + rec(2, 20) + rec(3, 30)},
      {0, table},  // outside 1..N: nothing changes
      {4, table},
  };
  for (const Case& c : cases) {
    f_rec_del_at(m, open_table(table), c.position, 8);
    EXPECT_EQ(close_and_read(), c.expected) << c.position;
  }
}

TEST_F(CountedRecordsTest, RemovesTheRecordWithTheGivenLeadingFields) {
  const Bytes table = counted({rec(1, 10), rec(4, 40), rec(9, 90), rec(12, 120)});
  DataHandle f = open_table(table);
  EXPECT_EQ(f_rec_del_key(m, f, 9, 4, 0, 0, 0, 0, 0, 0, 0, 0, 8), 3);
  EXPECT_EQ(f_rec_del_key(m, f, 5, 4, 0, 0, 0, 0, 0, 0, 0, 0, 8), 3);
  EXPECT_EQ(f_rec_del_key(m, f, 1, 4, 10, 4, 0, 0, 0, 0, 0, 0, 8), 2);
  EXPECT_EQ(f_rec_del_key(m, f, 4, 4, 41, 4, 0, 0, 0, 0, 0, 0, 8), 2);
  EXPECT_EQ(close_and_read(), be(2, 4) + rec(4, 40) + rec(12, 120) + rec(12, 120) + rec(12, 120));
}

TEST_F(CountedRecordsTest, ACountLargerThanTheFileChangesNothing) {
  const Bytes damaged = be(1000, 4) + rec(1, 10) + rec(2, 20);
  f_rec_del_at(m, open_table(damaged), 1, 8);
  EXPECT_EQ(close_and_read(), damaged);
  EXPECT_FALSE(f_rec_ins_key(m, open_table(damaged), 1001, 1, 7, 4, 70, 4));
  EXPECT_EQ(close_and_read(), damaged);
  EXPECT_EQ(f_rec_del_key(m, open_table(damaged), 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 8), 1000);
  EXPECT_EQ(close_and_read(), damaged);
  EXPECT_FALSE(f_rec_ins_key(m, nullptr, 1, 1, 7, 4));
  f_rec_del_at(m, nullptr, 1, 8);
}

}  // namespace
}  // namespace store_test
