#include <gtest/gtest.h>

#include "document/label_document.h"

namespace qb::document {
namespace {

// The starting values the label-file reader and the tool defaults rely on.
TEST(DocumentRecords, FreshRecordsHoldTheirTemplateValues) {
  const LabelObject object;
  EXPECT_EQ(object.text().font.size, 9);
  EXPECT_EQ(object.text().font.face, "\xCB\xCE\xCC\xE5");
  EXPECT_EQ(object.text().faceDetails.faceName, std::string(33, '\0'));
  EXPECT_EQ(object.text().combinedElements.size(), 1u);
  EXPECT_EQ(object.text().multiColour.colours, std::vector<std::int32_t>{0});
  EXPECT_EQ(object.barcode().combinedElements.size(), 1u);
  EXPECT_EQ(object.code2d().outerBox.size(), 3u);
  EXPECT_EQ(object.gradient().colours, (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(object.polygon().vertices, std::vector<DocPoint>{DocPoint{}});
  EXPECT_EQ(object.curve().points.size(), 1u);
  EXPECT_EQ(object.paragraph().lines, std::vector<std::string>{""});
  EXPECT_EQ(object.dataSource().fieldNames.size(), 1u);
  EXPECT_EQ(object.dataSource().access.fieldNumbers, std::vector<std::int32_t>{0});
  EXPECT_EQ(object.text().serial.counter.one, 1);
  EXPECT_EQ(LabelSettings{}.quantity.copiesPerLabel, 1);
}

TEST(DocumentRecords, CopiesAreDeepAndCompareByValue) {
  LayerEntry a;
  a.object.setKind(ObjectType::Text);
  a.object.text().combinedElements[0].source.conversion.alphabet = "XYZ";
  LayerEntry b = a;
  EXPECT_EQ(a, b);
  b.object.text().combinedElements[0].source.conversion.alphabet = "ABC";
  EXPECT_NE(a, b);
  EXPECT_EQ(a.object.text().combinedElements[0].source.conversion.alphabet, "XYZ");
}

TEST(DocumentRecords, DesignHeaderFieldsChangeOnlyWhatIsGiven) {
  DesignHeader header;
  header.workName = "name";
  header.modifiedTime = "then";
  DesignHeaderFields stamp;
  stamp.fileTag = kFileTag;
  stamp.formatVersion = kFormatVersion;
  stamp.trailerMark = kTrailerMark;
  stamp.buildStamp = kBuildStamp;
  setDesignHeaderFields(header, stamp);
  EXPECT_EQ(header.fileTag, "Quilbar");
  EXPECT_EQ(header.formatVersion, 9.0f);
  EXPECT_EQ(header.trailerMark, 1586898);
  EXPECT_EQ(header.buildStamp, 190312);
  EXPECT_EQ(header.workName, "name");
  EXPECT_EQ(header.modifiedTime, "then");
}

}  // namespace
}  // namespace qb::document
