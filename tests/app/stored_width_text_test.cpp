// A text's stored width is the average character width the label's own
// platform gives its face. A label written there, its texts at widths of
// that average (the face's own, narrowed, widened), prints each character's
// font widened so that the face's average is the stored width (a Latin
// face's hanzi two widths), and the line as long as its characters' shares
// of that width, read back from the glyphs the PDF places; a face drawn by
// a metric-compatible stand-in (Arial by Liberation Sans) prints as the
// face it stands for, not at its own file's average of all its glyphs.
// Under 缩小字号 a text mixing hanzi and Latin shrinks to the size those
// widths give, and prints as a text set at that size.
#include <gtest/gtest.h>

#include <QFont>
#include <QRawFont>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frame/designer.h"
#include "platform/gdi/geometry/mapping.h"
#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "render/text_metrics.h"
#include "support/pdf_glyphs.h"
#include "support/sample_labels.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace document = qb::document;
namespace fs = std::filesystem;
namespace ptest = qb::print::test;

namespace qb::apptest {
namespace {

struct Face {
  const char* name;    // as the label stores it
  const char* family;  // the installed family that draws it
  double average;      // em: the platform's average character width of the face
};
const Face kFaces[] = {
    // The platform's faces as their files store them (the older weighted
    // average of a-z and the space); their stand-ins have their advances.
    {"Arial", "Liberation Sans", 904.0 / 2048},
    {"Times New Roman", "Liberation Serif", 821.0 / 2048},
    {"Courier New", "Liberation Mono", 1229.0 / 2048},
    // Monospaced: every average is the advance.
    {"OCR-B 10 BT", "OCR B", 723.0 / 1000},
    // Faces drawn as themselves: what their files store.
    {"Liberation Sans", "Liberation Sans", 1187.0 / 2048},
    {"DejaVu Sans", "DejaVu Sans", 1038.0 / 2048},
    {"Noto Sans", "Noto Sans", 577.0 / 1000},
    // Chinese faces: the half-width cell.
    {"宋体", "Noto Serif CJK SC", 0.5},
    {"黑体", "Noto Sans CJK SC", 0.5},
};
const char* const kTexts[] = {"Banana Orange", "香蕉 Banana 橙子"};
// The stored width as a share of the face's average: its own width, and a
// text narrowed and widened in the panel.
constexpr double kShares[] = {1.0, 0.6, 1.5};
// The shares of a character the face's family lacks (a Latin face's hanzi,
// drawn by a Chinese font at the width as its half-width cell).
constexpr double kWideShares = 2;
constexpr double kHalfWidthCell = 0.5;  // em of a Chinese font

constexpr int kPointSize = 14;
// 0.01 mm: the cells of the table (texts across, faces and shares down).
constexpr float kMargin = 500, kColumn = 9500, kRow = 650;
constexpr double kMm100PerPoint = 2540.0 / 72;
constexpr double kPixelMm100 = 2540.0 / kPrintedDpi;
constexpr float kPageHeight = 29700;  // A4, the sample sheet's paper

// The em of a size as the platform makes a font of it, 0.01 mm.
int32_t emOf(int pointSize) { return platform::gdi::mulDiv(pointSize, 2540, 72); }

// The advance of each character of `text` in widths of `face`: its advance
// in the drawing family over the face's average, or kWideShares.
std::vector<double> sharesOf(const Face& face, const QString& text) {
  QFont font(QString::fromUtf8(face.family));
  font.setPixelSize(1000);
  const QRawFont raw = QRawFont::fromFont(font);
  std::vector<double> shares;
  for (const QChar c : text) {
    if (!raw.supportsCharacter(c)) {
      shares.push_back(kWideShares);
      continue;
    }
    const QList<QPointF> advance =
        raw.advancesForGlyphIndexes(raw.glyphIndexesForString(QString(c)), QRawFont::UseDesignMetrics);
    shares.push_back(advance.value(0).x() / 1000 / face.average);
  }
  return shares;
}

struct StoredCell {
  int face, text;
  double share;
  int32_t width;  // 0.01 mm, as stored
};
std::vector<StoredCell> storedCells() {
  std::vector<StoredCell> cells;
  for (int face = 0; face < int(std::size(kFaces)); ++face)
    for (double share : kShares)
      for (int text = 0; text < int(std::size(kTexts)); ++text)
        cells.push_back(
            {face, text, share, int32_t(std::lround(share * kFaces[face].average * emOf(kPointSize)))});
  return cells;
}
float leftOf(size_t i) { return kMargin + float(i % std::size(kTexts)) * kColumn; }
float topOf(size_t i) { return kMargin + float(i / std::size(kTexts)) * kRow; }

// The fit cases: a 20-pt Arial text of hanzi and Latin shrunk into areas,
// each well inside the widths of one size (it fits at 6, 7, 12 and 15
// points, where the average of all of Liberation Sans' glyphs would give
// 5, 6, 10 and 13), and beside each the same text set at the size the
// platform's average gives.
constexpr const char* kMixed = "香蕉 Banana 橙子";
constexpr int kFitPointSize = 20;
constexpr float kFitAreas[] = {1600, 2000, 3300, 4100};
const Face& fitFace() { return kFaces[0]; }
float fitTopOf(size_t i) { return topOf(storedCells().size()) + float(i) * 2 * kRow; }

// The largest size below the text's at which its characters, each at its
// shares of the face's average at that size, fill no more than `area`.
int platformFitSize(const Face& face, float area) {
  double shares = 0;
  for (double s : sharesOf(face, QString::fromUtf8(kMixed))) shares += s;
  int size = kFitPointSize - 1;
  while (size > 1 && std::trunc(face.average * emOf(size)) * shares > area) --size;
  return size;
}
int32_t platformWidthAt(const Face& face, int pointSize) {
  return int32_t(std::trunc(face.average * emOf(pointSize)));
}

document::LayerEntry textEntry(const Face& face, const char* utf8, float x, float y, float height,
                               int pointSize, int32_t width) {
  document::LayerEntry entry = ptest::textObject(platform::gbk(utf8), x, y, x + kColumn - 500, y + height);
  document::TextSettings& text = entry.object.text();
  text.font.face = platform::gbk(face.name);
  text.font.size = pointSize;
  text.fontSize = pointSize;
  text.characterWidth = width;
  // The cell height of the size's font, which a metric-compatible
  // stand-in shares with the face.
  text.lineHeight = render::measureFontMetrics(pointSize, text.font).lineHeight;
  text.faceDetails = {};
  return entry;
}

document::LabelDocument storedWidthsLabel() {
  document::LabelDocument label = ptest::sampleSheetLabel(1);
  label.labelPage.width = (2 * kMargin + float(std::size(kTexts)) * kColumn) / 100;
  label.labelPage.height = (fitTopOf(std::size(kFitAreas)) + kMargin) / 100;
  label.labelSettings.printPageNumbers = 0;
  label.labelSettings.cutLineStyle = 0;
  label.objectList.clear();
  const std::vector<StoredCell> cells = storedCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const StoredCell& c = cells[i];
    label.objectList.push_back(
        textEntry(kFaces[c.face], kTexts[c.text], leftOf(i), topOf(i), kRow - 50, kPointSize, c.width));
  }
  const Face& face = fitFace();
  for (size_t i = 0; i < std::size(kFitAreas); ++i) {
    document::LayerEntry fit = textEntry(face, kMixed, kMargin, fitTopOf(i), 2 * kRow - 50, kFitPointSize,
                                         platformWidthAt(face, kFitPointSize));
    fit.object.text().widthLock = 1;
    fit.object.text().areaWidth = kFitAreas[i];
    fit.object.text().areaWidthSet = 1;
    label.objectList.push_back(fit);
    const int size = platformFitSize(face, kFitAreas[i]);
    label.objectList.push_back(textEntry(face, kMixed, kMargin + kColumn, fitTopOf(i), 2 * kRow - 50, size,
                                         platformWidthAt(face, size)));
  }
  for (size_t i = 0; i < label.objectList.size(); ++i)
    label.objectList[i].name = platform::gbk("文字") + std::to_string(i + 1);
  label.documentOpen = 1;
  return label;
}

// The glyphs the PDF shows in a cell of the label at `slot`, in the order
// shown; lengths in 0.01 mm, x from the label's left.
struct CellGlyphs {
  std::vector<double> x;
  std::vector<double> em;     // the font's em up the glyph
  std::vector<double> along;  // and along the line, as the width widens it
  QString said;
};
CellGlyphs glyphsIn(const std::vector<test::ShownGlyph>& shown, const print::SlotPosition& slot, float left,
                    float top, float height) {
  CellGlyphs cell;
  for (const test::ShownGlyph& g : shown) {
    const double x = g.origin.x() * kMm100PerPoint - slot.x;
    const double y = kPageHeight - g.origin.y() * kMm100PerPoint - slot.y;
    // A text starts at its cell's left edge, give or take the rounding.
    if (x < left - 100 || x >= left + kColumn - 100 || y < top || y >= top + height) continue;
    cell.x.push_back(x);
    cell.em.push_back(std::hypot(g.up.x(), g.up.y()) * kMm100PerPoint);
    cell.along.push_back(std::hypot(g.along.x(), g.along.y()) * kMm100PerPoint);
    cell.said += g.said;
  }
  return cell;
}

class StoredWidthTextTest : public StartedDesignerTest {};

TEST_F(StoredWidthTextTest, TextsPrintAtThePlatformsAverageOfTheirFace) {
  openLabel(storedWidthsLabel(), "stored widths.qbx");
  const std::vector<fs::path> printed = printFromMenu(*program);
  ASSERT_EQ(printed.size(), 1u);
  const std::vector<test::ShownGlyph> shown = test::shownGlyphs(printed[0].string());
  ASSERT_FALSE(shown.empty());
  const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);

