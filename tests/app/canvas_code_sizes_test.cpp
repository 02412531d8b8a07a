// Two-dimensional codes of a label opened with 文件 → 打开 show on the
// canvas at the size they print: for every symbology, at the zooms of the
// list, the symbol on the canvas is as wide and as high as on the printed
// page (within a pixel and a module's rounding at the screen's pixels), and
// where a module is a pixel and a half or more the canvas's symbol reads.
// The largest Data Matrix (144 x 144 modules of 12 mils) drew 5 mm short of
// its printed 43.9 mm at 100 % while its modules were rounded to whole
// pixels, and 5 mm past it at 150 %.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/main_window_names.h"
#include "barcode/symbology.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "support/sample_labels.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

using barcode::Symbology;

struct Code {
  const char* what;
  Symbology symbology;
  std::string data;
  float moduleMils;
  const char* reader;  // zxing-cpp's format; empty where none reads it
  // From how many pixels a module the canvas's symbol is read: zxing-cpp
  // 1.4 does not find the largest Data Matrix or an Aztec Code among
  // modules of one and two pixels (three are beyond the list's zooms).
  double readsFrom = 1.5;
  int dataMatrixSize = -1;
};

// Where the code stands on its label (0.01 mm).
constexpr float kCorner = 500;

class CanvasCodeSizesTest : public StartedDesignerTest {
 protected:
  // A label just larger than the code, printed once on the built-in PDF
  // printer: the printed symbol's width and height in 0.01 mm.
  QSizeF openAndPrint(const Code& c, const std::string& fileName) {
    document::LayerEntry entry = print::test::codeObject(c.symbology, c.data, kCorner, kCorner,
                                                         kCorner + 1000, kCorner + 1000, c.moduleMils);
    entry.object.code2d().textSettings.show = 0;
    if (c.dataMatrixSize >= 0) entry.object.code2d().dataMatrix.size = c.dataMatrixSize;
    document::LabelDocument label = print::test::sampleSheetLabel(1);
    label.labelSettings.printPageNumbers = 0;
    label.labelSettings.cutLineStyle = 0;
    label.objectList = {entry};
    // The box the canvas measures when it draws the code the first time
    // is not known here: the label is large enough for the largest code.
    label.labelPage.width = label.labelPage.height = 60;
    // The print settings the last print stored are not kept.
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    openLabel(label, fileName.c_str());
    if (::testing::Test::HasFatalFailure()) return {};
    const document::LabelObject& o = object(1);
    EXPECT_EQ(o.runtimeFlag, 1) << "the code did not encode";
    const std::vector<std::filesystem::path> pdfs = printFromMenu(*program);
    EXPECT_EQ(pdfs.size(), 1u);
    if (pdfs.size() != 1) return {};
    const PrintedPage printed = readPrintedPage(pdfs[0]);
    if (printed.page.isNull()) return {};
    const QRect ink = inkExtent(printedObject(printed, 0, 0, o, kCorner / 2));
    const double unitsPerDot = 2540.0 / kPrintedDpi;
    return {ink.width() * unitsPerDot, ink.height() * unitsPerDot};
  }

  // The code's ink on the canvas, nothing selected, in pixels.
  QImage codeOnCanvas() {
    const QPoint away = at(-1500, -1500);
    moveTo(away);
    press(away);
    release(away);
    // The label but its edges: a module shown as a pixel where it prints
    // smaller makes the symbol larger than its box.
    const document::LabelPage& page = doc().labelPage;
    return shown().copy(QRect(at(100, 100), at(page.width * 100 - 100, page.height * 100 - 100)));
  }
};

TEST_F(CanvasCodeSizesTest, EverySymbologyShowsAtItsPrintedSizeAtEveryZoom) {
  const std::string letters(100, 'Q');
  const Code codes[] = {
      {"Data Matrix 144 x 144 of 12 mils", Symbology::DataMatrix, letters, 12, "DataMatrix", 3, 23},
      {"Data Matrix of the smallest square, 20 mils", Symbology::DataMatrix, "QB-DM-0001", 20, "DataMatrix"},
      {"GS1 Data Matrix, 15 mils", Symbology::Gs1DataMatrix, "0109501101530003", 15, "DataMatrix"},
      {"QR Code, 10 mils", Symbology::QrCode, "https://quilbar.example/canvas", 10, "QRCode"},
      {"GS1 QR Code, 15 mils", Symbology::Gs1QrCode, "0109501101530003", 15, "QRCode"},
      {"Aztec Code, 13 mils", Symbology::Aztec, "Quilbar canvas sizes", 13, "Aztec", 3},
      {"PDF417, 10 mils", Symbology::Pdf417, "Quilbar canvas sizes", 10, "PDF417"},
      // zxing-cpp 1.4 has no MicroPDF417 reader: its extent is checked.
      {"MicroPDF417, 12 mils", Symbology::MicroPdf417, "QB canvas", 12, ""},
  };
  int opened = 0;
  for (const Code& c : codes) {
    SCOPED_TRACE(c.what);
    pickItem(window(), app::main_window::缩放组合框, QStringLiteral("100%"));
    // A file of its own each time: the printed PDF is named after it.
    const QSizeF printed = openAndPrint(c, "code-" + std::to_string(++opened) + ".qbx");
    if (::testing::Test::HasFatalFailure()) return;
    if (printed.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    for (const char* zoom : {"75%", "100%", "150%", "200%"}) {
      SCOPED_TRACE(zoom);
      pickItem(window(), app::main_window::缩放组合框, platform::toQString(zoom));
      const QImage seen = codeOnCanvas();
      const QRect ink = inkExtent(seen);
      ASSERT_FALSE(ink.isEmpty()) << "nothing shows on the canvas";
      const double pixelsPerUnit = double(at(1000, 0).x() - at(0, 0).x()) / 1000;
      const double exactModule = c.moduleMils * 2.54 * pixelsPerUnit;
      // A module smaller than a pixel shows as a pixel.
      const double module = std::max(1.0, exactModule), scale = module / exactModule;
      // A module's edges fall on whole pixels: each end of the symbol may
      // stand a pixel off, and the printed page's own dots half a module.
      const double slack = 2 + module / 2;
      EXPECT_NEAR(ink.width(), printed.width() * pixelsPerUnit * scale, slack)
          << "shown " << ink.width() / pixelsPerUnit / 100 << " mm wide, printed " << printed.width() / 100
          << " mm";
      EXPECT_NEAR(ink.height(), printed.height() * pixelsPerUnit * scale, slack)
          << "shown " << ink.height() / pixelsPerUnit / 100 << " mm high, printed " << printed.height() / 100
          << " mm";
      if (*c.reader && module >= c.readsFrom) {
        // The symbol and a quiet zone of four modules, as a reader is shown it.
        const int quiet = int(4 * module + 1);
        const test::Decoded decoded =
            decodeAs(seen.copy(ink.adjusted(-quiet, -quiet, quiet, quiet)), c.reader);
        EXPECT_TRUE(decoded.ok) << decoded.error << " at " << module << " pixels a module";
      }
    }
  }
}

}  // namespace
}  // namespace qb::apptest
