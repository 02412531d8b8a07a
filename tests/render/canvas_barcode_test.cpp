// The painter on the design canvas: a barcode drawn at a zoom of 0.12
// canvas pixels per 0.01 mm (about 300 dpi) decodes in every rotation; a
// caption's lines start where its position and rotation put them.

#include <gtest/gtest.h>

#include <QTransform>

#include "document/label_document.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/code2d_caption.h"
#include "render/barcode/screen_canvas.h"
#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/recording_linear_target.h"
#include "support/sample_codes.h"

namespace qb::render {
namespace {

TEST(CanvasBarcode, PainterDrawingDecodesInEveryRotation) {
  for (int rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    document::BarcodeSettings b = test::sampleBarcode(24, "9780201379624", rotation);
    b.options.eanUpc.guardExtension = 250;
    ScreenCanvas canvas(700, 700);
    BarcodePainter& painter = barcodePainter();
    PainterSetup setup = painterSetupFrom(b, b.data);
    setup.zoom = 0.12f;  // about 300 dpi
    painter.setup(&canvas, setup);
    const bool horizontal = rotation == 0 || rotation == 180;
    const SymbolBox box = horizontal ? SymbolBox{60, 60, 600, 260} : SymbolBox{60, 60, 260, 600};
    const float width = painter.draw(box, symbolOptionsFrom(b));
    EXPECT_NEAR(width, 113 * 13 * 2.54 * 0.12, 0.5);
    QImage image = canvas.dc().dib().toImage();
    if (rotation != 0) image = image.transformed(QTransform().rotate(-rotation));
    const test::Decoded decoded = test::decodeImage(image, {.format = "EAN13", .characterSet = {}});
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, "9780201379624");
  }
}

TEST(CanvasBarcode, CaptionStartPoints) {
  document::Code2DTextSettings t;
  t.show = 1;
  t.font.size = 6;  // lines 12 high on the recording target
  t.verticalOffset = 0.5f;
  t.horizontalOffset = 1.0f;
  const SymbolBox box{100, 100, 600, 600};
  struct Row {
    int position, rotation, x, y;
  } rows[] = {
      {0, 0, 100 + 100 + (500 - 20) / 2, 650},  // centred below: (x1 + h + a, y2 + v)
      {1, 0, 200 + 240, 100 - 50 - 12},         // above: y1 - v - T
      {3, 0, 700, 100 + 50 + (500 - 12) / 2},   // right: (x2 + h, y1 + v + a)
      {2, 0, 100 - 100 - 20, 150 + 244},        // left: ends at x1 - h
      {0, 90, 100 - 50, 100 + 100 + 240},       // below at 90: (x1 - v, y1 + h + a)
  };
  for (const Row& r : rows) {
    test::RecordingLinearTarget target;
    t.position = r.position;
    drawCode2DCaption(target, "AB", t, box, r.rotation);
    ASSERT_EQ(target.texts.size(), 1u);
    EXPECT_EQ(target.texts[0].x, r.x) << r.position << " " << r.rotation;
    EXPECT_EQ(target.texts[0].y, r.y) << r.position << " " << r.rotation;
  }
}

}  // namespace
}  // namespace qb::render
