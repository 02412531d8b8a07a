// Label files of format versions 1.1 to 4.5: one hand-built file per
// version that introduced or changed a value, each decoded to the records
// of the current form, then saved as the current version and read back.
#include <gtest/gtest.h>

#include "file/legacy_measures.h"
#include "platform/text.h"
#include "support/version_cases.h"

namespace qb::file {
namespace {

using namespace qb::document;
using namespace qb::file::testing;
using platform::gbk;

// -- 1.1 to 2.7 ---------------------------------------------------------

VersionCase v1_1() {
  // Each builder returns a title, the parts of a label file with its version, and a check to run
  // on the decoded document. The fields carry no tags, so the bytes must keep the exact order of
  // that version: one field too many or too few shifts whatever follows it.
  const float v = 1.1f;
  Bytes line = entryHead(v, 1, "＼直线05", "文字框");
  // The width is a count of steps of 0.3, so the 3 reads as 0.9. The first flag is the start
  // arrow, expected back as 1.
  line.i32(2).i32(3).i32(255).b32(1).b32(0);  // integer width, no arrow size
  Bytes s;
  s.i32(1).i32(2).f32(100).f32(60).f32(2).f32(3).f32(4).f32(5);
  // The stored start slot counts from 0 and comes back counted from 1. The inversion turns a
  // stored auto-fit of 0 into 1 here, and v2_7 stores 1 and expects 0. It no longer holds in v3_5,
  // where a stored 0 stays 0.
  s.i32(0).i32(1).i32(0).i32(0);  // start slot 0, arrangement, auto-fit stored inverted, no page numbers
  // The old files hold one flag for each kind of cut line, while the current form has a single
  // cutLineStyle; the frame flag of 1 has to become CutLineStyle::Frame.
  s.b32(1).i32(7).b32(0);         // frame flag, quantity, cut-line-1 flag
  s.i32(1).b32(1);                // orientation, mirror
  return {"1.1: line widths in steps, paragraphs named texts, mirror, cut-line flags",
          {.version = v,
           .objectCount = 1,
           .objects = line.str(),
           .settings = s.str(),
           .guides = {},
           .cornerPixels = 96},
          [](const LabelDocument& d) {
            const LayerEntry& e = d.objectList.at(0);
            // The reader rewrites old names: the number 05 loses its leading zero, and the alias
            // gets the current word for a paragraph. At 1.15 the same alias is left alone, as
            // v1_15 checks.
            EXPECT_EQ(e.name, gbk("＼直线5"));
            EXPECT_EQ(e.object.alias, gbk("段落框"));
            EXPECT_EQ(e.lockPassword, "");
            // The product is worked out in double and then narrowed, because the comparison is
            // exact and a product of floats could differ in the last bit.
            EXPECT_EQ(e.object.line().width, static_cast<float>(3 * 0.3));
            EXPECT_EQ(e.object.line().arrowSize, 0);
            EXPECT_EQ(e.object.line().startArrow, 1);
            // The corner is stored in pixels: 96 of them at 96 to the inch make one inch, which is
            // 25.4 mm.
            EXPECT_FLOAT_EQ(d.labelPage.cornerSize, 25.4f);
            EXPECT_EQ(d.designHeader.createdTime, "");
            const LabelSettings& s = d.labelSettings;
            EXPECT_EQ(s.startPosition, 1);
            EXPECT_EQ(s.autoFit, 1);
            EXPECT_EQ(s.mirror, 1);
            EXPECT_EQ(s.rollColumns, 0);
            EXPECT_EQ(s.labelQuantity, 7);
            EXPECT_EQ(s.cutLineStyle, static_cast<std::int32_t>(CutLineStyle::Frame));
            EXPECT_EQ(s.bleed, 3.0f);
            EXPECT_EQ(s.cutLineLength, 5.0f);
            // Neither this width nor the copies per label checked below is stored in a 1.1 file,
            // so both are values the reader has to fill in.
            EXPECT_EQ(s.cutLineWidth, 0.1f);
            EXPECT_EQ(s.quantity.copiesPerLabel, 1);
            EXPECT_TRUE(d.guideLines.empty());
          }};
}

VersionCase v1_15() {
  const float v = 1.15f;
  // The entries of this builder have no entryTail, since the interface flag it writes comes with
  // 1.5.
  Bytes b = entryHead(v, 1, "＼直线1", "文字框");
  b.i32(0).i32(1).i32(0).b32(0).b32(0);
  b.raw(entryHead(v, 8, "＃条码1").str());
  // The 5 is a code of the early numbering and reads as Code39. As no text colour is stored, the
  // check expects 0x112233, the colour given for the code, in textColour too.
  b.i32(5).text("AB12").i32(0).i32(0x112233).i32(0xFFFFFF).b32(1).b32(0);  // no text colour; data-source flag
  angleFont(b, v, 12, "Arial");
  // Here 2.5 is the ratio and 15 the module width. The record has no bar height, so the reader
  // works it out as 1500 less the height of the text.
  b.b32(1).f32(2.5f).b32(0).f32(15.0f).f32(1.5f).b32(1);  // early Code 39 record
  return {
      "1.15: names keep their words; early Code 39 with its bar height computed",
      {.version = v, .objectCount = 2, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        EXPECT_EQ(objectAt(d, 0).alias, gbk("文字框"));
        const BarcodeSettings& bc = objectAt(d, 1).barcode();
        EXPECT_EQ(bc.symbology, barcode::Symbology::Code39);
        EXPECT_EQ(bc.options.ratio, 2.5f);
        EXPECT_EQ(bc.options.moduleWidth, 15.0f);
        EXPECT_EQ(bc.textColour, 0x112233);
        EXPECT_EQ(bc.font.size, 12);
        EXPECT_EQ(bc.barHeight, 1500.0f - kTextHeight);
        // No multi-colour values are stored at this version; the reader must still leave the range
        // at its default and the colour list empty.
        EXPECT_EQ(bc.multiColour.range, kAllCharactersRange);
        EXPECT_TRUE(bc.multiColour.colours.empty());
      }};
}

VersionCase v1_2() {
  const float v = 1.2f;
  Bytes b = entryHead(v, 9, "＠数据源1");
  b.i32(2).text("a.xls").text("1").text("Sheet1$").i32(2).i32(1).i32(3).text("Aquilbar2008B");
  // The field names are a count followed by that many texts, here 2 and then A and B.
  b.text("1-5").i32(9).i32(2).text("A").text("B").i32(5);  // range and total from 1.2; no preview row
  b.raw(entryHead(v, 6, "Ｔ段落1").str());
  // The lines are a count and that many texts, and one more text follows them. That is why x
  // appears twice here, and why v1_5 with a count of 0 still writes a text.
  b.i32(1).text("x").text("x").i32(1).i32(0).i32(0);
  angleFont(b, v, 10);
  // The flag of 1 has to come back as contentMode 1. The source name, the field name and the field
  // number 1 follow it.
  b.b32(1).text("＠数据源1").text("A").i32(1);  // data-source flag in place of the mode
  return {
      "1.2: Excel range and total, early bound paragraph",
      {.version = v, .objectCount = 2, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const DataSourceDef& ds = objectAt(d, 0).dataSource();
        EXPECT_EQ(ds.excel.range, "1-5");
        EXPECT_EQ(ds.excel.totalRecords, 9);
        EXPECT_EQ(ds.fieldNames, (TextList{"A", "B"}));
        EXPECT_TRUE(ds.sampleValues.empty());
        const ParagraphSettings& p = objectAt(d, 1).paragraph();
        EXPECT_EQ(p.contentMode, 1);
        EXPECT_EQ(p.source.sourceName, gbk("＠数据源1"));
        EXPECT_EQ(p.source.fieldNumber, 1);
        // Nothing of the data processing is stored before 2.5, so the whole record is compared
        // with a default one.
        EXPECT_EQ(p.processing, DataProcessingRule{});
      }};
}

VersionCase v1_35() {
  Bytes s;
  s.i32(0).i32(0).f32(100).f32(60).f32(0).f32(0).f32(0).f32(0).i32(1).i32(0).i32(0).i32(0);
  // Of the frame, cut-line and registration flags only the last is set, and it decides the style.
  // A 1.1 file goes from the cut-line flag straight to the orientation, so reading a registration
  // flag there would shift the rest.
  s.b32(0).i32(1).b32(0).b32(1);  // frame, quantity, cut line 1, registration marks
  s.i32(0).b32(0).i32(2);         // orientation, mirror, roll columns
  s.i32(3).i32(4).i32(1);         // columns, rows, header on
  // The two floats are margins, the second of them the left one. Kind 2 is followed by just the
  // path of the file.
  s.i32(0).i32(1).f32(1.5f).f32(2.5f).i32(2).text("h.qbx");  // header of kind file
  return {"1.35: registration marks, columns and rows, header block",
          {.version = 1.35f,
           .objectCount = 0,
           .objects = {},
           .settings = s.str(),
           .guides = {},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            const LabelSettings& s = d.labelSettings;
            EXPECT_EQ(s.cutLineStyle, static_cast<std::int32_t>(CutLineStyle::RegistrationMarks));
            EXPECT_EQ(s.rollColumns, 2);
            EXPECT_EQ(s.columns, 3);
            EXPECT_EQ(s.rows, 4);
            EXPECT_EQ(s.header.filePath, "h.qbx");
            EXPECT_EQ(s.header.leftMargin, 2.5f);
          }};
}

VersionCase v1_5() {
  const float v = 1.5f;
  Bytes b = entryHead(v, 6, "Ｔ段落1");
  // A count of 0 gives an empty line list, yet the text after it must still be consumed.
  b.i32(0).text("p").i32(0).i32(0).i32(0);
  angleFont(b, v);
  // The leading 1 is the content mode, and the source and grouping follow because the mode is
  // bound to data. In mode 0 these fields are left out, as v2_5 shows, so a reader expecting them
  // there would eat the values of the data processing.
  b.i32(1).text("＠数据源2").text("F").i32(2).b32(1).text("-").text("3,4");  // grouping inside the branch
  // The last argument is the interface flag, which the check finds again in interfaceVariable.
  entryTail(b, v, 1);
  return {
      "1.5: content mode, grouping inside the branch, interface flag",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const ParagraphSettings& p = objectAt(d, 0).paragraph();
        EXPECT_TRUE(p.lines.empty());
        EXPECT_EQ(p.groupingOn, 1);
        EXPECT_EQ(p.groupSeparator, "-");
        EXPECT_EQ(p.groupRule, "3,4");
        EXPECT_EQ(objectAt(d, 0).interfaceVariable, 1);
      }};
}

VersionCase v1_92() {
  const float v = 1.92f;
  Bytes b;
  // The two objects differ only in code and magnification. Code 1 is EAN-8, and its magnification
  // of 4 gives a module width of 12.992. Code 0 is EAN-13, and a magnification of 0 gives no
  // width, so the reader falls back to kPanelModuleWidth.
  for (const auto& [code, magnification] : {std::pair{1, 4.0f}, std::pair{0, 0.0f}}) {
    b.raw(entryHead(v, 8, "＃条码1").str());
    b.i32(code).text("1234567").i32(0).i32(0).i32(0xFFFFFF).b32(0).i32(0);
    angleFont(b, v);
    // The stored alignment is 0, but EAN/UPC codes are expected back with 3, the spread text of
    // the title.
    b.f32(magnification).b32(1).i32(0);  // early EAN/UPC record, text alignment
    entryTail(b, v);
  }
  return {"1.92: guide lines; early EAN/UPC codes with their widths and spread text",
          {.version = v,
           .objectCount = 2,
           .objects = b.str(),
           .settings = {},
           .guides = {{1, 150.5f}, {0, 20.0f}},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            const BarcodeSettings& ean8 = objectAt(d, 0).barcode();
            EXPECT_EQ(ean8.symbology, barcode::Symbology::Ean8);
            EXPECT_EQ(ean8.options.moduleWidth, 12.992f);
            // The early EAN/UPC record holds neither a ratio nor a guard extension; this value and
            // the 202 below are supplied by the reader.
            EXPECT_EQ(ean8.options.ratio, 2.0f);
            EXPECT_EQ(ean8.options.eanUpc.guardExtension, 202.0f);
            EXPECT_EQ(ean8.options.eanUpc.quietZoneMarks, 1);
            EXPECT_EQ(ean8.textAlignment, 3);
            EXPECT_EQ(ean8.barHeight, 1500.0f);
            const BarcodeSettings& ean13 = objectAt(d, 1).barcode();
            EXPECT_EQ(ean13.symbology, barcode::Symbology::Ean13);
            EXPECT_EQ(ean13.options.moduleWidth, kPanelModuleWidth);
            // This stops the check before the list is indexed, should fewer guide lines have been
            // read.
            ASSERT_EQ(d.guideLines.size(), 2u);
            EXPECT_EQ(d.guideLines[0].orientation, 1);
            EXPECT_EQ(d.guideLines[0].position, 150.5f);
          }};
}

// A barcode of a current symbology up to its options, in the layout of
// versions 2.2 to 3.0.
Bytes earlyCurrentBarcode(float v) {
  Bytes b = entryHead(v, 8, "＃条码1");
  b.i32(15).text("AB").i32(0).i32(0).i32(0xFFFFFF).b32(0).i32(0);
  angleFont(b, v);
  b.b32(1).text("-").text("2");                        // grouping
  // At 2.2 no affix flag is written, and the check expects affixOn to be 0 all the same.
  if (v >= 3.0f) b.b32(0);                             // affixes
  // The ratio of 0 is replaced by 2 on reading. The module width is the integer 13 and must be
  // converted: its four bytes taken as a float would give a number next to zero. The 0.5 comes
  // back in the reserved field.
  b.b32(1).f32(0.0f).b32(0).i32(13).f32(0.5f).b32(0);  // options with whole mils
  b.i32(0);                                            // text alignment
  entryTail(b, v);
  return b;
}

VersionCase v2_2() {
  return {"2.2: barcode grouping; integer module width; ratio 0 becomes 2",
          {.version = 2.2f,
           .objectCount = 1,
           .objects = earlyCurrentBarcode(2.2f).str(),
           .settings = {},
           .guides = {},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            const BarcodeSettings& bc = objectAt(d, 0).barcode();
            EXPECT_EQ(bc.groupingOn, 1);
            EXPECT_EQ(bc.groupRule, "2");
            EXPECT_EQ(bc.options.moduleWidth, 13.0f);
            EXPECT_EQ(bc.options.ratio, 2.0f);
            EXPECT_EQ(bc.options.reserved, 0.5f);
            EXPECT_EQ(bc.affixOn, 0);
          }};
}

VersionCase v2_5() {
  const float v = 2.5f;
  Bytes b = entryHead(v, 6, "Ｔ段落1");
  b.i32(1).text("a").text("a").i32(0).i32(0).i32(0);
  angleFont(b, v);
  // Mode 0 stores no source and no grouping, so the five processing values follow at once and
  // grouping must come back switched off.
  b.i32(0);
  processingFive(b, 3);
  entryTail(b, v);
  return {
      "2.5: the first five values of data processing",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const ParagraphSettings& p = objectAt(d, 0).paragraph();
        EXPECT_EQ(p.processing.mode, 3);
        EXPECT_EQ(p.rightToLeft, 0);
        EXPECT_EQ(p.groupingOn, 0);
      }};
}

