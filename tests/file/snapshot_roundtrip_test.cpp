// Snapshots read back into the document as they were taken, and a snapshot
// of what was read gives the same bytes again. Members that a snapshot does
// not carry come back as a freshly built record holds them.
#include <gtest/gtest.h>

#include <functional>

#include "file/codec_buffer.h"
#include "file/snapshot_codec.h"
#include "platform/text.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using namespace qb::document;
using platform::gbk;
using testing::documentWith;
using testing::fixtureCatalogue;
using testing::objectOf;

// The encoder results of the current symbology, and the options, rows,
// data and module size of a last drawing.
void addDrawnCode(Code2DSettings& c) {
  // This switch must run before the last-drawing members are set, because those copy the options
  // together with the matrix filled in here.
  switch (c.symbology) {
    case barcode::Symbology::QrCode:
    case barcode::Symbology::Gs1QrCode:
      c.qr.matrixSize = 21;
      c.qr.matrix = std::string(21 * 21, '\1');
      break;
    case barcode::Symbology::DataMatrix:
    case barcode::Symbology::Gs1DataMatrix:
      c.dataMatrix.matrixWidth = 18;
      c.dataMatrix.matrixRows = 8;
      // This makes 18 * 8 + 1 = 145 bytes, one more than the dimensions give, and nearly all of
      // them zero. It comes back whole only if the matrix is stored by its own byte count, not cut
      // to width times rows or at the first zero byte.
      c.dataMatrix.matrix = std::string(18 * 8, '\0') + "\1";
      break;
    case barcode::Symbology::Aztec:
      c.aztec.matrixSize = 15;
      c.aztec.matrix = std::string(15 * 15, '\1');
      break;
    default:
      break;
  }
  const Code2DSettings fresh;
  // Tells whether the stored code of the current symbology is in the list. Options of the last
  // drawing are kept for a match and reset to fresh ones otherwise, since a snapshot carries just
  // those of its own symbology and leftovers would spoil the comparison after a restore. With code
  // 110, for example, lastQr becomes a copy of qr and lastPdf417 goes back to its defaults.
  const auto keepFor = [&](std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), barcode::storedCode(c.symbology)) != codes.end();
  };
  c.lastPdf417 = keepFor({100}) ? c.pdf417 : fresh.lastPdf417;
  c.lastQr = keepFor({101, 110}) ? c.qr : fresh.lastQr;
  c.lastDataMatrix = keepFor({102, 111}) ? c.dataMatrix : fresh.lastDataMatrix;
  c.lastMaxiCode = keepFor({103}) ? c.maxiCode : fresh.lastMaxiCode;
  c.lastMicroPdf417 = keepFor({104}) ? c.microPdf417 : fresh.lastMicroPdf417;
  c.lastAztec = keepFor({106}) ? c.aztec : fresh.lastAztec;
  // The rows include negative numbers and an empty last row, so the list must keep both its texts
  // and its length.
  c.encodedRows = {"3,-1,2", "-2,4", ""};
  c.lastData = c.data;
  c.lastModuleSize = c.moduleSize;
}

// What only snapshots carry, beyond the catalogue's label-file form.
void addSnapshotState(LabelDocument& d) {
  int n = 0;
  for (LayerEntry& entry : d.objectList) {
    LabelObject& object = entry.object;
    // Alternates 1, 0, 1, 0 through the list, so documents with two or more objects cover both
    // values.
    object.runtimeFlag = ++n % 2;
    if (object.objectType() == ObjectType::Code2D) addDrawnCode(object.code2d());
    if (object.objectType() == ObjectType::Picture &&
        object.picture().sourceKind == static_cast<std::int32_t>(PictureSourceKind::LinkedFile)) {
      // The round trip then requires the data of a linked picture to come back too, not just that
      // of embedded ones.
      object.picture().pictureData = "BM linked bitmap";
    }
  }
}

// A document on screen that differs from every catalogue document.
LabelDocument liveDocument() {
  // The values here make it visible which side a member came from after the restore: a kept member
  // still has the value set here, a restored one has that of the snapshot.
  LabelDocument live;
  live.designHeader.fileTag = kFileTag;
  live.designHeader.formatVersion = 8.5f;
  live.designHeader.trailerMark = 77;
  // Unlike the three header members above, the work name is carried by the snapshot and must be
  // replaced.
  live.designHeader.workName = "live";
  live.zoomFactor = 2.5f;
  live.currentObject = 1;
  live.objectList = {objectOf(ObjectType::Line, 9)};
  // Three lines, so that a restore which appended to the list or overwrote just its first entries
  // would show.
  live.guideLines = {{0, 1.0f}, {1, 2.0f}, {1, 3.0f}};
  live.documentOpen = 1;
  live.documentModified = 1;
  return live;
}

