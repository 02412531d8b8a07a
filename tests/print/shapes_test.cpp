// Curves, polygons, arrow heads, gradient boxes and hatched fills printed to
// the built-in PDF printer and probed on the page rasterised at 300 dpi.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "platform/print/printer.h"
#include "print/run/print_command.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using document::ObjectType;

constexpr std::int32_t kNone = static_cast<std::int32_t>(0xFF000000u);

document::LayerEntry shape(ObjectType type, float x1, float y1, float x2, float y2) {
  document::LayerEntry entry;
  entry.name = "shape";
  entry.object.setKind(type);
  entry.object.points[0] = {x1, y1};
  entry.object.points[1] = {x2, y2};
  return entry;
}

document::LayerEntry gradientBox(float x1, float y1, float x2, float y2, int from, int to, int direction) {
  document::LayerEntry entry = shape(ObjectType::FilledRectangle, x1, y1, x2, y2);
  entry.object.gradient().colours = {from, to};
  entry.object.gradient().direction = direction;
  return entry;
}

document::LayerEntry polygon(std::vector<document::DocPoint> vertices, int fill, int brush, int hatch) {
  document::LayerEntry entry = shape(ObjectType::Polygon, 0, 0, 0, 0);
  auto& p = entry.object.polygon();
  p.vertices = std::move(vertices);
  p.penStyle = 1;
  p.borderWidth = 0.2f;
  p.fillColour = fill;
  p.hatchStyle = brush;
  p.hatchColour = hatch;
  return entry;
}

document::LayerEntry curve(std::vector<document::DocPoint> points, int roughness) {
  document::LayerEntry entry = shape(ObjectType::Curve, 0, 0, 0, 0);
  auto& c = entry.object.curve();
  c.points = std::move(points);
  c.penStyle = 1;
  c.width = 0.4f;
  c.roughness = roughness;
  return entry;
}

document::LayerEntry arrowLine(float x1, float y1, float x2, float y2) {
  document::LayerEntry entry = shape(ObjectType::Line, x1, y1, x2, y2);
  auto& l = entry.object.line();
  l.penStyle = 1;
  l.width = 0.2f;
  l.startArrow = 1;
  l.arrowSize = 2;
  return entry;
}

document::LayerEntry hatchedRectangle(float x1, float y1, float x2, float y2, int fill, int brush) {
  document::LayerEntry entry = shape(ObjectType::Rectangle, x1, y1, x2, y2);
  auto& r = entry.object.rectangle();
  r.penStyle = 0;
  r.fillColour = fill;
  r.hatchStyle = brush;
  r.hatchColour = 0;
  return entry;
}

double meanGrey(const QImage& image, double x1, double y1, double x2, double y2) {
  const QImage part = test::cropMm100(image, x1, y1, x2, y2);
  double sum = 0;
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x) sum += qGray(part.pixel(x, y));
  return part.isNull() ? -1 : sum / (part.width() * part.height());
}

struct PrintedPage {
  QImage image;
  float x = 0, y = 0;  // the label's corner, 0.01 mm
};

PrintedPage printShapes(std::vector<document::LayerEntry> objects) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList = std::move(objects);
  const std::string pdf = dir.filePath("shapes.pdf").toStdString();
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = pdf;
  PrintedPage page;
  render::DesignContext design{doc};
  PrintRun run;
  if (!runPrintCommand(run, design, options).printed) return page;
  page.image = test::rasterPage(pdf, 1);
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  page.x = p.x;
  page.y = p.y;
  if (std::getenv("QB_DUMP"))
    test::cropMm100(page.image, p.x, p.y, p.x + 6000, p.y + 4000).save(std::getenv("QB_DUMP"));
  return page;
}