VersionCase v2_6() {
  const float v = 2.6f;
  Bytes b = entryHead(v, 9, "＠数据源1");
  // The 3 is the separator code. The spare flag that 3.9 puts behind it is not stored yet and must
  // read as 0 without taking any bytes.
  b.i32(1).text("d.csv").text(",").text("").i32(3).i32(0).i32(0);
  entryTail(b, v);
  return {
      "2.6: separator code of text files",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        EXPECT_EQ(objectAt(d, 0).dataSource().textFile.separatorCode, 3);
        EXPECT_EQ(objectAt(d, 0).dataSource().textFile.spare, 0);
      }};
}

VersionCase v2_7() {
  Bytes s;
  // The last two integers are the inverted auto-fit, whose 1 reads as 0, and the switch for page
  // numbers. With the switch on, the page number block has to follow the roll columns and come
  // before columns and rows.
  s.i32(0).i32(0).f32(100).f32(60).f32(0).f32(0).f32(0).f32(0).i32(1).i32(0).i32(1).i32(1);
  s.b32(0).i32(1).b32(0).b32(0).i32(0).b32(0).i32(0);
  s.i32(1).i32(2).i32(0).i32(5).b32(0).b32(0).b32(0).b32(0).i32(11).text("Arial").i32(255);
  // The margin is the integer 7 and becomes 7.0; the current form keeps it as a float.
  s.text("P").text("T").i32(7);              // integer page margin
  // The 2 is the index of the object used for the mark and the dash its connector. The page filter
  // of -1 has to keep its sign.
  s.b32(1).i32(2).text("-").b32(0).i32(-1);  // production line, page filter
  s.i32(0).i32(0).i32(0);                    // columns, rows, no header
  return {"2.7: page numbers with production line; integer margin",
          {.version = 2.7f,
           .objectCount = 0,
           .objects = {},
           .settings = s.str(),
           .guides = {},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            const PageNumberSettings& n = d.labelSettings.pageNumbers;
            EXPECT_EQ(n.edgeMargin, 7.0f);
            EXPECT_EQ(n.alignOffset, 0.0f);
            EXPECT_EQ(n.productionMark, 1);
            EXPECT_EQ(n.markObjectIndex, 2);
            EXPECT_EQ(n.connector, "-");
            EXPECT_EQ(n.pageFilter, -1);
            EXPECT_EQ(d.labelSettings.autoFit, 0);
          }};
}

