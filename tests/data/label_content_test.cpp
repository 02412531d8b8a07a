#include "data/label_content.h"

#include <gtest/gtest.h>

#include "data/serial_seeding.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "support/label_builder.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using document::ObjectType;
using Labels = std::vector<std::vector<std::string>>;
using namespace testing;

std::vector<DataRow> emptyRows(int n) { return std::vector<DataRow>(n); }

// The first entry of every label.
std::vector<std::string> firstEntries(const Labels& labels) {
  std::vector<std::string> out;
  for (const auto& label : labels) out.push_back(label.at(0));
  return out;
}

TEST(DataLabelContent, ShapesGiveEmptyEntries) {
  LabelDocument doc;
  doc.objectList = {shapeObject("L1", ObjectType::Line), shapeObject("R1", ObjectType::Rectangle),
                    shapeObject("P1", ObjectType::Picture)};
  EXPECT_EQ(runLabels(doc, emptyRows(1), 1), (Labels{{"", "", ""}}));
}

TEST(DataLabelContent, ObjectFilter) {
  LabelDocument doc;
  doc.objectList = {textObject("T1", 0, "a"), textObject("T2", 0, "b"), textObject("T3", 0, "c"),
                    textObject("T4", 0, "d"), textObject("T5", 0, "e")};
  doc.objectList[1].hidden = 1;
  doc.objectList[2].nonPrinting = 1;
  EXPECT_EQ(runLabels(doc, emptyRows(1), 1), (Labels{{"a", "", "", "d", "e"}}));

  // The page-header graphic, matched by name, or by name(alias) when the
  // object has an alias.
  doc.objectList[1].hidden = doc.objectList[2].nonPrinting = 0;
  doc.labelSettings.printHeader = 1;
  doc.labelSettings.header.kind = 1;
  doc.labelSettings.header.graphicName = "T1";
  EXPECT_EQ(runLabels(doc, emptyRows(1), 1), (Labels{{"", "b", "c", "d", "e"}}));
  doc.objectList[0].object.alias = "logo";
  EXPECT_EQ(runLabels(doc, emptyRows(1), 1), (Labels{{"a", "b", "c", "d", "e"}}));
  doc.labelSettings.header.graphicName = "T1(logo)";
  EXPECT_EQ(runLabels(doc, emptyRows(1), 1), (Labels{{"", "b", "c", "d", "e"}}));

  // Objects of a page-header file are left alone from the first of them on.
  doc.labelSettings.header.kind = 2;
  LabelRunState run;
  LabelContext context;
  context.headerObjectStart = 4;
  LabelTexts texts = computeObjectTexts(doc, run, context);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(shown(texts[2]), "c");
  EXPECT_EQ(shown(texts[3]), "");
  EXPECT_EQ(shown(texts[4]), "");
}

TEST(DataLabelContent, TextContentModes) {
  LabelDocument doc;
  doc.objectList = {
      textObject("Fixed", 0, "abc"), textObject("Field", 1),           textObject("Date", 3),
      textObject("Time", 4),         textObject("Input", 5, "stored"), textObject("Unknown", 9, "x")};
  doc.objectList[2].object.text().date = {0, -8};
  doc.objectList[3].object.text().time = {1, -10};
  doc.objectList[4].object.text().inputPrompt.typedValue = "typed";
  DataRow row{{"", "V1"}, {}};
  EXPECT_EQ(runLabels(doc, {row}, 1, OutputDevice::Printer),
            (Labels{{"abc", "V1", "2009-01-30", "13:55", "typed", "x"}}));
  EXPECT_EQ(runLabels(doc, {row}, 1, OutputDevice::Preview),
            (Labels{{"abc", "V1", "2009-01-30", "13:55", "stored", "x"}}));
  EXPECT_EQ(runLabels(doc, {row}, 1, OutputDevice::Bitmap)[0][4], "stored");
}

TEST(DataLabelContent, WithoutAClockOfItsOwnTheRunReadsThePlatformClock) {
  LabelDocument doc;
  doc.objectList = {textObject("Date", 3), textObject("Time", 4)};
  doc.objectList[0].object.text().date = {0, 1};
  doc.objectList[1].object.text().time = {0, 0};
  platform::FixedClock clock(QDateTime(QDate(2008, 2, 28), QTime(23, 59, 30)));
  platform::ClockOverride fixed(clock);
  LabelRunState run;
  LabelTexts texts = computeObjectTexts(doc, run, LabelContext());
  EXPECT_EQ(shown(texts[0]), "2008-02-29");
  EXPECT_EQ(shown(texts[1]), "23:59:30");
  clock.advanceMilliseconds(60 * 1000);
  texts = computeObjectTexts(doc, run, LabelContext());
  EXPECT_EQ(shown(texts[0]), "2008-03-01") << "every label reads the clock anew";
}

