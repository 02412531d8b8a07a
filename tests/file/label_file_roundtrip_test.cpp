// Every document of the catalogue reads back as it was written, and writing
// what was read gives the same bytes again.
#include <gtest/gtest.h>

#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using namespace qb::document;
using testing::fixedClock;
using testing::fixtureCatalogue;

class Catalogue : public ::testing::TestWithParam<testing::CatalogueDocument> {};

// The reader can open a label and still report errors through the prompts, so the two are checked
// apart. Both writes get the same fixed clock, because a differing time could change the bytes.
TEST_P(Catalogue, ReadsBackAndWritesTheSameBytes) {
  const LabelDocument& original = GetParam().document;
  const std::optional<std::string> image = writeLabelImage(original, fixedClock());
  ASSERT_TRUE(image);
  LabelDocument read;
  testing::ScriptedPrompts prompts;
  OpenOptions options;
  options.prompts = &prompts;
  ASSERT_TRUE(readLabelImage(*image, read, options).opened);
  EXPECT_TRUE(prompts.errors.empty());
  EXPECT_EQ(read.designHeader, original.designHeader);
  EXPECT_EQ(read.labelPage, original.labelPage);
  EXPECT_EQ(read.labelSettings, original.labelSettings);
  // This has to stop the test on a mismatch, since the loop below indexes both lists by the size
  // of the one read.
  ASSERT_EQ(read.objectList.size(), original.objectList.size());
  for (std::size_t i = 0; i < read.objectList.size(); ++i) {
    EXPECT_EQ(read.objectList[i], original.objectList[i])
        << "object " << i + 1 << " " << read.objectList[i].name;
  }
  // The checks above name the part or object that differs; this one catches a difference in
  // whatever they do not cover.
  EXPECT_EQ(read, original);
  EXPECT_EQ(writeLabelImage(read, fixedClock()), image);
}

INSTANTIATE_TEST_SUITE_P(LabelFile, Catalogue, ::testing::ValuesIn(fixtureCatalogue()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qb::file