// -- 3 to 4.5 -----------------------------------------------------------

// A text object of a file from 3.0 to before 3.6, in fixed mode.
Bytes earlyText(float v) {
  Bytes b = entryHead(v, 10, "Ｔ文字1");
  // No affix flag exists at this version. The reader has to switch affixes on by itself, here
  // because the suffix S is not empty.
  b.text("Hi").text("").text("S");  // prefix and suffix without a flag
  b.i32(96).i32(10).i32(5);         // letter spacing and character width in pixels, extra spacing
  faceFont(b);
  b.i32(0).i32(0xFFFFFF).i32(0).i32(0);
  processingFive(b);
  b.b32(1);
  // The f on the literal matters: 3.01f lies slightly below the double 3.01, so a comparison with
  // the double would be false for the very version that brings these fields.
  if (v >= 3.01f) {
    // The five single bytes start with the character set 134 and end with the pitch and family 4.
    // The length of 33 must match the bytes behind it: 5 for Arial and 28 zeros.
    b.byte(134).byte(1).byte(2).byte(3).byte(4).i32(33).raw(std::string("Arial") + std::string(28, '\0'));
    // This flag is the print-as-picture value that v3_01 checks; it is missing from the 3.0 form.
    b.b32(1);
  }
  entryTail(b, v);
  return b;
}

