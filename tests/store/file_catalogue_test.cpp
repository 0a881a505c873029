/*
 * Checks the tables that tie file slots to names, paths and user twins. The tests walk the main
 * and user slots by number and compare the entries with fixed lists and counts, so a change to the
 * shared, opened or pathless files needs new expectations here.
 */
#include "store/file_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FileCatalogue, StoredNamesAreSevenCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"d03_0", "d03_0rr"}, {"d1_0", "d1_0rrr"}, {"d681_0", "d681_0r"}, {"du681_0", "du681_0"}, {"du1_0", "du1_0rr"}};
  // The base is filled up with r to seven characters: d1_0 has four and gets three, while du681_0
  // has seven and stays as it is.
  for (const auto& [base, stored] : cases) EXPECT_EQ(stored_name(base), stored);
  EXPECT_EQ(data_file_path("/inst/", "d8_2"), "/inst/voice/d8_2rrr.mp3");
}

TEST(FileCatalogue, TheSharedSlotsPairEachBuiltInFileWithItsUserTwin) {
  const std::set<std::string> shared = {"d03_0", "d03_1", "d03_2", "d04_0",  "d04_1",  "d1_0",   "d1_2",  "d1b_0",
                                        "d1c_0", "d1c_3", "d61_0", "d61_2",  "d61_3",  "d681_0", "d681_1", "d681_2",
                                        "d682_0", "d682_1", "d682_2", "d8_0", "d8_1",   "d8_2"};
  std::set<std::string> found;
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const MainFileEntry& e = main_file_entry(slot);
    if (e.user_twin < 0) continue;
    found.insert(e.base);
    const UserFileEntry& twin = user_file_entry(e.user_twin);
    // The twin has du in place of the leading d, so d8_1 pairs with du8_1.
    EXPECT_EQ(std::string(twin.base), "du" + std::string(e.base).substr(1));
    EXPECT_EQ(twin.main_twin, slot);
    EXPECT_EQ(twin.width, e.width) << e.base;
  }
  EXPECT_EQ(found, shared);
  for (int slot = 0; slot < uf::kCount; ++slot) {
    // The links are followed from the user side too, so a user entry cannot name a main slot that
    // does not point back.
    const int twin = user_file_entry(slot).main_twin;
    if (twin >= 0) {
      EXPECT_EQ(main_file_entry(twin).user_twin, slot) << user_file_entry(slot).base;
    }
  }
}

TEST(FileCatalogue, StartUpOpensThirtyFiveFilesAndNamesTheRest) {
  int opened = 0;
  std::set<std::string> no_path;
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const MainFileEntry& e = main_file_entry(slot);
    opened += e.use == MainUse::opened;
    if (e.use == MainUse::no_path) no_path.insert(e.base);
  }
  EXPECT_EQ(opened, 35);
  EXPECT_EQ(no_path, (std::set<std::string>{"d1_p1", "d3c_0", "d3c_1", "d681_3", "d682_3"}));
  int user_paths = 0;
  // An empty base marks a user slot without a path.
  for (int slot = 0; slot < uf::kCount; ++slot) user_paths += *user_file_entry(slot).base != '\0';
  EXPECT_EQ(user_paths, 45);
  EXPECT_EQ(main_slot_of("d53_0"), mf::d53_0);
  EXPECT_EQ(user_slot_of("du8_9"), uf::du8_9);
  EXPECT_EQ(user_slot_of(""), -1);
}

}  // namespace
