// One barcode and one QR Code exported as enhanced metafiles: the picture
// has the symbol's true size, and converted by emf2svg-conv and rasterised it
// decodes with zxing-cpp.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "barcode/qr/qr_code.h"
#include "render/barcode/barcode_picture_export.h"
#include "render/barcode/code2d_caption.h"
#include "support/decode.h"
#include "support/raster_barcode_image.h"
#include "support/sample_codes.h"
#include "support/svg_raster.h"

namespace qb::render {
namespace {

document::LabelObject linearObject(int symbology, const std::string& data, int rotation) {
  document::LabelObject o;
  o.setKind(document::ObjectType::Barcode);
  o.barcode() = test::sampleBarcode(symbology, data, rotation);
  o.barcode().backgroundColour = static_cast<std::int32_t>(kTransparent);
  const bool horizontal = rotation == 0 || rotation == 180;
  o.points[1] = horizontal ? document::DocPoint{4000, 1600} : document::DocPoint{1600, 4000};
  return o;
}

document::LabelObject qrObject(const std::string& data) {
  document::LabelObject o;
  o.setKind(document::ObjectType::Code2D);
  o.code2d().symbology = barcode::Symbology::QrCode;
  o.code2d().data = data;
  o.code2d().moduleSize = 20;
  o.code2d().moduleColour = 0;
  o.code2d().backgroundColour = 0xFFFFFF;
  barcode::QrCodeOptions options;
  int side = 0;
  barcode::ModuleMatrix matrix;
  EXPECT_TRUE(barcode::encodeQrCode(data, options, side, matrix));
  o.code2d().qr.matrixSize = side;
  o.code2d().qr.matrix.assign(matrix.begin(), matrix.end());
  return o;
}

struct Exported {
  bool ok = false;
  QImage image;
  BarcodeExportState state;
};

Exported exportAndRasterise(const document::LabelObject& object, double scale) {
  QTemporaryDir dir;
  const QString emf = dir.filePath("barcode.emf");
  VectorSurface surface;
  Exported e;
  const BarcodePictureExport written =
      renderBarcodeToPictureFile(surface, object, {}, emf.toStdString(), false);
  e.ok = written.written;
  e.state = written.state;
  const QString svg = test::convertEmfToSvg(emf, dir.filePath("barcode.svg"));
  if (!svg.isEmpty()) e.image = test::rasteriseSvgShapes(svg, scale);
  if (getenv("QB_DUMP")) {
    QFile::copy(dir.filePath("barcode.svg"), "/tmp/export.svg");
    e.image.save("/tmp/export.png");
  }
  return e;
}

TEST(BarcodeExport, LinearBarcodeConvertsAndDecodesInEveryRotation) {
  for (int rotation : {0, 90, 180, 270}) {
    SCOPED_TRACE(rotation);
    const Exported e = exportAndRasterise(linearObject(33, "EMF 128", rotation), 4.0);
    ASSERT_TRUE(e.ok);
    if (e.image.isNull()) GTEST_SKIP() << "emf2svg-conv is not installed";
    const BarcodeExportState& s = e.state;
    // A turned symbol is as tall as the symbol is long, and as wide as its box.
    if (rotation == 90 || rotation == 270) {
      EXPECT_FLOAT_EQ(s.symbolBox.x2, 1600);
    }
    const test::Decoded decoded = test::decodeImage(e.image, {.format = "Code128", .characterSet = {}});
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, "EMF 128");
  }
}

TEST(BarcodeExport, QrCodeConvertsAndDecodes) {
  const document::LabelObject qr = qrObject("Quilbar EMF");
  const Exported e = exportAndRasterise(qr, 4.0);
  ASSERT_TRUE(e.ok);
  if (e.image.isNull()) GTEST_SKIP() << "emf2svg-conv is not installed";
  const BarcodeExportState& s = e.state;
  EXPECT_NEAR(s.outerWidth, qr.code2d().qr.matrixSize * 20 * 2.54, 1e-2);
  const test::Decoded decoded = test::decodeImage(e.image, {.format = "QRCode", .characterSet = {}});
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.text, "Quilbar EMF");
}

