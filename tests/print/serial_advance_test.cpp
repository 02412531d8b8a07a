#include "print/run/serial_advance.h"

#include <gtest/gtest.h>

#include "data/barcode_rules.h"
#include "data/serial_seeding.h"
#include "document/content_modes.h"

namespace qb::print {
namespace {

using document::ObjectType;

document::LayerEntry textSerial(const std::string& start, int step, bool carry) {
  document::LayerEntry entry;
  entry.object.setKind(ObjectType::Text);
  auto& text = entry.object.text();
  text.contentMode = static_cast<int>(document::TextContentMode::Serial);
  text.text = start;
  text.serial.step = step;
  text.serial.updateAfterPrint = carry ? 1 : 0;
  return entry;
}

document::LayerEntry eanSerial(const std::string& start, bool decrement) {
  document::LayerEntry entry;
  entry.object.setKind(ObjectType::Barcode);
  auto& code = entry.object.barcode();
  code.symbology = barcode::Symbology::Ean13;
  code.contentMode = static_cast<int>(document::BarcodeContentMode::Serial);
  code.data = start;
  code.serial.step = 1;
  code.serial.decrement = decrement ? 1 : 0;
  code.serial.updateAfterPrint = 1;
  return entry;
}

void runJob(document::LabelDocument& doc, int labels, const std::vector<int>& pages = {}) {
  data::seedAllSerialCounters(doc, data::defaultBarcodeRules());
  advanceSerialsAfterPrint(doc, labels, pages);
}

TEST(PrintSerialAdvance, CarriesOnAfterTheJob) {
  document::LabelDocument doc;
  doc.objectList.push_back(textSerial("A001", 1, true));
  doc.objectList.push_back(textSerial("B001", 1, false));
  runJob(doc, 25);
  EXPECT_EQ(doc.objectList[0].object.text().text, "A026");
  EXPECT_EQ(doc.objectList[1].object.text().text, "B001");
  EXPECT_EQ(doc.documentModified, 1);

  // Every fifth label starts again: 25 is a multiple, so the start stays.
  doc.objectList[0].object.text().text = "A001";
  doc.objectList[0].object.text().serial.thresholdOn = 1;
  doc.objectList[0].object.text().serial.threshold = 5;
  runJob(doc, 25);
  EXPECT_EQ(doc.objectList[0].object.text().text, "A001");
}

// Without a serial that carries on, the job changes nothing of the label:
// it is not marked modified, so closing it asks no question.
TEST(PrintSerialAdvance, NothingToCarryOnLeavesTheLabelUnchanged) {
  document::LabelDocument doc;
  doc.objectList.push_back(textSerial("B001", 1, false));
  document::LayerEntry fixed = textSerial("C001", 1, true);
  fixed.object.text().contentMode = static_cast<int>(document::TextContentMode::Fixed);
  doc.objectList.push_back(fixed);
  runJob(doc, 25);
  EXPECT_EQ(doc.objectList[0].object.text().text, "B001");
  EXPECT_EQ(doc.objectList[1].object.text().text, "C001");
  EXPECT_EQ(doc.documentModified, 0);
}

TEST(PrintSerialAdvance, PagesChosenAdvanceNothing) {
  document::LabelDocument doc;
  doc.objectList.push_back(textSerial("A001", 1, true));
  runJob(doc, 25, {2, 3});
  EXPECT_EQ(doc.objectList[0].object.text().text, "A001");
  EXPECT_EQ(doc.documentModified, 0);
}

TEST(PrintSerialAdvance, EanValuesGetTheirCheckDigit) {
  document::LabelDocument doc;
  doc.objectList.push_back(eanSerial("6901234567892", false));
  runJob(doc, 10);
  // 690123456789 + 10 = 690123456799, check digit 1.
  EXPECT_EQ(doc.objectList[0].object.barcode().data, "6901234567991");

  doc.objectList[0] = eanSerial("0000000000017", true);
  runJob(doc, 5);
  const std::string& below = doc.objectList[0].object.barcode().data;
  EXPECT_EQ(below.substr(0, 13), std::string(13, '0'));
  EXPECT_EQ(below.size(), 14u);

  doc.objectList[0] = textSerial("0003", 1, true);
  doc.objectList[0].object.text().serial.decrement = 1;
  runJob(doc, 9);
  EXPECT_EQ(doc.objectList[0].object.text().text, "0");
}

}  // namespace
}  // namespace qb::print