class SnapshotCatalogue : public ::testing::TestWithParam<testing::CatalogueDocument> {};

// Writes a catalogue document, restores it over a different live document, compares the objects
// and the rest separately, then writes the result again and expects identical bytes.
TEST_P(SnapshotCatalogue, RestoresTheDocumentAndSnapshotsTheSameBytes) {
  LabelDocument original = GetParam().document;
  addSnapshotState(original);
  // A single current object and a multi-selection are never held together.
  if (original.currentObject > 0) original.selection.clear();
  // One pool serves both writes and the read. The second write finds its pictures at the same
  // positions, which the byte comparison at the end depends on.
  PicturePool pool;
  const std::string bytes = writeSnapshot(original, pool);

  LabelDocument live = liveDocument();
  // The read changes the live document in place, so its earlier state has to be copied first.
  const LabelDocument before = live;
  // Starts with two stale entries: the read must replace the list, also when the snapshot holds
  // fewer objects or none.
  std::vector<LayerEntry> restored(2);
  ASSERT_TRUE(readSnapshot(bytes, live, restored, pool));
  ASSERT_EQ(restored.size(), original.objectList.size());
  // Comparing one by one names the object that differs; the size check before it keeps the index
  // within both lists.
  for (std::size_t i = 0; i < restored.size(); ++i) {
    EXPECT_EQ(restored[i], original.objectList[i]) << "object " << i + 1 << " " << restored[i].name;
  }
  // The restore leaves what a snapshot does not hold as it found it.
  LabelDocument expected = original;
  expected.designHeader.fileTag = before.designHeader.fileTag;
  expected.designHeader.formatVersion = before.designHeader.formatVersion;
  expected.designHeader.trailerMark = before.designHeader.trailerMark;
  expected.zoomFactor = before.zoomFactor;
  // The read leaves the live object list alone and returns the objects separately, so the old list
  // is expected here until the caller puts the new one in.
  expected.objectList = before.objectList;
  expected.documentOpen = before.documentOpen;
  expected.documentModified = before.documentModified;
  EXPECT_EQ(live, expected);

  // The second snapshot needs the restored objects in the document. Equal bytes then also cover
  // anything that the comparison of the records might not look at.
  live.objectList = restored;
  // Compared inside EXPECT_TRUE so that a failure does not print two long binary strings.
  EXPECT_TRUE(writeSnapshot(live, pool) == bytes);
}

// Makes one test per catalogue document, named after it; GoogleTest requires these names to be
// unique and to hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Snapshot, SnapshotCatalogue, ::testing::ValuesIn(fixtureCatalogue()),
                         [](const auto& info) { return info.param.name; });

// Sends one object through a write and a read with the same pool. A failed read is reported with
// EXPECT, as ASSERT cannot be used in a function that returns a value, and an empty result becomes
// a blank entry, so the caller sees a mismatch instead of front() being called on an empty list.
LayerEntry restoreOne(LayerEntry entry) {
  LabelDocument document = documentWith({std::move(entry)});
  PicturePool pool;
  const std::string bytes = writeSnapshot(document, pool);
  LabelDocument live;
  std::vector<LayerEntry> restored;
  EXPECT_TRUE(readSnapshot(bytes, live, restored, pool));
  return restored.empty() ? LayerEntry{} : restored.front();
}

// One object with members set that its snapshot leaves out or stores in a
// form of its own, and what the restored object holds in them.
struct EntryCase {
  const char* name;
  // Gets a fixed text object and may change it or replace it with an object of another type.
  std::function<void(LayerEntry&)> set;
  std::function<void(LayerEntry&)> expect;  // applied to the object as set
};

// The combined elements of the fixture are removed because most content modes do not carry them;
// left in, they would be lost in the restore and fail rows that test something else.
LayerEntry textOf(int mode) {
  LayerEntry entry = objectOf(ObjectType::Text, 1);
  entry.object.text().contentMode = mode;
  entry.object.text().combinedElements.clear();
  return entry;
}

