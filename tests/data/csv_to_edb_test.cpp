// The CSV to EDB converter reads its records as a text source cut at ","
// reads them: quoted line breaks and doubled quotes inside one record, every
// encoding that source tells, and a quote left open refused as that source
// refuses it. The converted store is read back record by record.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/edb/csv_import.h"
#include "data/edb/edb_database.h"
#include "platform/text.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using platform::gbk;
using testing::utf16;
using Table = std::vector<std::vector<std::string>>;

// The store's field names, then every record's texts (GBK).
Table readBack(const std::string& modelPath) {
  edb::EdbDatabase database;
  if (!database.open(modelPath, "pw")) return {};
  Table table(1);
  for (std::int32_t field = 1; field <= database.fieldCount(); ++field)
    table[0].push_back(database.fieldName(field));
  for (std::int32_t record = 1; record <= database.recordCount(); ++record) {
    if (!database.goTo(record)) return {};
    table.emplace_back();
    for (std::int32_t field = 1; field <= database.fieldCount(); ++field)
      table.back().push_back(database.fieldText(field));
  }
  return table;
}

Table gbkTable(const Table& utf8) {
  Table out;
  for (const auto& row : utf8) {
    out.emplace_back();
    for (const std::string& text : row) out.back().push_back(gbk(text));
  }
  return out;
}

// What a user's spreadsheet writes: a note over two lines, a quoted comma,
// doubled quotes, Chinese names and an empty last field.
const char* const kGoods =
    "编号,品名,说明\r\n"
    "A01,苹果,\"红富士\r\n产地 烟台\"\r\n"
    "A02,\"梨,雪花\",\"他说\"\"甜\"\"\"\r\n"
    "A03,橙子,\r\n";
const Table kGoodsRead = {{"编号", "品名", "说明"},
                          {"A01", "苹果", "红富士\r\n产地 烟台"},
                          {"A02", "梨,雪花", "他说\"甜\""},
                          {"A03", "橙子", ""}};

std::string lineFeeds(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
    text.erase(at, 1);
  return text;
}

Table lineFeeds(Table table) {
  for (auto& row : table)
    for (std::string& text : row) text = lineFeeds(text);
  return table;
}

TEST(CsvToEdb, QuotedRecordsInEveryEncodingReadBackWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    Table read;  // UTF-8
  };
  const std::string goods = kGoods;
  const std::vector<Case> cases = {
      {"gbk, CRLF", gbk(goods), kGoodsRead},
      {"gbk, LF", gbk(lineFeeds(goods)), lineFeeds(kGoodsRead)},
      {"utf-8 with mark", "\xEF\xBB\xBF" + goods, kGoodsRead},
      {"utf-8 without mark", lineFeeds(goods), lineFeeds(kGoodsRead)},
      {"utf-16le", utf16(goods, false), kGoodsRead},
      {"utf-16be", utf16(goods, true), kGoodsRead},
      {"utf-16le unmarked", utf16(goods, false).substr(2), kGoodsRead},
      {"utf-16be unmarked", utf16(lineFeeds(goods), true).substr(2), lineFeeds(kGoodsRead)},
      // A last record without its line break, and a line break as the
      // quoted field's only content.
      {"no last break", gbk("n,v\r\n1,\"\r\n\"\r\n2,x"), {{"n", "v"}, {"1", "\r\n"}, {"2", "x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    folder.write("goods.csv", c.bytes);
    std::string error;
    ASSERT_TRUE(edb::convertCsvToEdb((folder.path() / "goods.csv").string(),
                                     (folder.path() / "goods.edb").string(), "pw", error))
        << error;
    EXPECT_EQ(readBack(folder.modelPath("goods.edb")), gbkTable(c.read));
  }
}

// A quote that never closes would swallow every later record: the file is
// refused as the text source refuses it, naming the line the quote opened
// on, and no store is written.
TEST(CsvToEdb, AQuoteLeftOpenIsRefusedNamingItsLine) {
  struct Case {
    const char* name;
    std::string bytes;
    int line;
  };
  const std::string open = "编号,品名\r\nA01,\"苹果\r\n红\"\r\nA02,\"梨\r\nA03,桃\r\n";
  const std::vector<Case> cases = {
      {"gbk", gbk(open), 4},
      {"utf-16le unmarked", utf16(open, false).substr(2), 4},
      {"utf-16be", utf16(lineFeeds(open), true), 4},
      {"in the first record", gbk("\"编号,品名\r\n1,2\r\n"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    folder.write("open.csv", c.bytes);
    std::string error;
    EXPECT_FALSE(edb::convertCsvToEdb((folder.path() / "open.csv").string(),
                                      (folder.path() / "open.edb").string(), "pw", error));
    EXPECT_EQ(error, gbk("文本文件“open.csv”第 " + std::to_string(c.line) +
                         " 行的引号到文件末尾也没有结束，文件没有读入"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "open.edb"));
  }
}

TEST(CsvToEdb, AnEmptyFileOrOneWithoutNamesIsRefused) {
  testing::TempFolder folder;
  for (const char* bytes : {"", "\r\n1,2\r\n"}) {
    folder.write("none.csv", bytes);
    std::string error;
    EXPECT_FALSE(edb::convertCsvToEdb((folder.path() / "none.csv").string(),
                                      (folder.path() / "none.edb").string(), "pw", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "none.edb"));
  }
}

}  // namespace
}  // namespace qb::data
