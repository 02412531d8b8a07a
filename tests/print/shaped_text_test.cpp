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
// font of the PDF is embedded. Read back from the PDF's content and fonts,
// the glyphs each run shows are the ones hb-shape gives for its font file
// and text, in order, at its advances within a pixel at 300 dpi. A code's
// caption of the same texts is shaped the same way on both pages, beside a
// symbol that still reads back as the text.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "support/decode.h"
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
    {"Latin", "Quilbar Label 2026"},
    {"GBK", "条码标签 打印"},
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

// The rows whose texts are shaped (joined, stacked, reordered) in every
// face: their glyphs are not the characters' own.
const char* const kShapedRows[] = {"Uyghur", "Tibetan", "Thai", "Devanagari"};
bool isShapedRow(const TextRow& row) {
  return std::any_of(std::begin(kShapedRows), std::end(kShapedRows),
                     [&](const char* name) { return std::string(name) == row.name; });
}

struct FontFile {
  std::string path;
  int index = 0;
};

// The installed font file of the face with this PostScript name.
std::optional<FontFile> installedFile(const std::string& postScriptName) {
  const QStringList lines =
      test::runTool("fc-list", {QString::fromStdString(":postscriptname=" + postScriptName), "-f",
                                "%{file}\\n%{index}\\n"})
          .split('\n', Qt::SkipEmptyParts);
  if (lines.size() < 2) return std::nullopt;
  return FontFile{lines[0].toStdString(), lines[1].toInt()};
}

struct HbGlyph {
  uint32_t glyph;
  double advance, dx, dy;  // ems
};
// hb-shape prints whole units: asked at this size, its advances are
// hundred-thousandths of the em.
constexpr int kHbEm = 100000;
constexpr double kMm100PerPoint = 2540.0 / 72.0;

// hb-shape's glyphs of `text` in `file`; the simple scripts as the program
// sets them (no kerning nor ligatures).
std::vector<HbGlyph> hbShape(const FontFile& file, const QString& text, bool simple) {
  QStringList arguments{"--output-format=json", "--no-glyph-names",
                        "--face-index=" + QString::number(file.index),
                        "--font-size=" + QString::number(kHbEm)};
  if (simple) arguments << "--features=-kern,-liga,-clig,-calt";
  arguments << QString::fromStdString(file.path) << text;
  QProcess p;
  p.start("hb-shape", arguments);
  if (!p.waitForFinished(30000)) return {};
  std::vector<HbGlyph> out;
  for (const QJsonValue v : QJsonDocument::fromJson(p.readAllStandardOutput()).array())
    out.push_back({uint32_t(v.toObject()["g"].toInt()), v.toObject()["ax"].toDouble() / kHbEm,
                   v.toObject()["dx"].toDouble() / kHbEm, v.toObject()["dy"].toDouble() / kHbEm});
  return out;
}

bool simpleScripts(const QString& text) {
  for (const uint c : text.toUcs4()) {
    const QChar::Script script = QChar::script(c);
    if (script != QChar::Script_Han && script != QChar::Script_Latin && script != QChar::Script_Common)
      return false;
  }
  return true;
}

QString sortedCharacters(QString text) {
  std::sort(text.begin(), text.end());
  return text;
}

// Glyphs of one face next to each other between spaces: one word of the
// text.
std::vector<std::vector<const qb::test::ShownGlyph*>> wordsOf(
    const std::vector<qb::test::ShownGlyph>& glyphs) {
  constexpr double kFarthest = 3;  // ems
  std::vector<std::vector<const qb::test::ShownGlyph*>> out;
  const qb::test::ShownGlyph* previous = nullptr;
  for (const qb::test::ShownGlyph& g : glyphs) {
    if (g.said == " ") {
      previous = nullptr;
      continue;
    }
    const QPointF step = previous ? g.origin - previous->origin : QPointF();
    if (!previous || previous->font != g.font ||
        std::hypot(step.x(), step.y()) > kFarthest * std::hypot(g.along.x(), g.along.y()))
      out.emplace_back();
    out.back().push_back(&g);
    previous = &g;
  }
  return out;
}

// Where `g` stands from `first`, in ems along the line and up the glyph.
QPointF emsFrom(const qb::test::ShownGlyph& first, const qb::test::ShownGlyph& g) {
  const QPointF d = g.origin - first.origin;
  return {QPointF::dotProduct(d, g.along) / QPointF::dotProduct(g.along, g.along),
          QPointF::dotProduct(d, g.up) / QPointF::dotProduct(g.up, g.up)};
}

