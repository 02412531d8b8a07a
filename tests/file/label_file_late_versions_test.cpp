// Label files of format versions 5 to 8.9, as the early versions' test
// does for the versions before; and the name rebuild of every open.
#include <gtest/gtest.h>

#include "file/label_file_writer.h"
#include "file/legacy_measures.h"
#include "platform/text.h"
#include "support/label_fixtures.h"
#include "support/version_cases.h"

namespace qb::file {
namespace {

using namespace qb::document;
using namespace qb::file::testing;
using platform::gbk;

// -- 5 to 8 -------------------------------------------------------------

// A text object of 3.6 to before 8.39, up to its content mode.
Bytes textHead(float v, std::int32_t mode) {
  Bytes b = entryHead(v, 10, "Ｔ文字1");
  b.text("001");
  if (v >= 8.0f) {
    b.b32(0);  // affix flag
  } else {
    b.text("").text("");
  }
  b.i32(0).i32(0).i32(0);
  faceFont(b);
  b.f32(12).i32(300).i32(0).i32(0).i32(0).i32(mode);
  return b;
}

void textEnd(Bytes& b, float v) {
  processingFive(b);
  b.b32(0);
  noFaceBuffer(b);
  b.b32(0);
  if (v >= 7.0f) b.i32(2).i32(1234);  // print alignment, area width as an integer
  entryTail(b, v);
}

VersionCase v5() {
  const float v = 5.0f;
  Bytes b = textHead(v, 2);
  b.i32(0).i32(0).i32(1).b32(1).text(",").text("3").b32(1).i32(999);  // serial with grouping and threshold
  textEnd(b, v);
  b.raw(textHead(v, 3).str());
  b.i32(37);  // date style of the old numbering, no offset
  textEnd(b, v);
  return {
      "5: serial threshold; dates without offset renumbered",
      {.version = v, .objectCount = 2, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const TextSettings& serial = objectAt(d, 0).text();
        EXPECT_EQ(serial.serial.thresholdOn, 1);
        EXPECT_EQ(serial.serial.threshold, 999);
        EXPECT_EQ(serial.groupingOn, 1);
        EXPECT_EQ(serial.groupRule, "3");
        const TextSettings& date = objectAt(d, 1).text();
        EXPECT_EQ(date.date.style, 40);
        EXPECT_EQ(date.date.dayOffset, 0);
      }};
}

VersionCase v6_5() {
  const float v = 6.5f;
  Bytes b = entryHead(v, 14, "◎二维条码1");
  b.i32(52).text("DM").i32(0).i32(0).i32(0xFFFFFF).f32(10.0f).i32(-1).i32(0);
  b.i32(0).b32(0).i32(7);  // mode, affixes, spare option
  entryTail(b, v);
  return {
      "6.5: spare option of codes; Data Matrix without UTF-8 flag",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const Code2DSettings& dm = objectAt(d, 0).code2d();
        EXPECT_EQ(dm.symbology, barcode::Symbology::DataMatrix);
        EXPECT_EQ(dm.extraOption, 7);
        EXPECT_EQ(dm.dataMatrix.size, -1);
        EXPECT_EQ(dm.dataMatrix.utf8, 0);
      }};
}

VersionCase v6_6() {
  const float v = 6.6f;
  Bytes b = entryHead(v, 7, "※图片1");
  b.i32(1).text("p.png").i32(-16777216).b32(0).b32(1).i32(90).b32(1);
  entryTail(b, v);
  return {
      "6.6: picture lock aspect",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const PictureSettings& p = objectAt(d, 0).picture();
        EXPECT_EQ(p.path, "p.png");
        EXPECT_EQ(p.lockAspect, 1);
        EXPECT_EQ(p.rotation, 90);
        EXPECT_EQ(p.dpi, 0);
      }};
}

