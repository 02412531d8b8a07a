// Texts of every script a label in China or for export carries, shaped as
// HarfBuzz shapes them: Uyghur and Arabic joined and right to left,
// Tibetan stacks, Mongolian joined, Thai marks over their letters,
// Devanagari conjuncts and its vowel sign before its consonant, hangul
// from conjoining jamo, emoji joined by ZWJ, with skin tones and flags, each
// beside Chinese and Latin, in a Chinese and a Latin face, upright and
// turned, at the text's own width and shrunk to fit its area, printed as
// vector and as raster pages. Every cell reads back as the text typed
// (logical order), the vector page draws what the raster page draws within
// the pixels at the ink's edges, colour emoji leave ink on both, and every
// font of the PDF is embedded.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "support/pdf_cells.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;

struct TextRow {
  const char* name;
  const char* utf8;
  // Colour glyphs: the vector page draws their pictures in their colours,
  // the raster page their shapes in the text's colour; both are ink.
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
};
const char* const kFaces[] = {"宋体", "Arial"};
const int kRotations[] = {0, 90};
// Width lock 0: the text's own width; 1: shrunk to an area shorter than it.
const int kWidthLocks[] = {0, 1};

constexpr float kCell = 4800, kMargin = 300;
constexpr int kColumns = int(std::size(kRotations) * std::size(kWidthLocks));
constexpr float kLabelWidth = kMargin * 2 + kCell * kColumns;
constexpr float kLabelHeight = kMargin * 2 + kCell * float(std::size(kFaces));

using Cell = test::LabelCell;
Cell cellOf(int face, int column) { return test::gridCell(kMargin, kCell, column, face); }

document::LabelDocument tableLabel(const TextRow& row) {
  document::LabelDocument label = test::tableSheetLabel(kLabelWidth, kLabelHeight);
  for (int f = 0; f < int(std::size(kFaces)); ++f)
    for (int r = 0; r < int(std::size(kRotations)); ++r)
      for (int w = 0; w < int(std::size(kWidthLocks)); ++w) {
        const Cell c = cellOf(f, r * int(std::size(kWidthLocks)) + w);
        const bool turned = kRotations[r] % 180 != 0;
        const float along = 4200, across = 600;
        const float x1 = c.x1 + 300, y1 = c.y1 + 300;
        document::LayerEntry entry = test::textObject(
            platform::gbk(row.utf8), x1, y1, x1 + (turned ? across : along), y1 + (turned ? along : across));
        document::TextSettings& text = entry.object.text();
        text.font.face = platform::gbk(kFaces[f]);
        text.font.size = text.fontSize = 12;
        text.rotation = kRotations[r];
        text.widthLock = kWidthLocks[w];
        text.areaWidth = kWidthLocks[w] == 1 ? 2500 : along;
        label.objectList.push_back(entry);
      }
  label.documentOpen = 1;
  return label;
}

// Grey pixels darker than this are ink; for colour glyphs anything not
// white is.
int inkLevel(const TextRow& row) { return row.colour ? 250 : 128; }

TEST(ShapedText, EveryScriptReadsBackAndDrawsOnTheVectorPageAsOnTheRasterPage) {
  QTemporaryDir dir;
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.name);
    document::LabelDocument vector = tableLabel(row);
    PrintRun printRun;
    const test::PrintedPdf printed = test::printLabelToPdf(printRun, vector, dir, "vector.pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    const SlotPosition slot = slotPosition(printRun.layout(), 0, 0);
    const QImage raster = test::printedRasterPage(printRun, tableLabel(row), dir, kDpi);
    const QImage page = test::rasterPage(printed.pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    ASSERT_FALSE(raster.isNull());
    if (const char* shots = std::getenv("QB_SCREENSHOTS")) {
      const auto label = [&](const QImage& image) {
        return test::cropMm100(image, slot.x, slot.y, slot.x + kLabelWidth, slot.y + kLabelHeight, kDpi);
      };
      label(page).save(QString("%1/shaped_%2_vector.png").arg(shots, row.name));
      label(raster).save(QString("%1/shaped_%2_raster.png").arg(shots, row.name));
    }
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
    for (int f = 0; f < int(std::size(kFaces)); ++f)
      for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(std::string(kFaces[f]) + " column " + std::to_string(column));
        const Cell c = cellOf(f, column);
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

}  // namespace
}  // namespace qb::print
