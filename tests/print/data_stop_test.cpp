// A run that a data source stops (a source that does not open, one that
// fails part-way through, a binding that names no source, a quantity field
// that cannot be read) against data that merely runs out: printed, written to
// page images and run as `-Print`.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/run/source_cache.h"
#include "document/combined_element.h"
#include "document/content_modes.h"
#include "platform/paths.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/images/document_images.h"
#include "print/run/print_command.h"
#include "support/data_labels.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using platform::gbk;

const std::string kCsvSource = gbk("数据源1");
const std::string kSerialStart = "6901234567892";

void writeCsv(const std::string& path, int rows) {
  std::ofstream out(path);
  for (int n = 1; n <= rows; ++n) out << n << ",QB-" << 1000 + n << "\n";
}

void dropCsvSource(const std::string& csv) { test::dropCsvSource(kCsvSource, csv); }

struct DataFiles {
  QTemporaryDir dir;
  std::string csv = dir.filePath("rows.csv").toStdString();
  std::string db = dir.filePath("items.db").toStdString();
};

// The CSV and SQLite label with an EAN-13 serial that advances after a
// printed job (not drawn where a code is read back).
document::LabelDocument stopLabel(const DataFiles& files, int records) {
  document::LabelDocument doc = test::csvAndSqliteLabel(files.csv, files.db, records);
  doc.objectList.push_back(test::eanSerialObject(kSerialStart, 300, 2900, 3500, 3900));
  return doc;
}

const std::string& serialOf(const document::LabelDocument& doc) {
  return doc.objectList.back().object.barcode().data;
}

// The QR Code's content made of a fixed text and a field of a source that
// does not exist.
void combineQrWithMissingSource(document::LabelDocument& doc, bool allowEmpty) {
  auto& code = doc.objectList[5].object.code2d();
  code.contentMode = static_cast<int>(document::Code2DContentMode::Combined);
  document::CombinedElement fixed;
  fixed.kind = static_cast<int>(document::CombinedElementKind::FixedText);
  fixed.fixedText = "https://quilbar.example/fixed";
  document::CombinedElement field;
  field.kind = static_cast<int>(document::CombinedElementKind::SourceField);
  field.source.sourceName = "Gone";
  field.source.fieldNumber = 1;
  field.source.allowEmpty = allowEmpty ? 1 : 0;
  code.combinedElements = {fixed, field};
}

enum class Failure {
  SqliteMissing,
  NoSuchSource,
  CombinedNoSource,
  CsvGoneAfterThree,
  QuantityGoneAfterThree
};

struct FailureCase {
  int line;
  const char* name;
  Failure failure;
  const char* message;  // what the user is told, UTF-8
};

const FailureCase kFailures[] = {
    {__LINE__, "an SQLite file that does not open", Failure::SqliteMissing, "连接Sqlite数据库失败！"},
    {__LINE__, "a binding that names no source", Failure::NoSuchSource,
     "没有正确连接数据库！\r\n请选择数据源并指定连接字段名！"},
    {__LINE__, "a combined element that names no source", Failure::CombinedNoSource,
     "没有正确连接数据库！\r\n请选择数据源并指定连接字段名！"},
    {__LINE__, "a CSV file gone after label 3", Failure::CsvGoneAfterThree, "连接TXT文件失败！"},
    {__LINE__, "a quantity field whose file is gone after label 3", Failure::QuantityGoneAfterThree,
     "连接TXT文件失败！"},
};

// Sets up the files and the label for one failure; `dropAfter` is the label
// after which the CSV goes away (0: it stays).
document::LabelDocument failingLabel(const DataFiles& files, Failure failure, int& dropAfter) {
  const int records = 6;
  writeCsv(files.csv, records);
  if (failure != Failure::SqliteMissing) test::writeItemsDatabase(files.db, records);
  document::LabelDocument doc = stopLabel(files, records);
  dropAfter = 0;
  switch (failure) {
    case Failure::SqliteMissing:
      break;
    case Failure::NoSuchSource:
      test::bindToField(doc.objectList[5], "Gone", 1);
      break;
    case Failure::CombinedNoSource:
      combineQrWithMissingSource(doc, false);
      break;
    case Failure::QuantityGoneAfterThree: {
      auto& quantity = doc.labelSettings.quantity;
      quantity.quantityFromField = 1;
      quantity.sourceName = kCsvSource;
      quantity.fieldNumber = 1;
      quantity.fieldName = "F1";
      dropAfter = 3;
      break;
    }
    case Failure::CsvGoneAfterThree:
      dropAfter = 3;
      break;
  }
  return doc;
}

