// Two-dimensional codes on printed pages: every kind of grid symbol at the
// four rotations and at module sizes of whole and of uneven printer dots,
// printed to the built-in PDF printer once as vector pages and once as
// raster pages. Read back at the printer's resolution, each symbol decodes
// to its data from both, and the vector page covers exactly the pixels the
// raster page fills over every symbol (colours, a transparent background
// and the label's shaped clip included).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>

#include "barcode/twod/two_d_symbologies.h"
#include "platform/settings.h"
#include "platform/settings_table.h"
#include "print/run/print_command.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/print_to_pdf.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

constexpr int kDpi = 300;
// A 254 x 254 mm sheet is 3,000 dots across at 300 dpi: the raster page's
// picture lands on the read-back pixels one to one.
constexpr float kPaper = 254, kLabel = 240;
// The four symbols, one per rotation, each in a box of a quarter of the
// label with the symbol's corner 30 mm in from the label's (an elliptic
// label's edge crosses the symbols).
constexpr float kBox = 9000, kInset = 3000;
struct Turn {
  int rotation;
  float x1, y1;  // the box's corner, 0.01 mm inside the label
};
constexpr std::array<Turn, 4> kTurns = {{{0, kInset, kInset},
                                         {90, kInset + kBox, kInset},
                                         {180, kInset + kBox, kInset + kBox},
                                         {270, kInset, kInset + kBox}}};

struct Kind {
  int line;
  barcode::Symbology symbology;
  std::string data;
  const char* format;  // zxing-cpp's name; empty when it cannot read the kind
  std::string layout = {};
};

struct Look {
  const char* name;
  float mils;
  std::uint32_t colour = 0;
  std::uint32_t background = 0xFFFFFF;
  int labelShape = 0;  // 1: an ellipse that cuts the symbols at its edge
  bool decodes = true;
};

document::LabelDocument sheetOf(const Kind& k, const Look& look) {
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelPage = test::labelOf(kLabel, kLabel);
  doc.labelPage.shape = look.labelShape;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  doc.labelPage.texture = 1;
  auto& s = doc.labelSettings;
  s.paperWidth = s.paperHeight = kPaper;
  s.topMargin = s.leftMargin = 5;
  s.printPageNumbers = 0;
  s.cutLineStyle = 0;
  doc.objectList.clear();
  for (size_t i = 0; i < kTurns.size(); ++i) {
    const Turn& t = kTurns[i];
    document::LayerEntry entry = test::qrObject(k.data, t.x1, t.y1, t.x1 + kBox, t.y1 + kBox);
    auto& c = entry.object.code2d();
    c.symbology = k.symbology;
    c.rotation = t.rotation;
    c.moduleSize = look.mils;
    c.moduleColour = static_cast<std::int32_t>(look.colour);
    c.backgroundColour = static_cast<std::int32_t>(look.background);
    c.gs1Layout = k.layout;
    c.pdf417 = {2, -1, -1, 3, 0};
    c.microPdf417.aspect = 2;
    c.dataMatrix.size = -1;
    c.aztec.errorLevel = 2;
    entry.name += std::to_string(i);
    doc.objectList.push_back(entry);
  }
  return doc;
}

// `[Print] Pages` for the life of the object.
class PageOutput {
 public:
  explicit PageOutput(const char* value) { platform::storeSetting(platform::setting::kPageOutput, value); }
  ~PageOutput() { platform::storeSettingDefault(platform::setting::kPageOutput); }
};

QImage printedPage(PrintRun& run, const Kind& k, const Look& look, const QTemporaryDir& dir,
                   const char* drawing) {
  const PageOutput output(drawing);
  document::LabelDocument doc = sheetOf(k, look);
  const test::PrintedPdf printed = test::printLabelToPdf(run, doc, dir, std::string(drawing) + ".pdf");
  EXPECT_TRUE(printed.result.printed) << printed.result.refusal << printed.result.job.error;
  return test::rasterPageInColour(printed.pdf, 1, kDpi);
}

// Pixels of a box (0.01 mm on the sheet) dark on one page and light on the
// other, a pixel being dark below half its brightness.
int differingPixels(const QImage& a, const QImage& b, double x1, double y1, double x2, double y2) {
  const auto px = [](double v) { return static_cast<int>(v * kDpi / 2540.0); };
  int differing = 0;
  for (int y = px(y1); y < px(y2); ++y)
    for (int x = px(x1); x < px(x2); ++x)
      differing += (qGray(a.pixel(x, y)) < 128) != (qGray(b.pixel(x, y)) < 128);
  return differing;
}

