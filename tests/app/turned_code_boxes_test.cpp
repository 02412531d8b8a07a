// A label file whose two-dimensional codes stand in boxes larger than their
// symbols, as a file written elsewhere has them, and codes bound to a CSV
// file whose first record is now shorter or longer than when the label was
// saved: every symbology at 0, 90, 180 and 270 degrees. The designer opens
// it with 文件 → 打开 and prints it with 打印 and 打印到图片; `quilbar
// -Print` prints the same file. A reader finds each symbol at the same
// place on the three pages, within a pixel. Print mode laid a turned code
// out from the far corner of the box stored in the file, where the
// designer measures the box from the symbol when it opens the label: 42 to
// 72 mm apart.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <QTransform>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame/designer.h"
#include "barcode/symbology_table.h"
#include "document/label_document.h"
#include "print/layout/page_layout.h"
#include "print/run/print_mode.h"
#include "print/run/print_run.h"
#include "render/barcode/raster_surface_symbols.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;
using barcode::Symbology;

struct Symbol {
  Symbology symbology;
  std::string data;
  const char* format;  // zxing-cpp's reader; empty: none reads it (its ink is compared)
  float moduleMils;
  std::string layout = {};
};

const Symbol kSymbols[] = {
    {Symbology::QrCode, "Quilbar QR", "QRCode", 10},
    {Symbology::Gs1QrCode, "0109501101530003", "QRCode", 10, "2-14"},
    {Symbology::DataMatrix, "Quilbar Data Matrix", "DataMatrix", 10},
    {Symbology::Gs1DataMatrix, "0109501101530003", "DataMatrix", 10, "2-14"},
    {Symbology::Aztec, "Quilbar Aztec", "Aztec", 10},
    {Symbology::Pdf417, "QB PDF417", "PDF417", 10},
    // zxing-cpp has no MicroPDF417 reader, and reads MaxiCode only alone.
    {Symbology::MicroPdf417, "Quilbar", "", 10},
    {Symbology::MaxiCode, "Hexagons", "", 29.742f},
};
constexpr int kRotations[] = {0, 90, 180, 270};

// The bound codes: of the first record of the CSV file, field 1 is shorter
// now than when the label was saved, field 2 longer.
const Symbol kBound[] = {
    {Symbology::QrCode, "", "QRCode", 10},
    {Symbology::DataMatrix, "", "DataMatrix", 10},
    {Symbology::Aztec, "", "Aztec", 10},
};
struct Field {
  int number;
  const char* name;
  std::string saved, now;
};
const Field kFields[] = {
    {1, "shorter", "QB-RECORD-0001-SAVED-WITH-A-LONGER-TEXT", "QB-1"},
    {2, "longer", "QB-2", "QB-RECORD-0002-NOW-LONGER-THAN-SAVED"},
};

// Modules of 10 mils are 3 dots at 300 dpi. Cells of 30 mm, six across; a box of the file is 26 mm square (a
// MaxiCode, 28 mm across, stands out of it at its centre).
constexpr float kCell = 3000, kBox = 2600, kMargin = 500;
constexpr int kAcross = 6;
constexpr float kCellReach = 100;
// Pixels of white round a symbol that the reader is given.
constexpr int kReadMargin = 40;
constexpr int kReaderSlack = 2;

QRect cellOf(size_t i) {
  return QRect(int(kMargin + float(i % kAcross) * kCell), int(kMargin + float(i / kAcross) * kCell),
               int(kBox), int(kBox));
}

struct Placed {
  std::string what;
  int rotation;
  const char* format;
  std::string reads;  // what the reader reads from it as printed
};

document::LayerEntry codeIn(const Symbol& s, const std::string& data, size_t cell, int rotation) {
  const QRect box = cellOf(cell);
  document::LayerEntry entry =
      print::test::codeObject(s.symbology, data, float(box.left()), float(box.top()),
                              float(box.left()) + kBox, float(box.top()) + kBox, s.moduleMils);
  entry.object.code2d().rotation = rotation;
  entry.object.code2d().gs1Layout = s.layout;
  entry.object.code2d().textSettings.show = 0;
  return entry;
}