VersionCase v6_9() {
  const float v = 6.9f;
  Bytes b = entryHead(v, 14, "◎二维条码1");
  b.i32(51).text("7").i32(0).i32(0).i32(0xFFFFFF).f32(20.0f);
  b.i32(1).i32(0).i32(10).i32(-1).i32(1).i32(3);              // QR options with UTF-8 and format
  b.i32(2).i32(0).i32(0).i32(1).b32(0).b32(0).i32(0).b32(1);  // serial with update flag
  b.b32(0).i32(0);
  entryTail(b, v);
  b.raw(entryHead(v, 9, "＠数据源1").str());
  b.i32(1).text("d.csv").text(",").text("").i32(3).b32(0).i32(0).i32(0).i32(2).text("a").text("b");
  entryTail(b, v);
  b.raw(entryHead(v, 8, "＃条码1").str());
  b.i32(37).text("00123456789012345675").i32(0).i32(0).i32(0xFFFFFF).b32(0).i32(0);
  angleFont(b, v);
  b.b32(0).b32(0);
  b.b32(0).f32(2.0f).b32(0).f32(13.0f).f32(0).b32(0);
  b.f32(0).b32(0).b32(0).b32(0).i32(0).i32(0).f32(0).i32(1);  // EAN/UPC values, Code 128 subset choice
  b.i32(0).f32(0).b32(0).i32(0).i32(0).i32(0).text("").b32(0).i32(0);
  entryTail(b, v);
  return {
      "6.9: QR UTF-8 and format, serial update flag, preview row; SSCC data with its frame",
      {.version = v, .objectCount = 3, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const Code2DSettings& qr = objectAt(d, 0).code2d();
        EXPECT_EQ(qr.qr.utf8, 1);
        EXPECT_EQ(qr.qr.contentFormat, 3);
        EXPECT_EQ(qr.qr.startMode, 10);
        EXPECT_EQ(qr.serial.updateAfterPrint, 1);
        EXPECT_EQ(objectAt(d, 1).dataSource().sampleValues, (TextList{"a", "b"}));
        const BarcodeSettings& sscc = objectAt(d, 2).barcode();
        EXPECT_EQ(sscc.data, "12345678901234567");
        EXPECT_EQ(sscc.options.addCheckDigit, 1);
        EXPECT_EQ(sscc.options.code128SetChoice, 1);
        EXPECT_EQ(sscc.options.eanUpc.guardExtension, kTextHeight / 2);
      }};
}

VersionCase v7() {
  const float v = 7.0f;
  Bytes b = textHead(v, 2);
  b.i32(7).i32(0).i32(1).b32(0).b32(0).i32(0).b32(0).text("0123");  // serial with code table
  textEnd(b, v);
  return {
      "7: serial code table, print alignment, integer area width, bleed kept",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const TextSettings& t = objectAt(d, 0).text();
        EXPECT_EQ(t.serial.alphabet, "0123");
        EXPECT_EQ(t.printAlignment, 2);
        EXPECT_EQ(t.areaWidth, 1234.0f);
        EXPECT_EQ(d.labelSettings.bleed, 2.0f);
        EXPECT_EQ(d.labelSettings.cutLineStyle, 0);
      }};
}

VersionCase v8() {
  const float v = 8.0f;
  Bytes b = entryHead(v, 10, "Ｔ文字1");
  b.text("").b32(0).i32(0).i32(0).i32(0);  // affix flag off
  faceFont(b);
  b.f32(12).i32(300).i32(0).i32(0).i32(0).i32(3).i32(37).i32(2);  // date of the current numbering
  processingFive(b);
  b.b32(0);
  noFaceBuffer(b);
  b.b32(0).i32(0).i32(0);
  b.b32(1).text("-").text("4");                            // grouping after the options
  b.b32(1).i32(2).i32(255).i32(65280).i32(1).text("1-3");  // multicolour
  entryTail(b, v);
  return {
      "8: affix flag, grouping after the options, multicolour, date styles as stored",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const TextSettings& t = objectAt(d, 0).text();
        EXPECT_EQ(t.date.style, 37);
        EXPECT_EQ(t.date.dayOffset, 2);
        EXPECT_EQ(t.groupingOn, 1);
        EXPECT_EQ(t.groupRule, "4");
        EXPECT_EQ(t.multiColour.colours, (std::vector<std::int32_t>{255, 65280}));
        EXPECT_EQ(t.multiColour.range, "1-3");
        EXPECT_EQ(t.affixOn, 0);
      }};
}