VersionCase v3() {
  return {"3: pixel measures of texts, installed font details, affixes without a flag",
          {.version = 3.0f,
           .objectCount = 1,
           .objects = earlyText(3.0f).str(),
           .settings = {},
           .guides = {},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            const TextSettings& t = objectAt(d, 0).text();
            EXPECT_EQ(t.affixOn, 1);
            EXPECT_EQ(t.suffix, "S");
            // At 96 pixels to the inch, the 96 pixels of letter spacing are 25.4 mm.
            EXPECT_FLOAT_EQ(t.letterSpacing, 25.4f);
            EXPECT_EQ(t.characterWidth, pixelsToCanvasUnits(10));
            // The character width goes to canvas units of a hundredth of a millimetre: 10 pixels
            // are 2.6458 mm, or 264.58 units, rounded to 265. The literal guards against
            // pixelsToCanvasUnits itself changing.
            EXPECT_EQ(t.characterWidth, 265);
            EXPECT_EQ(t.extraSpacing, 5.0f);
            EXPECT_EQ(t.fontSize, 12.0f);
            EXPECT_EQ(t.lineHeight, 1500);
            EXPECT_EQ(t.rightToLeft, 1);
            // A 3.0 file stores no details of the font face, so they are taken from the installed
            // font; v3_01 expects the stored bytes instead.
            EXPECT_EQ(t.faceDetails, installedArial());
            EXPECT_TRUE(t.combinedElements.empty());
          }};
}

