// Counting the label's data bindings and its sources' records before a run,
// and the print quantity taken from a field.

#include "data/run/record_count.h"

#include <gtest/gtest.h>

#include "data/run/print_quantity.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using document::LabelDocument;

std::string linesOf(int n, const std::string& value = "1") {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += "r" + std::to_string(i) + "," + value + "\n";
  return lines;
}

TEST(DataBindings, CountsEveryKindOfBinding) {
  LabelDocument doc;
  EXPECT_EQ(hasDataBoundObjects(doc), 0);
  auto barcode = testing::barcodeObject("B", 20, 4);
  barcode.object.barcode().combinedElements = {testing::sourceElement(), testing::fixedElement("x"),
                                               testing::sourceElement()};
  auto hidden = testing::boundText("Hidden", "nowhere", "", 1);
  hidden.hidden = 1;
  doc.objectList = {barcode, hidden};
  EXPECT_EQ(hasDataBoundObjects(doc), 3);  // bound to a source that does not exist still counts
  doc.labelSettings.quantity.quantityFromField = 1;
  EXPECT_EQ(hasDataBoundObjects(doc), 4);

  doc.labelSettings.printHeader = 1;
  doc.labelSettings.header.kind = 2;  // a header file's objects start at 2
  EXPECT_EQ(hasDataBoundObjects(doc, 2), 3);
  doc.labelSettings.header.kind = 1;  // the header graphic is passed over
  doc.labelSettings.header.graphicName = "B";
  EXPECT_EQ(hasDataBoundObjects(doc, 2), 2);
}

class RecordCounting : public ::testing::Test {
 protected:
  testing::TempFolder folder;
};

TEST_F(RecordCounting, EverySourceCountedTheLastOneSetsTheQuantity) {
  LabelDocument doc;
  doc.objectList = {
      testing::sourceObject("A", testing::textSource(folder.write("a.csv", linesOf(100)), ",", 3)),
      testing::sourceObject("B", testing::textSource(folder.write("b.csv", linesOf(20)), ",", 3)),
      testing::sourceObject("R", testing::textSource("whatever", ",", 3, "3-7")),
      testing::boundText("T", "A", "", 1)};
  const CountReport report = countBoundSourceRecords(doc);
  EXPECT_TRUE(report.bound);
  EXPECT_TRUE(report.failedSources.empty());
  EXPECT_EQ(doc.objectList[0].object.dataSource().recordCount, 100);
  EXPECT_EQ(doc.objectList[1].object.dataSource().recordCount, 20);
  EXPECT_EQ(doc.objectList[2].object.dataSource().recordCount, 5);
  EXPECT_EQ(doc.labelSettings.labelQuantity, 5);
}

TEST_F(RecordCounting, NothingCountedWithoutBindings) {
  LabelDocument doc;
  doc.objectList = {
      testing::sourceObject("A", testing::textSource(folder.write("a.csv", linesOf(9)), ",", 3, "", 77))};
  doc.labelSettings.labelQuantity = 3;
  EXPECT_FALSE(countBoundSourceRecords(doc).bound);
  EXPECT_EQ(doc.objectList[0].object.dataSource().recordCount, 77);
  EXPECT_EQ(doc.labelSettings.labelQuantity, 3);
}

// A count that fails is reported and leaves the stored count alone.
TEST_F(RecordCounting, FailedCountIsReportedNotStored) {
  LabelDocument doc;
  doc.objectList = {
      testing::sourceObject("Good", testing::textSource(folder.write("a.csv", linesOf(4)), ",", 3)),
      testing::sourceObject("Lost", testing::textSource(folder.modelPath("gone.csv"), ",", 3, "", 50)),
      testing::sourceObject("Unset", document::DataSourceDef()), testing::boundText("T", "Good", "", 1)};
  const CountReport report = countBoundSourceRecords(doc);
  EXPECT_EQ(report.failedSources, std::vector<std::string>{"Lost"});
  EXPECT_EQ(doc.objectList[1].object.dataSource().recordCount, 50);
  EXPECT_EQ(doc.labelSettings.labelQuantity, 4);
}

TEST_F(RecordCounting, QuantityFromAField) {
  LabelDocument doc;
  const std::string csv = folder.write("q.csv", "a,2\nb,3\nc,0\n");
  doc.objectList = {
      testing::sourceObject("Q", document::DataSourceDef()),
      testing::sourceObject("Q", testing::textSource(csv, ",", 3)),
      testing::sourceObject("Z", testing::textSource(folder.write("z.csv", "a,0\nb,-4\n"), ",", 3))};
  auto& quantity = doc.labelSettings.quantity;
  quantity.quantityFromField = 1;
  quantity.copiesPerLabel = 5;
  quantity.sourceName = "Q";
  quantity.fieldName = "F2";
  EXPECT_EQ(computeQuantityFromSource(doc), 5);
  doc.objectList[1].object.dataSource().textFile.range = "2-3";
  EXPECT_EQ(computeQuantityFromSource(doc), 3);
  quantity.sourceName = "Z";
  EXPECT_EQ(computeQuantityFromSource(doc), -2);  // a total below 1
  EXPECT_EQ(quantity.copiesPerLabel, 5);
  quantity.sourceName = "gone";
  EXPECT_EQ(computeQuantityFromSource(doc), -1);
  EXPECT_EQ(quantity.quantityFromField, 0);
  EXPECT_EQ(quantity.copiesPerLabel, 1);

  document::QuantitySettings second;
  second.fieldName = "F2";
  EXPECT_EQ(checkQuantityField(doc, doc.objectList[1], second), file::QuantityCheck::Usable);
  EXPECT_EQ(checkQuantityField(doc, doc.objectList[2], second), file::QuantityCheck::NotUsable);
  auto lost = testing::sourceObject("L", testing::textSource(folder.modelPath("gone.csv"), ",", 3));
  EXPECT_EQ(checkQuantityField(doc, lost, second), file::QuantityCheck::Unreachable);
}

}  // namespace
}  // namespace qb::data
