// The print job's walk over slots and pages, against a page output that
// counts what it is asked for.

#include "print/run/print_job.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "data/barcode_rules.h"
#include "data/run/source_cache.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/printer.h"
#include "print/run/print_command.h"
#include "print/run/print_run.h"
#include "support/counting_output.h"
#include "support/decode.h"
#include "support/pdf_pages.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

namespace gdi = platform::gdi;

using test::CountingOutput;

struct Run {
  JobReport report;
  CountingOutput output;
};

// 2 x 2 labels a sheet: A4 with 100 x 140 mm labels.
document::LabelDocument twoByTwo(int labels) {
  document::LabelDocument doc = test::sampleSheetLabel(labels);
  doc.labelPage.width = 100;
  doc.labelPage.height = 140;
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  return doc;
}

JobReport runJob(document::LabelDocument& doc, CountingOutput& output, std::vector<int> pages = {},
                 const PrintHooks& hooks = {}) {
  PrintRun run;
  run.setPageLayout(deriveRunLayout(doc.labelSettings, doc.labelPage, doc.labelSettings.labelQuantity));
  EXPECT_GT(run.computePageCount(doc.labelSettings), 0);
  render::DesignContext design{doc};
  run.resetPrintRun(design);
  return PrintJob(run, design, output, hooks).print(pages, !pages.empty());
}

TEST(PrintJob, PageFilterBeginsSheetsOnlyForListedPages) {
  struct Row {
    int line;
    std::vector<int> pages;
    int sheets, labels;
  };
  const Row rows[] = {
      {__LINE__, {}, 3, 10},    {__LINE__, {1, 3}, 2, 6}, {__LINE__, {2}, 1, 4},
      {__LINE__, {2, 2}, 1, 4}, {__LINE__, {3}, 1, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument doc = twoByTwo(10);
    CountingOutput output;
    const JobReport report = runJob(doc, output, row.pages);
    EXPECT_EQ(report.end, JobEnd::Finished);
    EXPECT_EQ(output.sheets, row.sheets);
    EXPECT_EQ(report.pagesStarted, row.sheets);
    EXPECT_EQ(report.labelsDrawn, row.labels);
    // Chosen pages never move the serials on.
    EXPECT_EQ(doc.objectList[2].object.barcode().data == "6901234567892", !row.pages.empty());
  }
}

TEST(PrintJob, StartSlotCopiesAndStop) {
  document::LabelDocument doc = twoByTwo(3);
  doc.labelSettings.startPosition = 3;
  CountingOutput output;
  JobReport report = runJob(doc, output);
  EXPECT_EQ(report.labelsDrawn, 3);
  EXPECT_EQ(output.sheets, 2);

  doc = twoByTwo(1);
  doc.labelSettings.quantity.copiesPerLabel = 3;
  CountingOutput copies;
  report = runJob(doc, copies);
  EXPECT_EQ(report.labelsDrawn, 3);
  EXPECT_EQ(copies.sheets, 1);

  doc = twoByTwo(10);
  int polls = 0;
  PrintHooks hooks;
  hooks.stopRequested = [&] { return ++polls > 6; };
  CountingOutput stopped;
  report = runJob(doc, stopped, {}, hooks);
  EXPECT_EQ(report.end, JobEnd::Stopped);
  EXPECT_TRUE(stopped.ended);
  EXPECT_FALSE(stopped.cancelled);
  EXPECT_EQ(doc.objectList[2].object.barcode().data, "6901234567892");
}

// The job counts its pages the way the command did: a quantity field's
// total, read from the source again when the job starts.
TEST(PrintJob, QuantityFieldTotalHoldsForTheJob) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("copies.csv").toStdString();
  {
    std::ofstream out(csv);
    out << "10,a\n10,b\n5,c\n";
  }
  document::LabelDocument doc = twoByTwo(3);
  doc.objectList.push_back(test::csvSourceObject("Q", csv, 3));
  auto& quantity = doc.labelSettings.quantity;
  quantity.quantityFromField = 1;
  quantity.sourceName = "Q";
  quantity.fieldNumber = 1;
  quantity.fieldName = "F1";
  PrintRun run;
  run.setPageLayout(deriveRunLayout(doc.labelSettings, doc.labelPage, 3));
  ASSERT_EQ(run.computePageCount(doc), 7);  // 25 labels, 4 a sheet
  render::DesignContext design{doc};
  run.resetPrintRun(design);
  data::openSourcesForRun(doc, data::runSourceCache(), data::defaultBarcodeRules());
  CountingOutput output;
  JobReport report = PrintJob(run, design, output).print({}, false);
  EXPECT_EQ(report.end, JobEnd::Finished);
  EXPECT_EQ(report.labelsDrawn, 25);
  EXPECT_EQ(output.sheets, 7);
  EXPECT_EQ(run.pageCount().pages, 7);
  EXPECT_EQ(run.pageCount().totalLabels, 25);
  run.resetPrintRun(design);

  // A source that fails by the time the job starts prints nothing.
  std::filesystem::remove(csv);
  data::openSourcesForRun(doc, data::runSourceCache(), data::defaultBarcodeRules());
  CountingOutput failed;
  report = PrintJob(run, design, failed).print({}, false);
  EXPECT_EQ(report.end, JobEnd::NotStarted);
  EXPECT_FALSE(failed.started);
  EXPECT_EQ(run.pageCount().pages, kNegativeTotal);
  run.resetPrintRun(design);
}

