// The fonts of printed PDF files: a table of faces (every kind the alias
// table stands in with: CJK CFF faces, a TrueType collection, TrueType
// faces, OCR-B's CFF, a face that is not installed) × styles (regular,
// bold, italic, both; synthesised where the face has none) × rotations ×
// texts printed as vector pages. Every font is an embedded, subset
// TrueType or CID font with a ToUnicode map, every object's text reads
// back exactly, and the page shows what the raster pages (drawn by the
// font engine itself) show, within the pixels at the edges of the ink.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "support/pdf_cells.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;

const char* const kFaces[] = {
    "宋体", "黑体", "楷体", "Arial", "Times New Roman", "Courier New", "OCR-B 10 BT", "Quilbar 无此字体"};

struct Style {
  const char* name;
  bool bold, italic;
};
const Style kStyles[] = {
    {"regular", false, false}, {"bold", true, false}, {"italic", false, true}, {"bold italic", true, true}};

struct TextRow {
  const char* name;
  const char* utf8;
};
// Texts in characters the label model holds (GBK): simplified and
// traditional hanzi, accented Latin, Cyrillic, Greek, kana, full-width
// forms, symbols.
const TextRow kTexts[] = {
    {"hanzi", "条码標籤香"}, {"Latin accents", "àéü Banana"}, {"Cyrillic", "Привет"}, {"Greek", "ΑΒΓαβγ"},
    {"kana", "かなカナ"},    {"full-width", "ＡＢＣ１２３"},  {"symbols", "℃±×"},
};
const int kRotations[] = {0, 90, 180, 270};

// One cell per face and style, the text at the cell's centre (0.01 mm).
constexpr float kCell = 3400, kMargin = 300;
constexpr int kColumns = int(std::size(kStyles));
constexpr float kLabelWidth = kMargin * 2 + kCell * kColumns;
constexpr float kLabelHeight = kMargin * 2 + kCell * float(std::size(kFaces));

using Cell = test::LabelCell;
Cell cellOf(int face, int style) { return test::gridCell(kMargin, kCell, style, face); }

document::LabelDocument tableLabel(const TextRow& row, int rotation) {
  document::LabelDocument label = test::tableSheetLabel(kLabelWidth, kLabelHeight);
  for (int f = 0; f < int(std::size(kFaces)); ++f)
    for (int s = 0; s < kColumns; ++s) {
      const Cell c = cellOf(f, s);
      const float middle = (c.x1 + c.x2) / 2, centre = (c.y1 + c.y2) / 2;
      // A turned text runs along its box's height.
      const float along = 1200, across = 250;
      const bool quarterTurn = rotation % 180 != 0;
      const float halfWidth = quarterTurn ? across : along, halfHeight = quarterTurn ? along : across;
      document::LayerEntry entry =
          test::textObject(platform::gbk(row.utf8), middle - halfWidth, centre - halfHeight,
                           middle + halfWidth, centre + halfHeight);
      document::TextSettings& text = entry.object.text();
      text.font.face = platform::gbk(kFaces[f]);
      text.font.size = text.fontSize = 9;
      text.font.bold = kStyles[s].bold ? 1 : 0;
      text.font.italic = kStyles[s].italic ? 1 : 0;
      text.rotation = rotation;
      label.objectList.push_back(entry);
    }
  label.documentOpen = 1;
  return label;
}

// Every font pdffonts lists: its type and whether it is embedded, subset
// and has a ToUnicode map.
void expectEmbeddedCidFonts(const std::string& pdf, std::set<QString>& names) {
  const QStringList lines =
      test::runTool("pdffonts", {QString::fromStdString(pdf)}).split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2) << lines.join('\n').toStdString();
  for (const QString& line : lines.mid(2)) {
    SCOPED_TRACE(line.toStdString());
    const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 7);
    // A TrueType face's characters in simple fonts, the rest in CID fonts.
    EXPECT_TRUE(columns[1] == "TrueType" || line.contains("CID TrueType") || line.contains("CID Type 0C"));
    // name … emb sub uni object ID
    const qsizetype n = columns.size();
    EXPECT_EQ(columns[n - 5], "yes");
    EXPECT_EQ(columns[n - 4], "yes");
    EXPECT_EQ(columns[n - 3], "yes");
    // "ABCDEF+Name": a subset's name.
    EXPECT_EQ(columns[0].indexOf('+'), 6);
    names.insert(columns[0].mid(7));
  }
}

