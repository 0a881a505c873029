// The word analysis on the sample dictionary as start-up opens it: the inflected forms that a user
// types lead to their headwords.
#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "search/ending_analysis.h"
#include "search/jp_deinflection.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"

namespace analysis_test {
namespace {

class AnalysisAfterStartUpTest : public SampleTest {};

TEST_F(AnalysisAfterStartUpTest, InflectedSampleWordsLeadToTheirHeadwords) {
  const std::pair<const char16_t*, const char16_t*> russian[] = {
      {u"столами", u"стол"}, {u"пишет", u"писать"}, {u"красивой", u"красивый"}};
  for (const auto& [form, headword] : russian) {
    ASSERT_EQ(f_gb_anal(m, form, 0), 1) << UnicodeToUtf8(form);
    EXPECT_EQ(headword_word(m, m.hit_ids[0]), headword);
  }

  const std::pair<const char16_t*, const char16_t*> japanese[] = {
      {u"食べた", u"食べる [たべる]"}, {u"行かない", u"行く [いく]"}, {u"高くて", u"高い [たかい]"}};
  for (const auto& [form, row] : japanese) {
    ASSERT_EQ(s_j_deinfl(m, form, 22), 1) << UnicodeToUtf8(form);
    EXPECT_EQ(list_items(m.lbWordSelect), std::vector<UnicodeString>{row});
  }
}

}  // namespace
}  // namespace analysis_test
