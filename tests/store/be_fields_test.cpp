/*
 * Checks the reading and writing of big-endian integers of a chosen byte width. The reading tests
 * write bytes to a file, open it in its slot and read through m.fp_main. The writing test goes the
 * other way: it puts a value through a fresh handle, closes it and compares the file's bytes.
 */
#include "store/be_fields.h"

#include "store/data_file.h"
#include "store_fixture.h"

namespace store_test {
namespace {

class BeFieldsTest : public StoreTest {};

TEST_F(BeFieldsTest, ReadsBigEndianFieldsAndZerosPastTheEnd) {
  struct Case {
    Bytes bytes;
    int width;
    int32_t expected;
  };
  // FF at width 1 stays 255, with no sign extension; only a 4-byte field reaches the sign bit.
  const Case cases[] = {
      {"\xFF", 1, 255},
      {Bytes("\x01\x02", 2), 2, 258},
      {Bytes("\x80\x00\x00\x00", 4), 4, static_cast<int32_t>(0x80000000u)},
      {Bytes("\x12\x34\x56", 3), 3, 0x123456},
      {Bytes("\x01\x02", 2), 4, 0x01020000},  // short read: the missing bytes count as 0
      {"", 2, 0},
  };
  for (const Case& c : cases) {
    write_main("d8_0", c.bytes);
    open_main({mf::d8_0});
    EXPECT_EQ(f_get_be(m, c.width, m.fp_main[mf::d8_0]), c.expected) << c.width;
  }
}

// Each read leaves the handle after its field: 1 + 2 + 4 bytes use up all seven.
TEST_F(BeFieldsTest, FieldsReadOneAfterAnother) {
  write_main("d8_0", Bytes("\x01\x00\x02\x00\x00\x00\x03", 7));
  open_main({mf::d8_0});
  EXPECT_EQ(f_get_be(m, 1, m.fp_main[mf::d8_0]), 1);
  EXPECT_EQ(f_get_be(m, 2, m.fp_main[mf::d8_0]), 2);
  EXPECT_EQ(f_get_be(m, 4, m.fp_main[mf::d8_0]), 3);
}

TEST_F(BeFieldsTest, AnEmptyHandleReadsAsNoData) {
  EXPECT_EQ(f_get_be(m, 4, nullptr), 0);
  EXPECT_EQ(f_put_be(m, 7, 4, nullptr), 0);
}

TEST_F(BeFieldsTest, WritesTheLowBytesMostSignificantFirst) {
  struct Case {
    int32_t value;
    int width;
    Bytes expected;
    int result;
  };
  // 258 is 0x0102, so width 1 drops the 01 and still reports success.
  const Case cases[] = {
      {258, 2, Bytes("\x01\x02", 2), 1},
      {258, 1, "\x02", 1},
      {0x1000001, 4, Bytes("\x01\x00\x00\x01", 4), 1},
      {258, 0, "", 0},
  };
  for (const Case& c : cases) {
    DataHandle f = store_open(path_of("du8_1"), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f_put_be(m, c.value, c.width, f), c.result);
    store_close(f);
    EXPECT_EQ(read_file("du8_1"), c.expected) << c.value << "/" << c.width;
  }
}

}  // namespace
}  // namespace store_test
