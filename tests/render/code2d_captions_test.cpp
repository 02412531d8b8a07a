// Two-dimensional codes on the printer page and on the page bitmap: the
// symbol's corner in a larger box by rotation, and the human-readable caption
// placed beside the measured symbol by position, rotation, alignment and
// offsets, in the output's units; the code still decodes with it.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "document/label_object.h"
#include "platform/gdi/raster/raster_dc.h"
#include "render/barcode/code2d_caption.h"
#include "render/barcode/output_units.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/bitmap_code_steps.h"
#include "render/renderer_codes.h"
#include "support/decode.h"
#include "support/recording_linear_target.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

enum class Side { Top, Right, Bottom, Left };

constexpr int kPage = 760;
// The object's box in pixels (300 dpi), far larger than its symbol.
constexpr int kBoxX1 = 220, kBoxY1 = 220, kBoxX2 = 560, kBoxY2 = 560;

document::LabelObject codeObject(int symbology, const std::string& data) {
  document::LabelObject o;
  o.setKind(document::ObjectType::Code2D);
  auto& c = o.code2d();
  c.symbology = barcode::symbologyOfCode(symbology);
  c.data = data;
  c.moduleColour = 0;
  c.backgroundColour = static_cast<std::int32_t>(kTransparent);
  c.moduleSize = 20;  // 6 dots at 300 dpi
  c.qr.errorLevel = 1;
  c.qr.startMode = 9;
  c.qr.mask = -1;
  c.dataMatrix.size = -1;
  c.gs1Layout = "2-14";
  c.maxiCode = {"450000", "China", "012", "2", {}, {}, {}, 0};
  auto& t = c.textSettings;
  t.show = 1;
  t.colour = 0;
  t.background = static_cast<std::int32_t>(kTransparent);
  t.font.face = "Arial";
  t.font.size = 8;
  return o;
}

// The dark modules' extent inside the box.
QRect inkInside(const QImage& image, const QRect& box) {
  int left = box.right(), top = box.bottom(), right = box.left(), bottom = box.top();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (qGray(image.pixel(x, y)) < 64)
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The dark pixels of the image outside `symbol` (grown by a pixel).
struct Ink {
  QRect box;
  bool any() const { return box.isValid(); }
};

Ink inkOutside(const QImage& image, const QRect& symbol) {
  const QRect kept = symbol.adjusted(-1, -1, 1, 1);
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (kept.contains(x, y) || qGray(image.pixel(x, y)) >= 128) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  return {right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom))};
}

// The caption lies on `side` of the symbol, `gap` pixels (plus the glyphs'
// own leading) away from it, and within the symbol's span along that side.
void expectBeside(const Ink& ink, const QRect& s, Side side, int gap) {
  ASSERT_TRUE(ink.any()) << "no caption";
  const QRect& c = ink.box;
  const int lead = 16;  // the empty top of the text cell and side bearings
  gap -= 1;             // an offset in 0.01 mm is a fraction of a pixel short
  switch (side) {
    case Side::Bottom:
      EXPECT_GE(c.top(), s.bottom() + gap) << c.top();
      EXPECT_LE(c.top(), s.bottom() + gap + lead) << c.top();
      break;
    case Side::Top:
      EXPECT_LE(c.bottom(), s.top() - gap) << c.bottom();
      EXPECT_GE(c.bottom(), s.top() - gap - lead) << c.bottom();
      break;
    case Side::Left:
      EXPECT_LE(c.right(), s.left() - gap) << c.right();
      EXPECT_GE(c.right(), s.left() - gap - lead) << c.right();
      break;
    case Side::Right:
      EXPECT_GE(c.left(), s.right() + gap) << c.left();
      EXPECT_LE(c.left(), s.right() + gap + lead) << c.left();
      break;
  }
  if (side == Side::Top || side == Side::Bottom) {
    EXPECT_GE(c.left(), s.left() - 4);
    EXPECT_LE(c.right(), s.right() + 4);
  } else {
    EXPECT_GE(c.top(), s.top() - 4);
    EXPECT_LE(c.bottom(), s.bottom() + 4);
  }
}

// A 300 dpi page standing in for the printer: in dots with the pixel
// driver, else mapped to 0.01 mm.
struct PrinterPage {
  gdi::RasterDc dc;
  explicit PrinterPage(bool pixelDriver) : dc(*gdi::Dib::create(kPage, kPage)) {
    dc.setOutputResolution({pixelDriver, pixelDriver ? 300 : 0});
    dc.fillRect({0, 0, kPage, kPage}, gdi::Brush::solid(0xFFFFFF));
    if (!pixelDriver) {
      dc.setMapMode(gdi::MapMode::Anisotropic);
      dc.setWindowExt({2540, 2540});
      dc.setViewportExt({300, 300});
    }
  }
  QImage image() const { return dc.dib().toImage(); }
};