// -- 8.1 to 8.9 ---------------------------------------------------------

// A barcode of 8.1 and later: symbology, colours, the stored text colour
// from 8.2, no content, no grouping or affixes; then its options.
Bytes lateBarcode(float v, std::int32_t symbology, std::string_view data) {
  Bytes b = entryHead(v, 8, "＃条码1");
  b.i32(symbology).text(data).i32(0).i32(0x10).i32(0xFFFFFF);
  if (v >= 8.2f) b.i32(0x20);
  b.b32(1).i32(0);
  angleFont(b, v);
  b.b32(0).b32(0);
  b.b32(0).f32(2.5f).b32(0).f32(13.0f).f32(0).b32(0);
  b.f32(0).b32(0).b32(0).f32(180.0f).b32(0).i32(0).i32(0).f32(0).i32(0);
  if (v > 8.3f) b.i32(1);  // check-digit method
  return b;
}

// The barcode's values after its options, up to the end of its block.
void lateBarcodeEnd(Bytes& b, float v) {
  b.i32(1).f32(0);               // text alignment, gap
  if (v >= 8.36f) b.f32(0.75f);  // letter spacing
  b.f32(1111.0f);                // bar height
  b.b32(0).i32(0).i32(0).i32(0).text("").b32(0).i32(0);
  if (v >= 8.3f) b.i32(2);  // width lock
  if (v >= 8.37f) b.i32(1).f32(4000.0f);
  b.b32(0);  // multicolour off
  if (v >= 8.5f) b.i32(0).i32(0).b32(0).b32(0).i32(0).i32(0).text("").text("");
  if (v >= 8.7f) b.b32(1);
  entryTail(b, v);
}

VersionCase lateBarcodeCase(const char* name, float v, std::int32_t symbology, std::string_view data,
                            std::function<void(const BarcodeSettings&)> check) {
  Bytes b = lateBarcode(v, symbology, data);
  lateBarcodeEnd(b, v);
  return {
      name,
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [check](const LabelDocument& d) { check(objectAt(d, 0).barcode()); }};
}

VersionCase v8_1() {
  return lateBarcodeCase("8.1: stored guard extension and bar height; EAN text still spread", 8.1f, 23,
                         "1234567", [](const BarcodeSettings& bc) {
                           EXPECT_EQ(bc.options.eanUpc.guardExtension, 180.0f);
                           EXPECT_EQ(bc.barHeight, 1111.0f);
                           EXPECT_EQ(bc.textAlignment, 3);
                           EXPECT_EQ(bc.textColour, 0x10);
                         });
}

VersionCase v8_2() {
  return lateBarcodeCase("8.2: text colour; Codabar start and stop become affixes", 8.2f, 22, "A6789B",
                         [](const BarcodeSettings& bc) {
                           EXPECT_EQ(bc.textColour, 0x20);
                           EXPECT_EQ(bc.affixOn, 1);
                           EXPECT_EQ(bc.prefix, "A");
                           EXPECT_EQ(bc.suffix, "B");
                           EXPECT_EQ(bc.options.showStartStop, 1);
                           EXPECT_EQ(bc.textAlignment, 1);
                         });
}

