#pragma once
// The batch grid filled from a table of a database file: the first sheet of
// an Excel workbook, or a chosen table of an Access database. The field
// names become the header; every record is enabled with the copy count "1".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/batch/batch_grid.h"
#include "data/batch/batch_progress.h"
#include "data/batch/batch_text_file.h"

namespace qb::data {

// The first sheet of a workbook (".xls" or ".xlsx", a model path), its first
// row taken as the field names. NotRead when the workbook does not open or
// holds no sheet (`opened` says which). `grid` is replaced only when the
// sheet was read whole.
struct BatchSheetImport {
  BatchImportResult result = BatchImportResult::NotRead;
  bool opened = false;
};
BatchSheetImport importBatchSheet(std::string_view path, const BatchHeaderWords& words, BatchGrid& grid,
                                  const BatchProgress& progress = {});

// The user tables of an Access database (a model path, relative ones taken
// from the label file's folder); nothing when no file is there or it does
// not open with the password.
std::optional<std::vector<std::string>> listBatchAccessTables(std::string_view path,
                                                              std::string_view password,
                                                              std::string_view labelFilePath);
BatchImportResult importBatchAccessTable(std::string_view path, std::string_view password,
                                         std::string_view table, std::string_view labelFilePath,
                                         const BatchHeaderWords& words, BatchGrid& grid,
                                         const BatchProgress& progress = {});

}  // namespace qb::data
