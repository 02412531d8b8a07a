// The batch grid's files: batch data files written and read byte for byte
// and refused when they are not whole, the text export byte for byte, the
// text, workbook and Access imports, and the workbook export read back by
// the program's own workbook reader.
#include <gtest/gtest.h>

#include "data/batch/batch_data_file.h"
#include "data/batch/batch_excel_export.h"
#include "data/batch/batch_export_source.h"
#include "data/batch/batch_grid_edits.h"
#include "data/batch/batch_records.h"
#include "data/batch/batch_table_import.h"
#include "data/batch/batch_text_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/kind_fixtures.h"
#include "support/source_fixtures.h"
#include "support/source_tree.h"

namespace qb::data {
namespace {

using platform::gbk;
using Texts = std::vector<std::string>;

const BatchHeaderWords kWords = storedBatchHeaderWords();

// Records given as (enabled, copies, fields...).
struct Row {
  bool enabled;
  std::string copies;
  Texts fields;
};

BatchGrid gridOf(const std::vector<Row>& rows, int dataColumns) {
  BatchGrid grid(kWords);
  grid.setColumnCount(dataColumns + kBatchFirstDataColumn);
  grid.writeHeader(kWords);
  grid.setRowCount(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    grid.setEnabled(r, rows[i].enabled);
    grid.setText(r, kBatchCopiesColumn, rows[i].copies);
    for (std::size_t f = 0; f < rows[i].fields.size(); ++f)
      grid.setText(r, static_cast<int>(f) + kBatchFirstDataColumn, rows[i].fields[f]);
  }
  return grid;
}

Texts rowTexts(const BatchGrid& grid, int row) {
  Texts texts{grid.enabled(row) ? "1" : "0"};
  for (int c = 1; c < grid.columnCount(); ++c) texts.push_back(grid.text(row, c));
  return texts;
}

Texts headers(const BatchGrid& grid) {
  Texts texts;
  for (int c = 0; c < grid.columnCount(); ++c) texts.push_back(grid.header(c));
  return texts;
}

std::string le32(std::int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  return out;
}

TEST(DataBatchFiles, ABatchDataFileReadsBackToTheSameGridAndTheSameBytes) {
  BatchGrid grid = gridOf({{true, "1", {gbk("条码"), ""}}, {false, "3", {"6902000000988", "x"}}}, 2);
  const std::vector<std::string> names = {gbk("名称"), "code"};
  grid.writeHeader(kWords, &names);
  const std::string bytes = writeBatchData(grid);
  const std::optional<BatchGrid> read = readBatchData(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(headers(*read), headers(grid));
  ASSERT_EQ(read->rowCount(), 3);
  EXPECT_EQ(rowTexts(*read, 1), rowTexts(grid, 1));
  EXPECT_EQ(rowTexts(*read, 2), (Texts{"0", "3", "6902000000988", "x"}));
  EXPECT_EQ(writeBatchData(*read), bytes);
  // The layout: tag, version, counts, then each cell with its kind.
  EXPECT_EQ(bytes.substr(0, 16), std::string("QXDB") + le32(1) + le32(3) + le32(4));
  EXPECT_EQ(bytes.substr(16, 9), "\x01" + le32(4) + gbk("启用"));
  const std::string firstRecord = bytes.substr(bytes.find("\x05"), 2);
  EXPECT_EQ(firstRecord, std::string("\x05\x01", 2));
}

TEST(DataBatchFiles, AFileThatIsNoWholeGridIsRefused) {
  const std::string good = writeBatchData(gridOf({{true, "1", {"a"}}}, 1));
  const std::string head = std::string("QXDB") + le32(1);
  struct Case {
    const char* why;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"another tag", "QXDC" + good.substr(4)},
      {"another version", "QXDB" + le32(2) + good.substr(8)},
      {"no header row", head + le32(0) + le32(3)},
      {"no copy column", head + le32(1) + le32(1) + "\x01" + le32(0)},
      {"more rows than bytes", head + le32(0x7fffffff) + le32(3) + good.substr(16)},
      {"more columns than bytes", head + le32(1) + le32(0x7fffffff) + good.substr(16)},
      {"rows times columns overflow", head + le32(0x40000000) + le32(0x40000000) + good.substr(16)},
      {"a text longer than the file", good.substr(0, 17) + le32(0x7ffffff0) + good.substr(21)},
      {"a negative length", good.substr(0, 17) + le32(-1) + good.substr(21)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"one byte more", good + "x"},
      {"a logical in the header", head + le32(1) + le32(2) + "\x05\x01" + "\x01" + le32(0)},
      {"a text where the check goes",
       good.substr(0, good.find('\x05')) + "\x01" + good.substr(good.find('\x05') + 1)},
      {"a check that is no 0 or 1",
       good.substr(0, good.find('\x05') + 1) + "\x02" + good.substr(good.find('\x05') + 2)},
  };
  for (const Case& c : cases) EXPECT_FALSE(readBatchData(c.bytes)) << c.why;
  EXPECT_TRUE(readBatchData(good));
}

TEST(DataBatchFiles, CopyCountsAreWholeLeadingNumbers) {
  const std::pair<const char*, int> cases[] = {{"3", 3},   {"2.9", 2}, {"0", 0}, {"-2", 0},
                                               {"abc", 0}, {" 4x", 4}, {"", 0}};
  for (auto [text, copies] : cases) EXPECT_EQ(batchCopyCount(text), copies) << text;
}

TEST(DataBatchFiles, TheTextExportWritesEnabledRecordsByTheirCopies) {
  struct Case {
    const char* why;
    std::vector<Row> rows;
    const char* separator;
    std::string expected;
  };
  const Case cases[] = {
      {"comma", {{true, "1", {"A", "B"}}}, ",", "A,B"},
      {"one record per line joins the fields", {{true, "1", {"A", "B"}}}, "\r\n", "AB"},
      {"an empty separator is one per line", {{true, "1", {"A", "B"}}}, "", "AB"},
      {"the last row's copies end without a line break",
       {{true, "1", {"a", "1"}}, {true, "2", {"b", "2"}}},
       "\t",
       "a\t1\r\nb\t2\r\nb\t2"},
      {"a disabled last row leaves the line break",
       {{true, "1", {"a", "1"}}, {false, "1", {"b", "2"}}},
       ",",
       "a,1\r\n"},
      {"counts of 0, below 0, no number and 2.9",
       {{true, "0", {"z"}}, {true, "-1", {"n"}}, {true, "x", {"t"}}, {true, "2.9", {gbk("条码")}}},
       "/",
       gbk("条码") + "\r\n" + gbk("条码")},
      {"every record disabled", {{false, "1", {"a"}}}, ",", ""},
  };
  for (const Case& c : cases) {
    const BatchGrid grid = gridOf(c.rows, static_cast<int>(c.rows.front().fields.size()));
    EXPECT_EQ(batchTextExport(grid, c.separator), c.expected) << c.why;
  }
}

TEST(DataBatchFiles, TextImportCutsLinesByTheSeparatorAndTheFirstLineGivesTheColumns) {
  testing::TempFolder folder;
  const std::string path =
      folder.write("list.csv", gbk("a,b,c\r\n1,2,3,4\r\n") + "x\r\n" + gbk("甲乙,,丙") + "\r\n");
  BatchGrid grid = gridOf({{true, "1", {"old"}}}, 1);
  ASSERT_EQ(importBatchText(path, ",", kWords, grid).result, BatchImportResult::Read);
  EXPECT_EQ(headers(grid), (Texts{gbk("启用"), gbk("数量"), gbk("字段1"), gbk("字段2"), gbk("字段3")}));
  ASSERT_EQ(grid.rowCount(), 5);
  EXPECT_EQ(rowTexts(grid, 1), (Texts{"1", "1", "a", "b", "c"}));
  EXPECT_EQ(rowTexts(grid, 2), (Texts{"1", "1", "1", "2", "3"}));
  EXPECT_EQ(rowTexts(grid, 3), (Texts{"1", "1", "x", "", ""}));
  EXPECT_EQ(rowTexts(grid, 4), (Texts{"1", "1", gbk("甲乙"), "", gbk("丙")}));

  ASSERT_EQ(importBatchText(path, "\r\n", kWords, grid).result, BatchImportResult::Read);
  EXPECT_EQ(headers(grid), (Texts{gbk("启用"), gbk("数量"), gbk("字段1")}));
  EXPECT_EQ(rowTexts(grid, 2), (Texts{"1", "1", "1,2,3,4"}));

  ASSERT_EQ(importBatchText(folder.write("empty.txt", ""), ",", kWords, grid).result,
            BatchImportResult::Read);
  EXPECT_EQ(grid.rowCount(), 1);

  BatchGrid kept = gridOf({{true, "1", {"kept"}}}, 1);
  EXPECT_EQ(importBatchText(folder.modelPath("gone.txt"), ",", kWords, kept).result,
            BatchImportResult::NotRead);
  EXPECT_EQ(kept.text(1, 2), "kept");
}

TEST(DataBatchFiles, TheTextReaderFindsTheEncodingByTheByteOrderMark) {
  testing::TempFolder folder;
  const std::string path = folder.write("utf8.txt", "\xEF\xBB\xBF" + std::string("条码/1"));
  BatchGrid grid;
  ASSERT_EQ(importBatchText(path, "/", kWords, grid).result, BatchImportResult::Read);
  EXPECT_EQ(rowTexts(grid, 1), (Texts{"1", "1", gbk("条码"), "1"}));
}

TEST(DataBatchFiles, SplittingNeverCutsADoubleByteCharacter) {
  // The second byte of 乙 (D2 D2) and 丁 (B6 A1) hold no separator; "A1" as
  // a separator byte must not match inside 丁.
  struct Case {
    std::string line;
    std::string separator;
    Texts fields;
  };
  const Case cases[] = {
      {gbk("甲乙丁"), "\xA1", {gbk("甲乙丁")}},
      {gbk("甲；乙；"), gbk("；"), {gbk("甲"), gbk("乙")}},
      {"a::b", "::", {"a", "b"}},
      {"a,,b,", ",", {"a", "", "b"}},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    BatchGrid grid;
    ASSERT_EQ(importBatchText(folder.write("line.txt", c.line + "\r\n"), c.separator, kWords, grid).result,
              BatchImportResult::Read);
    Texts expected{"1", "1"};
    expected.insert(expected.end(), c.fields.begin(), c.fields.end());
    EXPECT_EQ(rowTexts(grid, 1), expected) << c.line;
  }
}

// The import reads records as a text data source with the same separator
// does: quoted fields hold the separator, doubled quotes and line breaks,
// in every encoding the source reads, UTF-16 without a mark among them.
TEST(DataBatchFiles, TextImportReadsQuotedRecordsAsTheTextSourceDoes) {
  const std::string csv =
      "编号,名称,备注\r\n"
      "QB-01,\"北京, 朝阳\",\"第一行\r\n第二行\"\r\n"
      "QB-02,\"他说\"\"好\"\"\",5\"屏\r\n";
  const auto utf16 = [](const std::string& utf8, bool bigEndian) {
    std::string bytes;
    for (char16_t unit : QString::fromStdString(utf8).toStdU16String()) {
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
  };
  const std::pair<const char*, std::string> files[] = {
      {"gbk", gbk(csv)},
      {"utf-8", csv},
      {"utf-8 marked", "\xEF\xBB\xBF" + csv},
      {"utf-16le marked", "\xFF\xFE" + utf16(csv, false)},
      {"utf-16le", utf16(csv, false)},
      {"utf-16be", utf16(csv, true)},
  };
  testing::TempFolder folder;
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    BatchGrid grid;
    ASSERT_EQ(importBatchText(folder.write("export.csv", bytes), ",", kWords, grid).result,
              BatchImportResult::Read);
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(rowTexts(grid, 1), (Texts{"1", "1", gbk("编号"), gbk("名称"), gbk("备注")}));
    EXPECT_EQ(rowTexts(grid, 2), (Texts{"1", "1", "QB-01", gbk("北京, 朝阳"), gbk("第一行\r\n第二行")}));
    EXPECT_EQ(rowTexts(grid, 3), (Texts{"1", "1", "QB-02", gbk("他说\"好\""), gbk("5\"屏")}));
  }
}

// A quote left open refuses the file as the text source refuses it, naming
// its line; the grid keeps what it held.
TEST(DataBatchFiles, TextImportRefusesAQuoteLeftOpen) {
  testing::TempFolder folder;
  std::string text;
  for (int n = 1; n <= 2000; ++n)
    text += n == 500 ? std::string("R500,\"stray start,500\r\n") : "R" + std::to_string(n) + ",x\r\n";
  BatchGrid grid = gridOf({{true, "1", {"kept"}}}, 1);
  const BatchTextImport outcome = importBatchText(folder.write("rows.csv", text), ",", kWords, grid);
  EXPECT_EQ(outcome.result, BatchImportResult::NotRead);
  EXPECT_EQ(outcome.refusal, gbk("文本文件“rows.csv”第 500 行的引号到文件末尾也没有结束，文件没有读入"));
  EXPECT_EQ(grid.text(1, 2), "kept");
  // One record a line takes the quote as a character.
  ASSERT_EQ(importBatchText(folder.modelPath("rows.csv"), "\r\n", kWords, grid).result,
            BatchImportResult::Read);
  EXPECT_EQ(grid.rowCount(), 2001);
  EXPECT_EQ(grid.text(500, 2), "R500,\"stray start,500");
}

TEST(DataBatchFiles, TheWorkbookExportReadsBackThroughTheWorkbookReader) {
  testing::TempFolder folder;
  BatchGrid grid =
      gridOf({{true, "2", {gbk("条码"), "001"}}, {false, "1", {"skip", "x"}}, {true, "1", {"b", ""}}}, 2);
  const std::vector<std::string> names = {"code", gbk("名称")};
  grid.writeHeader(kWords, &names);
  const std::string path = folder.modelPath("list.xlsx");
  ASSERT_EQ(exportBatchExcel(grid, path, kWords.field), BatchExcelResult::Written);

  BatchGrid read;
  const BatchSheetImport imported = importBatchSheet(path, kWords, read);
  ASSERT_EQ(imported.result, BatchImportResult::Read);
  // The sheet's columns are named 字段1 … whatever the grid's headers are.
  EXPECT_EQ(headers(read), (Texts{gbk("启用"), gbk("数量"), gbk("字段1"), gbk("字段2")}));
  ASSERT_EQ(read.rowCount(), 4);
  EXPECT_EQ(rowTexts(read, 1), (Texts{"1", "1", gbk("条码"), "001"}));
  EXPECT_EQ(rowTexts(read, 2), rowTexts(read, 1));
  EXPECT_EQ(rowTexts(read, 3), (Texts{"1", "1", "b", ""}));

  // The data source it becomes names the grid's headers and counts the copies.
  const document::DataSourceDef def = batchExcelSource(grid, path, 3);
  EXPECT_EQ(def.excel.sheet, "Sheet1$");
  EXPECT_EQ(def.excel.allFieldNames, "code" + std::string("quilbar2008") + gbk("名称"));
  EXPECT_EQ(def.excel.fieldNumbers, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(def.fieldNames, names);
  EXPECT_EQ(def.sampleValues, (Texts{gbk("条码"), "001"}));
  EXPECT_EQ(def.recordCount, 3);
}

TEST(DataBatchFiles, AFailedWorkbookExportLeavesTheOldFile) {
  testing::TempFolder folder;
  const std::string path = folder.write("old.xlsx", "old bytes");
  BatchGrid wide = gridOf({{true, "1", {std::string(kXlsxTextLimit + 1, 'x')}}}, 1);
  EXPECT_EQ(exportBatchExcel(wide, path, kWords.field), BatchExcelResult::TooLarge);
  EXPECT_EQ(exportBatchExcel(gridOf({{true, "1", {"a"}}}, 1), folder.modelPath("no/such/folder.xlsx"),
                             kWords.field),
            BatchExcelResult::NotWritten);
  EXPECT_EQ(platform::readWholeFile(folder.path() / "old.xlsx"), "old bytes");
}

TEST(DataBatchFiles, TheFirstSheetOfAWorkbookIsImportedWithItsNames) {
  testing::TempFolder folder;
  testing::makeGoodsXlsx(folder.path() / "goods.xlsx");
  const std::string xls = std::string(QB_TEST_DATA) + "/kinds/goods.xls";
  for (const std::string& path : {folder.modelPath("goods.xlsx"), platform::fromNativePath(xls)}) {
    BatchGrid grid;
    ASSERT_EQ(importBatchSheet(path, kWords, grid).result, BatchImportResult::Read) << path;
    EXPECT_EQ(headers(grid), (Texts{gbk("启用"), gbk("数量"), "code", gbk("名称"), "qty", "price"})) << path;
    ASSERT_EQ(grid.recordCount(), static_cast<int>(testing::goodsRows().size())) << path;
    EXPECT_EQ(rowTexts(grid, 3), (Texts{"1", "1", "42", gbk("标签"), "3", "1.5"})) << path;
    EXPECT_EQ(grid.text(4, 4), "") << path;
  }
  BatchGrid kept = gridOf({{true, "1", {"kept"}}}, 1);
  const BatchSheetImport broken = importBatchSheet(folder.write("broken.xlsx", "no zip"), kWords, kept);
  EXPECT_FALSE(broken.opened);
  EXPECT_EQ(kept.text(1, 2), "kept");
}

TEST(DataBatchFiles, AnAccessFileThatIsMissingOrNoDatabaseListsNoTables) {
  testing::TempFolder folder;
  EXPECT_FALSE(listBatchAccessTables(folder.modelPath("gone.mdb"), "", ""));
  EXPECT_FALSE(listBatchAccessTables(folder.write("broken.mdb", "Standard Jet DB, but not really"), "", ""));
  BatchGrid kept = gridOf({{true, "1", {"kept"}}}, 1);
  EXPECT_EQ(importBatchAccessTable(folder.modelPath("broken.mdb"), "", "t", "", kWords, kept),
            BatchImportResult::NotRead);
  EXPECT_EQ(kept.text(1, 2), "kept");
}

TEST(DataBatchFiles, TheTextSourceOfAnExportNamesItsFieldsBySeparator) {
  const BatchGrid grid = gridOf({{false, "1", {"A", "B"}}}, 2);
  const document::DataSourceDef perLine = batchTextSource(grid, "/x/list.txt", "\r\n", 0, 0);
  EXPECT_EQ(perLine.fieldNames, (Texts{gbk("字段1")}));
  EXPECT_EQ(perLine.sampleValues, (Texts{"AB"}));
  EXPECT_EQ(perLine.textFile.separator, "\r\n");
  EXPECT_EQ(perLine.recordCount, 0);
  const document::DataSourceDef comma = batchTextSource(grid, "/x/list.txt", ",", 3, 0);
  EXPECT_EQ(comma.fieldNames, (Texts{gbk("字段1"), gbk("字段2")}));
  EXPECT_EQ(comma.sampleValues, (Texts{"A", "B"}));
  EXPECT_EQ(comma.textFile.separatorCode, 3);
}

}  // namespace
}  // namespace qb::data