VersionCase v8_3() {
  const float v = 8.3f;
  Bytes b = lateBarcode(v, 22, "A1B");
  lateBarcodeEnd(b, v);
  b.raw(entryHead(v, 3, "□矩形1").str());
  b.i32(0).i32(2).i32(0).i32(0).i32(0).i32(0).b32(1).i32(300).i32(150);  // integer width and corners
  entryTail(b, v);
  return {
      "8.3: width lock without strike-out or method; integer rectangle sizes",
      {.version = v, .objectCount = 2, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const BarcodeSettings& bc = objectAt(d, 0).barcode();
        EXPECT_EQ(bc.widthLock, 2);
        EXPECT_EQ(bc.options.checkMethod, 0);
        EXPECT_EQ(bc.affixOn, 0);  // Codabar of 8.3 keeps its data as stored
        const RectangleStyle& r = objectAt(d, 1).rectangle();
        EXPECT_EQ(r.borderWidth, static_cast<float>(2 * 0.3));
        EXPECT_EQ(r.cornerWidth, 3.0f);
        EXPECT_EQ(r.cornerHeight, 1.5f);
      }};
}

VersionCase v8_36() {
  return lateBarcodeCase("8.36: strike-out flag, check method and letter spacing", 8.36f, 15, "AB",
                         [](const BarcodeSettings& bc) {
                           EXPECT_EQ(bc.options.checkMethod, 1);
                           EXPECT_EQ(bc.letterSpacing, 0.75f);
                           EXPECT_EQ(bc.lockedAlignment, 0);
                         });
}

VersionCase v8_38() {
  const float v = 8.38f;
  Bytes b = lateBarcode(v, 15, "AB");
  lateBarcodeEnd(b, v);
  b.raw(entryHead(v, 14, "◎二维条码1").str());
  b.i32(51).text("QR").i32(0).i32(0).i32(0xFFFFFF).f32(20.0f).i32(1).i32(0).i32(9).i32(-1).i32(0).i32(0);
  b.i32(0).b32(0).i32(0).b32(0);
  b.b32(1).i32(1).i32(2).text("Arial").i32(8).b32(0).b32(0).b32(0).b32(0).i32(0).i32(1).f32(0.5f).f32(1.5f);
  b.i32(-1).text("|").f32(0.25f);  // shown human-readable text
  entryTail(b, v);
  b.raw(textHead(v, 0).str());
  processingFive(b);
  b.b32(0);
  noFaceBuffer(b);
  b.b32(0).i32(0).i32(2500);  // print alignment, integer area width
  b.b32(0).b32(0);            // grouping, multicolour
  entryTail(b, v);
  return {
      "8.38: locked region of barcodes, human-readable text of codes; texts still in pixels",
      {.version = v, .objectCount = 3, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        EXPECT_EQ(objectAt(d, 0).barcode().lockedAlignment, 1);
        EXPECT_EQ(objectAt(d, 0).barcode().areaWidth, 4000.0f);
        const Code2DTextSettings& t = objectAt(d, 1).code2d().textSettings;
        EXPECT_EQ(t.show, 1);
        EXPECT_EQ(t.font.size, 8);
        EXPECT_EQ(t.customBreak, "|");
        EXPECT_EQ(t.lineSpacing, 0.25f);
        EXPECT_EQ(objectAt(d, 2).text().areaWidth, 2500.0f);
      }};
}

VersionCase v8_39() {
  const float v = 8.39f;
  Bytes b = entryHead(v, 10, "Ｔ文字1");
  b.text("x").b32(0).f32(0.5f).i32(0).f32(12.5f);  // float letter spacing and extra spacing
  faceFont(b);
  b.f32(12).i32(300).i32(0).i32(0).i32(0).i32(0);
  processingFive(b);
  b.b32(0);
  noFaceBuffer(b);
  b.b32(0).i32(0).f32(2500.5f).i32(1).i32(1);  // area width, width lock, area width set
  b.b32(0).b32(0);
  entryTail(b, v);
  return {
      "8.39: float text measures, width lock and area-width flag",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const TextSettings& t = objectAt(d, 0).text();
        EXPECT_EQ(t.letterSpacing, 0.5f);
        EXPECT_EQ(t.extraSpacing, 12.5f);
        EXPECT_EQ(t.areaWidth, 2500.5f);
        EXPECT_EQ(t.widthLock, 1);
        EXPECT_EQ(t.areaWidthSet, 1);
      }};
}

