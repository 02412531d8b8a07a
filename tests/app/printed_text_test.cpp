// Text prints as the canvas shows it: a label written as other programs
// write it (font records of width 0, no character set or precision bytes)
// opened in the started designer, with a table of faces (Chinese, Latin, one
// that is not installed, none) and widths (the face's own, the text tool's
// fit, narrow, wide) over Chinese, Latin, digits, full-width text and a CSV
// field, printed from the window, with -Print and to images (BMP): every
// character is drawn where the canvas draws it (no empty box, nothing
// dropped), the PDF says every character, and the Chinese fallback of a
// Latin face is the interface language's (SC in 简体中文, TC in 繁体中文).
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/print_windows/print_service.h"
#include "app/shell/ui_language.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_command.h"
#include "print/run/print_run.h"
#include "support/hb_glyphs.h"
#include "support/pdf_cells.h"
#include "support/pdf_glyphs.h"
#include "support/pdf_info.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"
#include "support/source_window_script.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace document = qb::document;
namespace fs = std::filesystem;
namespace ptest = qb::print::test;

namespace qb::apptest {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* const kFaces[] = {"宋体", "黑体", "Arial", "Times New Roman", "Quilbar 无此字体", ""};

struct TextRow {
  const char* name;
  const char* utf8;
  bool fromCsv;  // the text is field 1 of the label's CSV source
  // Colour glyphs: the PDF draws their pictures in their colours, the
  // image may draw them lighter; any pixel not white is ink.
  bool colour = false;
};
// Grey pixels darker than this are ink; for colour glyphs anything not
// white is.
int inkLevel(const TextRow& row) { return row.colour ? 250 : 128; }
const TextRow kTexts[] = {
    {"hanzi", "香蕉 橙子 西瓜 直骨", false}, {"Latin", "Banana Orange", false},
    {"digits", "6901234567892", false},      {"full-width", "ＡＢＣ　１２３", false},
    {"CSV field", "香蕉 Banana 橙子", true},
};

// The widths of the table, 0.01 mm of average character width; the text
// tool's fit is found by drawing a text.
struct WidthColumn {
  const char* name;
  std::int32_t width;
};

// Each object's band on the label, 0.01 mm: faces down, widths across.
// The first column holds the short lines (the face's own width, narrow),
// the second the long ones: a width is a Chinese face's half-width cell,
// so the text tool's fit and the wide width draw its hanzi two widths
// wide, lines of up to 76 mm.
constexpr float kLabelWidth = 150, kLabelHeight = 90;  // mm
constexpr float kBandHeight = 650, kLeft = 300, kTop = 300;
constexpr float kColumnWidths[] = {4000, 9500};
constexpr int kColumns = int(std::size(kColumnWidths));

struct Band {
  float x1, y1, x2, y2;
};
Band bandOf(int index) {
  const int column = index % kColumns;
  const float x = kLeft + (column == 0 ? 0 : kColumnWidths[0]),
              y = kTop + float(index / kColumns) * kBandHeight;
  return {x, y, x + kColumnWidths[column] - 200, y + kBandHeight};
}

document::LabelDocument tableLabel(const TextRow& row, const std::vector<WidthColumn>& widths,
                                   const fs::path& csv, int records = 1) {
  document::LabelDocument label = ptest::sampleSheetLabel(1);
  label.labelPage.width = kLabelWidth;
  label.labelPage.height = kLabelHeight;
  label.labelSettings.printPageNumbers = 0;
  label.labelSettings.cutLineStyle = 0;
  label.objectList.clear();
  const std::string source = platform::gbk("数据源1");
  if (row.fromCsv) {
    document::LayerEntry csvSource = ptest::csvSourceObject(source, csv.string(), records);
    // The first record, kept in the file for the canvas as the source
    // window keeps it.
    csvSource.object.dataSource().sampleValues = {platform::gbk(row.utf8), "1"};
    label.objectList.push_back(csvSource);
  }
  int index = 0;
  for (const char* face : kFaces) {
    for (const WidthColumn& width : widths) {
      const Band band = bandOf(index++);
      document::LayerEntry entry = ptest::textObject(row.fromCsv ? std::string() : platform::gbk(row.utf8),
                                                     band.x1, band.y1 + 100, band.x1 + 3000, band.y1 + 500);
      entry.name = platform::gbk("文字") + std::to_string(index);
      document::TextSettings& text = entry.object.text();
      text.font.face = platform::gbk(face);
      text.font.size = text.fontSize = 9;
      // As other programs write it: the width alone, no face details.
      text.characterWidth = width.width;
      text.faceDetails = {};
      if (row.fromCsv) ptest::bindToField(entry, source, 1);
      label.objectList.push_back(entry);
    }
  }
  label.documentOpen = 1;
  return label;
}

// Where the ink of a band lies, in mm from the band's left edge, and how
// much of the band it covers.
struct Ink {
  double left = 0, right = 0, share = 0;
  bool any = false;
};

Ink inkOf(const QImage& band, double mmPerPixel) {
  const QImage grey = band.convertToFormat(QImage::Format_Grayscale8);
  Ink ink;
  long dark = 0;
  int first = grey.width(), last = -1;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (line[x] < 128) {
        ++dark;
        first = std::min(first, x);
        last = std::max(last, x);
      }
  }
  ink.any = last >= 0;
  ink.left = first * mmPerPixel;
  ink.right = (last + 1) * mmPerPixel;
  ink.share = double(dark) / (double(grey.width()) * grey.height());
  return ink;
}

class PrintedTextTest : public StartedDesignerTest {
 protected:
  // The width the text tool gives a text it fits to the box dragged for it.
  std::int32_t fittedWidth() {
    chooseTool(10);
    drag(at(500, 500), at(3000, 1200));
    EXPECT_EQ(objects(), 1);
    const std::int32_t fitted = objects() == 1 ? last().text().characterWidth : 0;
    EXPECT_NE(fitted, 0);
    return fitted;
  }
  std::vector<WidthColumn> widthColumns(std::int32_t fitted) {
    return {{"own", 0}, {"fitted", fitted}, {"narrow", 60}, {"wide", 320}};
  }