TEST(PdfFonts, EveryFaceStyleRotationAndTextIsAnEmbeddedFontThatReadsBackAndDrawsAsTheRasterPage) {
  QTemporaryDir dir;
  std::set<QString> fontNames;
  for (const TextRow& row : kTexts) {
    for (const int rotation : kRotations) {
      SCOPED_TRACE(std::string(row.name) + ", rotated " + std::to_string(rotation));
      document::LabelDocument vector = tableLabel(row, rotation);
      PrintRun run;
      const test::PrintedPdf printed = test::printLabelToPdf(run, vector, dir, "vector.pdf");
      ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
      if (!printed.info.ran) GTEST_SKIP() << "poppler's tools are not installed";
      expectEmbeddedCidFonts(printed.pdf, fontNames);
      const SlotPosition slot = slotPosition(run.layout(), 0, 0);
      const QImage raster = test::printedRasterPage(run, tableLabel(row, rotation), dir, kDpi);
      const QImage page = test::rasterPage(printed.pdf, 1, kDpi);
      ASSERT_FALSE(page.isNull());
      ASSERT_FALSE(raster.isNull());
      QString typed = QString::fromUtf8(row.utf8);
      typed.remove(QRegularExpression("\\s"));
      for (int f = 0; f < int(std::size(kFaces)); ++f)
        for (int s = 0; s < kColumns; ++s) {
          SCOPED_TRACE(std::string(kFaces[f]) + " " + kStyles[s].name);
          const Cell c = cellOf(f, s);
          EXPECT_EQ(test::cellText(printed.pdf, slot, c), typed);
          const QImage drawn =
              test::cropMm100(page, slot.x + c.x1, slot.y + c.y1, slot.x + c.x2, slot.y + c.y2, kDpi);
          const QImage expected =
              test::cropMm100(raster, slot.x + c.x1, slot.y + c.y1, slot.x + c.x2, slot.y + c.y2, kDpi);
          ASSERT_GT(test::inkOf(expected), 0);
          // The raster pages slant a synthesised italic along the other
          // axis when the text is turned by a quarter (the image layout's
          // own fault): those are compared by their ink alone, which the
          // raster pages leave a third lighter for OCR-B bold (the font
          // engine makes no bold of a fixed-pitch face).
          if (kStyles[s].italic && rotation % 180 != 0) {
            EXPECT_NEAR(double(test::inkOf(drawn)), double(test::inkOf(expected)),
                        0.35 * double(test::inkOf(expected)));
            continue;
          }
          // A stroked bold widens by parts of a pixel where the font
          // engine widens by whole ones.
          EXPECT_LE(test::differencesBeyondEdges(drawn, expected), test::inkOf(expected) / 50)
              << "ink " << test::inkOf(drawn) << " / " << test::inkOf(expected);
        }
    }
  }
  // The faces the alias table stands in with, and the Chinese fallback of
  // the Latin faces.
  for (const char* face : {"NotoSerifCJKsc-Regular", "NotoSansCJKsc-Regular", "NotoSansCJKsc-Bold",
                           "LiberationSans", "LiberationSerif-Bold", "LiberationMono-Italic", "OCRB"})
    EXPECT_TRUE(std::any_of(fontNames.begin(), fontNames.end(), [&](const QString& n) {
      return n.startsWith(face);
    })) << face;
}

