#include "tools/dictbuild/writer.h"

#include <gtest/gtest.h>

#include "store/be_fields.h"
#include "tools/dictbuild/encode.h"

namespace dictbuild {
namespace {

int32_t be_at(const std::string& bytes, size_t offset, int width) {
  return be_get(reinterpret_cast<const uint8_t*>(bytes.data()) + offset, width);
}

TEST(WriterTest, WritesEveryBuiltInFile) {
  Dictionary d;
  d.add(RuHeadword{.text = u"сто'л", .pos = 1});
  const auto files = build_files(d);
  EXPECT_EQ(files.size(), 40u);
  EXPECT_EQ(be_at(files.at("d1_0"), 0, 4), 1);
  EXPECT_EQ(files.at("d1_0").size(), 4u + 49u);
  EXPECT_EQ(files.at("d1_3"), std::string(4, '\0'));
}

}  // namespace
}  // namespace dictbuild
