// Texts of every script a label in China or for export carries, shaped as
// HarfBuzz shapes them: Uyghur and Arabic joined and right to left,
// Tibetan stacks, Mongolian joined, Thai marks over their letters,
// Devanagari conjuncts and its vowel sign before its consonant, hangul
// from conjoining jamo, emoji joined by ZWJ, with skin tones and flags, each
// beside Chinese and Latin, in a Chinese and a Latin face, upright and
// turned, at the text's own width, shrunk (缩小字号) and narrowed (缩小字宽)
// to an area shorter than it, printed as vector and as raster pages. Every
// cell reads back as the text typed (logical order), the vector page draws
// what the raster page draws within the pixels at the ink's edges, colour
// emoji leave ink on both, and every font of the PDF is embedded. Read back
// from the PDF's content and fonts, the glyphs each run shows are the ones
// hb-shape gives for its font file and text, in order, at its advances
// within a pixel at 300 dpi (a colour glyph: its picture where hb-shape
// places it), spread evenly between graphemes when fitted, and a fitted
// line keeps to its area. A code's caption of the same texts is shaped the
// same way on both pages, beside a symbol that still reads back as the text.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "support/decode.h"
#include "support/hb_glyphs.h"
#include "support/pdf_cells.h"
#include "support/pdf_glyphs.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;

struct TextRow {
  const char* name;
  const char* utf8;
  // Colour glyphs: both pages draw their pictures in their colours.
  bool colour = false;
};
const TextRow kTexts[] = {
    {"Uyghur", "ئۇيغۇرچە 新疆"},
    {"Arabic", "مرحبا بالعالم ABC"},
    {"Tibetan", "བོད་ཡིག 西藏"},
    {"Mongolian", "ᠮᠣᠩᠭᠣᠯ 蒙古"},
    {"Thai", "ภาษาไทย 泰国"},
    {"Devanagari", "हिन्दी क्षत्रिय"},
    {"hangul jamo", "\u1112\u1161\u11AB\u1100\u1173\u11AF 韩文"},
    {"emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD \U0001F1E8\U0001F1F3 中国",
     true},
    {"Latin", "Quilbar Label 2026"},
    {"GBK", "条码标签 打印"},
};
const char* const kFaces[] = {"宋体", "Arial"};
const int kRotations[] = {0, 90};
// Width lock 0: the text's own width; 1 (缩小字号) and 2 (缩小字宽): the
// font shrunk, or its characters narrowed, to an area shorter than the text.
const int kWidthLocks[] = {0, 1, 2};

constexpr float kCell = 4800, kMargin = 300;
// A text box's corner from its cell's.
constexpr float kBoxInset = 300;
// The area a fitted text is shrunk to, shorter than every text of the table.
constexpr float kFittedArea = 1500;
// A row of cells for each face and rotation, a column for each width lock.
constexpr int kRows = int(std::size(kFaces) * std::size(kRotations));
constexpr int kColumns = int(std::size(kWidthLocks));
constexpr float kLabelWidth = kMargin * 2 + kCell * kColumns;
constexpr float kLabelHeight = kMargin * 2 + kCell * kRows;
const char* faceOf(int row) { return kFaces[size_t(row) / std::size(kRotations)]; }
std::string cellName(int row, int column) {
  return std::string(faceOf(row)) + " at " + std::to_string(kRotations[size_t(row) % std::size(kRotations)]) +
         "°, width lock " + std::to_string(kWidthLocks[size_t(column)]);
}

using Cell = test::LabelCell;
Cell cellOf(int row, int column) { return test::gridCell(kMargin, kCell, column, row); }

document::LabelDocument tableLabel(const TextRow& row) {
  document::LabelDocument label = test::tableSheetLabel(kLabelWidth, kLabelHeight);
  for (int f = 0; f < int(std::size(kFaces)); ++f)
    for (int r = 0; r < int(std::size(kRotations)); ++r)
      for (int w = 0; w < int(std::size(kWidthLocks)); ++w) {
        const Cell c = cellOf(f * int(std::size(kRotations)) + r, w);
        const bool turned = kRotations[r] % 180 != 0;
        const float along = 4200, across = 600;
        const float x1 = c.x1 + kBoxInset, y1 = c.y1 + kBoxInset;
        document::LayerEntry entry = test::textObject(
            platform::gbk(row.utf8), x1, y1, x1 + (turned ? across : along), y1 + (turned ? along : across));
        document::TextSettings& text = entry.object.text();
        text.font.face = platform::gbk(kFaces[f]);
        text.font.size = text.fontSize = 12;
        text.rotation = kRotations[r];
        text.widthLock = kWidthLocks[w];
        text.areaWidth = kWidthLocks[w] != 0 ? kFittedArea : along;
        label.objectList.push_back(entry);
      }
  label.documentOpen = 1;
  return label;
}

