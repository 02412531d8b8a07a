// The numbers of a label file are outside input: one that is not a number,
// or beyond what any label measures, reads as the nearest bound, so that
// drawing never meets a value its integer arithmetic cannot hold. Values a
// real label holds read back unchanged, and undo snapshots keep every value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "file/archive.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using namespace qb::document;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

TEST(FileNumbers, FloatsOutsideTheBoundReadAsTheBound) {
  struct Row {
    float stored;
    float read;
  };
  const Row rows[] = {
      {kNaN, 0.0f},
      {kInf, kLargestFileNumber},
      {-kInf, -kLargestFileNumber},
      {3e38f, kLargestFileNumber},
      {-2.5e9f, -kLargestFileNumber},
      {1234.5f, 1234.5f},
      {-0.01f, -0.01f},
      {kLargestFileNumber, kLargestFileNumber},
  };
  for (const Row& row : rows) EXPECT_EQ(boundedFileFloat(row.stored), row.read) << row.stored;
}

// A label holding hostile numbers opens with them bounded.
TEST(FileNumbers, AHostileLabelOpensWithItsNumbersBounded) {
  LayerEntry text = testing::objectOf(ObjectType::Text, 1);
  text.object.points = {DocPoint{kNaN, -kInf}, DocPoint{3e38f, 250.0f}};
  text.object.text().rotation = kMaxInt;
  text.object.text().font.escapement = kMinInt;
  text.object.text().areaWidth = kInf;
  LayerEntry barcode = testing::objectOf(ObjectType::Barcode, 1);
  barcode.object.barcode().symbology = barcode::Symbology::Ean13;
  barcode.object.barcode().rotation = kMinInt;
  barcode.object.barcode().barHeight = -3e38f;
  LabelDocument document = testing::documentWith({text, barcode});
  document.labelPage.width = kInf;
  document.labelPage.height = kNaN;
  document.labelPage.cornerSize = -1e20f;

  const std::optional<std::string> image = writeLabelImage(document, testing::fixedClock());
  ASSERT_TRUE(image);
  LabelDocument read;
  ASSERT_TRUE(readLabelImage(*image, read, {}).opened);
  ASSERT_EQ(read.objectList.size(), 2u);
  const LabelObject& t = read.objectList[0].object;
  EXPECT_EQ(t.points[0].x, 0.0f);
  EXPECT_EQ(t.points[0].y, -kLargestFileNumber);
  EXPECT_EQ(t.points[1].x, kLargestFileNumber);
  EXPECT_EQ(t.points[1].y, 250.0f);
  EXPECT_EQ(t.text().rotation, static_cast<std::int32_t>(kLargestFileNumber));
  EXPECT_EQ(t.text().font.escapement, -static_cast<std::int32_t>(kLargestFileNumber));
  EXPECT_EQ(t.text().areaWidth, kLargestFileNumber);
  EXPECT_EQ(read.objectList[1].object.barcode().rotation, -static_cast<std::int32_t>(kLargestFileNumber));
  EXPECT_EQ(read.objectList[1].object.barcode().barHeight, -kLargestFileNumber);
  EXPECT_EQ(read.labelPage.width, kLargestFileNumber);
  EXPECT_EQ(read.labelPage.height, 0.0f);
  EXPECT_EQ(read.labelPage.cornerSize, -kLargestFileNumber);

  // Bounded once, the label settles: saving and opening it again changes nothing.
  const std::optional<std::string> again = writeLabelImage(read, testing::fixedClock());
  ASSERT_TRUE(again);
  LabelDocument second;
  ASSERT_TRUE(readLabelImage(*again, second, {}).opened);
  EXPECT_EQ(second.objectList, read.objectList);
  EXPECT_EQ(second.labelPage, read.labelPage);
}

}  // namespace
}  // namespace qb::file
