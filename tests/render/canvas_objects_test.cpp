// Every object type drawn on the design canvas, at actual size and zoomed,
// and the codes read back from the canvas picture in every rotation.

#include <gtest/gtest.h>

#include <QTransform>

#include "barcode/twod/two_d_symbologies.h"
#include "support/canvas_rig.h"
#include "support/decode.h"

namespace qb::render {
namespace {

using document::ObjectType;

// Draws labels on a canvas rig and examines the visible picture, either counting the pixels that
// are not white inside an object's box or cutting out a code and reading it back. pixelBox links
// the two worlds: it scales label coordinates in hundredths of a millimetre by the zoom, adds the
// canvas origin and converts at 96 pixels per inch, so 2540 units make 96 pixels. Zoom and origin
// come from the view, so a box has to be computed after the rig has been shown. Corners given in
// reverse order are put right by normalized().
QRect pixelBox(test::CanvasRig& rig, float x1, float y1, float x2, float y2) {
  const MmPoint o = rig.view->canvasOrigin();
  const double z = rig.view->zoom(), ppu = 96.0 / 2540.0;
  return QRect(QPoint(int((x1 * z + o.x) * ppu), int((y1 * z + o.y) * ppu)),
               QPoint(int((x2 * z + o.x) * ppu), int((y2 * z + o.y) * ppu)))
      .normalized();
}

// Pixels of the box that are not the white page.
int inkIn(const QImage& image, const QRect& box) {
  // Pixels of the box that lie outside the image are skipped, so a box cut off by the canvas edge
  // is judged by its visible part. The mask drops the alpha byte before the comparison with white.
  int ink = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++ink;
  return ink;
}

void keepPicture(const QImage& image, const std::string& name) {
  // Pictures are written only when this environment variable names a directory; an ordinary run
  // leaves no files behind.
  const QByteArray dir = qgetenv("QB_CANVAS_PICTURES");
  if (!dir.isEmpty()) image.save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
}

TEST(CanvasObjects, EveryTypeLeavesItsMarkInItsBox) {
  for (float zoom : {1.0f, 2.5f}) {
    SCOPED_TRACE(zoom);
    test::CanvasRig rig(test::everyObjectLabel(), 1000, 760);
    rig.show(zoom);
    const QImage image = rig.visible.image();
    keepPicture(image, "every_object_" + std::to_string(int(zoom * 100)));
    const auto& list = rig.document().objectList;
    for (size_t k = 0; k < list.size(); ++k) {
      const document::LabelObject& o = list[k].object;
      SCOPED_TRACE(list[k].name);
      // A table draws nothing on the canvas, so its box must stay entirely white. This also
      // requires that no other object of the fixture reaches into it.
      if (o.objectType() == ObjectType::Table) {
        EXPECT_EQ(inkIn(image, pixelBox(rig, o.points[0].x, o.points[0].y, o.points[1].x, o.points[1].y)), 0);
        continue;
      }
      float x1 = o.points[0].x, y1 = o.points[0].y, x2 = o.points[1].x, y2 = o.points[1].y;
      // For a curve and a polygon the area to search is given by hand instead of being taken from
      // the first two points. These numbers have to follow the fixture if its shapes move.
      if (o.objectType() == ObjectType::Curve) {
        x1 = 6300, y1 = 3000, x2 = 8400, y2 = 3800;
      } else if (o.objectType() == ObjectType::Polygon) {
        x1 = 8600, y1 = 2800, x2 = 9700, y2 = 3800;
      }
      // One extra pixel on each side keeps a thin line or border from being missed through the
      // rounding in pixelBox.
      const QRect box = pixelBox(rig, x1, y1, x2, y2).adjusted(-1, -1, 1, 1);
      // The box is the visible part of the canvas at this zoom.
      if (!image.rect().intersects(box)) continue;
      EXPECT_GT(inkIn(image, box), 10);
    }
  }
}

TEST(CanvasObjects, FixtureCodesDecodeFromTheCanvas) {
  for (float zoom : {1.0f, 2.5f}) {
    SCOPED_TRACE(zoom);
    test::CanvasRig rig(test::everyObjectLabel(), 1000, 760);
    rig.show(zoom);
    const QImage image = rig.visible.image();
    const auto& list = rig.document().objectList;
    for (const auto& entry : list) {
      const document::LabelObject& o = entry.object;
      const bool linear = o.objectType() == ObjectType::Barcode;
      if (!linear && o.objectType() != ObjectType::Code2D) continue;
      const QRect box = pixelBox(rig, o.points[0].x, o.points[0].y, o.points[1].x, o.points[1].y);
      // The margin of 20 pixels leaves the reader some blank ground around the symbol, which codes
      // need to be found.
      const QImage crop = image.copy(box.adjusted(-20, -20, 20, 20));
      const ::qb::test::Decoded decoded =
          ::qb::test::decodeImage(crop, {.format = linear ? "Code128" : "QRCode", .characterSet = {}});
      ASSERT_TRUE(decoded.ok) << entry.name << ": " << decoded.error;
      EXPECT_EQ(decoded.text, linear ? o.barcode().data : o.code2d().data);
    }
  }
}

document::LabelDocument oneCode(int type, int rotation) {
  document::LabelDocument doc = test::everyObjectLabel();
  // These are positions in the fixture's object list, counted from 0. If the fixture is reordered
  // they must change too, or the wrong object is taken.
  const size_t k = type == document::typeCode(ObjectType::Barcode) ? 7 : 13;
  document::LayerEntry entry = doc.objectList[k];
  entry.object.points = {{{1500, 1500}, {6500, 6500}}};
  if (auto* code = entry.object.recordIf<ObjectType::Barcode>()) code->rotation = rotation;
  if (auto* code = entry.object.recordIf<ObjectType::Code2D>()) code->rotation = rotation;
  doc.objectList = {entry};
  return doc;
}

TEST(CanvasObjects, CodesDecodeInEveryRotation) {
  struct Code {
    int type;
    const char* format;
    std::string data;
  } codes[] = {{document::typeCode(ObjectType::Barcode), "Code128", "QB-128"},
               {document::typeCode(ObjectType::Code2D), "QRCode", "Quilbar canvas"}};
  for (const Code& c : codes)
    for (float zoom : {1.0f, 2.5f})
      for (int rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(std::string(c.format) + " zoom " + std::to_string(zoom) + " rotation " +
                     std::to_string(rotation));
        test::CanvasRig rig(oneCode(c.type, rotation), 1000, 760);
        rig.show(zoom);
        const auto& o = rig.document().objectList[0].object;
        // The box is read from the document after drawing, not from oneCode, because a redraw may
        // fit a code's box to its symbol.
        const QRect box = pixelBox(rig, o.points[0].x, o.points[0].y, o.points[1].x, o.points[1].y);
        QImage crop = rig.visible.image().copy(box.adjusted(-20, -20, 20, 20));
        // Turning the crop by the opposite angle brings the code level again before it is read, so
        // 90 degrees is undone by -90.
        if (rotation != 0) crop = crop.transformed(QTransform().rotate(-rotation));
        const ::qb::test::Decoded decoded =
            ::qb::test::decodeImage(crop, {.format = c.format, .characterSet = {}});
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.text, c.data);
      }
}

}  // namespace
}  // namespace qb::render