// Grey pixels darker than this are ink; for colour glyphs anything not
// white is.
int inkLevel(const TextRow& row) { return row.colour ? 250 : 128; }

// A table label printed as a vector PDF and as raster pages, both at kDpi;
// under QB_SCREENSHOTS each page's label saved as <shot>_<row>_vector.png
// and _raster.png. `printed.info.ran` is false without poppler's tools.
struct BothPages {
  test::PrintedPdf printed;
  SlotPosition slot;
  QImage page, raster;
};
void printBothPages(document::LabelDocument (*labelOf)(const TextRow&), const TextRow& row,
                    const QTemporaryDir& dir, const std::string& file, const char* shot, BothPages& out) {
  PrintRun printRun;
  document::LabelDocument vector = labelOf(row);
  out.printed = test::printLabelToPdf(printRun, vector, dir, file);
  ASSERT_TRUE(out.printed.result.printed) << out.printed.result.refusal << out.printed.result.job.error;
  if (!out.printed.info.ran) return;
  out.slot = slotPosition(printRun.layout(), 0, 0);
  out.raster = test::printedRasterPage(printRun, labelOf(row), dir, kDpi);
  out.page = test::rasterPage(out.printed.pdf, 1, kDpi);
  ASSERT_FALSE(out.page.isNull());
  ASSERT_FALSE(out.raster.isNull());
  if (const char* shots = std::getenv("QB_SCREENSHOTS")) {
    const auto label = [&](const QImage& image) {
      return test::cropMm100(image, out.slot.x, out.slot.y, out.slot.x + kLabelWidth,
                             out.slot.y + kLabelHeight, kDpi);
    };
    label(out.page).save(QString("%1/%2_%3_vector.png").arg(shots, shot, row.name));
    label(out.raster).save(QString("%1/%2_%3_raster.png").arg(shots, shot, row.name));
  }
}

TEST(ShapedText, EveryScriptReadsBackAndDrawsOnTheVectorPageAsOnTheRasterPage) {
  QTemporaryDir dir;
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.name);
    BothPages pages;
    printBothPages(tableLabel, row, dir, "vector.pdf", "shaped", pages);
    if (HasFatalFailure()) return;
    if (!pages.printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    const test::PrintedPdf& printed = pages.printed;
    const SlotPosition& slot = pages.slot;
    const QImage &raster = pages.raster, &page = pages.page;
    // Every font embedded.
    const QStringList fonts =
        test::runTool("pdffonts", {QString::fromStdString(printed.pdf)}).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : fonts.mid(2)) {
      const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
      ASSERT_GE(columns.size(), 7) << line.toStdString();
      EXPECT_EQ(columns[columns.size() - 5], "yes") << line.toStdString();
    }
    QString typed = QString::fromUtf8(row.utf8);
    typed.remove(QRegularExpression("\\s"));
    for (int cellRow = 0; cellRow < kRows; ++cellRow)
      for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(cellName(cellRow, column));
        const Cell c = cellOf(cellRow, column);
        EXPECT_EQ(test::cellText(printed.pdf, slot, c).toStdString(), typed.toStdString());
        const QImage drawn =
            test::cropMm100(page, slot.x + c.x1, slot.y + c.y1, slot.x + c.x2, slot.y + c.y2, kDpi);
        const QImage expected =
            test::cropMm100(raster, slot.x + c.x1, slot.y + c.y1, slot.x + c.x2, slot.y + c.y2, kDpi);
        const int level = inkLevel(row);
        ASSERT_GT(test::inkOf(expected, level), 0);
        EXPECT_LE(test::differencesBeyondEdges(drawn, expected, level), test::inkOf(expected, level) / 50)
            << "ink " << test::inkOf(drawn, level) << " / " << test::inkOf(expected, level);
      }
  }
}

constexpr double kMm100PerPoint = 2540.0 / 72.0;
// A pixel at kDpi, in points on the page.
constexpr double kPixelPoints = 72.0 / kDpi;
// A pixel, and what the readings' rounding leaves out.
constexpr double kPixel = 1.01;

