#include "data/db/excel_backend.h"

#include "data/db/sheet_table.h"
#include "data/db/workbook_reasons.h"
#include "data/db/xls_workbook.h"
#include "data/db/xlsx_workbook.h"
#include "platform/gbk_chars.h"
#include "platform/paths.h"

namespace qb::data::db {

bool ExcelBackend::load(const ConnectionAttributes& attributes, MemoryTables& tables, std::string& error) {
  const std::filesystem::path path = platform::toNativePath(attributes.value("Data Source"));
  const std::string extension = platform::toLowerAscii(path.extension().string());
  const bool header = sheetHeaderRow(attributes);
  if (extension == ".xls") return loadXlsWorkbook(path, header, tables, error);
  if (extension == ".xlsx" || extension == ".xlsm") return loadXlsxWorkbook(path, header, tables, error);
  error = workbookReason(WorkbookReason::KindNotRead);
  return false;
}

}  // namespace qb::data::db