  // The CSV file of the field rows.
  fs::path writeCsv(const char* utf8) {
    const fs::path csv = program->folder() / "fruit.csv";
    std::ofstream(csv, std::ios::binary) << utf8 << ",1\r\n";
    return csv;
  }

  // The label printed by the program run from a script, as a user's
  // script runs it: quilbar -Print, without a display.
  fs::path printedByScript(const fs::path& label) {
    const std::vector<fs::path> before = pdfsWritten();
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const fs::path runtime = program->home().string() + "-script";
    fs::create_directories(runtime);
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    script.setProcessEnvironment(environment);
    script.start(QString::fromUtf8(QB_QUILBAR_PROGRAM), {"-Print", QString::fromStdString(label.string())});
    EXPECT_TRUE(script.waitForFinished(120000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    for (const fs::path& pdf : pdfsWritten())
      if (std::find(before.begin(), before.end(), pdf) == before.end()) return pdf;
    return {};
  }
  // The print button of the toolbar, on the built-in PDF printer.
  std::vector<fs::path> printedFromToolbar() {
    const std::vector<fs::path> before = pdfsWritten();
    app::setFramePrinter(platform::gdi::kBuiltInPdfPrinter);
    app::commands().run(app::Command::runPrintButton);
    QApplication::processEvents();
    app::setFramePrinter({});
    std::vector<fs::path> written;
    for (const fs::path& pdf : pdfsWritten())
      if (std::find(before.begin(), before.end(), pdf) == before.end()) written.push_back(pdf);
    return written;
  }
  std::vector<fs::path> pdfsWritten() {
    std::vector<fs::path> all;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(print::pdfFolder(), ec))
      if (entry.path().extension() == ".pdf") all.push_back(entry.path());
    return all;
  }

  // Every band of the label on `page` (at kPrintedDpi) holds the ink the
  // canvas shows in it; `slackPerCharacter` (mm) is what the end of a text
  // laid out at another resolution may move by with each character.
  void expectDrawnAsShown(const QImage& page, const std::vector<WidthColumn>& widths,
                          double slackPerCharacter = 0, int characters = 0) {
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const QImage canvas = shown();
    const double canvasMm = unitsPerPixel() / 100;
    const int bands = int(std::size(kFaces) * widths.size());
    for (int i = 0; i < bands; ++i) {
      const WidthColumn& width = widths[size_t(i) % widths.size()];
      SCOPED_TRACE(std::string(kFaces[size_t(i) / widths.size()]) + " width " + width.name);
      const Band b = bandOf(i);
      const QPoint from = at(b.x1, b.y1), to = at(b.x2, b.y2);
      ASSERT_TRUE(canvas.rect().contains(QRect(from, to)));
      const Ink onCanvas = inkOf(canvas.copy(QRect(from, to)), canvasMm);
      const Ink onPage = inkOf(
          ptest::cropMm100(page, slot.x + b.x1, slot.y + b.y1, slot.x + b.x2, slot.y + b.y2, kPrintedDpi),
          25.4 / kPrintedDpi);
      ASSERT_TRUE(onCanvas.any);
      ASSERT_TRUE(onPage.any);
      // A character left out or drawn elsewhere moves the ink's ends by a
      // character; the canvas's pixels are a quarter of a millimetre.
      const double near = 0.4 + canvasMm;
      EXPECT_NEAR(onPage.left, onCanvas.left, near);
      EXPECT_NEAR(onPage.right, onCanvas.right, near + slackPerCharacter * characters);
      // An empty box has the ink of its outline, not of the character. The
      // canvas's strokes are at least a pixel wide: a narrow text's
      // characters are solid there.
      if (std::string(width.name) == "narrow") continue;
      EXPECT_GT(onPage.share, onCanvas.share * 0.4);
      EXPECT_LT(onPage.share, onCanvas.share * 2.0);
    }
  }

  // The printed PDF shows what the canvas shows, and says every character
  // typed, once per object.
  void expectPrintedAsShown(const fs::path& pdf, const TextRow& row, const std::vector<WidthColumn>& widths,
                            const char* how) {
    SCOPED_TRACE(how);
    ASSERT_FALSE(pdf.empty());
    const PrintedPage printed = readPrintedPage(pdf);
    if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    expectDrawnAsShown(printed.page, widths);
    const QString text = QString::fromStdString(printed.text);
    const int objects = int(std::size(kFaces) * widths.size());
    for (QChar c : u(row.utf8)) {
      if (c.isSpace()) continue;
      const int perObject = int(u(row.utf8).count(c));
      EXPECT_GE(text.count(c), perObject * objects) << QString(c).toStdString() << " in " << printed.text;
    }
  }

  // Every page of `pdf` holds the label as its first page does, and the
  // first page's label is drawn as the canvas shows it; the text of every
  // record is there.
  void expectEveryPageAsTheFirst(const fs::path& pdf, const TextRow& row,
                                 const std::vector<WidthColumn>& widths, int records, const char* how) {
    SCOPED_TRACE(how);
    ASSERT_FALSE(pdf.empty());
    const PrintedPage first = readPrintedPage(pdf);
    if (first.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    expectDrawnAsShown(first.page, widths);
    const int bands = int(std::size(kFaces) * widths.size());
    int pages = 1;
    for (;; ++pages) {
      const QImage page = print::test::rasterPage(pdf.string(), pages + 1, kPrintedDpi);
      if (page.isNull()) break;
      SCOPED_TRACE("page " + std::to_string(pages + 1));
      for (int i = 0; i < bands; ++i) EXPECT_EQ(bandDifference(first.page, page, i), 0) << "band " << i;
    }
    // More pages than a job drawn on one thread has.
    EXPECT_GT(pages, 4);
    const QString text = QString::fromStdString(first.text);
    for (QChar c : u(row.utf8)) {
      if (c.isSpace()) continue;
      EXPECT_GE(text.count(c), int(u(row.utf8).count(c)) * bands * records) << QString(c).toStdString();
    }
  }

  QImage printedToImages() { return firstPagePrintedToImages(*program); }

  // Pixels of the label's band `index` that differ between two pages of it.
  static long bandDifference(const QImage& one, const QImage& other, int index) {
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const Band b = bandOf(index);
    const auto crop = [&](const QImage& page) {
      return ptest::cropMm100(page, slot.x + b.x1, slot.y + b.y1, slot.x + b.x2, slot.y + b.y2, kPrintedDpi)
          .convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage a = crop(one), c = crop(other);
    long differ = 0;
    for (int y = 0; y < std::min(a.height(), c.height()); ++y)
      for (int x = 0; x < std::min(a.width(), c.width()); ++x)
        differ += (a.constScanLine(y)[x] < 128) != (c.constScanLine(y)[x] < 128);
    return differ;
  }
};

TEST_F(PrintedTextTest, EveryCharacterPrintsWhereTheCanvasShowsIt) {
  const std::vector<WidthColumn> widths = widthColumns(fittedWidth());
  for (const TextRow& row : kTexts) {
    SCOPED_TRACE(row.name);
    const fs::path csv = writeCsv(row.utf8);
    // The printed label is let go without saving it.
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    openLabel(tableLabel(row, widths, csv), (std::string(row.name) + ".qbx").c_str());
    const fs::path label = doc().currentFilePath;
    QApplication::processEvents();
    if (const char* shots = std::getenv("QB_SCREENSHOTS"))
      shown().save(QString("%1/printed_text_%2.png").arg(shots, row.name));

    const std::vector<fs::path> fromWindow = printFromMenu(*program);
    ASSERT_EQ(fromWindow.size(), 1u);
    expectPrintedAsShown(fromWindow[0], row, widths, "printed from the window");
    expectPrintedAsShown(printedByScript(label), row, widths, "printed with -Print");
    {
      SCOPED_TRACE("printed to images");
      const QImage image = printedToImages();
      ASSERT_FALSE(image.isNull());
      // The images' own text layout places each character at whole pixels
      // of 300 dpi where the canvas has pixels of 96 dpi.
      expectDrawnAsShown(image, widths, unitsPerPixel() / 100 / 2, int(u(row.utf8).size()));
    }
    for (const fs::path& pdf : pdfsWritten()) fs::remove(pdf);
  }
}

// A job of many pages is drawn by the page workers, each with fonts of its
// own: every page prints every face and width as the first one does, and the
// first as the canvas shows it.
TEST_F(PrintedTextTest, EveryPageOfALongJobPrintsEveryFaceAsTheCanvasShowsIt) {
  const std::vector<WidthColumn> widths = widthColumns(fittedWidth());
  const TextRow& row = kTexts[std::size(kTexts) - 1];
  ASSERT_TRUE(row.fromCsv);
  constexpr int kRecords = 24;
  const fs::path csv = program->folder() / "fruit.csv";
  {
    std::ofstream out(csv, std::ios::binary);
    for (int i = 1; i <= kRecords; ++i) out << row.utf8 << "," << i << "\r\n";
  }
  if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
  openLabel(tableLabel(row, widths, csv, kRecords), "long.qbx");
  const fs::path label = doc().currentFilePath;
  const std::vector<fs::path> fromWindow = printFromMenu(*program);
  ASSERT_EQ(fromWindow.size(), 1u);
  expectEveryPageAsTheFirst(fromWindow[0], row, widths, kRecords, "printed from the window");
  expectEveryPageAsTheFirst(printedByScript(label), row, widths, kRecords, "printed with -Print");
}

TEST_F(PrintedTextTest, InTraditionalChineseTheFallbackIsTheTraditionalFont) {
  const std::vector<WidthColumn> widths = widthColumns(fittedWidth());
  dialogs().answerMessage(platform::MessageAnswer::No);  // the drawn text is not kept
  const TextRow& row = kTexts[0];
  openLabel(tableLabel(row, widths, {}), "table.qbx");
  const fs::path label = doc().currentFilePath;
  const std::vector<fs::path> inSimplified = printedFromToolbar();
  ASSERT_EQ(inSimplified.size(), 1u);
  // The canvas draws the Latin faces' hanzi again in the Traditional forms
  // (直 and 骨 differ) as soon as the language is switched.
  const QImage simplified = shown();
  app::switchUiLanguage(1);
  QApplication::processEvents();
  EXPECT_TRUE(shown() != simplified) << "the canvas was not drawn again";
  const std::vector<fs::path> fromWindow = printedFromToolbar();
  ASSERT_EQ(fromWindow.size(), 1u);
  expectPrintedAsShown(fromWindow[0], row, widths, "printed from the window");
  // The script's run takes the language the user chose.
  const fs::path scripted = printedByScript(label);
  expectPrintedAsShown(scripted, row, widths, "printed with -Print");
  // Which font drew the hanzi, seen in their forms: the Latin faces' change
  // with the language, the Chinese faces' (and the default face's) draw
  // them themselves and stay.
  const QImage before = readPrintedPage(inSimplified[0]).page;
  if (before.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  for (const fs::path& pdf : {fromWindow[0], scripted}) {
    const QImage after = readPrintedPage(pdf).page;
    for (size_t i = 0; i < std::size(kFaces) * widths.size(); ++i) {
      const std::string face = kFaces[i / widths.size()];
      SCOPED_TRACE(face + " width " + widths[i % widths.size()].name);
      const bool latin = face == "Arial" || face == "Times New Roman";
      if (latin)
        EXPECT_GT(bandDifference(before, after, int(i)), 20);
      else
        EXPECT_EQ(bandDifference(before, after, int(i)), 0);
    }
  }
}

// The page's own texts, a header and the page number with its words, in a
// Latin face: their hanzi come from the same fallback.
TEST_F(PrintedTextTest, HeaderAndPageNumberTextsPrintEveryCharacter) {
  document::LabelDocument label = tableLabel(kTexts[1], {{"own", 0}}, {});
  document::LabelSettings& settings = label.labelSettings;
  settings.printHeader = 1;
  settings.header.kind = static_cast<std::int32_t>(document::HeaderKind::Text);
  settings.header.text = platform::gbk("香蕉 Banana 橙子");
  settings.header.font.face = "Arial";
  settings.header.font.size = 12;
  settings.printPageNumbers = 1;
  settings.pageNumbers.headText = platform::gbk("第");
  settings.pageNumbers.tailText = platform::gbk("页 直骨");
  settings.pageNumbers.font.face = "Arial";
  settings.pageNumbers.font.size = 12;
  openLabel(label, "header.qbx");
  const fs::path scripted = printedByScript(doc().currentFilePath);
  ASSERT_FALSE(scripted.empty());
  const PrintedPage printed = readPrintedPage(scripted);
  if (printed.text.empty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* expected : {"香蕉 Banana 橙子", "第1页 直骨"})
    EXPECT_NE(printed.text.find(expected), std::string::npos) << expected << " in " << printed.text;
}

// The wider table: faces (a face not installed among them) × widths (the
// face's own, the text tool's fit) × styles × rotations over the scripts a
// label holds, one label per text. Each style meets each rotation in every
// face, a Latin square over the cells of a face's row.
const char* const kTableFaces[] = {
    "宋体", "黑体", "楷体", "Arial", "Times New Roman", "Courier New", "OCR-B 10 BT", "Quilbar 无此字体"};
struct StyleColumn {
  const char* name;
  bool bold, italic, underline, strikeOut;
};
const StyleColumn kStyleColumns[] = {
    {"bold", true, false, false, false},
    {"italic", false, true, false, false},
    {"underline", false, false, true, false},
    {"strike-out", false, false, false, true},
};
const int kRotations[] = {0, 90, 180, 270};
const TextRow kScriptTexts[] = {
    {"hanzi", "条码標籤", false},
    {"Latin with accents", "Café Müller", false},
    {"Cyrillic", "Жёлтый", false},
    {"Greek", "αβγΩ λμ", false},
    {"kana and full-width", "かなカナＡＢ１２", false},
    {"symbols", "℃ ± × ≒", false},
    // Characters GBK cannot hold, which the model keeps in GB18030's four
    // bytes: a box's share of them is that of two characters.
    {"Latin beyond GBK", "Größe çø", false},
    {"hangul", "한국어 라벨", false},
    {"emoji", "OK 😀", false},
    {"combining marks", "Cafe\u0301 e\u0301", false},
};
// A square cell per object, 0.01 mm; the label holds 8 × 8 of them. A
// fitted text fills an area of 16 mm.
constexpr float kCell = 2400, kCellMargin = 200, kFittedArea = 1600;
constexpr int kCellColumns = 8;

struct TableCell {
  int face, width, style, rotation;
};
std::vector<TableCell> tableCells() {
  std::vector<TableCell> cells;
  for (int face = 0; face < int(std::size(kTableFaces)); ++face)
    for (int width = 0; width < 2; ++width)
      for (int style = 0; style < int(std::size(kStyleColumns)); ++style)
        cells.push_back({face, width, style, kRotations[(style + face + width) % 4]});
  return cells;
}
Band cellBand(int index) {
  const float x = kLeft + float(index % kCellColumns) * kCell, y = kTop + float(index / kCellColumns) * kCell;
  return {x, y, x + kCell - kCellMargin, y + kCell - kCellMargin};
}

// With `csv`, every cell shows field 1 of that file's first record.
document::LabelDocument scriptTableLabel(const char* utf8, const fs::path& csv = {}) {
  document::LabelDocument label = ptest::sampleSheetLabel(1);
  label.labelPage.width = 200;
  label.labelPage.height = 200;
  label.labelSettings.printPageNumbers = 0;
  label.labelSettings.cutLineStyle = 0;
  label.objectList.clear();
  const std::string source = platform::gbk("数据源1");
  if (!csv.empty()) {
    document::LayerEntry csvSource = ptest::csvSourceObject(source, csv.string(), 1);
    csvSource.object.dataSource().sampleValues = {platform::gbk(utf8), "1"};
    label.objectList.push_back(csvSource);
  }
  const std::vector<TableCell> cells = tableCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const TableCell& cell = cells[i];
    const Band b = cellBand(int(i));
    // The text starts at the cell's corner its rotation starts from.
    const bool along = cell.rotation == 0 || cell.rotation == 180;
    document::LayerEntry entry =
        along ? ptest::textObject(platform::gbk(utf8), b.x1, b.y1, b.x1 + 1500, b.y1 + 450)
              : ptest::textObject(platform::gbk(utf8), b.x1, b.y1, b.x1 + 450, b.y1 + 1500);
    entry.name = platform::gbk("文字") + std::to_string(i + 1);
    document::TextSettings& text = entry.object.text();
    text.font.face = platform::gbk(kTableFaces[cell.face]);
    text.font.size = text.fontSize = 9;
    const StyleColumn& style = kStyleColumns[cell.style];
    text.font.bold = style.bold;
    text.font.italic = style.italic;
    text.font.underline = style.underline;
    text.font.strikeOut = style.strikeOut;
    text.rotation = cell.rotation;
    // Fitted: the characters narrowed until the text fills its area (as
    // the width lock 缩小字宽 does), so that every text keeps to its cell.
    if (cell.width != 0) {
      text.widthLock = 2;
      text.areaWidth = kFittedArea;
      text.areaWidthSet = 1;
    }
    text.faceDetails = {};
    if (!csv.empty()) {
      text.text.clear();
      ptest::bindToField(entry, source, 1);
    }
    label.objectList.push_back(entry);
  }
  label.documentOpen = 1;
  return label;
}

// The dark pixels of a cell of a page at kPrintedDpi.
QImage cellOf(const QImage& page, const print::SlotPosition& slot, int index) {
  const Band b = cellBand(index);
  return ptest::cropMm100(page, slot.x + b.x1, slot.y + b.y1, slot.x + b.x2, slot.y + b.y2, kPrintedDpi)
      .convertToFormat(QImage::Format_Grayscale8);
}

bool darkAt(const QImage& grey, int x, int y, int level = 128) {
  return x >= 0 && y >= 0 && x < grey.width() && y < grey.height() && grey.constScanLine(y)[x] < level;
}

// Whether the pixel lies within `reach` pixels of where `grey`'s ink
// changes (an edge of a glyph or a line).
bool nearAnEdge(const QImage& grey, int x, int y, int reach, int level) {
  const bool here = darkAt(grey, x, y, level);
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (darkAt(grey, x + dx, y + dy, level) != here) return true;
  return false;
}

struct InkAgreement {
  long ink = 0;    // dark pixels of the first
  long apart = 0;  // pixels that differ away from every edge
};

// Two drawings of one cell agree when every pixel where they differ lies
// on an edge of the ink of either (the two place glyphs at whole pixels of
// their own resolutions).
InkAgreement agreementOf(const QImage& one, const QImage& other, int level = 128) {
  InkAgreement a;
  const int w = std::min(one.width(), other.width()), h = std::min(one.height(), other.height());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool d1 = darkAt(one, x, y, level), d2 = darkAt(other, x, y, level);
      a.ink += d1;
      if (d1 != d2 && !nearAnEdge(one, x, y, 2, level) && !nearAnEdge(other, x, y, 2, level)) ++a.apart;
    }
  return a;
}

class PrintedScriptsTest : public PrintedTextTest {
 protected:
  // Every cell of the PDF page and of the image holds the same ink but
  // at its edges, and the PDF says every character of every cell.
  void expectAsTheImage(const fs::path& pdf, const QImage& image, const char* utf8, const char* how) {
    SCOPED_TRACE(how);
    expectInkAsTheImage(pdf, image);
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const std::vector<TableCell> cells = tableCells();
    // Each cell's words, as a reader finds them, say its text.
    const std::vector<QString> said = wordsByCell(pdf, slot);
    if (said.empty()) GTEST_SKIP() << "pdftotext is not installed";
    // Read back composed: a letter and its mark as the one character
    // the page draws.
    QString typed = u(utf8).normalized(QString::NormalizationForm_C);
    typed.remove(u' ');
    for (size_t i = 0; i < cells.size(); ++i)
      EXPECT_EQ(said[i].normalized(QString::NormalizationForm_C).toStdString(), typed.toStdString())
          << "cell " << i + 1 << ": " << kTableFaces[cells[i].face]
          << (cells[i].width ? " fitted " : " own width ") << kStyleColumns[cells[i].style].name << " "
          << cells[i].rotation << "°";
  }

  // Every cell of the PDF page and of the image holds the same ink but
  // at its edges.
  void expectInkAsTheImage(const fs::path& pdf, const QImage& image, int level = 128) {
    ASSERT_FALSE(pdf.empty());
    const PrintedPage printed = readPrintedPage(pdf);
    if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const std::vector<TableCell> cells = tableCells();
    for (size_t i = 0; i < cells.size(); ++i) {
      const TableCell& c = cells[i];
      SCOPED_TRACE(std::string(kTableFaces[c.face]) + (c.width ? " fitted " : " own width ") +
                   kStyleColumns[c.style].name + " " + std::to_string(c.rotation) + "°");
      const QImage onPage = cellOf(printed.page, slot, int(i)), inImage = cellOf(image, slot, int(i));
      const InkAgreement a = agreementOf(onPage, inImage, level);
      ASSERT_GT(a.ink, 0);
      EXPECT_LE(a.apart, a.ink / 50 + 4) << "of " << a.ink << " dark pixels";
    }
  }

  // Every word of every cell, read back from the PDF's content and fonts,
  // shows hb-shape's glyphs for the word in the font the PDF names.
  void expectHarfBuzzGlyphsInEveryCell(const fs::path& pdf, const char* utf8) {
    if (!qb::test::harfBuzzShaperRuns()) return;
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const qb::test::ShownPage page = qb::test::shownPage(pdf.string());
    const double height = qb::test::pdfInfo(pdf.string()).height;
    const QStringList words = u(utf8).split(' ', Qt::SkipEmptyParts);
    const std::vector<TableCell> cells = tableCells();
    std::vector<QStringList> met(cells.size());
    constexpr double kMm100PerPoint = 2540.0 / 72.0;
    for (const std::vector<const qb::test::ShownGlyph*>& shown : qb::test::wordsOf(page.glyphs)) {
      const QPointF at = shown.front()->origin;
      const double x = at.x() * kMm100PerPoint - slot.x, y = (height - at.y()) * kMm100PerPoint - slot.y;
      // A line may start a little before its box: half the margin between
      // two cells tells them apart.
      const int index = int(std::floor((y - kTop + kCellMargin / 2) / kCell)) * kCellColumns +
                        int(std::floor((x - kLeft + kCellMargin / 2) / kCell));
      ASSERT_TRUE(index >= 0 && index < int(cells.size())) << "a word outside the cells";
      const TableCell& c = cells[size_t(index)];
      SCOPED_TRACE("cell " + std::to_string(index + 1) + ": " + kTableFaces[c.face] +
                   (c.width ? " fitted " : " own width ") + kStyleColumns[c.style].name + " " +
                   std::to_string(c.rotation) + "°, " + shown.front()->font);
      const QString* word = qb::test::wordSaidBy(shown, words);
      ASSERT_NE(word, nullptr) << "the glyphs do not say a word of the text";
      met[size_t(index)] << *word;
      qb::test::expectHarfBuzzGlyphs(shown, *word, page.pictures, kPrintedDpi);
    }
    for (size_t i = 0; i < cells.size(); ++i)
      for (const QString& w : words)
        EXPECT_TRUE(met[i].contains(w)) << "cell " << i + 1 << " shows no " << w.toStdString();
  }

  // The words pdftotext reads in each cell, joined in the order they stand
  // along the cell's rotated line; empty when it cannot be run. The reader
  // takes a gap of about an em for one between columns, and orders the
  // columns of a turned line down the page rather than along the line: a
  // text narrowed and spread over its box (a Latin face's Greek from the
  // CJK fallback, each character two bytes' share of the box) has such
  // gaps between its words.
  static std::vector<QString> wordsByCell(const fs::path& pdf, const print::SlotPosition& slot) {
    std::vector<int> rotations;
    for (const TableCell& cell : tableCells()) rotations.push_back(cell.rotation);
    return wordsByCell(pdf, slot, rotations);
  }
  // The same of cells turned by `rotations`, one a cell.
  static std::vector<QString> wordsByCell(const fs::path& pdf, const print::SlotPosition& slot,
                                          const std::vector<int>& rotations) {
    QProcess reader;
    reader.start("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
    if (!reader.waitForStarted() || !reader.waitForFinished()) return {};
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    std::vector<std::vector<std::pair<double, QString>>> words(rotations.size());
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    constexpr double kMm100PerPoint = 2540.0 / 72.0;
    for (auto m = word.globalMatch(html); m.hasNext();) {
      const QRegularExpressionMatch w = m.next();
      const double x = (w.captured(1).toDouble() + w.captured(3).toDouble()) / 2 * kMm100PerPoint - slot.x;
      const double y = (w.captured(2).toDouble() + w.captured(4).toDouble()) / 2 * kMm100PerPoint - slot.y;
      const int column = int((x - kLeft) / kCell), row = int((y - kTop) / kCell);
      const int index = row * kCellColumns + column;
      if (x < kLeft || y < kTop || column >= kCellColumns || index >= int(rotations.size())) continue;
      QString text = w.captured(5);
      text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
      // How far along its line the word stands (the page's y runs down).
      const double angle = rotations[size_t(index)] * std::numbers::pi / 180;
      words[size_t(index)].emplace_back(x * std::cos(angle) + y * std::sin(angle), text);
    }
    std::vector<QString> cells(rotations.size());
    for (size_t i = 0; i < rotations.size(); ++i) {
      std::stable_sort(words[i].begin(), words[i].end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& word : words[i]) cells[i] += word.second;
    }
    return cells;
  }
};

TEST_F(PrintedScriptsTest, EveryScriptStyleAndRotationPrintsTheSameInEveryOutput) {
  for (const TextRow& row : kScriptTexts) {
    SCOPED_TRACE(row.name);
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    openLabel(scriptTableLabel(row.utf8), ("scripts " + std::string(row.name) + ".qbx").c_str());
    const fs::path label = doc().currentFilePath;
    QApplication::processEvents();
    if (const char* shots = std::getenv("QB_SCREENSHOTS"))
      shown().save(QString("%1/printed_scripts_%2.png").arg(shots, row.name));
    const QImage image = printedToImages();
    ASSERT_FALSE(image.isNull());
    const std::vector<fs::path> fromWindow = printFromMenu(*program);
    ASSERT_EQ(fromWindow.size(), 1u);
    expectAsTheImage(fromWindow[0], image, row.utf8, "printed from the window");
    expectAsTheImage(printedByScript(label), image, row.utf8, "printed with -Print");
    for (const fs::path& pdf : pdfsWritten()) fs::remove(pdf);
  }
}

// Scripts that are shaped: Uyghur and Arabic joined and right to left,
// Tibetan stacks, Mongolian joined, Thai marks, Devanagari conjuncts,
// hangul from conjoining jamo, emoji joined by ZWJ, a skin tone and a flag,
// each beside Chinese or Latin, in every face of the table (the Chinese and
// Latin faces draw them from the fonts installed for them), at the face's
// own width and fitted, in every style and quarter turn, from the label
// file and from a UTF-8 CSV, printed from the window, with -Print and to
// images: the PDF and the image draw the same ink but at its edges, each
// word of the text reads back from the PDF in the order it was typed, and
// the glyphs the PDF shows are hb-shape's for the font it names and the
// word, in order, where hb-shape places them (hb_glyphs.h).
// Short enough for a cell at the face's own width.
const TextRow kShapedScripts[] = {
    {"Uyghur", "ئۇيغۇر 疆", false},
    {"Arabic", "مرحبا AB", false},
    {"Tibetan", "བོད་ 藏", false},
    {"Mongolian", "ᠮᠣᠩᠭᠣᠯ 蒙", false},
    {"Thai", "ภาษา 泰", false},
    {"Devanagari", "हिन्दी क्ष", false},
    {"hangul jamo", "\u1112\u1161\u11AB\u1100\u1173\u11AF 韩", false},
    {"emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD \U0001F1E8\U0001F1F3 中", false,
     true},
    {"Uyghur from a CSV", "ئۇيغۇر 疆", true},
    {"Devanagari from a CSV", "हिन्दी क्ष", true},
};

TEST_F(PrintedScriptsTest, ShapedScriptsPrintJoinedInEveryOutputAndReadBackAsTyped) {
  for (const TextRow& row : kShapedScripts) {
    SCOPED_TRACE(row.name);
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    const fs::path csv = row.fromCsv ? writeCsv(row.utf8) : fs::path();
    openLabel(scriptTableLabel(row.utf8, csv), ("shaped " + std::string(row.name) + ".qbx").c_str());
    const fs::path label = doc().currentFilePath;
    QApplication::processEvents();
    if (const char* shots = std::getenv("QB_SCREENSHOTS"))
      shown().save(QString("%1/shaped_scripts_%2.png").arg(shots, row.name));
    const QImage image = printedToImages();
    ASSERT_FALSE(image.isNull());
    const std::vector<fs::path> fromWindow = printFromMenu(*program);
    ASSERT_EQ(fromWindow.size(), 1u);
    for (const auto& [pdf, how] : {std::pair{fromWindow[0], "printed from the window"},
                                   std::pair{printedByScript(label), "printed with -Print"}}) {
      SCOPED_TRACE(how);
      expectInkAsTheImage(pdf, image, inkLevel(row));
      expectHarfBuzzGlyphsInEveryCell(pdf, row.utf8);
      const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
      // The reader's text of each cell alone, which it puts in the order
      // typed (its word boxes keep a right-to-left word as drawn); it
      // crops a line turned upside down or upward by other rules, so the
      // cells at 0° and 90° are read (every face and width has some).
      QString typed = u(row.utf8);
      typed.remove(u' ');
      const std::vector<TableCell> cells = tableCells();
      for (int i = 0; i < int(cells.size()); ++i) {
        if (cells[size_t(i)].rotation != 0 && cells[size_t(i)].rotation != 90) continue;
        const Band b = cellBand(i);
        EXPECT_EQ(ptest::cellText(pdf.string(), slot, {b.x1, b.y1, b.x2, b.y2}).toStdString(),
                  typed.toStdString())
            << "cell " << i + 1;
      }
    }
    for (const fs::path& pdf : pdfsWritten()) fs::remove(pdf);
  }
}

// Decomposed text (a letter, then its combining mark, as macOS and many
// databases write it) next to the same text without its marks, in faces
// whose marks differ (a CJK face's full-width marks, Latin faces' marks of
// no advance) at every quarter turn: the mark lies over its letter, so that
// the ink reaches no further along the line than the letters' own, in the
// PDF and in 打印到图片 alike, and the two draw the same ink; a mark with no
// precomposed form, one after a space and an enclosing one keep their ink
// too. The PDF reads back the letters with their marks.
const char* const kMarkFaces[] = {"宋体", "黑体", "Arial", "楷体"};
struct MarkRow {
  const char* name;
  const char* decomposed;
  const char* bare;          // the same letters without their marks
  bool withinLetter = true;  // an enclosing mark reaches beyond its letter
};
const MarkRow kMarkTexts[] = {
    {"acute", "Cafe\u0301", "Cafe"},
    {"diaeresis", "a\u0308bc", "abc"},
    {"tilde", "n\u0303o", "no"},
    {"cedilla", "c\u0327a", "ca"},
    // Last in their texts: a mark drawn after its letter reaches past the
    // letters' ink. (A reader takes a mark of its own word for one at the
    // mark's origin: two letters before it keep that after their middle.)
    {"no precomposed form", "xyq\u0301", "xyq"},
    {"overlay", "ba\u0337", "ba"},
    {"after a space", "a \u0301b", "a b"},
    {"enclosing", "A\u20DDb", "Ab", false},
};
const int kMarkRotations[] = {0, 90, 180, 270};
struct MarkCell {
  int text, face;
  bool bare;
};
std::vector<MarkCell> markCells() {
  std::vector<MarkCell> cells;
  for (int text = 0; text < int(std::size(kMarkTexts)); ++text)
    for (int face = 0; face < int(std::size(kMarkFaces)); ++face)
      for (const bool bare : {false, true}) cells.push_back({text, face, bare});
  return cells;
}

bool runsAlongX(int rotation) { return rotation == 0 || rotation == 180; }

// The text of cell `index`, typed in `face` at `size` points, turned by
// `rotation`, in a box of `along` by `across` (0.01 mm) from the cell's
// corner.
document::LayerEntry cellText(int index, const char* utf8, const char* face, int size, int rotation,
                              float along, float across) {
  const Band b = cellBand(index);
  document::LayerEntry entry =
      runsAlongX(rotation) ? ptest::textObject(platform::gbk(utf8), b.x1, b.y1, b.x1 + along, b.y1 + across)
                           : ptest::textObject(platform::gbk(utf8), b.x1, b.y1, b.x1 + across, b.y1 + along);
  entry.name = platform::gbk("文字") + std::to_string(index + 1);
  document::TextSettings& text = entry.object.text();
  text.font.face = platform::gbk(face);
  text.font.size = text.fontSize = size;
  text.rotation = rotation;
  text.faceDetails = {};
  return entry;
}

// One label a rotation: every cell of the table turned by `rotation`.
document::LabelDocument markTableLabel(int rotation) {
  document::LabelDocument label = scriptTableLabel("");
  label.objectList.clear();
  const std::vector<MarkCell> cells = markCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const MarkRow& row = kMarkTexts[cells[i].text];
    // Boxes tall enough for a mark above the letters and a cedilla below.
    label.objectList.push_back(cellText(int(i), cells[i].bare ? row.bare : row.decomposed,
                                        kMarkFaces[cells[i].face], 12, rotation, 1500, 800));
  }
  label.documentOpen = 1;
  return label;
}

// The first and last pixel of ink along a cell's line (columns at 0° and
// 180°, rows at 90° and 270°); {0, -1} without ink.
std::pair<int, int> inkAlong(const QImage& grey, int rotation) {
  const bool across = runsAlongX(rotation);
  const int n = across ? grey.width() : grey.height(), m = across ? grey.height() : grey.width();
  int first = -1, last = -1;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j)
      if (across ? darkAt(grey, i, j) : darkAt(grey, j, i)) {
        if (first < 0) first = i;
        last = i;
        break;
      }
  return first < 0 ? std::pair{0, -1} : std::pair{first, last};
}

long darkPixels(const QImage& grey) {
  long dark = 0;
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) dark += darkAt(grey, x, y);
  return dark;
}

