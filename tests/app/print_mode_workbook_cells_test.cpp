// `quilbar -Print` on labels bound to the committed workbooks of every kind
// of cell (tests/data/kinds/cell-kinds.tsv: colours named in Chinese,
// errors, truth values, long numbers, General's exponent, locale names, the
// 1900 calendar), from the .xls and the .xlsx, a sheet each run: every
// label's page says the text the spreadsheet shows, as the print run read
// in process (tests/data/workbook_shown_text_test.cpp) and the Excel
// window's preview (workbook_shown_preview_test.cpp) do.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "data/sources/kind_table.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/pdf_pages.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"
#include "support/shown_table.h"
#include "support/source_fixtures.h"
#include "support/source_tree.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
namespace dtest = qb::data::testing;
using qb::platform::gbk;

namespace {

constexpr int kShownColumn = 2;  // code, value, shown

// One label a page, its text bound to the "shown" column of sheet `sheet`.
document::LabelDocument shownLabel(const std::string& workbook, int sheet, int records) {
  const document::DataSourceDef def = dtest::shownTableSource(workbook, sheet, records);
  document::LabelDocument doc = ptest::sampleSheetLabel(records);
  doc.labelPage = ptest::labelOf(180, 200);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.clear();
  const std::string source = gbk("数据源1");
  doc.objectList.push_back(dtest::sourceObject(source, def));
  document::LayerEntry text = ptest::textObject("", 1000, 1000, 17000, 2500);
  text.object.text().font.size = text.object.text().fontSize = 16;
  ptest::bindToField(text, source, qb::data::kindTraits(def.kind)->firstFieldNumber + kShownColumn);
  doc.objectList.push_back(text);
  return doc;
}

TEST(PrintModeWorkbookCells, EachLabelPrintsTheCellAsTheSpreadsheetShowsIt) {
  const std::vector<std::vector<dtest::ShownRow>> sheets = dtest::cellKindsSheets(false);
  ASSERT_GE(sheets.size(), 2u);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Two runs a workbook: the colours, errors and truth values of sheet 1
  // from the .xls, the long numbers and names of sheet 2 from the .xlsx,
  // and the other way round.
  const struct {
    const char* workbook;
    int sheet;
  } runs[] = {{"cell-kinds.xls", 1}, {"cell-kinds.xlsx", 2}, {"cell-kinds.xlsx", 1}, {"cell-kinds.xls", 2}};
  for (const auto& r : runs) {
    SCOPED_TRACE(std::string(r.workbook) + " sheet " + std::to_string(r.sheet));
    const std::vector<dtest::ShownRow>& rows = sheets[std::size_t(r.sheet - 1)];
    const std::string workbook =
        qb::platform::fromNativePath((fs::path(QB_TEST_DATA) / "kinds" / r.workbook).string());
    const fs::path label = fs::path(folder.path().toStdString()) / "cells.qbx";
    document::LabelDocument doc = shownLabel(workbook, r.sheet, int(rows.size()));
    ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label.string()), doc));
    qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
    const std::string pdf = program.printedPdf(program.printMode(label.string()));
    ASSERT_FALSE(pdf.empty());
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const std::string text = ptest::pageText(pdf, int(n + 1), ptest::TextOrder::Stream);
      if (text.empty() && n == 0) GTEST_SKIP() << "pdftotext is not installed";
      EXPECT_EQ(QString::fromStdString(text).trimmed().toStdString(),
                QString::fromStdString(rows[n].shown).trimmed().toStdString())
          << "line " << rows[n].line << ": " << rows[n].code << " (" << rows[n].source << ")";
    }
  }
}

}  // namespace