// The box the designer measured for `data` when the label was saved.
void savedBoxFor(document::LayerEntry& entry, const std::string& data) {
  auto& c = entry.object.code2d();
  const std::optional<render::EncodedSymbol> symbol = render::encodeCode2D(c, data);
  ASSERT_TRUE(symbol);
  float w = 0, h = 0;
  ASSERT_TRUE(render::measureSymbolExtent(*symbol, c.moduleSize * 2.54f, c.rotation, w, h));
  entry.object.points[1] = {entry.object.points[0].x + w, entry.object.points[0].y + h};
}

document::LabelDocument turnedCodesLabel(std::vector<Placed>& placed) {
  document::LabelDocument label = print::test::sampleSheetLabel(1);
  label.labelPage.width = 186;
  label.labelPage.height = 280;
  label.labelSettings.printPageNumbers = 0;
  label.labelSettings.cutLineStyle = 0;
  label.labelSettings.topMargin = 5;
  label.labelSettings.leftMargin = 5;
  label.objectList.clear();
  for (const Symbol& s : kSymbols)
    for (int rotation : kRotations) {
      label.objectList.push_back(codeIn(s, s.data, placed.size(), rotation));
      placed.push_back(
          {std::string(barcode::findSymbologyRow(s.symbology)->utf8Name) + " at " + std::to_string(rotation),
           rotation, s.format, s.data});
    }
  for (const Symbol& s : kBound)
    for (const Field& f : kFields)
      for (int rotation : {90, 180, 270}) {
        document::LayerEntry entry = codeIn(s, f.saved, placed.size(), rotation);
        savedBoxFor(entry, f.saved);
        print::test::bindToField(entry, "records", f.number);
        entry.object.code2d().source.fieldName = f.name;
        label.objectList.push_back(entry);
        placed.push_back({std::string(barcode::findSymbologyRow(s.symbology)->utf8Name) + " bound to " +
                              f.name + " at " + std::to_string(rotation),
                          rotation, s.format, f.now});
      }
  // The source by its path beside the label, its first record as it was.
  document::LayerEntry source = print::test::csvSourceObject("records", "records.csv", 1);
  source.object.dataSource().fieldNames.clear();
  for (const Field& f : kFields) {
    source.object.dataSource().fieldNames.push_back(f.name);
    source.object.dataSource().sampleValues.push_back(f.saved);
  }
  label.objectList.push_back(source);
  return label;
}

// What a page shows of code `i`: its cell with a margin, in the page's pixels.
QRect cellOnPage(const print::SlotPosition& slot, size_t i) {
  const double scale = kPrintedDpi / 2540.0;
  const QRect cell = cellOf(i);
  // A millimetre round the box: a MaxiCode, wider than its box, reaches
  // two into the gap below it.
  const float reach = kCellReach;
  return QRect(QPoint(int((slot.x + float(cell.left()) - reach) * scale),
                      int((slot.y + float(cell.top()) - reach) * scale)),
               QPoint(int((slot.x + float(cell.right()) + reach) * scale),
                      int((slot.y + float(cell.bottom()) + reach) * scale)));
}

// The part `area` of `image`, white where it reaches past the image.
QImage onWhite(const QImage& image, const QRect& area) {
  QImage out(area.size(), QImage::Format_Grayscale8);
  out.fill(Qt::white);
  QPainter(&out).drawImage(QPoint(0, 0), image, area);
  return out;
}

class TurnedCodeBoxesTest : public StartedDesignerTest {};