class PrintedMarksTest : public PrintedScriptsTest {
 protected:
  // Every decomposed cell's ink spans its letters' (within the edge
  // pixels of a mark's overhang) and differs from theirs (the marks).
  void expectMarksOverTheirLetters(const QImage& page, int rotation, const char* how) {
    SCOPED_TRACE(how);
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const std::vector<MarkCell> cells = markCells();
    for (size_t i = 0; i < cells.size(); i += 2) {
      const MarkCell& c = cells[i];
      const MarkRow& row = kMarkTexts[c.text];
      SCOPED_TRACE(std::string(row.name) + " in " + kMarkFaces[c.face]);
      const QImage marked = cellOf(page, slot, int(i)), bare = cellOf(page, slot, int(i + 1));
      const auto [markedFirst, markedLast] = inkAlong(marked, rotation);
      const auto [bareFirst, bareLast] = inkAlong(bare, rotation);
      ASSERT_GT(bareLast, bareFirst);
      // At 300 dpi a mark that stood after its letter with an advance of
      // its own would reach a third of an em (about 16 pixels) further.
      constexpr int kOverhang = 4;
      if (row.withinLetter) {
        EXPECT_GE(markedFirst, bareFirst - kOverhang) << "the mark stands before its letter";
        EXPECT_LE(markedLast, bareLast + kOverhang) << "the mark stands after its letter";
      }
      EXPECT_GT(darkPixels(marked), darkPixels(bare) + 10) << "the mark is not drawn";
    }
  }
};

