// Labels whose codes come from data sources, printed to PDF and decoded:
// Code 128 from a CSV field, a QR Code from an SQLite table, copies from a
// quantity field.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/gdi/printer.h"
#include "platform/text.h"
#include "print/print_command.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

const float kCodeX1 = 300, kCodeY1 = 1000, kCodeX2 = 3500, kCodeY2 = 2700;

document::LayerEntry code128Object() {
  document::LayerEntry entry = test::eanSerialObject("", kCodeX1, kCodeY1, kCodeX2, kCodeY2);
  entry.object.barcode.symbology = 16;  // Code 128 B
  entry.object.barcode.options.moduleWidth = 12;
  return entry;
}

document::LabelDocument dataLabel(const std::string& csv, const std::string& db, int records) {
  document::LabelDocument doc = test::sampleSheetLabel(records);
  doc.labelSettings.printPageNumbers = 0;
  doc.objectList.resize(2);  // the frame and the text
  doc.objectList.push_back(test::csvSourceObject(platform::gbk("数据源1"), csv, records));
  doc.objectList.push_back(test::sqliteSourceObject(platform::gbk("数据源2"), db, "items", records));
  document::LayerEntry code = code128Object();
  test::bindToField(code, platform::gbk("数据源1"), 2);
  doc.objectList.push_back(code);
  document::LayerEntry qr = test::qrObject("", test::kQrX1, test::kQrY1, test::kQrX2, test::kQrY2);
  test::bindToField(qr, platform::gbk("数据源2"), 1);  // SQLite fields count from 0
  doc.objectList.push_back(qr);
  return doc;
}

void makeDatabase(const std::string& path, int rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string sql = "CREATE TABLE items(id INTEGER, url TEXT);";
  for (int n = 1; n <= rows; ++n)
    sql += "INSERT INTO items VALUES(" + std::to_string(n) + ", 'https://quilbar.example/item/" +
           std::to_string(n) + "');";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST(PrintDataLabels, CsvAndSqliteFieldsDecodeOnEveryLabel) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("rows.csv").toStdString();
  const std::string db = dir.filePath("items.db").toStdString();
  {
    std::ofstream out(csv);
    for (int n = 1; n <= 5; ++n) out << n << ",QB-" << 1000 + n << "\n";
  }
  makeDatabase(db, 5);
  document::LabelDocument doc = dataLabel(csv, db, 5);
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("data.pdf").toStdString();
  const PrintCommandResult result = runPrintCommand(doc, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  EXPECT_EQ(result.job.labelsDrawn, 5);
  const QImage page = test::rasterPage(options.pdfFile.string(), 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  const PageLayout& layout = printEngine().layout();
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
  makeDatabase(db, 3);
  document::LabelDocument doc = dataLabel(csv, db, 3);
  auto& quantity = doc.labelSettings.quantity;
  quantity.quantityFromField = 1;
  quantity.sourceName = platform::gbk("数据源1");
  quantity.fieldNumber = 1;
  quantity.fieldName = "F1";
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("copies.pdf").toStdString();
  const PrintCommandResult result = runPrintCommand(doc, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  // Record 2 asks for no copies and takes no slot.
  EXPECT_EQ(result.job.labelsDrawn, 5);
}

}  // namespace
}  // namespace qb::print