TEST(DataStop, PrintingReportsTheSourceAndPrintsNothing) {
  for (const FailureCase& row : kFailures) {
    SCOPED_TRACE(std::string(row.name) + ", line " + std::to_string(row.line));
    DataFiles files;
    int dropAfter = 0;
    document::LabelDocument doc = failingLabel(files, row.failure, dropAfter);
    std::vector<std::string> shown;
    render::DesignContext design{doc};
    PrintRun run;
    PrintCommandOptions options;
    options.printerName = platform::gdi::kBuiltInPdfPrinter;
    options.pdfFile = files.dir.filePath("out.pdf").toStdString();
    options.message = [&](const std::string& text) { shown.push_back(text); };
    // Polled before every slot: label `dropAfter` has been drawn.
    options.hooks.stopRequested = [&] {
      if (dropAfter != 0 && run.labelNumber() == dropAfter) dropCsvSource(files.csv);
      return false;
    };
    const PrintCommandResult result = runPrintCommand(run, design, options);
    EXPECT_EQ(result.job.end, JobEnd::DataStopped);
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.job.error, gbk(row.message));
    EXPECT_EQ(shown, std::vector<std::string>{gbk(row.message)});
    EXPECT_FALSE(std::filesystem::exists(options.pdfFile));  // the cancelled job leaves no file
    EXPECT_TRUE(result.pdfFiles.empty());
    EXPECT_EQ(printOutcomeLines(result), std::vector<std::string>{"Quilbar: 没有打印：数据源出错"});
    for (const auto& entry : std::filesystem::directory_iterator(files.dir.path().toStdString()))
      EXPECT_EQ(entry.path().filename().string().find(".pdf"), std::string::npos) << entry.path();
    EXPECT_EQ(serialOf(doc), kSerialStart);
  }
}

// Decodes one code of a label printed at slot `label` (from 0) of a 3-across
// sheet of `run`; empty when there is none.
std::string printedCode(const PrintRun& run, const QImage& page, int label, const char* format) {
  const SlotPosition p = slotPosition(run.layout(), label / 3, label % 3);
  const QImage area = test::cropMm100(page, p.x + 100, p.y + 100, p.x + 5900, p.y + 3900);
  const ::qb::test::Decoded code = ::qb::test::decodeImage(area, {.format = format, .characterSet = {}});
  return code.ok ? code.text : std::string();
}