VersionCase v3_01() {
  return {"3.01: stored font details and print as picture",
          {.version = 3.01f,
           .objectCount = 1,
           .objects = earlyText(3.01f).str(),
           .settings = {},
           .guides = {},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            const TextSettings& t = objectAt(d, 0).text();
            EXPECT_EQ(t.faceDetails.charSet, 134);
            EXPECT_EQ(t.faceDetails.pitchAndFamily, 4);
            // The length is passed because the name is compared together with its terminating
            // zero, where a plain literal would end.
            EXPECT_EQ(t.faceDetails.faceName.substr(0, 6), std::string("Arial\0", 6));
            EXPECT_EQ(t.printAsPicture, 1);
          }};
}

VersionCase v3_2() {
  const float v = 3.2f;
  Bytes b = entryHead(v, 8, "＃条码1");
  // The data is empty on purpose: the reader must still measure a text height for the sizes below,
  // without leaving sample digits in the data.
  b.i32(24).text("").i32(0).i32(0).i32(0xFFFFFF).b32(1).i32(0);
  angleFont(b, v);
  b.b32(0).b32(0);
  b.b32(0).f32(2.0f).b32(0).f32(13.0f).f32(0).b32(0);     // options
  b.f32(4.0f).b32(1).b32(1).b32(0).i32(0).i32(0).f32(0);  // EAN/UPC without guard extension
  // The gap of 0.5 mm is 50 canvas units, so the bar height is 1500 less 50 less the text height.
  // The stored alignment of 0 again reads as 3.
  b.i32(0).f32(0.5f).b32(0).i32(0).i32(0).i32(0);         // alignment, gap, bearer bars
  entryTail(b, v);
  b.raw(entryHead(v, 14, "◎二维条码1").str());
  b.i32(50).text("PDF").i32(0).i32(0).i32(0xFFFFFF);
  // The error level is 2 and the module size 12.5 sits between the options, not ahead of them as
  // in the QR code of v3_5. The last -1 comes back as truncated 0.
  b.i32(2).i32(-1).i32(-1).f32(12.5f).i32(-1);  // PDF417 options around the module size
  b.i32(0);
  entryTail(b, v);
  return {
      "3.2: EAN/UPC options with computed guard extension; early PDF417",
      {.version = v, .objectCount = 2, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const BarcodeSettings& bc = objectAt(d, 0).barcode();
        EXPECT_EQ(bc.data, "");  // no sample digits put into the data
        EXPECT_EQ(bc.options.eanUpc.guardExtension, kTextHeight / 2);
        EXPECT_EQ(bc.options.eanUpc.quietZoneMarks, 0);
        EXPECT_EQ(bc.options.eanUpc.magnification, 4.0f);
        EXPECT_EQ(bc.textAlignment, 3);
        EXPECT_EQ(bc.barHeight, 1500.0f - 50.0f - kTextHeight);
        const Code2DSettings& pdf = objectAt(d, 1).code2d();
        EXPECT_EQ(pdf.symbology, barcode::Symbology::Pdf417);
        EXPECT_EQ(pdf.moduleSize, 12.5f);
        EXPECT_EQ(pdf.pdf417.errorLevel, 2);
        EXPECT_EQ(pdf.pdf417.truncated, 0);
        // Two-dimensional codes get a different default range from the barcodes, which use
        // kAllCharactersRange.
        EXPECT_EQ(pdf.multiColour.range, kDefaultCodePatternStyle);
      }};
}