TEST(BarcodeExport, StoredMatrixOfTheWrongSizeDrawsNothing) {
  document::LabelObject qr = qrObject("Quilbar EMF");
  qr.code2d().qr.matrix.resize(qr.code2d().qr.matrix.size() - 1);
  VectorSurface surface;
  QTemporaryDir dir;
  const BarcodePictureExport bad =
      renderBarcodeToPictureFile(surface, qr, {}, dir.filePath("bad.emf").toStdString(), false);
  EXPECT_TRUE(bad);
  EXPECT_EQ(bad.state.outerWidth, 0);
}

TEST(BarcodeExport, CaptionGrowsThePictureAndMovesTheSymbol) {
  document::LabelObject qr = qrObject("Caption");
  qr.code2d().textSettings.show = 1;
  qr.code2d().textSettings.position = 0;
  qr.code2d().textSettings.lineSpacing = 1.0f;
  qr.code2d().textSettings.verticalOffset = 0.5f;
  qr.code2d().data = "AB\r\nCD";
  VectorSurface surface;
  QTemporaryDir dir;
  const BarcodePictureExport below =
      renderBarcodeToPictureFile(surface, qr, {}, dir.filePath("c.emf").toStdString(), false);
  ASSERT_TRUE(below);
  const BarcodeExportState& s = below.state;
  const float side = static_cast<float>(qr.code2d().qr.matrixSize * 20 * 2.54);
  EXPECT_NEAR(s.outerWidth, side, 1e-2);
  EXPECT_GT(s.outerHeight, side + 150);  // two lines, 1 mm spacing, 0.5 mm offset
  EXPECT_EQ(s.symbolBox.y1, 0);          // the symbol stays at the top
  const float firstLeft = s.symbolBox.x1;
  // On the left at rotation 0 the symbol moves right by the widest line and the offset.
  qr.code2d().textSettings.position = 2;
  qr.code2d().textSettings.horizontalOffset = 1.0f;
  const BarcodePictureExport left =
      renderBarcodeToPictureFile(surface, qr, {}, dir.filePath("d.emf").toStdString(), false);
  ASSERT_TRUE(left);
  EXPECT_GT(left.state.symbolBox.x1, 100);
  EXPECT_NEAR(left.state.outerWidth - left.state.symbolBox.x1, side, 1e-2);
  // The first export's measures stay its own.
  EXPECT_EQ(s.symbolBox.x1, firstLeft);
}

TEST(BarcodeExport, WindowsMetafileWithPlaceableHeader) {
  VectorSurface surface;
  QTemporaryDir dir;
  const document::LabelObject o = linearObject(24, "9780201379624", 0);
  const BarcodePictureExport wmf =
      renderBarcodeToPictureFile(surface, o, {}, dir.filePath("b.wmf").toStdString(), true);
  ASSERT_TRUE(wmf);
  QFile file(dir.filePath("b.wmf"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_GT(bytes.size(), 22);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xD7);  // the placeable key 9AC6CDD7
  EXPECT_EQ(static_cast<uint8_t>(bytes[3]), 0x9A);
  // The picture is the symbol: EAN-13 with its quiet zones, 113 modules of 13 mils.
  EXPECT_NEAR(wmf.state.symbolBox.x2, 113 * 13 * 2.54, 0.5);
}

TEST(Code2DCaption, LinesByBreakMode) {
  document::Code2DTextSettings t;
  t.lineBreakMode = 0;
  EXPECT_EQ(splitCaptionLines("a b,c", t).size(), 1u);
  t.lineBreakMode = 2;
  EXPECT_EQ(splitCaptionLines("a b c", t).size(), 3u);
  t.lineBreakMode = 3;
  EXPECT_EQ(splitCaptionLines("a,b", t).size(), 2u);
  t.lineBreakMode = 6;
  EXPECT_EQ(splitCaptionLines("(01)123(10)AB", t).size(), 2u);
  t.lineBreakMode = -1;
  t.customBreak = "|";
  EXPECT_EQ(splitCaptionLines("a|b|c", t).size(), 3u);
  t.lineBreakMode = 42;
  EXPECT_TRUE(splitCaptionLines("a", t).empty());
}

}  // namespace
}  // namespace qb::render