// Built once on first use. Each row describes just the difference between what goes in and what
// comes back, so a member that neither function mentions must survive unchanged.
const std::vector<EntryCase>& entryCases() {
  static const std::vector<EntryCase> cases = {
      {"memory-only members",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Line, 1);
         e.runtimeText = "shown";
         e.object.reserved16 = {1, 2, 3};
         e.object.reserved18 = {4, 5};
       },
       [](LayerEntry& e) {
         e.runtimeText.clear();
         e.object.reserved16 = {};
         e.object.reserved18 = {};
       }},
      {"fixed text drops its content records and switched-off texts",
       [](LayerEntry& e) {
         e = textOf(0);
         TextSettings& t = e.object.text();
         t.source.sourceName = "s";
         t.serial.step = 3;
         t.date.style = 4;
         t.time.minuteOffset = 5;
         t.inputPrompt.prompt = "p";
         t.combinedElements = {CombinedElement{}};
         t.combinedElements.front().kind = 1;
         t.reserved7 = 7;
         t.prefix = "[";
         t.suffix = "]";
         t.groupSeparator = "-";
         t.groupRule = "3";
         // Colours and order are dropped while multicolour is off, but the range does not come
         // back empty: it returns as the value for all characters.
         t.multiColour = {.enabled = 0, .colours = {1, 2}, .order = 2, .range = "3-4"};
       },
       [](LayerEntry& e) {
         // The dropped records are expected to equal those of a new object, not zeros, so defaults
         // other than zero are covered as well.
         const TextSettings fresh;
         TextSettings& t = e.object.text();
         t.source = fresh.source;
         t.serial = fresh.serial;
         t.date = fresh.date;
         t.time = fresh.time;
         t.inputPrompt = fresh.inputPrompt;
         t.combinedElements.clear();
         t.reserved7 = 0;
         t.prefix = t.suffix = t.groupSeparator = t.groupRule = "";
         t.multiColour = {.enabled = 0, .colours = {}, .order = 0, .range = kAllCharactersRange};
       }},
      {"text binding in its short form",
       [](LayerEntry& e) {
         e = textOf(1);
         // In this form the first three members are all that is carried. The flag and its texts
         // are lost even though the flag is 1, whereas a barcode with the flag set keeps them.
         e.object.text().source = {"src", "field", 2, 1, "a", "b"};
       },
       [](LayerEntry& e) { e.object.text().source = {"src", "field", 2, 0, "", ""}; }},
      {"text serial keeps no run-time state",
       [](LayerEntry& e) {
         e = textOf(2);
         // Style and alphabet are settings and survive; the members set after them are not carried
         // and return to zero, empty or a new counter.
         SerialSettings& s = e.object.text().serial;
         s.style = 7;
         s.alphabet = "XY";
         s.reservedOn = 1;
         s.reservedText1 = "a";
         s.wrapBase = 3;
         s.rangeCheck = 4;
         s.internalSerial = 5;
         s.counter.initialised = 1;
         s.counter.startText = "X";
       },
       [](LayerEntry& e) {
         SerialSettings& s = e.object.text().serial;
         s.reservedOn = 0;
         s.reservedText1.clear();
         s.wrapBase = s.rangeCheck = s.internalSerial = 0;
         s.counter = RadixCounter{};
       }},
      {"text prompt keeps no typed value",
       [](LayerEntry& e) {
         e = textOf(5);
         // The prompt and the number 4 are settings and come back; the typed value belongs to a
         // run and is cleared.
         e.object.text().inputPrompt = {"p", 4, "typed"};
       },
       [](LayerEntry& e) { e.object.text().inputPrompt.typedValue.clear(); }},
      {"combined elements keep no run-time state",
       [](LayerEntry& e) {
         e = textOf(6);
         CombinedElement element = testing::combinedElement(3, false);
         element.serial.wrapBase = 1;
         element.serial.counter.initialised = 1;
         element.serial.runReserved1 = 2;
         element.source.currentValue = "row";
         element.source.conversion.step = 9;
         // The second, untouched element checks that the list keeps its length and order, and that
         // dropping state from the first does not disturb what follows it.
         e.object.text().combinedElements = {element, CombinedElement{}};
       },
       [](LayerEntry& e) {
         CombinedElement& element = e.object.text().combinedElements.front();
         element.serial.wrapBase = 0;
         element.serial.counter = RadixCounter{};
         element.serial.runReserved1 = 0;
         element.source.currentValue.clear();
         element.source.conversion = CombinedSerial{};
       }},
      {"face bytes of any count come back counted",
       [](LayerEntry& e) { e.object.text().faceDetails.faceName = std::string("ab\0", 3); },
       [](LayerEntry&) {}},
      {"an empty face buffer stays empty",
       [](LayerEntry& e) { e.object.text().faceDetails.faceName.clear(); }, [](LayerEntry&) {}},
      {"paragraph in fixed content with grouping off",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Paragraph, 1);
         ParagraphSettings& p = e.object.paragraph();
         // The empty list is expected back as it is; a restore must not put a first line in its
         // place.
         p.lines = {};
         p.source.sourceName = "s";
         p.inputPrompt.prompt = "p";
         p.groupSeparator = "-";
         p.groupRule = "2";
       },
       [](LayerEntry& e) {
         ParagraphSettings& p = e.object.paragraph();
         p.source = {};
         p.inputPrompt = {};
         p.groupSeparator = p.groupRule = "";
       }},
      {"barcode binding without its flag drops its texts",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Barcode, 1);
         BarcodeSettings& b = e.object.barcode();
         b.combinedElements.clear();
         b.contentMode = 1;
         // With the flag at 0 the texts "a" and "b" are lost, while "s", "f" and 1 come back.
         b.source = {"s", "f", 1, 0, "a", "b"};
         b.legacyCode39.ratio = 2.5f;
         b.multiColour = {.enabled = 0, .colours = {5}, .order = 1, .range = "1-2"};
       },
       [](LayerEntry& e) {
         BarcodeSettings& b = e.object.barcode();
         b.source.reservedText1 = b.source.reservedText2 = "";
         b.legacyCode39 = {};
         b.multiColour = {.enabled = 0, .colours = {}, .order = 0, .range = kAllCharactersRange};
       }},
      {"two-dimensional code keeps only its own symbology's options",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Code2D, 1);
         Code2DSettings& c = e.object.code2d();
         c.symbology = barcode::Symbology::MicroPdf417;
         c.combinedElements.clear();
         c.encodedRows.clear();
         c.qr.version = 5;
         c.lastQr.matrix = "m";
         // Of the symbology's own options the request text alone is lost; the values 2, 10 and 3
         // must survive, and the same holds for the copy from the last drawing.
         c.microPdf417 = {{"request text", 2, 10}, 3};
         c.lastMicroPdf417 = c.microPdf417;
         c.outerBox = {{1, 2}, {3, 4}, {5, 6}};
         c.textSettings.font.size = 30;
         c.multiColour = {.enabled = 0, .colours = {5}, .order = 1, .range = "4"};
       },
       [](LayerEntry& e) {
         const Code2DSettings fresh;
         Code2DSettings& c = e.object.code2d();
         c.qr = fresh.qr;
         c.lastQr = fresh.lastQr;
         c.microPdf417.request.text.clear();
         c.lastMicroPdf417.request.text.clear();
         c.outerBox = fresh.outerBox;
         c.textSettings = fresh.textSettings;
         // The range of a two-dimensional code falls back to a pattern style, not to the
         // all-characters range used for texts and barcodes.
         c.multiColour = {.enabled = 0, .colours = {}, .order = 0, .range = kDefaultCodePatternStyle};
       }},
      {"human-readable text of a code keeps no font angle",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Code2D, 1);
         Code2DSettings& c = e.object.code2d();
         c.symbology = barcode::Symbology::Reserved105;
         c.combinedElements.clear();
         c.encodedRows = {};
         // With the text shown its font is carried, except for the angle: 900 comes back as 0, the
         // other font values unchanged. In the row above, the text settings came back fresh as a
         // whole.
         c.textSettings.show = 1;
         c.textSettings.font = {900, 1, 0, 0, 1, 12, "Arial"};
       },
       [](LayerEntry& e) { e.object.code2d().textSettings.font.escapement = 0; }},
      {"data source keeps only its own kind's connection",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::DataSource, 1);
         DataSourceDef& d = e.object.dataSource();
         // Kind 4 selects the MySQL connection, so its host survives; the text file path and the
         // Excel field numbers belong to other kinds and return to their defaults.
         d.kind = 4;
         d.mySql.host = "db";
         d.mySql.fieldNumbers = {};
         d.textFile.path = "other.csv";
         d.excel.fieldNumbers = {1, 2};
         d.fieldNames = {};
       },
       [](LayerEntry& e) {
         const DataSourceDef fresh;
         e.object.dataSource().textFile = fresh.textFile;
         e.object.dataSource().excel = fresh.excel;
       }},
      {"data source of an unknown kind keeps its kind and no connection",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::DataSource, 1);
         // No connection is written for this kind, but the kind itself and the record count of 4
         // still come back, so the object stays readable.
         e.object.dataSource().kind = 15;
         e.object.dataSource().textFile.path = "a.csv";
         e.object.dataSource().recordCount = 4;
       },
       [](LayerEntry& e) { e.object.dataSource().textFile = DataSourceDef{}.textFile; }},
      {"picture keeps no processed picture",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Picture, 1);
         e.object.picture().sourceKind = 2;
         // The picture data comes back through the pool, as restoreOne reads with the pool it
         // wrote with.
         e.object.picture().pictureData = "GIF89a";
         e.object.picture().processedPicture = "grey";
         e.object.picture().sourceName = "unused";
       },
       [](LayerEntry& e) {
         e.object.picture().processedPicture.clear();
         e.object.picture().sourceName.clear();
       }},
      // A snapshot is read by the program that wrote it: nothing is repaired.
      {"names and aliases as stored",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Text, 3);
         // The empty expectation below means that name, alias and source name must come back
         // letter for letter; any tidying on reading would fail the row.
         e.name = "foo5";
         e.object.alias = "foo5";
         e.object.text().contentMode = 1;
         e.object.text().combinedElements.clear();
         e.object.text().source.sourceName = "any source";
       },
       [](LayerEntry&) {}},
      {"QR start mode below automatic as stored",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Code2D, 1);
         e.object.code2d().symbology = barcode::Symbology::QrCode;
         e.object.code2d().combinedElements.clear();
         e.object.code2d().qr.startMode = 0;
       },
       [](LayerEntry&) {}},
      {"barcode ratio 0 and truncated bars with quiet-zone marks as stored",
       [](LayerEntry& e) {
         e = objectOf(ObjectType::Barcode, 1);
         e.object.barcode().combinedElements.clear();
         // The ratio and the pair of guard and quiet-zone options are outside what a label file
         // would leave alone, and a snapshot must return them untouched.
         e.object.barcode().options.ratio = 0.0f;
         e.object.barcode().options.eanUpc.hideGuardExtension = 1;
         e.object.barcode().options.eanUpc.quietZoneMarks = 1;
       },
       [](LayerEntry&) {}},
  };
  return cases;
}

