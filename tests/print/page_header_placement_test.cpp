// Where a graphic page header goes: one per page on a sheet, one per roll
// column on a label printer, and which label's content each shows.
#include <gtest/gtest.h>

#include "platform/gdi/raster/raster_dc.h"
#include "print/layout/page_marks.h"
#include "print/run/driver_resolution.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

// One call of the graphic callback: which object, which label's content, and where. The equality
// operator lets whole lists be compared, so a surplus or misordered call fails too.
struct Drawn {
  int object, label, x, y;
  bool operator==(const Drawn&) const = default;
};

// Labels of 40 x 30 mm, three across with a 2 mm gap. Positions come out in hundredths of a
// millimetre, so the columns start at 0, 4200 and 8400.
document::LabelDocument rollWithGraphicHeader() {
  document::LabelDocument doc;
  doc.labelPage.width = 40;
  doc.labelPage.height = 30;
  auto& s = doc.labelSettings;
  s.printerKind = 1;
  s.rollColumns = 3;
  s.horizontalGap = 2;
  s.printHeader = 1;
  s.header.kind = static_cast<std::int32_t>(document::HeaderKind::Graphic);
  s.header.graphicName = "Head";
  s.header.topMargin = 1;
  // The corners make the graphic 1000 wide and 500 high; the centred and bottom cases below depend
  // on that size.
  document::LayerEntry header = test::qrObject("x", 100, 100, 1100, 600);
  // The name is what ties this object to header.graphicName. As the second object added, it is
  // reported as object 2.
  header.name = "Head";
  doc.objectList.push_back(test::textObject("t", 0, 0, 10, 10));
  doc.objectList.push_back(header);
  return doc;
}

// Collects the placements without drawing anything. The optional result receives the return value
// of drawPageHeaderOnPrinter, for tests that need to see a failure.
std::vector<Drawn> drawHeader(const document::LabelDocument& doc, const PageLayout& layout, int page,
                              bool* result = nullptr) {
  platform::gdi::RasterDc dc = platform::gdi::referenceScreenDc();
  std::vector<Drawn> drawn;
  PageHeaderDrawing header;
  header.graphic = [&](int object, int label, platform::gdi::Point at) {
    drawn.push_back({object, label, at.x, at.y});
    return true;
  };
  const bool done = drawPageHeaderOnPrinter(dc, doc, layout, page, header);
  if (result) *result = done;
  return drawn;
}

}  // namespace

TEST(PageHeaderPlacement, RollColumnsMirrorStartSlotAndCorrections) {
  document::LabelDocument doc = rollWithGraphicHeader();
  PageLayout layout;
  // Each column is 4000 + 200 from the previous one, and y = 100 is the 1 mm top margin.
  EXPECT_EQ(drawHeader(doc, layout, 1),
            (std::vector<Drawn>{{2, 1, 0, 100}, {2, 2, 4200, 100}, {2, 3, 8400, 100}}));
  // Centred in its label: (4000 - 1000) / 2 from each column's origin.
  doc.labelSettings.header.alignment = 1;
  // With three labels to a page, page 2 begins at label (2 - 1) * 3 + 1 = 4.
  EXPECT_EQ(drawHeader(doc, layout, 2),
            (std::vector<Drawn>{{2, 4, 1500, 100}, {2, 5, 5700, 100}, {2, 6, 9900, 100}}));
  // Bottom: 3000 - 100 - 500.
  doc.labelSettings.header.alignment = 0;
  doc.labelSettings.header.position = 1;
  EXPECT_EQ(drawHeader(doc, layout, 1)[0], (Drawn{2, 1, 0, 2400}));
  doc.labelSettings.header.position = 0;
  doc.labelSettings.mirror = 1;
  // Mirroring reverses the columns, so label 1 moves to the rightmost origin, 8400.
  EXPECT_EQ(drawHeader(doc, layout, 1)[0], (Drawn{2, 1, 8400, 100}));
  doc.labelSettings.mirror = 0;
  layout.startSlot = 3;
  // Starting at slot 3 leaves the first two columns of page 1 empty, so that page holds label 1
  // alone and page 2 starts with label 2.
  EXPECT_EQ(drawHeader(doc, layout, 1), (std::vector<Drawn>{{2, 1, 8400, 100}}));
  EXPECT_EQ(drawHeader(doc, layout, 2).front(), (Drawn{2, 2, 0, 100}));
  layout.startSlot = 1;
  layout.skewCorrectionY = 10;
  layout.gapCorrectionX = 10;
  // The skew correction adds 10 to y once more per column (110, 120, 130). The gap correction
  // accumulates over the columns: 0, then 10, then 10 + 20 = 30 on top of 8400.
  EXPECT_EQ(drawHeader(doc, layout, 1),
            (std::vector<Drawn>{{2, 1, 0, 110}, {2, 2, 4210, 120}, {2, 3, 8430, 130}}));
}

TEST(PageHeaderPlacement, SheetShowsThePageNumberedLabelAndMissingObjectStops) {
  document::LabelDocument doc = rollWithGraphicHeader();
  doc.labelSettings.printerKind = 0;
  doc.labelSettings.header.leftMargin = 10;
  PageLayout layout;
  layout.pageWidth = 2100;
  layout.pageHeight = 2970;
  // A sheet gets one header, whose label number equals the page number; x = 1000 is the 10 mm left
  // margin.
  EXPECT_EQ(drawHeader(doc, layout, 2), (std::vector<Drawn>{{2, 2, 1000, 100}}));
  doc.labelSettings.printHeader = 0;
  EXPECT_TRUE(drawHeader(doc, layout, 1).empty());
  doc.labelSettings.printHeader = 1;
  doc.labelSettings.header.graphicName = "Gone";
  // Starts as true so that the false checked below must come from the call.
  bool done = true;
  EXPECT_TRUE(drawHeader(doc, layout, 1, &done).empty());
  EXPECT_FALSE(done);
}

}  // namespace qb::print