TEST_F(TurnedCodeBoxesTest, PrintModeLaysEveryCodeWhereThePrintButtonAndTheImagesDo) {
  QImageReader::setAllocationLimit(0);
  std::vector<Placed> placed;
  document::LabelDocument label = turnedCodesLabel(placed);
  if (HasFatalFailure()) return;
  std::ofstream(program->folder() / "records.csv") << kFields[0].now << ',' << kFields[1].now << "\r\n";
  openLabel(label, "turned codes.qbx");
  const fs::path file = program->folder() / "turned codes.qbx";

  const std::vector<fs::path> pdfs = printFromMenu(*program);
  ASSERT_EQ(pdfs.size(), 1u);
  const QImage button = readPrintedPage(pdfs[0]).page;
  if (button.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const print::SlotPosition slot = print::slotPosition(app::programDesigner().printRun().layout(), 0, 0);
  const QImage images = firstPagePrintedToImages(*program).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_FALSE(images.isNull());

  PrintModeProgram printMode{QB_QUILBAR_PROGRAM};
  const ProgramRun run = printMode.printMode(file.string());
  ASSERT_EQ(run.exitCode, print::kPrintedExit) << run.standardError.toStdString();
  const QStringList printed = printedTo(run);
  ASSERT_EQ(printed.size(), 1);
  const QImage script = print::test::rasterPage(printed.front().toStdString(), 1, kPrintedDpi);
  ASSERT_FALSE(script.isNull());

  struct Page {
    const char* name;
    const QImage& image;
  };
  const Page pages[] = {{"打印", button}, {"打印到图片", images}, {"-Print", script}};
  // Under QB_SCREENSHOTS the label file, its records and the three pages.
  if (const char* shots = std::getenv("QB_SCREENSHOTS")) {
    for (const char* name : {"turned codes.qbx", "records.csv"})
      fs::copy_file(program->folder() / name, fs::path(shots) / name, fs::copy_options::overwrite_existing);
    const char* files[] = {"turned_button.png", "turned_images.png", "turned_print_mode.png"};
    for (size_t k = 0; k < std::size(pages); ++k) pages[k].image.save(QString("%1/%2").arg(shots, files[k]));
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    SCOPED_TRACE(p.what);
    const QRect cell = cellOnPage(slot, i);
    std::vector<QRect> ink;
    std::vector<std::vector<QPoint>> corners;
    for (const Page& page : pages) {
      SCOPED_TRACE(page.name);
      const QImage part = page.image.copy(cell);
      ink.push_back(inkExtent(part));
      ASSERT_FALSE(ink.back().isEmpty()) << "no symbol in its cell";
      if (*p.format == '\0') continue;
      // The reader is given the cell turned upright, the symbol in a
      // margin of a few modules.
      const QImage upright =
          p.rotation == 180 ? part.mirrored(true, true) : part.transformed(QTransform().rotate(-p.rotation));
      const QRect around = inkExtent(upright).adjusted(-kReadMargin, -kReadMargin, kReadMargin, kReadMargin);
      test::Decoded decoded = decodeAs(onWhite(upright, around), p.format);
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.bytes, p.reads);
      for (QPoint& corner : decoded.corners) corner += around.topLeft();
      corners.push_back(decoded.corners);
    }
    for (size_t k = 1; k < std::size(pages); ++k) {
      SCOPED_TRACE(std::string(pages[k].name) + " against " + pages[0].name);
      EXPECT_NEAR(ink[k].left(), ink[0].left(), 1);
      EXPECT_NEAR(ink[k].top(), ink[0].top(), 1);
      EXPECT_NEAR(ink[k].right(), ink[0].right(), 1);
      EXPECT_NEAR(ink[k].bottom(), ink[0].bottom(), 1);
      if (corners.size() != std::size(pages)) continue;
      // Where the reader puts a corner is its estimate (an Aztec Code's
      // from its bullseye): it moves by a pixel more with the rasteriser.
      for (size_t c = 0; c < corners[0].size(); ++c) {
        EXPECT_NEAR(corners[k][c].x(), corners[0][c].x(), kReaderSlack) << "corner " << c;
        EXPECT_NEAR(corners[k][c].y(), corners[0][c].y(), kReaderSlack) << "corner " << c;
      }
    }
  }
}

}  // namespace
}  // namespace qb::apptest
