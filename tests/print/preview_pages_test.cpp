#include "print/windows/preview_pages.h"

#include <gtest/gtest.h>

#include <QImage>

#include "data/barcode_rules.h"
#include "data/run/source_cache.h"
#include "platform/text.h"
#include "print/run/print_run.h"
#include "print/windows/preview_geometry.h"
#include "render/canvas/canvas_surface.h"
#include "render/canvas/canvas_units.h"
#include "support/decode.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using test::labelOf;

PageLayout sheetLayout() {
  document::LabelSettings s;
  s.paperWidth = 210;
  s.paperHeight = 297;
  s.horizontalGap = 2;
  s.verticalGap = 2;
  s.leftMargin = 5;
  s.topMargin = 4;
  s.startPosition = 1;
  return deriveRunLayout(s, labelOf(50, 30), 10);
}

TEST(PreviewPages, SlotsTakeTheMarginsAsWholeMillimetres) {
  const struct {
    const char* why;
    float left, top;
    int mirror, orientation, row, col;
    float x, y;
  } rows[] = {
      {"fractional margins", 5.6f, 4.4f, 0, 0, 0, 0, 500, 400},
      {"second column, second row", 5, 4, 0, 0, 1, 1, 500 + 5200, 400 + 3200},
      {"mirror from the right edge", 5, 4, 1, 0, 0, 0, 21000 - (5 + 50) * 100, 400},
      {"mirror on a turned sheet", 5, 4, 1, 1, 0, 0, 29700 - (5 + 50) * 100, 400},
  };
  for (const auto& r : rows) {
    PageLayout layout = sheetLayout();
    layout.leftMargin = r.left;
    layout.topMargin = r.top;
    layout.mirror = r.mirror;
    layout.orientation = r.orientation;
    const SlotPosition at = previewSlotPosition(layout, r.row, r.col);
    EXPECT_FLOAT_EQ(at.x, r.x) << r.why;
    EXPECT_FLOAT_EQ(at.y, r.y) << r.why;
  }
}

TEST(PreviewPages, LandscapeRollRunsAcrossThePreview) {
  document::LabelSettings s;
  s.printerKind = 1;
  s.orientation = 1;
  s.rollColumns = 2;
  s.horizontalGap = 2;
  s.topMargin = 1;
  s.leftMargin = 3;
  const PageLayout layout = deriveRunLayout(s, labelOf(60, 40), 4);
  const PreviewExtent extent = previewPageExtent(layout);
  EXPECT_EQ(extent.width, 8200);
  EXPECT_EQ(extent.height, 6000);
  // Across the roll: the record's left margin, then a label's height and
  // the gap; down: its top margin.
  const SlotPosition second = previewSlotPosition(layout, 0, 1);
  EXPECT_FLOAT_EQ(second.x, (3 + 40 + 2) * 100.0f);
  EXPECT_FLOAT_EQ(second.y, 100.0f);
}

TEST(PreviewPages, TurnedSheetAndSizeTexts) {
  PageLayout layout = sheetLayout();
  layout.orientation = 1;
  const PreviewExtent extent = previewPageExtent(layout);
  EXPECT_EQ(extent.width, 29700);
  EXPECT_EQ(extent.height, 21000);
  EXPECT_EQ(pageSizeText(layout), platform::gbk("210.00 mm × 297.00 mm"));
  EXPECT_EQ(labelSizeText(labelOf(50, 30)), platform::gbk("50.00 mm × 30.00 mm"));
}

// A prepared run of the sample sheet label (3 x 7 a page), as the preview
// window finds it.
class PreviewPageTest : public ::testing::Test {
 protected:
  void prepare(int labels) {
    doc = test::sampleSheetLabel(labels, "QB-PREVIEW");
    run.setPageLayout(deriveRunLayout(doc.labelSettings, doc.labelPage, labels));
    pages = run.computePageCount(doc);
    run.resetPrintRun(design);
    data::openSourcesForRun(doc, data::runSourceCache(), data::defaultBarcodeRules());
    run.computeCutLines();
  }
  void TearDown() override { run.resetPrintRun(design); }

