#include <gtest/gtest.h>

#include "data/label_content.h"
#include "platform/text.h"
#include "support/label_builder.h"

namespace qb::data {
namespace {

using document::CombinedElement;
using document::LabelDocument;
using Labels = std::vector<std::vector<std::string>>;
using namespace testing;

document::LayerEntry combinedText(const std::string& name, std::vector<CombinedElement> elements) {
  document::LayerEntry entry = textObject(name, 6);
  entry.object.text().combinedElements = std::move(elements);
  return entry;
}

std::vector<std::string> firstEntries(const Labels& labels) {
  std::vector<std::string> out;
  for (const auto& label : labels) out.push_back(label.at(0));
  return out;
}

struct SerialElementCase {
  int line;
  const char* start;
  int step;
  bool internalSerial;
  bool decrement;
  int threshold;
  int rows;
  int copies;
  std::vector<std::string> expected;
};

TEST(DataCombinedEvaluation, SerialElements) {
  const SerialElementCase cases[] = {
      {__LINE__, "001", 1, true, false, 0, 2, 3, {"A001B", "A002B", "A003B", "A001B", "A002B", "A003B"}},
      {__LINE__, "001", 1, false, false, 0, 2, 3, {"A001B", "A001B", "A001B", "A002B", "A002B", "A002B"}},
      {__LINE__, "001", 1, true, false, 3, 1, 6, {"A001B", "A002B", "A003B", "A001B", "A002B", "A003B"}},
      {__LINE__, "001", 1, true, false, 1, 1, 4, {"A001B", "A002B", "A003B", "A004B"}},
      {__LINE__, "0", 2, true, false, 5, 1, 6, {"A0B", "A2B", "A4B", "A6B", "A8B", "A0B"}},
      {__LINE__, "5", 1, true, true, 0, 1, 7, {"A5B", "A4B", "A3B", "A2B", "A1B", "A0B", "(skip)"}},
  };
  for (const SerialElementCase& c : cases) {
    SCOPED_TRACE(c.line);
    CombinedElement serial = serialElement(c.start, c.step, c.internalSerial);
    serial.serial.decrement = c.decrement;
    serial.serial.thresholdOn = c.threshold > 0;
    serial.serial.threshold = c.threshold;
    LabelDocument doc;
    doc.objectList = {combinedText("C1", {fixedElement("A"), serial, fixedElement("B")})};
    EXPECT_EQ(firstEntries(runLabels(doc, std::vector<DataRow>(c.rows), c.copies)), c.expected);
  }
}

TEST(DataCombinedEvaluation, SourceFieldsAndTheirMarkers) {
  struct Row {
    int line;
    const char* value;
    bool allowEmpty;
    int processing;  // data processing mode of the element
    const char* expected;
  };
  const Row rows[] = {
      {__LINE__, "v", false, 0, "[v]"},         {__LINE__, "v", false, 3, "[V]"},
      {__LINE__, "", false, 0, "(skip)"},       {__LINE__, "(skip)", false, 0, "(skip)"},
      {__LINE__, "(stop)", false, 0, "(stop)"}, {__LINE__, "", true, 0, "[]"},
      {__LINE__, "(skip)", true, 0, "[]"},      {__LINE__, "(stop)", true, 0, "[]"},
      {__LINE__, "", true, 5, "[零]"},  // a rule can make something of the empty text
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    CombinedElement source = sourceElement(row.allowEmpty);
    source.source.processing.mode = row.processing;
    LabelDocument doc;
    doc.objectList = {combinedText("C1", {fixedElement("["), source, fixedElement("]")})};
    DataRow data{{}, {{"", row.value, ""}}};
    EXPECT_EQ(runLabels(doc, {data}, 1)[0][0], platform::gbk(row.expected));
  }
}

TEST(DataCombinedEvaluation, SourceValueAsSerialStartCountsCopies) {
  CombinedElement source = sourceElement();
  source.source.asSerialStart = 1;
  source.source.conversion.step = 1;
  LabelDocument doc;
  doc.objectList = {combinedText("C1", {source})};
  std::vector<DataRow> rows = {DataRow{{}, {{"100"}}}, DataRow{{}, {{"200"}}}};
  EXPECT_EQ(firstEntries(runLabels(doc, rows, 3)),
            (std::vector<std::string>{"100", "101", "102", "200", "201", "202"}));

  doc.objectList[0].object.text().combinedElements[0].source.conversion.decrement = 1;
  rows = {DataRow{{}, {{"1"}}}};
  EXPECT_EQ(firstEntries(runLabels(doc, rows, 3)), (std::vector<std::string>{"1", "0", "(skip)"}));
}

TEST(DataCombinedEvaluation, DatesTimesCheckDigitsAndControlSymbols) {
  CombinedElement date;
  date.kind = 4;
  date.date = {3, 1};
  CombinedElement time;
  time.kind = 5;
  time.time = {1, 60};
  CombinedElement check;
  check.kind = 6;
  check.checkMethod = 0;
  CombinedElement control;
  control.kind = 7;
  control.controlSymbol = 28;
  CombinedElement unknown;
  unknown.kind = 8;
  LabelDocument doc;
  doc.objectList = {combinedText("C1", {date, time, control, unknown}),
                    combinedText("C2", {fixedElement("690200000098"), check}),
                    combinedText("C3", {check, fixedElement("12")})};
  Labels labels = runLabels(doc, {DataRow{}}, 1);
  EXPECT_EQ(labels[0][0], "2009020815:05<GS>");
  EXPECT_EQ(labels[0][1], "6902000000988");
  EXPECT_EQ(labels[0][2], testRules().checkDigitByMethod("", 0) + "12")
      << "a first check digit covers nothing";
}

TEST(DataCombinedEvaluation, ReferencesForwardBackwardAndAcrossPasses) {
  LabelDocument doc;
  doc.objectList = {
      combinedText("A", {objectElement(2), fixedElement("a")}),  // refers to B, later in the third pass
      combinedText("B", {objectElement(1), fixedElement("b")}),  // refers to A, earlier
      combinedText("C", {objectElement(3), fixedElement("c")}),  // refers to itself
      combinedText("E", {objectElement(5), fixedElement("e")}),  // refers to a second-pass object after it
      combinedText("D", {fixedElement("d")}),
      textObject("S", 2, "0"),  // counts down and runs out at once
      combinedText("F", {objectElement(6), fixedElement("f")}),
      textObject("X", 1),  // its source stops the job
      combinedText("G", {objectElement(8), fixedElement("g")}),
      combinedText("H", {objectElement(99), fixedElement("h")}),  // an index outside the list
      combinedText("I", {}),                                      // an empty list is not drawn
  };
  doc.objectList[5].object.text().serial = decimalSerial(1);
  doc.objectList[5].object.text().serial.decrement = 1;
  std::vector<DataRow> rows = {DataRow{{"", "", "", "", "", "", "", "(stop)"}, {}},
                               DataRow{{"", "", "", "", "", "", "", "x"}, {}}};
  Labels labels = runLabels(doc, rows, 1);
  EXPECT_EQ(labels[0],
            (std::vector<std::string>{"a", "ab", "c", "de", "d", "0", "0f", "(stop)", "(stop)", "h", ""}));
  EXPECT_EQ(labels[1],
            (std::vector<std::string>{"a", "ab", "c", "de", "d", "(skip)", "f", "x", "xg", "h", ""}));
}

TEST(DataCombinedEvaluation, LinearBarcodeCompletion) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    const char* first;
    const char* second;
    const char* expected;
  };
  const Row rows[] = {
      {__LINE__, barcode::Symbology::Ean13, "6902", "00000098", "6902000000988"},
      {__LINE__, barcode::Symbology::Ean13, "6902", "000000988", "6902000000988"},
      {__LINE__, barcode::Symbology::Code128C, "47", "1", "0471"},
      {__LINE__, barcode::Symbology::Gs1128C, "47", "1",
       "471"},  // the GS1-128 C encoder handles the odd digit
      {__LINE__, barcode::Symbology::Code128B, "47", "1", "471"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    LabelDocument doc;
    doc.objectList = {barcodeObject("B1", barcode::storedCode(row.symbology), 4)};
    doc.objectList[0].object.barcode().combinedElements = {fixedElement(row.first), fixedElement(row.second)};
    doc.objectList[0].object.barcode().affixOn = 1;  // affixes do not apply to combined data
    doc.objectList[0].object.barcode().prefix = "P";
    EXPECT_EQ(runLabels(doc, {DataRow{}}, 1)[0][0], row.expected);
  }
}

TEST(DataCombinedEvaluation, SameTextOnEveryDevice) {
  LabelDocument doc;
  doc.objectList = {combinedText("C1", {fixedElement("A"), serialElement("1")})};
  for (OutputDevice device : {OutputDevice::Preview, OutputDevice::Printer, OutputDevice::Bitmap})
    EXPECT_EQ(firstEntries(runLabels(doc, std::vector<DataRow>(2), 1, device)),
              (std::vector<std::string>{"A1", "A2"}));
}

}  // namespace
}  // namespace qb::data
