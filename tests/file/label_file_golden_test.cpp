// The byte layout of label files: the frame, and the sizes the format's
// conditions imply for the plainest form of each block.
#include <gtest/gtest.h>

#include "file/label_file_writer.h"
#include "file/record_transfers.h"
#include "file/saving_time.h"
#include "platform/text.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using namespace qb::document;
using platform::gbk;

// Writes one record by itself, through the same transfer function that reads it. The record is
// taken by value so that transfer gets a copy it may modify; the form arguments are passed on for
// records with more than one layout.
template <typename Record, typename... Form>
std::string blockOf(Record record, Form... form) {
  WriteBuffer out;
  Archive ar(out);
  transfer(ar, record, form...);
  return out.take();
}

// The offset counts from 0 but ReadBuffer positions count from 1, hence the added one.
std::int32_t intAt(const std::string& bytes, std::size_t at) {
  ReadBuffer in(bytes, static_cast<std::int64_t>(at) + 1);
  return in.readInt();
}

// The saving time of the fixed clock: 2019年3月5日14时7分, 19 GBK bytes.
const std::size_t kSavingTimeBytes = gbk("2019年3月5日14时7分").size();

TEST(LabelFileGolden, AnEmptyDocumentIsTheFrameAroundEmptyBlocks) {
  const std::string image = writeLabelImage(LabelDocument{}, testing::fixedClock());
  EXPECT_EQ(image.substr(0, 7), "Quilbar");
  // The length is given because the bytes begin with zeros. They are the float 9.0, low byte
  // first.
  EXPECT_EQ(image.substr(7, 4), std::string("\x00\x00\x10\x41", 4));
  EXPECT_EQ(image.substr(image.size() - 4), std::string("\xD2\x36\x18\x00", 4));
  // tag, version, nine texts, tip, stamp, password, created, saved time,
  // current object, selection, zoom, path, page (40), object count,
  // settings (145), guide lines, trailer
  EXPECT_EQ(image.size(), 7 + 4 + 36 + 4 + 4 + 4 + 4 + (4 + kSavingTimeBytes) + 16 + 40 + 4 + 145 + 4 + 4);
  // The offset is the sum of what comes before: 7 for the tag, 4 for the version, 36 for nine
  // empty texts and 4 for the tip. The password length follows at 55, the empty creation time at
  // 59, the length of the saving time at 63 and its text at 67.
  EXPECT_EQ(intAt(image, 51), 190312);
  EXPECT_EQ(intAt(image, 55), 0);  // no password: an empty text
  EXPECT_EQ(image.substr(67, kSavingTimeBytes), gbk("2019年3月5日14时7分"));
}

TEST(LabelFileGolden, ObjectsAreFramedByTheirEntryAndFlag) {
  LayerEntry table;
  table.name = "abc";
  table.object.setKind(ObjectType::Table);
  table.object.interfaceVariable = 1;
  const std::string entry = blockOf(table);
  ASSERT_EQ(entry.size(), 4 + 3 + 12 + 8 + 4 + 4 + 16 + 4 + 4u);
  // A table adds no block of its own, so the entry ends with its kind, 11, and the interface flag.
  EXPECT_EQ(intAt(entry, entry.size() - 8), 11);
  EXPECT_EQ(intAt(entry, entry.size() - 4), 1);
}

TEST(LabelFileGolden, BlockSizesOfThePlainestObjects) {
  BarcodeSettings barcode;
  barcode.symbology = barcode::Symbology::Code128A;  // codes below 10 are the early numbering
  barcode.font.face.clear();
  EXPECT_EQ(blockOf(barcode).size(), 228u);
  barcode.data = "123";
  barcode.font.face = gbk("宋体");
  barcode.gs1Layout = "2-14";
  barcode.processing.findText = "x";
  barcode.processing.replaceText = "yz";
  // An empty text already costs its 4-byte length, so filling one adds only its characters: 3 for
  // the data, 4 for the two GBK characters, then 4, 1 and 2, which makes 242.
  EXPECT_EQ(blockOf(barcode).size(), 228u + 3 + 4 + 4 + 1 + 2);

  TextSettings text;
  text.combinedElements.clear();
  text.font.face.clear();
  EXPECT_EQ(blockOf(text).size(), 178u);  // with the 33-byte face buffer
  text.faceDetails.faceName.clear();
  EXPECT_EQ(blockOf(text).size(), 178u - 33);

  Code2DSettings qr;
  qr.symbology = barcode::Symbology::QrCode;
  EXPECT_EQ(blockOf(qr).size(), 104u);
  qr.symbology = barcode::Symbology::Reserved105;  // no option record
  EXPECT_EQ(blockOf(qr).size(), 104u - 24);
  qr.symbology = barcode::Symbology::MaxiCode;  // seven texts and a flag
  // The option record of the QR code takes 24 bytes, leaving 80 without it. Seven empty text
  // lengths and a flag are 32 bytes, so MaxiCode comes to 112.
  EXPECT_EQ(blockOf(qr).size(), 104u - 24 + 32);
  qr.textSettings.show = 1;
  qr.textSettings.font.face.clear();
  EXPECT_EQ(blockOf(qr).size(), 104u - 24 + 32 + 15 * 4);

  DataSourceDef none;
  none.fieldNames.clear();
  none.sampleValues.clear();
  EXPECT_EQ(blockOf(none).size(), 16u);
}

