#include "data/db/xls_workbook.h"

#include <freexl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>

#include "data/db/sheet_table.h"
#include "data/db/workbook_reasons.h"
#include "data/db/xls_grid_claims.h"
#include "data/db/xls_shown_cells.h"
#include "platform/files.h"
#include "platform/isolated_call.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

struct Workbook {
  const void* handle = nullptr;
  ~Workbook() {
    if (handle) freexl_close(handle);
  }
};

bool isNumberCell(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return true;
    default:
      return false;
  }
}

// A cell as FreeXL gives it: numbers in the general format, dates in its
// own text.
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

// A cell as the workbook shows it (xls_shown_cells.h): a truth value, an
// error or a formula's stored text as its text; a number cell, or a
// formula's stored number (FreeXL reads a formula as an empty cell), in its
// own number format; a text in its format's text section; any other as
// FreeXL reads it.
DbValue shownValue(const FreeXL_CellValue& cell, const SheetGrid& sheet, unsigned int row,
                   unsigned short column, const XlsShownCells& shown) {
  if (std::optional<DbValue> text = shown.shownTextAt(sheet.name, row, column)) return std::move(*text);
  if (cell.type == FREEXL_CELL_NULL || isNumberCell(cell))
    if (const std::optional<XlsFormattedNumber> number = shown.numberAt(sheet.name, row, column))
      return formattedSheetNumber(number->value, number->code, shown.date1904());
  DbValue value = cellValue(cell);
  if (value.type == DbType::Text)
    if (const std::optional<std::string_view> code = shown.textCodeAt(sheet.name, row, column))
      return formattedSheetText(std::move(value.text), *code);
  return value;
}

bool readSheet(const void* handle, unsigned short index, const XlsShownCells& shown, SheetGrid& sheet) {
  const char* name = nullptr;
  if (freexl_select_active_worksheet(handle, index) != FREEXL_OK ||
      freexl_get_worksheet_name(handle, index, &name) != FREEXL_OK)
    return false;
  sheet.name = platform::utf8ToGbk(name ? name : "");
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return false;
  const auto readCell = [&](unsigned int r, unsigned short c) {
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) return false;
    if (DbValue value = shownValue(cell, sheet, r, c, shown); value.type != DbType::Null)
      sheet.set(r, c, value);
    return true;
  };
  // The cells the file's records hold, not the grid FreeXL reports: a grid
  // of 2^32 rows costs a step per row though the file holds a few cells.
  if (const auto places = shown.cellPlaces(sheet.name)) {
    for (const auto& [r, c] : *places)
      if (r < rows && c < columns && !readCell(r, static_cast<unsigned short>(c))) return false;
    return true;
  }
  for (unsigned int r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < columns; ++c)
      if (!readCell(r, c)) return false;
  return true;
}

// The sheets as the child process hands them over: per sheet its name and
// rows, per row its cells, per cell the value's type, column flag, number
// and text. Lengths come first, so that the reader checks them against the
// bytes that remain.
void putCount(std::string& out, std::uint64_t n) { out.append(reinterpret_cast<const char*>(&n), sizeof n); }

void putText(std::string& out, const std::string& text) {
  putCount(out, text.size());
  out += text;
}

std::string encodeSheets(const std::vector<SheetGrid>& sheets) {
  std::string out;
  putCount(out, sheets.size());
  for (const SheetGrid& sheet : sheets) {
    putText(out, sheet.name);
    putCount(out, sheet.size());
    for (std::size_t i = 0; i < sheet.size(); ++i) {
      const SheetCell cell = sheet.cell(i);
      putCount(out, cell.row);
      putCount(out, cell.column);
      const DbValue& value = cell.value;
      out += char(value.type);
      out += char(value.numericColumn ? 1 : 0);
      out.append(reinterpret_cast<const char*>(&value.number), sizeof value.number);
      putText(out, value.text);
    }
  }
  return out;
}

