// Field order of the blocks whose file order differs from their member
// order, read back value by value with the bare read primitives.
#include <gtest/gtest.h>

#include "file/record_transfers.h"

namespace qb::file {
namespace {

using namespace qb::document;

template <typename Record>
std::string blockOf(Record record) {
  WriteBuffer out;
  Archive ar(out);
  transfer(ar, record);
  return out.take();
}

TEST(LabelFileLayout, TextBlockPutsSpacingBeforeAndSizesAfterTheFont) {
  TextSettings text;
  text.text = "T";
  text.letterSpacing = 1.5f;
  text.characterWidth = 11;
  text.lineHeight = 12;
  text.extraSpacing = 2.5f;
  text.font = {
      .escapement = 900, .bold = 1, .italic = 0, .strikeOut = 1, .underline = 0, .size = 18, .face = "F"};
  text.fontSize = 17.5f;
  text.textColour = 13;
  text.contentMode = 3;
  text.date = {21, -2};
  text.rightToLeft = 1;
  const std::string bytes = blockOf(text);
  ReadBuffer in(bytes);
  EXPECT_EQ(in.readText(), "T");
  EXPECT_EQ(in.readBool(), 0);  // affixes off: no texts follow
  EXPECT_EQ(in.readFloat(), 1.5f);
  EXPECT_EQ(in.readInt(), 11);
  EXPECT_EQ(in.readFloat(), 2.5f);
  EXPECT_EQ(in.readText(), "F");
  EXPECT_EQ(in.readInt(), 18);
  EXPECT_EQ(in.readBool(), 1);  // bold
  EXPECT_EQ(in.readBool(), 0);  // italic
  EXPECT_EQ(in.readBool(), 0);  // underline
  EXPECT_EQ(in.readBool(), 1);  // strike-out
  EXPECT_EQ(in.readInt(), 900);
  EXPECT_EQ(in.readFloat(), 17.5f);
  EXPECT_EQ(in.readInt(), 12);
  EXPECT_EQ(in.readInt(), 13);
  EXPECT_EQ(in.readInt(), 0);  // background
  EXPECT_EQ(in.readInt(), 0);  // rotation
  EXPECT_EQ(in.readInt(), 3);
  EXPECT_EQ(in.readInt(), 21);
  EXPECT_EQ(in.readInt(), -2);
  for (int i = 0; i < 6; ++i) in.readInt();  // processing numbers
  EXPECT_EQ(in.readText(), "");
  EXPECT_EQ(in.readText(), "");
  EXPECT_EQ(in.readBool(), 1);  // right-to-left
}

TEST(LabelFileLayout, BarcodeBlockPutsTheGuardExtensionBeforeTheAddOn) {
  BarcodeSettings barcode;
  barcode.symbology = barcode::Symbology::Ean13;
  barcode.font.face.clear();
  barcode.options.eanUpc = {.magnification = 4.0f,
                            .quietZoneMarks = 1,
                            .hideGuardExtension = 0,
                            .addOnOn = 1,
                            .addOnLength = 1,
                            .addOnStyle = 2,
                            .addOnGap = 7.0f,
                            .guardExtension = 165.5f};
  barcode.options.code128SetChoice = 2;
  const std::string bytes = blockOf(barcode);
  ReadBuffer in(bytes);
  in.setPosition(1 + 8 * 4 + 7 * 4 + 2 * 4 + 6 * 4);  // head, font, grouping, affixes, options [0]-[5]
  EXPECT_EQ(in.readFloat(), 4.0f);
  EXPECT_EQ(in.readBool(), 1);
  EXPECT_EQ(in.readBool(), 0);
  EXPECT_EQ(in.readFloat(), 165.5f);
  EXPECT_EQ(in.readBool(), 1);
  EXPECT_EQ(in.readInt(), 1);
  EXPECT_EQ(in.readInt(), 2);
  EXPECT_EQ(in.readFloat(), 7.0f);
  EXPECT_EQ(in.readInt(), 2);
}

TEST(LabelFileLayout, SettingsBlockPutsTheCorrectionsBeforeTheResolution) {
  LabelSettings settings;
  settings.skewCorrectionX = 1.0f;
  settings.skewCorrectionY = 2.0f;
  settings.gapCorrectionX = 3.0f;
  settings.gapCorrectionY = 4.0f;
  settings.cutLineColour = 5;
  settings.bleed = 6.0f;
  settings.cutLineStyle = 7;
  settings.cutLineLength = 8.0f;
  settings.cutLineWidth = 9.0f;
  settings.designDpi = 10;
  settings.pixelDriver = 1;
  const std::string bytes = blockOf(settings);
  ReadBuffer in(bytes);
  in.setPosition(1 + 16 * 4 + 3 * 4);
  for (float expected : {1.0f, 2.0f, 3.0f, 4.0f}) EXPECT_EQ(in.readFloat(), expected);
  EXPECT_EQ(in.readInt(), 5);
  EXPECT_EQ(in.readFloat(), 6.0f);
  EXPECT_EQ(in.readInt(), 7);
  EXPECT_EQ(in.readFloat(), 8.0f);
  EXPECT_EQ(in.readFloat(), 9.0f);
  EXPECT_EQ(in.readInt(), 10);
  EXPECT_EQ(in.readBool(), 1);
  EXPECT_EQ(in.readByte(), 0);  // quantity from a field
  EXPECT_EQ(in.readInt(), 1);   // copies
}

TEST(LabelFileLayout, CodeBlockWritesOnlyItsSymbologysOptions) {
  Code2DSettings code;
  code.symbology = barcode::Symbology::MicroPdf417;
  code.microPdf417 = {{"not stored", 3, 20}, 5};
  code.qr.version = 40;
  code.moduleSize = 15.0f;
  const std::string bytes = blockOf(code);
  ReadBuffer in(bytes);
  EXPECT_EQ(in.readInt(), 104);
  EXPECT_EQ(in.readText(), "");
  in.readInt();
  in.readInt();
  in.readInt();
  EXPECT_EQ(in.readFloat(), 15.0f);
  EXPECT_EQ(in.readInt(), 3);
  EXPECT_EQ(in.readInt(), 20);
  EXPECT_EQ(in.readInt(), 5);
  EXPECT_EQ(in.readInt(), 0);  // content mode
}

}  // namespace
}  // namespace qb::file