TEST(LabelFileGolden, LabelSettingsBlock) {
  LabelSettings settings;
  const std::string plain = blockOf(settings);
  ASSERT_EQ(plain.size(), 145u);
  // The quantity flag is a single byte after the resolution and the driver.
  settings.quantity.quantityFromField = 1;
  // Four different bytes make a read at a wrong offset or in a wrong order show up.
  settings.quantity.copiesPerLabel = 0x0A0B0C0D;
  settings.designDpi = 203;
  const std::string quantity = blockOf(settings);
  EXPECT_EQ(intAt(quantity, 112), 203);
  EXPECT_EQ(quantity[120], '\x01');
  EXPECT_EQ(intAt(quantity, 121), 0x0A0B0C0D);

  settings.printPageNumbers = 1;
  settings.pageNumbers.font.face.clear();
  EXPECT_EQ(blockOf(settings).size(), 145u + 20 * 4);
  // Each kind of header writes its own set of fields, counted in units of 4 bytes: kind 0 adds 13
  // of them, giving 145 + 52 = 197.
  for (const auto& [kind, fields] : {std::pair{0, 13}, {1, 7}, {2, 6}, {5, 5}}) {
    LabelSettings withHeader;
    withHeader.printHeader = 1;
    withHeader.header.kind = kind;
    withHeader.header.font.face.clear();
    EXPECT_EQ(blockOf(withHeader).size(), 145u + fields * 4) << "header kind " << kind;
  }
  // With printHeader off the header is left out entirely, even when its fields are filled in.
  LabelSettings switchedOff;
  switchedOff.header.kind = 0;
  switchedOff.header.text = "not written";
  EXPECT_EQ(blockOf(switchedOff).size(), 145u);
}

TEST(LabelFileGolden, NestedRecordForms) {
  FontSpec font{
      .escapement = 1, .bold = 2, .italic = 0, .strikeOut = 1, .underline = 0, .size = 9, .face = "F"};
  // The bold value of 2 is written as 1, so a flag is stored as 0 or 1 whatever its value in
  // memory.
  const std::string angleFirst = blockOf(font, FontForm::AngleFirst);
  EXPECT_EQ(angleFirst, std::string("\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\x09\0\0\0\1\0\0\0F", 29));
  const std::string faceFirst = blockOf(font, FontForm::FaceFirst);
  EXPECT_EQ(faceFirst.substr(0, 5), std::string("\1\0\0\0F", 5));
  EXPECT_EQ(intAt(faceFirst, 25), 1);  // the angle comes last
  EXPECT_EQ(blockOf(font, FontForm::NoAngle).size(), 25u);
  EXPECT_EQ(blockOf(font, FontForm::FaceFirstNoAngle).size(), 25u);

  MultiColourSettings colours;
  colours.range = "ignored";
  // While the colours are off only the flag is written, and the range text set above adds nothing.
  EXPECT_EQ(blockOf(colours, kAllCharactersRange).size(), 4u);
  colours.enabled = 1;
  colours.colours.clear();
  colours.range.clear();
  EXPECT_EQ(blockOf(colours, kAllCharactersRange).size(), 16u);

  CombinedElementList elements;
  EXPECT_EQ(blockOf(elements).size(), 4u);
  CombinedElement element;
  EXPECT_EQ(blockOf(element).size(), 33u * 4);
  element.source.asSerialStart = 1;
  // Using the source as the start of a serial adds four more fields, 16 bytes.
  EXPECT_EQ(blockOf(element).size(), 37u * 4);

  SerialSettings serial;
  serial.reservedText1 = "kept in memory only";
  EXPECT_EQ(blockOf(serial, NestedForm::Short).size(), 7u * 4);
  EXPECT_EQ(blockOf(serial, NestedForm::Long).size(), 8u * 4);
}

TEST(LabelFileGolden, CaptionsOfCombinedElementsNeedTheCurrentBuildStamp) {
  CombinedElement element = testing::combinedElement(1, false);
  element.alias.clear();
  const std::string bytes = blockOf(element);
  ReadContext older;
  older.buildStamp = kBuildStamp - 1;
  // An empty caption is just its length, the last 4 bytes; cutting them off gives the form that an
  // older build stamp announces.
  const std::string withoutCaption = bytes.substr(0, bytes.size() - 4);
  ReadBuffer in(withoutCaption);
  Archive ar(in, older);
  CombinedElement read;
  transfer(ar, read);
  // One past the size means that the input was used up exactly, since positions start at 1.
  EXPECT_EQ(in.position(), static_cast<std::int64_t>(withoutCaption.size()) + 1);
  EXPECT_FALSE(in.damaged());
  EXPECT_EQ(read, element);
}

TEST(LabelFileGolden, SavingTimeLeavesOutTrailingZeros) {
  struct Row {
    LocalDateTime when;
    const char* text;
  };
  // Only zeros at the end are dropped: in the last row the zero hour and minute stay because a
  // second follows them.
  const Row rows[] = {
      {{2019, 3, 5, 14, 7, 0}, "2019年3月5日14时7分"},
      {{2019, 3, 5, 14, 7, 9}, "2019年3月5日14时7分9秒"},
      {{2019, 3, 5, 9, 0, 0}, "2019年3月5日9时"},
      {{2019, 3, 5, 0, 0, 0}, "2019年3月5日"},
      {{2020, 12, 31, 0, 0, 1}, "2020年12月31日0时0分1秒"},
  };
  for (const Row& row : rows) EXPECT_EQ(formatSavingTime(row.when), gbk(row.text)) << row.text;
}

}  // namespace
}  // namespace qb::file