// Where a glyph of the table stands: the row of its face and rotation, the
// column of its width lock.
struct TableCellOf {
  int row, column;
};
TableCellOf tableCellOf(const qb::test::ShownGlyph& g, const SlotPosition& slot, double pageHeightPt) {
  const double x = g.origin.x() * kMm100PerPoint - slot.x - kMargin;
  const double y = (pageHeightPt - g.origin.y()) * kMm100PerPoint - slot.y - kMargin;
  return {int(std::floor(y / kCell)), int(std::floor(x / kCell))};
}

bool fitted(int column) { return kWidthLocks[size_t(column)] != 0; }

// Where a cell's line starts and ends along it, pixels from the start of
// its area: the first glyph's origin, the far end of the last one's
// advance. A mark, which takes no advance, may stand before its letter.
struct LineSpan {
  double from, to;
};
LineSpan lineSpan(const std::vector<const qb::test::ShownGlyph*>& cell, QPointF areaStart) {
  const QPointF along = cell.front()->along / std::hypot(cell.front()->along.x(), cell.front()->along.y());
  double from = INFINITY, to = -INFINITY;
  for (const qb::test::ShownGlyph* g : cell) {
    if (g->width <= 0) continue;
    const double at = QPointF::dotProduct(g->origin - areaStart, along);
    from = std::min(from, at);
    to = std::max(to, at + g->width * std::hypot(g->along.x(), g->along.y()));
  }
  return {from * kDpi / 72.0, to * kDpi / 72.0};
}

// The corner of a cell's text box its line starts from, in points on the
// page, y up.
QPointF areaStartOf(int row, int column, const SlotPosition& slot, double pageHeightPt) {
  const Cell c = cellOf(row, column);
  return {(slot.x + c.x1 + kBoxInset) / kMm100PerPoint,
          pageHeightPt - (slot.y + c.y1 + kBoxInset) / kMm100PerPoint};
}

TEST(ShapedText, ThePdfShowsHarfBuzzsGlyphsInOrderWhereItPlacesThemWithinTheArea) {
  if (!qb::test::harfBuzzShaperRuns()) GTEST_SKIP() << "hb-shape is not installed";
  QTemporaryDir dir;
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.name);
    document::LabelDocument label = tableLabel(row);
    PrintRun printRun;
    const test::PrintedPdf printed =
        test::printLabelToPdf(printRun, label, dir, std::string(row.name) + ".pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    const SlotPosition slot = slotPosition(printRun.layout(), 0, 0);
    const QStringList words = QString::fromUtf8(row.utf8).split(' ', Qt::SkipEmptyParts);
    const qb::test::ShownPage page = qb::test::shownPage(printed.pdf);
    const std::vector<qb::test::ShownGlyph>& glyphs = page.glyphs;
    ASSERT_FALSE(glyphs.empty()) << "no glyphs read back";
    using Key = std::pair<int, int>;  // row, column
    std::map<Key, QStringList> met;
    std::map<Key, std::vector<const qb::test::ShownGlyph*>> cells;
    for (const std::vector<const qb::test::ShownGlyph*>& shown : qb::test::wordsOf(glyphs)) {
      QString said;
      for (const qb::test::ShownGlyph* g : shown) said += g->said;
      const TableCellOf cell = tableCellOf(*shown.front(), slot, printed.info.height);
      ASSERT_TRUE(cell.row >= 0 && cell.row < kRows && cell.column >= 0 && cell.column < kColumns);
      SCOPED_TRACE(said.toStdString() + " in " + shown.front()->font + ", " +
                   cellName(cell.row, cell.column));
      const QString* word = qb::test::wordSaidBy(shown, words);
      ASSERT_NE(word, nullptr) << "the glyphs do not say a word of the text";
      const Key key{cell.row, cell.column};
      met[key] << *word;
      cells[key].insert(cells[key].end(), shown.begin(), shown.end());
      qb::test::expectHarfBuzzGlyphs(shown, *word, page.pictures, kDpi);
    }
    for (int cellRow = 0; cellRow < kRows; ++cellRow)
      for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(cellName(cellRow, column));
        const Key key{cellRow, column};
        for (const QString& w : words)
          EXPECT_TRUE(met[key].contains(w)) << w.toStdString() << " is not shown";
        // The clusters stand at whole dots, each glyph at its own advance
        // beyond them by up to half a pixel, the spreading gap rounded to
        // the 0.01 mm: the last glyph may end that far out of the area.
        // Narrowed (缩小字宽), a Tibetan line in Arial, whose fallback glyphs
        // are stretched with Arial's own average, ends some 2.5 pixels out:
        // the fit measures on the screen, the page sets at its own dots.
        constexpr double kRounding = 3;
        if (fitted(column) && !cells[key].empty()) {
          const LineSpan span = lineSpan(cells[key], areaStartOf(cellRow, column, slot, printed.info.height));
          EXPECT_GE(span.from, -kPixel) << "the fitted line starts before its area";
          EXPECT_LE(span.to, kFittedArea / kMm100PerPoint / kPixelPoints + kRounding)
              << "the fitted line runs out of its area";
        }
      }
  }
}

