// Workbooks that make the system's FreeXL overrun its own buffers (found by
// fuzzing): each is refused or read, and the program goes on; a sound
// workbook still reads after them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/db/memory_store.h"
#include "data/db/xls_workbook.h"
#include "support/source_tree.h"

namespace qb::data::db {
namespace {

TEST(XlsFindings, MalformedWorkbooksDoNotTakeTheProgramDown) {
  const std::filesystem::path findings = std::filesystem::path(QB_SOURCE_DIR) / "fuzz" / "findings";
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(findings)) {
    if (entry.path().extension() != ".xls") continue;
    ++replayed;
    MemoryTables tables;
    std::string error;
    (void)loadXlsWorkbook(entry.path(), true, tables, error);
  }
  EXPECT_GT(replayed, 0);
  MemoryTables tables;
  std::string error;
  EXPECT_TRUE(
      loadXlsWorkbook(std::filesystem::path(QB_TEST_DATA) / "kinds" / "goods.xls", true, tables, error))
      << error;
}

TEST(XlsFindings, AFileThatIsNoWorkbookIsRefusedWithItsReason) {
  MemoryTables tables;
  std::string error;
  EXPECT_FALSE(
      loadXlsWorkbook(std::filesystem::path(QB_TEST_DATA) / "no-such-book.xls", true, tables, error));
  EXPECT_EQ(error, "the workbook does not open");
}

}  // namespace
}  // namespace qb::data::db