TEST_F(PrintedMarksTest, CombiningMarksLieOverTheirLettersInEveryOutputAndRotation) {
  for (const int rotation : kMarkRotations) {
    SCOPED_TRACE(std::to_string(rotation) + "°");
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    openLabel(markTableLabel(rotation), ("marks " + std::to_string(rotation) + ".qbx").c_str());
    const QImage image = printedToImages();
    ASSERT_FALSE(image.isNull());
    expectMarksOverTheirLetters(image, rotation, "打印到图片");
    const std::vector<fs::path> fromWindow = printFromMenu(*program);
    ASSERT_EQ(fromWindow.size(), 1u);
    const PrintedPage printed = readPrintedPage(fromWindow[0]);
    if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    expectMarksOverTheirLetters(printed.page, rotation, "the PDF");
    const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
    const std::vector<MarkCell> cells = markCells();
    // The image draws each cell as the PDF does: a mark the image drops
    // differs away from every edge.
    for (size_t i = 0; i < cells.size(); ++i) {
      const QImage onPage = cellOf(printed.page, slot, int(i)), inImage = cellOf(image, slot, int(i));
      const InkAgreement a = agreementOf(onPage, inImage);
      EXPECT_LE(a.apart, a.ink / 50 + 4)
          << kMarkTexts[cells[i].text].name << " in " << kMarkFaces[cells[i].face]
          << (cells[i].bare ? " without marks" : "") << ": of " << a.ink << " dark pixels";
    }
    const std::vector<QString> said =
        wordsByCell(fromWindow[0], slot, std::vector<int>(cells.size(), rotation));
    if (said.empty()) GTEST_SKIP() << "pdftotext is not installed";
    for (size_t i = 0; i < cells.size(); ++i) {
      const MarkRow& row = kMarkTexts[cells[i].text];
      // The reader's words carry no spaces.
      QString typed = u(cells[i].bare ? row.bare : row.decomposed);
      typed.remove(u' ');
      EXPECT_EQ(said[i].normalized(QString::NormalizationForm_C).toStdString(),
                typed.normalized(QString::NormalizationForm_C).toStdString())
          << "cell " << i + 1;
    }
    for (const fs::path& pdf : pdfsWritten()) fs::remove(pdf);
  }
}

