#include <gtest/gtest.h>

#include "data/label_content.h"
#include "support/label_builder.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using Labels = std::vector<std::vector<std::string>>;
using namespace testing;

// Data rows x copies through a design of every content kind: each label's
// entries, stop and skip included.
TEST(DataLabelRun, RowsTimesCopies) {
  LabelDocument doc;
  doc.objectList = {textObject("Name", 1),       textObject("Lot", 2, "001"), code2dObject("Q1", 2, "Q-1"),
                    barcodeObject("Ean", 24, 1), textObject("Mix", 6),        textObject("Day", 3)};
  doc.objectList[1].object.text().serial = decimalSerial(1);
  doc.objectList[2].object.code2d().serial = decimalSerial(1);
  doc.objectList[4].object.text().combinedElements = {objectElement(1), fixedElement("/"),
                                                      serialElement("A", 1, true), sourceElement()};
  doc.objectList[4].object.text().combinedElements[2].serial.style = 2;  // letters
  doc.objectList[5].object.text().date = {0, 0};
  doc.labelSettings.quantity.internalSerial = 1;
  doc.labelSettings.quantity.serialObjectName = "Q1";

  const std::vector<DataRow> rows = {
      {{"ann", "", "", "690200000098"}, {{}, {}, {}, {}, {"", "", "", "x"}}},
      {{"", "", "", "6902000000988"}, {{}, {}, {}, {}, {"", "", "", ""}}},
      {{"(stop)", "", "", "(skip)"}, {{}, {}, {}, {}, {"", "", "", "y"}}},
  };
  EXPECT_EQ(runLabels(doc, rows, 2), (Labels{
                                         {"ann", "001", "Q-1", "6902000000988", "ann/Ax", "2009-02-07"},
                                         {"ann", "001", "Q-2", "6902000000988", "ann/Bx", "2009-02-07"},
                                         {"(skip)", "002", "Q-1", "6902000000988", "(skip)", "2009-02-07"},
                                         {"(skip)", "002", "Q-2", "6902000000988", "(skip)", "2009-02-07"},
                                         {"(stop)", "003", "Q-1", "(skip)", "(stop)", "2009-02-07"},
                                         {"(stop)", "003", "Q-2", "(skip)", "(stop)", "2009-02-07"},
                                     }));
  EXPECT_EQ(doc.objectList[1].object.text().text, "001") << "a run leaves the start values as they were";
}

}  // namespace
}  // namespace qb::data