TEST(PrintJob, DeclinedPrinterResolutionCancels) {
  document::LabelDocument doc = twoByTwo(2);
  doc.labelSettings.pixelDriver = 1;
  doc.labelSettings.designDpi = 203;
  PrintHooks hooks;
  hooks.driver.askContinue = [](const std::string&) { return false; };
  CountingOutput output;
  const JobReport report = runJob(doc, output, {}, hooks);
  EXPECT_EQ(report.end, JobEnd::Cancelled);
  // The printer's resolution is the started document's: the document is
  // cancelled, never ended, and nothing is printed.
  EXPECT_EQ(output.cancelled, 1);
  EXPECT_EQ(output.ended, 0);
}

// A page no paper of the printer holds is asked about before the document
// starts: No prints nothing and keeps the reason, Yes prints.
TEST(PrintJob, APageNoPaperHoldsIsAskedAboutFirst) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    document::LabelDocument doc = twoByTwo(2);
    std::vector<std::string> asked;
    PrintHooks hooks;
    hooks.driver.askContinue = [&](const std::string& question) {
      asked.push_back(question);
      return yes;
    };
    CountingOutput output;
    output.refusal = PaperRefusal{"no paper of the page", "the reason"};
    const JobReport report = runJob(doc, output, {}, hooks);
    EXPECT_EQ(asked, std::vector<std::string>{"no paper of the page"});
    EXPECT_EQ(report.end, yes ? JobEnd::Finished : JobEnd::Cancelled);
    EXPECT_EQ(output.started, yes ? 1 : 0);
    EXPECT_EQ(report.declinedPaper, yes ? "" : "the reason");
  }
}

TEST(PrintJob, LabelPrinterRollToPdf) {
  QTemporaryDir dir;
  document::LabelDocument doc = test::sampleSheetLabel(5);
  auto& s = doc.labelSettings;
  s.printerKind = 1;
  s.rollColumns = 2;
  s.autoFit = 0;
  s.horizontalGap = 3;
  s.topMargin = s.leftMargin = 0;
  s.printPageNumbers = 0;
  PrintCommandOptions options;
  options.printerName = gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("roll.pdf").toStdString();
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << result.refusal;
  const test::PdfInfo info = test::pdfInfo(options.pdfFile.string());
  if (!info.ran) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(info.pages, 3);
  EXPECT_NEAR(info.width, 123 / 25.4 * 72, 1.5);
  EXPECT_NEAR(info.height, 40 / 25.4 * 72, 1.5);
  // The fifth label stands in the first column of the third page.
  const QImage page = test::rasterPage(options.pdfFile.string(), 3);
  ASSERT_FALSE(page.isNull());
  const QImage ean = test::cropMm100(page, test::kEanX1 - 250, test::kEanY1 - 200, test::kQrX1 - 50, 3700);
  const ::qb::test::Decoded code = ::qb::test::decodeImage(ean, {.format = "EAN13", .characterSet = {}});
  ASSERT_TRUE(code.ok) << code.error;
  EXPECT_EQ(code.text.substr(0, 12), "690123456793");
}

}  // namespace
}  // namespace qb::print
