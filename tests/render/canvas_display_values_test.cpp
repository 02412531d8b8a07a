// What content objects show on the design canvas: stored content, dates and
// times at the clock's moment, data-source fields by name or preview value
// ([dbshow]), barcode completion, affixes after processing, and combined
// data computed in two passes (objects without references first).

#include <gtest/gtest.h>

#include "barcode/linear/check_digits.h"
#include "data/combined_data.h"
#include "data/design_time.h"
#include "data/label_content.h"
#include "document/content_modes.h"
#include "platform/text.h"
#include "render/canvas/display_values.h"
#include "text/date_time_format.h"

namespace qb::render {
namespace {

using document::CombinedElement;
using document::CombinedElementKind;
using document::LayerEntry;
using document::ObjectType;

// Builds small label documents in memory, runs them through computeDisplayValues and compares the
// resulting strings by list position. The entry builders make one object each, bind ties an object
// to a field of the shared source 源, and valuesOf runs the computation with the clock held at
// kNow. Besides returning the values, the computation writes runtimeText into the document's
// entries, so the table tests build a fresh document for each row. The last test feeds one
// document to both this computation and data::computeObjectTexts and compares the two results.
const text::Moment kNow{2026, 12, 31, 23, 45, 10};

// The kind is set before the entry is handed back, because callers go straight on to fill the
// record of that kind through text(), barcode() and the like.
LayerEntry entryOf(ObjectType type, const std::string& name = {}) {
  LayerEntry e;
  e.name = name;
  e.object.setKind(type);
  return e;
}

LayerEntry textEntry(const std::string& text, int mode = 0) {
  LayerEntry e = entryOf(ObjectType::Text);
  e.object.text().text = text;
  e.object.text().contentMode = mode;
  return e;
}

// Takes the symbology as its stored number and translates it with symbologyOfCode; a caller
// holding an enum value goes the other way with storedCode first.
LayerEntry barcodeEntry(int symbology, const std::string& data, int mode = 0) {
  LayerEntry e = entryOf(ObjectType::Barcode);
  e.object.barcode().symbology = barcode::symbologyOfCode(symbology);
  e.object.barcode().data = data;
  e.object.barcode().contentMode = mode;
  return e;
}

// A text-file source named "源" whose first record is A1,B2,012345678901,12345,
// its preview row as the text-file window reads it: one value a column, from
// the first column on.
LayerEntry sourceEntry(int kind = 1) {
  // The values are chosen for the completion rows: field 3 has twelve digits, so a check digit can
  // be added, and field 4 has an odd number of digits, so a pair code must fill it up. The kind
  // decides whether the first value is field 1 or field 0.
  LayerEntry e = entryOf(ObjectType::DataSource, "源");
  e.object.dataSource().kind = kind;
  e.object.dataSource().sampleValues = {"A1", "B2", "012345678901", "12345"};
  return e;
}

// The name is made from the number, so field 2 is called F2 while its preview value is B2. A test
// can therefore tell from the result whether the name or the value was shown.
void bind(document::SourceBinding& b, int field) {
  b.sourceName = "源";
  b.fieldName = "F" + std::to_string(field);
  b.fieldNumber = field;
}

// The document is passed by reference and not const, since the computation stores each shown value
// in runtimeText. Tests read that back after the call.
DisplayValues valuesOf(document::LabelDocument& doc, int dbshow) {
  return computeDisplayValues(doc, {dbshow, [] { return kNow; }});
}

// Each row puts its object first in the list and the source second, then checks both the returned
// value and the entry's runtimeText.
TEST(CanvasDisplayValues, ContentModesAndDataSourceDisplay) {
  using TM = document::TextContentMode;
  using BM = document::BarcodeContentMode;
  // The line is kept in the row so that a failure names the table row and not the shared EXPECT
  // below.
  struct Row {
    int line;
    LayerEntry entry;
    int field;  // bound field, 0 none
    int dbshow;
    std::string expected;
  };
  // The expected values hand the same two numbers to the formatter with kNow, so these rows check
  // that the stored pair and the clock arrive there, not how a date or time is worded.
  LayerEntry date = textEntry("x", int(TM::Date));
  date.object.text().date = {1, 1};
  LayerEntry time = textEntry("x", int(TM::Time));
  time.object.text().time = {0, 30};
  // The order matters here: abc is processed to ABC and then gets its affixes, giving pre-ABC-suf.
  // Affixes added first would come out as PRE-ABC-SUF.
  LayerEntry affixed = textEntry("abc");
  affixed.object.text().affixOn = 1;
  affixed.object.text().prefix = "pre-";
  affixed.object.text().suffix = "-suf";
  affixed.object.text().processing.mode = 3;  // upper case, not the affixes
  // With dbshow 1 a bound text shows its field name but a barcode keeps its stored data; 2 takes
  // the preview value and 3 the stored text. Field 9 lies beyond the four sample values and gives
  // an empty string. The barcode rows go on to completion: 012345678901 gains the check digit 2,
  // while 12345 becomes 012345, 123450 or stays as it is, depending on the symbology.
  const Row rows[] = {
      {__LINE__, textEntry("fixed"), 0, 2, "fixed"},
      {__LINE__, textEntry("0001", int(TM::Serial)), 0, 2, "0001"},
      {__LINE__, date, 0, 2, text::formatDateWithOffset(1, 1, kNow)},
      {__LINE__, time, 0, 2, text::formatTimeWithOffset(0, 30, kNow)},
      {__LINE__, affixed, 0, 2, "pre-ABC-suf"},
      {__LINE__, textEntry("stored", int(TM::SourceField)), 1, 1, "F1"},
      {__LINE__, textEntry("stored", int(TM::SourceField)), 2, 2, "B2"},
      {__LINE__, textEntry("stored", int(TM::SourceField)), 2, 3, "stored"},
      {__LINE__, textEntry("stored", int(TM::SourceField)), 9, 2, ""},
      {__LINE__, barcodeEntry(24, "stored", int(BM::SourceField)), 1, 1, "stored"},
      {__LINE__, barcodeEntry(24, "x", int(BM::SourceField)), 3, 2, "0123456789012"},
      {__LINE__, barcodeEntry(17, "x", int(BM::SourceField)), 4, 2, "012345"},
      {__LINE__, barcodeEntry(32, "x", int(BM::SourceField)), 4, 2, "123450"},
      {__LINE__, barcodeEntry(20, "x", int(BM::SourceField)), 4, 2, "12345"},
      {__LINE__, barcodeEntry(24, "stored", int(BM::Serial)), 0, 2, "stored"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    document::LabelDocument doc;
    // The rows are const, and binding writes into the object, so the row's entry is copied first.
    LayerEntry e = r.entry;
    if (r.field) {
      // recordIf gives null for an object of another kind, so just one of these two lines binds
      // the field.
      if (auto* text = e.object.recordIf<ObjectType::Text>()) bind(text->source, r.field);
      if (auto* code = e.object.recordIf<ObjectType::Barcode>()) bind(code->source, r.field);
    }
    // The object under test must come first, because the checks read position 0. The source is
    // found by its name although it stands later in the list.
    doc.objectList = {e, sourceEntry()};
    const DisplayValues v = valuesOf(doc, r.dbshow);
    EXPECT_EQ(v.values[0], r.expected);
    EXPECT_EQ(doc.objectList[0].runtimeText, r.expected);
    EXPECT_FALSE(v.hasCombinedData);
  }
}

// The canvas finds a field where printing finds it: text files and Excel
// count their fields from 1, the database kinds from 0.
TEST(CanvasDisplayValues, PreviewRowsCountFieldsAsPrintingDoes) {
  // The same number can hit or miss by kind: with four values, field 4 is the last one for kind 1
  // but past the end for kind 9, whose last is field 3. Field 0 is the first value for kind 3 and
  // nothing for kind 1.
  const struct {
    int kind;
    int field;
    const char* expected;
  } rows[] = {{1, 1, "A1"}, {1, 2, "B2"}, {1, 4, "12345"}, {1, 5, ""},      {1, 0, ""},
              {2, 1, "A1"}, {3, 0, "A1"}, {9, 1, "B2"},    {9, 3, "12345"}, {9, 4, ""}};
  for (const auto& row : rows) {
    document::LabelDocument doc;
    LayerEntry e = textEntry("", int(document::TextContentMode::SourceField));
    bind(e.object.text().source, row.field);
    doc.objectList = {e, sourceEntry(row.kind)};
    EXPECT_EQ(valuesOf(doc, 2).values[0], row.expected) << "kind " << row.kind << " field " << row.field;
  }
  document::LabelDocument doc;
  doc.objectList = {sourceEntry()};
  EXPECT_TRUE(data::dataSourceHasPreviewRows(doc, "源"));
  EXPECT_FALSE(data::dataSourceHasPreviewRows(doc, "missing"));
  // The source is still in the list here; without sample values it counts as having no preview
  // rows, just as an unknown name does.
  doc.objectList[0].object.dataSource().sampleValues.clear();
  EXPECT_FALSE(data::dataSourceHasPreviewRows(doc, "源"));
}

// A text file's and a sheet's field numbers count from 1, the database
// kinds' count the record's columns from 0.
TEST(CanvasDisplayValues, PreviewRowsOfEachKindCountTheirFields) {
  const struct {
    int line, kind, field;
    const char* expected;
  } rows[] = {
      {__LINE__, 1, 1, "A1"}, {__LINE__, 1, 4, "12345"}, {__LINE__, 1, 0, ""},
      {__LINE__, 2, 1, "A1"}, {__LINE__, 2, 5, ""},      {__LINE__, 9, 0, "A1"},
      {__LINE__, 9, 1, "B2"}, {__LINE__, 4, 3, "12345"}, {__LINE__, 11, 4, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    document::LabelDocument doc;
    // The stored text is not empty, so a row expecting an empty string also proves that a field
    // outside the record does not fall back on the stored content.
    LayerEntry e = textEntry("stored", int(document::TextContentMode::SourceField));
    bind(e.object.text().source, r.field);
    doc.objectList = {e, sourceEntry(r.kind)};
    EXPECT_EQ(valuesOf(doc, 2).values[0], r.expected);
  }
  document::LabelDocument doc;
  doc.objectList = {sourceEntry(9)};
  EXPECT_FALSE(data::dataSourceHasPreviewRows(doc, "missing"));
  // The number of values decides, not what they hold: a record with one empty field is still a
  // record.
  doc.objectList[0].object.dataSource().sampleValues = {""};  // one field, empty
  EXPECT_TRUE(data::dataSourceHasPreviewRows(doc, "源"));
  doc.objectList[0].object.dataSource().sampleValues.clear();
  EXPECT_FALSE(data::dataSourceHasPreviewRows(doc, "源"));
}

// A hidden object yields an empty value, but its old runtimeText is left in place. A non-printing
// object is shown like any other.
TEST(CanvasDisplayValues, HiddenObjectsKeepTheirTextAndStoredContentNeverChanges) {
  document::LabelDocument doc;
  doc.objectList = {textEntry("shown"), textEntry("hidden")};
  doc.objectList[1].hidden = 1;
  doc.objectList[1].runtimeText = "old";
  doc.objectList[0].nonPrinting = 1;
  const document::LabelDocument before = doc;
  const DisplayValues v = valuesOf(doc, 2);
  EXPECT_EQ(v.values[0], "shown");
  EXPECT_EQ(v.values[1], "");
  EXPECT_EQ(doc.objectList[1].runtimeText, "old");
  // Only the object part is compared, since runtimeText belongs to the entry around it and is
  // expected to change.
  EXPECT_EQ(doc.objectList[0].object, before.objectList[0].object);
}

CombinedElement element(CombinedElementKind kind) {
  CombinedElement e;
  e.kind = static_cast<int>(kind);
  return e;
}

CombinedElement fixed(const std::string& text) {
  CombinedElement e = element(CombinedElementKind::FixedText);
  e.fixedText = text;
  return e;
}

// The index counts objects from 1, so reference(3) means objectList[2], and 0 refers to nothing.
CombinedElement reference(int index) {
  CombinedElement e = element(CombinedElementKind::ObjectValue);
  e.objectIndex = index;
  return e;
}

// The stored text differs from any combined result, so a test can see that combining leaves it
// alone.
LayerEntry combinedText(std::vector<CombinedElement> elements) {
  LayerEntry e = textEntry("stored", int(document::TextContentMode::Combined));
  e.object.text().combinedElements = std::move(elements);
  return e;
}

TEST(CanvasDisplayValues, CombinedPassesResolveReferencesForwardAndBackward) {
  document::LabelDocument doc;
  // 1 refers forward to 3 (a plain text), 2 is combined without references,
  // 3 is plain, 4 refers back to 2.
  doc.objectList = {combinedText({fixed("A"), reference(3), fixed("B")}),
                    combinedText({fixed("x"), fixed("y")}), textEntry("12"),
                    combinedText({reference(2), fixed("!")})};
  const DisplayValues v = valuesOf(doc, 2);
  EXPECT_TRUE(v.hasCombinedData);
  // Object 1 needs the value of object 3, which stands after it: A, 12 and B give A12B. Object 4
  // takes the finished xy of object 2 and adds its own mark.
  EXPECT_EQ(v.values, (std::vector<std::string>{"A12B", "xy", "12", "xy!"}));
  EXPECT_EQ(doc.objectList[0].runtimeText, "A12B");
  EXPECT_EQ(doc.objectList[0].object.text().text, "stored");
}

TEST(CanvasDisplayValues, CombinedElementsOfEveryKind) {
  struct Row {
    int line;
    std::vector<CombinedElement> elements;
    std::string expected;
  };
  CombinedElement serial = element(CombinedElementKind::SerialValue);
  serial.serial.startText = "0001";
  // A check digit covers only the elements before it: after 12345678901 it adds 2, and at the
  // front of the list it is computed over an empty string.
  CombinedElement check = element(CombinedElementKind::CheckDigit);
  check.checkMethod = 0;  // GS1 mod 10 over everything before it
  CombinedElement badCheck = check;
  // The row with this method expects 1 to stay 1, so a method that gives no digit adds nothing and
  // does not spoil the rest.
  badCheck.checkMethod = 11;
  CombinedElement date = element(CombinedElementKind::DateValue);
  date.date = {1, 0};
  CombinedElement source = element(CombinedElementKind::SourceField);
  source.source.sourceName = "源";
  source.source.fieldNumber = 1;
  // Processing set on an element stops at that element: A1 becomes a1 while the fixed Z after it
  // keeps its case.
  source.source.processing.mode = 4;  // lower case, this field only
  CombinedElement gone = source;
  gone.source.sourceName = "deleted";
  CombinedElement control = element(CombinedElementKind::ControlSymbol);
  control.controlSymbol = 1;
  const Row rows[] = {
      {__LINE__, {fixed("A"), serial}, "A0001"},
      {__LINE__, {fixed("12345678901"), check}, "123456789012"},
      {__LINE__, {check, fixed("X")}, barcode::computeCheckDigitByMethod("", 0) + "X"},
      {__LINE__, {fixed("1"), badCheck}, "1"},
      {__LINE__, {date}, text::formatDateWithOffset(1, 0, kNow)},
      {__LINE__, {source, fixed("Z")}, "a1Z"},
      {__LINE__, {gone, fixed("Z")}, "Z"},
      {__LINE__, {control}, data::controlSymbolToken(1)},
      // References outside the list (stale files, deleted objects) give nothing.
      {__LINE__, {reference(99), reference(-1), reference(0), fixed("k")}, "k"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    document::LabelDocument doc;
    doc.objectList = {combinedText(r.elements), sourceEntry()};
    // dbshow is 1, which makes a text bound directly to a field show the field's name. Inside
    // combined data the row still expects the preview value a1.
    EXPECT_EQ(valuesOf(doc, 1).values[0], r.expected);
  }
}

TEST(CanvasDisplayValues, CombinedBarcodesAreCompletedAfterProcessing) {
  // Twelve EAN digits gain their check digit and thirteen are left alone, so completing a finished
  // code changes nothing. An odd run of digits gets a zero in front for Code 128 C and at the end
  // for GS1-128 C; an even run stays as it is.
  struct Row {
    barcode::Symbology symbology;
    std::string text, expected;
  } rows[] = {{barcode::Symbology::Ean13, "690123456789", "6901234567892"},
              {barcode::Symbology::Ean13, "6901234567892", "6901234567892"},
              {barcode::Symbology::Code128C, "12345", "012345"},
              {barcode::Symbology::Gs1128C, "12345", "123450"},
              {barcode::Symbology::Code128C, "123456", "123456"},
              {barcode::Symbology::MsiPlessey, "12345", "12345"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    document::LabelDocument doc;
    LayerEntry e =
        barcodeEntry(barcode::storedCode(r.symbology), "stored", int(document::BarcodeContentMode::Combined));
    e.object.barcode().combinedElements = {fixed(r.text)};
    doc.objectList = {e};
    EXPECT_EQ(valuesOf(doc, 2).values[0], r.expected);
  }
}

// What a label shows is decided once: wherever no print-time value plays a
// part, the canvas shows what a print preview of the label computes, affixes
// and processing alike (a text's affix switch counts as on for any value but
// 0 on both). Only the design-time values differ: the canvas shows a
// non-printing object, the preview leaves it out.
TEST(CanvasDisplayValues, TheCanvasShowsWhatThePrintComputes) {
  using TM = document::TextContentMode;
  using CM = document::CombinedElementKind;
  LayerEntry affixTwo = textEntry("abc");
  affixTwo.object.text().affixOn = 2;
  affixTwo.object.text().prefix = "<";
  affixTwo.object.text().suffix = ">";
  LayerEntry upper = textEntry("abc");
  upper.object.text().processing.mode = 3;
  LayerEntry date = textEntry("x", int(TM::Date));
  date.object.text().date = {1, 2};
  LayerEntry code = entryOf(ObjectType::Code2D);
  code.object.code2d().data = "QR";
  code.object.code2d().affixOn = 1;
  code.object.code2d().prefix = "p";
  LayerEntry combined = textEntry("", int(TM::Combined));
  // This local variable hides the helper function of the same name, so the elements in this test
  // are filled in by hand.
  CombinedElement fixed;
  fixed.kind = int(CM::FixedText);
  fixed.fixedText = "F-";
  CombinedElement first;
  first.kind = int(CM::ObjectValue);
  // Refers to the first object, whose value already carries its affixes, hence F-<abc> and not
  // F-abc.
  first.objectIndex = 1;
  combined.object.text().combinedElements = {fixed, first};
  LayerEntry nonPrinting = textEntry("np");
  nonPrinting.nonPrinting = 1;
  document::LabelDocument doc;
  doc.objectList = {affixTwo, upper, date, code, barcodeEntry(20, "12345"), combined, nonPrinting};
  const DisplayValues canvas = valuesOf(doc, 2);
  data::LabelRunState run;
  data::LabelContext preview;
  // Both sides must see the same moment, or the date object would differ between them.
  preview.now = [] { return kNow; };
  const data::LabelTexts printed = data::computeObjectTexts(doc, run, preview);
  ASSERT_EQ(canvas.values.size(), printed.size());
  EXPECT_EQ(canvas.values[0], "<abc>");
  EXPECT_EQ(canvas.values[5], "F-<abc>");
  // The loop stops one short because the last object is the non-printing one, where the two
  // results are meant to differ; it is checked on its own below.
  for (size_t i = 0; i + 1 < printed.size(); ++i)
    EXPECT_EQ(canvas.values[i], printed[i].text) << "object " << i + 1;
  EXPECT_EQ(canvas.values[6], "np");
  EXPECT_EQ(printed[6].text, "");
}

}  // namespace
}  // namespace qb::render
