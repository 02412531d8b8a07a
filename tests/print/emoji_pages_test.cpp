// Colour emoji and emoji sequences (a thumbs-up with its skin tone, a
// family joined by ZWJ, a flag, a keycap) in a text of a label designed for
// a 203-dpi printer, printed as a vector PDF and as raster pages, both read
// back at 203 dpi: the two pages show the same shapes, and on the raster
// page each picture keeps its shades: no emoji is a solid square.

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

constexpr int kDpi = 203;
const char* const kSequences[] = {
    "\U0001F44D\U0001F3FD",                        // thumbs-up, medium skin tone
    "\U0001F468\u200D\U0001F469\u200D\U0001F467",  // family
    "\U0001F1E8\U0001F1F3",                        // flag of China
    "1\uFE0F\u20E3",                               // keycap one
    "\U0001F469\U0001F3FB\u200D\U0001F4BB",        // woman technologist, light skin tone
    "\U0001F600",                                  // a colour emoji alone
};
// A row for each text, 20 mm high; its box starts 5 mm in.
constexpr float kRow = 2000, kInset = 500, kLabelWidth = 6000;

document::LabelDocument emojiLabel() {
  const float height = kRow * float(std::size(kSequences));
  document::LabelDocument label = test::tableSheetLabel(kLabelWidth, height);
  label.labelSettings.pixelDriver = 1;
  label.labelSettings.designDpi = kDpi;
  for (size_t i = 0; i < std::size(kSequences); ++i) {
    const float y = kRow * float(i) + kInset;
    document::LayerEntry entry =
        test::textObject(platform::gbk(kSequences[i]), kInset, y, kLabelWidth - kInset, y + kRow - kInset);
    entry.object.text().font.face = platform::gbk("宋体");
    entry.object.text().font.size = entry.object.text().fontSize = 28;
    label.objectList.push_back(entry);
  }
  label.documentOpen = 1;
  return label;
}

// The share of a picture's ink (not white) that is black.
double blackShareOfInk(const QImage& image) {
  long ink = 0, black = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      ink += grey < 250;
      black += grey < 64;
    }
  return ink == 0 ? 0 : double(black) / double(ink);
}

TEST(EmojiPages, TheRasterPageShowsThePdfsShapesWithTheirShades) {
  QTemporaryDir dir;
  PrintRun vectorRun;
  document::LabelDocument vector = emojiLabel();
  const test::PrintedPdf printed = test::printLabelToPdf(vectorRun, vector, dir, "vector.pdf");
  ASSERT_TRUE(printed.result.printed) << printed.result.refusal;
  if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
  const SlotPosition slot = slotPosition(vectorRun.layout(), 0, 0);
  PrintRun rasterRun;
  const QImage raster = test::printedRasterPage(rasterRun, emojiLabel(), dir, kDpi);
  const QImage page = test::rasterPage(printed.pdf, 1, kDpi);
  ASSERT_FALSE(raster.isNull());
  ASSERT_FALSE(page.isNull());
  for (size_t i = 0; i < std::size(kSequences); ++i) {
    SCOPED_TRACE(kSequences[i]);
    const float y = slot.y + kRow * float(i);
    const QImage drawn = test::cropMm100(page, slot.x, y, slot.x + kLabelWidth, y + kRow, kDpi);
    const QImage expected = test::cropMm100(raster, slot.x, y, slot.x + kLabelWidth, y + kRow, kDpi);
    const int ink = test::inkOf(expected, 250);
    ASSERT_GT(ink, 0);
    EXPECT_LE(test::differencesBeyondEdges(drawn, expected, 250), ink / 20)
        << "ink " << test::inkOf(drawn, 250) << " / " << ink;
    EXPECT_LT(blackShareOfInk(expected), 0.5) << "filled in the text's colour";
  }
}

}  // namespace
}  // namespace qb::print
