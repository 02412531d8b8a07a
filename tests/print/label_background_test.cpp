// The label's own box on the printed page: its background and texture, its
// sides on a landscape roll, and the header text of page images.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/layout/page_marks.h"
#include "print/run/driver_resolution.h"
#include "print/run/print_command.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

document::LayerEntry blackBox(float x1, float y1, float x2, float y2) {
  document::LayerEntry entry = test::rectangleObject(x1, y1, x2, y2);
  entry.object.rectangle().penStyle = 0;
  entry.object.rectangle().fillColour = 0;
  entry.object.rectangle().hatchStyle = 1;
  return entry;
}

QImage printFirstPage(PrintRun& run, document::LabelDocument& doc, const QTemporaryDir& dir) {
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("label.pdf").toStdString();
  render::DesignContext design{doc};
  const PrintCommandResult result = runPrintCommand(run, design, options);
  EXPECT_TRUE(result.printed) << result.refusal;
  if (!result.printed) return {};
  return test::rasterPage(options.pdfFile.string(), 1);
}

TEST(LabelBox, LandscapeRollKeepsTheLabelsOwnSides) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelPage.width = 60;
  doc.labelPage.height = 30;
  auto& s = doc.labelSettings;
  s.printerKind = 1;
  s.orientation = 1;
  s.rollColumns = 1;
  s.autoFit = 0;
  s.horizontalGap = 0;
  s.topMargin = s.leftMargin = 0;
  s.printPageNumbers = 0;
  s.cutLineStyle = 0;
  doc.objectList = {blackBox(500, 500, 5500, 2500)};
  PrintRun run;
  const QImage page = printFirstPage(run, doc, dir);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  // The whole box prints, also beyond the label's 30 mm height.
  EXPECT_GT(test::darkShare(page, 700, 700, 2800, 2300), 0.95);
  EXPECT_GT(test::darkShare(page, 3500, 700, 5300, 2300), 0.95);
}

double meanGrey(const QImage& page, double x1, double y1, double x2, double y2) {
  const QImage part = test::cropMm100(page, x1, y1, x2, y2);
  double sum = 0;
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x) sum += qGray(part.pixel(x, y));
  return sum / (part.width() * part.height());
}

TEST(LabelBox, BackgroundFillsTheLabelWithItsTexture) {
  struct Case {
    const char* name;
    int texture;
    bool dark, light;  // black texture lines / white gaps expected
  } cases[] = {{"plain grey", 1, false, false}, {"horizontal hatch", 6, true, false}};
  for (const Case& c : cases) {
    QTemporaryDir dir;
    document::LabelDocument doc = test::sampleSheetLabel(1);
    doc.labelSettings.printPageNumbers = 0;
    doc.labelSettings.cutLineStyle = 0;
    doc.labelPage.backgroundColour = 0xC0C0C0;
    doc.labelPage.texture = c.texture;
    doc.labelPage.textureColour = 0;
    doc.objectList.clear();
    PrintRun run;
    const QImage page = printFirstPage(run, doc, dir);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const SlotPosition p = slotPosition(run.layout(), 0, 0);
    const QImage part = test::cropMm100(page, p.x + 500, p.y + 500, p.x + 5500, p.y + 3500);
    int black = 0, grey = 0, white = 0;
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x) {
        const int g = qGray(part.pixel(x, y));
        (g < 60 ? black : g > 230 ? white : grey)++;
      }
    SCOPED_TRACE(c.name);
    EXPECT_EQ(black > 0, c.dark);
    EXPECT_EQ(white, 0) << "the background colour fills the gaps";
    EXPECT_GT(grey, part.width() * part.height() / 2);
    // Nothing outside the label.
    EXPECT_GT(meanGrey(page, p.x - 300, p.y + 500, p.x - 100, p.y + 3500), 250);
  }
}

int inkedRows(const platform::gdi::RasterDc& dc) {
  int rows = 0;
  for (int y = 0; y < dc.dib().height(); ++y) {
    bool ink = false;
    for (int x = 0; x < dc.dib().width() && !ink; ++x) ink = dc.getPixel({x, y}) != 0xFFFFFF;
    rows += ink;
  }
  return rows;
}

TEST(PageImageHeader, TextLinesGoOneBelowTheOther) {
  document::LabelDocument doc;
  doc.labelPage.width = 60;
  doc.labelPage.height = 40;
  auto& s = doc.labelSettings;
  s.printHeader = 1;
  s.header.kind = static_cast<std::int32_t>(document::HeaderKind::Text);
  s.header.text = "AB\r\nCD";
  s.header.font.face = platform::gbk("宋体");
  s.header.font.size = 4;  // printer units are 0.01 mm here: a line is some 140 rows
  s.header.colour = 0;
  PageLayout layout;
  layout.pageWidth = 600;
  layout.pageHeight = 400;
  int rows[2] = {};
  const HeaderDevice devices[2] = {HeaderDevice::Printer, HeaderDevice::Bitmap};
  for (int i = 0; i < 2; ++i) {
    platform::gdi::RasterDc dc(*platform::gdi::Dib::create(600, 400));
    dc.fillRect({0, 0, 600, 400}, platform::gdi::Brush::solid(0xFFFFFF));
    PageHeaderDrawing header;
    header.device = devices[i];
    drawPageHeaderOnPrinter(dc, doc, layout, 1, header);
    rows[i] = inkedRows(dc);
  }
  EXPECT_GT(rows[0], 0);
  EXPECT_GT(rows[1], rows[0] * 3 / 2) << "the second line is written below the first";
}

}  // namespace
}  // namespace qb::print