VersionCase v8_5() {
  const float v = 8.5f;
  Bytes b = entryHead(v, 3, "□矩形1");
  b.i32(0).f32(0.25f).i32(0).i32(0).i32(0).i32(0).b32(1).f32(3.0f).f32(1.5f);
  entryTail(b, v);
  b.raw(entryHead(v, 6, "Ｔ段落1").str());
  b.i32(1).text("a").text("a").i32(0).i32(0).i32(0);
  b.i32(0).b32(0).b32(0).b32(0).b32(1).i32(9).text("宋体");  // strike-out after underline
  b.i32(0).i32(16).i32(0).b32(0).b32(0).i32(2).i32(3).text("a").text("b").b32(0);
  b.b32(0);  // grouping
  entryTail(b, v);
  return {
      "8.5: float shape sizes; the whole processing rule; paragraph strike-out",
      {.version = v, .objectCount = 2, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        EXPECT_EQ(objectAt(d, 0).rectangle().borderWidth, 0.25f);
        EXPECT_EQ(objectAt(d, 0).rectangle().cornerHeight, 1.5f);
        const ParagraphSettings& p = objectAt(d, 1).paragraph();
        EXPECT_EQ(p.font.strikeOut, 1);
        EXPECT_EQ(p.processing.mode, 16);
        EXPECT_EQ(p.processing.middleLength, 3);
        EXPECT_EQ(p.processing.replaceText, "b");
      }};
}

VersionCase v8_6() {
  return {"8.6: cut-line style and measures as stored",
          {.version = 8.6f, .objectCount = 0, .objects = {}, .settings = {}, .guides = {}, .cornerPixels = 0},
          [](const LabelDocument& d) {
            EXPECT_EQ(d.labelSettings.cutLineStyle, 0);
            EXPECT_EQ(d.labelSettings.bleed, 2.0f);
            EXPECT_EQ(d.labelSettings.cutLineLength, 5.0f);
            EXPECT_EQ(d.labelSettings.legacyFrame, 0);
          }};
}

VersionCase v8_7() {
  const float v = 8.7f;
  Bytes b = lateBarcode(v, 15, "AB");
  lateBarcodeEnd(b, v);
  b.raw(entryHead(v, 7, "※图片1").str());
  b.i32(2).text("p.png").i32(7).raw("PNGDATA").i32(-16777216).b32(0).b32(0).i32(0).b32(0).i32(300);
  entryTail(b, v);
  return {
      "8.7: picture resolution; barcode control symbols hidden",
      {.version = v, .objectCount = 2, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        EXPECT_EQ(objectAt(d, 0).barcode().hideControlTokens, 1);
        const PictureSettings& p = objectAt(d, 1).picture();
        EXPECT_EQ(p.pictureData, "PNGDATA");
        EXPECT_EQ(p.dpi, 300);
        EXPECT_EQ(p.colourEffect, 0);
      }};
}

VersionCase v8_8() {
  const float v = 8.8f;
  Bytes b = entryHead(v, 7, "※图片1");
  b.i32(3).text("").text("＠数据源01").text("F").i32(1).i32(-16777216).b32(0).b32(0).i32(0).b32(0);
  b.i32(72).i32(2).i32(4);
  entryTail(b, v);
  return {
      "8.8: picture colour effect and threshold",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const PictureSettings& p = objectAt(d, 0).picture();
        EXPECT_EQ(p.sourceName, gbk("＠数据源1"));
        EXPECT_EQ(p.colourEffect, 2);
        EXPECT_EQ(p.threshold, 4);
      }};
}

