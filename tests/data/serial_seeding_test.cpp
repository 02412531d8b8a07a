#include "data/serial_seeding.h"

#include <gtest/gtest.h>

#include "support/label_builder.h"

namespace qb::data {
namespace {

using document::BarcodeSettings;
using document::LabelDocument;
using namespace testing;

std::string normalised(BarcodeSettings b, const std::string& data, std::int32_t* flag = nullptr) {
  std::int32_t cut = -1;
  std::string t = normaliseBarcodeStartText(data, b, defaultBarcodeRules(), cut);
  if (flag) *flag = cut;
  return t;
}

TEST(DataSerialSeeding, BarcodeStartTexts) {
  BarcodeSettings ean;
  ean.symbology = barcode::Symbology::Ean13;
  EXPECT_EQ(normalised(ean, "6902000000988"), "690200000098");
  ean.options.eanUpc.addOnOn = 1;
  EXPECT_EQ(normalised(ean, "690200000098812"), "690200000098");
  ean.options.eanUpc.addOnLength = 1;
  EXPECT_EQ(normalised(ean, "690200000098812345"), "690200000098");
  EXPECT_EQ(normalised(ean, "123"), "");

  BarcodeSettings gs1;
  gs1.symbology = barcode::Symbology::Gs1128Multi;
  gs1.gs1Layout = "2-14";
  std::int32_t flag = -1;
  EXPECT_EQ(normalised(gs1, "0109506000134352", &flag), "010950600013435");
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(normalised(gs1, "1009506000134352", &flag), "1009506000134352");
  EXPECT_EQ(flag, 0);

  BarcodeSettings full;
  full.symbology = barcode::Symbology::Code39Extended;
  EXPECT_EQ(normalised(full, "<STX>12"), "<STX>12");
  full.hideControlTokens = 1;
  EXPECT_EQ(normalised(full, "<STX>12"),
            "\x02"
            "12");

  BarcodeSettings other;
  other.symbology = barcode::Symbology::Code128B;
  other.hideControlTokens = 1;  // Code 128 B with marks hidden
  EXPECT_EQ(normalised(other, "<STX>1"),
            "\x02"
            "1");
  other.symbology = barcode::Symbology::Code39;
  EXPECT_EQ(normalised(other, "<STX>1"), "<STX>1");
}

TEST(DataSerialSeeding, InternalSerialMarksOnlyTheNamedObject) {
  LabelDocument doc;
  doc.objectList = {textObject("T1", 2, "1"), textObject("T2", 2, "1"), textObject("T3", 6)};
  doc.objectList[0].object.alias = "lot";
  doc.objectList[2].object.text().combinedElements = {serialElement("1"), fixedElement("x"),
                                                      serialElement("5")};
  doc.labelSettings.quantity.internalSerial = 1;
  doc.labelSettings.quantity.serialObjectName = "T1";
  seedAllSerialCounters(doc, defaultBarcodeRules());
  EXPECT_EQ(doc.objectList[0].object.text().serial.internalSerial, 0)
      << "an aliased object is named name(alias)";

  resetSerialRunState(doc);
  doc.labelSettings.quantity.serialObjectName = "T1(lot)";
  seedAllSerialCounters(doc, defaultBarcodeRules());
  EXPECT_EQ(doc.objectList[0].object.text().serial.internalSerial, 1);
  EXPECT_EQ(doc.objectList[1].object.text().serial.internalSerial, 0);

  resetSerialRunState(doc);
  doc.labelSettings.quantity.serialObjectName = "T3";
  seedAllSerialCounters(doc, defaultBarcodeRules());
  const auto& list = doc.objectList[2].object.text().combinedElements;
  EXPECT_EQ(list[0].serial.runReserved2, 1);
  EXPECT_EQ(list[2].serial.runReserved2, 1);
  EXPECT_TRUE(list[0].serial.counter.initialised);
  EXPECT_FALSE(list[1].serial.counter.initialised) << "only serial elements are seeded";

  doc.labelSettings.quantity.internalSerial = 0;
  resetSerialRunState(doc);
  seedAllSerialCounters(doc, defaultBarcodeRules());
  EXPECT_EQ(list[0].serial.runReserved2, 0);
}

TEST(DataSerialSeeding, SeedingAndResetting) {
  LabelDocument doc;
  doc.objectList = {textObject("T1", 2, "A7"), barcodeObject("B1", 24, 2, "6902000000988"),
                    code2dObject("Q1", 2, "<STX>9"), textObject("T2", 6)};
  doc.objectList[0].hidden = 1;  // hidden objects are seeded like any other
  doc.objectList[3].object.text().combinedElements = {serialElement("1f"), serialElement("0")};
  std::vector<SerialSeedFailure> failures = seedAllSerialCounters(doc, defaultBarcodeRules());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].objectIndex, 4);
  EXPECT_EQ(failures[0].element, 0);
  EXPECT_EQ(failures[0].startText, "1f");

  EXPECT_TRUE(doc.objectList[0].object.text().serial.counter.initialised);
  EXPECT_EQ(doc.objectList[0].object.text().serial.alphabet, "0123456789");
  EXPECT_EQ(doc.objectList[1].object.barcode().serial.counter.startText, "690200000098");
  EXPECT_EQ(doc.objectList[2].object.code2d().serial.counter.prefix, "<STX>")
      << "codes count their text as typed";
  EXPECT_EQ(doc.objectList[1].object.barcode().data, "6902000000988")
      << "the object's own data is not changed";

  doc.objectList[0].object.text().serial.wrapBase = 4;
  doc.objectList[3].object.text().combinedElements[1].serial.wrapBase = 2;
  resetSerialRunState(doc);
  EXPECT_FALSE(doc.objectList[0].object.text().serial.counter.initialised);
  EXPECT_EQ(doc.objectList[0].object.text().serial.wrapBase, 0);
  EXPECT_FALSE(doc.objectList[3].object.text().combinedElements[1].serial.counter.initialised);
  EXPECT_EQ(doc.objectList[3].object.text().combinedElements[1].serial.wrapBase, 0);
}

}  // namespace
}  // namespace qb::data
