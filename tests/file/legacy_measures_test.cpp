// Measures of early files on the 96-dpi reference screen, and the bar
// height that barcodes of such files get.
#include "file/legacy_measures.h"

#include <gtest/gtest.h>

namespace qb::file {
namespace {

using namespace qb::document;

TEST(LegacyMeasures, PixelsAreReferenceScreenPixels) {
  EXPECT_EQ(pixelsToCanvasUnits(96), 2540);
  EXPECT_EQ(pixelsToCanvasUnits(0), 0);
  EXPECT_EQ(pixelsToCanvasUnits(-96), -2540);
  EXPECT_FLOAT_EQ(pixelsToMillimetres(48), 12.7f);
}

TEST(LegacyMeasures, TextHeightGrowsWithTheFontAndNeverTouchesTheText) {
  FontSpec small;
  FontSpec large;
  large.size = 18;
  const float nine = referenceTextHeight("", small);
  EXPECT_GT(nine, 9 * 2540.0f / 72 * 0.8f);  // at least the em of the font
  EXPECT_GT(referenceTextHeight("123", large), nine * 1.5f);
  EXPECT_EQ(referenceTextHeight("", small), referenceTextHeight("12345678", small));
}

TEST(LegacyMeasures, BarHeightLeavesRoomForTextAndGuards) {
  ReadContext context;
  context.textHeight = [](const std::string&, const FontSpec&) { return 300.0f; };
  LabelObject object;
  object.setKind(ObjectType::Barcode);
  object.points = {DocPoint{0, 0}, DocPoint{4000, 1500}};
  BarcodeSettings& b = object.barcode();
  b.symbology = barcode::Symbology::Ean13;
  EXPECT_EQ(legacyBarHeight(context, object), 1500.0f);  // no text shown
  b.showText = 1;
  b.textGap = 1.0f;
  EXPECT_EQ(legacyBarHeight(context, object), 1500.0f - 100 - 300);
  b.options.eanUpc.guardExtension = 500.0f;  // guards reach below the text
  EXPECT_EQ(legacyBarHeight(context, object), 1000.0f);
  b.rotation = 90;  // measured across the box
  EXPECT_EQ(legacyBarHeight(context, object), 3500.0f);
  b.rotation = 0;
  b.symbology = barcode::Symbology::Interleaved2of5;
  b.bearerBars = {.show = 1, .kind = 0, .quietZone = 0, .thickness = 2};  // "3 X"
  b.options.moduleWidth = 10.0f;
  EXPECT_FLOAT_EQ(legacyBarHeight(context, object), 1100.0f - 3 * 10 * 5.08f);
  object.points[1].y = 100;  // less room than text
  EXPECT_EQ(legacyBarHeight(context, object), 0.0f);
}

}  // namespace
}  // namespace qb::file