// One word's glyphs read back from the PDF against hb-shape's for the word
// in the installed file of the font the PDF names: the same glyphs, in
// order; at the text's own width (`ownWidth`) each a glyph's advance from
// the one before, and as high, as hb-shape's advances and offsets put it,
// within a pixel.
void expectHarfBuzzGlyphs(const std::vector<const qb::test::ShownGlyph*>& shown, const QString& word,
                          bool ownWidth) {
  const std::optional<FontFile> file = installedFile(shown.front()->font);
  ASSERT_TRUE(file.has_value()) << shown.front()->font;
  const std::vector<HbGlyph> expected = hbShape(*file, word, simpleScripts(word));
  ASSERT_EQ(shown.size(), expected.size());
  // A pixel, and what hb-shape's whole units leave out.
  constexpr double kPixel = 1.01;
  for (size_t i = 0; i < shown.size(); ++i) {
    const qb::test::ShownGlyph& g = *shown[i];
    EXPECT_TRUE(
        qb::test::sameOutline(g.program, g.cff, g.selector, file->path, file->index, expected[i].glyph))
        << "glyph " << i << ": the PDF shows " << g.selector << " of its subset, hb-shape gives "
        << expected[i].glyph;
    if (!ownWidth) continue;
    const double pixelsAlong = std::hypot(g.along.x(), g.along.y()) * kDpi / 72.0;
    const double pixelsUp = std::hypot(g.up.x(), g.up.y()) * kDpi / 72.0;
    if (i > 0) {
      const HbGlyph& before = expected[i - 1];
      EXPECT_NEAR((emsFrom(*shown.front(), g).x() - emsFrom(*shown.front(), *shown[i - 1]).x()) * pixelsAlong,
                  (before.advance + expected[i].dx - before.dx) * pixelsAlong, kPixel)
          << "glyph " << i;
    }
    EXPECT_NEAR(emsFrom(*shown.front(), g).y() * pixelsUp, (expected[i].dy - expected[0].dy) * pixelsUp,
                kPixel)
        << "glyph " << i;
  }
}

TEST(ShapedText, ThePdfShowsHarfBuzzsGlyphsInOrderWhereItPlacesThem) {
  if (QProcess::execute("hb-shape", {"--version"}) != 0) GTEST_SKIP() << "hb-shape is not installed";
  QTemporaryDir dir;
  for (const TextRow& row : kTexts) {
    if (!isShapedRow(row)) continue;
    SCOPED_TRACE(row.name);
    document::LabelDocument label = tableLabel(row);
    PrintRun printRun;
    const test::PrintedPdf printed =
        test::printLabelToPdf(printRun, label, dir, std::string(row.name) + ".pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    const SlotPosition slot = slotPosition(printRun.layout(), 0, 0);
    const QStringList words = QString::fromUtf8(row.utf8).split(' ', Qt::SkipEmptyParts);
    QStringList met;
    const std::vector<qb::test::ShownGlyph> glyphs = qb::test::shownGlyphs(printed.pdf);
    ASSERT_FALSE(glyphs.empty()) << "no glyphs read back";
    for (const std::vector<const qb::test::ShownGlyph*>& shown : wordsOf(glyphs)) {
      QString said;
      for (const qb::test::ShownGlyph* g : shown) said += g->said;
      SCOPED_TRACE(said.toStdString() + " in " + shown.front()->font);
      const auto word = std::find_if(words.begin(), words.end(), [&](const QString& w) {
        return sortedCharacters(w) == sortedCharacters(said);
      });
      ASSERT_NE(word, words.end()) << "the glyphs do not say a word of the text";
      met << *word;
      // The column of the label the word stands in, and its width lock.
      const double column = (shown.front()->origin.x() * kMm100PerPoint - slot.x - kMargin) / kCell;
      ASSERT_GE(column, 0);
      SCOPED_TRACE("column " + std::to_string(int(column)));
      expectHarfBuzzGlyphs(shown, *word, kWidthLocks[size_t(column) % std::size(kWidthLocks)] == 0);
    }
    for (const QString& w : words) EXPECT_TRUE(met.contains(w)) << w.toStdString() << " is not shown";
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
  const bool hbShapes = QProcess::execute("hb-shape", {"--version"}) == 0;
  QTemporaryDir dir;
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.name);
    document::LabelDocument vector = codeTableLabel(row);
    PrintRun printRun;
    const test::PrintedPdf printed =
        test::printLabelToPdf(printRun, vector, dir, std::string("code-") + row.name + ".pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
    const SlotPosition slot = slotPosition(printRun.layout(), 0, 0);
    const QImage raster = test::printedRasterPage(printRun, codeTableLabel(row), dir, kDpi);
    const QImage page = test::rasterPage(printed.pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    ASSERT_FALSE(raster.isNull());
    if (const char* shots = std::getenv("QB_SCREENSHOTS")) {
      const auto label = [&](const QImage& image) {
        return test::cropMm100(image, slot.x, slot.y, slot.x + kLabelWidth, slot.y + kLabelHeight, kDpi);
      };
      label(page).save(QString("%1/caption_%2_vector.png").arg(shots, row.name));
      label(raster).save(QString("%1/caption_%2_raster.png").arg(shots, row.name));
    }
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
    if (!hbShapes || !isShapedRow(row)) continue;
    const QStringList words = QString::fromUtf8(row.utf8).split(' ', Qt::SkipEmptyParts);
    const std::vector<qb::test::ShownGlyph> glyphs = qb::test::shownGlyphs(printed.pdf);
    ASSERT_FALSE(glyphs.empty()) << "no glyphs read back";
    QStringList met;
    for (const std::vector<const qb::test::ShownGlyph*>& shown : wordsOf(glyphs)) {
      QString said;
      for (const qb::test::ShownGlyph* g : shown) said += g->said;
      SCOPED_TRACE(said.toStdString() + " in " + shown.front()->font);
      const auto word = std::find_if(words.begin(), words.end(), [&](const QString& w) {
        return sortedCharacters(w) == sortedCharacters(said);
      });
      ASSERT_NE(word, words.end()) << "the glyphs do not say a word of the text";
      met << *word;
      expectHarfBuzzGlyphs(shown, *word, true);
    }
    for (const QString& w : words) EXPECT_TRUE(met.contains(w)) << w.toStdString() << " is not shown";
  }
}

}  // namespace
}  // namespace qb::print
