// DBF files whose header claims more records than the file holds (a DBF
// comes with a label and is outside input): the table has the records that
// are really there, read at once, and a cut record ends the table. A
// numeric field holds whatever bytes the file has: what is no number is
// read as its text.
#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/db/connection_attributes.h"
#include "data/db/dbf_backend.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 3;

// A DBF of one text field and three records; the claimed record count goes
// into the header afterwards, and the file may lose bytes at its end.
void makeDbf(const fs::path& file, std::uint32_t claimed, std::uintmax_t cutBytes) {
  DBFHandle dbf = DBFCreate(file.c_str());
  ASSERT_NE(dbf, nullptr);
  DBFAddField(dbf, "name", FTString, 10, 0);
  for (int r = 0; r < kRecords; ++r)
    DBFWriteStringAttribute(dbf, r, 0, std::string(1, char('a' + r)).c_str());
  DBFClose(dbf);
  {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(4);
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((claimed >> (8 * i)) & 0xFF));
  }
  fs::resize_file(file, fs::file_size(file) - cutBytes);
}

TEST(DbfRecords, TheHeadersCountIsBoundedByTheFilesSize) {
  struct Row {
    const char* name;
    std::uint32_t claimed;
    std::uintmax_t cutBytes;  // 1 takes the end-of-file mark, 2 cuts the last record short
    std::int64_t rows;
  };
  const Row rows[] = {
      {"as written", kRecords, 0, kRecords},
      {"one more than written", kRecords + 1, 0, kRecords},
      {"2^31 - 1", 0x7FFFFFFF, 0, kRecords},
      {"all bits set", 0xFFFFFFFF, 0, kRecords},
      {"fewer than written", 1, 0, 1},
      {"no end-of-file mark", 0x7FFFFFFF, 1, kRecords},
      {"the last record cut short", 0x7FFFFFFF, 2, kRecords - 1},
  };
  for (const Row& row : rows) {
    testing::TempFolder folder;
    makeDbf(folder.path() / "crafted.dbf", row.claimed, row.cutBytes);
    db::DbfBackend backend;
    ASSERT_TRUE(backend.open(db::ConnectionAttributes("Data Source=" + folder.path().string()))) << row.name;
    const auto cursor = backend.query("select * from \"crafted.dbf\"");
    ASSERT_NE(cursor, nullptr) << row.name;
    EXPECT_EQ(cursor->rowCount(), row.rows) << row.name;
  }
}

// A whole-number field (N, no decimals) whose records hold the given
// bytes: they are written as text, then the field's type becomes N.
void makeNumberDbf(const fs::path& file, const std::vector<std::string>& records) {
  DBFHandle dbf = DBFCreate(file.c_str());
  ASSERT_NE(dbf, nullptr);
  DBFAddField(dbf, "qty", FTString, 9, 0);  // under 10 wide: a whole number
  for (std::size_t r = 0; r < records.size(); ++r)
    DBFWriteStringAttribute(dbf, static_cast<int>(r), 0, records[r].c_str());
  DBFClose(dbf);
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(32 + 11);  // the first field descriptor's type
  out.put('N');
}

TEST(DbfRecords, ANumberFieldThatHoldsNoNumberIsReadAsItsText) {
  struct Record {
    std::string bytes;
    std::string read;
  };
  const std::vector<Record> records = {
      {"42", "42"},   {"-7", "-7"},   {"+5", "5"},    {"abc", "abc"},
      {"12x", "12x"}, {"--3", "--3"}, {"+-3", "+-3"}, {" 123 ", "123"},
  };
  std::vector<std::string> bytes;
  for (const Record& record : records) bytes.push_back(record.bytes);
  testing::TempFolder folder;
  makeNumberDbf(folder.path() / "numbers.dbf", bytes);
  db::DbfBackend backend;
  ASSERT_TRUE(backend.open(db::ConnectionAttributes("Data Source=" + folder.path().string())));
  const auto cursor = backend.query("select qty from \"numbers.dbf\"");
  ASSERT_NE(cursor, nullptr);
  ASSERT_EQ(cursor->rowCount(), static_cast<std::int64_t>(records.size()));
  for (std::size_t r = 0; r < records.size(); ++r) {
    ASSERT_TRUE(cursor->seek(static_cast<std::int64_t>(r))) << records[r].bytes;
    EXPECT_EQ(cursor->value(0).text, records[r].read) << records[r].bytes;
  }
}

}  // namespace
}  // namespace qb::data
