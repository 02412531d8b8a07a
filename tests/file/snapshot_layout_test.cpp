// The sizes and positions of snapshot values where the layout is easy to
// get wrong, the label settings restored in place, and pictures kept by
// their position in the picture pool.
#include <gtest/gtest.h>

#include <functional>

#include "file/codec_buffer.h"
#include "file/snapshot_codec.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using namespace qb::document;
using testing::objectOf;

// The pool is new on each call, so pictures added by one snapshot cannot shift the positions or
// the size of the next.
std::string snapshotOf(LabelDocument document) {
  PicturePool pool;
  return writeSnapshot(document, pool);
}

// A fresh document: empty texts, no objects, no guides, settings all off.
constexpr std::size_t kDocumentPartBytes = 9 * 4 + 2 * 4 + 3 * 4 + 4 + 4 + 4 + 40 + 4;
// The settings add up to 149 bytes and follow the objects, while the 112 bytes of the document
// part come before them. That is why the tests below find an object by counting from the front and
// the quantity block by counting from the end.
constexpr std::size_t kSettingsBytes = 64 + 12 + 44 + 25 + 4;

std::string kFace = kDefaultFontFace;

// One change to a fresh document and the number of bytes it must add to that document's snapshot.
// The sums keep fixed fields and text bytes apart, so a wrong row shows which part moved.
struct SizeCase {
  const char* name;
  std::function<void(LabelDocument&)> change;
  std::size_t addedBytes;
};

TEST(SnapshotLayout, SizesOfSections) {
  const std::vector<SizeCase> cases = {
      {"nothing", [](LabelDocument&) {}, 0},
      {"page numbers", [](LabelDocument& d) { d.labelSettings.printPageNumbers = 1; }, 80 + kFace.size()},
      {"page number texts",
       [](LabelDocument& d) {
         // The three texts hold 2 + 1 + 1 = 4 bytes, which is all this row adds to the one above.
         // Their counts are already in the 80, because empty texts write them too.
         d.labelSettings.printPageNumbers = 1;
         d.labelSettings.pageNumbers.headText = "ab";
         d.labelSettings.pageNumbers.tailText = "c";
         d.labelSettings.pageNumbers.connector = "-";
       },
       80 + kFace.size() + 4},
      {"text header",
       [](LabelDocument& d) {
         d.labelSettings.printHeader = 1;
         // The lone 4 in the sum is the length of "head"; the face name of the header font is
         // added by its own size.
         d.labelSettings.header.text = "head";
       },
       20 + 32 + 4 + kFace.size()},
      {"graphic header",
       [](LabelDocument& d) {
         d.labelSettings.printHeader = 1;
         d.labelSettings.header.kind = 1;
         d.labelSettings.header.graphicName = "pic1";
         // These 11 bytes must not show up in the size: a graphic header adds its name, here 4
         // bytes, and leaves the text out.
         d.labelSettings.header.text = "not carried";
       },
       20 + 8 + 4},
      {"file header",
       [](LabelDocument& d) {
         d.labelSettings.printHeader = 1;
         d.labelSettings.header.kind = 2;
         // A text costs a four-byte count and then its bytes, so "h.qbx" takes 4 + 5 on top of the
         // 20 bytes that all header kinds here share.
         d.labelSettings.header.filePath = "h.qbx";
       },
       20 + 4 + 5},
      {"header of an unknown kind",
       [](LabelDocument& d) {
         d.labelSettings.printHeader = 1;
         // A kind without a block of its own still writes the shared 20 bytes, and nothing after
         // them.
         d.labelSettings.header.kind = 3;
       },
       20},
      {"header flag other than 1", [](LabelDocument& d) { d.labelSettings.printHeader = 2; }, 0},
      {"two guide lines",
       [](LabelDocument& d) {
         // Eight bytes a line; the count of lines is already part of the fresh document.
         d.guideLines = {{1, 5.0f}, {0, 6.0f}};
       },
       16},
      {"a table object",
       [](LabelDocument& d) {
         LayerEntry table;
         table.name = "tab";
         table.object.setKind(ObjectType::Table);
         // The 3 is the length of the name "tab"; the other 60 bytes do not depend on any text.
         d.objectList = {table};
       },
       60 + 3},
  };
  // Checking the fresh size against the constants first (112 + 149 = 261) pins the base that the
  // rows are measured from and that the offsets in later tests rely on.
  const std::size_t fresh = snapshotOf(LabelDocument{}).size();
  EXPECT_EQ(fresh, kDocumentPartBytes + kSettingsBytes);
  for (const SizeCase& row : cases) {
    LabelDocument document;
    row.change(document);
    EXPECT_EQ(snapshotOf(document).size(), fresh + row.addedBytes) << row.name;
  }
}