VersionCase v3_5() {
  const float v = 3.5f;
  Bytes b = entryHead(v, 14, "◎二维条码1");
  b.i32(51).text("QR").i32(0).i32(0).i32(0xFFFFFF).f32(20.0f);
  // The start mode of 0 is translated to 9 in the current form.
  b.i32(1).i32(0).i32(0).i32(-1);  // QR options, start mode 0
  b.i32(0).b32(1).text("<").text(">");
  entryTail(b, v);
  Bytes s;
  s.i32(0).i32(0).f32(100).f32(60).f32(0).f32(0).f32(0).f32(0).i32(1).i32(0).i32(0).i32(0);
  s.b32(0).i32(1).b32(0).b32(0).i32(0).b32(0).i32(0).i32(0).i32(0).i32(0).f32(0).f32(0);
  // The resolution is stored as a place in a list, not as a number of dots: position 2 stands for
  // 203 dpi.
  s.i32(2).b32(1);  // resolution list position, pixel driver
  return {"3.5: saving times, QR module size and affixes, resolution by list position",
          {.version = v,
           .objectCount = 1,
           .objects = b.str(),
           .settings = s.str(),
           .guides = {},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            EXPECT_EQ(d.designHeader.createdTime, "created");
            EXPECT_EQ(d.designHeader.modifiedTime, "saved");
            const Code2DSettings& qr = objectAt(d, 0).code2d();
            EXPECT_EQ(qr.symbology, barcode::Symbology::QrCode);
            EXPECT_EQ(qr.moduleSize, 20.0f);
            EXPECT_EQ(qr.qr.startMode, 9);
            EXPECT_EQ(qr.prefix, "<");
            EXPECT_EQ(d.labelSettings.designDpi, 203);
            EXPECT_EQ(d.labelSettings.pixelDriver, 1);
            EXPECT_EQ(d.labelSettings.autoFit, 0);
            EXPECT_EQ(d.labelSettings.quantity.copiesPerLabel, 1);
          }};
}