TEST(DataLabelContent, FieldMarkersAndEmptyValues) {
  LabelDocument doc;
  doc.objectList = {textObject("T1", 1), code2dObject("Q1", 1), barcodeObject("B1", 16, 1),
                    textObject("T2", 0, "k")};
  const std::vector<DataRow> rows = {
      {{"a", "b", "c"}, {}},
      {{"", "", ""}, {}},
      {{"(skip)", "(skip)", "(skip)"}, {}},
      {{"(stop)", "(stop)", "(stop)"}, {}},
      {{}, {}},
  };
  EXPECT_EQ(runLabels(doc, rows, 1), (Labels{{"a", "b", "c", "k"},
                                             {"(skip)", "(skip)", "(skip)", "k"},
                                             {"(skip)", "(skip)", "(skip)", "k"},
                                             {"(stop)", "(stop)", "(stop)", "k"},
                                             {"(skip)", "(skip)", "(skip)", "k"}}));
}

TEST(DataLabelContent, ProcessingThenAffixes) {
  LabelDocument doc;
  doc.objectList = {textObject("T1", 0, "12.5"), code2dObject("Q1", 0, "ab"), code2dObject("Q2", 0, "ab")};
  document::TextSettings& t = doc.objectList[0].object.text();
  t.processing.mode = 1;
  t.processing.decimals = 2;
  t.processing.roundHalfUp = 1;
  t.affixOn = 2;  // any value but 0 turns a text object's affixes on
  t.prefix = "<";
  t.suffix = ">";
  doc.objectList[1].object.code2d().processing.mode = 3;
  doc.objectList[1].object.code2d().affixOn = 1;
  doc.objectList[1].object.code2d().prefix = "P";
  doc.objectList[2].object.code2d().affixOn = 2;  // a code takes them only at 1
  doc.objectList[2].object.code2d().prefix = "P";
  EXPECT_EQ(runLabels(doc, emptyRows(1), 1), (Labels{{"<12.50>", "PAB", "ab"}}));
}

struct SerialCase {
  int line;
  const char* start;
  int step;
  bool decrement;
  int threshold;  // 0: no restart
  bool internalSerial;
  int rows;
  int copies;
  std::vector<std::string> expected;
};

TEST(DataLabelContent, SerialsAcrossRowsAndCopies) {
  const SerialCase cases[] = {
      {__LINE__, "7", 1, false, 0, false, 3, 2, {"7", "7", "8", "8", "9", "9"}},
      {__LINE__, "7", 1, false, 0, true, 3, 2, {"7", "8", "7", "8", "7", "8"}},
      {__LINE__, "A01", 1, false, 3, false, 7, 1, {"A01", "A02", "A03", "A01", "A02", "A03", "A01"}},
      {__LINE__, "0", 2, false, 3, false, 6, 1, {"0", "2", "4", "0", "2", "4"}},
      {__LINE__, "0", 1, false, 1, false, 3, 1, {"0", "1", "2"}},
      {__LINE__, "2", 1, true, 0, false, 5, 1, {"2", "1", "0", "(skip)", "(skip)"}},
      {__LINE__, "2", 1, true, 3, false, 6, 1, {"2", "1", "0", "2", "1", "0"}},
      {__LINE__, "1", -1, false, 0, false, 3, 1, {"1", "0", "(skip)"}},
      {__LINE__, "Z", 1, false, 0, false, 2, 1, {"Z", "Z"}},  // decimal: Z cannot count
  };
  for (const SerialCase& c : cases) {
    SCOPED_TRACE(c.line);
    LabelDocument doc;
    doc.objectList = {textObject("S1", 2, c.start)};
    document::SerialSettings& s = doc.objectList[0].object.text().serial;
    s = decimalSerial(c.step);
    s.decrement = c.decrement;
    s.thresholdOn = c.threshold > 0;
    s.threshold = c.threshold;
    if (c.internalSerial) {
      doc.labelSettings.quantity.internalSerial = 1;
      doc.labelSettings.quantity.serialObjectName = "S1";
    }
    EXPECT_EQ(firstEntries(runLabels(doc, emptyRows(c.rows), c.copies)), c.expected);
    EXPECT_EQ(s.wrapBase, 0) << "the run ends with the restart base cleared";
  }
}

TEST(DataLabelContent, SerialsOfAllThreeTypesShareTheRunsSerialText) {
  LabelDocument doc;
  doc.objectList = {textObject("S1", 2, "10"), code2dObject("Q1", 2, "X-1"),
                    barcodeObject("B1", 16, 2, "00")};
  doc.objectList[0].object.text().serial = decimalSerial(2);
  doc.objectList[1].object.code2d().serial = decimalSerial(1);
  doc.objectList[2].object.barcode().serial = decimalSerial(5);
  EXPECT_EQ(runLabels(doc, emptyRows(2), 1), (Labels{{"10", "X-1", "00"}, {"12", "X-2", "05"}}));
}

TEST(DataLabelContent, FailedCounterStartIsReported) {
  LabelDocument doc;
  doc.objectList = {textObject("S1", 2, "1f"), textObject("S2", 2, "9")};
  std::vector<SerialSeedFailure> failures = seedAllSerialCounters(doc, testRules());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].objectIndex, 1);
  EXPECT_EQ(failures[0].element, -1);
  EXPECT_EQ(failures[0].startText, "1f");
}

}  // namespace
}  // namespace qb::data
