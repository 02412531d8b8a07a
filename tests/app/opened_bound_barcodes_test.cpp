// A label whose linear barcodes are bound to a field of a CSV file beside
// it, opened with 文件 → 打开: the canvas shows each barcode with the first
// record's data, as wide as the first label prints it, whether the file
// holds no first-record row for the source (as a label written elsewhere has
// none) or one read before the CSV file changed; the first label prints that
// record, read back from the page. The canvas drew such a GS1-128 from the
// object's own data, 16 mm wide, while record 1 printed 50 mm wide.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "barcode/symbology.h"
#include "barcode/symbology_table.h"
#include "document/content_modes.h"
#include "document/label_document.h"
#include "support/sample_codes.h"
#include "support/sample_labels.h"
#include "support/started_designer.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

using barcode::Symbology;

struct Bound {
  const char* what;
  Symbology symbology;
  std::string own;      // the object's own data, what it shows unbound
  std::string first;    // record 1 of the CSV file
  std::string decoded;  // what a reader reads from record 1's symbol
  const char* reader;
};

// The box of the barcode on its 100 x 40 mm label (0.01 mm).
constexpr float kX1 = 500, kY1 = 800, kX2 = 2500, kY2 = 2800;

enum class StoredRow { None, Stale };

class OpenedBoundBarcodesTest : public StartedDesignerTest {
 protected:
  void openBound(const Bound& b, StoredRow stored, const std::string& fileName) {
    const std::filesystem::path csv = program->folder() / "records.csv";
    std::ofstream(csv) << b.first << "\r\n" << b.own << "\r\n";
    document::LayerEntry entry = print::test::eanSerialObject("", kX1, kY1, kX2, kY2);
    auto& code = entry.object.barcode();
    code = test::sampleBarcode(barcode::storedCode(b.symbology), b.own);
    code.options.moduleWidth = 12;
    code.showText = 0;
    print::test::bindToField(entry, "records", 1);
    document::LabelDocument label = print::test::sampleSheetLabel(1);
    label.labelSettings.printPageNumbers = 0;
    label.labelSettings.cutLineStyle = 0;
    label.labelPage.width = 100;
    label.labelPage.height = 40;
    // The source named by its path beside the label, as the source window keeps it.
    document::LayerEntry source = print::test::csvSourceObject("records", "records.csv", 2);
    if (stored == StoredRow::Stale) source.object.dataSource().sampleValues = {b.own};
    label.objectList = {entry, source};
    // The print settings the last print stored are not kept.
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    openLabel(label, fileName.c_str());
  }

  QImage barcodeOnCanvas() {
    const QPoint away = at(-1500, -1500);
    moveTo(away);
    press(away);
    release(away);
    // The label's width but its edges.
    return shown().copy(QRect(at(100, kY1), at(doc().labelPage.width * 100 - 100, kY2)));
  }
};

TEST_F(OpenedBoundBarcodesTest, TheCanvasShowsTheFirstRecordAsItPrints) {
  const Bound cases[] = {
      {"GS1-128 automatic", Symbology::Gs1128Auto, "0109501101530003", "010950110153000310LOT0001",
       "010950110153000310LOT0001", "Code128"},
      {"Code 128 automatic", Symbology::Code128Auto, "QB", "QB-RECORD-0001", "QB-RECORD-0001", "Code128"},
      {"Code 39", Symbology::Code39, "QB", "QB-RECORD-01", "QB-RECORD-01", "Code39"},
      {"Code 93", Symbology::Code93, "QB", "QB-RECORD-93", "QB-RECORD-93", "Code93"},
  };
  int opened = 0;
  for (const Bound& b : cases)
    for (StoredRow stored : {StoredRow::None, StoredRow::Stale}) {
      SCOPED_TRACE(std::string(b.what) + (stored == StoredRow::None ? ", no stored row" : ", a stale row"));
      // A file of its own each time: the printed PDF is named after it.
      openBound(b, stored, "bound-" + std::to_string(++opened) + ".qbx");
      if (::testing::Test::HasFatalFailure()) return;
      const QRect shownInk = inkExtent(barcodeOnCanvas(), true);
      ASSERT_FALSE(shownInk.isEmpty()) << "nothing shows on the canvas";

      const std::vector<std::filesystem::path> pdfs = printFromMenu(*program);
      ASSERT_EQ(pdfs.size(), 1u);
      const PrintedPage printed = readPrintedPage(pdfs[0]);
      if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
      document::LabelObject row = object(1);
      row.points = {{{0, kY1}, {doc().labelPage.width * 100, kY2}}};
      const QImage onPaper = printedObject(printed, 0, 0, row, 0);
      const test::Decoded decoded = decodeAs(onPaper, b.reader);
      EXPECT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.text, b.decoded) << "the first label prints another record";
      const double pixelsPerUnit = double(at(1000, 0).x() - at(0, 0).x()) / 1000;
      const double printedWidth = inkExtent(onPaper, true).width() * 2540.0 / kPrintedDpi;
      // The canvas rounds bars to its pixels: within 5 %. The object's own
      // data, which the canvas showed, makes a symbol a third as wide or less.
      EXPECT_NEAR(shownInk.width() / pixelsPerUnit, printedWidth, printedWidth / 20)
          << "shown " << shownInk.width() / pixelsPerUnit / 100 << " mm wide, printed " << printedWidth / 100
          << " mm";
    }
}

}  // namespace
}  // namespace qb::apptest