  const std::vector<StoredCell> cells = storedCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const StoredCell& c = cells[i];
    const Face& face = kFaces[c.face];
    SCOPED_TRACE(std::string(face.name) + " " + kTexts[c.text] + " at " + std::to_string(c.share));
    const QString text = QString::fromUtf8(kTexts[c.text]);
    const CellGlyphs glyphs = glyphsIn(shown, slot, leftOf(i), topOf(i), kRow);
    ASSERT_EQ(glyphs.said, text);
    // Each character's font is widened so that the face's average is the
    // stored width (a hanzi's Chinese font so that its half-width cell
    // is), within the whole percent a stretch is set in.
    const std::vector<double> shares = sharesOf(face, text);
    for (size_t k = 0; k < shares.size(); ++k) {
      const double average = shares[k] == kWideShares ? kHalfWidthCell : face.average;
      EXPECT_NEAR(glyphs.along[k] * average, c.width, 0.006 * c.width + 0.5) << "character " << k;
    }
    // From the first character's origin to the last's: every character
    // before the last at its shares of the stored width, each advance the
    // widened font's hinted advance in whole device pixels.
    double expected = 0;
    for (size_t k = 0; k + 1 < shares.size(); ++k) expected += shares[k] * c.width;
    EXPECT_NEAR(glyphs.x.back() - glyphs.x.front(), expected, 2 * kPixelMm100 * double(shares.size()));
  }

  for (size_t i = 0; i < std::size(kFitAreas); ++i) {
    const int size = platformFitSize(fitFace(), kFitAreas[i]);
    SCOPED_TRACE("缩小字号 into " + std::to_string(kFitAreas[i]) + ": " + std::to_string(size) + " pt");
    const CellGlyphs fit = glyphsIn(shown, slot, kMargin, fitTopOf(i), 2 * kRow);
    const CellGlyphs set = glyphsIn(shown, slot, kMargin + kColumn, fitTopOf(i), 2 * kRow);
    ASSERT_EQ(fit.said, QString::fromUtf8(kMixed));
    ASSERT_EQ(set.said, fit.said);
    // The size's em (its width is the average as the screen measures it,
    // in whole pixels of the screen there as here).
    for (size_t k = 0; k < fit.em.size(); ++k)
      EXPECT_NEAR(fit.em[k], set.em[k], 0.01 * set.em[k]) << "character " << k;
    EXPECT_LE(fit.x.back() - fit.x.front(), kFitAreas[i]);
  }
}

}  // namespace
}  // namespace qb::apptest
