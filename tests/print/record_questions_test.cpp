// The questions of a data-bound job name the record as the user finds it in
// the file: a job over records 11 to 14 of a CSV file whose 12th record
// holds an EAN-13 with a wrong check digit asks about "第 12 条记录", also
// when the barcode takes the field through combined data, and asks once
// for the record however many copies of it print.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "document/content_modes.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/run/barcode_check_answers.h"
#include "print/run/print_command.h"
#include "support/sample_labels.h"

namespace qb::print {
namespace {

using platform::gbk;

// Record r (from 1) of the file: the direct barcode's data, then the
// combined barcode's; record 12's first and record 13's second have a
// wrong check digit.
std::string csvRecords() {
  std::string csv;
  for (int r = 1; r <= 14; ++r)
    csv += std::string(r == 12 ? "6901234567890" : "6901234567892") + "," +
           (r == 13 ? "6901234005001" : "6901234005004") + "\r\n";
  return csv;
}

document::LabelDocument rangeLabel(const std::string& csv) {
  document::LabelDocument doc = test::sampleSheetLabel(1);
  doc.labelPage = test::labelOf(100, 40);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.quantity.copiesPerLabel = 2;
  doc.objectList.clear();
  const std::string source = gbk("数据源1");
  document::LayerEntry records = test::csvSourceObject(source, csv, 4);
  records.object.dataSource().textFile.range = "11-14";
  doc.objectList.push_back(records);
  document::LayerEntry direct =
      test::eanSerialObject("6901234567892", test::kEanX1, test::kEanY1, test::kEanX2, test::kEanY2);
  test::bindToField(direct, source, 1);
  doc.objectList.push_back(direct);
  document::LayerEntry combined = test::eanSerialObject("6901234567892", test::kEanX1 + 5000, test::kEanY1,
                                                        test::kEanX2 + 5000, test::kEanY2);
  auto& barcode = combined.object.barcode();
  barcode.contentMode = std::int32_t(document::BarcodeContentMode::Combined);
  document::CombinedElement field;
  field.kind = std::int32_t(document::CombinedElementKind::SourceField);
  field.source.sourceName = source;
  field.source.fieldNumber = 2;
  barcode.combinedElements = {field};
  doc.objectList.push_back(combined);
  return doc;
}

TEST(RecordQuestions, NameTheFilesRecordOncePerRecordDirectOrThroughCombinedData) {
  QTemporaryDir dir;
  const std::string csv = dir.filePath("records.csv").toStdString();
  std::ofstream(csv, std::ios::binary) << csvRecords();
  document::LabelDocument doc = rangeLabel(csv);
  std::vector<std::string> questions;
  PrintCommandOptions options;
  options.printerName = platform::gdi::kBuiltInPdfPrinter;
  options.pdfFile = dir.filePath("records.pdf").toStdString();
  options.hooks.barcodeCheck = barcodeCheckThrough([&](const barcode::BarcodeCheckResult& result) {
    questions.push_back(platform::gbkToUtf8(result.question));
    return BarcodeCheckReply{BarcodeCheckAnswer::Skip, false};
  });
  render::DesignContext design{doc};
  PrintRun run;
  const PrintCommandResult result = runPrintCommand(run, design, options);
  ASSERT_TRUE(result.printed) << platform::gbkToUtf8(result.refusal);
  EXPECT_EQ(result.job.labelsDrawn, 8);
  ASSERT_EQ(questions.size(), 2u) << ::testing::PrintToString(questions);
  EXPECT_TRUE(questions[0].starts_with("第 12 条记录：")) << questions[0];
  EXPECT_NE(questions[0].find("6901234567890"), std::string::npos) << questions[0];
  EXPECT_TRUE(questions[1].starts_with("第 13 条记录：")) << questions[1];
  EXPECT_NE(questions[1].find("6901234005001"), std::string::npos) << questions[1];
}

}  // namespace
}  // namespace qb::print