// What a restore makes of the colours of an object whose multicolour
// drawing is off: no colours, and the range that means "all" (the first
// colour style for a two-dimensional code).
void settleColoursOff(LayerEntry& entry) {
  LabelObject& object = entry.object;
  const auto settle = [](MultiColourSettings& colours, const char* range) {
    // Objects with multicolour switched on are left as they are, since their colours, order and
    // range are carried.
    if (colours.enabled == 0) colours = {.enabled = 0, .colours = {}, .order = 0, .range = range};
  };
  if (object.objectType() == ObjectType::Text) settle(object.text().multiColour, kAllCharactersRange);
  if (object.objectType() == ObjectType::Barcode) settle(object.barcode().multiColour, kAllCharactersRange);
  if (object.objectType() == ObjectType::Code2D)
    settle(object.code2d().multiColour, kDefaultCodePatternStyle);
}

// The expected object is built from the one that was set, in two steps: first the colour rule
// common to the types that have colours, then the row's own changes, which therefore have the last
// word.
TEST(SnapshotEntries, RestoreCarriedMembersAndFreshOnes) {
  for (const EntryCase& row : entryCases()) {
    // Rows that do not replace the object, such as those on face bytes, work on this fixed text.
    LayerEntry entry = textOf(0);
    row.set(entry);
    LayerEntry expected = entry;
    settleColoursOff(expected);
    row.expect(expected);
    EXPECT_EQ(restoreOne(entry), expected) << row.name;
  }
}

