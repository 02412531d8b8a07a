// Distributed alignment spreads a text over its whole area on the vector and
// the raster page alike, whatever its script: the gaps fall between the
// clusters the font sets, so an Uyghur word whose lam and alef the font draws
// as one ends at the area's end as a Chinese or Latin text does, not a gap
// short of it.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "support/pdf_cells.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;
constexpr int kDistributed = 3;

struct Row {
  const char* name;
  const char* face;
  const char* utf8;
};
const Row kRows[] = {
    {"Uyghur lam-alef, Chinese face", "宋体", "لازىم ئالما"},
    {"Uyghur lam-alef, Latin face", "Arial", "لازىم ئالما"},
    {"Devanagari conjuncts", "Arial", "क्षत्रिय हिन्दी"},
    {"hanzi", "宋体", "香蕉橙子"},
    {"Latin", "Arial", "Banana"},
};

// 0.01 mm: each row's area and the label's cells.
constexpr float kArea = 4000, kRowHeight = 1000, kLeft = 300, kTop = 300;

document::LabelDocument distributedLabel() {
  document::LabelDocument label =
      test::tableSheetLabel(kLeft * 2 + kArea + 500, kTop * 2 + kRowHeight * float(std::size(kRows)));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const float y = kTop + float(i) * kRowHeight;
    document::LayerEntry entry =
        test::textObject(platform::gbk(kRows[i].utf8), kLeft, y, kLeft + kArea, y + 700);
    document::TextSettings& text = entry.object.text();
    text.font.face = platform::gbk(kRows[i].face);
    text.font.size = text.fontSize = 12;
    text.printAlignment = kDistributed;
    text.areaWidth = kArea;
    text.areaWidthSet = 1;
    label.objectList.push_back(entry);
  }
  label.documentOpen = 1;
  return label;
}

// The first and last inked columns of a row, mm from the area's start.
struct Span {
  double first = -1, last = -1;
};
Span spanOf(const QImage& row) {
  const QImage grey = row.convertToFormat(QImage::Format_Grayscale8);
  Span span;
  for (int x = 0; x < grey.width(); ++x)
    for (int y = 0; y < grey.height(); ++y)
      if (grey.constScanLine(y)[x] < 128) {
        if (span.first < 0) span.first = x * 25.4 / kDpi;
        span.last = (x + 1) * 25.4 / kDpi;
        break;
      }
  return span;
}

TEST(DistributedText, EveryScriptSpansItsArea) {
  QTemporaryDir dir;
  PrintRun run;
  document::LabelDocument label = distributedLabel();
  const test::PrintedPdf printed = test::printLabelToPdf(run, label, dir, "distributed.pdf");
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  const QImage vector = test::rasterPage(printed.pdf, 1, kDpi);
  if (vector.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const QImage raster = test::printedRasterPage(run, distributedLabel(), dir, kDpi);
  ASSERT_FALSE(raster.isNull());
  const SlotPosition slot = slotPosition(run.layout(), 0, 0);
  struct Page {
    const char* name;
    const QImage& image;
  };
  for (const Page& page : {Page{"vector", vector}, Page{"raster", raster}}) {
    SCOPED_TRACE(page.name);
    for (size_t i = 0; i < std::size(kRows); ++i) {
      SCOPED_TRACE(kRows[i].name);
      const float y = slot.y + kTop + float(i) * kRowHeight;
      const Span span =
          spanOf(test::cropMm100(page.image, slot.x + kLeft, y, slot.x + kLeft + kArea + 400, y + 900, kDpi));
      ASSERT_GE(span.first, 0) << "no ink";
      // The first cluster starts the area, the last ends it (its glyph's
      // side bearing and the spacing's whole units apart).
      EXPECT_LT(span.first, 0.6);
      EXPECT_NEAR(span.last, kArea / 100, 0.8);
    }
  }
}

}  // namespace
}  // namespace qb::print