VersionCase v3_6() {
  const float v = 3.6f;
  Bytes b = entryHead(v, 10, "Ｔ文字1");
  // By 3.6 the character width is already in canvas units, so the 250 must come back unchanged,
  // whereas the pixel rule of 3.0 would turn it into a much larger number.
  b.text("T").text("").text("").i32(0).i32(250).i32(3);
  faceFont(b, 10);
  // The fitted size of 10.5 wins over the 10 in the font record, and the line height of 420 is
  // taken as stored instead of being derived from the object.
  b.f32(10.5f).i32(420).i32(0).i32(0).i32(90).i32(0);
  processingFive(b);
  b.b32(0);
  noFaceBuffer(b);
  b.b32(0);
  entryTail(b, v);
  return {
      "3.6: fitted size and line height stored",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        const TextSettings& t = objectAt(d, 0).text();
        EXPECT_EQ(t.fontSize, 10.5f);
        EXPECT_EQ(t.lineHeight, 420);
        EXPECT_EQ(t.characterWidth, 250);
        EXPECT_EQ(t.faceDetails, installedArial());  // no face buffer stored
      }};
}

VersionCase v3_8() {
  const float v = 3.8f;
  Bytes b = entryHead(v, 9, "＠数据源1");
  // The 3 in front of the last two zeros is the driver. A reader that left it out would take it
  // for the count of the list that follows and ask for texts the file does not hold.
  b.i32(7).text("t.dbf").text("").i32(0).i32(0).text("").i32(3).i32(0).i32(0);
  entryTail(b, v);
  return {
      "3.8: DBF driver",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        EXPECT_EQ(objectAt(d, 0).dataSource().dbf.driver, 3);
        EXPECT_TRUE(objectAt(d, 0).dataSource().dbf.allFieldNames.empty());
      }};
}

