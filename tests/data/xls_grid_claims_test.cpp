// The grids the sheets of Excel 97-2003 workbooks claim, read from the
// files' compound structure before FreeXL reads them: the workbooks the
// program's tests and seeds hold claim what they hold, the same workbooks
// with a DIMENSIONS record that lies (in its fields, or by being shorter
// than they are) are refused with their reason before FreeXL holds the
// grid, and files whose structure does not read are refused before FreeXL
// reads them.
#include "data/db/xls_grid_claims.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/db/memory_store.h"
#include "data/db/workbook_reasons.h"
#include "data/db/xls_workbook.h"
#include "document/data_source_def.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/file_environment.h"
#include "support/source_fixtures.h"
#include "support/source_tree.h"

namespace qb::data::db {
namespace {

namespace fs = std::filesystem;

std::string fileOf(const fs::path& path) {
  const std::optional<std::string> bytes = platform::readWholeFile(path);
  EXPECT_TRUE(bytes) << path;
  return bytes.value_or("");
}

// The workbook with its first DIMENSIONS record (BIFF8) claiming `rows` x `columns`.
std::string lyingAbout(std::string book, std::uint32_t rows, std::uint16_t columns) {
  const std::size_t at = book.find(std::string("\x00\x02\x0e\x00", 4));
  EXPECT_NE(at, std::string::npos);
  for (int i = 0; i < 4; ++i) book[at + 8 + i] = static_cast<char>((rows >> (8 * i)) & 0xFF);
  book[at + 14] = static_cast<char>(columns & 0xFF);
  book[at + 15] = static_cast<char>(columns >> 8);
  return book;
}

// The workbook with its sheet's WSBOOL and DIMENSIONS records (24 bytes)
// replaced by a record of a kind no reader knows, whose 16 bytes hold
// `rows` and `columns` where DIMENSIONS keeps them, and a DIMENSIONS record
// of no bytes: FreeXL reads its fields from what the record before left.
std::string shortDimensionsAfter(std::string book, std::uint32_t rows, std::uint16_t columns) {
  const std::size_t at = book.find(std::string("\x81\x00\x02\x00", 4));
  EXPECT_NE(at, std::string::npos);
  EXPECT_EQ(book.substr(at + 6, 4), std::string("\x00\x02\x0e\x00", 4));
  std::string records("\xff\x0f\x10\x00", 4);
  std::string fields(16, '\0');
  for (int i = 0; i < 4; ++i) fields[4 + i] = static_cast<char>((rows >> (8 * i)) & 0xFF);
  fields[10] = static_cast<char>(columns & 0xFF);
  fields[11] = static_cast<char>(columns >> 8);
  records += fields + std::string("\x00\x02\x00\x00", 4);
  return book.replace(at, records.size(), records);
}

TEST(XlsGridClaims, SoundWorkbooksClaimWhatTheyHold) {
  const fs::path seeds = fs::path(QB_SOURCE_DIR) / "fuzz" / "corpus" / "data_xls_workbook";
  const struct {
    const char* name;
    fs::path file;
    std::uint64_t claimed;
  } cases[] = {
      {"the goods fixture: 26 rows of 4 columns", fs::path(QB_TEST_DATA) / "kinds" / "goods.xls", 26 * 4},
      {"two sheets, the larger of 3 rows of 5 columns", seeds / "two-sheets.xls", 3 * 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::uint64_t> claimed = largestClaimedGrid(fileOf(c.file));
    ASSERT_TRUE(claimed);
    EXPECT_EQ(*claimed, c.claimed);
  }
}

TEST(XlsGridClaims, ALyingDimensionsRecordIsRefusedBeforeFreeXlHoldsTheGrid) {
  const std::string sound = fileOf(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls");
  testing::TempFolder folder;
  const struct {
    const char* name;
    std::uint32_t rows;
    std::uint16_t columns;
    bool refused;
  } cases[] = {
      {"65,536 x 256", 65536, 256, true},
      {"2^32 - 1 rows, past FreeXL's own arithmetic", 0xFFFFFFFF, 256, true},
      {"2^28 x 16", 1u << 28, 16, true},
      {"a sparse sheet within a small sheet's grid", 16384, 16, false},
      {"a sparse sheet past it", 65536, 16, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string book = lyingAbout(sound, c.rows, c.columns);
    EXPECT_EQ(largestClaimedGrid(book), std::uint64_t{c.rows} * c.columns);
    const fs::path path = folder.path() / "lying.xls";
    ASSERT_TRUE(platform::writeWholeFile(path, book));
    MemoryTables tables;
    std::string error;
    const bool read = loadXlsWorkbook(path, true, tables, error);
    if (c.refused) {
      EXPECT_FALSE(read);
      EXPECT_EQ(error, workbookReason(WorkbookReason::ClaimsTooMuch));
    } else {
      EXPECT_TRUE(read) << error;
    }
  }
}

// Found by the workbook fuzz program: FreeXL held 130,813,371 rows of no
// columns (seconds of walking them) from a DIMENSIONS record of no bytes.
TEST(XlsGridClaims, AShortDimensionsRecordClaimsWhatFreeXlReadsThere) {
  const std::string sound = fileOf(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls");
  testing::TempFolder folder;
  const std::string claimsTooMuch = workbookReason(WorkbookReason::ClaimsTooMuch);
  const std::string doesNotOpen = workbookReason(WorkbookReason::DoesNotOpen);
  const struct {
    const char* name;
    std::uint32_t rows;
    std::uint16_t columns;
    std::uint64_t claimed;
    const char* error;  // null: the sheet reads
  } cases[] = {
      {"130,813,371 rows of no columns", 130813371, 0, 130813371, claimsTooMuch.c_str()},
      {"65,536 x 256", 65536, 256, 65536 * 256, claimsTooMuch.c_str()},
      // Within a small sheet's grid: FreeXL itself finds the cells outside it.
      {"a small sheet's rows of no columns", 16384, 0, 16384, doesNotOpen.c_str()},
      {"the 26 x 4 the sheet holds", 26, 4, 26 * 4, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string book = shortDimensionsAfter(sound, c.rows, c.columns);
    EXPECT_EQ(largestClaimedGrid(book), c.claimed);
    const fs::path path = folder.path() / "short.xls";
    ASSERT_TRUE(platform::writeWholeFile(path, book));
    MemoryTables tables;
    std::string error;
    const bool read = loadXlsWorkbook(path, true, tables, error);
    if (c.error) {
      EXPECT_FALSE(read);
      EXPECT_EQ(error, c.error);
    } else {
      EXPECT_TRUE(read) << error;
    }
  }
}

// Every field text of every sheet of the workbook, read as an Excel source.
std::vector<std::string> sheetTexts(const fs::path& file) {
  DbConnection connection;
  std::vector<std::string> texts;
  if (!connection.open(static_cast<std::int32_t>(document::DataSourceKind::Excel),
                       "Data Source=" + platform::fromNativePath(file.string())))
    return texts;
  for (const std::string& table : connection.listTables()) {
    DbRecordset rows;
    rows.setConnection(connection);
    if (!rows.open("select * from [" + table + "]")) continue;
    for (; !rows.isEof(); rows.moveNext())
      for (int i = 0; i < rows.fieldCount(); ++i) texts.push_back(rows.fieldText(i));
  }
  return texts;
}

// The sheet's WINDOW2 record (18 bytes, after its cells) made a second
// DIMENSIONS record claiming `rows` x `columns`: FreeXL takes the grid of
// the last one it meets.
std::string secondDimensions(std::string book, std::uint32_t rows, std::uint16_t columns) {
  const std::size_t at = book.find(std::string("\x3e\x02\x12\x00", 4));
  EXPECT_NE(at, std::string::npos);
  book[at] = '\x00';
  book[at + 1] = '\x02';
  for (int i = 0; i < 4; ++i) book[at + 8 + i] = static_cast<char>((rows >> (8 * i)) & 0xFF);
  book[at + 14] = static_cast<char>(columns & 0xFF);
  book[at + 15] = static_cast<char>(columns >> 8);
  return book;
}

// A 5.6 KB workbook whose second DIMENSIONS record claimed 2^32 - 1 rows of
// no columns kept the reader walking them for its whole time: the claim is
// the largest record's, and a sheet within bounds is read by the cells the
// file holds, whatever grid FreeXL reports.
TEST(XlsGridClaims, ALaterDimensionsRecordClaimsTheGridFreeXlTakes) {
  const std::string sound = fileOf(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls");
  testing::TempFolder folder;
  const std::vector<std::string> soundTexts = sheetTexts(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls");
  ASSERT_FALSE(soundTexts.empty());
  const struct {
    const char* name;
    std::uint32_t rows;
    std::uint16_t columns;
    bool refused;
  } cases[] = {
      {"2^32 - 1 rows of no columns", 0xFFFFFFFF, 0, true},
      {"65,536 x 256", 65536, 256, true},
      {"a small sheet's grid", 16384, 16, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string book = secondDimensions(sound, c.rows, c.columns);
    EXPECT_EQ(largestClaimedGrid(book), std::uint64_t{c.rows} * std::max<std::uint16_t>(c.columns, 1));
    const fs::path path = folder.path() / "second.xls";
    ASSERT_TRUE(platform::writeWholeFile(path, book));
    MemoryTables tables;
    std::string error;
    EXPECT_EQ(loadXlsWorkbook(path, true, tables, error), !c.refused) << error;
    if (c.refused)
      EXPECT_EQ(error, workbookReason(WorkbookReason::ClaimsTooMuch));
    else  // the same records (FreeXL drops the texts it read before the later grid)
      EXPECT_EQ(sheetTexts(path).size(), soundTexts.size());
  }
}

// FreeXL reads a FAT sector past the file where its 32-bit arithmetic puts
// it (sector 2^31 - 1 is the header), and DIFAT sectors for as long as the
// header counts them: such a file is refused before FreeXL reads it.
TEST(XlsGridClaims, AStructureThatDoesNotReadIsRefusedBeforeFreeXlReadsIt) {
  const std::string sound = fileOf(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls");
  const auto patched = [&sound](std::size_t at, std::string bytes) {
    std::string file = sound;
    return file.replace(at, bytes.size(), bytes);
  };
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"the header alone", sound.substr(0, 512)},
      {"cut in its sectors", sound.substr(0, sound.size() / 2)},
      {"a sector shift of 10", patched(0x1E, std::string("\x0a\x00", 2))},
      {"a FAT sector past the file", patched(0x50, std::string("\xff\xff\xff\x7f", 4))},
      {"a DIFAT of 2^32 - 1 sectors from the stream's first",
       patched(0x44, std::string("\x00\x00\x00\x00\xff\xff\xff\xff", 8))},
  };
  testing::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(largestClaimedGrid(c.file));
    const fs::path path = folder.path() / "broken.xls";
    ASSERT_TRUE(platform::writeWholeFile(path, c.file));
    MemoryTables tables;
    std::string error;
    EXPECT_FALSE(loadXlsWorkbook(path, true, tables, error));
    EXPECT_EQ(error, workbookReason(WorkbookReason::DoesNotOpen));
  }
}

}  // namespace
}  // namespace qb::data::db
