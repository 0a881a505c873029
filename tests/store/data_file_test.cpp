/*
 * Checks how handles on one file see changes: writes, growth and truncation through another
 * handle, a rewrite through the fixture, and opening with "wb". Each test prepares the file with
 * write_user, works on it through store handles and compares the contents. The first test looks at
 * the file while the handles are still open, so a write may not wait for store_close.
 */
#include "store/data_file.h"

#include <chrono>
#include <thread>

#include "store_fixture.h"

namespace store_test {
namespace {

class DataFileTest : public StoreTest {
 protected:
  // Asking for more bytes than remain gives a shorter result: 10 from the start of a 7-byte file
  // gives 7.
  Bytes read_at(DataHandle f, int64_t at, size_t n) {
    Bytes out(n, '\0');
    store_seek(f, at);
    out.resize(store_read(f, out.data(), n));
    return out;
  }
};

TEST_F(DataFileTest, HandlesOnOneFileShareWhatIsWrittenAndTheFileHoldsItAtOnce) {
  write_user("du8_1", "abcdef");
  DataHandle writer = store_open(path_of("du8_1"), "rb+");
  DataHandle reader = store_open(path_of("du8_1"), "rb");
  ASSERT_TRUE(store_seek(writer, 4));
  ASSERT_TRUE(store_write(writer, "XYZ", 3));  // past the old end: the file grows
  EXPECT_EQ(read_at(reader, 0, 10), "abcdXYZ");
  EXPECT_EQ(store_size(reader), 7);
  EXPECT_EQ(read_file("du8_1"), "abcdXYZ");
  DataHandle later = store_open(path_of("du8_1"), "rb");
  EXPECT_EQ(read_at(later, 2, 3), "cdX");
  EXPECT_TRUE(store_truncate(writer, 2));
  EXPECT_EQ(read_at(later, 0, 10), "ab");
  EXPECT_FALSE(store_write(reader, "q", 1));  // a read-only handle writes nothing
  for (DataHandle* h : {&writer, &reader, &later}) store_close(*h);
  EXPECT_EQ(read_file("du8_1"), "ab");
}

TEST_F(DataFileTest, AFileChangedByAnotherProgramIsReadAnewWhenItIsOpened) {
  write_user("du8_1", "first");
  DataHandle old_handle = store_open(path_of("du8_1"), "rb");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a later modification time
  // The new text has five bytes like the old one, so the size alone cannot show the change.
  write_user("du8_1", "other");
  DataHandle fresh = store_open(path_of("du8_1"), "rb");
  EXPECT_EQ(read_at(fresh, 0, 5), "other");
  EXPECT_EQ(read_at(old_handle, 0, 5), "other");  // the handles share one image
  store_close(fresh);
  store_close(old_handle);
}

TEST_F(DataFileTest, OpeningForWritingAfreshEmptiesAnExistingFile) {
  write_user("du8_1", "content");
  DataHandle f = store_open(path_of("du8_1"), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(store_size(f), 0);
  EXPECT_EQ(store_path(f), path_of("du8_1"));
  store_close(f);
  EXPECT_EQ(read_file("du8_1"), "");
}

}  // namespace
}  // namespace store_test
