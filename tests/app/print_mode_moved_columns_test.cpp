// `quilbar -Print` on a shelf label bound by name to a workbook whose
// columns the user changed after saving it (tests/print/moved_columns_test.cpp
// holds the table of changes, printed in process): a column inserted
// before the bound ones, and every label still prints its own fields; the
// bound column deleted, and the job prints nothing, exits 2 and says on
// standard error which object's field is gone.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/shelf_labels.h"

namespace fs = std::filesystem;
namespace ptest = qb::print::test;

namespace {

// The label saved beside its workbook, the workbook then rewritten with `after`.
std::string savedShelfLabel(const QTemporaryDir& dir, const ptest::ShelfColumns& after) {
  const std::string workbook = dir.filePath("货架.xlsx").toStdString();
  ptest::writeShelfWorkbook(workbook, ptest::kShelfHeader);
  qb::document::LabelDocument doc =
      ptest::shelfLabel(ptest::shelfWorkbookSource(qb::platform::fromNativePath(workbook)), true);
  const std::string label = dir.filePath("货架.qbx").toStdString();
  EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  ptest::writeShelfWorkbook(workbook, after);
  return label;
}

TEST(PrintModeMovedColumns, AnInsertedColumnPrintsEachLabelsOwnFields) {
  QTemporaryDir dir;
  const std::string label = savedShelfLabel(dir, {"编号", "品名", "备注", "规格", "条码", "库位"});
  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  const qb::apptest::ProgramRun run = program.printMode(label);
  ASSERT_EQ(run.exitCode, qb::print::kPrintedExit) << run.standardError.toStdString();
  const std::string pdf = program.printedPdf(run);
  const QString text = QString::fromStdString(ptest::pageText(pdf, 1, ptest::TextOrder::Stream));
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  for (std::size_t row = 0; row < ptest::kShelfRows.size(); ++row) {
    for (const char* field : {"品名", "规格", "条码"})
      EXPECT_TRUE(text.contains(QString::fromStdString(ptest::shelfCell(field, row)))) << field << " " << row;
    const std::string combined = ptest::shelfCell("编号", row) + "/" + ptest::shelfCell("库位", row);
    EXPECT_TRUE(text.contains(QString::fromStdString(combined))) << combined;
  }
  EXPECT_FALSE(text.contains("备注")) << text.toStdString();
}

TEST(PrintModeMovedColumns, ADeletedColumnRefusesTheJobNamingTheObjectAndTheField) {
  QTemporaryDir dir;
  const std::string label = savedShelfLabel(dir, {"编号", "品名", "条码", "库位"});
  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  const qb::apptest::ProgramRun run = program.printMode(label);
  EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit);
  EXPECT_TRUE(run.standardError.contains("数据源中已没有以下对象连接的字段"))
      << run.standardError.toStdString();
  EXPECT_TRUE(run.standardError.contains("字段“规格”")) << run.standardError.toStdString();
  EXPECT_TRUE(qb::apptest::printedTo(run).isEmpty()) << run.standardError.toStdString();
}

}  // namespace