TEST(SnapshotDocument, SelectionComesBackOnlyWithoutACurrentObject) {
  // Runs once without a current object and once with object 2, which is not among the selected
  // ones.
  for (const std::int32_t current : {0, 2}) {
    LabelDocument document = documentWith({objectOf(ObjectType::Line, 1), objectOf(ObjectType::Line, 2),
                                           objectOf(ObjectType::Line, 3), objectOf(ObjectType::Line, 4)});
    document.currentObject = current;
    document.selection = {1, 3, 4};
    PicturePool pool;
    const std::string bytes = writeSnapshot(document, pool);
    LabelDocument live;
    // A stale selection that must go in both runs: replaced by 1, 3, 4 when there is no current
    // object, and emptied when there is one.
    live.selection = {9};
    std::vector<LayerEntry> restored;
    ASSERT_TRUE(readSnapshot(bytes, live, restored, pool));
    EXPECT_EQ(live.currentObject, current);
    const std::vector<std::int32_t> expected =
        current == 0 ? std::vector<std::int32_t>{1, 3, 4} : std::vector<std::int32_t>{};
    EXPECT_EQ(live.selection, expected);
    // The selection is written whole either way.
    LabelDocument unselected = document;
    // Without its three entries the snapshot must be 3 * 4 = 12 bytes shorter in both runs. The
    // selection is thus dropped when reading, not when writing.
    unselected.selection.clear();
    EXPECT_EQ(bytes.size(), writeSnapshot(unselected, pool).size() + 3 * 4);
  }
}

}  // namespace
}  // namespace qb::file