TEST(SnapshotLayout, QuantityFlagIsOneByteBeforeTheCopyCount) {
  LabelDocument document;
  document.labelSettings.quantity.quantityFromField = 1;
  document.labelSettings.quantity.copiesPerLabel = 7;
  const std::string bytes = snapshotOf(document);
  // Block 6 starts 25 + 4 bytes before the end.
  ReadBuffer in(bytes, static_cast<std::int64_t>(bytes.size() - 29 + 1));
  // The count is read from the very next byte, so padding after the flag or a four-byte flag would
  // break this. Buffer positions count from 1, hence the + 1 above: in a snapshot of 261 bytes the
  // block starts at position 233.
  EXPECT_EQ(in.readByte(), 1);
  EXPECT_EQ(in.readInt(), 7);
}

// Clears the name so that it adds no bytes and the data behind the entry head stays at a fixed
// offset. The entry is taken by value, so the caller's copy keeps its name and can be changed and
// measured again.
LabelDocument withObject(LayerEntry entry) {
  LabelDocument document;
  entry.name.clear();
  document.objectList = {std::move(entry)};
  return document;
}

TEST(SnapshotLayout, PointListsCostEightBytesAPoint) {
  LayerEntry curve = objectOf(ObjectType::Curve, 1);
  // The fixture may bring points of its own; emptying the list gives a base that still includes
  // the point count, so three points add exactly 3 * 8 = 24.
  curve.object.curve().points.clear();
  const std::size_t none = snapshotOf(withObject(curve)).size();
  curve.object.curve().points = {{1, 2}, {3, 4}, {5, 6}};
  EXPECT_EQ(snapshotOf(withObject(curve)).size(), none + 24);
}

TEST(SnapshotLayout, BarcodeBindingTakesItsTextsOnlyWithItsFlag) {
  LayerEntry barcode = objectOf(ObjectType::Barcode, 1);
  barcode.object.barcode().contentMode = 1;
  // The fourth value is the flag, still 0 here, so "ab" and "c" are left out. Setting it adds both
  // texts with their counts, 4 + 2 and 4 + 1, while the flag itself takes the same room either
  // way.
  barcode.object.barcode().source = {"", "", 0, 0, "ab", "c"};
  const std::size_t flagOff = snapshotOf(withObject(barcode)).size();
  barcode.object.barcode().source.reservedOn = 1;
  EXPECT_EQ(snapshotOf(withObject(barcode)).size(), flagOff + 4 + 2 + 4 + 1);
}

// The QR block: six option values, the matrix, then its side.
TEST(SnapshotLayout, QrMatrixComesBeforeItsSide) {
  LayerEntry code;
  code.object.setKind(ObjectType::Code2D);
  code.object.code2d().symbology = barcode::Symbology::QrCode;
  // The record holds the side (21) before the matrix (21 * 21 = 441 bytes), the reverse of the
  // snapshot's order, so writing the members in the order of the record would fail here.
  code.object.code2d().qr = {1, 2, 9, -1, 0, 0, 21, std::string(441, '\1')};
  const std::string bytes = snapshotOf(withObject(code));
  constexpr std::int64_t kEntryHead = 56;
  constexpr std::int64_t kCodeHead = 4 + 4 + 4 + 4 + 4 + 4;
  // The offset is 112 + 56 + 24 + 24 = 216, so reading starts at position 217, on the byte count
  // that readBytes takes before the data.
  ReadBuffer in(bytes, kDocumentPartBytes + kEntryHead + kCodeHead + 6 * 4 + 1);
  EXPECT_EQ(in.readBytes(), std::string(441, '\1'));
  EXPECT_EQ(in.readInt(), 21);
}

TEST(SnapshotLayout, CodesWithoutOptionsGoFromModuleSizeToContentMode) {
  LayerEntry code;
  code.object.setKind(ObjectType::Code2D);
  code.object.code2d().symbology = barcode::Symbology::Reserved107;
  code.object.code2d().contentMode = 0x5A5A;
  // Set to show that the options of another symbology are not written: any QR value in between
  // would push the content mode away from position 112 + 56 + 24 + 1 = 193.
  code.object.code2d().qr.version = 3;
  const std::string bytes = snapshotOf(withObject(code));
  ReadBuffer in(bytes, kDocumentPartBytes + 56 + 24 + 1);
  EXPECT_EQ(in.readInt(), 0x5A5A);
}