VersionCase v3_9() {
  const float v = 3.9f;
  Bytes b = entryHead(v, 9, "＠数据源1");
  // The flag after the separator code is the spare value; if it were not read, its 1 would be
  // taken for the number of field names.
  b.i32(1).text("d.csv").text(",").text("").i32(3).b32(1).i32(0).i32(0);
  entryTail(b, v);
  Bytes s;
  s.i32(0).i32(0).f32(100).f32(60).f32(0).f32(0).f32(0).f32(0).i32(1).i32(0).i32(0).i32(0);
  s.b32(0).i32(1).b32(0).b32(0).i32(0).b32(0).i32(0).i32(0).i32(0).i32(0).f32(0).f32(0).i32(0).b32(0);
  // The flag that opens the block is a single byte, not four like the other flags. The stored
  // copies of 0 are raised to 1.
  s.byte(0).i32(0).text("＠数据源7").text("F").i32(2);  // quantity block, copies 0
  return {"3.9: spare flag of text files, quantity block",
          {.version = v,
           .objectCount = 1,
           .objects = b.str(),
           .settings = s.str(),
           .guides = {},
           .cornerPixels = 0},
          [](const LabelDocument& d) {
            EXPECT_EQ(objectAt(d, 0).dataSource().textFile.spare, 1);
            const QuantitySettings& q = d.labelSettings.quantity;
            EXPECT_EQ(q.copiesPerLabel, 1);
            EXPECT_EQ(q.sourceName, gbk("＠数据源7"));
            EXPECT_EQ(q.fieldNumber, 2);
            EXPECT_EQ(q.internalSerial, 0);
          }};
}

VersionCase v4_5() {
  const float v = 4.5f;
  Bytes b;
  // The head is written out by hand because this case needs a locked object with a password: the
  // first flag is the lock, and the password stands before the empty alias.
  b.text("＼直线1").b32(1).b32(0).b32(0).i32(0).i32(0).text("pw").text("");
  b.f32(0).f32(0).f32(100).f32(0).i32(1);
  // The width is still in steps, 2 of them making 0.6, and the arrow size of 4 is now stored after
  // the two arrow flags.
  b.i32(0).i32(2).i32(0).b32(0).b32(1).i32(4);
  entryTail(b, v);
  return {
      "4.5: lock password",
      {.version = v, .objectCount = 1, .objects = b.str(), .settings = {}, .guides = {}, .cornerPixels = 0},
      [](const LabelDocument& d) {
        EXPECT_EQ(d.objectList.at(0).lockPassword, "pw");
        EXPECT_EQ(d.objectList.at(0).locked, 1);
        EXPECT_EQ(objectAt(d, 0).line().arrowSize, 4);
        EXPECT_EQ(objectAt(d, 0).line().width, static_cast<float>(2 * 0.3));
      }};
}

TEST(LabelFileEarlyVersions, EachVersionDecodesToTheCurrentRecordsAndSurvivesASave) {
  // A builder runs only if it is listed here, so a new version needs its entry as well as its
  // function.
  expectEachVersion({v1_1(), v1_15(), v1_2(), v1_35(), v1_5(), v1_92(), v2_2(), v2_5(), v2_6(), v2_7(), v3(),
                     v3_01(), v3_2(), v3_5(), v3_6(), v3_8(), v3_9(), v4_5()});
}

TEST(LabelFileEarlyVersions, WithoutACanvasTextIsMeasuredOnTheReferenceScreen) {
  OpenOptions options = openOptions();
  // With no function to measure text, the reader must use referenceTextHeight. Only the label of
  // v3_2 is borrowed, because its own check expects the sizes that follow from kTextHeight.
  options.textHeight = nullptr;
  LabelDocument read;
  ASSERT_TRUE(readLabelImage(oldLabelImage(v3_2().label), read, options).opened);
  const BarcodeSettings& ean = objectAt(read, 0).barcode();
  EXPECT_EQ(ean.data, "");
  EXPECT_EQ(ean.options.eanUpc.guardExtension, referenceTextHeight("", FontSpec{}) / 2);
  EXPECT_EQ(ean.barHeight, 1500.0f - 50.0f - referenceTextHeight("", FontSpec{}));
}

}  // namespace
}  // namespace qb::file
