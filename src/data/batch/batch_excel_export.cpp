/*
 * Exports the grid in three stages: the size limits are checked, the workbook is written to a
 * temporary file, and its finished bytes are copied to the target path. Cancelling or failing in
 * the first two stages leaves the target untouched. The temporary file belongs to a scoped object,
 * which removes it on each way out.
 */
#include "data/batch/batch_excel_export.h"

#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>

#include "data/batch/batch_records.h"
#include "data/db/client_calls/client_libraries.h"
#include "data/db/sheet_table.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::data {

namespace {

// A temporary file of a name no other file has, removed when it goes.
class TemporaryFile {
 public:
  // A failure leaves path_ empty, which the caller tests; the destructor then has nothing to
  // remove.
  TemporaryFile() {
    std::error_code unset;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(unset);
    if (unset) return;
    std::string pattern = (folder / "quilbar-batch-XXXXXX.xlsx").string();
    // mkstemps fills in the X's in place and creates the file, which reserves the name; 5 is the
    // length of the ".xlsx" suffix. The descriptor is not needed, as the workbook is opened by
    // name.
    const int fd = ::mkstemps(pattern.data(), 5);
    if (fd < 0) return;
    ::close(fd);
    path_ = pattern;
  }
  ~TemporaryFile() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

bool fits(const BatchGrid& grid) {
  // The sheet's first row holds the column names: the records get one row fewer.
  const int columns = grid.columnCount() - kBatchFirstDataColumn;
  if (columns > int(db::kSheetColumnLimit) ||
      batchOutputRecordCount(grid) >= std::int64_t(db::kSheetRowLimit))
    return false;
  // All record rows are measured, whether or not they are enabled, so one overlong text refuses
  // the export before a file is made.
  for (int row = 1; row < grid.rowCount(); ++row)
    for (int column = kBatchFirstDataColumn; column < grid.columnCount(); ++column)
      if (grid.text(row, column).size() > std::size_t(kXlsxTextLimit)) return false;
  return true;
}

bool writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& gbkText) {
  // An empty text leaves its cell unwritten and counts as success.
  if (gbkText.empty()) return true;
  return worksheet_write_string(sheet, row, column, platform::gbkToUtf8(gbkText).c_str(), nullptr) ==
         LXW_NO_ERROR;
}

BatchExcelResult writeWorkbook(const BatchGrid& grid, const std::string& file, std::string_view fieldWord,
                               const BatchProgress& progress) {
  lxw_workbook_options options{};
  // In this mode the library flushes each row when a later one begins, which keeps memory low but
  // requires cells in row order: the header first, then the records downwards.
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
  if (!book) return BatchExcelResult::NotWritten;
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  workbook_add_worksheet(book, "Sheet2");
  workbook_add_worksheet(book, "Sheet3");
  bool ok = sheet != nullptr;
  const int columns = grid.columnCount() - kBatchFirstDataColumn;
  for (int k = 0; ok && k < columns; ++k)
    ok = writeText(sheet, 0, lxw_col_t(k), std::string(fieldWord) + std::to_string(k + 1));
  lxw_row_t row = 1;
  BatchProgressStep step(progress, grid.recordCount());
  bool stopped = false;
  forEachExportedRecord(grid, [&](int gridRow, int copies) {
    // The callback cannot end the iteration, so after a failure or a cancel the remaining calls
    // return here at once.
    if (!ok || stopped) return;
    if (!step.step(gridRow)) {
      stopped = true;
      return;
    }
    // row moves on with each copy, not each record: records with 2 and 3 copies fill sheet rows 1
    // to 2 and 3 to 5, counted from 0 with the header in row 0.
    for (int copy = 0; copy < copies && ok; ++copy, ++row)
      for (int k = 0; ok && k < columns; ++k)
        ok = writeText(sheet, row, lxw_col_t(k), grid.text(gridRow, k + kBatchFirstDataColumn));
  });
  // Closing writes the file out and frees the book, so it runs after a failure or a cancel too.
  // Its own result counts, as a full disk may show up only here.
  const bool closed = workbook_close(book) == LXW_NO_ERROR;
  if (stopped) return BatchExcelResult::Cancelled;
  return ok && closed ? BatchExcelResult::Written : BatchExcelResult::NotWritten;
}

}  // namespace

BatchExcelResult exportBatchExcel(const BatchGrid& grid, std::string_view path, std::string_view fieldWord,
                                  const BatchProgress& progress) {
  if (!fits(grid)) return BatchExcelResult::TooLarge;
  // Without its writer on this machine the export fails as a file that
  // cannot be written does.
  if (clientLibraryFailure(ClientLibrary::XlsxWriter)) return BatchExcelResult::NotWritten;
  TemporaryFile made;
  if (made.path().empty()) return BatchExcelResult::NotWritten;
  const BatchExcelResult written = writeWorkbook(grid, made.path(), fieldWord, progress);
  if (written != BatchExcelResult::Written) return written;
  // The workbook is closed by now, so these are its complete bytes.
  const std::optional<std::string> bytes = platform::readWholeFile(made.path());
  if (!bytes || !platform::writeWholeFile(platform::toNativePath(path), *bytes))
    return BatchExcelResult::NotWritten;
  return BatchExcelResult::Written;
}

}  // namespace qb::data