// Pixels at 300 dpi to the page's printer units.
int printerUnits(bool pixelDriver, int pixels) {
  return pixelDriver ? pixels : static_cast<int>(pixels * 2540 / 300);
}

QImage printCode(const document::LabelObject& o, bool pixelDriver, CaptionBox captionBox) {
  PrinterPage page(pixelDriver);
  const DeviceBox box{printerUnits(pixelDriver, kBoxX1), printerUnits(pixelDriver, kBoxY1),
                      printerUnits(pixelDriver, kBoxX2), printerUnits(pixelDriver, kBoxY2)};
  drawCode2DStep(page.dc, o, box, o.code2d().data, captionBox);
  return page.image();
}

// The symbol of `o` laid out from the box's corner with `module` pixels.
QRect symbolRect(const document::LabelObject& o, int module) {
  const std::optional<EncodedSymbol> symbol = encodeCode2D(o.code2d(), o.code2d().data);
  if (!symbol) return {};
  float w = 0, h = 0;
  measureSymbolExtent(*symbol, static_cast<float>(module), o.code2d().rotation, w, h);
  return QRect(kBoxX1, kBoxY1, static_cast<int>(w), static_cast<int>(h));
}

// Without a caption a symbol smaller than its box is laid out from the corner
// where its first row and column meet: top-left at 0, top-right at 90,
// bottom-right at 180, bottom-left at 270; in printer dots and in 0.01 mm.
TEST(Code2DCaptions, PrinterSymbolInTheCornerOfItsRotation) {
  const QRect stored(QPoint(kBoxX1, kBoxY1), QPoint(kBoxX2 - 1, kBoxY2 - 1));
  struct Row {
    int line;
    barcode::Symbology symbology;
    int rotation;
    bool right, bottom;  // the corner the symbol sits in
  } rows[] = {
      {__LINE__, barcode::Symbology::QrCode, 0, false, false},
      {__LINE__, barcode::Symbology::QrCode, 90, true, false},
      {__LINE__, barcode::Symbology::QrCode, 180, true, true},
      {__LINE__, barcode::Symbology::QrCode, 270, false, true},
      {__LINE__, barcode::Symbology::Pdf417, 180, true, true},
      {__LINE__, barcode::Symbology::Gs1DataMatrix, 90, true, false},
  };
  for (bool pixelDriver : {true, false}) {
    for (const Row& r : rows) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) + (pixelDriver ? " pixel driver" : " 0.01 mm"));
      document::LabelObject o = codeObject(barcode::storedCode(r.symbology), "0109501101530003");
      o.code2d().pdf417 = {2, -1, 2, 3, 0};
      o.code2d().moduleSize = 10;
      o.code2d().textSettings.show = 0;
      o.code2d().rotation = r.rotation;
      const QRect ink = inkInside(printCode(o, pixelDriver, CaptionBox::Measured), stored);
      ASSERT_LT(ink.width(), stored.width() - 20);
      ASSERT_LT(ink.height(), stored.height() - 20);
      EXPECT_NEAR(r.right ? ink.right() : ink.left(), r.right ? stored.right() : stored.left(), 2);
      EXPECT_NEAR(r.bottom ? ink.bottom() : ink.top(), r.bottom ? stored.bottom() : stored.top(), 2);
    }
  }
}

struct PlaceRow {
  int line;
  int rotation;
  int position;  // 0 below, 1 above, 2 left, 3 right
  Side side;
  float offsetMm = 0;  // across the gap: vertical for below/above, horizontal for left/right
};

const PlaceRow kPlaces[] = {
    {__LINE__, 0, 0, Side::Bottom},
    {__LINE__, 0, 1, Side::Top},
    {__LINE__, 0, 2, Side::Left},
    {__LINE__, 0, 3, Side::Right},
    // The caption turns with the symbol.
    {__LINE__, 90, 0, Side::Left},
    {__LINE__, 180, 0, Side::Top},
    {__LINE__, 270, 0, Side::Right},
    {__LINE__, 90, 3, Side::Bottom},
    {__LINE__, 270, 1, Side::Left},
    // Offsets move the caption away, in printer units (1 mm = 12 dots).
    {__LINE__, 0, 0, Side::Bottom, 1.0f},
    {__LINE__, 0, 3, Side::Right, 1.0f},
};

void setPlace(document::LabelObject& o, const PlaceRow& r) {
  o.code2d().rotation = r.rotation;
  o.code2d().textSettings.position = r.position;
  if (r.position <= 1)
    o.code2d().textSettings.verticalOffset = r.offsetMm;
  else
    o.code2d().textSettings.horizontalOffset = r.offsetMm;
}

