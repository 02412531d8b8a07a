// Any bytes as an Excel 97-2003 workbook (".xls", read through FreeXL): the
// workbook is refused or its sheets are copied into the in-memory tables,
// with and without a title row. Nothing crashes, reaches undefined
// behaviour, hangs or takes memory without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/db/memory_store.h"
#include "data/db/xls_workbook.h"
#include "input_file.h"
#include "platform/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = qb::fuzz::inputFolder().write("book.xls", qb::fuzz::bytesOf(data, size));
  for (const bool header : {true, false}) {
    qb::data::db::MemoryTables tables;
    std::string error;
    (void)qb::data::db::loadXlsWorkbook(qb::platform::toNativePath(path), header, tables, error);
  }
  return 0;
}