TEST(PrintShapes, GradientBoxesShadeInTheirDirectionOrFillPlainly) {
  const PrintedPage page = printShapes({
      gradientBox(300, 300, 2300, 1300, 0, 0xFFFFFF, 2),    // left to right
      gradientBox(300, 1600, 2300, 2600, 0, 0xFFFFFF, 5),   // bottom to top
      gradientBox(2600, 300, 3600, 1300, 0, 0, 3),          // equal colours: plain
      gradientBox(5600, 300, 4600, 1300, 0, 0xFFFFFF, 2),   // second corner left of the first
      gradientBox(2600, 1600, 3600, 2600, 0, 0xFFFFFF, 0),  // no direction: top to bottom
  });
  if (page.image.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const float x = page.x, y = page.y;
  const double left = meanGrey(page.image, x + 350, y + 500, x + 550, y + 1100);
  const double middle = meanGrey(page.image, x + 1200, y + 500, x + 1400, y + 1100);
  const double right = meanGrey(page.image, x + 2050, y + 500, x + 2250, y + 1100);
  EXPECT_LT(left, 60);
  EXPECT_NEAR(middle, 128, 30);
  EXPECT_GT(right, 195);
  const double bottom = meanGrey(page.image, x + 500, y + 2400, x + 2100, y + 2550);
  const double top = meanGrey(page.image, x + 500, y + 1650, x + 2100, y + 1800);
  EXPECT_LT(bottom, 60);
  EXPECT_GT(top, 195);
  EXPECT_GT(test::darkShare(page.image, x + 2650, y + 350, x + 3550, y + 1250), 0.99);
  EXPECT_EQ(test::darkShare(page.image, x + 4650, y + 350, x + 5550, y + 1250), 0.0);
  EXPECT_LT(meanGrey(page.image, x + 2700, y + 1650, x + 3500, y + 1800), 60);
  EXPECT_GT(meanGrey(page.image, x + 2700, y + 2400, x + 3500, y + 2550), 195);
}

TEST(PrintShapes, PolygonCurveAndArrowHead) {
  const PrintedPage page = printShapes({
      polygon({{300, 300}, {2300, 300}, {300, 2000}}, 0, 1, 0),
      polygon({{4000, 300}}, 0, 1, 0),  // one vertex: nothing
      curve({{2600, 300}, {3600, 2000}, {4600, 300}}, 4),
      arrowLine(300, 3300, 2300, 3300),
  });
  if (page.image.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const float x = page.x, y = page.y;
  // The triangle is filled, the far side of its long edge is not.
  EXPECT_GT(test::darkShare(page.image, x + 400, y + 400, x + 1000, y + 900), 0.99);
  EXPECT_EQ(test::darkShare(page.image, x + 1800, y + 1500, x + 2200, y + 1900), 0.0);
  // The curve starts and ends at its end points; smoothing keeps it well
  // above its middle control point, and it crosses the middle column.
  EXPECT_GT(test::darkShare(page.image, x + 2560, y + 260, x + 2660, y + 360), 0.05);
  EXPECT_GT(test::darkShare(page.image, x + 4540, y + 260, x + 4640, y + 360), 0.05);
  EXPECT_EQ(test::darkShare(page.image, x + 3400, y + 1700, x + 3800, y + 2100), 0.0);
  EXPECT_GT(test::darkShare(page.image, x + 3580, y + 400, x + 3620, y + 1700), 0.01);
  // A line with its head arrow: a filled head at the second point only.
  EXPECT_GT(test::darkShare(page.image, x + 2000, y + 3230, x + 2100, y + 3370), 0.6);
  EXPECT_EQ(test::darkShare(page.image, x + 500, y + 3200, x + 600, y + 3260), 0.0);
}

TEST(PrintShapes, HatchesPaintLinesAndFillTheirGapsOnlyWhenOpaque) {
  const PrintedPage page = printShapes({
      hatchedRectangle(300, 300, 2300, 1300, kNone, 3),      // cross hatch, clear gaps
      hatchedRectangle(300, 1600, 2300, 2600, 0x808080, 3),  // cross hatch on grey
      hatchedRectangle(2600, 300, 4600, 1300, kNone, 1),     // no pattern, no fill: nothing
      hatchedRectangle(2600, 1600, 4600, 2600, 0, 0),        // brush code 0: no brush
  });
  if (page.image.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const float x = page.x, y = page.y;
  const double clear = meanGrey(page.image, x + 400, y + 400, x + 2200, y + 1200);
  const double opaque = meanGrey(page.image, x + 400, y + 1700, x + 2200, y + 2500);
  EXPECT_GT(clear, 140);  // mostly white between the lines
  EXPECT_LT(clear, 250);  // but lines there are
  EXPECT_LT(opaque, clear - 40);
  EXPECT_EQ(test::darkShare(page.image, x + 2700, y + 400, x + 4500, y + 1200), 0.0);
  EXPECT_EQ(test::darkShare(page.image, x + 2700, y + 1700, x + 4500, y + 2500), 0.0);
}

// The share of dark pixels in the rectangle whose neighbour `step` times
// (dx, dy) away is dark too: near 1 when the lines run that way.
double alongLines(const QImage& image, double x1, double y1, double x2, double y2, int dx, int dy, int step) {
  const QImage part = test::cropMm100(image, x1, y1, x2, y2);
  int dark = 0, followed = 0;
  for (int y = step; y + step < part.height(); ++y)
    for (int x = step; x + step < part.width(); ++x) {
      if (qGray(part.pixel(x, y)) >= 128) continue;
      ++dark;
      if (qGray(part.pixel(x + dx * step, y + dy * step)) < 128) ++followed;
    }
  return dark ? static_cast<double>(followed) / dark : 0;
}

TEST(PrintShapes, LineHatchesRunTheirWay) {
  struct Row {
    int line;
    int brush;
    int dx, dy;  // the way its lines run on the page, y down
  } rows[] = {
      {__LINE__, 2, 1, -1},  // rising to the right
      {__LINE__, 5, 1, 1},   // rising to the left
      {__LINE__, 6, 1, 0},   // horizontal
      {__LINE__, 7, 0, 1},   // vertical
  };
  std::vector<document::LayerEntry> objects;
  for (size_t i = 0; i < std::size(rows); ++i)
    objects.push_back(hatchedRectangle(300 + 1400 * i, 300, 1500 + 1400 * i, 1500, kNone, rows[i].brush));
  const PrintedPage page = printShapes(objects);
  if (page.image.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    const double x1 = page.x + 400 + 1400 * i, y1 = page.y + 400, x2 = x1 + 1000, y2 = y1 + 1000;
    EXPECT_GT(alongLines(page.image, x1, y1, x2, y2, r.dx, r.dy, 4), 0.9);
    // Across the lines, half their spacing away: a gap.
    EXPECT_LT(alongLines(page.image, x1, y1, x2, y2, -r.dy, r.dx, 2), 0.5);
  }
}

}  // namespace
}  // namespace qb::print