TEST(SnapshotRestore, LabelSettingsAreRestoredInPlace) {
  LabelDocument live;
  // The live document gets values in places the snapshot will leave out. They must survive, so a
  // restore that first reset the settings to defaults would fail.
  PageNumberSettings& liveNumbers = live.labelSettings.pageNumbers;
  liveNumbers.startNumber = 42;
  liveNumbers.font.escapement = 900;
  live.labelSettings.header.text = "live text";
  live.labelSettings.header.filePath = "live.qbx";
  live.labelSettings.header.font.escapement = 450;
  live.labelSettings.legacyFrame = 1;
  live.labelSettings.legacyCutLine2 = 1;

  LabelDocument taken;
  taken.labelSettings.pageNumbers.startNumber = 7;  // page numbers off: not carried
  taken.labelSettings.printHeader = 1;
  taken.labelSettings.header.kind = 1;
  taken.labelSettings.header.graphicName = "pic";
  taken.labelSettings.startPosition = 0;
  taken.labelSettings.quantity.copiesPerLabel = 0;
  taken.guideLines = {{1, 5.0f}};
  PicturePool pool;
  const std::string bytes = writeSnapshot(taken, pool);
  std::vector<LayerEntry> restored;
  // Settings and guide lines go straight into the live document, while the objects are handed back
  // in the separate list.
  ASSERT_TRUE(readSnapshot(bytes, live, restored, pool));

  const LabelSettings& s = live.labelSettings;
  EXPECT_EQ(s.pageNumbers.startNumber, 42);
  EXPECT_EQ(s.pageNumbers.font.escapement, 900);
  EXPECT_EQ(s.header.kind, 1);
  EXPECT_EQ(s.header.graphicName, "pic");
  // With a graphic header the snapshot brings the kind and the graphic name; text, file path and
  // font are not in it and keep their live values.
  EXPECT_EQ(s.header.text, "live text");
  EXPECT_EQ(s.header.filePath, "live.qbx");
  EXPECT_EQ(s.header.font.escapement, 450);
  EXPECT_EQ(s.legacyFrame, 1);
  EXPECT_EQ(s.legacyCutLine2, 1);
  // Values a label file would mend come back as they were.
  EXPECT_EQ(s.startPosition, 0);
  EXPECT_EQ(s.quantity.copiesPerLabel, 0);
  EXPECT_EQ(live.guideLines, taken.guideLines);
}

TEST(SnapshotRestore, RefusesBytesThatAreNotOneWholeSnapshot) {
  LabelDocument document = testing::documentWith({objectOf(ObjectType::Line, 1)});
  PicturePool pool;
  const std::string bytes = writeSnapshot(document, pool);
  LabelDocument live;
  std::vector<LayerEntry> restored;
  // One byte short and one byte too many are both refused, so a read must end exactly at the last
  // byte. The final call, with the same bytes uncut, shows that the length alone caused the
  // refusals.
  EXPECT_FALSE(readSnapshot(bytes.substr(0, bytes.size() - 1), live, restored, pool));
  EXPECT_FALSE(readSnapshot(bytes + "x", live, restored, pool));
  EXPECT_TRUE(readSnapshot(bytes, live, restored, pool));
}

// Sets the source kind and the data explicitly, so the tests do not depend on what the fixture
// chose for them.
LayerEntry pictureOf(int kind, std::string bytes) {
  LayerEntry entry = objectOf(ObjectType::Picture, kind);
  entry.object.picture().sourceKind = kind;
  entry.object.picture().pictureData = std::move(bytes);
  return entry;
}

TEST(SnapshotPictures, AreKeptByTheirPositionInThePool) {
  PicturePool pool;
  pool.addUnique("first picture");
  // Four pictures, one new entry: "shared" is added once for two objects, "first picture" is found
  // at position 1, and the empty picture adds nothing.
  LabelDocument document = testing::documentWith(
      {pictureOf(2, "shared"), pictureOf(1, "shared"), pictureOf(2, "first picture"), pictureOf(2, "")});
  const std::string bytes = writeSnapshot(document, pool);
  // A picture that was in no entry yet joined the pool, once.
  ASSERT_EQ(pool.size(), 2);
  // Pool positions count from 1, so 2 is the last entry.
  EXPECT_EQ(pool.at(2), "shared");

  LayerEntry bigger = pictureOf(2, std::string(1000, 'x'));
  LabelDocument other = testing::documentWith({bigger});
  PicturePool otherPool;
  // The bytes themselves are not in the snapshot.
  EXPECT_LT(writeSnapshot(other, otherPool).size(), 1000u);

  LabelDocument live;
  std::vector<LayerEntry> restored;
  // The read needs the pool that was used for writing, since the positions in the bytes mean
  // nothing in another one.
  ASSERT_TRUE(readSnapshot(bytes, live, restored, pool));
  ASSERT_EQ(restored.size(), 4u);
  EXPECT_EQ(restored[0].object.picture().pictureData, "shared");
  EXPECT_EQ(restored[1].object.picture().pictureData, "shared");
  EXPECT_EQ(restored[2].object.picture().pictureData, "first picture");
  EXPECT_EQ(restored[3].object.picture().pictureData, "");
  // Reading looks pictures up and must not add any.
  EXPECT_EQ(pool.size(), 2);
}

}  // namespace
}  // namespace qb::file