// The texts of the TrueType faces (simple fonts whose glyphs are named
// after their characters) as a PDF turned into PostScript and back reads
// them: by poppler's converter, and by Ghostscript's, which CUPS's filters
// use. The CFF faces' composite fonts keep no text there (the converters
// write their glyphs by number alone).
TEST(PdfFonts, TrueTypeFacesKeepTheirTextThroughPostScript) {
  QTemporaryDir dir;
  for (const TextRow& row : {kTexts[1], kTexts[2], kTexts[3]}) {
    SCOPED_TRACE(row.name);
    document::LabelDocument label = tableLabel(row, 0);
    PrintRun printRun;
    const test::PrintedPdf printed = test::printLabelToPdf(printRun, label, dir, "vector.pdf");
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    const SlotPosition slot = slotPosition(printRun.layout(), 0, 0);
    const QString pdf = QString::fromStdString(printed.pdf);
    const QString ps = dir.filePath("page.ps"), gsPs = dir.filePath("gs.ps");
    if (test::runTool("pdftops", {pdf, ps}).startsWith("no ") ||
        test::runTool("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=ps2write", "-sOutputFile=" + gsPs, pdf})
            .startsWith("no "))
      GTEST_SKIP() << "poppler's or Ghostscript's converters are not installed";
    QString typed = QString::fromUtf8(row.utf8);
    typed.remove(QRegularExpression("\\s"));
    for (const QString& converted : {ps, gsPs}) {
      SCOPED_TRACE(converted.toStdString());
      const QString back = dir.filePath("back.pdf");
      QFile::remove(back);
      ASSERT_FALSE(test::runTool("ps2pdf", {converted, back}).startsWith("no "));
      for (int f = 0; f < int(std::size(kFaces)); ++f) {
        const std::string face = kFaces[f];
        if (face != "Arial" && face != "Times New Roman" && face != "Courier New") continue;
        for (int s = 0; s < kColumns; ++s) {
          SCOPED_TRACE(face + " " + kStyles[s].name);
          EXPECT_EQ(test::cellText(back.toStdString(), slot, cellOf(f, s)), typed);
        }
      }
    }
  }
}

// Every subset is named by its face and its glyphs: two documents that
// show different glyphs of one face name its subsets differently (a viewer
// or printer that keeps fonts by name takes neither for the other), the
// same glyphs are named alike, and two faces of one document differ.
TEST(PdfFonts, EachSubsetIsNamedByItsFaceAndGlyphs) {
  QTemporaryDir dir;
  const auto namesOf = [&](const TextRow& row, const char* file) {
    document::LabelDocument label = tableLabel(row, 0);
    PrintRun printRun;
    const test::PrintedPdf printed = test::printLabelToPdf(printRun, label, dir, file);
    EXPECT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    // The subset's name of each face ("ABCDEF+LiberationSans").
    std::map<QString, std::set<QString>> tags;
    const QStringList lines = test::runTool("pdffonts", {QString::fromStdString(printed.pdf)}).split('\n');
    for (const QString& line : lines.mid(2)) {
      const QString name = line.section(' ', 0, 0);
      if (name.indexOf('+') == 6) tags[name.mid(7)].insert(name.left(6));
    }
    return tags;
  };
  const auto hanzi = namesOf(kTexts[0], "hanzi.pdf");
  const auto again = namesOf(kTexts[0], "again.pdf");
  const auto latin = namesOf(kTexts[1], "latin.pdf");
  if (hanzi.empty()) GTEST_SKIP() << "poppler's tools are not installed";
  EXPECT_EQ(hanzi, again);
  std::set<QString> everyTag;
  size_t subsets = 0;
  for (const auto& [face, tags] : hanzi) {
    SCOPED_TRACE(face.toStdString());
    // A face's simple and composite fonts are one subset of it.
    EXPECT_EQ(tags.size(), 1u);
    everyTag.insert(tags.begin(), tags.end());
    subsets += tags.size();
    if (latin.count(face)) {
      EXPECT_NE(latin.at(face), tags);
    }
  }
  EXPECT_EQ(everyTag.size(), subsets);
}

}  // namespace
}  // namespace qb::print
