// The width lock fills a text's area in every face and script: a label of
// 20-pt texts in Chinese faces, a Latin face and a face that is not
// installed, of hanzi, hangul, Latin, digits and a mix, each locked to an
// area of 16 mm by 缩小字号 (the size shrunk) and by 缩小字宽 (the characters
// narrowed and spread), opened in the started designer, printed from the
// window and to images. 缩小字宽 fills the area with ink as 缩小字号 does (a
// hanzi narrowed to half its share, spread over the rest, fills half), and
// the canvas, the PDF and the image show the same line.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame/designer.h"
#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "render/text_metrics.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace document = qb::document;
namespace fs = std::filesystem;
namespace ptest = qb::print::test;

namespace qb::apptest {
namespace {

const char* const kFaces[] = {"宋体", "黑体", "楷体", "Arial", "Quilbar 无此字体"};
struct Script {
  const char* name;
  const char* utf8;
};
const Script kScripts[] = {
    {"hanzi", "香蕉橙子西瓜"},   {"hangul", "한국어라벨"},      {"Latin", "Banana Orange"},
    {"digits", "6901234567892"}, {"mixed", "香蕉 Banana 橙子"},
};
struct Lock {
  const char* name;
  int mode;
};
const Lock kLocks[] = {{"缩小字号", 1}, {"缩小字宽", 2}};

// 0.01 mm: each text's area, and the cell of the label it stands in
// (scripts across, faces and locks down).
constexpr float kArea = 1600, kCellWidth = 1900, kCellHeight = 1150, kMargin = 300;
constexpr int kPointSize = 20;

struct Cell {
  int face, script, lock;
};
std::vector<Cell> cells() {
  std::vector<Cell> all;
  for (int face = 0; face < int(std::size(kFaces)); ++face)
    for (int lock = 0; lock < int(std::size(kLocks)); ++lock)
      for (int script = 0; script < int(std::size(kScripts)); ++script) all.push_back({face, script, lock});
  return all;
}
std::string nameOf(const Cell& c) {
  return std::string(kFaces[c.face]) + " " + kScripts[c.script].name + " " + kLocks[c.lock].name;
}
// The top left of a cell's text, 0.01 mm in the label.
float leftOf(int index) { return kMargin + float(index % int(std::size(kScripts))) * kCellWidth; }
float topOf(int index) { return kMargin + float(index / int(std::size(kScripts))) * kCellHeight; }

document::LabelDocument lockedTextsLabel() {
  document::LabelDocument label = ptest::sampleSheetLabel(1);
  const std::vector<Cell> all = cells();
  // Room for the last texts at their natural 20-pt width (up to 65 mm),
  // which the canvas marks in red when it runs past the label's edge.
  label.labelPage.width = (2 * kMargin + float(std::size(kScripts) - 1) * kCellWidth + 7000) / 100;
  label.labelPage.height = (2 * kMargin + float(all.size() / std::size(kScripts)) * kCellHeight) / 100;
  label.labelSettings.printPageNumbers = 0;
  label.labelSettings.cutLineStyle = 0;
  label.objectList.clear();
  for (size_t i = 0; i < all.size(); ++i) {
    const Cell& c = all[i];
    const float x = leftOf(int(i)), y = topOf(int(i));
    document::LayerEntry entry =
        ptest::textObject(platform::gbk(kScripts[c.script].utf8), x, y, x + kArea, y + kCellHeight - 100);
    entry.name = platform::gbk("文字") + std::to_string(i + 1);
    document::TextSettings& text = entry.object.text();
    text.font.face = platform::gbk(kFaces[c.face]);
    text.font.size = kPointSize;
    text.fontSize = kPointSize;
    // The font of a 20-pt text as the designer sets it from the size box.
    const render::FontMetricsResult font = render::measureFontMetrics(kPointSize, text.font);
    text.characterWidth = font.averageCharWidth;
    text.lineHeight = font.lineHeight;
    text.faceDetails = {};
    text.widthLock = kLocks[c.lock].mode;
    text.areaWidth = kArea;
    text.areaWidthSet = 1;
    label.objectList.push_back(entry);
  }
  label.documentOpen = 1;
  return label;
}

// What a cell's line shows: the share of the area's columns that hold ink,
// and where the ink starts and ends, mm from the area's start.
struct Line {
  double filled = 0, first = 0, last = 0;
  bool any = false;
};

// `cell` is the cell's picture from the area's start, `mmPerPixel` wide.
Line lineOf(const QImage& cell, double mmPerPixel) {
  const QImage grey = cell.convertToFormat(QImage::Format_Grayscale8);
  const int areaColumns = int(std::lround(kArea / 100 / mmPerPixel));
  Line line;
  int inked = 0, first = -1, last = -1;
  for (int x = 0; x < grey.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < grey.height() && !ink; ++y) ink = grey.constScanLine(y)[x] < 128;
    if (!ink) continue;
    if (x < areaColumns) ++inked;
    if (first < 0) first = x;
    last = x;
  }
  line.any = first >= 0;
  line.filled = double(inked) / areaColumns;
  line.first = first * mmPerPixel;
  line.last = (last + 1) * mmPerPixel;
  return line;
}

class WidthLockTextTest : public StartedDesignerTest {
 protected:
  // Every cell's line on a page at kPrintedDpi with the label at slot (0, 0).
  std::vector<Line> linesOnPage(const QImage& page) {
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    std::vector<Line> lines;
    for (size_t i = 0; i < cells().size(); ++i) {
      const float x = slot.x + leftOf(int(i)), y = slot.y + topOf(int(i));
      lines.push_back(
          lineOf(ptest::cropMm100(page, x, y, x + kCellWidth - 100, y + kCellHeight - 50, kPrintedDpi),
                 25.4 / kPrintedDpi));
    }
    return lines;
  }
  std::vector<Line> linesOnCanvas() {
    const QImage canvas = shown();
    std::vector<Line> lines;
    for (size_t i = 0; i < cells().size(); ++i) {
      const float x = leftOf(int(i)), y = topOf(int(i));
      const QRect cell(at(x, y), at(x + kCellWidth - 100, y + kCellHeight - 50));
      EXPECT_TRUE(canvas.rect().contains(cell)) << "cell " << i + 1 << " is off the canvas";
      lines.push_back(lineOf(canvas.copy(cell), unitsPerPixel() / 100));
    }
    return lines;
  }
};

TEST_F(WidthLockTextTest, NarrowedTextsFillTheirAreaAsShrunkTextsDoInEveryOutput) {
  openLabel(lockedTextsLabel(), "width lock.qbx");
  QApplication::processEvents();
  const std::vector<Line> canvas = linesOnCanvas();
  const std::vector<fs::path> printed = printFromMenu(*program);
  ASSERT_EQ(printed.size(), 1u);
  const QImage page = readPrintedPage(printed[0]).page;
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const std::vector<Line> pdf = linesOnPage(page);
  const QImage image = firstPagePrintedToImages(*program);
  ASSERT_FALSE(image.isNull());
  const std::vector<Line> images = linesOnPage(image);
  if (const char* shots = std::getenv("QB_SCREENSHOTS")) {
    shown().save(QString("%1/width_lock_canvas.png").arg(shots));
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const auto label = [&](const QImage& whole) {
      return ptest::cropMm100(whole, slot.x, slot.y, slot.x + 10200, slot.y + 12100, kPrintedDpi);
    };
    label(page).save(QString("%1/width_lock_pdf.png").arg(shots));
    label(image).save(QString("%1/width_lock_image.png").arg(shots));
  }

  struct Output {
    const char* name;
    const std::vector<Line>& lines;
  };
  const Output outputs[] = {{"canvas", canvas}, {"PDF", pdf}, {"打印到图片", images}};
  const std::vector<Cell> all = cells();
  const size_t lockRow = std::size(kScripts);  // a face's 缩小字宽 row follows its 缩小字号 row
  for (size_t i = 0; i < all.size(); ++i) {
    const Cell& c = all[i];
    SCOPED_TRACE(nameOf(c));
    for (const Output& o : outputs) {
      SCOPED_TRACE(o.name);
      const Line& line = o.lines[i];
      ASSERT_TRUE(line.any);
      // Both locks set the line over the whole area; the images' spacing is
      // found on the screen, at its whole pixels, and moves the line's end
      // by up to 0.8 mm.
      EXPECT_LT(line.first, 0.5);
      EXPECT_NEAR(line.last, kArea / 100, 0.8);
      if (kLocks[c.lock].mode != 2) continue;
      // Narrowed characters take their shares of the area as the shrunk
      // ones take their widths: no less of it holds ink but what the
      // narrowed strokes lose to rounding.
      EXPECT_GE(line.filled, o.lines[i - lockRow].filled - 0.1) << "shrunk " << o.lines[i - lockRow].filled;
    }
    // The three show one line: the canvas's pixels are a quarter of a
    // millimetre, and a stroke thinner fills a column of them.
    EXPECT_NEAR(canvas[i].filled, pdf[i].filled, 0.15);
    EXPECT_NEAR(images[i].filled, pdf[i].filled, 0.1);
  }
}

}  // namespace
}  // namespace qb::apptest
