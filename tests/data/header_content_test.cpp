// The content of a page-header file's objects, copy by copy: serials stepped
// and restarted by the copy's number, fields of the copy's record completed
// by their symbology, values typed at print time on paper only, and the
// cases where a copy ends (a field with no record, a serial that ran out)
// or leaves one object out.
#include "data/header_content.h"

#include <gtest/gtest.h>

#include "data/serial_seeding.h"
#include "document/content_modes.h"
#include "support/label_builder.h"

namespace qb::data {
namespace {

using document::LabelDocument;
using document::ObjectType;
using namespace testing;

constexpr int kTextSerial = static_cast<int>(document::TextContentMode::Serial);
constexpr int kTextField = static_cast<int>(document::TextContentMode::SourceField);
constexpr int kBarcodeSerial = static_cast<int>(document::BarcodeContentMode::Serial);
constexpr int kBarcodeField = static_cast<int>(document::BarcodeContentMode::SourceField);

// What each object of copy n shows: its text, "(leave)" or "(end)"; the
// objects after an "(end)" are not looked at, as the renderer stops there.
using Copy = std::vector<std::string>;

std::string shownStep(const HeaderContent& content) {
  if (content.step == HeaderStep::Leave) return "(leave)";
  if (content.step == HeaderStep::EndCopy) return "(end)";
  return content.text;
}

// Copies 1..copies of the header, the fields of copy n from fields[n - 1]
// (entry i for object i + 1; "(skip)" and "(stop)" the markers).
std::vector<Copy> runCopies(LabelDocument& header, int copies, OutputDevice device = OutputDevice::Printer,
                            const std::vector<std::vector<std::string>>& fields = {}) {
  seedAllSerialCounters(header, testRules());
  std::vector<Copy> shown;
  for (int n = 1; n <= copies; ++n) {
    RowValues row;
    if (static_cast<std::size_t>(n) <= fields.size()) {
      const auto& values = fields[static_cast<std::size_t>(n - 1)];
      for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& v = values[i];
        row.setObjectValue(static_cast<int>(i + 1), v == "(skip)"   ? ContentValue::skip()
                                                    : v == "(stop)" ? ContentValue::stop()
                                                                    : ContentValue::of(v));
      }
    }
    LabelContext context;
    context.device = device;
    context.copyNumber = n;
    context.row = &row;
    context.now = fixedNow;
    LabelRunState run;
    run.dataRow = n;
    Copy copy;
    for (int i = 1; i <= static_cast<int>(header.objectList.size()); ++i) {
      document::LabelObject working = header.objectList[static_cast<std::size_t>(i - 1)].object;
      copy.push_back(shownStep(headerObjectContent(header, i, working, run, context)));
      if (copy.back() == "(end)") break;
    }
    shown.push_back(copy);
  }
  return shown;
}

document::LayerEntry serialText(const std::string& start, int step) {
  document::LayerEntry t = textObject("T1", kTextSerial, start);
  t.object.text().serial = decimalSerial(step);
  return t;
}

TEST(HeaderContent, SerialsStepByTheCopyAndRestart) {
  LabelDocument header;
  header.objectList = {serialText("001", 2)};
  EXPECT_EQ(runCopies(header, 3), (std::vector<Copy>{{"001"}, {"003"}, {"005"}}));
  // Restarting every 4 steps: the base is kept in the header's own object.
  header.objectList[0].object.text().serial.thresholdOn = 1;
  header.objectList[0].object.text().serial.threshold = 4;
  EXPECT_EQ(runCopies(header, 4), (std::vector<Copy>{{"001"}, {"003"}, {"001"}, {"003"}}));
}

TEST(HeaderContent, SerialThatRunsOutEndsTheCopyOrLeavesAMultiSegmentBarcode) {
  LabelDocument header;
  document::LayerEntry down = serialText("1", 1);
  down.object.text().serial.decrement = 1;
  document::LayerEntry gs1 = barcodeObject("B1", 43, kBarcodeSerial, "1");
  gs1.object.barcode().serial = decimalSerial(1);
  gs1.object.barcode().serial.decrement = 1;
  header.objectList = {gs1, textObject("T2", 0, "after"), down};
  EXPECT_EQ(runCopies(header, 3),
            (std::vector<Copy>{{"1", "after", "1"}, {"0", "after", "0"}, {"(leave)", "after", "(end)"}}));
}

TEST(HeaderContent, FieldsOfTheCopysRecordAreCompletedByTheirSymbology) {
  LabelDocument header;
  header.objectList = {barcodeObject("B1", 24, kBarcodeField), barcodeObject("B2", 17, kBarcodeField),
                       barcodeObject("B3", 35, kBarcodeField), barcodeObject("B4", 35, kBarcodeField)};
  const std::string twenty(20, '7');
  const std::string nineteen(19, '7');
  EXPECT_EQ(runCopies(header, 1, OutputDevice::Printer, {{"400638133393", "12345", twenty, nineteen}}),
            (std::vector<Copy>{{"4006381333931", "012345", "21" + twenty, nineteen}}));
}

TEST(HeaderContent, AFieldWithoutRecordEndsTheCopy) {
  LabelDocument header;
  document::LayerEntry text = textObject("T1", kTextField);
  text.object.text().affixOn = 1;
  text.object.text().prefix = "<";
  text.object.text().suffix = ">";
  header.objectList = {text, barcodeObject("B1", 24, kBarcodeField), textObject("T3", 0, "last")};
  const std::vector<std::vector<std::string>> fields = {
      {"A", "400638133393"},  // a record
      {"", "400638133393"},   // an empty text field is an empty text
      {"A", ""},              // an empty barcode field has nothing to encode
      {"(skip)"},             // no such record
      {"(stop)"},             // the source failed
  };
  EXPECT_EQ(runCopies(header, 5, OutputDevice::Printer, fields),
            (std::vector<Copy>{{"<A>", "4006381333931", "last"},
                               {"<>", "4006381333931", "last"},
                               {"<A>", "(end)"},
                               {"(end)"},
                               {"(end)"}}));
}

TEST(HeaderContent, TypedValuesOnPaperStoredOnesOnThePreview) {
  LabelDocument header;
  document::LayerEntry text =
      textObject("T1", static_cast<int>(document::TextContentMode::InputAtPrint), "stored");
  text.object.text().inputPrompt.typedValue = "typed";
  document::LayerEntry date = textObject("T2", static_cast<int>(document::TextContentMode::Date));
  date.object.text().date = {0, 1};
  header.objectList = {text, date};
  EXPECT_EQ(runCopies(header, 1, OutputDevice::Printer), (std::vector<Copy>{{"typed", "2009-02-08"}}));
  EXPECT_EQ(runCopies(header, 1, OutputDevice::Preview), (std::vector<Copy>{{"stored", "2009-02-08"}}));

  // A paragraph shows its stored lines on the preview through the working
  // copy, what was typed on paper.
  header.objectList = {shapeObject("P1", ObjectType::Paragraph)};
  header.objectList[0].object.paragraph().contentMode =
      static_cast<int>(document::ParagraphContentMode::InputAtPrint);
  for (OutputDevice device : {OutputDevice::Printer, OutputDevice::Preview}) {
    document::LabelObject working = header.objectList[0].object;
    LabelRunState run;
    LabelContext context;
    context.device = device;
    EXPECT_EQ(headerObjectContent(header, 1, working, run, context).step, HeaderStep::Draw);
    EXPECT_EQ(working.paragraph().contentMode == static_cast<int>(document::ParagraphContentMode::Fixed),
              device == OutputDevice::Preview);
  }
}

// A serial EAN-13 with a two-digit add-on keeps the add-on of its own data
// on every copy.
TEST(HeaderContent, AddOnDigitsComeFromTheObjectsOwnData) {
  LabelDocument header;
  document::LayerEntry ean = barcodeObject("B1", 24, kBarcodeSerial, "400638133393112");
  ean.object.barcode().serial = decimalSerial(1);
  ean.object.barcode().options.eanUpc.addOnOn = 1;
  header.objectList = {serialText("77", 1), ean};
  const std::vector<Copy> copies = runCopies(header, 2);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0][1],
            "4006381333931"
            "12");
  EXPECT_EQ(copies[1][1].substr(0, 12), "400638133394");
  EXPECT_EQ(copies[1][1].substr(13), "12");
}

}  // namespace
}  // namespace qb::data