// The dark pixels of a box (0.01 mm on the sheet) with a quiet zone around
// them, in grey: the readers look for a symbol around an image's middle.
QImage symbolCrop(const QImage& page, double x1, double y1, double x2, double y2) {
  const auto px = [](double v) { return static_cast<int>(v * kDpi / 2540.0); };
  QRect dark;
  for (int y = px(y1); y < px(y2); ++y)
    for (int x = px(x1); x < px(x2); ++x)
      if (qGray(page.pixel(x, y)) < 128) dark |= QRect(x, y, 1, 1);
  constexpr int kQuiet = 40;
  return page.copy(dark.adjusted(-kQuiet, -kQuiet, kQuiet, kQuiet))
      .convertToFormat(QImage::Format_Grayscale8);
}

// The share of a box's dark pixels whose blue outweighs red and green.
double blueShare(const QImage& page, double x1, double y1, double x2, double y2) {
  const auto px = [](double v) { return static_cast<int>(v * kDpi / 2540.0); };
  int dark = 0, blue = 0;
  for (int y = px(y1); y < px(y2); ++y)
    for (int x = px(x1); x < px(x2); ++x) {
      const QRgb p = page.pixel(x, y);
      if (qGray(p) >= 128) continue;
      ++dark;
      blue += qBlue(p) > qRed(p) + qGreen(p);
    }
  return dark ? static_cast<double>(blue) / dark : 0.0;
}

TEST(PrintCodeModuleGrids, VectorPagesCoverTheRasterPagesModulesAndDecode) {
  const Kind kinds[] = {
      {__LINE__, barcode::Symbology::QrCode, "Quilbar grid QR 0123456789", "QRCode"},
      {__LINE__, barcode::Symbology::DataMatrix, "Quilbar Data Matrix", "DataMatrix"},
      {__LINE__, barcode::Symbology::Gs1DataMatrix, "0109501101530003", "DataMatrix", "2-14"},
      {__LINE__, barcode::Symbology::Aztec, "Quilbar Aztec", "Aztec"},
      {__LINE__, barcode::Symbology::Pdf417, "Quilbar PDF417", "PDF417"},
      {__LINE__, barcode::Symbology::MicroPdf417, "MicroPDF417 text", ""},
  };
  const Look looks[] = {
      {"20 mils: six dots a module", 20},
      {"15 mils: modules of four and five dots", 15},
      {"blue without a background, cut by an elliptic label", 13, 0xB00000, 0xFF000000u, 1, false},
  };
  for (const Kind& k : kinds)
    for (const Look& look : looks) {
      SCOPED_TRACE("kind at line " + std::to_string(k.line) + ", " + look.name);
      QTemporaryDir dir;
      PrintRun run;
      const QImage vector = printedPage(run, k, look, dir, "vector");
      const QImage raster = printedPage(run, k, look, dir, "raster");
      if (vector.isNull() || raster.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
      ASSERT_EQ(vector.size(), raster.size());
      const SlotPosition label = slotPosition(run.layout(), 0, 0);
      for (const Turn& t : kTurns) {
        SCOPED_TRACE("rotated " + std::to_string(t.rotation));
        const double x1 = label.x + t.x1, y1 = label.y + t.y1, x2 = x1 + kBox, y2 = y1 + kBox;
        EXPECT_EQ(differingPixels(vector, raster, x1, y1, x2, y2), 0);
        if (look.colour != 0) {
          EXPECT_GT(blueShare(vector, x1, y1, x2, y2), 0.99);
        }
        if (!look.decodes || *k.format == '\0') continue;
        for (const QImage* page : {&vector, &raster}) {
          const QImage crop = symbolCrop(*page, x1, y1, x2, y2);
          const ::qb::test::Decoded decoded =
              ::qb::test::decodeImage(crop, {.format = k.format, .characterSet = {}});
          EXPECT_TRUE(decoded.ok) << (page == &vector ? "vector: " : "raster: ") << decoded.error;
          EXPECT_NE(decoded.text.find(k.data), std::string::npos) << decoded.text;
        }
      }
    }
}

}  // namespace
}  // namespace qb::print
