#include "support/shelf_labels.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <fstream>

#include "document/content_modes.h"
#include "platform/text.h"
#include "support/sample_labels.h"

namespace qb::print::test {

using platform::gbk;

namespace {

struct Binding {
  const char* field;
  int number;  // as the program's binding stores it: the column when bound
};

document::CombinedElement sourceElement(const std::string& source, const Binding& b) {
  document::CombinedElement e;
  e.kind = std::int32_t(document::CombinedElementKind::SourceField);
  e.source.sourceName = source;
  e.source.fieldName = b.field[0] ? gbk(b.field) : "";
  e.source.fieldNumber = b.number;
  return e;
}

document::CombinedElement fixedElement(const std::string& text) {
  document::CombinedElement e;
  e.kind = std::int32_t(document::CombinedElementKind::FixedText);
  e.fixedText = text;
  return e;
}

}  // namespace

const std::vector<std::string> kShelfHeader = {"编号", "品名", "规格", "条码", "库位"};
const std::vector<std::vector<std::string>> kShelfRows = {
    {"HJ0001", "十字螺丝刀", "PH2×100mm", "6901234005004", "A-01-02"},
    {"HJ0002", "内六角扳手", "9件套", "6901234005011", "B-03-01"},
};

std::string shelfCell(const std::string& column, std::size_t row) {
  for (std::size_t c = 0; c < kShelfHeader.size(); ++c)
    if (kShelfHeader[c] == column) return kShelfRows[row][c];
  return column + "-" + std::to_string(row + 1);
}

void writeShelfWorkbook(const std::string& file, const ShelfColumns& columns) {
  lxw_workbook* book = workbook_new(file.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    worksheet_write_string(sheet, 0, col, columns[c].c_str(), nullptr);
    for (std::size_t r = 0; r < kShelfRows.size(); ++r)
      worksheet_write_string(sheet, static_cast<lxw_row_t>(r + 1), col, shelfCell(columns[c], r).c_str(),
                             nullptr);
  }
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

void writeShelfCsv(const std::string& file, const ShelfColumns& columns) {
  std::ofstream out(file, std::ios::binary);
  for (std::size_t r = 0; r < kShelfRows.size(); ++r) {
    for (std::size_t c = 0; c < columns.size(); ++c) out << (c ? "," : "") << gbk(shelfCell(columns[c], r));
    out << "\r\n";
  }
}

document::DataSourceDef shelfWorkbookSource(const std::string& path) {
  document::DataSourceDef def;
  def.kind = std::int32_t(document::DataSourceKind::Excel);
  def.excel.path = path;
  def.excel.sheetNumber = "1";
  def.excel.sheet = "Sheet1$";
  def.excel.fieldNumbers.clear();
  def.fieldNames.clear();
  for (std::size_t c = 0; c < kShelfHeader.size(); ++c) {
    def.excel.allFieldNames += (c ? "quilbar2008" : "") + gbk(kShelfHeader[c]);
    def.excel.fieldNumbers.push_back(std::int32_t(c + 1));
    def.fieldNames.push_back(gbk(kShelfHeader[c]));
  }
  def.recordCount = int(kShelfRows.size());
  return def;
}

// The text window names its fields 字段1, 字段2 …
document::DataSourceDef shelfCsvSource(const std::string& path) {
  document::DataSourceDef def = csvSourceObject("", path, int(kShelfRows.size())).object.dataSource();
  def.fieldNames.clear();
  for (std::size_t c = 0; c < kShelfHeader.size(); ++c)
    def.fieldNames.push_back(gbk("字段") + std::to_string(c + 1));
  return def;
}

// The four objects: 品名, 规格, 条码 each a text of its own, and 编号 "/"
// 库位 through combined data.
LabelCell shelfTextCell(int t) {
  const float top = 300 + float(t) * 700;
  return {300, top, 5700, top + 650};
}

document::LabelDocument shelfLabel(const document::DataSourceDef& def, bool named) {
  document::LabelDocument doc = sampleSheetLabel(1);
  doc.labelSettings.printPageNumbers = 0;
  doc.labelSettings.cutLineStyle = 0;
  doc.objectList.clear();
  const std::string source = gbk("数据源1");
  document::LayerEntry entry;
  entry.name = source;
  entry.object.setKind(document::ObjectType::DataSource);
  entry.object.dataSource() = def;
  doc.objectList.push_back(entry);
  const Binding own[] = {{"品名", 2}, {"规格", 3}, {"条码", 4}};
  for (int t = 0; t < kShelfTexts; ++t) {
    const LabelCell c = shelfTextCell(t);
    document::LayerEntry text = textObject("", c.x1, c.y1, c.x2, c.y2);
    text.name = gbk("文本") + std::to_string(t + 2);
    if (t < 3) {
      bindToField(text, source, own[t].number);
      if (named) text.object.text().source.fieldName = gbk(own[t].field);
    } else {
      text.object.text().contentMode = std::int32_t(document::TextContentMode::Combined);
      text.object.text().combinedElements = {sourceElement(source, {named ? "编号" : "", 1}),
                                             fixedElement("/"),
                                             sourceElement(source, {named ? "库位" : "", 5})};
    }
    doc.objectList.push_back(text);
  }
  return doc;
}

}  // namespace qb::print::test
