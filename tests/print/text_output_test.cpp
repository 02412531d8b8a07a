// Texts printed to PDF and read back in colour: a rotated multicolour text
// starts at its corner and reads along its box, its first character in the
// colour of its multicolour settings.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <climits>
#include <functional>

#include "document/label_document.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

struct PixelBounds {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool empty() const { return right < left; }
};

// The bounds of the matching pixels inside a rectangle of the page.
PixelBounds boundsWhere(const QImage& page, QRect area, const std::function<bool(QColor)>& match) {
  PixelBounds b;
  area = area.intersected(page.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!match(page.pixelColor(x, y))) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  return b;
}

bool isRed(QColor c) { return c.red() > 160 && c.green() < 100 && c.blue() < 100; }
bool isInk(QColor c) { return c.red() < 200 || c.green() < 200 || c.blue() < 200; }

bool isYellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 100; }
bool isDark(QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

int px(double hundredthsMm) { return static_cast<int>(hundredthsMm / 2540.0 * 300); }

// A label of its own, not the program's open one (the colours are those of
// the printed label's objects): the sample label's frame and one text of
// 14 pt Arial with a 5 mm line.
document::LabelDocument labelWithText(const std::string& text, float x1, float y1, float x2, float y2,
                                      const std::function<void(document::TextSettings&)>& adjust) {
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.resize(1);  // the frame only
  document::LayerEntry entry = test::textObject(text, x1, y1, x2, y2);
  auto& t = entry.object.text();
  t.font.face = "Arial";
  t.font.size = 14;
  t.fontSize = 14;
  t.lineHeight = 500;
  adjust(t);
  doc.objectList.push_back(entry);
  return doc;
}

// Printed in colour at 300 dpi, with the label's position; a null page
// when pdftoppm is missing.
QImage printInColour(document::LabelDocument& doc, SlotPosition& at) {
  QTemporaryDir dir;
  PrintRun run;
  const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
  EXPECT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  at = slotPosition(run.layout(), 0, 0);
  return test::rasterPageInColour(printed.pdf, 1);
}

// Inside the sample's frame, clear of its outline.
QRect insideFrame(SlotPosition p) {
  return {QPoint(px(p.x + 200), px(p.y + 150)), QPoint(px(p.x + 5800), px(p.y + 3850))};
}

TEST(PrintTextOutput, RotatedMulticolourTextStartsAtItsCorner) {
  struct Row {
    int line, rotation;
  };
  for (const Row& r : {Row{__LINE__, 90}, Row{__LINE__, 270}}) {
    SCOPED_TRACE(r.line);
    // A text down the label from (5, 3) mm, 5 mm wide, its first character red.
    document::LabelDocument doc = labelWithText("HHHH", 500, 300, 1000, 3500, [&](document::TextSettings& t) {
      t.rotation = r.rotation;
      t.multiColour.enabled = 1;
      t.multiColour.colours = {0x0000FF};
      t.multiColour.range = "1-1";
    });
    SlotPosition p;
    const QImage page = printInColour(doc, p);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const QRect inside = insideFrame(p);
    const PixelBounds ink = boundsWhere(page, inside, isInk);
    const PixelBounds red = boundsWhere(page, inside, isRed);
    ASSERT_FALSE(ink.empty());
    ASSERT_FALSE(red.empty());
    // The whole text stays in its 5 mm column and runs down it.
    EXPECT_GE(ink.left, px(p.x + 500) - 2);
    EXPECT_LE(ink.right, px(p.x + 1000) + 2);
    EXPECT_GE(ink.top, px(p.y + 300) - 2);
    EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left) / 2);
    // 90 reads down from the top, 270 up from the bottom.
    if (r.rotation == 90) {
      EXPECT_LT(red.top - ink.top, 6);
      EXPECT_GT(ink.bottom - red.bottom, (ink.bottom - ink.top) / 2);
    } else {
      EXPECT_LT(ink.bottom - red.bottom, 6);
      EXPECT_GT(red.top - ink.top, (ink.bottom - ink.top) / 2);
    }
  }
}

TEST(PrintTextOutput, SpreadAndNarrowedTextsFillTheirAreaOnThePage) {
  struct Row {
    int line;
    std::string text;
    float boxEnd;  // 0.01 mm from the label's left
    int lock, alignment;
    float area;
  };
  // The fill and the characters end where the area does, 45 mm or 25 mm
  // from the label's left: past the 20 mm box of the spread text, inside
  // the 55 mm box of the narrowed one.
  const Row rows[] = {
      {__LINE__, "HHH", 2500, 0, 3, 4000},
      {__LINE__, "HHHHHHHHHHHH", 6000, 2, 0, 2000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    document::LabelDocument doc =
        labelWithText(r.text, 500, 300, r.boxEnd, 800, [&](document::TextSettings& t) {
          t.backgroundColour = 0x00FFFF;
          t.widthLock = r.lock;
          t.printAlignment = r.alignment;
          t.areaWidth = r.area;
        });
    SlotPosition p;
    const QImage page = printInColour(doc, p);
    if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const PixelBounds fill = boundsWhere(page, insideFrame(p), isYellow);
    const PixelBounds ink = boundsWhere(page, insideFrame(p), isDark);
    ASSERT_FALSE(fill.empty());
    ASSERT_FALSE(ink.empty());
    const int areaEnd = px(p.x + 500 + r.area);
    EXPECT_NEAR(fill.left, px(p.x + 500), 2);
    EXPECT_NEAR(fill.right, areaEnd, 2);
    EXPECT_NEAR(fill.top, px(p.y + 300), 2);
    EXPECT_NEAR(fill.bottom, px(p.y + 800), 2);
    EXPECT_LE(ink.right, fill.right);
    EXPECT_GT(ink.right, areaEnd - px(150));
  }
}

}  // namespace
}  // namespace qb::print
