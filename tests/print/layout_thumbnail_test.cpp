#include "print/windows/layout_thumbnail.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "support/sample_labels.h"

namespace qb::print {
namespace {

document::LabelSettings sheet(float paperWidth, float paperHeight) {
  document::LabelSettings s;
  s.paperWidth = paperWidth;
  s.paperHeight = paperHeight;
  s.horizontalGap = 2.0f;
  s.verticalGap = 2.0f;
  s.topMargin = 4.0f;
  s.leftMargin = 5.0f;
  s.startPosition = 1;
  return s;
}

using test::labelOf;

// Whether the middle of the slot in column `col` and row `row` holds
// anything dark (its number), measured in mm of the page scaled to the
// thumbnail.
bool slotShowsLabel(const QImage& image, const document::LabelSettings& s, const document::LabelPage& label,
                    int col, int row, bool fromRight = false) {
  const double scale = image.width() / double(s.paperWidth);
  double left = s.leftMargin + col * (label.width + s.horizontalGap);
  if (fromRight) left = s.paperWidth - s.leftMargin - (col + 1) * label.width - col * s.horizontalGap;
  const double top = s.topMargin + row * (label.height + s.verticalGap);
  const int x1 = int((left + label.width * 0.2) * scale), x2 = int((left + label.width * 0.8) * scale);
  const int y1 = int((top + label.height * 0.2) * scale), y2 = int((top + label.height * 0.8) * scale);
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

TEST(LayoutThumbnail, SheetScalesToTheControlWidth) {
  render::CanvasSurface canvas;
  ThumbnailRun run{4, 6, 3};
  drawLayoutThumbnail(canvas, sheet(210, 297), labelOf(48, 45), run);
  EXPECT_NEAR(canvas.widthPixels(), kThumbnailWidth, 1);
  EXPECT_NEAR(canvas.heightPixels(), kThumbnailWidth * 297.0 / 210.0, 2);
  EXPECT_EQ(canvas.pixel(0, 0), kThumbnailSheetColour);
}

// Which slots of a 4 x 6 sheet show a label, by the start slot, the fill
// order, the mirror and the run's quantity.
TEST(LayoutThumbnail, LabelsFillTheirSlotsFromTheStartSlotInPrintOrder) {
  struct Slot {
    int col, row;
    bool shown;
  };
  const struct {
    const char* why;
    int start, arrangement, mirror;
    std::int64_t quantity;
    std::vector<Slot> expected;
  } rows[] = {
      {"start 5, three labels: slots 5 to 7 of the second row",
       5,
       0,
       0,
       3,
       {{0, 0, false},
        {3, 0, false},
        {0, 1, true},
        {1, 1, true},
        {2, 1, true},
        {3, 1, false},
        {0, 2, false}}},
      {"down first: the first column fills first", 1, 1, 0, 2, {{0, 0, true}, {0, 1, true}, {1, 0, false}}},
      {"mirror: label 1 in the right-most column", 1, 0, 1, 1, {{0, 0, true}, {3, 0, false}}},
  };
  const document::LabelPage label = labelOf(48, 45);
  for (const auto& r : rows) {
    document::LabelSettings s = sheet(210, 297);
    s.startPosition = r.start;
    s.arrangement = r.arrangement;
    s.mirror = r.mirror;
    render::CanvasSurface canvas;
    drawLayoutThumbnail(canvas, s, label, ThumbnailRun{4, 6, r.quantity});
    const QImage image = canvas.image();
    for (const Slot& slot : r.expected)
      EXPECT_EQ(slotShowsLabel(image, s, label, slot.col, slot.row, r.mirror != 0), slot.shown)
          << r.why << ": " << slot.col << "," << slot.row;
  }
}

TEST(LayoutThumbnail, LabelPrinterRollIsSilverAndAsWideAsTheControl) {
  document::LabelSettings s;
  s.printerKind = 1;
  s.rollColumns = 2;
  s.horizontalGap = 2.0f;
  render::CanvasSurface canvas;
  drawLayoutThumbnail(canvas, s, labelOf(60, 40), ThumbnailRun{2, 1, 10});
  EXPECT_NEAR(canvas.widthPixels(), kThumbnailWidth, 2);
  EXPECT_EQ(canvas.pixel(canvas.widthPixels() / 2, 1), kThumbnailRollColour);  // the gap between the columns
}

TEST(LayoutThumbnail, NothingToScaleByLeavesAnEmptyCanvas) {
  const struct {
    const char* why;
    int printerKind;
    float paperWidth, paperHeight, labelWidth, labelHeight;
    int controlWidth;
  } rows[] = {
      {"sheet of no width", 0, 0, 297, 50, 30, kThumbnailWidth},
      {"roll label of no width", 1, 210, 297, 0, 30, kThumbnailWidth},
      {"control of no width", 0, 210, 297, 50, 30, 0},
      {"negative paper", 0, -210, 297, 50, 30, kThumbnailWidth},
  };
  for (const auto& r : rows) {
    document::LabelSettings s = sheet(r.paperWidth, r.paperHeight);
    s.printerKind = r.printerKind;
    render::CanvasSurface canvas(50, 50);
    ThumbnailRun run{3, 3, 9};
    run.controlWidth = r.controlWidth;
    drawLayoutThumbnail(canvas, s, labelOf(r.labelWidth, r.labelHeight), run);
    EXPECT_LE(canvas.widthPixels() * canvas.heightPixels(), kThumbnailWidth * kThumbnailHeight * 2) << r.why;
  }
}

}  // namespace
}  // namespace qb::print