TEST(Code2DCaptions, PrinterCaptionBesideTheMeasuredSymbol) {
  for (bool pixelDriver : {true, false}) {
    for (const PlaceRow& r : kPlaces) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) + (pixelDriver ? " pixel driver" : " 0.01 mm"));
      document::LabelObject o = codeObject(101, "QB1");
      setPlace(o, r);
      const QImage image = printCode(o, pixelDriver, CaptionBox::Measured);
      // 20 mils are 6 dots with the pixel driver, 50.8 (0.01 mm) without.
      const QRect symbol = symbolRect(o, 6);
      expectBeside(inkOutside(image, symbol), symbol, r.side, static_cast<int>(r.offsetMm * 12));
      const test::Decoded decoded = test::decodeImage(image, {.format = "QRCode", .characterSet = {}});
      EXPECT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.text, "QB1");
    }
  }
}

TEST(Code2DCaptions, AlignmentAlongTheSymbol) {
  struct Row {
    int line;
    int alignment;  // 0 centre, 1 left, 2 right
  } rows[] = {{__LINE__, 0}, {__LINE__, 1}, {__LINE__, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    document::LabelObject o = codeObject(101, "QB1");
    o.code2d().textSettings.alignment = r.alignment;
    const QImage image = printCode(o, true, CaptionBox::Measured);
    const QRect symbol = symbolRect(o, 6);
    const Ink ink = inkOutside(image, symbol);
    ASSERT_TRUE(ink.any());
    ASSERT_LT(ink.box.width(), symbol.width() - 20) << "the caption should be narrower than the symbol";
    switch (r.alignment) {
      case 0:
        EXPECT_NEAR(ink.box.center().x(), symbol.center().x(), 4);
        break;
      case 1:
        EXPECT_NEAR(ink.box.left(), symbol.left(), 4);
        break;
      default:
        EXPECT_NEAR(ink.box.right(), symbol.right(), 4);
        break;
    }
  }
}

// The header graphic keeps its stored box for the caption; a code whose data
// the symbology refuses keeps it too and still gets its caption; MaxiCode
// never has one; a hidden caption writes nothing.
TEST(Code2DCaptions, PrinterBoxesWithoutMeasuringAndCodesWithoutCaption) {
  const QRect stored(QPoint(kBoxX1, kBoxY1), QPoint(kBoxX2, kBoxY2));
  {
    SCOPED_TRACE("header graphic");
    const document::LabelObject o = codeObject(101, "QB1");
    const QImage image = printCode(o, true, CaptionBox::Stored);
    expectBeside(inkOutside(image, stored), stored, Side::Bottom, 0);
  }
  {
    SCOPED_TRACE("refused data");
    document::LabelObject o = codeObject(102, std::string(80, 'A'));
    o.code2d().dataMatrix.size = 0;  // the smallest square
    ASSERT_FALSE(encodeCode2D(o.code2d(), o.code2d().data));
    const QImage image = printCode(o, true, CaptionBox::Measured);
    const Ink ink = inkOutside(image, stored);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.box.top(), stored.bottom());
  }
  {
    SCOPED_TRACE("MaxiCode");
    const document::LabelObject o = codeObject(103, "QB1");
    EXPECT_FALSE(inkOutside(printCode(o, true, CaptionBox::Measured), stored).any());
  }
  {
    SCOPED_TRACE("hidden");
    document::LabelObject o = codeObject(101, "QB1");
    o.code2d().textSettings.show = 0;
    EXPECT_FALSE(inkOutside(printCode(o, true, CaptionBox::Measured), stored).any());
  }
}

// The caption's background colour fills its text cell; none leaves the page.
TEST(Code2DCaptions, CaptionBackgroundColour) {
  for (std::uint32_t background : {0x0000FFu, static_cast<std::uint32_t>(kTransparent)}) {
    SCOPED_TRACE(background);
    document::LabelObject o = codeObject(101, "QB1");
    o.code2d().textSettings.background = static_cast<std::int32_t>(background);
    const QImage image = printCode(o, true, CaptionBox::Measured);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) red += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    if (background == kTransparent)
      EXPECT_EQ(red, 0);
    else
      EXPECT_GT(red, 200);
  }
}