// A paragraph of Chinese from a data field wraps between hanzi: every line
// but the last fills most of the box, and the text reads back whole.
TEST_F(PrintedScriptsTest, ChineseParagraphFillsItsLines) {
  const char* const paragraph =
      "条码标签打印软件，支持多种条码和二维码，数据库连接，批量打印与序列号，适用于生产线与仓库管理。"
      "123。条码标签打印软件，Barcode 标签设计与打印。";
  const fs::path csv = writeCsv(paragraph);
  document::LabelDocument label = ptest::sampleSheetLabel(1);
  label.labelSettings.printPageNumbers = 0;
  label.labelSettings.cutLineStyle = 0;
  label.objectList.clear();
  const std::string source = platform::gbk("数据源1");
  document::LayerEntry csvSource = ptest::csvSourceObject(source, csv.string(), 1);
  csvSource.object.dataSource().sampleValues = {platform::gbk(paragraph), "1"};
  label.objectList.push_back(csvSource);
  document::LayerEntry entry = ptest::textObject({}, 300, 300, 5300, 3300);
  entry.object.setKind(document::ObjectType::Paragraph);
  entry.name = platform::gbk("段落1");
  document::ParagraphSettings& p = entry.object.paragraph();
  p.font.face = platform::gbk("宋体");
  p.font.size = 10;
  p.backgroundColour = document::kNoColour;
  p.contentMode = static_cast<int>(document::ParagraphContentMode::SourceField);
  p.source.sourceName = source;
  p.source.fieldNumber = 1;
  label.objectList.push_back(entry);
  label.documentOpen = 1;
  if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
  openLabel(label, "paragraph.qbx");
  const fs::path pdf = printedByScript(doc().currentFilePath);
  ASSERT_FALSE(pdf.empty());
  const PrintedPage printed = readPrintedPage(pdf);
  if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
  // The lines of ink, top to bottom: where each ends. A line breaks only
  // where the next hanzi would not fit (a closing mark takes the hanzi
  // before it along, a Latin word goes whole), so every line but the last
  // is nearly full.
  const QImage box =
      ptest::cropMm100(printed.page, slot.x + 300, slot.y + 300, slot.x + 5300, slot.y + 6000, kPrintedDpi)
          .convertToFormat(QImage::Format_Grayscale8);
  std::vector<int> ends;
  bool inLine = false;
  int end = -1;
  for (int y = 0; y < box.height(); ++y) {
    int last = -1;
    for (int x = 0; x < box.width(); ++x)
      if (box.constScanLine(y)[x] < 128) last = x;
    if (last >= 0) {
      inLine = true;
      end = std::max(end, last);
    } else if (inLine) {
      ends.push_back(end);
      inLine = false;
      end = -1;
    }
  }
  ASSERT_GE(ends.size(), 3u);
  const double boxPixels = 5000 / 2540.0 * kPrintedDpi;
  double filled = 0;
  for (size_t i = 0; i + 1 < ends.size(); ++i) {
    EXPECT_GT(ends[i], boxPixels * 0.8) << "line " << i + 1 << " ends at " << ends[i] << " of " << boxPixels;
    EXPECT_LE(ends[i], boxPixels + 2) << "line " << i + 1;
    filled += ends[i] / boxPixels;
  }
  EXPECT_GT(filled / double(ends.size() - 1), 0.9);
  QString read = QString::fromStdString(printed.text);
  read.remove(QRegularExpression("\\s"));
  QString typed = u(paragraph);
  typed.remove(QRegularExpression("\\s"));
  EXPECT_EQ(read, typed);
}

}  // namespace
}  // namespace qb::apptest
