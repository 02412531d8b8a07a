#pragma once
// Why an Excel workbook was not read, as the program says it: in the UI
// language, with a library's own words about the file quoted within.

#include <string>
#include <string_view>

namespace qb::data::db {

enum class WorkbookReason {
  DoesNotOpen,       // no workbook of its kind, or its structure does not read
  SheetDoesNotRead,  // a sheet's part or records do not read
  ClaimsTooMuch,     // a sheet claims a grid the file cannot hold
  DoesNotRead,       // the reader ended without an answer (its time or memory ran out)
  KindNotRead,       // neither .xls nor .xlsx / .xlsm
};

// The reason (GBK); `libraryWords` (ASCII, as the library wrote them), when
// given, follows it in quotes: 工作簿打不开（libzip：“Not a zip archive”）.
std::string workbookReason(WorkbookReason reason, std::string_view library = {},
                           std::string_view libraryWords = {});

}  // namespace qb::data::db
