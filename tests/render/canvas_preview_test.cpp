// The label preview renderer: the label alone at actual size on its light
// grey ground, its objects drawn, the document left as it was; and the
// notice shown for a protected label.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "file/label_file_writer.h"
#include "platform/text.h"
#include "render/canvas/canvas_units.h"
#include "render/canvas/label_preview.h"
#include "support/canvas_rig.h"
#include "support/decode.h"

namespace qb::render {
namespace {

// Renders labels to a picture, from a document in memory with renderLabelPreview and from a file
// on disk with previewLabelFile, and checks the picture's size, single pixels and a decoded QR
// code. The file test saves one document twice, first with a password and then without, and ends
// with a path that does not exist. Its result tells the three cases apart by the opened and
// protectedLabel flags and by whether there is a picture.
TEST(CanvasPreview, LabelAtActualSize) {
  const document::LabelDocument doc = test::everyObjectLabel();
  const document::LabelDocument before = doc;
  const QImage picture = renderLabelPreview(doc);
  EXPECT_EQ(picture.width(), convertCanvasUnits(10000, CanvasConversion::LogicalToPixelsX));
  EXPECT_EQ(picture.height(), convertCanvasUnits(7000, CanvasConversion::LogicalToPixelsY));
  EXPECT_EQ(doc, before);
  // Takes label coordinates in hundredths of a millimetre. The image gives colours as red, green,
  // blue, the reverse of the document's order, so a stored 0xFFFF00 is read here as 0x00FFFF.
  const auto at = [&](float x, float y) {
    return picture.pixel(int(x * 96 / 2540), int(y * 96 / 2540)) & 0xFFFFFF;
  };
  EXPECT_EQ(at(9000, 6800), 0xFFFFFFu);  // the page
  EXPECT_EQ(at(1100, 1200), 0x00C000u);  // the ellipse (Windows green 0x00C000)
  EXPECT_EQ(at(3100, 1200), 0x00FFFFu);  // the rectangle, Windows 0xFFFF00
  const QImage qr =
      picture.copy(int(test::kQrBox[0] * 96 / 2540) - 10, int(test::kQrBox[1] * 96 / 2540) - 10, 120, 120);
  const ::qb::test::Decoded decoded = ::qb::test::decodeImage(qr, {.format = "QRCode", .characterSet = {}});
  EXPECT_TRUE(decoded.ok) << decoded.error;
}

TEST(CanvasPreview, ShapedLabelShowsTheGroundInItsCorners) {
  document::LabelDocument doc = test::everyObjectLabel();
  // Without objects the centre can only show the white page, so the two pixels compare ground and
  // page alone.
  doc.objectList.clear();
  doc.labelPage.shape = 1;
  const QImage picture = renderLabelPreview(doc);
  EXPECT_EQ(picture.pixel(1, 1) & 0xFFFFFF, 0xDADFD9u);  // RGB 218, 223, 217
  EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(CanvasPreview, ProtectedLabelIsAnnouncedNotDrawn) {
  QTemporaryDir dir;
  document::LabelDocument stored = test::everyObjectLabel();
  stored.designHeader.password = "secret";
  stored.documentOpen = 1;
  std::string path = dir.filePath("locked.qbx").toStdString();
  ASSERT_TRUE(file::saveLabelFile(path, stored));
  std::string asked;
  file::OpenOptions options;
  // The notice passes through this hook before it is drawn, so recording the argument shows which
  // text was announced.
  options.translate = [&](const std::string& t) {
    asked = t;
    return t;
  };
  const LabelFilePreview locked = previewLabelFile(path, 200, 120, options);
  EXPECT_TRUE(locked.opened);
  EXPECT_TRUE(locked.protectedLabel);
  EXPECT_EQ(asked, platform::gbk("加密标签！"));
  const QImage& picture = locked.picture;
  // The size must be certain before the loops read pixels by position.
  ASSERT_EQ(picture.size(), QSize(200, 120));
  int red = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) red += (picture.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
  EXPECT_GT(red, 20);
  EXPECT_EQ(picture.pixel(2, 2) & 0xFFFFFF, 0xDADFD9u);  // the preview's ground
  // An open label file previews its objects.
  stored.designHeader.password.clear();
  path = dir.filePath("open.qbx").toStdString();
  ASSERT_TRUE(file::saveLabelFile(path, stored));
  // The 200 by 120 asked for sizes only the notice; a readable label comes back at its own actual
  // size.
  const LabelFilePreview open = previewLabelFile(path, 200, 120);
  EXPECT_FALSE(open.protectedLabel);
  EXPECT_EQ(open.picture.size(), renderLabelPreview(test::everyObjectLabel()).size());
  EXPECT_EQ(open.page, stored.labelPage);
  // A file that cannot be opened is reported through the flag and a null picture.
  const LabelFilePreview missing = previewLabelFile(dir.filePath("missing.qbx").toStdString(), 200, 120);
  EXPECT_FALSE(missing.opened);
  EXPECT_TRUE(missing.picture.isNull());
}

}  // namespace
}  // namespace qb::render