// A QR Code in UTF-8 mode per face and rotation, the text of `row` as its
// data and its caption below the symbol.
document::LabelDocument codeTableLabel(const TextRow& row) {
  document::LabelDocument label = test::tableSheetLabel(kLabelWidth, kLabelHeight);
  for (int f = 0; f < int(std::size(kFaces)); ++f)
    for (int r = 0; r < int(std::size(kRotations)); ++r) {
      const Cell c = cellOf(f, r);
      // The caption reaches past the symbol along it and, turned, beside it.
      const float x1 = c.x1 + 1500, y1 = c.y1 + 1400;
      document::LayerEntry entry = test::qrObject(platform::gbk(row.utf8), x1, y1, x1 + 2000, y1 + 2000);
      document::Code2DSettings& code = entry.object.code2d();
      code.qr.utf8 = 1;
      code.rotation = kRotations[r];
      code.textSettings.show = 1;
      code.textSettings.background = static_cast<std::int32_t>(0xFF000000u);
      code.textSettings.font.face = platform::gbk(kFaces[f]);
      code.textSettings.font.size = 12;
      code.textSettings.verticalOffset = 0.5f;
      label.objectList.push_back(entry);
    }
  label.documentOpen = 1;
  return label;
}

TEST(ShapedText, ACodesCaptionIsShapedOnBothPagesBesideASymbolThatReads) {
  const bool hbShapes = qb::test::harfBuzzShaperRuns();
  QTemporaryDir dir;
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.name);
    BothPages pages;
    printBothPages(codeTableLabel, row, dir, std::string("code-") + row.name + ".pdf", "caption", pages);
    if (HasFatalFailure()) return;
    if (!pages.printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    const test::PrintedPdf& printed = pages.printed;
    const SlotPosition& slot = pages.slot;
    const QImage &raster = pages.raster, &page = pages.page;
    const int level = inkLevel(row);
    for (int f = 0; f < int(std::size(kFaces)); ++f)
      for (int r = 0; r < int(std::size(kRotations)); ++r) {
        SCOPED_TRACE(std::string(kFaces[f]) + " at " + std::to_string(kRotations[r]));
        const Cell c = cellOf(f, r);
        const auto cell = [&](const QImage& image) {
          return test::cropMm100(image, slot.x + c.x1, slot.y + c.y1, slot.x + c.x2, slot.y + c.y2, kDpi);
        };
        for (const QImage& drawn : {cell(page), cell(raster)}) {
          const qb::test::Decoded decoded = qb::test::decodeImage(drawn, {.format = "QRCode"});
          EXPECT_TRUE(decoded.ok) << decoded.error;
          EXPECT_EQ(decoded.text, row.utf8);
        }
        ASSERT_GT(test::inkOf(cell(raster), level), 0);
        EXPECT_LE(test::differencesBeyondEdges(cell(page), cell(raster), level),
                  test::inkOf(cell(raster), level) / 50)
            << "ink " << test::inkOf(cell(page), level) << " / " << test::inkOf(cell(raster), level);
      }
    if (!hbShapes) continue;
    const QStringList words = QString::fromUtf8(row.utf8).split(' ', Qt::SkipEmptyParts);
    const qb::test::ShownPage shown = qb::test::shownPage(printed.pdf);
    ASSERT_FALSE(shown.glyphs.empty()) << "no glyphs read back";
    QStringList met;
    for (const std::vector<const qb::test::ShownGlyph*>& word : qb::test::wordsOf(shown.glyphs)) {
      QString said;
      for (const qb::test::ShownGlyph* g : word) said += g->said;
      SCOPED_TRACE(said.toStdString() + " in " + word.front()->font);
      const QString* typed = qb::test::wordSaidBy(word, words);
      ASSERT_NE(typed, nullptr) << "the glyphs do not say a word of the text";
      met << *typed;
      qb::test::expectHarfBuzzGlyphs(word, *typed, shown.pictures, kDpi);
    }
    for (const QString& w : words) EXPECT_TRUE(met.contains(w)) << w.toStdString() << " is not shown";
  }
}

}  // namespace
}  // namespace qb::print
