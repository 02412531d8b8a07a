// Every two-dimensional symbology printed to the built-in PDF printer,
// rasterised at 300 dpi and decoded back to its data.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "barcode/twod/two_d_symbologies.h"
#include "platform/print/printer.h"
#include "print/run/print_command.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

struct Row {
  int line;
  barcode::Symbology symbology;
  std::string data;
  const char* format;
  std::string expected;  // contained in the decoded text
  std::string layout = {};
  float moduleMils = 20;
  // Far corner of the read-back crop in 0.01 mm inside the label: the
  // Aztec, Data Matrix and MaxiCode readers look for the symbol around the
  // middle of the image.
  float cropTo = 2200;
  // The MaxiCode bullseye is placed from the middle of the box: its box is
  // the symbol's, 30 E + 29 G wide and 33 P - 32 D high.
  float boxWidth = 5200, boxHeight = 3200;
};

document::LabelDocument labelOf(const Row& r) {
  document::LabelDocument doc = test::sampleSheetLabel(1);
  document::LayerEntry entry =
      test::codeObject(r.symbology, r.data, 400, 400, 400 + r.boxWidth, 400 + r.boxHeight, r.moduleMils);
  entry.object.code2d().gs1Layout = r.layout;
  doc.objectList = {entry};
  return doc;
}

TEST(PrintTwoDCodes, EverySymbologyDecodesFromThePrintedPage) {
  const Row rows[] = {
      {__LINE__, barcode::Symbology::QrCode, "Quilbar QR", "QRCode", "Quilbar QR"},
      {__LINE__, barcode::Symbology::DataMatrix, "Quilbar Data Matrix", "DataMatrix", "Quilbar Data Matrix"},
      {__LINE__, barcode::Symbology::Gs1DataMatrix, "0109501101530003", "DataMatrix", "0109501101530003",
       "2-14"},
      {__LINE__, barcode::Symbology::Aztec, "Quilbar Aztec", "Aztec", "Quilbar Aztec"},
      {__LINE__, barcode::Symbology::Pdf417, "Quilbar PDF417", "PDF417", "Quilbar PDF417", {}, 20, 5900},
      {__LINE__,
       barcode::Symbology::MaxiCode,
       "Hexagons on the page",
       "MaxiCode",
       "Hexagons on the page",
       {},
       29.742f,
       3500,
       2813,
       2676},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    QTemporaryDir dir;
    document::LabelDocument doc = labelOf(r);
    const std::string pdf = dir.filePath("code.pdf").toStdString();
    PrintCommandOptions options;
    options.printerName = platform::gdi::kBuiltInPdfPrinter;
    options.pdfFile = pdf;
    render::DesignContext design{doc};
    PrintRun run;
    const PrintCommandResult result = runPrintCommand(run, design, options);
    ASSERT_TRUE(result.printed) << result.refusal << result.job.error;
    if (!test::pdfInfo(pdf).ran) GTEST_SKIP() << "pdfinfo is not installed";
    const QImage page = test::rasterPage(pdf, 1);
    ASSERT_FALSE(page.isNull()) << "pdftoppm failed";
    const SlotPosition p = slotPosition(run.layout(), 0, 0);
    const QImage label = test::cropMm100(page, p.x + 200, p.y + 200, p.x + r.cropTo, p.y + r.cropTo);
    const ::qb::test::Decoded decoded = ::qb::test::decodeImage(
        label, {.format = r.format, .pure = r.symbology == barcode::Symbology::MaxiCode, .characterSet = {}});
    EXPECT_TRUE(decoded.ok) << decoded.error;
    EXPECT_NE(decoded.text.find(r.expected), std::string::npos) << decoded.text;
  }
}

// A shown caption is printed against the symbol, not against the larger box
// the object was given, and turns with the symbol; the code still decodes.
TEST(PrintTwoDCodes, CaptionsPrintBesideTheSymbol) {
  const std::string text = "QB caption";
  struct Row {
    int line;
    barcode::Symbology symbology;
    int rotation;
    const char* format;
    // Where the caption must be and where nothing is, 0.01 mm in the label.
    float ink[4];
    float blank[4];
  } rows[] = {
      // 21 modules of 20 mils: the symbol spans 400..1467.
      {__LINE__, barcode::Symbology::QrCode, 0, "QRCode", {400, 1470, 1467, 1900}, {300, 1950, 5800, 3900}},
      // Turned a quarter clockwise, "below" is left of the symbol.
      {__LINE__, barcode::Symbology::QrCode, 90, "QRCode", {20, 400, 395, 1467}, {300, 1500, 5800, 3900}},
      // A quarter anticlockwise, "below" is right of the symbol (16 or fewer
      // modules: 400..1213 at most), not right of the box (3400).
      {__LINE__,
       barcode::Symbology::DataMatrix,
       270,
       "DataMatrix",
       {1230, 400, 1700, 1213},
       {2000, 300, 5800, 3900}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("row at line " + std::to_string(r.line));
    QTemporaryDir dir;
    document::LabelDocument doc =
        labelOf({r.line, r.symbology, text, r.format, text, {}, 20, 2200, 3000, 3000});
    auto& c = doc.objectList[0].object.code2d();
    c.rotation = r.rotation;
    c.textSettings.show = 1;
    c.textSettings.background = static_cast<std::int32_t>(0xFF000000u);
    c.textSettings.font.face = "Arial";
    c.textSettings.font.size = 10;
    c.textSettings.verticalOffset = 0.3f;
    PrintRun run;
    const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir);
    ASSERT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
    if (!printed.info.ran) GTEST_SKIP() << "pdfinfo is not installed";
    const QImage page = test::rasterPage(printed.pdf, 1);
    ASSERT_FALSE(page.isNull()) << "pdftoppm failed";
    const SlotPosition p = slotPosition(run.layout(), 0, 0);
    EXPECT_GT(test::darkShare(page, p.x + r.ink[0], p.y + r.ink[1], p.x + r.ink[2], p.y + r.ink[3]), 0.02);
    EXPECT_EQ(test::darkShare(page, p.x + r.blank[0], p.y + r.blank[1], p.x + r.blank[2], p.y + r.blank[3]),
              0.0);
    const QImage label = test::cropMm100(page, p.x + 200, p.y + 200, p.x + 2200, p.y + 2200);
    const ::qb::test::Decoded decoded =
        ::qb::test::decodeImage(label, {.format = r.format, .characterSet = {}});
    EXPECT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.text, text);
  }
}

// MicroPDF417 cannot be read back by the decoder: its modules must at least
// be on the page, inside the object's box.
TEST(PrintTwoDCodes, MicroPdf417PrintsItsModules) {
  QTemporaryDir dir;
  document::LabelDocument doc =
      labelOf({__LINE__, barcode::Symbology::MicroPdf417, "MicroPDF417 text", "", ""});
  const std::string pdf = dir.filePath("micro.pdf").toStdString();
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = pdf;
  render::DesignContext design{doc};
  PrintRun run;
  ASSERT_TRUE(runPrintCommand(run, design, options).printed);
  const QImage page = test::rasterPage(pdf, 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const SlotPosition p = slotPosition(run.layout(), 0, 0);
  EXPECT_GT(test::darkShare(page, p.x + 400, p.y + 400, p.x + 1400, p.y + 1000), 0.2);
  EXPECT_EQ(test::darkShare(page, p.x + 100, p.y + 100, p.x + 350, p.y + 350), 0.0);
}

}  // namespace
}  // namespace qb::print
