#include <gtest/gtest.h>

#include "barcode/linear/check_digits.h"
#include "data/label_content.h"
#include "support/label_builder.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using Labels = std::vector<std::vector<std::string>>;
using namespace testing;

std::string firstLabelOf(LabelDocument& doc, const std::vector<DataRow>& rows = {DataRow{}}) {
  return runLabels(doc, rows, 1).at(0).at(0);
}

TEST(DataLinearContent, DataSourceValuesAreCompleted) {
  const std::string upcE = "123456" + barcode::computeCheckDigit(barcode::Symbology::UpcE, "123456", 0);
  struct Row {
    int line;
    barcode::Symbology symbology;
    const char* value;
    std::string expected;
  };
  const Row rows[] = {
      {__LINE__, barcode::Symbology::Ean13, "690200000098", "6902000000988"},
      {__LINE__, barcode::Symbology::Ean13, "6902000000988", "6902000000988"},
      {__LINE__, barcode::Symbology::Ean13, "69020000009", "69020000009"},
      {__LINE__, barcode::Symbology::Ean8, "9638507", "96385074"},
      {__LINE__, barcode::Symbology::UpcA, "03600029145", "036000291452"},
      {__LINE__, barcode::Symbology::UpcE, "123456", upcE},
      {__LINE__, barcode::Symbology::UpcE1, "123456",
       "123456" + barcode::computeCheckDigit(barcode::Symbology::UpcE1, "123456", 0)},
      {__LINE__, barcode::Symbology::Code128C, "12345", "012345"},
      {__LINE__, barcode::Symbology::Code128C, "123456", "123456"},
      // GS1-128 C keeps odd-length data; its encoder changes code set for the
      // last digit instead.
      {__LINE__, barcode::Symbology::Gs1128C, "12345", "12345"},
      {__LINE__, barcode::Symbology::Gs1128C, "123456", "123456"},
      {__LINE__, barcode::Symbology::Code128B, "abc", "abc"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    LabelDocument doc;
    doc.objectList = {barcodeObject("B1", barcode::storedCode(row.symbology), 1)};
    EXPECT_EQ(firstLabelOf(doc, {DataRow{{row.value}, {}}}), row.expected);
  }
}

TEST(DataLinearContent, SupervisionCodePrefixComesLast) {
  struct Row {
    int line;
    const char* data;
    const char* prefix;
    const char* suffix;
    const char* expected;
  };
  const Row rows[] = {
      {__LINE__, "12345678901234567890", "", "", "2112345678901234567890"},
      {__LINE__, "123456789012345678", "9", "0", "2191234567890123456780"},
      {__LINE__, "1234567890123456789", "", "", "1234567890123456789"},
      {__LINE__, "1234567890123456789012", "", "", "1234567890123456789012"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    LabelDocument doc;
    doc.objectList = {barcodeObject("B1", 35, 0, row.data)};
    document::BarcodeSettings& b = doc.objectList[0].object.barcode();
    b.affixOn = *row.prefix != 0;
    b.prefix = row.prefix;
    b.suffix = row.suffix;
    EXPECT_EQ(firstLabelOf(doc), row.expected);
  }
}

TEST(DataLinearContent, SerialEanGetsFreshCheckDigitAndKeepsItsAddOn) {
  struct Row {
    int line;
    const char* data;
    int addOn;  // -1 off, 0 two digits, 1 five digits
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {__LINE__, "6902000000988", -1, {"6902000000988", "6902000000995", "6902000001008"}},
      {__LINE__, "690200000098812", 0, {"690200000098812", "690200000099512", "690200000100812"}},
      {__LINE__, "690200000098812345", 1, {"690200000098812345", "690200000099512345", "690200000100812345"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    LabelDocument doc;
    doc.objectList = {barcodeObject("B1", 24, 2, row.data)};
    document::BarcodeSettings& b = doc.objectList[0].object.barcode();
    b.serial = decimalSerial(1);
    b.options.eanUpc.addOnOn = row.addOn >= 0;
    b.options.eanUpc.addOnLength = row.addOn;
    Labels labels = runLabels(doc, std::vector<DataRow>(3), 1);
    std::vector<std::string> firsts;
    for (const auto& label : labels) firsts.push_back(label[0]);
    EXPECT_EQ(firsts, row.expected);
  }
}

TEST(DataLinearContent, SerialGs1GetsItsRangeCheckDigitRecomputed) {
  LabelDocument doc;
  doc.objectList = {barcodeObject("B1", 43, 2, "0109506000134352"), barcodeObject("B2", 43, 2, "1012345")};
  doc.objectList[0].object.barcode().gs1Layout = "2-14";
  doc.objectList[0].object.barcode().serial = decimalSerial(1);
  doc.objectList[1].object.barcode().gs1Layout = "2-5";
  doc.objectList[1].object.barcode().serial = decimalSerial(1);
  EXPECT_EQ(runLabels(doc, std::vector<DataRow>(2), 1),
            (Labels{{"0109506000134352", "1012345"}, {"0109506000134369", "1012346"}}));
}

TEST(DataLinearContent, InputAtPrintAndCountingDown) {
  LabelDocument doc;
  doc.objectList = {barcodeObject("B1", 16, 3, "stored"), barcodeObject("B2", 24, 2, "0000000000017")};
  doc.objectList[0].object.barcode().inputPrompt.typedValue = "typed";
  doc.objectList[1].object.barcode().serial = decimalSerial(1);
  doc.objectList[1].object.barcode().serial.decrement = 1;
  EXPECT_EQ(runLabels(doc, std::vector<DataRow>(3), 1, OutputDevice::Printer),
            (Labels{{"typed", "0000000000017"}, {"typed", "0000000000000"}, {"typed", "(skip)"}}));
  EXPECT_EQ(runLabels(doc, {DataRow{}}, 1, OutputDevice::Preview)[0][0], "stored");
}

}  // namespace
}  // namespace qb::data