class SheetReader {
 public:
  explicit SheetReader(const std::string& bytes) : bytes_(bytes) {}
  bool count(std::uint64_t& n) { return take(&n, sizeof n); }
  bool text(std::string& t) {
    std::uint64_t n = 0;
    if (!count(n) || n > left()) return false;
    t.assign(bytes_, at_, std::size_t(n));
    at_ += std::size_t(n);
    return true;
  }
  bool take(void* into, std::size_t n) {
    if (n > left()) return false;
    std::memcpy(into, bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  // A count of items that each take at least `smallest` bytes cannot exceed what remains.
  bool plausible(std::uint64_t n, std::size_t smallest) const { return n <= left() / smallest; }
  bool done() const { return at_ == bytes_.size(); }

 private:
  std::size_t left() const { return bytes_.size() - at_; }
  const std::string& bytes_;
  std::size_t at_ = 0;
};

bool decodeValue(SheetReader& in, DbValue& value) {
  unsigned char type = 0;
  unsigned char numeric = 0;
  if (!in.take(&type, 1) || !in.take(&numeric, 1) || !in.take(&value.number, sizeof value.number))
    return false;
  value.type = DbType(type);
  value.numericColumn = numeric != 0;
  return in.text(value.text);
}

std::optional<std::vector<SheetGrid>> decodeSheets(const std::string& bytes) {
  SheetReader in(bytes);
  std::uint64_t sheetCount = 0;
  if (!in.count(sheetCount) || !in.plausible(sheetCount, 16)) return std::nullopt;
  std::vector<SheetGrid> sheets(static_cast<std::size_t>(sheetCount));
  for (SheetGrid& sheet : sheets) {
    std::uint64_t cellCount = 0;
    if (!in.text(sheet.name) || !in.count(cellCount) || !in.plausible(cellCount, 34)) return std::nullopt;
    for (std::uint64_t i = 0; i < cellCount; ++i) {
      std::uint64_t row = 0, column = 0;
      DbValue value;
      if (!in.count(row) || !in.count(column) || !decodeValue(in, value) ||
          !sheet.set(static_cast<std::size_t>(row), static_cast<std::size_t>(column), value))
        return std::nullopt;
    }
  }
  if (!in.done()) return std::nullopt;
  return sheets;
}

// FreeXL's own reading, in whatever process calls it; "" in `error` on success.
std::vector<SheetGrid> readSheets(const std::filesystem::path& path, std::string& error) {
  Workbook workbook;
  unsigned int count = 0;
  std::vector<SheetGrid> sheets;
  // The grid FreeXL would hold, bounded by what the file can hold before
  // it takes a byte of it.
  const std::optional<std::string> file = platform::readWholeFile(path);
  if (!file) {
    error = workbookReason(WorkbookReason::DoesNotOpen);
    return sheets;
  }
  // A compound file whose structure does not read is not given to FreeXL
  // either: FreeXL reads such a file's sectors where its own arithmetic
  // puts them and its sector lists for as long as the header counts, and
  // holds whatever grid the stream it finds there claims.
  const std::optional<std::uint64_t> claimed = largestClaimedGrid(*file);
  if (!claimed) {
    error = workbookReason(WorkbookReason::DoesNotOpen);
    return sheets;
  }
  if (*claimed > cellsTheFileCanHold(file->size())) {
    error = workbookReason(WorkbookReason::ClaimsTooMuch);
    return sheets;
  }
  const int opened = freexl_open(path.c_str(), &workbook.handle);
  if (opened == FREEXL_INSUFFICIENT_MEMORY) {
    error = workbookReason(WorkbookReason::ClaimsTooMuch);
    return sheets;
  }
  if (opened != FREEXL_OK || freexl_get_info(workbook.handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
    error = workbookReason(WorkbookReason::DoesNotOpen);
    return sheets;
  }
  const XlsShownCells shown = XlsShownCells::read(*file);
  for (unsigned int s = 0; s < count; ++s) {
    SheetGrid sheet;
    if (!readSheet(workbook.handle, static_cast<unsigned short>(s), shown, sheet)) {
      error = workbookReason(WorkbookReason::SheetDoesNotRead);
      return {};
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

// The answer of the child: a status byte (1 read, 0 refused with the error
// following), then the sheets.
constexpr char kRead = 1;
constexpr char kRefused = 0;

// The reader's child is bounded by what the file can hold as well: a grid
// that passed the claims' check (xls_grid_claims.h) and any other
// allocation FreeXL makes in proportion to what a file claims fail in the
// child, as memory that runs out does.
constexpr std::size_t kReaderBaseBytes = std::size_t{64} << 20;
constexpr std::size_t kReaderBytesPerFileByte = 24;
// And its time, in proportion to the file as well: a small file that sends
// FreeXL walking a grid its structure does not hold had the child's whole
// minute.
constexpr std::chrono::milliseconds kReaderBaseTime{5000};
constexpr std::chrono::milliseconds kReaderTimePerMegabyte{1000};

std::uintmax_t boundedFileSize(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : std::min<std::uintmax_t>(size, std::uintmax_t{1} << 32);
}

platform::IsolatedLimits readerLimits(const std::filesystem::path& path) {
  const std::uintmax_t size = boundedFileSize(path);
  platform::IsolatedLimits limits;
  limits.addressSpaceBytes = kReaderBaseBytes + static_cast<std::size_t>(size) * kReaderBytesPerFileByte;
  const auto megabytes = static_cast<std::chrono::milliseconds::rep>((size + (1u << 20) - 1) >> 20);
  limits.time = std::min(limits.time, kReaderBaseTime + kReaderTimePerMegabyte * megabytes);
  return limits;
}

}  // namespace

bool loadXlsWorkbook(const std::filesystem::path& path, bool headerRow, MemoryTables& tables,
                     std::string& error) {
  // FreeXL overruns its own buffers on some malformed workbooks: it reads in a
  // child process, and a workbook that takes the child down is refused.
  if (!platform::isRegularFile(path)) {
    error = workbookReason(WorkbookReason::DoesNotOpen);
    return false;
  }
  const platform::IsolatedLimits limits = readerLimits(path);
  std::optional<std::string> answer = platform::runIsolated(
      [&path] {
        std::string childError;
        std::vector<SheetGrid> sheets = readSheets(path, childError);
        return childError.empty() ? kRead + encodeSheets(sheets) : kRefused + childError;
      },
      limits);
  if (!answer || answer->empty()) {
    error = workbookReason(WorkbookReason::DoesNotRead);
    return false;
  }
  if ((*answer)[0] == kRefused) {
    error = answer->substr(1);
    return false;
  }
  std::optional<std::vector<SheetGrid>> sheets = decodeSheets(answer->substr(1));
  if (!sheets) {
    error = workbookReason(WorkbookReason::DoesNotRead);
    return false;
  }
  for (const SheetGrid& sheet : *sheets)
    if (!addSheet(sheet, headerRow, tables)) return false;
  return true;
}

}  // namespace qb::data::db
