// The grids the sheets of Excel 97-2003 workbooks claim, read from the
// files' compound structure before FreeXL reads them: the workbooks the
// program's tests and seeds hold claim what they hold, the same workbooks
// with a DIMENSIONS record that lies are refused with their reason before
// FreeXL holds the grid, and files whose structure does not read are left
// to FreeXL.
#include "data/db/xls_grid_claims.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/db/memory_store.h"
#include "data/db/xls_workbook.h"
#include "platform/files.h"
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
      EXPECT_EQ(error, "a sheet of the workbook claims more cells than the file holds");
    } else {
      EXPECT_TRUE(read) << error;
    }
  }
}

TEST(XlsGridClaims, AStructureThatDoesNotReadIsLeftToFreeXl) {
  const std::string sound = fileOf(fs::path(QB_TEST_DATA) / "kinds" / "goods.xls");
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"the header alone", sound.substr(0, 512)},
      {"cut in its sectors", sound.substr(0, sound.size() / 2)},
      {"a sector shift of 10", sound.substr(0, 0x1E) + std::string("\x0a\x00", 2) + sound.substr(0x20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(largestClaimedGrid(c.file));
  }
}

}  // namespace
}  // namespace qb::data::db