  // The QR Code of the label in `row`, `col` read from the page picture.
  qb::test::Decoded qrOfSlot(const QImage& page, int row, int col) const {
    const SlotPosition at = previewSlotPosition(run.layout(), row, col);
    auto px = [](double mm100) {
      return render::convertCanvasUnits(int(mm100), render::CanvasConversion::LogicalToPixelsX);
    };
    const QRect box(px(at.x + test::kQrX1 - 200), px(at.y + test::kQrY1 - 200),
                    px(test::kQrX2 - test::kQrX1 + 400), px(test::kQrY2 - test::kQrY1 + 400));
    qb::test::DecodeOptions options;
    options.format = "QRCode";
    return qb::test::decodeImage(page.copy(box).scaled(box.size() * 4), options);
  }
  static bool blank(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
      for (int x = 0; x < grey.width(); ++x)
        if (qGray(grey.pixel(x, y)) < 128) return false;
    return true;
  }

  document::LabelDocument doc;
  render::DesignContext design{doc};
  PrintRun run;
  int pages = 0;
};

TEST_F(PreviewPageTest, PageOneShowsItsLabelsAndTheirCodesRead) {
  prepare(45);
  ASSERT_EQ(pages, 3);
  render::CanvasSurface canvas;
  EXPECT_EQ(PreviewPages(run, design).draw(canvas, 1), 1);
  const QImage page = canvas.image();
  EXPECT_EQ(page.width(), render::convertCanvasUnits(21000, render::CanvasConversion::LogicalToPixelsX));
  for (const auto& [row, col] : {std::pair{0, 0}, std::pair{3, 1}, std::pair{6, 2}}) {
    const qb::test::Decoded qr = qrOfSlot(page, row, col);
    EXPECT_TRUE(qr.ok) << row << "," << col << " " << qr.error;
    EXPECT_EQ(qr.text, "QB-PREVIEW");
  }
}

TEST_F(PreviewPageTest, TheLastPageHoldsOnlyTheRemainingLabels) {
  prepare(45);
  render::CanvasSurface canvas;
  PreviewPages(run, design).draw(canvas, 3);
  const QImage page = canvas.image();
  EXPECT_TRUE(qrOfSlot(page, 0, 2).ok);
  EXPECT_FALSE(qrOfSlot(page, 1, 0).ok);
  const SlotPosition empty = previewSlotPosition(run.layout(), 2, 1);
  auto px = [](double mm100) {
    return render::convertCanvasUnits(int(mm100), render::CanvasConversion::LogicalToPixelsX);
  };
  EXPECT_TRUE(blank(page.copy(px(empty.x), px(empty.y), px(6000), px(4000))));
}

TEST_F(PreviewPageTest, APageBeyondTheRunIsEmpty) {
  prepare(5);
  render::CanvasSurface canvas;
  PreviewPages(run, design).draw(canvas, 2);
  EXPECT_TRUE(blank(canvas.image()));
}

// A code typed in at print time is marked on the preview by a red dotted
// frame 0.5 mm outside its box, drawn over nothing it hides: the code still
// reads. A fixed code has no frame.
TEST_F(PreviewPageTest, AnInputAtPrintCodeHasARedDottedFrameOnThePreview) {
  for (const bool typedAtPrint : {true, false}) {
    SCOPED_TRACE(typedAtPrint);
    prepare(3);
    for (document::LayerEntry& entry : doc.objectList)
      if (entry.object.objectType() == document::ObjectType::Code2D)
        entry.object.code2d().contentMode = typedAtPrint ? 3 : 0;
    render::CanvasSurface canvas;
    ASSERT_EQ(PreviewPages(run, design).draw(canvas, 1), 1);
    const QImage page = canvas.image();
    const SlotPosition at = previewSlotPosition(run.layout(), 0, 0);
    auto px = [](double mm100) {
      return render::convertCanvasUnits(int(mm100), render::CanvasConversion::LogicalToPixelsX);
    };
    // The red pixels on the band of the frame's top line, over the box's width.
    const int line = px(at.y + test::kQrY1 - 50);
    int red = 0;
    for (int y = line - 1; y <= line + 1; ++y)
      for (int x = px(at.x + test::kQrX1); x < px(at.x + test::kQrX2); ++x) {
        const QColor c = page.pixelColor(x, y);
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
      }
    const int across = px(at.x + test::kQrX2) - px(at.x + test::kQrX1);
    if (typedAtPrint)
      EXPECT_GE(red, across / 4);
    else
      EXPECT_EQ(red, 0);
    EXPECT_TRUE(qrOfSlot(page, 0, 0).ok);
    run.resetPrintRun(design);
  }
}

}  // namespace
}  // namespace qb::print
