// Labels whose codes come from data sources, printed to PDF and decoded:
// Code 128 from a CSV field, a QR Code from an SQLite table, copies from a
// quantity field.

#include "support/data_labels.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/run/print_command.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using test::kCodeX1;
using test::kCodeY1;

TEST(PrintDataLabels, CsvAndSqliteFieldsDecodeOnEveryLabel) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("rows.csv").toStdString();
  const std::string db = dir.filePath("items.db").toStdString();
  {
    std::ofstream out(csv);
    for (int n = 1; n <= 5; ++n) out << n << ",QB-" << 1000 + n << "\n";
  }
  test::writeItemsDatabase(db, 5);
  document::LabelDocument doc = test::csvAndSqliteLabel(csv, db, 5);
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("data.pdf").toStdString();
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  EXPECT_EQ(result.job.labelsDrawn, 5);
  const QImage page = test::rasterPage(options.pdfFile.string(), 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const PageLayout& layout = run.layout();
  for (int label = 0; label < 5; ++label) {
    SCOPED_TRACE("label " + std::to_string(label + 1));
    const SlotPosition p = slotPosition(layout, label / 3, label % 3);
    const QImage code =
        test::cropMm100(page, p.x + kCodeX1 - 250, p.y + kCodeY1 - 200, p.x + test::kQrX1 - 50, p.y + 3700);
    const ::qb::test::Decoded c = ::qb::test::decodeImage(code, {.format = "Code128", .characterSet = {}});
    ASSERT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.text, "QB-" + std::to_string(1001 + label));
    const QImage qr =
        test::cropMm100(page, p.x + test::kQrX1 - 200, p.y + test::kQrY1 - 200, p.x + 6000, p.y + 3900);
    const ::qb::test::Decoded q = ::qb::test::decodeImage(qr, {.format = "QRCode", .characterSet = {}});
    ASSERT_TRUE(q.ok) << q.error;
    EXPECT_EQ(q.text, "https://quilbar.example/item/" + std::to_string(label + 1));
  }
}

TEST(PrintDataLabels, CopiesFromAQuantityField) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("rows.csv").toStdString();
  const std::string db = dir.filePath("items.db").toStdString();
  {
    std::ofstream out(csv);
    out << "2,QB-1\n0,QB-2\n3,QB-3\n";
  }
  test::writeItemsDatabase(db, 3);
  document::LabelDocument doc = test::csvAndSqliteLabel(csv, db, 3);
  auto& quantity = doc.labelSettings.quantity;
  quantity.quantityFromField = 1;
  quantity.sourceName = platform::gbk("数据源1");
  quantity.fieldNumber = 1;
  quantity.fieldName = "F1";
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("copies.pdf").toStdString();
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  // Record 2 asks for no copies and takes no slot.
  EXPECT_EQ(result.job.labelsDrawn, 5);
}

}  // namespace
}  // namespace qb::print
