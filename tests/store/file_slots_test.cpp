/*
 * Checks s_fp_chg, which puts a handle on the user twin into a main slot, or the built-in file
 * back, depending on the path it is given. Readers of m.fp_main see whichever file was switched in
 * last, so a caller that needs the built-in file again has to switch back.
 */
#include "store/file_slots.h"

#include "store/be_fields.h"
#include "platform/dialogs.h"
#include "store/data_file.h"
#include "store_fixture.h"

namespace store_test {
namespace {

class FileSlotsTest : public StoreTest {
 protected:
  // The built-in file counts one record and the user file two, so the count alone tells which of
  // them is in the slot.
  void SetUp() override {
    write_main("d8_1", counted({be(1, 4) + be(0, 4)}));
    write_user("du8_1", counted({be(0x1000001, 4) + be(0, 4), be(0x1000002, 4) + be(3, 4)}));
    open_main({mf::d8_1});
  }
  int32_t count_in_slot() { return be_read_at(m.fp_main[mf::d8_1], 0, 4); }
};

TEST_F(FileSlotsTest, SwitchesToTheUserTwinAndBack) {
  EXPECT_EQ(s_fp_chg(m, m.path_user[uf::du8_1]), 0);
  EXPECT_EQ(count_in_slot(), 2);
  EXPECT_EQ(f_put_be(m, 2, 4, m.fp_main[mf::d8_1]), 1);  // the user file is open for writing
  s_fp_chg(m, m.path_main[mf::d8_1]);
  ASSERT_NE(m.fp_main[mf::d8_1], nullptr);
  EXPECT_EQ(store_tell(m.fp_main[mf::d8_1]), 0);
  EXPECT_EQ(count_in_slot(), 1);
  EXPECT_EQ(f_put_be(m, 2, 4, m.fp_main[mf::d8_1]), 0);  // the built-in file is read-only
}

TEST_F(FileSlotsTest, SwitchingToTheUserTwinTwiceFlushesItsWrites) {
  s_fp_chg(m, m.path_user[uf::du8_1]);
  store_seek(m.fp_main[mf::d8_1], 0);
  // With the position at 0 this overwrites the record count, so the reads below find 7 in place of
  // 2.
  f_put_be(m, 7, 4, m.fp_main[mf::d8_1]);
  s_fp_chg(m, m.path_user[uf::du8_1]);
  EXPECT_EQ(count_in_slot(), 7);
  s_fp_chg(m, m.path_main[mf::d8_1]);
  EXPECT_EQ(count_in_slot(), 1);
  EXPECT_EQ(m.fp_parked[mf::d8_1], nullptr);
  EXPECT_EQ(read_file("du8_1").substr(0, 4), be(7, 4));
}

TEST_F(FileSlotsTest, PathsOfNoSharedSlotChangeNothing) {
  const DataHandle before = m.fp_main[mf::d8_1];
  std::string upper = m.path_user[uf::du8_1];
  // The right path in capitals must not switch the slot: case counts in the comparison.
  upper.replace(upper.find("du8_1rr"), 7, "DU8_1RR");
  for (const std::string& path : {m.path_user[uf::du1_1], upper, std::string(), path_of("d05_0")}) {
    s_fp_chg(m, path);
    EXPECT_EQ(m.fp_main[mf::d8_1], before) << path;
    EXPECT_EQ(count_in_slot(), 1) << path;
  }
}

TEST_F(FileSlotsTest, AMissingUserFileIsReportedOnEverySwitchAndReadsAsNoData) {
  std::remove(m.path_user[uf::du8_1].c_str());
  ScriptedDialogs& dialogs = *TestDialogs();
  const UnicodeString message = u"s_fp_chg: File " + Utf8ToUnicode(m.path_user[uf::du8_1]) + u" cannot be opened.";
  for (int attempt = 1; attempt <= 2; ++attempt) {
    s_fp_chg(m, m.path_user[uf::du8_1]);
    EXPECT_EQ(m.fp_main[mf::d8_1], nullptr);
    EXPECT_EQ(count_in_slot(), 0);
    // ShownTexts keeps the earlier messages, so after the second attempt two equal texts are
    // expected, one for each switch to the missing file.
    EXPECT_EQ(dialogs.ShownTexts(), std::vector<UnicodeString>(static_cast<size_t>(attempt), message));
    s_fp_chg(m, m.path_main[mf::d8_1]);
    EXPECT_EQ(count_in_slot(), 1);
  }
}

}  // namespace
}  // namespace store_test
