// Labels of every outline shape printed to the built-in PDF printer: an
// object larger than the label is cut at the label's outline on the page,
// while the registration dots at the label box's corners stay whole.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "print/run/print_run.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using document::ObjectType;

document::LayerEntry blackRectangle(float x1, float y1, float x2, float y2) {
  document::LayerEntry entry;
  entry.name = "block";
  entry.object.setKind(ObjectType::Rectangle);
  entry.object.points[0] = {x1, y1};
  entry.object.points[1] = {x2, y2};
  entry.object.rectangle().penStyle = 0;
  entry.object.rectangle().fillColour = 0;
  entry.object.rectangle().hatchStyle = 1;  // a plain brush
  return entry;
}

struct Area {
  float x1, y1, x2, y2;  // 0.01 mm from the label's corner
  bool dark;
};

TEST(PrintLabelOutline, ObjectsAreCutAtTheShapeOnThePage) {
  // A 60 × 40 mm label; the areas avoid the outline's edge by a margin
  // wider than a pixel at the printer's resolution.
  struct Row {
    int line;
    int shape;
    float cornerMm;
    std::vector<Area> areas;
  } rows[] = {
      {__LINE__, 0, 0, {{50, 50, 300, 300, true}, {2500, 1500, 3500, 2500, true}}},
      {__LINE__,
       1,
       0,
       {{50, 50, 300, 300, false},
        {5700, 3700, 5950, 3950, false},
        {2500, 1500, 3500, 2500, true},
        {2800, 100, 3200, 400, true}}},
      {__LINE__,
       2,
       8,  // corners of 4 mm radius
       {{30, 30, 80, 80, false},
        {5920, 3920, 5970, 3970, false},
        {300, 300, 600, 600, true},
        {2500, 1500, 3500, 2500, true}}},
      {__LINE__,
       3,
       0,
       {{50, 50, 800, 500, false},
        {5200, 3500, 5950, 3950, false},
        {1500, 1800, 2000, 2200, true},
        {2800, 300, 3200, 600, true}}},
  };
  for (const Row& row : rows) {
    QTemporaryDir dir;
    document::LabelDocument doc = test::sampleSheetLabel(1);
    doc.labelPage.shape = row.shape;
    doc.labelPage.cornerSize = row.cornerMm;
    doc.labelSettings.cutLineStyle = 1;
    doc.labelSettings.cutLineColour = 0;
    doc.objectList = {blackRectangle(-2000, -2000, 8000, 6000)};
    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
    ASSERT_TRUE(printed.result.printed) << row.line;
    const QImage page = test::rasterPage(printed.pdf, 1);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const SlotPosition p = slotPosition(run.layout(), 0, 0);
    for (const Area& a : row.areas) {
      const double share = test::darkShare(page, p.x + a.x1, p.y + a.y1, p.x + a.x2, p.y + a.y2);
      if (a.dark)
        EXPECT_GT(share, 0.99) << row.line << " at " << a.x1 << "," << a.y1;
      else
        EXPECT_EQ(share, 0.0) << row.line << " at " << a.x1 << "," << a.y1;
    }
    // Nothing beyond the label's box, left of it and above it.
    EXPECT_EQ(test::darkShare(page, p.x - 400, p.y + 1000, p.x - 100, p.y + 3000), 0.0) << row.line;
    EXPECT_EQ(test::darkShare(page, p.x + 1000, p.y - 400, p.x + 5000, p.y - 100), 0.0) << row.line;
    // The dots of 0.2 mm radius on the box's four corners.
    for (auto [cx, cy] : {std::pair{0.0f, 0.0f}, {0.0f, 4000.0f}, {6000.0f, 0.0f}, {6000.0f, 4000.0f}})
      EXPECT_GT(test::darkShare(page, p.x + cx - 8, p.y + cy - 8, p.x + cx + 8, p.y + cy + 8), 0.5)
          << row.line << " dot " << cx << "," << cy;
  }
}

}  // namespace
}  // namespace qb::print
