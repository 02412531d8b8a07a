// Workbooks that make the system's FreeXL overrun its own buffers (found by
// fuzzing): each is refused or read, and the program goes on; a sound
// workbook still reads after them. A file that is no workbook is refused
// with the reason, in the program's words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/db/db_connection.h"
#include "data/db/memory_store.h"
#include "data/db/workbook_reasons.h"
#include "data/db/xls_workbook.h"
#include "document/data_source_def.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/source_fixtures.h"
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

// The reasons are the program's words, in Chinese; a library's own words
// about the file follow in quotes.
TEST(XlsFindings, AFileThatIsNoWorkbookIsRefusedInTheProgramsWords) {
  testing::TempFolder folder;
  const std::filesystem::path text = folder.path() / "notes.xlsx";
  ASSERT_TRUE(platform::writeWholeFile(text, "商品,价格\n"));
  const struct {
    std::filesystem::path file;
    const char* reason;  // UTF-8
  } cases[] = {
      {std::filesystem::path(QB_TEST_DATA) / "no-such-book.xls", "工作簿打不开"},
      {text, "工作簿打不开（libzip：“Not a zip archive”）"},
      {folder.path() / "goods.ods", "不是可读的工作簿类型（只读 .xls、.xlsx 和 .xlsm）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    db::DbConnection connection;
    EXPECT_FALSE(connection.open(static_cast<std::int32_t>(document::DataSourceKind::Excel),
                                 "Data Source=" + platform::fromNativePath(c.file.string())));
    EXPECT_EQ(platform::gbkToUtf8(connection.lastErrorText()), c.reason);
  }
}

TEST(XlsFindings, AFileThatIsNoWorkbookIsRefusedWithItsReason) {
  MemoryTables tables;
  std::string error;
  EXPECT_FALSE(
      loadXlsWorkbook(std::filesystem::path(QB_TEST_DATA) / "no-such-book.xls", true, tables, error));
  EXPECT_EQ(error, workbookReason(WorkbookReason::DoesNotOpen));
}

}  // namespace
}  // namespace qb::data::db