// The caption's text: the GS1 display form for the GS1 codes, the data for
// the others, none for MaxiCode.
TEST(Code2DCaptions, CaptionTextBySymbology) {
  struct Row {
    int line;
    barcode::Symbology symbology;
    const char* written;
  } rows[] = {
      {__LINE__, barcode::Symbology::QrCode, "0109501101530003"},
      {__LINE__, barcode::Symbology::Gs1QrCode, "(01)09501101530003"},
      {__LINE__, barcode::Symbology::Gs1DataMatrix, "(01)09501101530003"},
      {__LINE__, barcode::Symbology::Gs1Reserved, "(01)09501101530003"},
      {__LINE__, barcode::Symbology::DataMatrix, "0109501101530003"},
      {__LINE__, barcode::Symbology::MaxiCode, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    document::LabelObject o = codeObject(barcode::storedCode(r.symbology), "0109501101530003");
    ::qb::test::RecordingLinearTarget target;
    drawCode2DObjectCaption(target, o.code2d(), o.code2d().data, {0, 0, 500, 500});
    EXPECT_EQ(target.joinedText(), r.written);
  }
}

// The code drawn on a 300 dpi page bitmap; `under` fills the box first.
QImage bitmapCode(const document::LabelObject& o, CodeWay way, Rgb under = 0xFFFFFF) {
  RasterSurface page;
  page.create(kPage, kPage, {.background = 0xFFFFFF, .depth = {}, .dpiX = 300, .dpiY = 300});
  page.setOutputResolution({.dpi = 300});
  page.fillColor(under);
  page.fillRect(kBoxX1, kBoxY1, kBoxX2, kBoxY2);
  PixelBox box{kBoxX1, kBoxY1, kBoxX2, kBoxY2};
  drawCode2DBitmap(page, o, box, o.code2d().data, way);
  return page.bitmapHandle()->toImage();
}

// The page bitmap: the caption beside the symbol at its natural pixel size
// on either way of drawing, also when the data is refused; none for
// MaxiCode.
TEST(Code2DCaptions, BitmapCaptionBesideTheNaturalSymbol) {
  for (CodeWay way : {CodeWay::Direct, CodeWay::Scratch}) {
    for (const PlaceRow& r : kPlaces) {
      SCOPED_TRACE("row at line " + std::to_string(r.line) +
                   (way == CodeWay::Direct ? " direct" : " stretched"));
      document::LabelObject o = codeObject(101, "QB1");
      setPlace(o, r);
      const QImage image = bitmapCode(o, way);
      // 20 mils are toOutputPixels(50.8) = 6 pixels.
      const QRect symbol = symbolRect(o, 6);
      expectBeside(inkOutside(image, symbol), symbol, r.side, static_cast<int>(r.offsetMm * 12));
      const test::Decoded decoded = test::decodeImage(image, {.format = "QRCode", .characterSet = {}});
      EXPECT_EQ(decoded.text, "QB1") << decoded.error;
    }
  }
  const QRect stored(QPoint(kBoxX1, kBoxY1), QPoint(kBoxX2, kBoxY2));
  for (int symbology : {102, 103}) {
    SCOPED_TRACE(symbology);
    document::LabelObject o = codeObject(symbology, std::string(80, 'A'));
    o.code2d().dataMatrix.size = 0;
    const Ink ink = inkOutside(bitmapCode(o, CodeWay::Direct), stored);
    EXPECT_EQ(ink.any(), symbology == 102);
  }
}

// Without a caption a code keeps its natural size in the corner its
// rotation gives, over what the page holds there, on either way of drawing:
// the page image shows it where and as large as the printed page does.
TEST(Code2DCaptions, BitmapCodeWithoutCaptionByTheWayOfDrawing) {
  const QRect stored(QPoint(kBoxX1, kBoxY1), QPoint(kBoxX2 - 1, kBoxY2 - 1));
  struct Row {
    int line;
    CodeWay way;
    int rotation;
    QRect expected;
  } rows[] = {
      {__LINE__, CodeWay::Scratch, 0, QRect(kBoxX1, kBoxY1, 126, 126)},
      {__LINE__, CodeWay::Scratch, 90, QRect(kBoxX2 - 126, kBoxY1, 126, 126)},
      {__LINE__, CodeWay::Direct, 90, QRect(kBoxX2 - 126, kBoxY1, 126, 126)},
      {__LINE__, CodeWay::Direct, 0, QRect(kBoxX1, kBoxY1, 126, 126)},
      {__LINE__, CodeWay::Direct, 180, QRect(kBoxX2 - 126, kBoxY2 - 126, 126, 126)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    document::LabelObject o = codeObject(101, "QB1");
    o.code2d().textSettings.show = 0;
    o.code2d().rotation = r.rotation;
    const QImage image = bitmapCode(o, r.way, 0xC0C0C0);
    const QRect ink = inkInside(image, stored);
    EXPECT_NEAR(ink.left(), r.expected.left(), 2);
    EXPECT_NEAR(ink.top(), r.expected.top(), 2);
    EXPECT_NEAR(ink.right(), r.expected.right(), 2);
    EXPECT_NEAR(ink.bottom(), r.expected.bottom(), 2);
    const test::Decoded decoded = test::decodeImage(image, {.format = "QRCode", .characterSet = {}});
    EXPECT_EQ(decoded.text, "QB1") << decoded.error;
    // The light modules show the grey under the code: nothing turned white.
    int white = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      for (int x = ink.left(); x <= ink.right(); ++x)
        white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(white, 0);
  }
}

}  // namespace
}  // namespace qb::render