VersionCase v8_9() {
  const float v = 8.9f;
  Bytes b = entryHead(v, 14, "◎二维条码1");
  b.i32(101).text("QR").i32(0).i32(0).i32(0xFFFFFF).f32(20.0f).i32(1).i32(0).i32(9).i32(-1).i32(0).i32(0);
  b.i32(4).i32(1);                                                              // one combined element
  b.i32(3).i32(0).text("").text("");                                            // kind, object, texts
  b.text("1").i32(0).i32(0).i32(1).b32(0).i32(0).b32(0).text("").b32(1);        // serial, internal flag
  b.text("＠数据源1").text("F").i32(1).b32(1).i32(2).i32(1).i32(3).text("AB");  // field as serial start
  b.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);                                  // date, time, check, control
  b.b32(0).i32(0).b32(0).b32(0);                                  // affixes, spare, colours, text
  b.i32(0).i32(0).b32(0).b32(0).i32(0).i32(0).text("").text("");  // processing
  entryTail(b, v);
  return {
      "8.9: symbology numbering as stored; combined element serial flags",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const Code2DSettings& qr = objectAt(d, 0).code2d();
        EXPECT_EQ(qr.symbology, barcode::Symbology::QrCode);
        ASSERT_EQ(qr.combinedElements.size(), 1u);
        const CombinedElement& e = qr.combinedElements[0];
        EXPECT_EQ(e.serial.internalSerial, 1);
        EXPECT_EQ(e.source.asSerialStart, 1);
        EXPECT_EQ(e.source.conversion.step, 3);
        EXPECT_EQ(e.source.conversion.alphabet, "AB");
        EXPECT_EQ(e.source.allowEmpty, 0);
        EXPECT_EQ(e.alias, "");
      }};
}

TEST(LabelFileLateVersions, EachVersionDecodesToTheCurrentRecordsAndSurvivesASave) {
  expectEachVersion({v5(), v6_5(), v6_6(), v6_9(), v7(), v8(), v8_1(), v8_2(), v8_3(), v8_36(), v8_38(),
                     v8_39(), v8_5(), v8_6(), v8_7(), v8_8(), v8_9()});
}

// Two lines of a 9.0 file, in the layout of that version.
std::string twoLines(std::string_view first, std::string_view second) {
  Bytes b;
  for (std::string_view name : {first, second}) {
    b.raw(entryHead(9.0f, 1, name).str());
    b.i32(0).f32(0.3f).i32(0).b32(0).b32(0).i32(0);
    entryTail(b, 9.0f);
  }
  return oldLabelImage({.version = 9.0f,
                        .objectCount = 2,
                        .objects = b.str(),
                        .settings = {},
                        .guides = {},
                        .cornerPixels = 0});
}

TEST(LabelFileLateVersions, NameRebuildKeepsObjectsApartAndNamesStable) {
  // Names that differ only before their numbers would meet under one name.
  LabelDocument read;
  ASSERT_TRUE(readLabelImage(twoLines("＼直线", "Line"), read, openOptions()).opened);
  EXPECT_EQ(read.objectList.at(0).name, gbk("＼直线"));
  EXPECT_EQ(read.objectList.at(1).name, gbk("＼直线1"));
  // Equal stored names are the file's own business and stay equal.
  ASSERT_TRUE(readLabelImage(twoLines("＼直线2", "＼直线2"), read, openOptions()).opened);
  EXPECT_EQ(read.objectList.at(1).name, gbk("＼直线2"));

  // A translated prefix with a digit in it is not taken for the number.
  OpenOptions english = openOptions();
  english.translate = [](const std::string& text) {
    return text == gbk("＼直线") ? std::string("2D Line ") : text;
  };
  ASSERT_TRUE(readLabelImage(twoLines("2D Line 3", "2D Line 4"), read, english).opened);
  EXPECT_EQ(read.objectList.at(0).name, "2D Line 3");
  const std::optional<std::string> saved = writeLabelImage(read, fixedClock());
  ASSERT_TRUE(saved);
  LabelDocument reread;
  ASSERT_TRUE(readLabelImage(*saved, reread, english).opened);
  EXPECT_EQ(reread.objectList.at(0).name, "2D Line 3");
  EXPECT_EQ(reread.objectList.at(1).name, "2D Line 4");
}

}  // namespace
}  // namespace qb::file