TEST(DataStop, DataRunningOutEndsThePrintNormally) {
  DataFiles files;
  writeCsv(files.csv, 3);
  test::writeItemsDatabase(files.db, 5);
  document::LabelDocument doc = stopLabel(files, 5);
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = files.dir.filePath("out.pdf").toStdString();
  bool told = false;
  options.message = [&](const std::string&) { told = true; };
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  EXPECT_EQ(result.job.end, JobEnd::Finished);
  ASSERT_TRUE(result.printed);
  EXPECT_EQ(result.job.labelsDrawn, 5);
  EXPECT_TRUE(result.job.error.empty());
  EXPECT_FALSE(told);
  EXPECT_EQ(printOutcomeLines(result),
            std::vector<std::string>{"Quilbar: 已打印到 " + options.pdfFile.string()});
  EXPECT_NE(serialOf(doc), kSerialStart);
  const QImage page = test::rasterPage(options.pdfFile.string(), 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  // Labels 4 and 5 have no CSV row: their Code 128 is left out, the rest prints.
  EXPECT_EQ(printedCode(run, page, 2, "Code128"), "QB-1003");
  EXPECT_EQ(printedCode(run, page, 3, "Code128"), "");
  EXPECT_EQ(printedCode(run, page, 4, "Code128"), "");
  EXPECT_EQ(printedCode(run, page, 4, "QRCode"), "https://quilbar.example/item/5");
}

// A source that fails for an element that takes empty data in its stride:
// the labels print without it, and the user still learns of the failure.
TEST(DataStop, AFailureThatEmptyDataToleratesIsToldAfterAPrintedJob) {
  DataFiles files;
  writeCsv(files.csv, 3);
  test::writeItemsDatabase(files.db, 3);
  document::LabelDocument doc = stopLabel(files, 3);
  combineQrWithMissingSource(doc, true);
  std::vector<std::string> shown;
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = files.dir.filePath("out.pdf").toStdString();
  options.message = [&](const std::string& text) { shown.push_back(text); };
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  EXPECT_EQ(result.job.end, JobEnd::Finished);
  ASSERT_TRUE(result.printed);
  EXPECT_EQ(result.job.labelsDrawn, 3);
  const std::string notConnected = gbk("没有正确连接数据库！\r\n请选择数据源并指定连接字段名！");
  EXPECT_EQ(shown, std::vector<std::string>{notConnected});
  const QImage page = test::rasterPage(options.pdfFile.string(), 1);
  if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_EQ(printedCode(run, page, 2, "QRCode"), "https://quilbar.example/fixed");
}

// The print-to-images window around the real run: it records what the
// user is shown, and drops the CSV once `dropAfterImages` images exist.
class ImagesWindow : public ImagesWindowHost {
 public:
  std::vector<std::pair<std::string, platform::MessageIcon>> messages;
  std::vector<std::string> statuses;
  int imagesWritten = 0;
  int dropAfterImages = 0;
  std::string csv;

  void showStatus(const std::string& text) override { statuses.push_back(text); }
  void showCount(const std::string& text) override {
    if (!text.empty()) imagesWritten = std::stoi(text);
  }
  void message(const std::string& text, platform::MessageIcon icon) override {
    messages.emplace_back(text, icon);
  }
  void processEvents() override {
    if (dropAfterImages != 0 && imagesWritten == dropAfterImages) dropCsvSource(csv);
  }
  void closeWindow() override {}
};

struct ImagesRun {
  ImagesWindow window;
  std::vector<std::string> files;  // the images written, sorted
};

// One label to an image: a label printer with one roll column.
void writeImages(document::LabelDocument& doc, const DataFiles& data, ImagesRun& run) {
  auto& settings = doc.labelSettings;
  settings.printerKind = 1;
  settings.rollColumns = 1;
  settings.autoFit = 0;
  settings.topMargin = settings.leftMargin = 0;
  settings.cutLineStyle = 0;
  const std::filesystem::path folder = data.dir.filePath("images").toStdString();
  std::filesystem::create_directories(folder);
  run.window.csv = data.csv;
  render::DesignContext design{doc};
  PrintRun printRun;
  DocumentImages images(printRun, design);
  // Drawn on the job's thread, each image written as its page ends: the
  // window's count says where the run stands. (Page workers hand the images
  // over later; parallel_pages_test has a source fail under them.)
  images.pageWorkers = 0;
  ImagesController controller(run.window, images);
  ImagesWindowFields fields;
  fields.folder = platform::fromNativePath(folder) + "/";
  fields.prefix = "label";
  fields.dpiXText = fields.dpiYText = "300";
  fields.formatCode = 1;
  controller.confirm(fields);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    run.files.push_back(entry.path().filename());
  std::sort(run.files.begin(), run.files.end());
}

bool saidDone(const ImagesWindow& window) {
  const std::string done = gbk("图片保存完成！");
  for (const auto& [text, icon] : window.messages)
    if (text == done) return true;
  return std::count(window.statuses.begin(), window.statuses.end(), done) > 0;
}

TEST(DataStop, ImagesReportTheSourceAndKeepTheImagesBefore) {
  for (const FailureCase& row : kFailures) {
    SCOPED_TRACE(std::string(row.name) + ", line " + std::to_string(row.line));
    DataFiles files;
    int dropAfter = 0;
    document::LabelDocument doc = failingLabel(files, row.failure, dropAfter);
    ImagesRun run;
    run.window.dropAfterImages = dropAfter;
    writeImages(doc, files, run);
    ASSERT_EQ(run.window.messages.size(), 1u);
    EXPECT_EQ(run.window.messages[0].first, gbk(row.message) + "\r\n" + gbk("图片保存未完成！"));
    EXPECT_EQ(run.window.messages[0].second, platform::MessageIcon::Stop);
    EXPECT_FALSE(saidDone(run.window));
    std::vector<std::string> before;
    for (int n = 1; n <= dropAfter; ++n) before.push_back("label" + std::to_string(n) + ".bmp");
    EXPECT_EQ(run.files, before);
  }
}

TEST(DataStop, DataRunningOutWritesEveryImage) {
  DataFiles files;
  writeCsv(files.csv, 3);
  test::writeItemsDatabase(files.db, 5);
  document::LabelDocument doc = stopLabel(files, 5);
  // Whole-pixel modules of 12 mils would run the symbol under the QR Code.
  doc.objectList[4].object.barcode().options.moduleWidth = 10;
  ImagesRun run;
  writeImages(doc, files, run);
  EXPECT_TRUE(saidDone(run.window));
  ASSERT_EQ(run.window.messages.size(), 1u);
  EXPECT_EQ(run.window.messages[0].second, platform::MessageIcon::Information);
  ASSERT_EQ(run.files.size(), 5u);
  const auto image = [&](int n) {
    return QImage(files.dir.filePath("images/label" + QString::number(n) + ".bmp"));
  };
  const auto code = [](const QImage& label, const char* format) {
    const ::qb::test::Decoded decoded =
        ::qb::test::decodeImage(label, {.format = format, .characterSet = {}});
    return decoded.ok ? decoded.text : std::string();
  };
  EXPECT_EQ(code(image(3), "Code128"), "QB-1003");
  EXPECT_EQ(code(image(5), "Code128"), "");
  EXPECT_EQ(code(image(5), "QRCode"), "https://quilbar.example/item/5");
}

}  // namespace
}  // namespace qb::print
