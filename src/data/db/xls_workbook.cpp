#include "data/db/xls_workbook.h"

#include <freexl.h>

#include "data/db/sheet_table.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct Workbook {
  const void* handle = nullptr;
  ~Workbook() {
    if (handle) freexl_close(handle);
  }
};

DbValue cellValue(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT:
      return DbValue::real(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
      return DbValue::real(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      return DbValue::ofText(platform::utf8ToGbk(cell.value.text_value ? cell.value.text_value : ""));
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return {DbType::Other, cell.value.text_value ? cell.value.text_value : "", 0.0, false};
    default:
      return DbValue::null();
  }
}

bool readSheet(const void* handle, unsigned short index, SheetGrid& sheet) {
  const char* name = nullptr;
  if (freexl_select_active_worksheet(handle, index) != FREEXL_OK ||
      freexl_get_worksheet_name(handle, index, &name) != FREEXL_OK)
    return false;
  sheet.name = platform::utf8ToGbk(name ? name : "");
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return false;
  for (unsigned int r = 0; r < rows; ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue cell;
      if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) return false;
      if (cell.type != FREEXL_CELL_NULL) sheet.set(r, c, cellValue(cell));
    }
  }
  return true;
}

}  // namespace

bool loadXlsWorkbook(const std::filesystem::path& path, bool headerRow, MemoryTables& tables,
                     std::string& error) {
  Workbook workbook;
  unsigned int sheets = 0;
  if (freexl_open(path.c_str(), &workbook.handle) != FREEXL_OK ||
      freexl_get_info(workbook.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
    error = "the workbook does not open";
    return false;
  }
  for (unsigned int s = 0; s < sheets; ++s) {
    SheetGrid sheet;
    if (!readSheet(workbook.handle, static_cast<unsigned short>(s), sheet)) {
      error = "a sheet of the workbook does not read";
      return false;
    }
    if (!addSheet(sheet, headerRow, tables)) return false;
  }
  return true;
}

}  // namespace qb::data::db
