// `quilbar -Print` on one label bound to three stores of typed values
// (tests/data/support/value_stores.h): a DBF price in N(8,2), an SQLite
// REAL and a workbook formula's result in General. Every label's page
// says each value as its source's own program shows it (12.50, 1.0e-07,
// 0.666666666666667), as the print run read in process does
// (tests/data/value_kinds_test.cpp).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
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
#include "support/source_fixtures.h"
#include "support/value_stores.h"

namespace document = qb::document;
namespace ptest = qb::print::test;
namespace dtest = qb::data::testing;
using qb::platform::gbk;

namespace {

constexpr int kLabels = 4;  // the DBF's records

// One store and the column of it a text prints.
struct BoundColumn {
  dtest::ValueStore store;
  std::string column;
};

// One label a page: a text a store, one above the other.
document::LabelDocument valuesLabel(const std::vector<BoundColumn>& bound) {
  document::LabelDocument doc = ptest::sampleSheetLabel(kLabels);
  doc.labelPage = ptest::labelOf(180, 200);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.clear();
  for (std::size_t s = 0; s < bound.size(); ++s) {
    const std::string source = gbk("数据源") + std::to_string(s + 1);
    doc.objectList.push_back(dtest::sourceObject(source, bound[s].store.def));
    const float top = 1000.0f + 4000.0f * static_cast<float>(s);
    document::LayerEntry text = ptest::textObject("", 1000, top, 17000, top + 2500);
    text.object.text().font.size = text.object.text().fontSize = 16;
    ptest::bindToField(text, source,
                       qb::data::kindTraits(bound[s].store.def.kind)->firstFieldNumber +
                           bound[s].store.columnIndex(bound[s].column));
    text.object.text().source.fieldName = bound[s].column;
    doc.objectList.push_back(text);
  }
  return doc;
}

TEST(PrintModeValueKinds, EachLabelPrintsTheValuesAsTheirSourcesShowThem) {
  const dtest::TempFolder folder;
  const std::vector<BoundColumn> bound = {{dtest::dbfValueStore(folder), "PRICE"},
                                          {dtest::sqliteValueStore(folder), "r"},
                                          {dtest::xlsxValueStore(folder), "formula"}};
  const std::string label = (folder.path() / "values.qbx").string();
  document::LabelDocument doc = valuesLabel(bound);
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  const std::string pdf = program.printedPdf(program.printMode(label));
  ASSERT_FALSE(pdf.empty());
  for (int record = 1; record <= kLabels; ++record) {
    const std::string text = ptest::pageText(pdf, record, ptest::TextOrder::Stream);
    if (text.empty() && record == 1) GTEST_SKIP() << "pdftotext is not installed";
    QStringList expected;
    for (const BoundColumn& column : bound)
      expected << QString::fromStdString(column.store.shownText(column.column, record));
    EXPECT_EQ(
        QString::fromStdString(text).trimmed().split('\n', Qt::SkipEmptyParts).join(" | ").toStdString(),
        expected.join(" | ").toStdString())
        << "label " << record;
  }
}

}  // namespace
