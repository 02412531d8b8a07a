// Vector pages of print jobs: each drawing call printed as paths, text and
// images covers the pixels the raster device fills, read back with pdftoppm
// at the page's resolution, a pixel being what covers more than half of it; what paths cannot say is
// placed as a raster band of the page; text stays text.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "support/vector_pages.h"

namespace qb::platform::gdi {
namespace {

using test::differingShare;
using test::readBack;

// Runs the same drawing calls on two devices, the page of a PDF print job and a raster page of
// equal size, and compares the PDF, rendered back to pixels, with the raster result. The
// drawings() table feeds the main comparison and the file size test, while the other tests build
// their own pages to check clipping, page breaks and text extraction. Each job must be started
// before its device is used and ended before its file is read. Where the external PDF reader
// cannot be run, a test is skipped instead of failing.
constexpr int kDpi = 300;
// A 40 x 30 mm page: 472 x 354 dots.
constexpr int32_t kPaperWidth = 400, kPaperHeight = 300;

// One case of the comparison. Its draw function runs twice, once on each device, so it must set
// whatever pen, brush, font or mode it relies on beyond a new device's defaults, and must draw the
// same thing each time.
struct Drawing {
  const char* name;
  std::function<void(DeviceContext&)> draw;
  // Pixels that may differ (curves and glyph outlines are rounded by the
  // PDF reader, not by the raster rules).
  double tolerance;
  // Compared with whether the page's band count is above zero, so a drawing that needlessly falls
  // back to an image fails as surely as one that should and does not.
  bool rasterBand;  // drawn as an image of the page
};

// Gives the exclusive-or and inverting cases something to act on. They overlap this box only in
// part, so both black and white pixels are reversed.
void blackBackground(DeviceContext& dc) { dc.fillRect({100, 100, 300, 250}, Brush::solid(0)); }

std::shared_ptr<const Dib> checkerboard() {
  auto dib = Dib::create(8, 6, DibOptions{24, 0, 0});
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) dib->setValue(x, y, (x + y) % 2 ? 0x0000FF : 0x00FF00);
  return std::make_shared<const Dib>(std::move(*dib));
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The order matters: BarsAndCurvesTakeFewBytes picks entries 0 and 4 by index, so new
// drawings belong at the end.
const std::vector<Drawing>& drawings() {
  static const std::vector<Drawing> all = {
      {"bars without a pen",
       [](DeviceContext& dc) {
         dc.selectPen(Pen{PenStyle::Null, 0, 0});
         dc.selectBrush(Brush::solid(0));
         // The spans passed vary with x: 4 at x = 40, 7 at x = 53 and 1 at x = 66, then the same
         // again. An error of one pixel at either edge shows most on the narrowest bars.
         for (int x = 40; x < 400; x += 13) dc.rectangle({x, 50, x + 1 + (x % 3) * 3, 300});
       },
       0.0, false},
      {"modules by fillRect",
       [](DeviceContext& dc) {
         // Modules are 9 wide at a pitch of 9, and filled ones meet only at corners: (0, 0) and
         // (1, 1) both give remainder 0. An edge off by one pixel would therefore leave a gap or
         // an overlap.
         for (int y = 0; y < 10; ++y)
           for (int x = 0; x < 10; ++x)
             if ((x * 7 + y * 3) % 5 < 2)
               dc.fillRect({60 + x * 9, 60 + y * 9, 69 + x * 9, 69 + y * 9}, Brush::solid(0));
       },
       0.0, false},
      {"thin and wide outlines",
       [](DeviceContext& dc) {
         dc.selectBrush(Brush::solid(0x00FFFF));
         dc.rectangle({20, 20, 200, 150});
         dc.selectPen(Pen{PenStyle::Solid, 7, 0xFF0000});
         dc.rectangle({240, 30, 440, 300});
         // An InsideFrame pen keeps its whole width within the rectangle, whereas the solid pen
         // above is centred on the edge. The yellow brush is still selected for all three
         // rectangles.
         dc.selectPen(Pen{PenStyle::InsideFrame, 6, 0x0000FF});
         dc.rectangle({40, 180, 200, 330});
       },
       0.0, false},
      {"polygon and wide line",
       [](DeviceContext& dc) {
         dc.selectBrush(Brush::solid(0x808080));
         // The edges cross one another, so whether the middle of the star is filled depends on the
         // polygon fill rule, on which both devices must agree.
         const Point star[] = {{50, 300}, {150, 30}, {250, 300}, {20, 120}, {280, 120}};
         dc.polygon(star);
         dc.selectPen(Pen{PenStyle::Solid, 5, 0});
         dc.moveTo({300, 40});
         dc.lineTo({450, 320});
       },
       0.01, false},
      {"ellipses",
       [](DeviceContext& dc) {
         dc.selectBrush(Brush::solid(0xFF00FF));
         dc.ellipse({30, 30, 230, 200});
         dc.selectPen(Pen{PenStyle::Solid, 9, 0});
         dc.ellipse({250, 60, 450, 330});
       },
       0.01, false},
      {"picture stretched and colour-keyed",
       [](DeviceContext& dc) {
         auto picture = checkerboard();
         // The target is given as x, y, width and height. 160 / 8 and 120 / 6 are both 20, so each
         // picture pixel becomes a 20 x 20 square with edges on whole dots, and no difference is
         // tolerated.
         dc.stretchDib({20, 20, 160, 120}, *picture, {0, 0, 8, 6}, rop3::kSrcCopy);
         dc.fillRect({200, 20, 420, 200}, Brush::solid(0));
         // Red is the key, so the squares where x + y is odd show the black box beneath and only
         // the green ones are painted.
         dc.transparentDib({220, 40, 160, 120}, *picture, {0, 0, 8, 6}, 0x0000FF);
       },
       0.0, false},
      {"exclusive-or pen over a black box",
       [](DeviceContext& dc) {
         blackBackground(dc);
         dc.setRop2(Rop2::XorPen);
         dc.selectPen(Pen{PenStyle::Null, 0, 0});
         dc.selectBrush(Brush::solid(0xFFFFFF));
         // Where it overlaps the black box the result is white, and on the blank paper around it
         // black, so the outcome depends on what the page already holds.
         dc.rectangle({50, 50, 250, 200});
       },
       0.0, true},
      {"inverted area",
       [](DeviceContext& dc) {
         blackBackground(dc);
         dc.invertRect({200, 200, 420, 320});
       },
       0.0, true},
      {"text turned four ways and stretched",
       [](DeviceContext& dc) {
         dc.setBkMode(BkMode::Transparent);
         FontRequest font;
         font.height = 40;
         font.faceName = "Arial";
         const Point at[] = {{60, 60}, {300, 40}, {400, 300}, {80, 320}};
         for (int i = 0; i < 4; ++i) {
           font.escapement = i * 900;
           dc.selectFont(font);
           dc.textOut(at[i], "Turn 42");
         }
         // Without this reset the stretched text would keep the 2700 of the last turn.
         font.escapement = 0;
         font.width = 30;
         dc.selectFont(font);
         dc.textOut({120, 150}, "Wide");
       },
       0.01, false},
      {"hatched brush",
       [](DeviceContext& dc) {
         dc.selectBrush(Brush::hatched(kHatchDiagonalCross, 0xFF0000));
         dc.rectangle({30, 30, 300, 300});
       },
       0.0, true},
  };
  return all;
}

// The drawing as the raster device makes it.
QImage rasterPage(const Drawing& d, int32_t width, int32_t height) {
  return test::rasterPage(d.draw, width, height, kDpi);
}

PrintJobOptions pdfJob(const QString& file, PageDrawing drawing = PageDrawing::Vector) {
  return test::pdfJob(file, kPaperWidth, kPaperHeight, kDpi, drawing);
}

TEST(VectorPage, EachDrawingCoversTheRasterDevicesPixels) {
  for (const Drawing& d : drawings()) {
    SCOPED_TRACE(d.name);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    PrintJob job(pdfJob(pdf));
    ASSERT_TRUE(job.start()) << job.error();
    d.draw(*job.dc());
    // The cast is unchecked and relies on pdfJob() asking for PageDrawing::Vector by default. A
    // job made with another drawing mode must not come through here.
    const int bands = static_cast<VectorDc*>(job.dc())->rasterBands();
    EXPECT_EQ(bands > 0, d.rasterBand);
    ASSERT_TRUE(job.end());
    const QImage printed = readBack(pdf, kDpi);
    if (printed.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    // The raster page takes its size from the job's own page, so the two images match dot for dot.
    const QImage expected = rasterPage(d, job.pageCaps().horzRes, job.pageCaps().vertRes);
    EXPECT_LE(differingShare(printed, expected), d.tolerance);
  }
}

TEST(VectorPage, ClipRegionCutsVectorsAndBands) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("clip.pdf");
  Drawing clipped{"clipped",
                  [](DeviceContext& dc) {
                    dc.setClipRegion(ClipRegion::ellipse({40, 40, 400, 320}));
                    dc.fillRect({0, 0, 472, 354}, Brush::solid(0x00FF00));
                    // Inverts the left half of the green ellipse to magenta. This goes through a
                    // raster band, which must be cut by the ellipse just as the vector fill before
                    // it is.
                    dc.invertRect({0, 0, 236, 354});
                    // Lifts the ellipse, so that the blue fill is cut by the rectangle set next:
                    // only the strip from x = 300 and above y = 100 turns blue.
                    dc.setClipRegion(std::nullopt);
                    dc.setClipRect(Rect{300, 0, 472, 100});
                    dc.fillRect({0, 0, 472, 354}, Brush::solid(0xFF0000));
                  },
                  0.01, true};
  PrintJob job(pdfJob(pdf));
  ASSERT_TRUE(job.start()) << job.error();
  clipped.draw(*job.dc());
  ASSERT_TRUE(job.end());
  const QImage printed = readBack(pdf, kDpi);
  if (printed.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_LE(differingShare(printed, rasterPage(clipped, job.pageCaps().horzRes, job.pageCaps().vertRes)),
            clipped.tolerance);
}

TEST(VectorPage, TextIsTextAndPagesStartBlank) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("text.pdf");
  PrintJob job(pdfJob(pdf));
  ASSERT_TRUE(job.start()) << job.error();
  DeviceContext* dc = job.dc();
  FontRequest font;
  font.height = 60;
  font.faceName = "Arial";
  dc->selectFont(font);
  dc->setBkMode(BkMode::Transparent);
  dc->textOut({30, 40}, "Vector page 42");
  font.escapement = 900;
  dc->selectFont(font);
  dc->textOut({420, 330}, "turned");
  dc->setRop2(Rop2::XorPen);
  dc->selectBrush(Brush::solid(0xFFFFFF));
  dc->rectangle({0, 200, 50, 250});  // a band on the first page only
  ASSERT_TRUE(job.newPage());
  font.escapement = 0;
  dc->selectFont(font);
  dc->textOut({30, 40}, "second");
  ASSERT_TRUE(job.end());
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  if (!text.waitForStarted() || !text.waitForFinished()) GTEST_SKIP() << "pdftotext is not installed";
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains("Vector page 42")) << words.toStdString();
  EXPECT_TRUE(words.contains("turned")) << words.toStdString();
  EXPECT_TRUE(words.contains("second")) << words.toStdString();
  // The first page's band stays on its page.
  QTemporaryDir out;
  QProcess second;
  // Renders page 2 alone; -singlefile leaves the page number out of the file name, so the result
  // is p2.png.
  second.start("pdftoppm",
               {"-r", "300", "-f", "2", "-l", "2", "-png", "-singlefile", pdf, out.filePath("p2")});
  ASSERT_TRUE(second.waitForFinished());
  const QImage page2 = QImage(out.filePath("p2.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page2.isNull());
  // The point lies inside the first page's band {0, 200, 50, 250}, where exclusive-or with white
  // turned the paper black. White here shows that the band was not repeated.
  EXPECT_EQ(page2.pixel(20, 220), qRgb(255, 255, 255));
}

// A CJK font draws some hanzi with the glyph of a radical of lower code
// point (香 with ⾹ U+2FB9, 子 with ⼦ U+2F26); a reader must still find the
// hanzi drawn, in every face a label names, characters one at a time as
// the text objects write them or in one call.
TEST(VectorPage, HanziReadAsTheCharactersDrawn) {
  const struct {
    const char* face;
    const char* text;
    bool oneByOne;
  } cases[] = {
      {"宋体", "香蕉子", true},
      {"黑体", "香蕉 子", false},
      {"宋体", "一人日", false},
      {"宋体", "Banana Label 9.50", true},
      {"宋体", "Banana Label 9.50", false},
      {"Arial", "Banana Label", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("hanzi.pdf");
    PrintJob job(pdfJob(pdf));
    ASSERT_TRUE(job.start()) << job.error();
    DeviceContext* dc = job.dc();
    FontRequest font;
    font.height = 60;
    font.faceName = gbk(c.face);
    dc->selectFont(font);
    dc->setBkMode(BkMode::Transparent);
    const std::string text = gbk(c.text);
    if (c.oneByOne) {
      // Steps by two bytes, the length of a hanzi in GBK, so Latin text goes out in pairs and an
      // odd last character alone. A single-byte character before a hanzi would split it: in "香蕉 子"
      // the space at byte 4 would be paired with half of 子, so that text is drawn in one call.
      for (size_t i = 0, x = 30; i < text.size(); i += 2) {
        dc->textOut({int32_t(x), 40}, text.substr(i, 2));
        // Each piece starts where the last one's measured extent ends. A gap between pieces could
        // be read back as a space and break the exact comparison.
        x += dc->textExtent(text.substr(i, 2)).cx;
      }
    } else {
      dc->textOut({30, 40}, text);
    }
    ASSERT_TRUE(job.end());
    QProcess reader;
    reader.start("pdftotext", {pdf, "-"});
    if (!reader.waitForStarted() || !reader.waitForFinished()) GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext ends its output with a line break and a form feed, which trimming removes.
    const QString words = QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
    EXPECT_EQ(words, QString::fromUtf8(c.text));
  }
}

TEST(VectorPage, BarsAndCurvesTakeFewBytes) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("size.pdf");
  PrintJob job(pdfJob(pdf));
  ASSERT_TRUE(job.start()) << job.error();
  drawings()[0].draw(*job.dc());
  drawings()[4].draw(*job.dc());
  ASSERT_TRUE(job.end());
  // The limit covers the whole PDF with 28 bars and two ellipses. The page as raw 24-bit pixels
  // would be 472 x 354 x 3, about 500,000 bytes, so a fallback to an uncompressed image could not
  // pass.
  EXPECT_LT(QFile(pdf).size(), 4000);
}

}  // namespace
}  // namespace qb::platform::gdi
